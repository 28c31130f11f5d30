#pragma once

#include "app/level_library.h"
#include "runtime/world.h"
#include "state/rooms.h"

/// What stands in each room. Each function has a file of its own.
namespace quibbins {

struct Placement {
  std::string_view type;
  Point place{};
};

/// Fills a room with these objects, in this order. The table must outlive the room.
inline auto placing(std::span<const Placement> objects) {
  return [objects](World& world) {
    for (const auto& [type, place] : objects) world.create(type, place);
  };
}

Room world_map_room();
Room group_room(Group group);
Room level_room(int number, const LevelLibrary& levels);
Room shop_room();
Room options_room();

}  // namespace quibbins
