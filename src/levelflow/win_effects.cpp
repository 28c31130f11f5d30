#include "levelflow/layers.h"
#include "levelflow/types.h"

namespace quibbins {
namespace {

/// Slams down in a shower of confetti, and fades as the screen dims.
class Winsign_obj final : public GameObject {
  void on_create() override {
    sprite = Sprite::win_sign;
    depth = depths::kWinSign;
    set_scale(3);
    alpha = 0;
    alarm[0] = 80;
    world.create("Particle2", position());
    for (int piece = 0; piece < 48; ++piece) world.create("Confetti_obj", position());
  }

  void on_step() override {
    approach_scale(2, 0.05);
    // The opacity goes on to 2, so the fade only shows from its tenth frame.
    const bool fadeout = alarm[0] == kAlarmOff;
    if (approach(alpha, fadeout ? 0 : 2, 0.1) && fadeout) destroy();
  }
};

/// The jingle, and a moment later the win music in place of the main track.
class winsoundplayer final : public GameObject {
  void on_create() override {
    play_effect(Sound::win_jingle);
    alarm[0] = 10;
  }

  void on_alarm(int /*which*/) override {
    world.sounds.stop(Sound::music_track);
    play_music(Sound::winmusic123);
  }
};

}  // namespace

void add_win_effect_types(Registry& types) {
  types.add<Winsign_obj>("Winsign_obj");
  types.add<winsoundplayer>("winsoundplayer");
  kWinWipe.add_type(types);
}

}  // namespace quibbins
