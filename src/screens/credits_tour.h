#pragma once

#include "runtime/world.h"

namespace quibbins {

/// The camera's tour of three spots in the options room, each with one maker's credit.
class CreditsTour {
 public:
  void step(World& world);
  void draw(Canvas& canvas);

  /// Heads for a page, 0 to 2.
  void turn_to(int page) {
    if (page == stage) return;
    back = page < stage;
    arrived_ = false;
    stage = page;
  }

 private:
  /// Moves the view for a frame. True when it is at the page.
  bool travel(View& view);

  int stage = 0;
  bool back = false;  ///< It is coming back to the page.
  bool arrived_ = false;
  double zoomfactor = 1;
  Point first_page_;  ///< Where the view came to rest the first time.
  double line_alpha_ = 1;
};

}  // namespace quibbins
