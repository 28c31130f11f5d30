#pragma once

#include <functional>
#include <string>

#include "bitmap.h"

namespace quibbins::bake {

/// A sprite that is yet to be rendered: one colour of a picture, or the glyphs of a font.
struct Drawing {
  std::string name;
  Area box;  ///< Room pixels, from the origin.
  int frames;
  int density;  ///< The most texels per room pixel.
  /// Paints a frame in room pixels, with the origin at (0, 0).
  std::function<void(cairo_t*, int frame)> paint;

  Bitmap render(int frame) const {
    Bitmap bitmap(box.width * density, box.height * density);
    bitmap.paint([&](cairo_t* cairo) {
      cairo_scale(cairo, density, density);
      cairo_translate(cairo, -box.x, -box.y);
      paint(cairo, frame);
    });
    return bitmap;
  }
};

}  // namespace quibbins::bake
