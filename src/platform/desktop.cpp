#include "platform/desktop.h"

#include <chrono>
#include <thread>

#include "platform/folders.h"

namespace quibbins {

Desktop::Desktop(const std::filesystem::path& assets, const std::string& graph_endpoint)
    : window_(assets),
      speaker_(assets),
      save_(user_data_folder()),
      social_(graph_endpoint, web_, prompts_, browser_) {
  window_.renderer().web_picture = [this](int picture) {
    return pictures_.texture(picture, window_.renderer().sdl());
  };
}

Services Desktop::services() {
  return {
      .device = *this,
      .clock = *this,
      .audio = speaker_,
      .storage = save_,
      .http = web_,
      .pictures = pictures_,
      .prompts = prompts_,
      .browser = browser_,
      .social = social_,
      .ads = adverts_,
  };
}

void Desktop::run(World& world) {
  using Time = std::chrono::steady_clock;
  constexpr auto kFrame = Time::duration(std::chrono::seconds(1)) / kFramesPerSecond;

  for (Time::time_point due = Time::now(); world.running();) {
    run_frame(world);
    // Time that was lost, to a prompt or a slow frame, is not made up for.
    due = std::max(due + kFrame, Time::now());
    std::this_thread::sleep_until(due);
  }
}

void Desktop::run_frame(World& world) {
  window_.poll(world.input);
  if (window_.closed()) return world.close();
  world.run_frame();
  window_.show(world.canvas());
}

void Desktop::log(std::string_view line) { SDL_Log("%.*s", static_cast<int>(line.size()), line.data()); }

double Desktop::now() const {
  using std::chrono::system_clock;
  return static_cast<double>(system_clock::to_time_t(system_clock::now()));
}

}  // namespace quibbins
