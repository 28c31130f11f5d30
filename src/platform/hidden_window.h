#pragma once

#include "platform/window.h"

namespace quibbins {

/// The game's own renderer with no display, for the tools.
class HiddenWindow {
 public:
  HiddenWindow(int width, int height);

  /// Draws a canvas and reads the picture back.
  Surface draw(const Canvas& canvas);
  void write_png(const Canvas& canvas, const std::string& file);
  Renderer& renderer() { return renderer_; }

 private:
  Video video_{Video::Target::memory};
  Owned<SDL_Window, SDL_DestroyWindow> sdl_;
  Renderer renderer_;
};

}  // namespace quibbins
