#include "platform/desktop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/folders.h"

namespace quibbins {
namespace {

/// Closes a world at the end of a scope, or at a call of exit(). That is how Xlib answers a lost display.
class Closer {
 public:
  explicit Closer(World& world) { open_.reset(&world); }
  Closer(const Closer&) = delete;
  ~Closer() { open_.reset(); }

 private:
  static void close(World* world) { world->close(); }
  /// exit() unwinds no stack, but it does destroy its thread's objects, and before any static one.
  static inline thread_local Owned<World, close> open_;
};

/// SDL turns SIGTERM into a quit. A closed terminal does the same, unless the game was started with nohup.
void survive_signals() {
  if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
  // The write fails instead. A handler, unlike SIG_IGN, is not handed on to the browser.
  std::signal(SIGPIPE, [](int) {});
}

}  // namespace

Desktop::Desktop(const std::filesystem::path& assets, const std::string& graph_endpoint)
    : icon_(assets / "art/icon.png"),
      save_(user_data_folder(), *this),
      window_(assets),
      speaker_(assets, *this),
      social_(graph_endpoint, web_, prompts_, browser_) {
  survive_signals();
  window_.renderer().web_picture = [this](int picture) { return pictures_.surface(picture); };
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

  const Closer closer(world);
  Time::time_point due = Time::now();
  run_frame(world);
  // The first picture does not wait for these.
  speaker_.switch_on();
  window_.set_icon(icon_);

  while (world.running()) {
    // Time that was lost, to a prompt or a slow frame, is not made up for.
    due = std::max(due + kFrame, Time::now());
    std::this_thread::sleep_until(due);
    run_frame(world);
  }
}

void Desktop::run_frame(World& world) {
  window_.poll(world.input);
  if (window_.closed()) return world.close();
  pictures_.advance();
  world.run_frame();
  window_.show(world.canvas());
}

void Desktop::log(std::string_view line) { SDL_Log("%.*s", static_cast<int>(line.size()), line.data()); }

double Desktop::now() const {
  using std::chrono::system_clock;
  return static_cast<double>(system_clock::to_time_t(system_clock::now()));
}

}  // namespace quibbins
