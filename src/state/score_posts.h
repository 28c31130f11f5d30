#pragma once

#include "state/game_object.h"

/// The player's score on the social network is the progress. Neither call checks the login or reads an
/// answer.
namespace quibbins {

void Facebook_update_score(GameWorld& game);
void Facebook_reset_score(GameWorld& game);

}  // namespace quibbins
