#pragma once

#include <array>
#include <optional>

#include "widgets/buttons.h"

namespace quibbins {

/// The result of a won level, with home, replay and next. Its buttons take presses even before it shows.
class WinPanel {
 public:
  enum { kHome, kReplay, kNext, kButtons };

  /// Where a button stands in the room.
  static Point centre_of(int button, const View& view);

  void step(const Globals& global);
  void draw(Canvas& canvas, const Globals& global) const;

  void press(const World& world);
  void hold(const World& world);
  /// The room that the release leads to, if it is on a button.
  std::optional<int> release(const World& world);

  bool drawwinthings = false;  ///< It shows.

 private:
  static bool finger_on(int button, const World& world);

  std::array<BoxButton, kButtons> buttons_;
  double alpha_ = 0;
  double record_alpha_ = 0;
  double floatback = 300;    ///< How far down the bag is.
  bool floatbackup = false;  ///< It is rising.
};

}  // namespace quibbins
