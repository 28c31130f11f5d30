/*
 * Estimates how often a level is won by a player who does not plan. Each try plays on its own copy
 * of the puzzle: a random free candy is walked to its animal by a shortest way, until all is won
 * or a candy cannot get there. Where there are buttons, the candy calls at the nearest one first.
 */
#include "careless.h"

#include <queue>
#include <tuple>

namespace quibbins::design {
namespace {

/// Takes a candy by a shortest way to the nearest tile that `is_goal` accepts. Ties fall at random.
template <class Goal>
bool walk_to(Puzzle& puzzle, int candy, Random& random, Goal is_goal) {
  struct Arrival {
    int cells = kSpots * kSpots;
    int ties = 0;
    Spot from = kNowhere;
    Hop hop{};
  };
  std::array<Arrival, kSpots> arrivals{};
  using Waiting = std::tuple<int, int, Spot>;  // The cells so far, a lot, the spot.
  // Smallest first: by cells, then by the random lot, so that equally near goals are met in random
  // order.
  std::priority_queue<Waiting, std::vector<Waiting>, std::greater<>> queue;
  arrivals[puzzle.place_of(candy)].cells = 0;
  queue.emplace(0, 0, puzzle.place_of(candy));

  while (!queue.empty()) {
    const auto [cells, lot, spot] = queue.top();
    queue.pop();
    if (is_goal(puzzle[spot])) {
      std::vector<Hop> way_back;
      for (Spot at = spot; arrivals[at].from != kNowhere; at = arrivals[at].from) {
        way_back.push_back(arrivals[at].hop);
      }
      for (auto hop = way_back.rbegin(); hop != way_back.rend(); ++hop) puzzle.make(candy, *hop);
      return true;
    }
    // Skips entries that a shorter way has overtaken. No way leads on past an animal, but it may
    // end there, as the goal is tested first.
    if (cells > arrivals[spot].cells || puzzle[spot].animal != 0) continue;
    for (const Direction& way : kDirections) {
      const auto hop = puzzle.reach(spot, way);
      if (!hop || !puzzle.allows(candy, *hop)) continue;
      Arrival& arrival = arrivals[hop->to];
      const int total = cells + hop->cells;
      if (total < arrival.cells) {
        arrival = {total, 1, spot, *hop};
        queue.emplace(total, random.index(kSpots), hop->to);
      } else if (total == arrival.cells && random.index(++arrival.ties) == 0) {
        arrival = {total, arrival.ties, spot, *hop};
      }
    }
  }
  return false;
}

bool wins_carelessly(Puzzle puzzle, bool has_buttons, Random& random) {
  while (!puzzle.won()) {
    std::vector<int> free;
    for (int candy = 1; candy <= puzzle.candies(); ++candy) {
      if (!puzzle.eaten(candy) && !puzzle.caged(candy)) free.push_back(candy);
    }
    if (free.empty()) return false;
    const int candy = random.pick(free);
    if (has_buttons) {
      // The result is ignored, as a candy that can reach no button may still reach its animal.
      walk_to(puzzle, candy, random, [](const Puzzle::Tile& tile) { return tile.button != 0; });
    }
    if (!walk_to(puzzle, candy, random, [=](const Puzzle::Tile& tile) { return tile.animal == candy; })) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Gives a share from 0 to 1: three wins in four tries make 0.75. `tries` must be above zero.
double careless_wins(const Level& level, Random& random, int tries) {
  const Puzzle start(level);
  const bool has_buttons = count_of(PieceKind::button, level) > 0;
  int wins = 0;
  for (int attempt = 0; attempt < tries; ++attempt) {
    wins += wins_carelessly(start, has_buttons, random) ? 1 : 0;
  }
  return static_cast<double>(wins) / tries;
}

}  // namespace quibbins::design
