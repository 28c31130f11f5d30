#pragma once

#include "runtime/world.h"

namespace quibbins {

/// The present floats over the map, so a touch on it is not meant for the castle beneath.
bool finger_on_present(const World& world);

}  // namespace quibbins
