#pragma once

#include "routes.h"

namespace quibbins::design {

struct Verdict {
  std::optional<Routes> routes;  ///< Straightened, and they can be scheduled.
  bool impossible = false;       ///< With neither, the solver gave up.
};

/// Looks for a solution that needs no item and passes no tunnel twice the same way.
/// `effort` bounds the search, in the SAT solver's conflicts.
Verdict solve(const Level& level, int effort = 1'000'000);

}  // namespace quibbins::design
