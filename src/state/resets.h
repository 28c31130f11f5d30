#pragma once

#include "state/game_object.h"

namespace quibbins {

/// Erases the progress, the candy, the items and the scores in the file; the options and the present's clock
/// stay. The variables follow when the game is restarted.
void Reset_all(GameWorld& game);

/// Has each tutorial show again at the next start of its level.
void Reset_tuts(GameWorld& game);

}  // namespace quibbins
