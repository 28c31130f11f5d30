/*
 * Checks the level tools against the real game and the shipped levels against their design rules.
 * The solver's routes are scheduled into drags, put into the game as level 1 and played there. A
 * simulated careless player measures difficulty, and the last test compares all shipped layouts
 * with one another.
 */
#include "levels/search.h"
#include "levels/solver.h"
#include "support/playing.h"

namespace quibbins::design {
namespace {

Level shipped(int number) { return LevelLibrary(QUIBBINS_SOURCE_ASSETS "/levels").level(number); }

TEST(LevelTool, SolvesWhatCanBeSolvedInAWayThatTheGameAccepts) {
  const std::string wall = "\n() () () () () () () ()";
  const std::pair<std::string, bool> cases[] = {
      {"() C2 ()\nC1 == A1\n() A2 ()" + wall, true},
      {"() C2 () ()\nC1 .. A1 ()\n() A2 () ()" + wall, false},
      {"C1 T1 A2 () C2 T1 A1" + wall + "\n.. .. .. T2 .. .. .. T2", true},
      {"C1G1 .. A1 () C2 B1 A2" + wall, true},
      {"C1G1 B2 A1 () C2G2 B1 A2" + wall, false},
      {"C1 G1 A1 () B1" + wall, false}};
  for (const auto& [board, solvable] : cases) {
    OnBoard game{board};
    Level level = game.game().levels.level(1);
    const Verdict verdict = solve(level);
    ASSERT_EQ(verdict.impossible, !solvable) << board;
    if (!solvable) continue;
    // The solver gives a route for each candy, and `schedule` must find an order in which they can
    // be dragged. If either has no result, `value` throws and the test fails.
    level.solution = schedule(Puzzle(level), verdict.routes.value()).value();
    game.game().levels.replace(1, level);
    EXPECT_TRUE(game.play_solution() && game.global().playerwon) << board;
  }
}

TEST(LevelTool, TheCarelessPlayerLosesWhenItsFirstChoiceShutsTheOtherOut) {
  // Candy 1's short way cuts candy 2 off; taken second, it goes round.
  OnBoard game{"() C2 () ()\nC1 .. A1 ()\n.. A2 .. ()\n.. .. .. ()\n() () () ()"};
  Random random(1);
  // Only the order in which candy 2 goes first can win, hence one half. Over 2000 plays the
  // standard error is about 0.011, so the tolerance is more than four times that.
  EXPECT_NEAR(careless_wins(game.game().levels.level(1), random, 2000), 0.5, 0.05);
}

class Castles : public testing::TestWithParam<int> {};

TEST_P(Castles, KeepToTheirCurve) {
  struct Band {
    int fewest_candies, most_candies;
    double least_wins, most_wins;
  };
  // One band for each group, in order, so another group needs another entry. The win rates bound
  // the mean over a group, not a single level.
  constexpr Band kBands[] = {{1, 3, 0.55, 0.95}, {2, 4, 0.3, 0.6}, {2, 4, 0.15, 0.4}, {3, 5, 0.08, 0.25},
                             {3, 5, 0, 0.12},    {4, 6, 0, 0.06},  {4, 6, 0, 0.02},   {5, 6, 0, 0.005}};
  const Group group{GetParam()};
  const Band& band = kBands[group.number - 1];
  Random random(1);
  double mean_wins = 0;
  std::set<std::size_t> bonus_tiers;
  for (int number = group.first_level(); number <= group.last_level(); ++number) {
    const Level level = shipped(number);
    SCOPED_TRACE(number);
    EXPECT_THAT(count_of(PieceKind::candy, level),
                testing::AllOf(testing::Ge(band.fewest_candies), testing::Le(band.most_candies)));
    // Mouths may appear from level 8 on, bridges from 16 and cages from 31.
    EXPECT_TRUE(number >= 8 || count_of(PieceKind::mouth, level) == 0);
    EXPECT_TRUE(number >= 16 || count_of(PieceKind::bridge, level) == 0);
    EXPECT_TRUE(number >= 31 || count_of(PieceKind::cage, level) == 0);
    EXPECT_TRUE(solution_wins(level));
    const double wins = careless_wins(level, random);
    EXPECT_TRUE(number < 46 || wins <= 0.5);
    mean_wins += wins / kLevelsPerGroup;
    for (const Drag& drag : level.solution) {
      // Tiers are tens of moves in one drag, capped at 3: 9 moves give 0, 25 give 2 and 47 give 3.
      // A group must offer tiers 1 to 3, and tier 0 is neither needed nor forbidden.
      bonus_tiers.insert(std::min<std::size_t>(drag.moves.size() / 10, 3));
    }
  }
  EXPECT_THAT(mean_wins, testing::AllOf(testing::Ge(band.least_wins), testing::Le(band.most_wins)));
  EXPECT_THAT(bonus_tiers, testing::IsSupersetOf({1, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(All, Castles, testing::Range(1, kGroupCount + 1));

TEST(Levels, NoTwoAreTheSameButForMirroringAndNumbering) {
  std::map<std::string, int> seen;
  for (int number = 1; number <= kLevelCount; ++number) {
    // 0 leaves the layout as it is, 1 swaps left and right, 2 swaps top and bottom, and 3 does
    // both.
    for (int mirror = 0; mirror < 4; ++mirror) {
      std::string kinds(kSpots, '.');
      // The loop keeps the temporary level alive because it binds directly to a member of it.
      // Going through a function that returns a reference would not.
      for (const auto& [kind, piece_number, cell] : shipped(number).pieces) {
        const Cell mirrored{mirror % 2 == 0 ? cell.column : kColumns - 1 - cell.column,
                            mirror < 2 ? cell.row : kRows - 1 - cell.row};
        kinds[spot_of(mirrored)] = kPieceSigns[static_cast<int>(kind)][0];
      }
      // `try_emplace` keeps the first owner of a layout. A symmetrical level meets its own number
      // and passes, but if level 7 mirrored level 3, it would find 3 here.
      EXPECT_EQ(seen.try_emplace(kinds, number).first->second, number);
    }
  }
}

}  // namespace
}  // namespace quibbins::design
