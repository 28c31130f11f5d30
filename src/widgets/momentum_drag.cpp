/*
 * Moves the view with the finger during a drag and by a dwindling momentum after it. It must run
 * every frame, as each movement is measured from the frame before.
 */
#include "widgets/momentum_drag.h"

#include <algorithm>

namespace quibbins {

void MomentumDrag::step(World& world) {
  const Finger& finger = world.input.finger();
  const bool sideways = axis_ == Axis::x;
  const double now = sideways ? finger.on_screen.x : finger.on_screen.y;
  const double limit =
      sideways ? world.room().width - world.view.width : world.room().height - world.view.height;
  double& place = sideways ? world.view.x : world.view.y;
  const auto move_by = [&](double pixels) { place = std::min(std::max(place + pixels, 0.0), limit); };

  if (scroll && !finger.pressed) {
    scroll = finger.down;
    if (finger.down) {
      move_by(previous - now);
      // A finger going from 500 to 460 moves the view by 40 and leaves a momentum of 20 to glide
      // on.
      momentum = round_to_even((previous - now) / 2);
    }
  } else {
    scroll = finger.pressed;
    if (momentum != 0) {
      move_by(momentum);
      const bool at_edge = momentum < 0 ? place <= 0 : place >= limit;
      if (at_edge) momentum = 0;
      approach(momentum, 0, 1);
    }
  }
  previous = now;
}

}  // namespace quibbins
