#pragma once

#include "state/game_object.h"

namespace quibbins {

/// Plays one sound at the effects volume as it is created, and goes after 100 frames.
class SoundPlayer final : public GameObject {
 public:
  explicit SoundPlayer(Sound sound) : sound_(sound) {}

 private:
  void on_create() override {
    play_effect(sound_);
    alarm[0] = 100;
  }

  void on_alarm(int /*which*/) override { destroy(); }

  Sound sound_;
};

}  // namespace quibbins
