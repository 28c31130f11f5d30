/*
 * Keeps a picture as texels that cairo paints into directly, and derives smaller, cropped and
 * unmultiplied copies from it. Reading goes through at(), which repeats the edge, so those copies
 * may reach past the border. Painting and pasting write to the texels themselves, without such
 * clamping.
 */
#include "bitmap.h"

#include <algorithm>

namespace quibbins::bake {
namespace {

/// Several texels added up.
struct Sum {
  int blue = 0, green = 0, red = 0, alpha = 0;

  void add(const Texel& texel) {
    blue += texel.blue;
    green += texel.green;
    red += texel.red;
    alpha += texel.alpha;
  }
};

// Rounds to the nearest: 10 by 4 is (10 + 2) / 4 = 3. Dividing by 0 gives 0, which a texel with
// nothing but clear ones around it relies on.
std::uint8_t divide(int amount, int by) {
  return static_cast<std::uint8_t>(by == 0 ? 0 : std::min(255, (amount + by / 2) / by));
}

}  // namespace

void set_colour(cairo_t* cairo, const std::string& hex) {
  const auto channel = [&](int at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0; };
  cairo_set_source_rgb(cairo, channel(1), channel(3), channel(5));
}

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), texels_(static_cast<std::size_t>(width) * height) {}

// The bitmap must have at least one texel, as clamping needs a lower bound that is not above the
// upper.
const Texel& Bitmap::at(int x, int y) const {
  return texels_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
}

void Bitmap::paint(const std::function<void(cairo_t*)>& painter) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(texels_.data()), CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
  cairo_t* cairo = cairo_create(surface);
  painter(cairo);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
}

// The other bitmap has to fit at (x, y), because nothing is clipped.
void Bitmap::paste(const Bitmap& other, int x, int y) {
  for (int row = 0; row < other.height_; ++row) {
    std::copy_n(&other.at(0, row), other.width_, &texels_[(y + row) * width_ + x]);
  }
}

Bitmap Bitmap::halved() const {
  // Odd sizes round up: a width of 5 gives 3, and the last column reads texel 4 twice through the
  // clamping.
  Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < half.height_; ++y) {
    for (int x = 0; x < half.width_; ++x) {
      Sum sum;
      for (int corner = 0; corner < 4; ++corner) sum.add(at(2 * x + corner % 2, 2 * y + corner / 2));
      half.texels_[y * half.width_ + x] = {divide(sum.blue, 4), divide(sum.green, 4), divide(sum.red, 4),
                                           divide(sum.alpha, 4)};
    }
  }
  return half;
}

Bitmap Bitmap::crop(const Area& area) const {
  Bitmap part(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) part.texels_[y * area.width + x] = at(area.x + x, area.y + y);
  }
  return part;
}

Area Bitmap::trim(const Area& area) const {
  // The bounds start inside out, so the first visible texel sets them all, and right stays -1 if
  // there is none.
  int left = width_, top = height_, right = -1, bottom = -1;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (at(x, y).alpha == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {};
  left = std::max(left - 1, area.x);
  top = std::max(top - 1, area.y);
  // The ends are exclusive, hence the 2: if columns 3 to 5 of 0 to 9 show, left is 2 and the width
  // is 7 - 2 = 5.
  return {left, top, std::min(right + 2, area.x + area.width) - left,
          std::min(bottom + 2, area.y + area.height) - top};
}

bool Bitmap::opaque() const {
  return std::ranges::all_of(texels_, [](const Texel& texel) { return texel.alpha == 255; });
}

std::vector<atlas::Rgba> Bitmap::straight_rgba() const {
  std::vector<atlas::Rgba> straight;
  straight.reserve(texels_.size());
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Sum sum;
      sum.add(at(x, y));
      if (sum.alpha == 0) {
        // The neighbours' sums are weighted by opacity already, so clear ones add nothing to the
        // colour. The alpha stored below is still the texel's own.
        for (int around = 0; around < 9; ++around) sum.add(at(x - 1 + around % 3, y - 1 + around / 3));
      }
      // Undoes the multiplication: 64 at an opacity of 128 becomes 64 * 255 / 128, rounded to 128.
      const auto plain = [&](int colour) { return divide(colour * 255, sum.alpha); };
      straight.push_back({plain(sum.red), plain(sum.green), plain(sum.blue), at(x, y).alpha});
    }
  }
  return straight;
}

}  // namespace quibbins::bake
