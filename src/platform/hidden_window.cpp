/*
 * Draws canvases into a window that is not shown, then hands the picture back as a surface or
 * writes it to a PNG file. Each picture starts cleared, so nothing of an earlier canvas remains.
 */
#include "platform/hidden_window.h"

#include <SDL_image.h>

#include "platform/folders.h"
#include "platform/late_library.h"

namespace quibbins {

LOAD_LATE(kImageLibrary, IMG_SavePNG);

HiddenWindow::HiddenWindow(int width, int height)
    : sdl_(SDL_CreateWindow("Quibbins", 0, 0, width, height, SDL_WINDOW_HIDDEN)),
      renderer_(sdl_.get(), find_assets()) {}

Surface HiddenWindow::draw(const Canvas& canvas) {
  renderer_.clear();
  renderer_.draw(canvas);
  return renderer_.capture();
}

void HiddenWindow::write_png(const Canvas& canvas, const std::string& file) {
  if (IMG_SavePNG(draw(canvas).get(), file.c_str()) != 0) fail_in_sdl("cannot write " + file);
}

}  // namespace quibbins
