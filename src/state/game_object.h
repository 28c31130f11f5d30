#pragma once

#include "assets/names.h"
#include "runtime/world.h"
#include "state/globals.h"
#include "state/level_view.h"
#include "state/save_file.h"
#include "state/settings.h"

namespace quibbins {

/// The world, with the state that this game keeps across its rooms.
class GameWorld : public World {
 public:
  GameWorld(const Services& outside, Settings build, std::uint64_t seed)
      : World(outside, seed), settings(std::move(build)), save_file(outside) {
    global.s_emit = sounds.make_emitter();
  }

  const Settings settings;
  Globals global;
  SaveFile save_file;
  LevelView level_view{global.zoomout};

 private:
  void on_game_end() override { save_file.catch_up(); }
};

/// The base of the game's objects.
class GameObject : public Instance {
 protected:
  GameWorld& game = static_cast<GameWorld&>(world);
  Globals& global = game.global;

  /// Writes saved variables to the file, in one go.
  template <class... Variables>
  void save(Variables&... variables) {
    game.save_file.save({&variables...});
  }

  /// Plays a sound once at the effects volume.
  void play_effect(Sound sound) { world.sounds.play(sound, global.soundvol / 100); }
  /// Loops a track at the music volume, unless it is playing already.
  void play_music(Sound track) {
    if (!world.sounds.is_playing(track)) world.sounds.loop(track, global.s_emit, global.musicvol / 100);
  }
  /// Loops a track from its start.
  void restart_music(Sound track) {
    world.sounds.stop(track);
    play_music(track);
  }
  /// Has the main track playing and no other, as every room outside a level does.
  void resume_main_track() {
    world.sounds.stop(Sound::winmusic123);
    play_music(Sound::music_track);
  }
  /// Makes the music that is playing follow the music volume.
  void apply_music_volume() { world.sounds.set_gain(global.s_emit, global.musicvol / 100); }
};

}  // namespace quibbins
