#pragma once

#include <array>
#include <cmath>
#include <optional>

#include "board/cell.h"
#include "runtime/shape.h"

/// The board in room pixels. A cell is named by its centre, where its pieces stand.
namespace quibbins {

inline constexpr double kCellSize = 120;
inline constexpr Point kFirstCell{120, 600};

constexpr Point centre_of(Cell cell) {
  return kFirstCell + Point{cell.column * kCellSize, cell.row * kCellSize};
}

inline Cell cell_at(Point place) {
  const Point cells = (place - kFirstCell) * (1 / kCellSize);
  return {static_cast<int>(std::lround(cells.x)), static_cast<int>(std::lround(cells.y))};
}

constexpr bool on_board(Point cell) {
  const Point last = centre_of({kColumns - 1, kRows - 1});
  return cell.x >= kFirstCell.x && cell.x <= last.x && cell.y >= kFirstCell.y && cell.y <= last.y;
}

/// The shape of a piece: it meets what is on its own cell, and a candy that is sliding on or off it.
inline constexpr Shape kPieceShape = Shape::square(50);

struct Direction {
  char letter;
  int angle;
  Point unit;
  double pull;  ///< How far the finger must be from a candy's cell to draw it this way.

  constexpr Point next(Point cell) const { return cell + unit * kCellSize; }
  /// The angle after that many quarter turns to the left.
  constexpr int turned(int quarters) const { return (angle + 90 * quarters) % 360; }
  constexpr int reverse() const { return turned(2); }
};

/// In the order in which a dragged candy tries them.
inline constexpr std::array<Direction, 4> kDirections{
    {{'R', 0, {1, 0}, 80}, {'L', 180, {-1, 0}, 80}, {'D', 270, {0, 1}, 60}, {'U', 90, {0, -1}, 100}}};

/// Null for an angle that is none of the four.
constexpr const Direction* direction_at(double angle) {
  for (const Direction& way : kDirections) {
    if (way.angle == angle) return &way;
  }
  return nullptr;
}

/// The depths of a kind of piece: each row draws in front of the one above it.
struct RowDepths {
  double top_row;
  std::optional<double> bottom_row;
  double per_row = -10;

  /// Nothing between two rows, and on the bottom row unless that is given.
  std::optional<double> at(double y) const {
    const int row = cell_at({0, y}).row;
    if (row < 0 || row >= kRows || y != centre_of({0, row}).y) return std::nullopt;
    return row == kRows - 1 ? bottom_row : top_row + per_row * row;
  }
};

}  // namespace quibbins
