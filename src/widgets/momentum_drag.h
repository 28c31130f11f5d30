#pragma once

#include "runtime/world.h"

namespace quibbins {

/// Lets the finger drag the view along one axis of the room. After the lift the view glides on and slows
/// down.
class MomentumDrag {
 public:
  enum class Axis { x, y };

  explicit MomentumDrag(Axis axis) : axis_(axis) {}

  void step(World& world);

 private:
  Axis axis_;
  bool scroll = false;  ///< A drag is under way.
  double previous = 0;  ///< Where the finger was in the frame before, in window pixels.
  double momentum = 0;  ///< What the next glide adds to the view's place, in whole pixels.
};

}  // namespace quibbins
