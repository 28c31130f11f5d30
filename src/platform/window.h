#pragma once

#include <optional>

#include "platform/renderer.h"
#include "runtime/input.h"

namespace quibbins {

/// SDL's video side, for as long as this lives.
class Video {
 public:
  enum class Target { screen, memory };

  /// Throws when there is no display.
  explicit Video(Target target);
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

/// The game's window: it shows canvases, and turns the mouse, the touch screen and the keys into input.
class Window {
 public:
  explicit Window(const std::filesystem::path& assets);

  void set_icon(const std::filesystem::path& picture);

  /// Passes on everything that has happened since it was last called.
  void poll(Input& input);
  void handle(const SDL_Event& event, Input& input);
  bool closed() const { return closed_; }

  /// The canvas must last until the next one is shown. A hidden or minimised window draws nothing.
  void show(const Canvas& canvas);
  void show_over_last(const Canvas& overlay);
  Renderer& renderer() { return renderer_; }

 private:
  /// Tells one finger, or the mouse, from another.
  using Pointer = SDL_FingerID;
  static constexpr Pointer kMouse = -1;

  /// A press on the black bars is none.
  void press(Pointer pointer, Point in_window, Input& input);
  void move(Pointer pointer, Point in_window, Input& input) const;
  void release(Pointer pointer, Input& input);
  Point size() const;
  Point to_screen(Point in_window) const;

  Video video_{Video::Target::screen};
  Owned<SDL_Window, SDL_DestroyWindow> sdl_;
  Renderer renderer_;
  std::optional<Pointer> first_pointer_;  ///< The one that is down; any other is ignored.
  bool closed_ = false;
  const Canvas* last_ = nullptr;
};

}  // namespace quibbins
