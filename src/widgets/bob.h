#pragma once

namespace quibbins {

/// An offset that swings at a steady speed, downward first, and turns once it is past its reach.
class Bob {
 public:
  constexpr Bob(double speed, double reach) : speed_(speed), reach_(reach) {}

  /// Moves for a frame and returns the offset.
  double step() {
    if (offset_ < -reach_ || offset_ > reach_) speed_ = -speed_;
    return offset_ += speed_;
  }

 private:
  double speed_;
  double reach_;
  double offset_ = 0;
};

}  // namespace quibbins
