#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/services.h"

namespace quibbins {

/// Plays through SDL_mixer, or silently when there is no sound device. A sound that cannot be read once the
/// game is up, because an upgrade removed it for example, is logged once and not played.
class Speaker final : public Audio {
 public:
  Speaker(std::filesystem::path assets, Device& device) : assets_(std::move(assets)), device_(device) {}

  /// Opens the sound device, which takes a while. What is asked before that waits for it.
  void switch_on();

  void play(int voice, Sound sound, double gain, bool loop) override;
  void set_gain(int voice, double gain) override;
  void stop(int voice) override;

 private:
  using Request = std::function<void(Audio&)>;

  void ask(Request request);

  std::filesystem::path assets_;
  Device& device_;
  bool on_ = false;
  std::vector<Request> waiting_;
  std::unique_ptr<Audio> mixer_;
};

}  // namespace quibbins
