#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell.h"

namespace quibbins {

enum class PieceKind { stone, bush, trunk, bridge, mouth, cage, button, candy, animal };

/// How each kind is written in a level file. A single letter takes a number from 1 to 6.
inline constexpr std::string_view kPieceSigns[] = {"()", "%%", "||", "==", "T", "G", "B", "C", "A"};

struct Piece {
  PieceKind kind;
  int number;  ///< 0 for a kind that has none.
  Cell cell;
};

/// One stroke of the finger: a letter (R, L, U, D) for each cell that the candy enters.
struct Drag {
  int candy;
  std::string moves;
};

struct Level {
  std::vector<Piece> pieces;  ///< In reading order.
  int tutorial = 0;
  std::vector<Drag> solution;
};

/// Reads "NAME:LINE: reason".
class LevelError : public std::runtime_error {
 public:
  LevelError(std::string_view name, int line, const std::string& reason)
      : std::runtime_error(std::string(name) + ":" + std::to_string(line) + ": " + reason) {}
};

/// Throws a `LevelError` for a text that breaks a rule. docs/levels.md describes the format.
Level parse_level(std::string_view text, std::string_view name);

}  // namespace quibbins
