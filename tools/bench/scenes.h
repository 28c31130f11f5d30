#pragma once

#include "headless/player.h"

/// The states of the game that are measured.
namespace quibbins::scenes {

void world_map(Player& player);
/// Six long trails and a candy in the hand, with the grid showing.
void full_board(Player& player);
/// A bottle with six candies far from it, from the drop on.
void bottle_dropped(Player& player);

}  // namespace quibbins::scenes
