#pragma once

#include "puzzle.h"

namespace quibbins::design {

/// A candy's whole way to its animal.
using Route = std::vector<Hop>;
/// The route of candy N is the Nth.
using Routes = std::vector<Route>;

/// Finds an order in which the routes can be dragged; nothing if they wait for each other.
std::optional<std::vector<Drag>> schedule(const Puzzle& start, const Routes& routes);

/// Cuts every needless bend out of routes that can be scheduled.
void straighten(const Puzzle& start, Routes& routes);
/// Adds bends to one route for as long as there is room, for the bonus of a long drag.
void meander(const Puzzle& start, Routes& routes, int candy);

int length_of(const Routes& routes);

}  // namespace quibbins::design
