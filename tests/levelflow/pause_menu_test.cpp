/*
 * Opens the pause menu over a level in play and follows its ways out: closing it, quitting, the
 * back key and the rating panel, plus the restart button. Paused builds the common starting state,
 * and the tests then tap, step and read back texts, objects, the room, saved values and the fake
 * audio, browser and prompts.
 */
#include "support/playing.h"

namespace quibbins {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Level 20 with 2 points scored and the menu at rest.
struct Paused : Playing {
  explicit Paused(std::string ini = "") : Playing(std::move(ini)) {
    start_board("C1 .. .. A1", 20);
    // Two steps end one cell short of A1, so there is a score but no win.
    drag(1, "RR");
    step(100);
    tap("Pause_button");
    step(40);
  }
};

TEST(PauseMenu, ShowsTheLevelOverTheWholeRoomAndLeavesNothingBehind) {
  Paused game;
  EXPECT_THAT(game.texts(), ElementsAre("2", "2", "Level 20"));
  EXPECT_EQ(game.game().view.width, kScreenWidth);
  EXPECT_EQ(game.the("Restart_button").xscale, 0);
  game.tap("Option_button");
  game.tap("Like_button");
  game.tap("Option_button");
  // One "2" is the level's own score; the menu's stays hidden while a panel is open.
  EXPECT_THAT(game.texts(), Contains("2").Times(1)) << "the menu's score waits for the other panel too";

  game.tap("Pause_button");
  game.step(30);
  for (const char* type : {"obj_Blok3", "Quit_button", "menu_scorebag", "facebook", "musicbar_object"}) {
    EXPECT_EQ(game.count(type), 0);
  }
  EXPECT_FALSE(game.global().zoomout);
  game.tap("Pause_button");
  // Closing the menu right after opening it must not leave its title behind.
  game.tap("Pause_button");
  game.step(30);
  EXPECT_THAT(game.texts(), Not(Contains("Level 20")));
}

TEST(PauseMenu, AKnobStepsThroughItsNineVolumesAndSavesEach) {
  Paused game;
  game.tap("Option_button");
  game.press(game.the("musicbar_object").position());
  std::vector<double> volumes;
  for (int frame = 0; frame < 9; ++frame) {
    game.move({0, 0});
    volumes.push_back(game.saved("musicvol").value());
  }
  // Each frame moves the knob one step of 12.5, and halves round to the even number: 87.5 is saved
  // as 88, 62.5 as 62. The ninth move finds the knob already at 0.
  EXPECT_THAT(volumes, ElementsAre(88, 75, 62, 50, 38, 25, 12, 0, 0));
  EXPECT_EQ(game.outside.audio.looping.begin()->second.gain, 0);
  EXPECT_EQ(game.the("soundbar_object").position(), (Point{900, 1320}));
}

TEST(PauseMenu, QuitAndTheBackKeyLeadToTheGroupRoomWithTheViewChoiceAndOneTrack) {
  for (const bool by_back_key : {false, true}) {
    Paused game;
    if (!by_back_key) {
      game.tap("Quit_button");
      game.step(9);
      EXPECT_EQ(game.room(), "Level_20");
    }
    // Quit needs this tenth frame after its tap, while the back key leaves at once.
    by_back_key ? game.back() : game.step();
    EXPECT_EQ(game.room(), "level16_30_room");
    EXPECT_FALSE(game.global().zoomout);
    EXPECT_THAT(game.music(), ElementsAre(Sound::music_track));
  }
}

TEST(PauseMenu, TheRatingPanelLeadsToTheStoreOnlyOnAYes) {
  Paused game;
  game.tap("Like_button");
  EXPECT_THAT(game.texts(), Contains("Help us out by rating Quibbins"));
  game.tap("googleplay");
  game.tap("facebook");
  game.outside.prompts.answers = {"Rate 5 stars"};
  game.tap("googleplay");
  // The first tap on the store button had no yes and opened nothing, so the other link comes
  // first.
  EXPECT_THAT(game.outside.browser.opened,
              ElementsAre("https://social.example/quibbins", "https://store.example/quibbins"));
}

TEST(Restart, ComesAfter20FramesInWhichTheBackKeyIsDead) {
  OnBoard game{"C1 .. .. A1"};
  game.drag(1, "R");
  game.tap("Restart_button");
  game.back();
  EXPECT_FALSE(game.global().pause);
  // The back key's frame counts as well: 1 + 18 + 1 make the 20.
  game.step(18);
  EXPECT_EQ(game.count("anTrace_obj"), 1);
  game.step();
  EXPECT_EQ(game.count("anTrace_obj") + game.global().ingamescore, 0);
}

}  // namespace
}  // namespace quibbins
