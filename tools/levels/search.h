#pragma once

#include "careless.h"

namespace quibbins::design {

/// Moves a level's candies, animals, mouths and buttons about on its layout, toward a placing that a careless
/// player wins with the chance `target`, that has long routes, and that cannot do without its tunnels and bridges.
/// Nothing if no placing with a solution was found in the time.
std::optional<Level> search(Level level, double target, double seconds, Random& random);

/// Whether the level is proven to have no solution once its tunnels are shut and its bridges are grass.
bool needs_its_mechanics(const Level& level, int effort = 1'000'000);

}  // namespace quibbins::design
