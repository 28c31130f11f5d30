#pragma once

#include "state/game_object.h"

namespace quibbins {

/// Pauses the level: lets go of whatever the finger holds, and creates the backdrop, the three buttons and
/// the bag with the score.
void open_pause_menu(GameWorld& game);
/// Removes them, with any panel that is open, and plays on.
void close_pause_menu(GameWorld& game);
/// Whether the menu is open and keeps the finger from this instance.
bool under_pause_menu(const Instance& instance);

/// Goes to the group room of the level that is being played.
void leave_level(GameWorld& game);

}  // namespace quibbins
