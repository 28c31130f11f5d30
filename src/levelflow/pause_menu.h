#pragma once

#include "state/game_object.h"

namespace quibbins {

/// Creates the backdrop, the three buttons and the bag with the score.
void open_pause_menu(World& world);
/// Removes them, with any panel that is open.
void close_pause_menu(World& world);

/// Goes to the group room of the level that is being played.
void leave_level(GameWorld& game);

}  // namespace quibbins
