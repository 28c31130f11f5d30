#pragma once

#include "runtime/instance.h"

namespace quibbins {

/// Whether something else on the map is in front of this instance where the finger is: one of the display's
/// buttons, the present, a friend's face.
bool covered_on_map(const Instance& instance);

}  // namespace quibbins
