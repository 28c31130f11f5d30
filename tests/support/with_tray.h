/*
 * Gives item tests a board with stock in hand and the tray already open. The counts go in through
 * the save text, so the game loads them at its start, before the tray opens.
 */
#pragma once

#include "state/items.h"
#include "support/playing.h"

namespace quibbins {

/// Two of each item, and the tray open.
struct WithTray : OnBoard {
  explicit WithTray(std::string_view board)
      : OnBoard(board, save_with({{"schaar_items", 2},
                                  {"bom_items", 2},
                                  {"golden_candy_items", 2},
                                  {"bottle_items", 2},
                                  {"portableb_items", 2}})) {
    open_tray();
  }

  void open_tray() {
    tap("bagpack_obj");
    step(30);
  }
  // The finger stays down after this. `use` adds the release that drops the item.
  void hold_over(Item item, Point place) {
    press(the(kind_of(item).icon_type).position());
    move(place);
    step();
  }
  void use(Item item, Cell cell) {
    hold_over(item, centre_of(cell));
    release();
  }
  // Cuts off the seven characters of `global.`, which `saved` puts back. Throws if the file has no
  // such line.
  double saved_count(Item item) { return saved(kind_of(item).count(global()).key.substr(7)).value(); }
};

}  // namespace quibbins
