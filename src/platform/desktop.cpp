#include "platform/desktop.h"

#include <chrono>
#include <thread>

#include "platform/folders.h"

namespace quibbins {

Desktop::Desktop(const std::filesystem::path& assets) : window_(assets), speaker_(assets), save_(user_data_folder()) {}

Services Desktop::services() {
  return {
      .device = *this,
      .clock = *this,
      .audio = speaker_,
      .storage = save_,
      .http = network_,
      .pictures = network_,
      .prompts = prompts_,
      .browser = network_,
      .social = network_,
      .ads = network_,
  };
}

void Desktop::run(World& world) {
  using Time = std::chrono::steady_clock;
  constexpr auto kFrame = Time::duration(std::chrono::seconds(1)) / kFramesPerSecond;

  for (Time::time_point due = Time::now(); world.running();) {
    window_.poll(world.input);
    if (window_.closed()) return world.close();
    world.run_frame();
    window_.show(world.canvas());
    // Time that was lost, to a prompt or a slow frame, is not made up for.
    due = std::max(due + kFrame, Time::now());
    std::this_thread::sleep_until(due);
  }
}

void Desktop::log(std::string_view line) { SDL_Log("%.*s", static_cast<int>(line.size()), line.data()); }

double Desktop::now() const {
  using std::chrono::system_clock;
  return static_cast<double>(system_clock::to_time_t(system_clock::now()));
}

}  // namespace quibbins
