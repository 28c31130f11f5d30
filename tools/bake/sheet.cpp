/*
 * Places the frames of some drawings in rows, paints them with captions on one bitmap and saves it
 * as a PNG. The whole layout is worked out first, because the bitmap's size follows from it. Both
 * public functions write the file from inside the paint callback, while the cairo context is at
 * hand.
 */
#include <algorithm>
#include <cmath>

#include "outputs.h"

namespace quibbins::bake {
namespace {

constexpr int kRowWidth = 1900;
constexpr int kGap = 8;
constexpr int kCaptionHeight = 18;

/// A frame and its place on the sheet.
struct Cutting {
  // Borrowed from the caller's vector, which must stay alive and unchanged until the sheet is
  // painted.
  const Drawing* drawing;
  int frame;
  // In pixels of the sheet, already scaled; the caption's strip lies below it and is not included.
  Area place;
};

std::vector<Cutting> lay_out(const std::vector<Drawing>& drawings, double scale) {
  std::vector<Cutting> cuttings;
  int x = kGap, y = kGap, row_height = 0;
  for (const Drawing& drawing : drawings) {
    // Rounded up so that a fraction of a pixel is not cut off: 33 units at scale 1.5 take 50
    // pixels.
    const auto width = static_cast<int>(std::ceil(drawing.box.width * scale));
    const auto height = static_cast<int>(std::ceil(drawing.box.height * scale));
    for (int frame = 0; frame < drawing.frames; ++frame) {
      // Frames 500 wide start at 8, 516 and 1024; a fourth at 1532 would end at 2032, so it opens
      // a new row. A frame wider than a whole row stays at the row's start, since wrapping there
      // would only add an empty row.
      if (x > kGap && x + width > kRowWidth) {
        y += row_height + kCaptionHeight + kGap;
        x = kGap;
        row_height = 0;
      }
      cuttings.push_back({&drawing, frame, {x, y, width, height}});
      x += width + kGap;
      row_height = std::max(row_height, height);
    }
  }
  return cuttings;
}

void paint_cutting(cairo_t* cairo, const Cutting& cutting, double scale) {
  const auto& [drawing, frame, place] = cutting;
  cairo_save(cairo);
  cairo_rectangle(cairo, place.x, place.y, place.width, place.height);
  cairo_set_source_rgba(cairo, 0, 0, 0, 0.05);
  cairo_fill(cairo);
  cairo_move_to(cairo, place.x, place.y + place.height + kCaptionHeight - 4);
  cairo_set_source_rgb(cairo, 0, 0, 0);
  cairo_set_font_size(cairo, 13);
  cairo_show_text(cairo, (frame == 0 ? drawing->name : std::to_string(frame)).c_str());
  // Showing text leaves a current point behind, which must not get into the clip path.
  cairo_new_path(cairo);
  cairo_translate(cairo, place.x, place.y);
  cairo_scale(cairo, scale, scale);
  cairo_rectangle(cairo, 0, 0, drawing->box.width, drawing->box.height);
  cairo_clip(cairo);
  // Brings the box's own corner, which need not be at zero, to the corner of the place.
  cairo_translate(cairo, -drawing->box.x, -drawing->box.y);
  drawing->paint(cairo, frame);
  cairo_restore(cairo);
}

void write_png(cairo_t* cairo, const Path& file) {
  if (cairo_surface_write_to_png(cairo_get_target(cairo), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace

void write_picture(const Drawing& drawing, const Path& file) {
  drawing.render(0).paint([&](cairo_t* cairo) { write_png(cairo, file); });
}

void write_sheet(const std::vector<Drawing>& drawings, double scale, const std::string& ground,
                 const Path& file) {
  const std::vector<Cutting> cuttings = lay_out(drawings, scale);
  // Starting from 1 keeps the bitmap's size valid when there are no drawings.
  int width = 1, height = 1;
  for (const Cutting& cutting : cuttings) {
    width = std::max(width, cutting.place.x + cutting.place.width + kGap);
    height = std::max(height, cutting.place.y + cutting.place.height + kCaptionHeight + kGap);
  }
  Bitmap(width, height).paint([&](cairo_t* cairo) {
    set_colour(cairo, ground);
    cairo_paint(cairo);
    for (const Cutting& cutting : cuttings) paint_cutting(cairo, cutting, scale);
    write_png(cairo, file);
  });
}

}  // namespace quibbins::bake
