#pragma once

#include <compare>

namespace quibbins {

inline constexpr int kColumns = 8;
inline constexpr int kRows = 10;

/// A cell of the board, counted from the top left.
struct Cell {
  int column;
  int row;

  friend auto operator<=>(const Cell&, const Cell&) = default;
};

}  // namespace quibbins
