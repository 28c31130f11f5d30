/*
 * Builds an instance from the data in birth_, then moves, measures and draws it. Motion comes from
 * the walk while there is one, otherwise from speed, direction and gravity.
 */
#include "runtime/instance.h"

#include <algorithm>

#include "runtime/numbers.h"
#include "runtime/world.h"

namespace quibbins {

thread_local const Instance::Birth* Instance::birth_ = nullptr;

// birth_ must be set before any subclass is constructed. The random member reads world, so world
// has to stay declared first.
Instance::Instance()
    : world(birth_->world),
      random(world.random),
      type(birth_->type),
      x(birth_->place.x),
      y(birth_->place.y) {}

bool Instance::approach_scale(double target, double step) {
  approach(yscale, target, step);
  return approach(xscale, target, step);
}

void Instance::animate(Sprite animation, double sub_images_per_frame) {
  sprite = animation;
  frame = 0;
  frame_speed = sub_images_per_frame;
}

void Instance::move_towards(Point place, double pixels_per_frame) {
  direction = direction_to(position(), place);
  speed = pixels_per_frame;
}

void Instance::follow(Path path, Point start, double pixels_per_frame, PathEnd end) {
  walk_.emplace(path, start, pixels_per_frame, end);
  move_to(start);
}

void Instance::destroy() {
  if (!alive_) return;
  // Cleared before the event, so a destroy call from inside on_destroy returns at once.
  alive_ = active_ = false;
  on_destroy();
}

void Instance::on_draw(Canvas& canvas) {
  canvas.sprite(
      sprite, position(),
      {.frame = static_cast<int>(frame), .scale = {xscale, yscale}, .angle = angle, .alpha = alpha});
}

Box Instance::picture_box() const {
  const Box& box = info(sprite).box;
  // A negative scale mirrors the box and swaps its edges: -10 and 30 at scale -1 become 10 and
  // -30, sorted back to -30 and 10.
  const auto [left, right] = std::minmax({box.left * xscale, box.right * xscale});
  const auto [top, bottom] = std::minmax({box.top * yscale, box.bottom * yscale});
  return {left, top, right, bottom};
}

void Instance::apply_motion() {
  if (walk_) {
    move_to(walk_->step());
    if (walk_->ended()) walk_.reset();
  } else if (speed != 0 || gravity != 0) {
    const Point velocity = offset_towards(direction, speed) + Point{0, gravity};
    // Storing the sum lets the fall build up: from rest with gravity 0.5, speed becomes 0.5, then
    // 1, then 1.5.
    if (gravity != 0) {
      direction = direction_to({}, velocity);
      speed = distance({}, velocity);
    }
    move_to(position() + velocity);
  }
}

}  // namespace quibbins
