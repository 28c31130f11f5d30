/*
 * Drives candies with a simulated finger on small boards and checks the cells they reach, the
 * trail they leave, the score, and the timing of animals and effects frame by frame. lead presses
 * a candy and walks it through the given moves without letting go; drag also releases it, which
 * hardens the trail. Press, move and release each take a frame of their own, so they count in the
 * frame numbers below.
 */
#include "board/animal.h"
#include "board/trail_cell.h"
#include "support/playing.h"

namespace quibbins {
namespace {

using testing::ElementsAre;

TEST(Drag, TheFingerMustBePastTheThresholdOfItsDirection) {
  // The pulls bracket each limit: between 79.9 and 81 sideways, 59.9 and 61 down, 99.9 and 101 up.
  // The last one passes two limits and goes diagonally within a single move.
  const std::pair<Point, Cell> cases[] = {
      {{79.9, 59.9}, {1, 1}}, {{-79.9, -99.9}, {1, 1}}, {{81, 0}, {2, 1}}, {{-81, 0}, {0, 1}},
      {{0, 61}, {1, 2}},      {{0, -101}, {1, 0}},      {{81, 61}, {2, 2}}};
  for (const auto& [pull, cell] : cases) {
    OnBoard game{"..\n.. C1 .. .. .. A1"};
    game.lead(1, "");
    game.move(centre_of({1, 1}) + pull);
    EXPECT_EQ(game.cell_of_candy(1), cell) << pull.x << ", " << pull.y;
  }
}

TEST(Drag, IsRefusedByWhateverClosesTheNextCellOrTheEndOfABridgeRun) {
  for (const char* row :
       {"C1 ()", "C1 %%", "C1 ||", "C1 G1", "C1G1 ..", "C1 C2 A2", "C1 A2 C2", "C1 == ()", "C1 == == A2 C2",
        "C1 == C2 A2", ".. .. .. .. .. .. .. C1", ".. .. .. .. .. C1 == =="}) {
    // A1 stands two rows down because a candy without an animal is refused by the parser, and
    // there it cannot affect the row under test.
    OnBoard game{std::string(row) + "\n..\nA1"};
    const Cell start = game.cell_of_candy(1);
    game.drag(1, "R");
    EXPECT_EQ(game.cell_of_candy(1), start) << row;
  }
}

TEST(Drag, NoPathCrossesATrailAndOnlyASoftOneIsTakenBack) {
  OnBoard game{"C1 .. .. .. A1\n.. C2 .. .. A2"};
  EXPECT_TRUE(game.lead(1, "RRL"));
  // A trail cell lies on each cell the candy has left. After R, R and L it is back in column 1, so
  // just the one in column 0 remains.
  EXPECT_EQ(game.count("anTrace_obj"), 1);
  EXPECT_EQ(game.times_heard(Sound::step_back), 1);
  game.drag(1, "R");
  EXPECT_EQ(game.global().ingamescore, 2);

  EXPECT_FALSE(game.drag(1, "L"));
  EXPECT_FALSE(game.drag(2, "U"));
  // The last step would enter the candy's own starting cell. That trail is still soft, but it is
  // not the step just made, so it blocks.
  EXPECT_FALSE(game.drag(2, "DRUL"));
}

TEST(Drag, ThePictureSlidesInThreeFramesAndNeverLagsMoreThanACell) {
  OnBoard game{"C1\nA1"};
  game.lead(1, "");
  std::vector<double> places;
  for (const double finger : {240, 240, 240, 960, 960, 960}) {
    game.move({finger, 600});
    places.push_back(game.candy(1).x);
  }
  // 240 is the centre of column 1 and is reached in three steps of 40.
  EXPECT_THAT(places, ElementsAre(160, 200, 240, 280, 440, 480));
  EXPECT_EQ(game.count("Particle4"), 7);
}

TEST(Drag, TheNotesClimbAndTheTenthCellRingsItsTier) {
  OnBoard game{"C1\n..\nA1"};
  game.outside.audio.heard.clear();
  game.lead(1, "RRRRRRRDDDDD");
  std::string heard;
  for (const auto& voice : game.outside.audio.heard) {
    heard += voice.sound == Sound::tier1 ? '!' : info(voice.sound).name.back();
  }
  // The first ten cells share a note in pairs, and from the eleventh each has its own. The tenth
  // sounds its tier, written as !, just before its note.
  EXPECT_EQ(heard, "112233445!567");
}

TEST(Trail, ShowsCapsCornersAndAnEndAndSendsACandyForEachCellThatHardens) {
  OnBoard game{"C1\n..\n.. .. .. .. .. T1\nT1\n..\nA1"};
  game.lead(1, "RRDRDRR");
  EXPECT_EQ(game.the("anTrace_obj").alpha, 0);
  EXPECT_EQ(game.count("an_bigparticle_obj"), 7);
  game.release();
  EXPECT_EQ(game.count("Score_candy"), 7);
  EXPECT_EQ(game.count("an_bigparticle_obj"), 0);
  EXPECT_EQ(game.times_heard(Sound::trail_set), 1);
  game.drag(1, "RR");

  std::string pieces;
  for (const TrailCell& laid : game.game().all<TrailCell>()) {
    const auto shows = [&](Sprite red) { return laid.sprite == in_colour(red, laid.spritecolor); };
    // Both corners use one sprite, and the sign of yscale tells a right turn from a left one.
    pieces += shows(Sprite::spr_trace)    ? '-'
              : shows(Sprite::spr_trace2) ? 'o'
              : shows(Sprite::spr_trace4) ? '>'
              : laid.yscale > 0           ? 'r'
                                          : 'l';
  }
  // The first drag leaves seven cells, "o-rlrl>", and ends on the tunnel. The second starts at the
  // partner mouth with a new cap, "o>". The mouth the candy fell into gets no trail.
  EXPECT_EQ(pieces, "o-rlrl>o>");
}

TEST(Candy, IsEatenOnArrivalAndCountedAtItsBurstFiveFramesLater) {
  OnBoard game{"C1 .. A1\nC2 .. A2"};
  game.lead(1, "RR");
  EXPECT_TRUE(game.candy(1).animal().hasEaten);
  game.release();
  // The release is the first of the five frames, so after three more steps the burst is still one
  // frame away. The second candy stays put and keeps the level from being won.
  game.step(3);
  EXPECT_EQ(game.global().ingamescore, 0);
  game.step();
  EXPECT_EQ(game.global().ingamescore, 2);
  EXPECT_EQ(game.count("obj_particle"), 121);
  game.step(38);
  EXPECT_EQ(game.count("obj_particle"), 0);
}

TEST(Candy, ABurstAndAReleaseInOneFrameBothScore) {
  OnBoard game{"C1 .. .. .. .. .. .. ..\n.. .. .. .. .. .. A1\nC2\nA2"};
  game.lead(1, "RRRRRRRDL");
  game.release();
  game.lead(2, "");
  game.move({960, 840});
  // Release, press, move and this step make four frames since candy 1 was let go. The next release
  // is the fifth, the frame of its burst.
  game.step();
  EXPECT_EQ(game.global().ingamescore, 0);
  game.release();
  EXPECT_EQ(game.global().ingamescore, 9 + 2);  // As one move of 11 they would earn a bonus.
}

TEST(Candy, ALoneOneHasAWiderPressAreaAndNoneTakesAPressWhilePaused) {
  const auto held_after_press = [](const char* board, bool paused) {
    OnBoard game{board};
    game.global().pause = paused;
    // Cells are 120 wide, so 70 from the centre is already in the neighbouring cell.
    game.press(centre_of({0, 0}) + Point{70, 0});
    return game.candy(1).clicked;
  };
  EXPECT_TRUE(held_after_press("C1 .. A1", false));
  EXPECT_FALSE(held_after_press("C1 .. A1", true));
  EXPECT_FALSE(held_after_press("C1 .. A1 C2 A2", false));
}

TEST(Candy, HintsAfter150IdleFramesAndThenEvery120) {
  OnBoard game{"C1 .. A1"};
  game.tap(Point{540, 1200});
  std::vector<int> hints;
  for (int frame = 2, before = 0; frame < 400; ++frame) {
    game.step();
    // std::exchange returns the previous count while storing the new one, so a frame is noted only
    // when the number of glows rises.
    if (std::exchange(before, game.count("glow_obj")) < game.count("glow_obj")) hints.push_back(frame);
    if (frame == 155) {
      EXPECT_DOUBLE_EQ(game.candy(1).xscale, 0.7);
    }
  }
  EXPECT_THAT(hints, ElementsAre(150, 270, 390));
}

TEST(Animals, TakeSixDifferentColoursInEveryDeal) {
  Playing game;
  for (int deal = 0; deal < 10; ++deal) {
    game.start_board("C1 C2 C3 C4 C5 C6\n..\nA6 A5 A4 A3 A2 A1");
    std::set<Colour> colours;
    for (const Animal& animal : game.game().all<Animal>()) {
      EXPECT_EQ(animal.spritecolor, animal.targetcandy.spritecolor);
      colours.insert(animal.spritecolor);
    }
    EXPECT_EQ(colours.size(), 6U);
  }
}

TEST(Animals, TurnToACandyWithinThreeCellsAndEatFor59Frames) {
  OnBoard game{"A1 .. .. .. C1"};
  const Animal& animal = game.candy(1).animal();
  const auto shows = [&](Sprite red) { return animal.sprite == in_colour(red, animal.spritecolor); };
  // Four cells away the animal still looks down; the next step makes it three.
  EXPECT_TRUE(shows(Sprite::spr2_down));
  game.lead(1, "L");
  EXPECT_TRUE(shows(Sprite::spr2_left) && animal.xscale == -1);
  game.lead(1, "LLL");
  game.step(58);
  EXPECT_TRUE(shows(Sprite::spr2_eating));
  game.step();
  EXPECT_TRUE(shows(Sprite::spr2_down));
}

TEST(CellOverlay, ShadesWhatIsTakenWhileACandyIsHeld) {
  OnBoard game{"C1 .. .. () A1"};
  game.lead(1, "RR");
  game.step(20);
  const auto shading = game.game().all("Blockedpath_obj");
  std::vector<double> alphas;
  for (int column = 0; column < 6; ++column) alphas.push_back(shading[column]->alpha);
  // Columns 0 and 1 hold the trail, 2 the held candy, 3 the closed cell and 4 the animal.
  EXPECT_THAT(alphas, ElementsAre(0.225, 0.225, 0, 0.375, 0.375, 0));
  EXPECT_EQ(game.the("gamefield_obj").alpha, 0.35);
  game.release();
  game.step(14);
  EXPECT_EQ(shading[3]->alpha + game.the("gamefield_obj").alpha, 0);
}

TEST(Effects, ABurstStreamsItsParticlesForFiveFramesAndEndsAfter85) {
  Playing game;
  game.game().create("Particle1");
  game.step(20);
  EXPECT_EQ(game.game().canvas().particles().size(), 300U);
  // 20 + 64 steps make 84: the particles are gone, but their emitter lives one frame longer.
  game.step(64);
  EXPECT_EQ(game.game().canvas().particles().size(), 0U);
  EXPECT_EQ(game.count("Particle1"), 1);
  game.step();
  EXPECT_EQ(game.count("Particle1"), 0);
}

}  // namespace
}  // namespace quibbins
