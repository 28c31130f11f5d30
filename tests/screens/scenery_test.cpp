/*
 * Steps the garden scenery frame by frame and checks positions, opacity and sprites against exact
 * frame counts. Each game is a fresh `InGarden` that has just entered the options room, so an
 * extra `step` shifts all the expectations after it.
 */
#include <set>

#include "support/playing.h"

namespace quibbins {
namespace {

struct InGarden : Playing {
  InGarden() { enter(kOptionsRoom); }
};

// The cloud gains 0.3 a frame: -250 + 5233 * 0.3 = 1319.9 is still short of the bound, and the
// next frame's 1320.2 sends it back.
TEST(Scenery, ACloudJumpsBackEachTimeItReachesItsBound) {
  InGarden game;
  Instance& cloud = game.the("cloud_obj");
  cloud.x = 1319.8;
  game.step();
  EXPECT_EQ(cloud.x, -250);
  game.step(5233);
  EXPECT_NEAR(cloud.x, 1319.9, 1e-6);
  game.step();
  EXPECT_EQ(cloud.x, -250);
}

TEST(Scenery, TheLettersPopFiveFramesApartAndTheLogoStopsOnItsPlace) {
  InGarden game;
  game.step(5);
  // The letters appear at frames 10, 15, 20, 25 and 30. Earlier confetti is still there, so its
  // count climbs from 10 to 50.
  int shown = 0;
  for (const char* letter : {"p_obj", "a_obj", "r_obj", "t_obj", "y_obj"}) {
    game.step(4);
    EXPECT_EQ(game.the(letter).alpha, 0);
    game.step();
    EXPECT_EQ(game.the(letter).alpha, 1);
    EXPECT_EQ(game.count("small_purple_confetti"), 10 * ++shown);
  }
  game.step(20);
  EXPECT_EQ(game.the("y_obj").xscale, 1);
  EXPECT_EQ(game.the("Sugar_obj").x, 540);
}

TEST(Scenery, LargeLeavesKeepTheirNumberAndSmallOnesFallOnce) {
  InGarden game;
  int falls = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    const double before = game.the("obj_leaf").y;
    game.step();
    ASSERT_EQ(game.count("obj_leaf"), 1);
    if (before > kScreenHeight && game.the("obj_leaf").y < 0) ++falls;
  }
  EXPECT_GE(falls, 3);
  EXPECT_EQ(game.count("old_small_leaf"), 0);
}

TEST(Scenery, BlinksLastFifteenFramesAndComeAtTheirIntervals) {
  const struct {
    const char* type;
    Sprite blink;
    int first;
    std::set<int> intervals;
  } blinkers[] = {{"animal_prop", Sprite::spr5_leftA, 30, {75, 105, 135}},
                  {"worm_eyes_obj", Sprite::worm_eyesANI_spr, 5, {30, 60, 90}}};
  for (const auto& [type, blink, first, intervals] : blinkers) {
    InGarden game;
    const auto frames_until = [&](bool blinking) {
      int frames = 0;
      // The cap of 200 lets a sprite that never changes fail the test instead of hanging it.
      for (; frames < 200 && (game.the(type).sprite == blink) != blinking; ++frames) game.step();
      return frames;
    };
    EXPECT_EQ(frames_until(true), first);
    std::set<int> seen;
    for (int blinks = 0; blinks < 30; ++blinks) {
      ASSERT_EQ(frames_until(false), 15);
      // An interval runs from the start of one blink to the start of the next: 15 frames of
      // blinking and 60 without make 75.
      seen.insert(15 + frames_until(true));
    }
    EXPECT_EQ(seen, intervals) << type;
  }
}

}  // namespace
}  // namespace quibbins
