#pragma once

#include "state/game_object.h"

namespace quibbins {

/// The item bag. A tap slides it along the bottom of the room and unrolls the tray behind it.
class bagpack_obj final : public GameObject {
 public:
  /// The row of the tray at the start of a level.
  static constexpr double kFirstRow = 1850;
  /// An icon above this height has been lifted off the tray.
  static constexpr double kLiftedAbove = 1780;

  /// The tray's line. A press above it is on the board: it shuts the tray, and reaches the board whatever
  /// icon lies there.
  static constexpr double kClosesAbove = 1700;
  static bool on_the_board(Point finger) { return finger.y < kClosesAbove; }

  bool isup = false;  ///< The row rides high; it sinks while an icon is held.

  /// Shuts the tray without a sound, and puts away every item.
  void close();

 private:
  void on_create() override;
  void on_destroy() override;
  void on_global_press() override;
  void on_release() override;
  void on_global_release() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  void open();
  void remove_icons();
  void slide();
  void lay_out_icons();

  bool clicked = false;  ///< The tray is open.
};

/// The bag does not open, and a release takes no item, while a tutorial holds the candies, once the level is
/// won, or once its restart is asked: what an item brought could not come, or would be wiped away. Every
/// other way out of a level goes through the pause menu, which puts the tray away.
inline bool no_item_taken_now(const Globals& global) {
  return global.tut || global.playerwon || global.restarting;
}

}  // namespace quibbins
