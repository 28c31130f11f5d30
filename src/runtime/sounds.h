#pragma once

#include <vector>

#include "runtime/services.h"

namespace quibbins {

/// A source of sound whose gain can be changed while it plays. It need not be freed.
enum class Emitter : int {};

/// What is playing. It counts the frames itself, so the game runs the same with or without a loudspeaker.
class Sounds {
 public:
  explicit Sounds(Audio& audio) : audio_(audio) {}

  Emitter make_emitter() { return Emitter{++last_id_}; }

  /// Plays once, on an emitter of its own.
  void play(Sound sound, double gain = 1) { start(sound, make_emitter(), gain, false); }
  void loop(Sound sound, Emitter emitter, double gain) { start(sound, emitter, gain, true); }
  void set_gain(Emitter emitter, double gain);
  /// Stops it wherever it plays.
  void stop(Sound sound);
  bool is_playing(Sound sound) const;
  std::size_t voices() const { return voices_.size(); }

  /// Lets a frame pass.
  void step();

 private:
  struct Voice {
    int id;
    Sound sound;
    Emitter emitter;
    double seconds_left;
  };

  void start(Sound sound, Emitter emitter, double gain, bool loop);

  Audio& audio_;
  std::vector<Voice> voices_;
  int last_id_ = 0;
};

}  // namespace quibbins
