/*
 * Plays a level by its rules on a flat array of tiles. The constructor turns the pieces into tiles
 * and candy places; reach() then finds where a move leads on the bare board, allows() tests it
 * against trails, cages, animals and other candies, and make() carries it out. make() tests
 * nothing itself, so the calls must come in that order, with eaten() and caged() asked separately.
 */
#include "puzzle.h"

#include <algorithm>
#include <utility>

namespace quibbins::design {

// Column and row are tested apart, because adding 1 to a spot in the last column would wrap to the
// next row.
Spot neighbour(Spot spot, const Direction& way) {
  const int column = cell_of(spot).column + static_cast<int>(way.unit.x);
  const int row = cell_of(spot).row + static_cast<int>(way.unit.y);
  return column < 0 || column >= kColumns || row < 0 || row >= kRows ? kNowhere : spot_of({column, row});
}

// Each piece sets its own field, so a candy and a cage can share a cell. Candies must be numbered
// 1 to at most 6 without gaps, since loops run up to their count.
Puzzle::Puzzle(const Level& level) {
  for (const auto& [kind, number, cell] : level.pieces) {
    Tile& tile = tiles_[spot_of(cell)];
    switch (kind) {
      case PieceKind::bridge: tile.bridge = true; break;
      case PieceKind::cage: tile.cage = number; break;
      case PieceKind::button: tile.button = number; break;
      case PieceKind::animal: tile.animal = number; break;
      case PieceKind::candy:
        places_[number] = spot_of(cell);
        ++candies_;
        break;
      case PieceKind::mouth:
        for (const Piece& other : level.pieces) {
          if (other.kind == kind && other.number == number && other.cell != cell) {
            tile.other_mouth = spot_of(other.cell);
          }
        }
        break;
      default: tile.solid = true;
    }
  }
}

bool Puzzle::won() const {
  for (int candy = 1; candy <= candies_; ++candy) {
    if (!eaten(candy)) return false;
  }
  return true;
}

// Bridges are crossed without stopping: with one bridge in the way, `cells` is 2 and the hop ends
// beyond it. The hop keeps a pointer to `way`, which must outlive it.
std::optional<Hop> Puzzle::reach(Spot from, const Direction& way) const {
  int cells = 1;
  Spot spot = neighbour(from, way);
  for (; spot != kNowhere && tiles_[spot].bridge; ++cells) spot = neighbour(spot, way);
  if (spot == kNowhere || tiles_[spot].solid) return std::nullopt;
  const Spot other_mouth = tiles_[spot].other_mouth;
  return Hop{&way, cells, spot, other_mouth == kNowhere ? spot : other_mouth};
}

bool Puzzle::other_candy_at(Spot spot, int candy) const {
  for (int other = 1; other <= candies_; ++other) {
    if (other != candy && places_[other] == spot) return true;
  }
  return false;
}

// The last test refuses a tunnel that leads back to where the candy stands, as when it rests on
// one mouth and steps into its adjoining partner.
bool Puzzle::allows(int candy, const Hop& hop) const {
  const Tile& tile = tiles_[hop.entered];
  // A trail on a mouth only stops a candy that comes over a bridge or turns straight back.
  const bool stopped_by_trail =
      tile.trail && (!hop.through_tunnel() || hop.cells > 1 || hop.entered == last_left_[candy]);
  return !stopped_by_trail && tile.cage == 0 && (tile.animal == 0 || tile.animal == candy) &&
         !other_candy_at(hop.entered, candy) && !other_candy_at(hop.to, candy) && hop.to != place_of(candy);
}

// The trail goes on the cell that is left, so bridges, where no candy rests, stay free for a
// second crossing. A pressed button is cleared and opens every cage with its number.
void Puzzle::make(int candy, const Hop& hop) {
  tiles_[place_of(candy)].trail = true;
  last_left_[candy] = std::exchange(places_[candy], hop.to);
  const int pressed = std::exchange(tiles_[hop.to].button, 0);
  if (pressed == 0) return;
  for (Tile& tile : tiles_) {
    if (tile.cage == pressed) tile.cage = 0;
  }
}

bool solution_wins(const Level& level) {
  Puzzle puzzle(level);
  for (const auto& [candy, moves] : level.solution) {
    for (std::size_t at = 0; at < moves.size();) {
      if (candy > puzzle.candies() || puzzle.eaten(candy) || puzzle.caged(candy)) return false;
      const auto hop = puzzle.reach(puzzle.place_of(candy),
                                    *std::ranges::find(kDirections, moves[at], &Direction::letter));
      if (!hop || !puzzle.allows(candy, *hop)) return false;
      // Moves hold one letter per cell, so a hop over one bridge needs the same letter twice.
      if (moves.substr(at, hop->cells) != std::string(hop->cells, moves[at])) return false;
      puzzle.make(candy, *hop);
      at += hop->cells;
      // A tunnel ends the drag; going on takes a new one.
      if (hop->through_tunnel() && at < moves.size()) return false;
    }
  }
  return puzzle.won();
}

// Removed bridges become plain cells that keep a trail, so two routes can no longer cross there.
Level without_mechanics(Level level) {
  std::erase_if(level.pieces, [](const Piece& piece) {
    return piece.kind == PieceKind::bridge || piece.kind == PieceKind::cage ||
           piece.kind == PieceKind::button;
  });
  for (Piece& piece : level.pieces) {
    if (piece.kind == PieceKind::mouth) piece.kind = PieceKind::stone;
  }
  return level;
}

int count_of(PieceKind kind, const Level& level) {
  return static_cast<int>(std::ranges::count(level.pieces, kind, &Piece::kind));
}

}  // namespace quibbins::design
