/*
 * Plays short levels in a scripted game, frame by frame, and checks the score, the camera, the
 * course of a win, what it saves and when adverts load and show. Because time moves only in
 * counted steps, an effect that comes a frame early or late can fail a test. The fixture for a won
 * level leaves the finger down, so the tests that tap after it release the finger first.
 * Relaunching reads the state back from the save, which tells what was stored from what was only
 * in memory.
 */
#include "support/playing.h"

namespace quibbins {
namespace {

using testing::ElementsAre;

/// A level of three cells, in the frame of its win, with the finger still down.
struct JustWon : Playing {
  explicit JustWon(std::string ini = "", int level = 1) : Playing(std::move(ini)) {
    start_board("C1 .. .. A1", level);
    step(30);
    // Three steps to the right bring the candy to its goal, so this win is worth 3 in the tests
    // below.
    lead(1, "RRR");
  }

  /// -1 is home, 0 replay and 1 next.
  void tap_panel(int button) {
    // The position is taken from the view, so it holds whatever part of the room the camera shows.
    // The buttons sit 175 apart, with replay at the centre.
    const View& view = game().view;
    tap(Point{view.centre().x + 175 * button, view.y + view.height / 5 + 650});
  }
  bool panel_shows() const { return !drawn(Sprite::spr_home).empty(); }
};

TEST(Score, ALongMoveEarnsItsBonusAndTheBagCatchesUp) {
  // Thirty-one steps through the first four rows. The goal is in the sixth row, so none of the
  // lengths used below wins the level.
  const std::string snake = "RRRRRRRDLLLLLLLDRRRRRRRDLLLLLLL";
  // The scores fit a factor of 1.25 from 10 cells, 1.5 from 20 and 2 from 30, with a fraction
  // going up: 10 cells give 12.5 and so 13, 29 give 43.5 and so 44.
  for (const auto& [cells, score] : {std::pair{9, 9}, {10, 13}, {19, 24}, {20, 30}, {29, 44}, {30, 60}}) {
    OnBoard game{"C1\n..\n..\n..\n..\nA1"};
    game.drag(1, snake.substr(0, cells));
    EXPECT_EQ(game.global().ingamescore, score);
    EXPECT_EQ(game.count(cells < 20   ? "obj_2xBonus"
                         : cells < 30 ? "obj_5xBonus"
                                      : "obj_10xBonus"),
              cells >= 10);
    EXPECT_THAT(game.texts(), ElementsAre("0"));
    game.step(160);
    EXPECT_THAT(game.texts(), ElementsAre(std::to_string(score)));
    EXPECT_EQ(game.times_heard(Sound::bag_landing1) + game.times_heard(Sound::bag_landing2), cells);
    EXPECT_EQ(game.times_heard(Sound::candy_burst), cells >= 10 ? 3 : 0);
  }
}

TEST(Score, ACandyThatMissesTheSunkenBagIsStillCounted) {
  OnBoard game{"C1 .. .. A1"};
  game.drag(1, "RR");
  game.step(32);
  game.tap("bagpack_obj");
  game.step(70);
  EXPECT_EQ(game.count("Score_candy"), 0);
  EXPECT_THAT(game.texts(), ElementsAre("2"));
}

TEST(Camera, EasesToTheCloseViewAndBackOnItsFrames) {
  Playing game;
  game.enter("Level_2");
  const View& view = game.game().view;
  // Counts the frames until the condition holds, starting where the last count ended. The cap of
  // 99 makes a view that never gets there fail the test instead of hanging it.
  const auto frames_until = [&](auto reached) {
    int frames = 0;
    for (; frames < 99 && !reached(); ++frames) game.step();
    return frames;
  };
  EXPECT_EQ(frames_until([&] { return view.x >= 50; }), 16);
  EXPECT_EQ(frames_until([&] { return view.y >= 70; }), 22 - 16);
  EXPECT_EQ(frames_until([&] { return view.width <= 972; }), 27 - 22);

  game.tap("Vergroot_button");
  game.step(40);
  EXPECT_EQ(view.corner(), Point{});
  EXPECT_EQ(view.width, kScreenWidth);
  EXPECT_EQ(game.the("Restart_button").position(), (Point{930, 150}));
  EXPECT_EQ(game.saved("zoomout"), 1);
}

TEST(Win, FollowsItsTimeline) {
  JustWon game;
  int frame = 0;
  // Steps only the difference from the frame reached so far, so the wanted frames must rise: from
  // 10 to 51 it steps 41.
  const auto run_to = [&](int wanted) { game.step(wanted - std::exchange(frame, wanted)); };
  EXPECT_EQ(game.times_heard(Sound::win_jingle), 1);
  EXPECT_EQ(game.global().gamelvlprogress, 1);

  run_to(1);
  EXPECT_EQ(game.saved("gamelvlprogress"), 2);
  EXPECT_EQ(game.outside.http.requests.size(), 1U);
  EXPECT_EQ(game.count("obj_Blok"), 252);
  EXPECT_EQ(game.count("Pause_button") + game.count("Vergroot_button") + game.count("bagpack_obj"), 0);
  run_to(9);
  EXPECT_THAT(game.music(), ElementsAre(Sound::music_track));
  run_to(10);
  EXPECT_THAT(game.music(), ElementsAre(Sound::winmusic123));
  run_to(51);
  EXPECT_EQ(game.game().all("obj_Blok").back()->sprite, Sprite::none);
  run_to(80);
  EXPECT_EQ(game.saved("levelscore1"), std::nullopt);
  run_to(81);
  EXPECT_EQ(game.saved("levelscore1"), 3);
  EXPECT_EQ(game.count("obj_Blok"), 0);
  run_to(150);
  EXPECT_FALSE(game.panel_shows());
  run_to(151);
  EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Level 1", "3", "+3"}));
}

TEST(Win, PaysOnlyWhatItRaisesTheBestBy) {
  // The win is worth 3: over a best of 1 it pays 2, and over a best of 3 or 9 it pays nothing and
  // the best stays.
  for (const auto& [best, earned] : {std::pair{1, 2}, {3, 0}, {9, 0}}) {
    JustWon game(save_with({{"levelscore1", best}, {"totalcandy", 100}, {"gamelvlprogress", 9}}));
    game.step(200);
    game.relaunch();
    EXPECT_EQ(game.global().totalcandy, 100 + earned);
    EXPECT_EQ(game.global().levelscore(1), best + earned);
    EXPECT_EQ(game.global().gamelvlprogress, 9);
    EXPECT_TRUE(game.outside.http.requests.empty());
  }
}

TEST(Win, IsSavedExactlyOnceHoweverAndWheneverTheLevelIsLeft) {
  const std::pair<int, const char*> exits[] = {
      {-1, "LevelSelect"}, {0, "Level_1"}, {1, "Level_2"}, {2, nullptr}};
  // Waits of 0 and 40 frames end before the score is saved at frame 81 and the panel shows at 151;
  // 200 ends after both. In the early cases one tap where the button will be has to be enough.
  for (const int wait : {0, 40, 200}) {
    for (const auto& [button, room] : exits) {
      JustWon game;
      game.step(wait);
      if (room != nullptr) {
        game.release();
        game.tap_panel(button);
        game.step(12);
        EXPECT_EQ(game.room(), room);
        EXPECT_THAT(game.music(), ElementsAre(Sound::music_track));
      }
      game.relaunch();
      EXPECT_EQ(game.global().totalcandy, 3) << wait << " frames, exit " << button;
      EXPECT_EQ(game.global().gamelvlprogress, 2);
    }
  }
}

TEST(Win, TheSecondReleaseSkipsToThePanelAndTheLastLevelLeadsToTheMap) {
  JustWon game("", kLevelCount);
  game.release();
  EXPECT_FALSE(game.panel_shows());
  game.tap(game.on_screen(100, 100));
  EXPECT_TRUE(game.panel_shows());
  // After the skip the score is saved on the next frame instead of at frame 81.
  game.step();
  EXPECT_EQ(game.saved("levelscore120"), 3);
  game.tap_panel(1);
  EXPECT_EQ(game.room(), kWorldMapRoom);
}

TEST(Win, CallsOffARestartThatIsUnderWay) {
  OnBoard game{"C1 A1"};
  game.tap("Restart_button");
  game.drag(1, "R");
  game.step(30);
  EXPECT_TRUE(game.global().playerwon);
  EXPECT_EQ(game.count("obj_Blok2"), 0);
}

TEST(Adverts, EverySixthStartBeyondLevel10LoadsOneAndARestartHurriesIt) {
  Playing game;
  std::vector<int> loads;
  // Levels 10 and 2 do not count, so 16 is the sixth start, after 11 to 15.
  for (const int level : {10, 11, 12, 13, 14, 15, 2, 16}) {
    game.enter(level_room_name(level));
    loads.push_back(game.outside.ads.loads);
  }
  EXPECT_THAT(loads, ElementsAre(0, 0, 0, 0, 0, 0, 0, 1));
  game.tap("Restart_button");
  game.outside.ads.events.push_back({"interstitial_load", false});
  game.step(20);
  EXPECT_EQ(game.outside.ads.loads, 2);
  EXPECT_THAT(game.outside.device.lines,
              ElementsAre("Social async event...", "Interstitial failed to load!"));
}

TEST(Adverts, OneIsShownAfterAWinAsSoonAsItIsReadyButNeverOnWindows) {
  for (const Os os : {Os::android, Os::windows}) {
    JustWon game;
    game.outside.device.system = os;
    game.step(82 + 6);
    EXPECT_EQ(game.outside.ads.polls, os == Os::windows ? 0 : 3);
    game.outside.ads.reports = "Ready";
    game.step(30);
    EXPECT_EQ(game.outside.ads.shows, os == Os::windows ? 0 : 1);
  }
}

}  // namespace
}  // namespace quibbins
