/*
 * Feeds queued touches into one finger state per frame, while back presses are counted separately.
 */
#include "runtime/input.h"

namespace quibbins {

void Input::start_frame() {
  back_pressed_ = backs_waiting_ > 0;
  if (back_pressed_) --backs_waiting_;

  finger_.pressed = finger_.released = false;
  // Stops after a press or release takes effect: press, move, release spans two frames, with the
  // move joining the release.
  for (; !queue_.empty() && !finger_.pressed && !finger_.released; queue_.pop_front()) {
    const auto [kind, at] = queue_.front();
    if (kind == Kind::press && !finger_.down) finger_ = {.on_screen = at, .down = true, .pressed = true};
    if (kind == Kind::move && finger_.down) finger_.on_screen = at;
    if (kind == Kind::release && finger_.down) finger_ = {.on_screen = finger_.on_screen, .released = true};
  }
}

}  // namespace quibbins
