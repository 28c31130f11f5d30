// What the player pays for is delivered: no level is left or restarted under an item on its way.
#include "support/with_tray.h"

namespace quibbins {
namespace {

/// Until no item is on its way, or for three seconds at most.
void until_delivered(Playing& game) {
  for (int frame = 0; frame < 90 && item_on_its_way(game.game()); ++frame) game.step();
}

/// Level 40, and a bottle dropped on its board.
struct BottleOnItsWay : Playing {
  BottleOnItsWay() : Playing(save_with({{"bottle_items", 2}, {"gamelvlprogress", 40}})) {
    enter("Level_40");
    step(40);
    tap("bagpack_obj");
    step(30);
    press(the("bottle_item_obj").position());
    move(kScreenCentre);
    step();
    release();
  }
};

/// The ways out of a level, or back to its start, that an impatient player reaches for.
const std::pair<const char*, std::function<void(Playing&)>> kExits[] = {
    {"the pause button and the back key",
     [](Playing& game) {
       game.tap("Pause_button");
       game.back();
     }},
    {"the back key twice",
     [](Playing& game) {
       game.back();
       game.back();
     }},
    {"the pause button and quit",
     [](Playing& game) {
       game.tap("Pause_button");
       game.step(18);
       if (game.count("Quit_button") > 0) game.tap("Quit_button");
     }},
    {"the restart button", [](Playing& game) { game.tap("Restart_button"); }}};

TEST(AnItemOnItsWay, ABottleIsDeliveredHoweverThePlayerTriesToLeave) {
  for (const auto& [exit, take] : kExits) {
    BottleOnItsWay game;
    ASSERT_TRUE(item_on_its_way(game.game()));
    take(game);
    EXPECT_FALSE(game.global().pause) << exit;
    EXPECT_EQ(game.count("obj_Blok3") + game.count("obj_Blok2"), 0) << exit;
    until_delivered(game);
    game.step(20);
    EXPECT_EQ(game.room(), "Level_40") << exit;
    EXPECT_TRUE(game.global().playerwon) << exit;

    game.relaunch();
    EXPECT_EQ(game.global().bottle_items, 1) << exit;
    EXPECT_EQ(game.global().gamelvlprogress, 41) << exit;
  }
}

TEST(AnItemOnItsWay, AGoldenCandyThatWinsHasItsWinKept) {
  for (const auto& [exit, take] : kExits) {
    WithTray game{"C1 .. .. .. .. .. .. A1"};
    game.use(Item::golden_candy, {7, 0});
    take(game);
    game.step(40);
    EXPECT_EQ(game.room(), "Level_1") << exit;
    game.relaunch();
    EXPECT_EQ(game.global().golden_candy_items, 1) << exit;
    EXPECT_EQ(game.global().gamelvlprogress, 2) << exit;
  }
}

TEST(AnItemOnItsWay, IsGivenBackWhenTheGameClosesBeforeItLands) {
  BottleOnItsWay bottle;
  bottle.step(10);
  bottle.relaunch();
  EXPECT_EQ(bottle.global().bottle_items, 2);

  // Two golden candies in flight at once, and a third candy that keeps the level from being won.
  WithTray golden{"C1 .. .. .. .. .. .. A1\nC2 .. .. .. .. .. .. A2\nC3 A3"};
  golden.use(Item::golden_candy, {7, 0});
  golden.use(Item::golden_candy, {7, 1});
  ASSERT_EQ(golden.saved_count(Item::golden_candy), 0);
  golden.relaunch();
  EXPECT_EQ(golden.global().golden_candy_items, 2);

  // A golden candy whose candy the bottle then takes through its cloud: both are owed.
  WithTray both{"C1 .. .. .. .. .. .. A1\nC2 A2"};
  both.use(Item::golden_candy, {7, 0});
  both.use(Item::bottle, {3, 4});
  both.relaunch();
  EXPECT_EQ(both.global().golden_candy_items, 2);
  EXPECT_EQ(both.global().bottle_items, 2);

  // A won level keeps its win, and what won it is spent.
  WithTray won{"C1 .. .. .. .. .. .. A1"};
  won.use(Item::golden_candy, {7, 0});
  until_delivered(won);
  won.step(2);
  won.relaunch();
  EXPECT_EQ(won.global().golden_candy_items, 1);
  EXPECT_EQ(won.global().gamelvlprogress, 2);
}

TEST(AnItemOnItsWay, LetsNoMenuOpenForItsSparklesToCover) {
  BottleOnItsWay game;
  for (int frame = 0; item_on_its_way(game.game()); ++frame) {
    frame % 2 == 0 ? game.tap("Pause_button") : game.back();
    EXPECT_EQ(game.count("obj_Blok3"), 0) << frame;
  }
  EXPECT_TRUE(game.global().playerwon);
}

TEST(AnItemOnItsWay, KeepsThePauseWaitingOnlyUntilItsCandyIsEaten) {
  WithTray game{"C1 .. .. .. .. .. .. A1\nC2 .. A2"};
  game.use(Item::golden_candy, {7, 0});
  while (item_on_its_way(game.game())) {
    game.back();
    ASSERT_FALSE(game.global().pause);
  }
  EXPECT_TRUE(game.candy(1).eaten);
  game.back();
  EXPECT_TRUE(game.global().pause);
  game.back();
  EXPECT_EQ(game.room(), "level1_15_room");
}

/// While a tutorial shows, the candies cannot move: no item is taken, so that nothing waits for one. Back
/// once a second leads out, with a restart under way or not.
TEST(AnItemOnItsWay, CannotBeSentWhileATutorialHoldsTheCandies) {
  for (const bool restart : {false, true}) {
    WithTray game{"C1 .. .. .. .. A1\ntutorial 4"};
    if (restart) {
      game.tap("Restart_button");
      game.tap("bagpack_obj");
      game.step(10);
    }
    ASSERT_EQ(game.count("golden_candy_obj"), 0) << restart;
    for (int second = 0; second < 10 && game.room() == "Level_1"; ++second) {
      game.back();
      game.step(kFramesPerSecond - 1);
    }
    EXPECT_EQ(game.room(), "level1_15_room") << restart;
    EXPECT_EQ(game.saved_count(Item::golden_candy), 2) << restart;
  }
}

}  // namespace
}  // namespace quibbins
