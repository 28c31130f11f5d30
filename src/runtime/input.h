#pragma once

#include <deque>

#include "runtime/geometry.h"

namespace quibbins {

/// The first finger, as one frame sees it.
struct Finger {
  Point on_screen;  ///< In window pixels. It stays where the finger was lifted.
  bool down = false;
  bool pressed = false;   ///< It went down in this frame.
  bool released = false;  ///< It was lifted in this frame.
};

/// Queues what the player does and hands it to the frames: one press or one release to each, so that a tap
/// shorter than a frame is not lost.
class Input {
 public:
  void press(Point on_screen) { queue_.push_back({Kind::press, on_screen}); }
  void move(Point on_screen) { queue_.push_back({Kind::move, on_screen}); }
  void release() { queue_.push_back({Kind::release, {}}); }
  void back() { ++backs_waiting_; }

  void start_frame();
  /// Takes the finger as lifted, now. The rest of its touch is ignored.
  void drop_touch() { finger_ = {.on_screen = finger_.on_screen}; }
  const Finger& finger() const { return finger_; }
  bool back_pressed() const { return back_pressed_; }

 private:
  enum class Kind { press, move, release };
  struct Event {
    Kind kind;
    Point at;
  };

  std::deque<Event> queue_;
  Finger finger_;
  int backs_waiting_ = 0;
  bool back_pressed_ = false;
};

}  // namespace quibbins
