#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/page_codec.h"

namespace quibbins::bake {

struct Area {
  int x, y, width, height;
};

/// Paints with "#rrggbb" from now on.
void set_colour(cairo_t* cairo, const std::string& hex);

/// One texel, laid out as cairo has it: the colours already multiplied by the opacity.
struct Texel {
  std::uint8_t blue, green, red, alpha;
};

class Bitmap {
 public:
  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  void paint(const std::function<void(cairo_t*)>& painter);
  void paste(const Bitmap& other, int x, int y);

  /// Half as wide and high, each texel the mean of four.
  Bitmap halved() const;
  /// A copy of an area; where that lies outside, the edge repeats.
  Bitmap crop(const Area& area) const;
  /// The part of `area` that shows, with a texel of margin. Its width is 0 when nothing does.
  Area trim(const Area& area) const;

  bool opaque() const;
  /// A clear texel takes its neighbours' colour, so that scaling gives no dark fringe.
  std::vector<atlas::Rgba> straight_rgba() const;

 private:
  const Texel& at(int x, int y) const;

  int width_;
  int height_;
  std::vector<Texel> texels_;
};

}  // namespace quibbins::bake
