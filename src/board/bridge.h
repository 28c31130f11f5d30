#pragma once

#include "runtime/world.h"

namespace quibbins {

/// Whether a cell holds a bridge, fixed or placed.
bool is_bridge(const World& world, Point cell);

}  // namespace quibbins
