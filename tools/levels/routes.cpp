/*
 * Reorders, shortens and lengthens routes, with schedule() as the test of whether they can still
 * be dragged. It replays them on a copy of the starting puzzle, and try_splice() keeps a change
 * only if that replay succeeds. straighten() repeats cut_a_bend() and wander() repeats
 * add_a_bend() until neither finds anything more to change. Both need routes that can be scheduled
 * to begin with.
 */
#include "routes.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace quibbins::design {
namespace {

Spot start_of_hop(const Puzzle& start, const Routes& routes, int candy, std::size_t hop) {
  return hop == 0 ? start.place_of(candy) : routes[candy - 1][hop - 1].to;
}

/// Puts `stretch` in the place of the hops `first` to `last`, if the routes can then still be dragged.
bool try_splice(const Puzzle& start, Routes& routes, int candy, std::size_t first, std::size_t last,
                const Route& stretch) {
  // The change is made on a copy, so a failed attempt leaves the caller's routes as they were.
  Routes changed = routes;
  Route& route = changed[candy - 1];
  const auto gap =
      route.erase(route.begin() + static_cast<long>(first), route.begin() + static_cast<long>(last) + 1);
  route.insert(gap, stretch.begin(), stretch.end());
  if (!schedule(start, changed)) return false;
  routes = std::move(changed);
  return true;
}

/// The way with the fewest hops from the start of hop `first` to the end of hop `last`, clear of all the
/// rest.
Route shortest_stretch(const Puzzle& start, const Routes& routes, int candy, std::size_t first,
                       std::size_t last) {
  // Closes the starting places and the resting cells of all hops outside the stretch. The
  // stretch's own cells stay open, or the goal could not be reached.
  std::array<bool, kSpots> closed{};
  for (int other = 1; other <= start.candies(); ++other) {
    closed[start.place_of(other)] = true;
    for (std::size_t hop = 0; hop < routes[other - 1].size(); ++hop) {
      if (other != candy || hop < first || hop > last) closed[routes[other - 1][hop].to] = true;
    }
  }
  const Spot goal = routes[candy - 1][last].to;
  // A breadth-first search in which each entry carries its way so far, so the first to reach the
  // goal has the fewest hops. Cages are not looked at here; schedule() judges them later.
  std::deque<std::pair<Spot, Route>> queue{{start_of_hop(start, routes, candy, first), {}}};
  for (; !queue.empty() && queue.front().first != goal; queue.pop_front()) {
    for (const Direction& way : kDirections) {
      const auto hop = start.reach(queue.front().first, way);
      if (!hop || std::exchange(closed[hop->to], true)) continue;
      queue.emplace_back(hop->to, queue.front().second).second.push_back(*hop);
    }
  }
  return queue.empty() ? Route{} : queue.front().second;
}

bool cut_a_bend(const Puzzle& start, Routes& routes, int candy) {
  const Route& route = routes[candy - 1];
  // With a button at the end of hop 2 in a route of five hops, the stretches tried are 0 to 2 and
  // 3 to 4.
  for (std::size_t first = 0, last = 0; last < route.size(); ++last) {
    // A route is shortened from button to button, so that it still presses them.
    if (start[route[last].to].button == 0 && last + 1 < route.size()) continue;
    const Route stretch = shortest_stretch(start, routes, candy, first, last);
    // The old stretch has last - first + 1 hops, so this asks for fewer: 0 to 2 is three hops, and
    // a new one may have two at most. After a splice `route` no longer refers to live data, hence
    // the immediate return.
    if (!stretch.empty() && stretch.size() <= last - first &&
        try_splice(start, routes, candy, first, last, stretch)) {
      return true;
    }
    first = last + 1;
  }
  return false;
}

// Replaces one hop by three: out to a side, along, and back in. A single step thus grows from one
// cell to three. The bend must consist of single steps and end where the straight hop did.
bool add_a_bend(const Puzzle& start, Routes& routes, int candy) {
  for (std::size_t at = 0; at < routes[candy - 1].size(); ++at) {
    const Hop straight = routes[candy - 1][at];
    for (const int side : {1, 3}) {
      const Direction& out = *direction_at(straight.way->turned(side));
      Route bend;
      Spot spot = start_of_hop(start, routes, candy, at);
      for (const Direction* way : {&out, straight.way, direction_at(out.reverse())}) {
        const auto hop = start.reach(spot, *way);
        if (!hop || hop->cells > 1 || hop->through_tunnel()) break;
        bend.push_back(*hop);
        spot = hop->to;
      }
      if (bend.size() == 3 && spot == straight.to && try_splice(start, routes, candy, at, at, bend)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// Goes round the candies, each moving as far as it can, until a whole round moves none. If candy 1
// waits at a cage whose button is on candy 2's route, it stops in the first round and goes on in
// the second.
std::optional<std::vector<Drag>> schedule(const Puzzle& start, const Routes& routes) {
  Puzzle puzzle = start;
  std::vector<Drag> drags;
  std::vector<std::size_t> made(routes.size());
  for (bool moved = true; std::exchange(moved, false);) {
    for (int candy = 1; candy <= puzzle.candies(); ++candy) {
      const Route& route = routes[candy - 1];
      bool finger_down = false;
      for (std::size_t& next = made[candy - 1]; next < route.size(); ++next) {
        const Hop& hop = route[next];
        if (puzzle.caged(candy) || puzzle.eaten(candy) || !puzzle.allows(candy, hop)) break;
        // A new drag begins on each turn of a candy and after each tunnel, which is what
        // solution_wins() demands.
        if (!finger_down) drags.push_back({candy, ""});
        drags.back().moves.append(hop.cells, hop.way->letter);
        puzzle.make(candy, hop);
        finger_down = !hop.through_tunnel();
        moved = true;
      }
    }
  }
  // Both tests are needed: routes can be made in full and still leave a candy short of its animal.
  const bool all_made = std::ranges::equal(made, routes, {}, {}, &Route::size);
  return all_made && puzzle.won() ? std::optional(drags) : std::nullopt;
}

// A cut can free cells for another candy, so all are tried again after any success. It ends
// because each cut removes at least one hop.
void straighten(const Puzzle& start, Routes& routes) {
  for (bool cut = true; std::exchange(cut, false);) {
    for (int candy = 1; candy <= start.candies(); ++candy) cut |= cut_a_bend(start, routes, candy);
  }
}

// Each candy is bent alone, starting from the unbent routes, and the result with the longest drag
// is kept.
std::vector<Drag> wander(const Puzzle& start, const Routes& routes) {
  std::vector<Drag> best;
  for (int candy = 1; candy <= start.candies(); ++candy) {
    Routes bent = routes;
    while (add_a_bend(start, bent, candy)) {
    }
    best = std::ranges::max(best, schedule(start, bent).value(), {}, longest_of);
  }
  return best;
}

int longest_of(const std::vector<Drag>& drags) {
  std::size_t longest = 0;
  for (const Drag& drag : drags) longest = std::max(longest, drag.moves.size());
  return static_cast<int>(longest);
}

// Counts cells, not hops, so a hop over one bridge adds 2.
int length_of(const Routes& routes) {
  int cells = 0;
  for (const Route& route : routes) {
    for (const Hop& hop : route) cells += hop.cells;
  }
  return cells;
}

}  // namespace quibbins::design
