#pragma once

#include "state/game_object.h"
#include "state/rooms.h"

namespace quibbins {

/// Puts each friend's face at the castle of that friend's progress.
void place_faces_on_map(GameWorld& game);
/// Puts the faces of the friends who are in this group at their levels' stones.
void place_faces_in_group(GameWorld& game, Group group);

/// The top-left corner of the first face at a level's stone.
constexpr Point face_slot(int level) {
  const int slot = (level - 1) % kLevelsPerGroup;
  const int column = slot / 3;
  return {680 + 1080.0 * column, 900 + 300.0 * (slot % 3)};
}

}  // namespace quibbins
