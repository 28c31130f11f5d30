/*
 * Plays sounds by voice number through SDL_mixer. Until switch_on() has run, ask() keeps every
 * request in a queue; then the queue is replayed in order and later requests go straight to the
 * mixer, or are dropped if the device did not open. Effects are found by the channel that their
 * voice was given, while music has a single voice apart.
 */
#include "platform/speaker.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "platform/folders.h"
#include "platform/late_library.h"
#include "platform/sdl.h"

namespace quibbins {
namespace {

LOAD_LATE(kMixerLibrary, Mix_AllocateChannels);
LOAD_LATE(kMixerLibrary, Mix_CloseAudio);
LOAD_LATE(kMixerLibrary, Mix_FreeChunk);
LOAD_LATE(kMixerLibrary, Mix_FreeMusic);
LOAD_LATE(kMixerLibrary, Mix_GroupAvailable);
LOAD_LATE(kMixerLibrary, Mix_HaltChannel);
LOAD_LATE(kMixerLibrary, Mix_HaltMusic);
LOAD_LATE(kMixerLibrary, Mix_LoadMUS_RW);
LOAD_LATE(kMixerLibrary, Mix_LoadWAV_RW);
LOAD_LATE(kMixerLibrary, Mix_OpenAudio);
LOAD_LATE(kMixerLibrary, Mix_PlayChannel);
LOAD_LATE(kMixerLibrary, Mix_PlayMusic);
LOAD_LATE(kMixerLibrary, Mix_Quit);
LOAD_LATE(kMixerLibrary, Mix_Volume);
LOAD_LATE(kMixerLibrary, Mix_VolumeMusic);

constexpr int kSamplesPerSecond = 44100;
constexpr int kSamplesPerBlock = 1024;
constexpr int kChannels = 96;

// Full gain is SDL_mixer's 128, so 0.5 gives 64.
int volume_of(double gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

/// The sound device, once it is open. Music streams on a voice of its own, so no burst of effects can cut it.
class Mixer final : public Audio {
 public:
  Mixer(std::filesystem::path assets, Device& device) : assets_(std::move(assets)), device_(device) {
    Mix_AllocateChannels(kChannels);
  }

  ~Mixer() override {
    // Sounds have to be freed while the mixer is still open; left to the members' own destructors,
    // that would happen after it had closed.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  void play(int voice, Sound sound, double gain, bool loop) override {
    if (unplayable_.contains(sound)) return;
    // SDL_mixer counts the repeats after the first playing, and -1 goes on for ever.
    const int repeats = loop ? -1 : 0;

    if (info(sound).is_music) {
      // The 1 makes SDL_mixer close the file itself. Replacing the old music frees it, which also
      // stops it.
      music_.reset(Mix_LoadMUS_RW(open(sound), 1));
      if (!music_) return give_up(sound);
      // Noted first, because set_gain() knows the music by its voice.
      music_voice_ = voice;
      set_gain(voice, gain);
      Mix_PlayMusic(music_.get(), repeats);
      return;
    }

    auto& effect = effects_[sound];
    if (!effect) effect.reset(Mix_LoadWAV_RW(open(sound), 1));
    if (!effect) return give_up(sound);
    // The first idle channel. When all 96 are busy the new effect is dropped, and none that plays
    // is cut off.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    // The entry stays after the effect has ended, until the channel is taken again.
    voice_on_channel_[channel] = voice;
    // Set before playing, or the effect would start at the volume that the channel's last one
    // left.
    set_gain(voice, gain);
    Mix_PlayChannel(channel, effect.get(), repeats);
  }

  void set_gain(int voice, double gain) override {
    if (voice == music_voice_) Mix_VolumeMusic(volume_of(gain));
    if (const auto channel = channel_of(voice)) Mix_Volume(*channel, volume_of(gain));
  }

  void stop(int voice) override {
    if (voice == music_voice_) Mix_HaltMusic();
    if (const auto channel = channel_of(voice)) Mix_HaltChannel(*channel);
  }

 private:
  /// Nothing if the sound's file is not a plain one, which SDL_mixer takes for a sound it cannot decode.
  SDL_RWops* open(Sound sound) const { return open_plain_asset(assets_ / info(sound).file); }

  void give_up(Sound sound) {
    unplayable_.insert(sound);
    device_.log("a sound cannot be played: " + (assets_ / info(sound).file).string());
  }

  std::optional<int> channel_of(int voice) const {
    const auto* found = std::ranges::find(voice_on_channel_, voice);
    if (found == voice_on_channel_.end()) return std::nullopt;
    // The place in the array is the channel's number.
    return static_cast<int>(found - voice_on_channel_.begin());
  }

  std::filesystem::path assets_;
  Device& device_;
  std::map<Sound, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;  ///< Each is decoded when it is first played.
  std::set<Sound> unplayable_;
  std::array<int, kChannels> voice_on_channel_{};
  Owned<Mix_Music, Mix_FreeMusic> music_;
  int music_voice_ = 0;
};

}  // namespace

void Speaker::switch_on() {
  // Has to be set before the queue is replayed, or ask() would put every request back into it.
  on_ = true;
  // If either step fails, mixer_ stays null and the game goes on in silence.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(kSamplesPerSecond, AUDIO_S16SYS, 2, kSamplesPerBlock) == 0) {
    mixer_ = std::make_unique<Mixer>(assets_, device_);
  }
  for (Request& request : std::exchange(waiting_, {})) ask(std::move(request));
}

void Speaker::play(int voice, Sound sound, double gain, bool loop) {
  // Captured by value, since the request may run long after this call has returned.
  ask([=](Audio& mixer) { mixer.play(voice, sound, gain, loop); });
}

void Speaker::set_gain(int voice, double gain) {
  ask([=](Audio& mixer) { mixer.set_gain(voice, gain); });
}

void Speaker::stop(int voice) {
  ask([=](Audio& mixer) { mixer.stop(voice); });
}

void Speaker::ask(Request request) {
  if (!on_) return waiting_.push_back(std::move(request));
  if (mixer_) request(*mixer_);
}

}  // namespace quibbins
