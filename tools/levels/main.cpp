// For whoever adds a level. docs/levels.md says how to use it.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <span>

#include "app/level_library.h"
#include "search.h"
#include "solver.h"

namespace quibbins::design {
namespace {

constexpr const char* kUsage = R"(usage:
  quibbins-levels check FILE...     reads each file and plays its solution
  quibbins-levels rate FILE...      careless wins, solution length and longest drag; the mean of them all
  quibbins-levels solve FILE        prints the level with a short solution
  quibbins-levels wander FILE       prints the level with a solution that has a long drag
  quibbins-levels search FILE PERCENT SECONDS [DRAG]
                                    prints the best placing found for that share of careless wins,
                                    with room for a drag of DRAG cells)";

/// Prints a level as a file, under the comments of the file that it came from.
void print(const Level& level, const std::string& source) {
  // Copies the leading comment lines and stops at the first other line. If the source cannot be
  // opened, nothing is copied and the level is still printed.
  std::ifstream file(source);
  for (std::string line; std::getline(file, line) && line.starts_with('#');) std::cout << line << '\n';

  // Pieces that share a cell are joined into one word. A candy goes in at position 0 and the
  // others at the end, so it comes first however the pieces are listed.
  std::map<Cell, std::string> words;
  for (const auto& [kind, number, cell] : level.pieces) {
    const std::string word =
        std::string(kPieceSigns[static_cast<int>(kind)]) + (number > 0 ? std::to_string(number) : "");
    words[cell].insert(kind == PieceKind::candy ? 0 : words[cell].size(), word);
  }
  for (Spot spot = 0; spot < kSpots; ++spot) {
    // An empty cell gets "..", followed by three spaces, so columns start five characters apart.
    // Words must stay under five characters to keep a gap.
    const std::string& word = words.try_emplace(cell_of(spot), "..").first->second;
    std::cout << word << (cell_of(spot).column == kColumns - 1 ? "\n" : std::string(5 - word.size(), ' '));
  }
  if (level.tutorial != 0) std::cout << "tutorial " << level.tutorial << '\n';
  std::cout << "solution";
  for (const auto& [candy, moves] : level.solution) std::cout << ' ' << candy << ':' << moves;
  std::cout << '\n';
}

// Works on a copy and replaces its solution. Routes from solve() have already passed schedule(),
// so value() holds an order here.
Level solved(Level level, bool wandering) {
  const auto [routes, impossible] = solve(level);
  if (!routes) throw std::runtime_error(impossible ? "the level has no solution" : "the solver gave up");
  const Puzzle start(level);
  level.solution = wandering ? wander(start, *routes) : schedule(start, *routes).value();
  return level;
}

// Stops at the first file that fails, so the files after it are not read.
void check(std::span<const std::string> files) {
  for (const std::string& file : files) {
    if (!solution_wins(read_level(file))) throw std::runtime_error(file + ": the solution does not win");
  }
}

void rate(std::span<const std::string> files) {
  // One generator with a fixed seed serves the files in turn, so a file's figure can shift when
  // those before it change.
  Random random(1);
  double total = 0;
  for (const std::string& file : files) {
    const Level level = read_level(file);
    const double wins = 100 * careless_wins(level, random);
    total += wins;
    std::size_t cells = 0;
    for (const Drag& drag : level.solution) cells += drag.moves.size();
    const bool has_mechanics = count_of(PieceKind::mouth, level) + count_of(PieceKind::bridge, level) > 0;
    // "needless" also covers a solver that gave up, since "needed" takes a proof that there is no
    // solution.
    const char* mechanics = !has_mechanics ? "none" : needs_its_mechanics(level) ? "needed" : "needless";
    std::printf("%s  careless %5.1f%%  cells %2zu  longest drag %2d  tunnels and bridges: %s\n", file.c_str(),
                wins, cells, longest_of(level.solution), mechanics);
  }
  std::printf("mean %.1f%%\n", total / static_cast<double>(files.size()));
}

void run(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) throw std::runtime_error(kUsage);
  const std::string& command = arguments[0];
  const std::string& file = arguments[1];
  if (command == "check") return check(std::span(arguments).subspan(1));
  if (command == "rate") return rate(std::span(arguments).subspan(1));
  if (command == "solve" || command == "wander") {
    return print(solved(read_level(file), command == "wander"), file);
  }
  if (command != "search" || arguments.size() < 4) throw std::runtime_error(kUsage);

  const Level layout = read_level(file);
  // A puzzle without candies counts as won, so such a layout has to be refused here.
  if (count_of(PieceKind::candy, layout) == 0) {
    throw std::runtime_error("put the candies anywhere on the layout first");
  }
  Random random(std::random_device{}());
  // The percentage becomes a share: 35 gives 0.35. Without DRAG the aim is 0, which also selects
  // the plain solution below.
  const Aim aim{std::stod(arguments[2]) / 100, arguments.size() > 4 ? std::stoi(arguments[4]) : 0};
  const auto found = search(layout, aim, std::stod(arguments[3]), random);
  if (!found) throw std::runtime_error("no placing with a solution was found");
  // The search moves pieces but leaves the layout's old solution in the level, so the placing is
  // solved again before it is printed.
  print(solved(*found, aim.long_drag > 0), file);
}

}  // namespace
}  // namespace quibbins::design

// Numbers that std::stod or std::stoi cannot read also arrive here as exceptions, and end in a
// message and exit status 1.
int main(int argc, char** argv) {
  try {
    quibbins::design::run({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "quibbins-levels: " << error.what() << '\n';
    return 1;
  }
}
