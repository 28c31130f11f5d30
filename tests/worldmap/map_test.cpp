/*
 * Plays the world map and the rooms behind its castles through taps, drags and the back key. Most
 * tests choose their starting point with a save text, often only the progress, and then count
 * frames up to a change of room or view. `on_screen` turns a place on the screen into one in the
 * room, which matters because these views scroll. Tests of the present move the scripted clock
 * forward and enter the map again or relaunch.
 */
#include "state/items.h"
#include "support/playing.h"

namespace quibbins {
namespace {

using testing::Contains;
using testing::ElementsAre;

std::string at_progress(double progress) { return save_with({{"gamelvlprogress", progress}}); }

TEST(WorldMap, OpensOnTheCastleOfTheProgressInsideTheRoom) {
  // Mostly the first or last levels of a group. Progress 30 expects the first castle although
  // level 30 belongs to the second, 0 also opens on the first, and 121, past the last level, stays
  // on the last.
  const std::pair<int, const char*> cases[] = {
      {0, "level1_15"},   {29, "level16_30"}, {30, "level1_15"},   {31, "level31_45"},   {46, "level46_60"},
      {61, "level61_75"}, {76, "level76_90"}, {91, "level91_105"}, {121, "level106_120"}};
  for (const auto& [progress, castle] : cases) {
    Playing game(at_progress(progress));
    // If the opening view stuck out of the room, this would shift it off the castle and the
    // comparison would fail.
    game.game().keep_view_in_room();
    EXPECT_EQ(game.game().view.centre(), game.the(castle).position()) << progress;
  }
}

TEST(WorldMap, AnOpenCastleLeadsInAfter40FramesAndALockedOneSaysSo) {
  Playing game(at_progress(15));
  // Brings the locked castle to the middle of the screen, since a view's position is its corner.
  game.game().view.move_to(game.the("level16_30").position() - kScreenCentre);
  game.tap("level16_30");
  game.tap("level16_30");
  // The second tap sounds again but adds no second message.
  EXPECT_EQ(game.count("itslocked"), 1);
  EXPECT_EQ(game.times_heard(Sound::locked), 2);

  game.enter(kWorldMapRoom);
  game.tap("level1_15");
  game.step(39);
  // By the 39th frame the view has closed in on the castle, and the 40th changes the room.
  EXPECT_NEAR(game.game().view.width, 103, 1);
  EXPECT_LT(distance(game.game().view.centre(), game.the("level1_15").position()), 5);
  game.step();
  EXPECT_EQ(game.room(), "level1_15_room");
  // The track goes on through the changes of room and is not started again.
  EXPECT_EQ(game.times_heard(Sound::music_track), 1);
}

TEST(WorldMap, GlidesOnAfterADragAndStopsAtItsEdge) {
  Playing game(at_progress(31));
  Input& finger = game.game().input;
  const View& view = game.game().view;
  const Point start = view.corner();
  // Goes to the input directly, in screen coordinates, so that the scrolling view does not affect
  // the finger's path.
  finger.press({500, 1300});
  game.step();
  finger.move({508, 1297});
  game.step();
  game.release();
  game.step(10);
  // The drag of (8, -3) moves the view by (-8, 3), and the glide adds (-10, 3). The extra
  // parentheses keep the macro from splitting its arguments at the comma within the braces.
  EXPECT_EQ(view.corner(), (start + Point{-8 - 10, 3 + 3}));

  game.press(game.on_screen(400, 1300));
  game.move(game.on_screen(900, 1300));
  game.release();
  game.step(30);
  EXPECT_EQ(view.x, 0);
}

TEST(WorldMap, AButtonActsOnlyIfTheFingerNeverLeftIt) {
  Playing game;
  game.press(game.on_screen(100, 1800));
  // Leaving the button cancels the press for good, even though the finger returns before it lifts.
  game.move(game.on_screen(400, 1800));
  game.move(game.on_screen(100, 1800));
  game.release();
  EXPECT_EQ(game.room(), kWorldMapRoom);
  game.tap(game.on_screen(100, 1800));
  EXPECT_EQ(game.room(), kShopRoom);

  game.back();
  game.tap(game.on_screen(100, 300));
  game.step();
  EXPECT_EQ(game.room(), kOptionsRoom);
}

TEST(WorldMap, TheCandyTotalTakesASmallerFontAsItGrows) {
  // The totals sit at the limits: four digits, the first with five, the largest with eight and
  // with nine. From 1e9 on the word replaces the number.
  const std::tuple<double, const char*, Font> cases[] = {{9999, "9999", Font::font_options},
                                                         {10000, "10000", Font::small_score},
                                                         {99999999, "99999999", Font::smaller_score},
                                                         {999999999, "999999999", Font::smallest_score},
                                                         {1e9, "Candy", Font::smaller_score}};
  for (const auto& [total, text, font] : cases) {
    Playing game(save_with({{"totalcandy", total}}));
    game.step();
    EXPECT_THAT(game.texts(), ElementsAre(text));
    // Each font draws from its own glyph sprite, so finding that sprite in the frame tells which
    // font was used.
    EXPECT_FALSE(game.drawn(info(font).glyphs).empty()) << text;
  }
}

TEST(QuitDialog, NoResumesTheMapAndTheSecondBackKeyEndsTheGame) {
  Playing game;
  game.back();
  EXPECT_EQ(game.count("kasteelknop_obj"), 0);
  game.step(20);
  // Pressing one button and lifting on the other must do nothing. The dialog is still there for
  // the tap that follows.
  game.press(game.the("jaikookdoeihem").position());
  game.move(game.the("neeikookdoeiniet").position());
  game.release();
  game.step(2);
  game.tap("neeikookdoeiniet");
  EXPECT_EQ(game.count("kasteelknop_obj"), 8);
  EXPECT_EQ(game.count("jaikookdoeihem"), 0);

  // The first back key only opens the dialog again, and the second, with the dialog open, ends the
  // game.
  game.back();
  EXPECT_TRUE(game.game().running());
  game.back();
  EXPECT_FALSE(game.game().running());
}

TEST(Present, ComesAfter12HoursAndIsOfferedUntilItHasArrived) {
  Playing game;
  // The hours add up from call to call, so 11 and then 1 make the full 12.
  const auto offered_after = [&](double hours) {
    game.outside.clock.pass_hours(hours);
    game.enter(kWorldMapRoom);
    game.step();
    return game.count("present_obj") == 1;
  };
  EXPECT_FALSE(offered_after(11));
  EXPECT_TRUE(offered_after(1));
  game.tap("present_obj");
  game.step(19);
  // Leaving one frame before the present arrives must not use it up. After 20 frames it has been
  // given, and the wait starts anew.
  EXPECT_TRUE(offered_after(0));
  game.tap("present_obj");
  game.step(20);
  EXPECT_EQ(game.the("Reward_obj").position(), game.game().view.centre());
  EXPECT_FALSE(offered_after(0));
}

TEST(Present, KeepsATapFromTheCastleBeneathIt) {
  Playing game(save_with({{"gamelvlprogress", 110}}));
  game.outside.clock.pass_hours(12);
  game.enter(kWorldMapRoom);
  game.step();
  // Without this overlap the test would pass without testing anything.
  ASSERT_TRUE(game.the("level31_45").bounds().contains(game.the("present_obj").position()));
  game.tap("present_obj");
  // Longer than the 40 frames a castle takes to open, so a tap that got through would show as
  // another room.
  game.step(60);
  EXPECT_EQ(game.room(), kWorldMapRoom);
}

TEST(Present, HoldsOneItemOr50To200CandyAndSavesIt) {
  Playing game;
  const auto items = [&] {
    double owned = 0;
    for (const ItemKind& kind : kItemKinds) owned += kind.count(game.global());
    return owned;
  };
  for (int present = 0; present < 60; ++present) {
    game.outside.clock.pass_hours(12);
    // The counts taken next come from the file, and so do those after the second relaunch, so a
    // gift that was not saved would show as no gain.
    game.relaunch();
    const double items_before = items();
    const double candy_before = game.global().totalcandy;
    game.step();
    game.tap("present_obj");
    game.step(20);
    // Must be read before the relaunch, which starts a game without the reward on its screen.
    const std::vector<std::string> texts = game.texts();
    game.relaunch();
    const double candy = game.global().totalcandy - candy_before;
    EXPECT_TRUE(items() == items_before ? candy >= 50 && candy <= 200
                                        : items() == items_before + 1 && candy == 0);
    EXPECT_THAT(texts, Contains("+" + number_text(candy == 0 ? 1 : candy)));
  }
  // About one present in five should hold an item, and 60 presents allow for 4 to 20 of them.
  EXPECT_NEAR(items(), 12, 8);
}

TEST(GroupRoom, TheStoneToPlayNextSelectsItselfInsideTheRoom) {
  for (int progress = 1; progress <= kLevelCount; ++progress) {
    Playing game(at_progress(progress));
    game.enter(Group::of_level(progress).room_name());
    const View view = game.game().view;
    EXPECT_EQ(game.global().leveltarget, level_room_name(progress));
    // The stone stands 539 from the left edge of the view, except the tenth at 520. Nothing is
    // tapped before this, so the room itself chose the level and scrolled to it.
    EXPECT_EQ(view.x, game.the("Ls" + std::to_string(progress)).x - (progress == 10 ? 520 : 539));
    EXPECT_TRUE(view.x >= 0 && view.x + view.width <= game.game().room().width);
  }
}

TEST(GroupRoom, AfterAResetOnlyTheFirstStoneCanBeChosenAndPlayFadesFor20Frames) {
  Playing game(at_progress(0));
  game.enter("level1_15_room");
  // With a progress of 0, the second stone cannot be chosen, so the tap on the play button's place
  // finds nothing to start.
  game.tap("Ls2");
  game.tap(game.on_screen(540, 525));
  EXPECT_EQ(game.times_heard(Sound::confirm_click), 0);
  game.tap("Ls1");
  EXPECT_THAT(game.texts(), Contains("Level 1"));
  game.tap(game.on_screen(540, 525));
  game.step(19);
  EXPECT_EQ(game.room(), "level1_15_room");
  game.step();
  EXPECT_EQ(game.room(), "Level_1");
}

TEST(GroupRoom, ABestScoreMovesThePlayButtonAside) {
  Playing game(save_with({{"gamelvlprogress", 40}, {"levelscore15", 345}}));
  game.enter("level1_15_room");
  // With a best score to show, the middle no longer starts the level, and the button answers 300
  // further right. Level 15 is already selected because the progress of 40 lies beyond this group.
  game.tap(game.on_screen(540, 525));
  EXPECT_THAT(game.texts(), Contains("345"));
  EXPECT_EQ(game.times_heard(Sound::confirm_click), 0);
  game.tap(game.on_screen(840, 525));
  game.step(20);
  EXPECT_EQ(game.room(), "Level_15");
}

}  // namespace
}  // namespace quibbins
