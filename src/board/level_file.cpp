/*
 * Turns the text of a level into a Level in two stages. The parser first goes through the lines,
 * each of them a tutorial number, a run of drags or a row of the board, and collects the pieces.
 * Only when all rows are in does it check how the pieces match, since a partner may stand on a
 * later row. One line counter serves the error messages of both stages, and the first broken rule
 * ends the work with a LevelError.
 */
#include "board/level_file.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace quibbins {
namespace {

using Words = std::vector<std::string>;

bool is_number(char digit, char highest = '6') { return digit >= '1' && digit <= highest; }

class Parser {
 public:
  explicit Parser(std::string_view name) : name_(name) {}

  Level parse(std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
      ++line_;
      // A line without a # stays whole, since find then gives npos. One that is blank or only a
      // comment yields no words, and is skipped.
      std::istringstream words(line.substr(0, line.find('#')));
      read_line({std::istream_iterator<std::string>(words), {}});
    }
    if (std::ssize(row_lines_) != kRows) {
      refuse("the board has " + std::to_string(row_lines_.size()) + " rows, not 10");
    }
    for (const Piece& piece : level_.pieces) check(piece);
    return level_;
  }

 private:
  [[noreturn]] void refuse(const std::string& reason) const {
    throw LevelError(name_, std::max(line_, 1), reason);
  }

  void read_line(const Words& words) {
    if (words.empty()) return;
    if (words[0] == "tutorial") {
      if (words.size() != 2 || words[1].size() != 1 || !is_number(words[1][0], '4')) {
        refuse("the tutorials are 1 to 4");
      }
      level_.tutorial = words[1][0] - '0';
    } else if (words[0] == "solution") {
      std::for_each(words.begin() + 1, words.end(), [this](const std::string& word) { read_drag(word); });
    } else {
      // Whatever does not open with a keyword counts as a row, so a misspelt keyword with one
      // value is refused as a row of 2 cells.
      read_row(words);
    }
  }

  void read_drag(const std::string& word) {
    // The length is tested first, so that the indexes after it exist. "3:RRU" passes as candy 3
    // with the moves RRU; "3:" is too short.
    if (word.size() < 3 || !is_number(word[0]) || word[1] != ':' ||
        word.find_first_not_of("RLUD", 2) != std::string::npos) {
      refuse("\"" + word + "\" is not a drag");
    }
    level_.solution.push_back({word[0] - '0', word.substr(2)});
  }

  void read_row(const Words& words) {
    const auto row = static_cast<int>(row_lines_.size());
    if (row == kRows) refuse("the board has more than 10 rows");
    if (words.size() != kColumns) refuse("the row has " + std::to_string(words.size()) + " cells, not 8");
    // Blank and comment lines may stand between rows, so check() needs the line each row came
    // from.
    row_lines_.push_back(line_);
    for (int column = 0; const std::string_view word : words) {
      const Cell cell{column++, row};
      const bool caged_candy = word.size() == 4 && word[0] == 'C' && word[2] == 'G';
      // "C2G1" puts two pieces on one cell: candy 2, then cage 1.
      const bool known = caged_candy ? add(word.substr(0, 2), cell) && add(word.substr(2), cell)
                                     : word == ".." || add(word, cell);
      if (!known) refuse("unknown cell \"" + std::string(word) + "\"");
    }
  }

  /// False when the word names no piece.
  bool add(std::string_view word, Cell cell) {
    const bool numbered = word.size() == 2 && is_number(word[1]);
    const auto* sign = std::ranges::find(kPieceSigns, numbered ? word.substr(0, 1) : word);
    // The length test also refuses a lone "T", which the search does find.
    if (word.size() != 2 || sign == std::end(kPieceSigns)) return false;
    // The place in kPieceSigns becomes the kind, so the table and PieceKind must keep the same
    // order: "T3" is found at index 4, which is mouth.
    level_.pieces.push_back({static_cast<PieceKind>(sign - kPieceSigns), numbered ? word[1] - '0' : 0, cell});
    return true;
  }

  long count(PieceKind kind, int number) const {
    return std::ranges::count_if(
        level_.pieces, [=](const Piece& piece) { return piece.kind == kind && piece.number == number; });
  }

  void check(const Piece& piece) {
    // Goes back to the piece's own row, so that refuse() names that line and not the last one
    // read.
    line_ = row_lines_[piece.cell.row];
    const std::string number = std::to_string(piece.number);
    const long twins = count(piece.kind, piece.number);
    if (piece.kind == PieceKind::candy) {
      if (twins > 1) refuse("candy " + number + " stands more than once");
      // Asking each candy for the one below it makes the numbers run from 1 without a gap: with 1,
      // 2 and 4, candy 4 misses 3.
      if (piece.number > 1 && count(piece.kind, piece.number - 1) == 0) {
        refuse("there is a gap in the candies' numbers before " + number);
      }
      if (count(PieceKind::animal, piece.number) == 0) refuse("candy " + number + " has no animal");
    } else if (piece.kind == PieceKind::animal) {
      if (twins > 1) refuse("animal " + number + " stands more than once");
      if (count(PieceKind::candy, piece.number) == 0) refuse("animal " + number + " has no candy");
    } else if (piece.kind == PieceKind::mouth && twins != 2) {
      refuse("tunnel " + number + (twins == 1 ? " has a lone mouth" : " has more than two mouths"));
    }
  }

  std::string_view name_;
  int line_ = 0;
  std::vector<int> row_lines_;
  Level level_;
};

}  // namespace

Level parse_level(std::string_view text, std::string_view name) { return Parser(name).parse(text); }

}  // namespace quibbins
