#pragma once

#include <utility>

#include "state/game_object.h"

/// A button acts on a release over it that follows a press on it. These are the game's ways of doing that.
namespace quibbins {

/// Swells under the finger, and forgets its press at any release.
class TapButton : public GameObject {
 protected:
  TapButton() { shape = Shape::picture(); }

  virtual void on_tap() = 0;

  void on_press() override;
  void on_enter() override;
  void on_leave() override;
  void on_release() override;
  void on_global_release() override;

  bool clicked = false;
};

/// Shrinks under the finger, and forgets its press two frames after the finger was last down.
class HoldButton : public GameObject {
 public:
  bool pause = false;  ///< It is out of use.

 protected:
  enum { kForgetPress, kFirstFreeAlarm };

  explicit HoldButton(double rest_scale = 1, double pressed_scale = 0.8);

  virtual void on_tap() = 0;

  void on_alarm(int which) override;
  void on_press() override;
  void on_enter() override;
  void on_leave() override;
  void on_global_hold() override;
  void on_release() override;

  bool pressed = false;

 private:
  double rest_scale_;
  double pressed_scale_;
};

/// A `HoldButton` that grows from nothing in its first 20 frames.
class GrowInButton : public HoldButton {
 protected:
  GrowInButton() { set_scale(0); }

  void on_step() override {
    if (!sizedone) sizedone = approach_scale(1, 0.05);
  }

 private:
  bool sizedone = false;
};

/// A button that is only a box, for a display that draws its own pictures. Its owner passes on the three
/// global pointer events, with whether the finger is inside. Sliding off it cancels the press for good.
struct BoxButton {
  void press(bool inside) { pressed = inside; }
  void hold(bool inside) { pressed = pressed && inside; }
  /// True when the button acts.
  bool release(bool inside) { return std::exchange(pressed, false) && inside; }

  bool pressed = false;
};

/// The bottom-left corner of the screen, from the view's corner: the way between the map and its rooms.
inline constexpr Box kCornerSignBox{-kFar, 1550, 300, kFar};

/// Draws a signpost in that corner. It leans while it is pressed.
void draw_corner_sign(Canvas& canvas, Sprite sign, bool pressed);

}  // namespace quibbins
