#pragma once

#include <span>

#include "runtime/geometry.h"

namespace quibbins {

/// Two or more points joined by straight lines. The table must outlive every walk along it.
using Path = std::span<const Point>;

enum class PathEnd {
  stop,
  repeat,  ///< The path is walked again from where it ended.
};

/// A walk along a path at a steady speed.
class PathWalk {
 public:
  PathWalk(Path path, Point start, double speed, PathEnd end)
      : path_(path), shift_(start - path.front()), speed_(speed), end_(end) {}

  /// Walks for a frame and returns the place reached.
  Point step();
  bool ended() const { return leg_ + 1 == path_.size(); }

 private:
  Path path_;
  Point shift_;
  double speed_;
  PathEnd end_;
  std::size_t leg_ = 0;
  double along_leg_ = 0;
};

}  // namespace quibbins
