/*
 * Describes the scrolling room of one group, with one object for each level from the group's first
 * to its last.
 */
#include "app/lands.h"
#include "app/room_contents.h"
#include "worldmap/faces.h"

namespace quibbins {

Room group_room(Group group) {
  const auto fill = [group](World& world) {
    constexpr Point kLeftOfFaces{-120, 60};
    world.create("levelselector_drawer");
    world.create("levelSelector_scroller");
    for (int level = group.first_level(); level <= group.last_level(); ++level) {
      // The object stands 120 left of the level's face slot and 60 below it: a slot at (500, 300)
      // gives (380, 360).
      world.create("Ls" + std::to_string(level), face_slot(level) + kLeftOfFaces);
    }
  };
  return {.name = group.room_name(), .fill = fill, .backdrop = land_of(group).panorama, .width = 5440};
}

}  // namespace quibbins
