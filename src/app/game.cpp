/*
 * Puts the game together: the constructor registers the object types, builds the room list and
 * enters the room at its head. Rooms are only descriptions whose fill functions create objects by
 * type name later, so the types have to be registered before a room is entered.
 */
#include "app/game.h"

#include "app/room_contents.h"
#include "board/types.h"
#include "levelflow/types.h"
#include "screens/types.h"
#include "state/start_up.h"
#include "worldmap/types.h"

namespace quibbins {
namespace {

/// A room whose one object leads straight on.
Room passage(std::string name, std::string_view object) {
  return {std::move(name), [object](World& world) { world.create(object); }};
}

/// The order that "state/rooms.h" counts on.
std::vector<Room> room_order(const LevelLibrary& levels) {
  // Four rooms come ahead of the levels, so level 1 has index 4 and level n has index n + 3.
  std::vector<Room> rooms{passage("Start", "Init"), passage("Load", "obj_init_savefiles"),
                          passage("Loaded", "backtolevelselect"), world_map_room()};
  for (int level = 1; level <= kLevelCount; ++level) rooms.push_back(level_room(level, levels));
  rooms.push_back(passage("AfterLastLevel", "backtolevelselect"));
  for (int group = 1; group <= kGroupCount; ++group) rooms.push_back(group_room(Group{group}));
  rooms.push_back(shop_room());
  rooms.push_back(options_room());
  return rooms;
}

}  // namespace

Game::Game(const Services& outside, Settings build, const std::filesystem::path& assets, std::uint64_t seed)
    : GameWorld(outside, std::move(build), seed), levels(assets / "levels") {
  add_start_up_types(types);
  add_board_types(types);
  add_levelflow_types(types);
  add_worldmap_types(types);
  add_screens_types(types);
  // The level rooms keep a reference to `levels`, so a Game has to stay where it was constructed.
  rooms = room_order(levels);
  enter(0);
}

}  // namespace quibbins
