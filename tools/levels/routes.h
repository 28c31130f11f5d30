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
/// The drags of these routes, with one of them bent to and fro for the bonus of the longest drag there is
/// room for.
std::vector<Drag> wander(const Puzzle& start, const Routes& routes);

int length_of(const Routes& routes);
int longest_of(const std::vector<Drag>& drags);

}  // namespace quibbins::design
