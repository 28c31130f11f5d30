/*
 * Turns presses and releases into on_tap for two kinds of button, and draws the corner sign. Both
 * kinds keep the press in a flag and act only if it is still set when the finger lifts over them.
 */
#include "widgets/buttons.h"

namespace quibbins {
namespace {

constexpr double kSwollen = 1.2;

}  // namespace

void TapButton::on_press() {
  clicked = true;
  set_scale(kSwollen);
}

void TapButton::on_enter() {
  if (clicked) set_scale(kSwollen);
}

void TapButton::on_leave() {
  if (clicked) set_scale(1);
}

void TapButton::on_release() {
  if (!clicked) return;
  set_scale(1);
  on_tap();
}

// This clears the flag that on_release tests, so a tap counts only if on_release runs first.
void TapButton::on_global_release() {
  if (std::exchange(clicked, false)) set_scale(1);
}

HoldButton::HoldButton(double rest_scale, double pressed_scale)
    : rest_scale_(rest_scale), pressed_scale_(pressed_scale) {
  shape = Shape::picture();
  set_scale(rest_scale);
}

void HoldButton::on_alarm(int which) {
  if (which == kForgetPress) pressed = false;
}

void HoldButton::on_press() {
  if (pause) return;
  pressed = true;
  set_scale(pressed_scale_);
}

void HoldButton::on_enter() {
  if (!pause && pressed) set_scale(pressed_scale_);
}

void HoldButton::on_leave() {
  if (!pause) set_scale(rest_scale_);
}

void HoldButton::on_global_hold() {
  // Each held frame winds the alarm back to 2, so it runs out only once the holding stops, and the
  // release still finds the press.
  if (!pause) alarm[kForgetPress] = 2;
}

void HoldButton::on_release() {
  if (pause) return;
  set_scale(rest_scale_);
  if (pressed) on_tap();
}

void draw_corner_sign(Canvas& canvas, Sprite sign, bool pressed) {
  canvas.sprite(sign, canvas.view.corner() + Point{pressed ? -20.0 : 0.0, kScreenHeight},
                {.angle = pressed ? -10.0 : 0.0});
}

}  // namespace quibbins
