#include "search.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "solver.h"

namespace quibbins::design {
namespace {

constexpr int kEffort = 2500;
constexpr double kUnusable = 1e9;

// What a placing is charged for each of its flaws, in points of careless wins.
constexpr double kForNeedlessMechanics = 60;
constexpr double kForUnusedPiece = 8;
constexpr double kForAnyCarelessWin = 6;
constexpr double kPerCellOfRoute = -0.25;
constexpr int kEnoughCells = 56;

bool is_movable(const Piece& piece) {
  return piece.kind == PieceKind::candy || piece.kind == PieceKind::animal ||
         piece.kind == PieceKind::mouth || piece.kind == PieceKind::button;
}

/// Whether two pieces stand too close together to be interesting, or to be read at a glance.
bool crowd(const Piece& a, const Piece& b) {
  const int apart = std::abs(a.cell.column - b.cell.column) + std::abs(a.cell.row - b.cell.row);
  if (a.kind == PieceKind::mouth && b.kind == PieceKind::bridge) return apart < 2;
  if (a.kind == PieceKind::mouth && b.kind == PieceKind::mouth) {
    return &a != &b && apart < (a.number == b.number ? 4 : 2);
  }
  const bool belong_together = (a.kind == PieceKind::candy && b.kind == PieceKind::animal) ||
                               (a.kind == PieceKind::button && b.kind == PieceKind::cage);
  return belong_together && a.number == b.number && apart < 4;
}

bool is_crowded(const Level& level) {
  return std::ranges::any_of(level.pieces, [&](const Piece& a) {
    return std::ranges::any_of(level.pieces, [&](const Piece& b) { return crowd(a, b); });
  });
}

/// Moves a piece to a random cell. What stood there takes its place, and a cage goes with its candy.
void move_a_piece(Level& level, Random& random) {
  const auto is_fixed = [&](Cell cell) {
    const auto here = [&](const Piece& piece) { return piece.cell == cell; };
    return std::ranges::any_of(level.pieces, here) &&
           std::ranges::none_of(level.pieces,
                                [&](const Piece& piece) { return here(piece) && is_movable(piece); });
  };
  while (true) {
    const Piece moved = random.pick(level.pieces);
    const Spot to = random.index(2) == 0 ? random.index(kSpots)
                                         : neighbour(spot_of(moved.cell), random.pick(kDirections));
    if (!is_movable(moved) || to == kNowhere || is_fixed(cell_of(to))) continue;
    for (Piece& piece : level.pieces) {
      if (piece.cell == moved.cell || piece.cell == cell_of(to)) {
        piece.cell = piece.cell == moved.cell ? cell_of(to) : moved.cell;
      }
    }
    return;
  }
}

/// The walled-off parts of the board, of four cells or more, that no route comes to.
int unvisited_parts(const Puzzle& puzzle, const std::multiset<Spot>& visits) {
  std::set<Spot> seen;
  int unvisited = 0;
  for (Spot first = 0; first < kSpots; ++first) {
    if (puzzle[first].solid || !seen.insert(first).second) continue;
    std::vector<Spot> part{first};
    for (std::size_t i = 0; i < part.size(); ++i) {
      for (const Direction& way : kDirections) {
        const Spot next = neighbour(part[i], way);
        if (next != kNowhere && !puzzle[next].solid && seen.insert(next).second) part.push_back(next);
      }
    }
    unvisited +=
        part.size() >= 4 && std::ranges::none_of(part, [&](Spot spot) { return visits.contains(spot); }) ? 1
                                                                                                         : 0;
  }
  return unvisited;
}

/// The parts, tunnels and buttons that the routes do not use, and the bridges that no two of them cross.
double unused_pieces(const Level& level, const Routes& routes) {
  std::multiset<Spot> visits;
  for (const Route& route : routes) {
    for (const Hop& hop : route) {
      visits.insert({hop.entered, hop.to});
      const Direction& back = *direction_at(hop.way->reverse());
      for (int spot = hop.entered, cell = 1; cell < hop.cells; ++cell) {
        visits.insert(spot = neighbour(spot, back));
      }
    }
  }
  double unused = 2 * unvisited_parts(Puzzle(level), visits);
  for (const Piece& piece : level.pieces) {
    const auto times = static_cast<double>(visits.count(spot_of(piece.cell)));
    if (piece.kind == PieceKind::bridge) unused += (2 - times) / 4;
    if (piece.kind == PieceKind::mouth) unused += times == 0 ? 1 : times == 1 ? 0.1 : 0;
    if ((piece.kind == PieceKind::button || piece.kind == PieceKind::cage) && times == 0) {
      const bool holds_candy = std::ranges::count(level.pieces, piece.cell, &Piece::cell) > 1;
      unused += holds_candy ? 0 : 1;
    }
  }
  return unused;
}

/// Lower is better. The slow tests are left out as soon as the cost cannot come under `bound`.
double cost_of(const Level& level, const Aim& aim, double bound, Random& random) {
  if (is_crowded(level)) return kUnusable;
  const auto miss = [&](double wins) {
    return 100 * std::abs(wins - aim.careless_wins) +
           (aim.careless_wins == 0 && wins > 0 ? kForAnyCarelessWin : 0);
  };
  const double best_case = kEnoughCells * kPerCellOfRoute;
  if (miss(careless_wins(level, random, 40)) + best_case > bound + 15) return kUnusable;

  const auto routes = solve(level, kEffort).routes;
  if (!routes) return kUnusable;
  double cost = kForUnusedPiece * unused_pieces(level, *routes) +
                kPerCellOfRoute * std::min(length_of(*routes), kEnoughCells);
  if (cost < bound && aim.long_drag > 0) {
    cost += std::max(0, aim.long_drag - longest_of(wander(Puzzle(level), *routes)));
  }
  if (cost < bound) cost += miss(careless_wins(level, random, 500));
  const bool has_mechanics = count_of(PieceKind::mouth, level) + count_of(PieceKind::bridge, level) > 0;
  if (cost < bound && has_mechanics && !needs_its_mechanics(level, 4 * kEffort)) {
    cost += kForNeedlessMechanics;
  }
  return cost;
}

}  // namespace

bool needs_its_mechanics(const Level& level, int effort) {
  return solve(without_mechanics(level), effort).impossible;
}

std::optional<Level> search(Level level, const Aim& aim, double seconds, Random& random) {
  using Time = std::chrono::steady_clock;
  const auto end = Time::now() + std::chrono::duration<double>(seconds);
  std::optional<Level> best;
  double cost = cost_of(level, aim, kUnusable, random);
  double best_cost = cost;
  if (cost < kUnusable) best = level;

  while (Time::now() < end) {
    Level changed = level;
    for (int moves = 1 + random.index(2); moves > 0; --moves) move_a_piece(changed, random);
    // A slightly worse placing is taken too, so that the search does not get stuck.
    const double bound = cost + random.below(1.5);
    const double changed_cost = cost_of(changed, aim, bound, random);
    if (changed_cost > bound) continue;
    level = std::move(changed);
    cost = changed_cost;
    if (cost < best_cost) {
      best_cost = cost;
      best = level;
    }
  }
  return best;
}

}  // namespace quibbins::design
