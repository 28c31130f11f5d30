// The rules go by the cells that a candy has entered, however its picture lags and its path wobbles.
#include "support/playing.h"

namespace quibbins {
namespace {

TEST(HastyDrag, PressesAButtonOnlyIfItCrossesItsCell) {
  // The finger jumps diagonally from {0,0} to {1,1}, and the candy goes right first and then down.
  // It therefore misses a button at {0,1} and presses one at {1,0}.
  const std::pair<const char*, bool> cases[] = {{"C1 ..\nB1 ..", false}, {"C1 B1\n.. ..", true}};
  for (const auto& [corner, pressed] : cases) {
    OnBoard game{std::string(corner) + "\nA1 G1"};
    game.lead(1, "");
    game.move(centre_of({1, 1}));
    game.step(12);
    EXPECT_EQ(game.count("obj_Gate") == 0, pressed) << corner;
    EXPECT_EQ(game.lead(1, "U"), !pressed) << "only a press commits the trail";
  }

  OnBoard game{"C1 .. .. .. B1\nA1 G1"};
  game.lead(1, "");
  // One jump takes the finger past the button in column 4, and the press must count although the
  // finger lifts only 4 frames later.
  game.move(centre_of({7, 0}));
  game.step(4);
  game.release();
  EXPECT_EQ(game.count("anobj_Button"), 0);
}

TEST(HastyDrag, AWobbleDoesNotShutTheTunnelThatItCameOutOf) {
  // The candy comes out at {3,0}. RDLU circles back to that mouth from below and goes through to
  // {1,0}; the longer paths first wobble off the mouth and back.
  for (const char* path : {"RDLU", "RLRDLU", "DURDLU", "RRLLRDLU"}) {
    OnBoard game{"C1 T1 () T1\n.. A1"};
    game.drag(1, "R");
    EXPECT_TRUE(game.drag(1, path)) << path;
    EXPECT_EQ(game.cell_of_candy(1), (Cell{1, 0})) << path;
  }
}

TEST(HastyDrag, NoWayOutOfATunnelIsShutByTheWayIn) {
  for (const char* moves : {"L", "RLL", "DUL"}) {
    OnBoard game{"C1 == T1 () A1 T1"};
    game.drag(1, "RR");
    game.step(5);
    ASSERT_EQ(game.cell_of_candy(1), (Cell{5, 0}));
    EXPECT_TRUE(game.drag(1, moves)) << moves;
  }

  OnBoard game{"C1 T1 () T2 T1\nC2 T2 () A2 A1"};
  game.drag(2, "R");
  game.drag(2, "D");
  // Candy 2 has left its trail on the mouth at {3,0}, and candy 1 comes out beside it at {4,0}.
  game.drag(1, "R");
  EXPECT_TRUE(game.drag(1, "L")) << "a trail on the next mouth is not its own way back";
}

TEST(HastyDrag, LeavesNoScoreCandyHangingWheneverTheFingerLifts) {
  for (const char* board : {"C1 .. == .. .. A1", "C1 .. == B1 .. A1 G1", "C1 .. == == == .. .. A1"}) {
    for (int frames = 1; frames < 12; ++frames) {
      OnBoard game{board};
      game.lead(1, "");
      game.move(centre_of({2, 0}));
      game.step(frames);
      game.release();
      game.step(4 * kFramesPerSecond);
      EXPECT_EQ(game.count("Score_candy"), 0) << board << ", lifted after " << frames;
    }
  }
}

}  // namespace
}  // namespace quibbins
