// Nothing moves away from a finger that is still, or in under it.
#include "support/logged_in.h"
#include "support/with_tray.h"

namespace quibbins {
namespace {

/// Just inside the middle of each edge of a shape.
std::vector<Point> rim_of(const Instance& instance) {
  // One pixel inside the edge is the hardest place to hold, because a pressed button shrinks. If a
  // box 200 wide shrank by 5 percent, it would lose 5 pixels on each side, and a finger 1 pixel in
  // would lie outside it.
  const Box box = instance.bounds();
  const Point centre = box.centre();
  return {{box.left + 1, centre.y},
          {box.right - 1, centre.y},
          {centre.x, box.top + 1},
          {centre.x, box.bottom - 1}};
}

TEST(StillFinger, OnTheRimOfAButtonKeepsItPressedAndTapsIt) {
  struct Case {
    const char* room;
    bool back_key;
    const char* button;
  };
  // The last button belongs to the dialog that the back key brings up on the map, so that case
  // needs the key first.
  for (const auto& [room, back_key, name] : {Case{"OptionsRoom", false, "reset_knop"},
                                             {"OptionsRoom", false, "credits_knop"},
                                             {"Level_1", false, "tutok1"},
                                             {"LevelSelect", true, "neeikookdoeiniet"}}) {
    for (int side = 0; side < 4; ++side) {
      Playing game;
      game.enter(room);
      if (back_key) game.back();
      // By now a button that grows in has its full size, so the scale read below is its rest
      // scale.
      game.step(50);
      const Instance& button = game.the(name);
      const double rest_scale = button.xscale;
      game.press(rim_of(button)[side]);
      // The hold lasts 3 to 6 frames, depending on the side, and the button must stay shrunk
      // throughout.
      for (int frame = 0; frame < 3 + side; ++frame) {
        game.step();
        EXPECT_LT(button.xscale, rest_scale) << name;
      }
      game.release();
      EXPECT_EQ(game.times_heard(Sound::confirm_click), 1) << name << ", side " << side;
    }
  }
}

TEST(StillFinger, OnTheRimOfThePresentOpensItHoweverItBobs) {
  for (int side = 0; side < 4; ++side) {
    Playing game;
    game.outside.clock.pass_hours(13);
    game.relaunch();
    game.step();
    game.linger(rim_of(game.the("present_obj"))[side], 45);
    game.step(21);
    EXPECT_EQ(game.count("Reward_obj"), 1) << side;
  }
}

TEST(StillFinger, TapsAButtonThatSlidesOnButNotOneThatOnlyComesBy) {
  OnBoard game{"C1 .. A1"};
  game.back();
  game.step(10);
  // The finger is already waiting when the button slides under it, and lifting it there counts as
  // a tap.
  game.linger({10, 1220}, 20);
  EXPECT_EQ(game.count("gamemenuoptions"), 1);

  game.tap("Pause_button");
  game.back();
  // This time the finger comes down right after the key, at a place that the button merely passes,
  // so lifting it opens nothing.
  game.linger({150, 1220}, 20);
  EXPECT_EQ(game.count("gamemenuoptions"), 0);
}

TEST(DoubleClick, OnACastleLeavesItsZoomAloneAndLeadsIn) {
  for (const char* castle : {"level1_15", "level91_105"}) {
    for (int gap = 0; gap < 34; ++gap) {
      // The progress is set to the castle's own first level, 1 or 91, so that the castle can be
      // entered.
      const std::string save = save_with({{"gamelvlprogress", castle == Group{1}.castle_name() ? 1 : 91}});
      Playing once(save);
      Playing twice(save);
      // The spot is kept in screen coordinates, because the first tap sets the camera moving. A
      // finger that stays put on the glass points at another place in the room by the second tap.
      const Point spot = twice.to_screen(twice.the(castle).position());
      once.tap(once.the(castle).position());
      twice.tap(twice.the(castle).position());
      twice.step(gap);
      twice.linger(twice.on_screen(spot.x, spot.y), 2);
      // A press, a step and a release each run one frame. The second tap took 1 + 2 + 1 = 4, so
      // the game that was tapped once needs gap + 4 steps to be at the same moment.
      once.step(gap + 4);
      EXPECT_EQ(twice.game().view.corner(), once.game().view.corner()) << gap;
      twice.step(40);
      EXPECT_EQ(twice.room(), std::string(castle) + "_room") << gap;
    }
  }
}

TEST(DoubleClick, UsesNoItemThatIsFlyingBack) {
  WithTray game{"C1 .. A1"};
  game.hold_over(Item::bottle, {540, 300});
  game.release();
  game.step();
  game.tap(Point{880, 1880});
  // The tray starts with two of each item, so 2 means that no bottle was spent.
  EXPECT_EQ(game.saved_count(Item::bottle), 2);
}

TEST(WorldMap, OnlyWhatIsUppermostTakesATap) {
  LoggedIn game(16);
  // Both friends are at level 16, so their faces lie close together and overlap.
  game.reply(0, friends_with({16, 16}));
  game.step(20);
  const Point face = game.faces().at(0);
  for (const Point place : {face + Point{40, 5}, face + Point{40, -5}}) {
    game.linger(place, 2);
    EXPECT_EQ(game.count("extention_face"), 1);
    // A tapped castle would have led into its own room within these 45 frames, so still being on
    // the map shows that the tap stopped at the face.
    game.step(45);
    ASSERT_EQ(game.room(), kWorldMapRoom) << "the castle is behind the face and its frame";
  }

  game.press(face + Point{105, 60});
  EXPECT_EQ(game.the("extention_face").x, game.faces().at(1).x - 50) << "the second face is in front";
  game.release();
  game.step(20);

  // This puts the face 100 pixels right of and 1700 below the view's corner. The press then lands
  // at 140, 1760 on the screen, where the shop's sign covers the face.
  game.game().view.move_to(face - Point{100, 1700});
  game.press(face + Point{40, 60});
  EXPECT_EQ(game.count("extention_face"), 0) << "the shop's sign is in front";
}

TEST(StillFinger, OnACandyIsNeverDraggedByTheCamera) {
  const std::pair<const char*, std::function<void(WithTray&)>> causes[] = {
      {"the press closes the tray", [](WithTray&) {}},
      {"the tray has just closed", [](WithTray& game) { game.tap("bagpack_obj"); }},
      {"the level has just begun", [](WithTray& game) { game.enter("Level_1"); }},
      {"the pause has just ended", [](WithTray& game) {
         game.back();
         game.tap("Pause_button");
       }}};
  for (const auto& [cause, set_off] : causes) {
    WithTray game{"A1\n..\n..\n..\n..\n..\n..\n..\n.. .. .. .. .. .. .. C1"};
    set_off(game);
    // The finger holds 30 pixels above the candy's centre, well inside a cell of 120. If the
    // camera moved beneath it, the finger would point at another cell and pull the candy along.
    game.linger(game.candy(1).position() - Point{0, 30}, 40);
    EXPECT_EQ(game.cell_of_candy(1), (Cell{7, 8})) << cause;
    game.step(30);
    // The view does narrow once the finger has lifted. Without this check, a camera that never
    // moved would pass the test too.
    EXPECT_EQ(game.game().view.width, 0.9 * kScreenWidth) << cause;
  }
}

TEST(StillFinger, OnACandyKeepsTheLevelsButtonsInTheirPlacesOnTheScreen) {
  struct Wander {
    double while_held = 0;
    double in_all = 0;
  };
  constexpr int kHeld = 40;
  // How far a button goes on the screen, in x and y added, in a level's first 80 frames.
  const auto wander = [](const char* button, bool held) {
    Playing game(save_with({{"tut1", 1}}));
    game.enter("Level_1");
    const auto on_screen = [&] { return game.to_screen(game.the(button).position()); };
    Wander far;
    for (int frame = 0; frame < 2 * kHeld; ++frame) {
      const Point before = on_screen();
      // The press and the release run a frame each, so they take the place of a step and both runs
      // last 80 frames.
      if (held && frame == 0) {
        game.press(game.candy(1).position());
      } else if (held && frame == kHeld) {
        game.release();
      } else {
        game.step();
      }
      const double moved = std::abs(on_screen().x - before.x) + std::abs(on_screen().y - before.y);
      far.in_all += moved;
      if (frame < kHeld) far.while_held += moved;
    }
    return far;
  };
  for (const char* button : {"Pause_button", "Vergroot_button", "Restart_button"}) {
    const Wander free = wander(button, false);
    const Wander held = wander(button, true);
    // The free run has to show some movement, or the zero for the held run would prove nothing.
    EXPECT_GT(free.while_held, 20) << button << " keeps pace with the camera";
    EXPECT_EQ(held.while_held, 0) << button;
    // Holding puts the movement off but does not cancel it: after the lift the button covers the
    // same distance.
    EXPECT_NEAR(held.in_all, free.in_all, 1) << button;
  }
}

/// The zoom button still works under the restart's wipe; the bag stays shut there, and the view with it.
TEST(Wipes, CoverTheScreenWhileTheViewWidens) {
  for (const char* widens : {"Vergroot_button", "bagpack_obj"}) {
    OnBoard game{"C1 .. A1"};
    game.step(30);
    game.tap("Restart_button");
    game.tap(widens);
    game.step(16);
    EXPECT_EQ(game.game().view.x < 10, widens == std::string_view{"Vergroot_button"}) << widens;
    // The wipe has to sit at the view's corner whether or not the view has widened.
    EXPECT_EQ(game.the("obj_Blok2").position(), game.game().view.corner()) << widens;
  }
}

}  // namespace
}  // namespace quibbins
