/*
 * Checks the tutorials from their animation to their end: the frames on which pictures change, the
 * hold on the candies until the button is tapped, and the cleanup afterwards. The global `tut`
 * flag carries the hold, and a saved value keeps a confirmed tutorial from returning.
 */
#include "support/playing.h"

namespace quibbins {
namespace {

TEST(Tutorials, TurnTheirPicturesOnTheirFrames) {
  const struct {
    int level;
    const char* cloud;
    std::vector<int> turns;
  } cases[] = {{1, "tut1wolk", {25, 65, 90, 110, 143}}, {8, "tut2wolk", {26, 46, 66, 86, 106, 126, 146}}};
  for (const auto& [level, cloud, expected] : cases) {
    Playing game;
    game.enter(level_room_name(level));
    std::vector<int> turns;
    for (int frame = 1; frame <= 150; ++frame) {
      const Sprite before = game.the(cloud).sprite;
      game.step();
      // The sprite is compared across one step, so each entry is the number of the step that
      // changed it.
      if (game.the(cloud).sprite != before) turns.push_back(frame);
    }
    EXPECT_EQ(turns, expected);
  }
}

TEST(Tutorials, HoldTheCandiesUntilConfirmedAndThenStayAway) {
  OnBoard game{"C1 .. .. A1\ntutorial 1"};
  EXPECT_FALSE(game.drag(1, "R"));
  game.step(30);
  game.press({100, 100});
  game.move(game.the("tutok1").position());
  game.release();
  EXPECT_TRUE(game.global().tut) << "the press began elsewhere";

  game.tap("tutok1");
  EXPECT_EQ(game.saved("tut1"), 1);
  EXPECT_TRUE(game.drag(1, "R"));
  game.step(101);
  for (const char* piece : {"tut1rups", "tut1wolk", "tut1hand", "darktutdraw"}) {
    EXPECT_EQ(game.count(piece), 0) << piece;
  }
  // Level_1 brings its own tutorial 1, which the saved value now holds back.
  game.enter("Level_1");
  EXPECT_FALSE(game.global().tut);
}

TEST(Tutorials, LeavingOneFreesTheCandiesOfOtherLevels) {
  OnBoard game{"C1 .. A1\ntutorial 3"};
  // The first press pauses and the second leaves, with the tutorial never confirmed. Its hold must
  // not reach the next board.
  game.back();
  game.back();
  game.start_board("C1 .. A1", 2);
  EXPECT_TRUE(game.drag(1, "R"));
}

TEST(Tutorials, TheLoneBubbleSwellsUntilTheFirstRelease) {
  OnBoard game{"C1 .. A1"};
  game.game().create("Tutorialrups");
  game.step(39);
  game.tap(Point{540, 300});
  EXPECT_NEAR(game.the("Spraakwolkje").xscale, 1.95, 1e-9);
  game.step(40);
  EXPECT_EQ(game.count("Spraakwolkje"), 0);
}

}  // namespace
}  // namespace quibbins
