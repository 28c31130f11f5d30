#pragma once

#include <vector>

#include "drawing.h"
#include "files.h"

namespace quibbins::bake {

/// A font, baked as a sprite: the outline of each printable ASCII character, then the fill of each.
/// A glyph's origin is the pen's place, halfway up a capital.
struct Font {
  std::string name;
  double capital_height;
  std::vector<double> advances;
  Drawing glyphs;
};

/// Reads the table of fonts, and makes their face known to the pictures too.
std::vector<Font> load_fonts(const Path& assets);

}  // namespace quibbins::bake
