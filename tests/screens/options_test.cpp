/*
 * Plays through the options room: the volume knobs, the way out, and the two reset dialogs with
 * their answers. Each test starts from the same save, in which the options, the progress and the
 * tutorial flags all differ from what a reset gives, and then compares the save file, the running
 * game and what is on the screen. Counting writes and clicks shows that nothing happens twice or
 * behind a dialog.
 */
#include "support/playing.h"

namespace quibbins {
namespace {

using testing::IsSupersetOf;

/// A game well under way, in the options room.
struct InOptions : Playing {
  InOptions()
      : Playing(save_with({{"musicvol", 50},
                           {"soundvol", 45},
                           {"zoomout", 1},
                           {"lasttime", 1799999000},
                           {"totalcandy", 900},
                           {"gamelvlprogress", 33},
                           {"tut1", 1},
                           {"tut4", 1},
                           {"bom_items", 2},
                           {"prize_bom_items", 600},
                           {"levelscore1", 40},
                           {"levelscore500", 7}})) {
    step();
    enter(kOptionsRoom);
    step();
  }

  void open_dialog(std::string_view button) {
    tap(button);
    step(20);
  }
};

// The sound knob takes the position nearest to 45, but 45 is still what is shown and saved:
// placing a knob does not round the setting.
TEST(Options, AKnobStartsAtTheNearestPositionAndEachOfItsStepsIsShownHeardAndSaved) {
  InOptions game;
  EXPECT_EQ(game.the("soundbar_object2").x, 400);
  EXPECT_THAT(game.texts(), IsSupersetOf({"50", "45", "Reset all", "Reset Tutorials", "Credits"}));

  const int writes = game.outside.file.writes;
  game.press(game.the("musicbar_object2").position());
  game.move({1000, 300});
  game.step(10);
  EXPECT_EQ(game.the("musicbar_object2").x, 600);
  // The finger goes far past the end in one move, yet the knob gets there step by step, with one
  // write for each of the four steps from 50 to 100.
  EXPECT_EQ(game.outside.file.writes - writes, 4);
  EXPECT_EQ(game.saved("musicvol"), 100);
  EXPECT_EQ(game.saved("soundvol"), 45);
  EXPECT_EQ(game.outside.audio.looping.begin()->second.gain, 1);
}

// The click is heard in the frame of the release, while the room changes in the next.
TEST(Options, TheBackButtonLeavesAFrameAfterItsRelease) {
  InOptions game;
  game.tap("back_knop");
  EXPECT_EQ(game.room(), kOptionsRoom);
  EXPECT_EQ(game.times_heard(Sound::confirm_click), 1);
  game.step();
  EXPECT_EQ(game.room(), kWorldMapRoom);
}

TEST(ResetDialogs, OnlyTheAnswersAndTheBackKeyAreLiveUnderOne) {
  InOptions game;
  const std::string file = game.outside.file.text;
  game.tap("reset_knop");
  EXPECT_THAT(game.texts(), IsSupersetOf({"Are you sure?", "All data will be erased"}));
  EXPECT_EQ(game.the("reset_all_yes").position(), (Point{840, 1210}));

  game.press(game.the("musicbar_object2").position());
  game.move({0, 0});
  game.release();
  for (const char* button : {"reset_knop", "reset_tutorials", "credits_knop", "back_knop"}) game.tap(button);
  game.step(2);
  // The one click is that of the button that opened the dialog, so the four taps under it went
  // unheard, and the count of one dialog shows that none opened a second.
  EXPECT_EQ(game.times_heard(Sound::confirm_click), 1);
  EXPECT_EQ(game.count("reset_effect_obj"), 1);

  // The back key does not just close the dialog but leaves the room, and counts as no answer: the
  // file stays as it was.
  game.back();
  EXPECT_EQ(game.room(), kWorldMapRoom);
  EXPECT_EQ(game.outside.file.text, file);
}

TEST(ResetDialogs, NoLeavesTheFileAloneAndGivesTheControlsBack) {
  InOptions game;
  const std::string file = game.outside.file.text;
  const auto texts = game.texts();
  // The full reset comes twice, to show that a dialog that was turned down can be opened again.
  for (const auto& [button, no] : {std::pair{"reset_knop", "reset_all_no"},
                                   {"reset_tutorials", "reset_tuts_no"},
                                   {"reset_knop", "reset_all_no"}}) {
    game.open_dialog(button);
    game.tap(no);
    EXPECT_EQ(game.count("reset_effect_obj") + game.count("reset_all_yes") + game.count("reset_tuts_yes"), 0);
    EXPECT_EQ(game.texts(), texts);
  }
  EXPECT_EQ(game.outside.file.text, file);
}

TEST(Resets, AFullResetRestartsWithoutTheProgressButWithTheOptionsAndThePresentsClock) {
  InOptions game;
  game.open_dialog("reset_knop");
  const int writes = game.outside.file.writes;
  game.tap("reset_all_yes");
  game.step(5);

  EXPECT_EQ(game.room(), kWorldMapRoom);
  // The whole reset goes to the file in a single write, so the file never holds half of it.
  EXPECT_EQ(game.outside.file.writes - writes, 1);
  // The first four keep their saved values. The rest go back to their starting values, which are
  // not all 0: a price of 600 falls to 300, and the bottle's 2000 was not in the save at all.
  const std::pair<const char*, double> expected[] = {{"musicvol", 50},
                                                     {"soundvol", 45},
                                                     {"zoomout", 1},
                                                     {"lasttime", 1799999000},
                                                     {"totalcandy", 0},
                                                     {"gamelvlprogress", 0},
                                                     {"tut1", 0},
                                                     {"tut4", 0},
                                                     {"bom_items", 0},
                                                     {"prize_bom_items", 300},
                                                     {"prize_bottle_items", 2000},
                                                     {"levelscore1", 0},
                                                     {"levelscore500", 0}};
  for (const auto& [name, value] : expected) EXPECT_EQ(game.saved(name), value) << name;
  EXPECT_EQ(game.global().gamelvlprogress, 0);
  EXPECT_EQ(game.global().totalcandy, 0);
  // The restart must not leave the old music playing beside the new.
  EXPECT_EQ(game.music().size(), 1U);
  ASSERT_EQ(game.outside.social.graph_requests.size(), 1U);
  // The score sent is 1, although the progress is 0 by now.
  EXPECT_THAT(game.outside.social.graph_requests[0].parameters,
              testing::Contains(testing::Pair("score", "1")));
}

TEST(Resets, ATutorialResetClearsOnlyTheirFlagsAndStaysInTheRoom) {
  InOptions game;
  game.open_dialog("reset_tutorials");
  EXPECT_THAT(game.texts(), testing::Contains("Tutorials will be shown again"));
  game.tap("reset_tuts_yes");

  EXPECT_EQ(game.room(), kOptionsRoom);
  // Both the running game and the file must lose the flags, as no restart comes to read them
  // again.
  EXPECT_FALSE(game.global().tut1 || game.global().tut4);
  EXPECT_EQ(game.saved("tut4"), 0);
  EXPECT_EQ(game.saved("totalcandy"), 900);
  EXPECT_EQ(game.saved("gamelvlprogress"), 33);
}

}  // namespace
}  // namespace quibbins
