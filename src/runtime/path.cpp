/*
 * Advances a walk by one frame's distance, crossing as many legs as that covers.
 */
#include "runtime/path.h"

namespace quibbins {

Point PathWalk::step() {
  along_leg_ += speed_;
  while (!ended()) {
    const Point from = path_[leg_];
    const Point to = path_[leg_ + 1];
    const double length = distance(from, to);
    if (along_leg_ < length) return shift_ + from + (to - from) * (along_leg_ / length);
    // The overshoot carries into the next leg: 7 along a leg of 5 leaves 2.
    along_leg_ -= length;
    ++leg_;
    if (ended() && end_ == PathEnd::repeat) {
      shift_ = shift_ + path_.back() - path_.front();
      leg_ = 0;
    }
  }
  return shift_ + path_.back();
}

}  // namespace quibbins
