#pragma once

#include "puzzle.h"
#include "runtime/random.h"

namespace quibbins::design {

/// The share of its tries that a careless player wins. It takes the candies in a random order, each by a
/// shortest way to the nearest unpressed button that it can reach and then to its animal, and never thinks
/// ahead.
double careless_wins(const Level& level, Random& random, int tries = 200);

}  // namespace quibbins::design
