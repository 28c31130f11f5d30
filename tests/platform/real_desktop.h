#pragma once

#include <chrono>
#include <thread>

#include "headless/temporary_folder.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "support/playing.h"

namespace quibbins {

/// Tries for ten seconds at most.
inline bool eventually(const std::function<bool()>& holds) {
  using namespace std::chrono_literals;
  const auto end = std::chrono::steady_clock::now() + 10s;
  for (; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(1ms)) {
    if (holds()) return true;
  }
  return false;
}

inline void push(SDL_Event event) { SDL_PushEvent(&event); }

/// The game on the desktop's own services, with drivers that need no display. The picture is 90 x 160,
/// between black bars of 45.
struct RealDesktop {
  explicit RealDesktop(const std::string& endpoint = "") : desktop(set_up(), endpoint) {
    SDL_SetWindowSize(window(), 180, 160);
    desktop.run_frame(game);
  }

  std::filesystem::path set_up() const {
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return find_assets();
  }

  static SDL_Window* window() {
    Uint32 id = 1;
    while (SDL_GetWindowFromID(id) == nullptr) ++id;
    return SDL_GetWindowFromID(id);
  }

  /// Queues a finger's event at a place on the game's screen.
  static void touch(Uint32 type, Point place, SDL_FingerID finger = 1) {
    SDL_Event event{.type = type};
    event.tfinger.fingerId = finger;
    event.tfinger.x = static_cast<float>(0.25 + place.x / kScreenWidth / 2);
    event.tfinger.y = static_cast<float>(place.y / kScreenHeight);
    push(event);
  }
  static void tap(Point place) {
    touch(SDL_FINGERDOWN, place);
    touch(SDL_FINGERUP, place);
  }

  void run(int frames) {
    for (; frames > 0; --frames) desktop.run_frame(game);
  }

  static Uint32 middle_pixel() {
    const SDL_Rect middle{90, 80, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(SDL_GetRenderer(window()), &middle, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    return pixel;
  }

  TemporaryFolder folder;
  Desktop desktop;
  Game game{desktop.services(), Player::example_settings(), QUIBBINS_SOURCE_ASSETS, 1};
};

}  // namespace quibbins
