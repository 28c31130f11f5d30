#pragma once

#include "state/game_object.h"

namespace quibbins {

/// The "+120" of a reward, at a fixed place on the screen. It stays for a while, fades and is gone.
class RewardText final : public GameObject {
 public:
  /// `backing` has a frame for each number of digits.
  RewardText(Point on_screen, Anchor anchor, int frames_before_fading, double fade, Sprite backing = {})
      : on_screen_(on_screen), anchor_(anchor), fade_(fade) {
    sprite = backing;
    depth = kDepth;
    alarm[0] = frames_before_fading;
  }

  double amount = 0;

 private:
  static constexpr double kDepth = -950;

  void on_step() override {
    if (alarm[0] == kAlarmOff && approach(alpha, 0, fade_)) destroy();
  }

  void on_draw(Canvas& canvas) override {
    const std::string digits = number_text(amount);
    const Point place = world.view.corner() + on_screen_;
    canvas.sprite(sprite, place, {.frame = static_cast<int>(digits.size()) - 1, .alpha = alpha});
    canvas.text(Font::Win_font, "+" + digits, place, {.anchor = anchor_, .scale = 1.5, .alpha = alpha});
  }

  Point on_screen_;
  Anchor anchor_;
  double fade_;
};

}  // namespace quibbins
