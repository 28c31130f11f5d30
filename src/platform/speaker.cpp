#include "platform/speaker.h"

#include <algorithm>
#include <cmath>

namespace quibbins {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kSamplesPerBlock = 1024;

int volume_of(double gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

}  // namespace

Speaker::Speaker(std::filesystem::path assets) : assets_(std::move(assets)) {
  open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
          Mix_OpenAudio(kSamplesPerSecond, AUDIO_S16SYS, 2, kSamplesPerBlock) == 0;
  if (open_) Mix_AllocateChannels(kChannels);
}

Speaker::~Speaker() {
  if (!open_) return;
  music_.reset();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

void Speaker::play(int voice, Sound sound, double gain, bool loop) {
  if (!open_) return;
  const std::filesystem::path file = assets_ / info(sound).file;
  const int repeats = loop ? -1 : 0;

  if (info(sound).is_music) {
    music_.reset(Mix_LoadMUS(file.c_str()));
    music_voice_ = voice;
    set_gain(voice, gain);
    Mix_PlayMusic(music_.get(), repeats);
    return;
  }

  auto& effect = effects_[sound];
  if (!effect) effect.reset(Mix_LoadWAV(file.c_str()));
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return;
  voice_on_channel_[channel] = voice;
  set_gain(voice, gain);
  Mix_PlayChannel(channel, effect.get(), repeats);
}

void Speaker::set_gain(int voice, double gain) {
  if (voice == music_voice_) Mix_VolumeMusic(volume_of(gain));
  if (const auto channel = channel_of(voice)) Mix_Volume(*channel, volume_of(gain));
}

void Speaker::stop(int voice) {
  if (voice == music_voice_) Mix_HaltMusic();
  if (const auto channel = channel_of(voice)) Mix_HaltChannel(*channel);
}

std::optional<int> Speaker::channel_of(int voice) const {
  const auto* found = std::ranges::find(voice_on_channel_, voice);
  if (found == voice_on_channel_.end()) return std::nullopt;
  return static_cast<int>(found - voice_on_channel_.begin());
}

}  // namespace quibbins
