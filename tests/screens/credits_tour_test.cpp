/*
 * Follows the camera through the pages of the credits and back, by the frames each turn takes and
 * the spot where the view comes to rest. Each test starts a new game in the options room and taps
 * the buttons a player would, then looks at the view, the page's texts and the objects still
 * there.
 */
#include <algorithm>

#include "support/playing.h"

namespace quibbins {
namespace {

struct OnTour : Playing {
  OnTour() { enter(kOptionsRoom); }

  /// Taps a button and waits for a name. Gives the frame in which it shows, the release's being the first.
  int turn(std::string_view button, std::string_view name) {
    tap(button);
    int frame = 1;
    for (; frame < 100 && std::ranges::count(texts(), name) == 0; ++frame) step();
    return frame;
  }
};

TEST(CreditsTour, EachLegTakesItsFramesAndEndsOnItsSpot) {
  const struct {
    const char* button;
    const char* name;
    int frames;
    // The legs share one game and depend on their order: the first page ends at x 468, then 470,
    // then 472, as each turn starts from where the last one left the view.
    Point spot;
  } legs[] = {
      {"credits_knop", "Peltrin van Kastrode", 53, {468, 520}},
      {"next_stage0", "Fennic Dorvasto", 39, {164, 900}},
      {"back_stage1", "Peltrin van Kastrode", 39, {470, 520}},
      {"next_stage0", "Fennic Dorvasto", 39, {166, 900}},
      {"next_stage1", "Sabel Prellwin", 39, {502, 1204}},
      {"back_stage2", "Fennic Dorvasto", 43, {166, 894}},
      {"back_stage1", "Peltrin van Kastrode", 39, {472, 514}},
  };
  OnTour game;
  for (const auto& [button, name, frames, spot] : legs) {
    SCOPED_TRACE(button);
    EXPECT_EQ(game.turn(button, name), frames);
    game.step(20);
    EXPECT_EQ(game.game().view.corner(), spot);
    EXPECT_NEAR(game.game().view.width, 377.7, 0.05);
  }
}

TEST(CreditsTour, TheBoardCarriesItsControlsOffAndTheyDoNotAnswer) {
  OnTour game;
  const double back_y = game.the("back_knop").y;
  game.tap("credits_knop");
  EXPECT_EQ(game.the("hout_obj").x, -50);
  EXPECT_EQ(game.the("musicbar_object2").x, 550);
  EXPECT_EQ(game.the("back_knop").y, back_y + 50);

  // The knob for volume 100 has moved with the board, and a drag to the left edge would turn the
  // music down if it still answered.
  game.press(game.the("musicbar_object2").position());
  game.move({0, 700});
  game.release();
  game.tap(game.the("reset_knop").position());
  EXPECT_EQ(game.count("resetall_obj"), 0);
  EXPECT_EQ(game.global().musicvol, 100);
  game.step(40);
  EXPECT_EQ(game.the("hout_obj").x, -1500);
}

TEST(CreditsTour, APagesButtonsGoWithinFourFramesEvenWhileFadingIn) {
  for (const int wait : {0, 12, 30}) {
    OnTour game;
    game.turn("credits_knop", "Producer");
    game.step(wait);
    game.tap("next_stage0");
    EXPECT_THAT(game.texts(), testing::Not(testing::Contains("Producer")));
    EXPECT_EQ(game.count("next_stage0"), 1);
    // The page's text is gone with the tap itself, while its buttons last a few frames more: three
    // when it is tapped early in the fade, two when tapped after 30.
    game.step(wait < 20 ? 3 : 2);
    EXPECT_EQ(game.count("next_stage0") + game.count("back_stage0"), 0) << wait;
  }
}

TEST(CreditsTour, ADoubleTapTurnsOnePage) {
  OnTour game;
  game.turn("credits_knop", "Producer");
  game.turn("next_stage0", "Artist");
  game.step(20);
  game.tap("back_stage1");
  // The button is still there for this second tap. The view must end where a single turn back
  // ends, as in the third leg above.
  game.turn("back_stage1", "Producer");
  EXPECT_EQ(game.game().view.corner(), (Point{470, 520}));
}

TEST(CreditsTour, BackFromTheFirstPageRestoresTheRoom) {
  OnTour game;
  game.turn("credits_knop", "Producer");
  game.tap("back_stage0");
  EXPECT_EQ(game.the("hout_obj").x, 0);
  EXPECT_EQ(game.game().view.width, kScreenWidth);
  // A second tour takes as long as a first one, so nothing of the last is left over.
  EXPECT_EQ(game.turn("credits_knop", "Producer"), 53);
}

}  // namespace
}  // namespace quibbins
