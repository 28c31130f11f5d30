/*
 * Reads a table of font styles and turns each into its measurements and a drawing of its glyphs. A
 * face row installs a font file for the rows after it, and each other row makes one font from that
 * face. The drawing has two frames for each glyph, the outline in the first half and the fill in
 * the second, and they are painted only when it is rendered.
 */
#include "fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <stdexcept>

namespace quibbins::bake {
namespace {

constexpr char kFirstGlyph = ' ';
// From space, 32, to tilde, 126, both included: 95 glyphs.
constexpr int kGlyphs = '~' - kFirstGlyph + 1;

/// One row of the table.
struct Style {
  // The paint function of a font keeps a copy of this pointer, so the face has to outlive the
  // drawing.
  cairo_font_face_t* face;
  double size;
  double outline;
  std::string fill;
  std::string ink;

  void select(cairo_t* cairo) const {
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would fit shapes and advances to the pixel grid, and what is measured at one scale
    // would not match what is rendered at another.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
    cairo_set_font_face(cairo, face);
    cairo_set_font_size(cairo, size);
  }

  cairo_text_extents_t measure(const std::string& text) const {
    cairo_text_extents_t extents{};
    // The bitmap serves only to get a cairo context; nothing is drawn.
    Bitmap(1, 1).paint([&](cairo_t* cairo) {
      select(cairo);
      cairo_text_extents(cairo, text.c_str(), &extents);
    });
    return extents;
  }
};

// Both halves of the frames map to the same characters: 33 and 33 + 95 = 128 are both "A".
std::string glyph(int index) { return {static_cast<char>(kFirstGlyph + index % kGlyphs)}; }

void paint_glyph(cairo_t* cairo, const Style& style, double baseline, int frame) {
  style.select(cairo);
  const auto trace = [&](double drop) {
    cairo_move_to(cairo, 0, baseline + drop);
    cairo_text_path(cairo, glyph(frame).c_str());
  };
  trace(0);
  if (frame >= kGlyphs) {
    set_colour(cairo, style.fill);
    cairo_fill(cairo);
    return;
  }
  trace(style.outline / 2);  // The outline is heavier below, as a shadow.
  set_colour(cairo, style.ink);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  // Half of a stroke falls inside the shape, so an outline of 3 needs a width of 6.
  cairo_set_line_width(cairo, 2 * style.outline);
  cairo_stroke(cairo);
}

/// Makes the file the only font there is, so that every machine bakes the same.
cairo_font_face_t* install_face(const Path& file) {
  const auto* name = reinterpret_cast<const FcChar8*>(file.c_str());
  FcConfig* config = FcConfigCreate();
  if (FcConfigAppFontAddFile(config, name) == FcFalse) {
    throw std::runtime_error("cannot read " + file.string());
  }
  // Cairo looks the pattern up in the current configuration, so this has to come first.
  FcConfigSetCurrent(config);
  return cairo_ft_font_face_create_for_pattern(FcPatternBuild(nullptr, FC_FILE, FcTypeString, name, nullptr));
}

Font make_font(const std::string& name, const Style& style, int density) {
  const double capital_height = style.measure("H").height;
  // The size is rounded up to a multiple of 8, 30 to 32, so half of it stays whole.
  const int em = static_cast<int>(std::ceil(style.size / 8)) * 8;
  // Everything is captured by value, as painting happens after this function has returned. Half
  // the capital height as baseline centres capitals on the origin: a height of 20 spans -10 to 10.
  const auto paint = [=](cairo_t* cairo, int frame) { paint_glyph(cairo, style, capital_height / 2, frame); };
  Font font{name,
            capital_height,
            {},
            {name + "_glyphs", {-em / 2, -em, 2 * em, 2 * em}, 2 * kGlyphs, density, paint}};
  for (int index = 0; index < kGlyphs; ++index) {
    // The outline takes room beside the glyph too: an outline of 2 adds 3 to a space and 0.8 to
    // the others.
    font.advances.push_back(style.measure(glyph(index)).x_advance +
                            style.outline * (glyph(index) == " " ? 1.5 : 0.4));
  }
  return font;
}

}  // namespace

std::vector<Font> load_fonts(const Path& assets) {
  std::vector<Font> fonts;
  cairo_font_face_t* face = nullptr;
  for (const auto& row : read_table(assets / "fonts/fonts.txt")) {
    if (row.at(0) == "face") {
      face = install_face(assets / "fonts" / row.at(1));
    } else {
      // The columns are name, size, outline, fill, ink and density; a missing one makes at()
      // throw.
      const Style style{face, std::stod(row.at(1)), std::stod(row.at(2)), row.at(3), row.at(4)};
      fonts.push_back(make_font(row[0], style, std::stoi(row.at(5))));
    }
  }
  return fonts;
}

}  // namespace quibbins::bake
