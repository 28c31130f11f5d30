// Nothing under the pause menu answers the finger.
#include "support/with_tray.h"

namespace quibbins {
namespace {

TEST(UnderTheMenu, NoItemIsShownCountedOrSpent) {
  for (const bool held : {false, true}) {
    WithTray game{"C1 .. A1"};
    // The slot's place is read first, because the item is no longer there once the menu is open.
    const Point slot = game.the("bottle_item_obj").position();
    if (held) game.hold_over(Item::bottle, kScreenCentre);
    game.back();
    // The tray holds two of an item, so a "2" on the screen would be its count.
    EXPECT_THAT(game.texts(), testing::Not(testing::Contains("2")));
    if (!held) game.press(slot);
    game.move(kScreenCentre);
    game.release();
    game.step(20);
    game.tap("bagpack_obj");
    // The held bottle was over the board when the menu opened, yet neither that nor the later
    // release may spend it.
    EXPECT_EQ(game.saved_count(Item::bottle), 2);
    EXPECT_EQ(game.count("bottle_item_obj") + game.count("scroll_obj"), 0);

    game.tap("Pause_button");
    EXPECT_FALSE(game.global().zoomout);
  }
}

TEST(UnderTheMenu, AHeldCandyIsLetGoAsByLiftingTheFinger) {
  OnBoard game{"C1 .. .. .. A1"};
  game.lead(1, "RR");
  // Setting the input directly moves the finger without running a frame, so the candy has not
  // followed it when the menu opens. It must stay in column 2 and not run on to its animal.
  game.game().input.move(game.to_screen(centre_of({4, 0})));
  game.back();
  game.step(10);
  EXPECT_EQ(game.cell_of_candy(1), (Cell{2, 0}));
  EXPECT_EQ(game.global().ingamescore, 2);
  EXPECT_EQ(game.count("Score_candy"), 2);
  EXPECT_FALSE(game.global().grid);

  // The real lift of the finger comes after the menu has already let go, and must not disturb the
  // candy, which can still be dragged the last two cells.
  game.release();
  game.tap("Pause_button");
  EXPECT_TRUE(game.drag(1, "RR"));
}

TEST(UnderTheMenu, NoButtonOfTheLevelAnswersNorOneThatWasPressedBefore) {
  for (const char* button : {"tutok1", "Restart_button", "Vergroot_button", "bagpack_obj"}) {
    for (const bool pressed_before : {false, true}) {
      Playing game;
      game.enter("Level_1");
      game.step(50);
      const Point place = game.the(button).bounds().centre();
      if (pressed_before) game.press(place);
      // Cleared after an early press, so that only sounds made from the opening of the menu
      // onwards count. Silence then shows that no button answered.
      game.outside.audio.heard.clear();
      game.back();
      if (!pressed_before) game.press(place);
      game.release();
      EXPECT_THAT(game.outside.audio.heard, testing::IsEmpty()) << button;
      EXPECT_EQ(game.the("tutok1").xscale, 1);
    }
  }
}

/// The menu lets go of the candy on the bridge, and the bridge carries it on to its animal.
TEST(UnderTheMenu, AWinClosesIt) {
  // The run ends directly on the candy's own animal, so the win comes without another touch while
  // the game is paused.
  OnBoard game{"C1 == A1"};
  game.lead(1, "R");
  game.back();
  ASSERT_TRUE(game.global().pause);
  ASSERT_FALSE(game.global().playerwon);
  game.step(20);
  EXPECT_TRUE(game.global().playerwon);
  EXPECT_FALSE(game.global().pause || game.global().zoomout);
  for (const char* type : {"Pause_button", "Quit_button", "obj_Blok3"}) EXPECT_EQ(game.count(type), 0);
  EXPECT_THAT(game.drawn(Sprite::title_ribbon), testing::IsEmpty());
}

TEST(UnderTheQuitDialog, APressOnThePresentIsCalledOff) {
  Playing game;
  game.outside.clock.pass_hours(13);
  game.relaunch();
  game.step();
  game.press(game.the("present_obj").position());
  game.back();
  // The press began before the dialog opened and ends under it, so it must not count as a tap. The
  // present is still there at its size of 0.5 afterwards.
  game.release();
  game.step(20);
  game.tap("neeikookdoeiniet");
  EXPECT_EQ(game.the("present_obj").xscale, 0.5);
}

}  // namespace
}  // namespace quibbins
