#pragma once

#include "runtime/geometry.h"

namespace quibbins {

/// What an instance touches and is touched by. No shape turns with its picture.
struct Shape {
  /// Meets nothing and takes no touch.
  static constexpr Shape none() { return {}; }
  /// A box around the instance's position, whatever its picture does.
  static constexpr Shape fixed(const Box& box) { return {box, false}; }
  static constexpr Shape square(double reach) { return fixed(Box::around({}, reach)); }
  /// The box of the current picture, at the current scale.
  static constexpr Shape picture() { return {{}, true}; }

  Box box{};
  bool follows_picture = false;
};

}  // namespace quibbins
