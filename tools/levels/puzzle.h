#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/grid.h"
#include "board/level_file.h"

namespace quibbins::design {

/// A cell as one number, in reading order.
using Spot = int;
inline constexpr int kSpots = kColumns * kRows;
inline constexpr Spot kNowhere = -1;

constexpr Spot spot_of(Cell cell) { return cell.row * kColumns + cell.column; }
constexpr Cell cell_of(Spot spot) { return {spot % kColumns, spot / kColumns}; }
/// `kNowhere` off the board.
Spot neighbour(Spot spot, const Direction& way);

/// One move of a candy: a step, across any bridges, and through the tunnel if it ends on a mouth.
struct Hop {
  const Direction* way;
  int cells;     ///< How many it enters.
  Spot entered;  ///< The last of them.
  Spot to;       ///< Where it comes to rest.

  bool through_tunnel() const { return to != entered; }
};

/// A level in play, by the rules alone: no frames, no pictures. Candies are numbered from 1.
class Puzzle {
 public:
  struct Tile {
    bool solid = false;
    bool bridge = false;
    bool trail = false;
    int cage = 0;
    int button = 0;
    int animal = 0;
    Spot other_mouth = kNowhere;
  };

  explicit Puzzle(const Level& level);

  const Tile& operator[](Spot spot) const { return tiles_[spot]; }
  int candies() const { return candies_; }
  Spot place_of(int candy) const { return places_[candy]; }
  bool eaten(int candy) const { return tiles_[place_of(candy)].animal == candy; }
  bool caged(int candy) const { return tiles_[place_of(candy)].cage != 0; }
  bool won() const;

  /// Where the board leads, whatever is in play on it.
  std::optional<Hop> reach(Spot from, const Direction& way) const;
  /// Whether a candy could make that hop now.
  bool allows(int candy, const Hop& hop) const;
  void make(int candy, const Hop& hop);

 private:
  bool other_candy_at(Spot spot, int candy) const;

  std::array<Tile, kSpots> tiles_{};
  std::array<Spot, 7> places_{};
  std::array<Spot, 7> last_left_{};
  int candies_ = 0;
};

/// Whether a level's own solution wins it.
bool solution_wins(const Level& level);

/// The level with its tunnels shut, its bridges turned to grass and its cages open.
Level without_mechanics(Level level);

int count_of(PieceKind kind, const Level& level);

}  // namespace quibbins::design
