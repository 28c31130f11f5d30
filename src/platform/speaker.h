#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>

#include "platform/sdl.h"
#include "runtime/services.h"

namespace quibbins {

/// Plays through SDL_mixer, or silently when there is no sound device. Music streams on a voice of its own,
/// so no burst of effects can cut it.
class Speaker final : public Audio {
 public:
  explicit Speaker(std::filesystem::path assets);
  ~Speaker() override;

  void play(int voice, Sound sound, double gain, bool loop) override;
  void set_gain(int voice, double gain) override;
  void stop(int voice) override;

 private:
  static constexpr int kChannels = 96;

  std::optional<int> channel_of(int voice) const;

  std::filesystem::path assets_;
  bool open_ = false;
  std::map<Sound, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;  ///< Each is decoded when it is first played.
  std::array<int, kChannels> voice_on_channel_{};
  Owned<Mix_Music, Mix_FreeMusic> music_;
  int music_voice_ = 0;
};

}  // namespace quibbins
