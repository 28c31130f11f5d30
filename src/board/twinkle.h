#pragma once

#include "runtime/world.h"
#include "state/colours.h"

namespace quibbins {

/// Lets twinkles of a colour rise from a place, most of them a little to its left.
void scatter_twinkles(World& world, Colour colour, Point source, int count);

}  // namespace quibbins
