/*
 * Plays the game from start to finish in several ways. One player starts from an empty save, goes
 * through the levels by touch, visits the shop and collects presents, while its own count of the
 * candy is kept to compare with the game's total. Other tests replay the stored solutions in both
 * views and with a fast finger, try the signposts, and let seeded random players loose.
 */
#include "headless/monkey.h"
#include "support/playing.h"

namespace quibbins {
namespace {

/// Plays by touch alone, and keeps its own account of the candy.
struct Completionist : Playing {
  /// Drags the map until a castle is in the middle of the screen.
  void scroll_to(std::string_view castle) {
    for (int drags = 0; drags < 20; ++drags) {
      // A drag that starts on a castle would open it.
      Point start{540, 500};
      while (game().at<Instance>(game().view.to_room(start)) != nullptr) start.y += 100;
      // The finger moves against the gap, since the map follows it. A drag covers at most 400
      // pixels each way, so a castle 1000 pixels off takes drags of 400, 400 and 200.
      const Point gap = the(castle).position() - game().view.centre();
      press(game().view.to_room(start));
      move(game().view.to_room(start -
                               Point{std::clamp(gap.x, -400.0, 400.0), std::clamp(gap.y, -400.0, 400.0)}));
      step();
      release();
    }
  }

  void enter_from_map(int level) {
    const Group group = Group::of_level(level);
    scroll_to(group.castle_name());
    tap(group.castle_name());
    step(45);
    ASSERT_EQ(room(), group.room_name());
    tap(on_screen(540, 525));
    step(25);
  }

  void win() {
    step(50);
    for (const char* ok : {"tutok1", "tutok2", "tutok3", "tutok4"}) {
      if (count(ok) == 0) continue;
      tap(ok);
      ++tutorials;
    }
    ASSERT_TRUE(play_solution()) << room();
    step(160);
    ASSERT_TRUE(global().playerwon) << room();
    // The score is read after the 160 frames above, which give the score candies time to land.
    candy += global().ingamescore;
  }

  void come_back_later() {
    outside.clock.pass_hours(12);
    relaunch();
    step();
    // The total is read after the relaunch, so the difference is what the present alone brought.
    const double before = global().totalcandy;
    tap("present_obj");
    step(25);
    candy += global().totalcandy - before;
  }

  void buy_clippers() {
    tap(on_screen(100, 1800));
    // The price is taken off before the purchase is made. If the shop charged anything else, or
    // sold nothing, the totals compared at the end of the game would differ.
    candy -= global().prize_schaar_items;
    press(the("schaar_ShopObj").position());
    move({250, 1500});
    release();
    tap(on_screen(100, 1800));
    ASSERT_EQ(room(), kWorldMapRoom);
  }

  double candy = 0;
  int tutorials = 0;
};

TEST(WholeGame, IsPlayedToItsEndByTouchFromAnEmptySave) {
  Completionist game;
  for (int level = 1; level <= kLevelCount; ++level) {
    // The room decides this and not the level's number, because a relaunch for a present also
    // leaves the player on the map in the middle of a group.
    if (game.room() == kWorldMapRoom) {
      ASSERT_NO_FATAL_FAILURE(game.enter_from_map(level));
    }
    ASSERT_EQ(game.room(), level_room_name(level));
    ASSERT_NO_FATAL_FAILURE(game.win());

    // After the last level of a group, such as 15 or 30, the left button leads back to the map.
    // Level 120 is the exception: it takes the right button, which must lead to the map as well.
    const bool goes_home = level % kLevelsPerGroup == 0 && level < kLevelCount;
    game.tap(game.on_screen(goes_home ? 190 : 890, 1690));
    if (level == kLevelsPerGroup) game.buy_clippers();
    if (level % 22 == 0) game.come_back_later();
  }

  EXPECT_EQ(game.room(), kWorldMapRoom);
  game.relaunch();
  // Winning level 120 moves the progress one past the last level.
  EXPECT_EQ(game.global().gamelvlprogress, 121);
  EXPECT_EQ(game.global().totalcandy, game.candy);
  EXPECT_GE(game.global().schaar_items, 1);
  EXPECT_EQ(game.tutorials, 4);
}

TEST(Levels, EachIsWonByItsSolutionInBothViews) {
  for (const int zoomout : {0, 1}) {
    Playing game(save_with({{"tut1", 1}, {"tut2", 1}, {"tut3", 1}, {"tut4", 1}, {"zoomout", zoomout}}));
    for (int level = 1; level <= kLevelCount; ++level) {
      game.enter(level_room_name(level));
      game.step(30);
      EXPECT_TRUE(game.play_solution() && game.global().playerwon) << game.room();
    }
  }
}

/// Runs along a drag's path at 40 px a frame, waits for no picture, and lifts on arrival.
void swipe(Playing& game, const Drag& drag) {
  constexpr int kFramesPerCell = 3;
  Point finger = game.candy(drag.candy).cell;
  game.press(finger);
  for (const char letter : drag.moves) {
    // The result is used unchecked, so a drag's moves may hold only letters that kDirections has.
    const Point unit = std::ranges::find(kDirections, letter, &Direction::letter)->unit;
    for (int frame = 0; frame < kFramesPerCell; ++frame) {
      game.move(finger = finger + unit * (kCellSize / kFramesPerCell));
    }
  }
  game.release();
}

TEST(Levels, EachIsWonByASmoothFingerAndAllItsScoreCandiesLand) {
  Playing game(save_with({{"tut1", 1}, {"tut2", 1}, {"tut3", 1}, {"tut4", 1}}));
  for (int level = 1; level <= kLevelCount; ++level) {
    game.enter(level_room_name(level));
    game.step(30);
    // The level is copied into the loop's own variable, so the solution stays valid while drags
    // are played from it.
    for (const Level played = game.game().levels.level(level); const Drag& drag : played.solution) {
      swipe(game, drag);
      game.step(12);
    }
    EXPECT_TRUE(game.global().playerwon) << game.room();
    EXPECT_FALSE(game.global().scorefly) << game.room();
  }
}

TEST(Signposts, LeadBackToTheMapFromTheShopAndAGroupRoom) {
  for (const char* room : {"Shop", "level1_15_room", "level106_120_room"}) {
    Playing game(save_with({{"gamelvlprogress", 121}}));
    game.enter(room);
    game.press(game.on_screen(150, 1800));
    game.move(game.on_screen(150, 1400));
    // The finger comes back to where it went down before it lifts, so the release is on the sign
    // and yet must not count.
    game.move(game.on_screen(150, 1800));
    game.release();
    EXPECT_EQ(game.room(), room) << "sliding off calls the tap off";
    game.linger(game.on_screen(290, 1680), 5);
    EXPECT_EQ(game.room(), kWorldMapRoom);
  }
}

class Monkeys : public testing::TestWithParam<int> {};

TEST_P(Monkeys, BreakNothing) { Monkey(GetParam()).play(10'000); }

// The range leaves out its end, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkeys, testing::Range(1, 5));

}  // namespace
}  // namespace quibbins
