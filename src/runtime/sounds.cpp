/*
 * Tracks the playing voices by counting frames and passes each start, gain change and stop on to
 * the audio service. Because the service is never asked what is playing, step() has to run once a
 * frame for finished voices to leave the list.
 */
#include "runtime/sounds.h"

#include <algorithm>
#include <limits>

#include "runtime/numbers.h"

namespace quibbins {
namespace {

double audible(double gain) { return std::clamp(gain, 0.0, 1.0); }

}  // namespace

void Sounds::start(Sound sound, Emitter emitter, double gain, bool loop) {
  // Voices and emitters draw on one counter, so no number is given out twice. A loop lasts for an
  // infinite time and leaves the list only through stop().
  voices_.push_back(
      {++last_id_, sound, emitter, loop ? std::numeric_limits<double>::infinity() : info(sound).seconds});
  audio_.play(last_id_, sound, audible(gain), loop);
}

void Sounds::set_gain(Emitter emitter, double gain) {
  for (const Voice& voice : voices_) {
    if (voice.emitter == emitter) audio_.set_gain(voice.id, audible(gain));
  }
}

void Sounds::stop(Sound sound) {
  std::erase_if(voices_, [&](const Voice& voice) {
    if (voice.sound == sound) audio_.stop(voice.id);
    return voice.sound == sound;
  });
}

bool Sounds::is_playing(Sound sound) const { return std::ranges::count(voices_, sound, &Voice::sound) > 0; }

void Sounds::step() {
  for (Voice& voice : voices_) voice.seconds_left -= 1.0 / kFramesPerSecond;
  std::erase_if(voices_, [](const Voice& voice) { return voice.seconds_left <= 0; });
}

}  // namespace quibbins
