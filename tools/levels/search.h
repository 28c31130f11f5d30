#pragma once

#include "careless.h"

namespace quibbins::design {

struct Aim {
  double careless_wins;
  int long_drag = 0;  ///< There is to be room for a drag of this many cells.
};

/// Moves a level's candies, animals, mouths and buttons about on its layout, toward a placing that meets the
/// aim, has long routes, and cannot do without its tunnels and bridges. Nothing if no placing with a solution
/// was found in the time.
std::optional<Level> search(Level level, const Aim& aim, double seconds, Random& random);

/// Whether the level is proven to have no solution once its tunnels are shut and its bridges are grass.
bool needs_its_mechanics(const Level& level, int effort = 1'000'000);

}  // namespace quibbins::design
