/*
 * Plays tunnels, bridges, cages and buttons on small boards, mostly by leading one candy onto the
 * piece and watching where it ends up, then sending a second candy at the same place. Steps
 * between the moves give carrying, falling and opening their frames, and some checks depend on the
 * exact count.
 */
#include "support/playing.h"

namespace quibbins {
namespace {

TEST(Tunnels, ACandyLetGoOnAMouthComesOutOfItsPartnerAndStaysThere) {
  OnBoard game{"C1 T1 () T1 A1"};
  game.lead(1, "R");
  game.step(20);
  EXPECT_EQ(game.cell_of_candy(1), (Cell{1, 0}));
  EXPECT_FALSE(game.drag(1, "D"));
  game.step(20);
  EXPECT_EQ(game.candy(1).position(), centre_of({3, 0}));

  game.drag(1, "DU");
  EXPECT_EQ(game.cell_of_candy(1), (Cell{3, 0}));
  // The step down was taken back, so the one trail cell left is the one in column 0.
  EXPECT_EQ(game.count("anTrace_obj"), 1);
}

TEST(Tunnels, AnOccupiedOneLetsNobodyInAndAnEmptyOneServesTheWayBack) {
  OnBoard game{"C1 T1 () T1 A1\n.. A2 () C2"};
  game.drag(1, "R");
  EXPECT_FALSE(game.drag(2, "U"));
  // Candy 1 moves on to its animal and frees the tunnel. Candy 2 can then enter at column 3, come
  // out at column 1 and step down to A2.
  game.drag(1, "R");
  game.step(10);
  EXPECT_TRUE(game.drag(2, "U"));
  game.drag(2, "D");
  EXPECT_TRUE(game.global().playerwon);
}

TEST(Tunnels, ACandyThatOnlySlidesAcrossAMouthDoesNotFallIn) {
  OnBoard game{"C1 ..\nT1 .. .. T1 A1"};
  game.lead(1, "");
  // The picture may slide over the mouth at column 0, but the candy's cell is the diagonal one.
  // Falling in would bring it out at column 3.
  game.move(centre_of({1, 1}));
  game.release();
  game.step(5);
  EXPECT_EQ(game.candy(1).position(), centre_of({1, 1}));
}

TEST(Bridges, CarryACandyAcrossARunCommitItsTrailAndLetASecondPathCross) {
  OnBoard game{".. C2\nC1 == == .. A1\n.. A2"};
  game.lead(1, "R");
  game.step(12);
  EXPECT_EQ(game.candy(1).position(), centre_of({3, 1}));
  EXPECT_EQ(game.count("Score_candy"), 3);
  game.step(100);
  EXPECT_EQ(game.count("Score_candy"), 3) << "they wait for the finger";
  EXPECT_FALSE(game.drag(1, "L"));

  EXPECT_TRUE(game.drag(2, "DD"));
  game.drag(1, "R");
  game.step(10);
  // Four cells for candy 1, three of them from the bridge ride, and two for candy 2.
  EXPECT_EQ(game.global().ingamescore, 6);
}

TEST(Bridges, ARunThatEndsOnAnOccupiedTunnelIsRefused) {
  OnBoard game{"C1 == T1 C2\n..\n.. T1 .. A1 A2"};
  game.drag(2, "L");
  EXPECT_EQ(game.cell_of_candy(2), (Cell{1, 2}));
  // Candy 2 stands on the partner mouth, and that closes this end too.
  EXPECT_FALSE(game.drag(1, "R"));
}

TEST(Bridges, ACandyBeingCarriedNeverMeetsAnotherInATunnel) {
  // Each wait shifts candy 2's attempt by a frame, so it meets the ride and the fall at different
  // moments.
  for (int wait = 0; wait < 14; ++wait) {
    OnBoard game{"C1 == == == == T1\n..\nC2 T1 .. A1 A2"};
    game.lead(1, "R");
    game.release();
    game.lead(2, "");
    game.step(wait);
    for (int frame = 0; frame < 20; ++frame) {
      game.move(centre_of({1, 2}));
      ASSERT_NE(game.cell_of_candy(1), game.cell_of_candy(2)) << wait;
    }
  }
}

TEST(Cages, AButtonShowsTheCandyAfter4FramesAndOpensEveryCageOfItsNumberAfter11) {
  OnBoard game{"C1 B2 A1\nC2G2 G2 G1 A2"};
  EXPECT_EQ(game.candy(2).alpha, 0);
  game.lead(1, "");
  game.move(centre_of({1, 0}));
  EXPECT_EQ(game.count("anobj_Button"), 0);

  game.step(3);
  EXPECT_EQ(game.count("candy_drawer"), 1);
  // The button hardens the trail while the finger is still down.
  EXPECT_EQ(game.the("anTrace_obj").alpha, 1);
  game.step();
  EXPECT_EQ(game.candy(2).alpha, 1);
  game.step(6);
  EXPECT_EQ(game.count("obj_Gate2"), 2);
  game.step();
  EXPECT_EQ(game.count("obj_Gate2"), 0);
  EXPECT_EQ(game.count("obj_Gate"), 1);
}

}  // namespace
}  // namespace quibbins
