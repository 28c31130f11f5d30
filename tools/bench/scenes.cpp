/*
 * Brings a player into a known state through the same touches and steps as play, ready for timing.
 * The board scenes start their own board, so they do not depend on the room the player was in.
 */
#include "scenes.h"

#include "state/rooms.h"

namespace quibbins::scenes {

void world_map(Player& player) {
  player.enter(kWorldMapRoom);
  player.step();
}

void full_board(Player& player) {
  player.start_board(R"(C1 C2 C3 C4 C5 C6 () ()
                        .. .. .. .. .. .. %% T1
                        .. .. .. .. .. .. %% ||
                        .. .. .. .. .. .. == ||
                        .. .. .. .. .. .. () G1
                        .. .. .. .. .. .. () B1
                        .. .. .. .. .. .. %% T1
                        .. .. .. .. .. .. || ()
                        .. .. .. .. .. .. || %%
                        A1 A2 A3 A4 A5 A6 () ())");
  for (int candy = 1; candy <= kMostCandies; ++candy) player.drag(candy, "DDDDDDDD");
  player.lead(1, "");
  // Candy 1 is led, not dragged, so this time passes with it still held.
  player.step(200);
}

void bottle_dropped(Player& player) {
  // Set on each call, so the scene can be repeated with one player.
  player.global().bottle_items = 1;
  player.start_board("A1 A2 A3 A4 A5 A6\n..\n..\n..\n..\n..\n..\n..\n..\n.. .. C1 C2 C3 C4 C5 C6");
  player.tap("bagpack_obj");
  player.step(30);
  player.press(player.the("bottle_item_obj").position());
  player.move({60, 510});
  player.release();
}

}  // namespace quibbins::scenes
