#pragma once

#include "state/game_object.h"
#include "widgets/candy_total.h"

namespace quibbins {

/// A score from here on does not fit on a bag, and is not drawn.
inline constexpr int kTooLongAScore = 10000;

/// Adds a move of that many cells to the level's score, with the bonus and the sign of a long one.
void score_move(GameWorld& game, int cells);

/// While no score candy is flying, puts the true score on the bag, and bursts a bonus that was waiting.
void settle_score_counter(GameWorld& game);

/// Puts the true score on the bag now.
void show_true_score(GameWorld& game);

}  // namespace quibbins
