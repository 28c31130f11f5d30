// While a run of bridges carries a candy, the cell after the run is held for it, as if it stood there
// already.
#include <map>

#include "board/bridge.h"
#include "board/trail_cell.h"
#include "support/with_tray.h"

namespace quibbins {
namespace {

/// The cells off the bridges that hold more than one trail.
std::vector<Cell> crossings(const Player& game) {
  std::map<Cell, int> trails;
  for (const TrailCell& laid : game.game().all<TrailCell>()) {
    if (!is_bridge(game.game(), laid.position())) ++trails[cell_at(laid.position())];
  }
  std::vector<Cell> crossed;
  for (const auto& [cell, count] : trails) {
    if (count > 1) crossed.push_back(cell);
  }
  return crossed;
}

/// Whether a trail lies under the candy.
bool on_a_trail(const Player& game, int number) {
  return game.game().at<TrailCell>(game.candy(number).cell) != nullptr;
}

/// Steps candy 1 onto the bridge to its right, lets go, and waits that many frames.
void send_across(Player& game, int wait) {
  game.lead(1, "R");
  game.release();
  game.step(wait);
}

/// Opens the bag, and after that many frames drops the portable bridge on a place as quickly as a finger can.
void drop_a_bridge(Player& game, int wait, Point place) {
  game.tap("bagpack_obj");
  game.step(wait);
  game.press(game.the("portablebridge_item_obj").position());
  game.move(place);
  game.step();
  game.release();
  game.step(40);
}

TEST(ARunsExit, TakesNoQuickCandyWhileTheCarryIsOnItsWay) {
  for (int wait = 0; wait < 12; ++wait) {
    OnBoard game{"C1 == == .. .. A1\n.. .. .. C2\n.. .. .. A2"};
    send_across(game, wait);
    game.drag(2, "UR");
    game.step(20);
    EXPECT_EQ(game.cell_of_candy(1), (Cell{3, 0})) << wait;
    EXPECT_FALSE(on_a_trail(game, 1)) << wait;
    EXPECT_TRUE(game.drag(1, "RR")) << wait;
    EXPECT_TRUE(game.drag(2, "D")) << wait;
    EXPECT_TRUE(game.global().playerwon) << wait;
  }
}

TEST(ARunsExit, InLevel66AsAQuickFingerPlaysItIsNoCandysTrail) {
  Playing game;
  game.enter(level_room_name(66));
  game.step(60);
  game.drag(4, "DD");
  game.drag(1, "RDD");
  game.press(game.candy(4).position());
  game.move(centre_of({5, 4}));
  game.move(centre_of({5, 5}));
  game.release();
  game.step(20);
  EXPECT_EQ(game.cell_of_candy(1), (Cell{5, 4}));
  EXPECT_FALSE(on_a_trail(game, 1));
  game.drag(1, "L");
  EXPECT_THAT(crossings(game), testing::IsEmpty());
}

TEST(ARunsExit, SharedByTwoRunsLetsNoSecondCandyOnWhileTheFirstIsOnItsWay) {
  for (int wait = 0; wait < 20; ++wait) {
    OnBoard game{
        "C1 == == == == == .. A1\n.. .. .. .. .. .. ==\n.. .. .. .. .. .. ==\n.. .. .. .. .. .. C2 A2"};
    send_across(game, wait);
    EXPECT_FALSE(game.drag(2, "U")) << wait;
    game.drag(2, "R");
    game.step(20);
    EXPECT_EQ(game.cell_of_candy(1), (Cell{6, 0})) << wait;
    EXPECT_FALSE(on_a_trail(game, 1)) << wait;
    EXPECT_TRUE(game.drag(1, "R")) << wait;
  }
}

/// A run that ends on a mouth holds the tunnel, at that mouth and at the other, until its candy has gone
/// through; then the other candy goes its way and the level is won.
TEST(ARunsExit, OnAMouthHoldsTheTunnelAtEitherMouthUntilTheCandyHasGoneThrough) {
  struct Case {
    const char* board;
    const char* refused;  ///< Candy 2's move into the tunnel while candy 1 is carried.
    std::vector<std::pair<int, const char*>> then;
  };
  const Case cases[] = {
      {"C1 == == T1 C2\n..\n.. T1 A1\n.. A2", "L", {{1, "R"}, {2, "L"}, {2, "D"}}},
      {"C1 == == T1 A2\n..\nC2 T1 .. A1", "R", {{1, "RR"}, {2, "R"}, {2, "R"}}},
  };
  for (const Case& one : cases) {
    for (int wait = 0; wait < 12; ++wait) {
      SCOPED_TRACE(testing::Message() << one.board << ", wait " << wait);
      OnBoard game{one.board};
      send_across(game, wait);
      EXPECT_FALSE(game.drag(2, one.refused));
      game.step(20);
      EXPECT_EQ(game.cell_of_candy(1), (Cell{1, 2}));
      for (const auto& [candy, moves] : one.then) {
        EXPECT_TRUE(game.drag(candy, moves)) << candy << ":" << moves;
        game.step(20);
      }
      EXPECT_TRUE(game.global().playerwon);
    }
  }
}

TEST(ARunsExit, TakesNoPortableBridgeWhileACandyRidesTheRun) {
  for (int wait = 0; wait < 20; ++wait) {
    OnBoard game{"C1 == == == == == == ..\n..\nA1", save_with({{"portableb_items", 2}})};
    send_across(game, 0);
    drop_a_bridge(game, wait, centre_of({7, 0}));
    EXPECT_EQ(game.count("obj_Bridge_item"), 0) << wait;
    EXPECT_EQ(game.cell_of_candy(1), (Cell{7, 0})) << wait;
  }
}

TEST(ARunsExit, InLevel120TakesNoPortableBridgeThatWouldLandACandyOnAnotherAnimal) {
  for (int wait = 0; wait < 12; ++wait) {
    Playing game{save_with({{"portableb_items", 2}})};
    game.enter(level_room_name(120));
    game.step(60);
    game.lead(3, "RRRRUL");
    game.release();
    drop_a_bridge(game, wait, centre_of({1, 4}));
    EXPECT_EQ(game.count("obj_Bridge_item"), 0) << wait;
    EXPECT_EQ(game.cell_of_candy(3), (Cell{1, 4})) << wait;
  }
}

}  // namespace
}  // namespace quibbins
