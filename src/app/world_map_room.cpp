/*
 * Describes the world map room, with a castle for each group at the place its land gives.
 */
#include "app/lands.h"
#include "app/room_contents.h"

namespace quibbins {

Room world_map_room() {
  const auto fill = [](World& world) {
    // Subtracting half a screen puts the first group's castle, at (560, 2530), mid-screen.
    world.view.move_to(land_of(Group{1}).castle - kScreenCentre);
    for (Group group{1}; group.number <= kGroupCount; ++group.number) {
      world.create(group.castle_name(), land_of(group).castle);
    }
    world.create("Level_scroller");
  };
  return {.name = std::string(kWorldMapRoom),
          .fill = fill,
          .backdrop = Sprite::world_map,
          .width = 4500,
          .height = 3500};
}

}  // namespace quibbins
