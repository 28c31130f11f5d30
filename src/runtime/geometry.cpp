/*
 * Converts between pairs of points and a direction with a length, turning y over because it grows
 * downward on the screen.
 */
#include "runtime/geometry.h"

#include <cmath>
#include <numbers>

namespace quibbins {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

}  // namespace

double distance(Point from, Point to) { return std::hypot(to.x - from.x, to.y - from.y); }

double direction_to(Point from, Point to) {
  // Straight down, from (0, 0) to (0, 10), gives -90, which becomes 270.
  const double degrees = std::atan2(from.y - to.y, to.x - from.x) / kRadiansPerDegree;
  return degrees < 0 ? degrees + 360 : degrees;
}

Point offset_towards(double direction, double length) {
  const double radians = direction * kRadiansPerDegree;
  return {length * std::cos(radians), -length * std::sin(radians)};
}

}  // namespace quibbins
