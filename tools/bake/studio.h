#pragma once

#include <set>
#include <vector>

#include "drawing.h"
#include "svg_template.h"

namespace quibbins::bake {

/// Turns SVG files into drawings. It must outlive them.
class Studio {
 public:
  explicit Studio(const Path& assets) : palette_(read_table(assets / "art/palette.txt")) {}

  /// A drawing for each colour of each file.
  std::vector<Drawing> drawings(const std::vector<Path>& files);

  /// Every file that has been painted from so far.
  const std::set<Path>& sources() const { return sources_; }

 private:
  std::vector<std::string> names(const Path& file, const std::string& colours) const;
  void paint(cairo_t* cairo, const Path& file, const Area& box, int colour, int frame);

  Palette palette_;
  std::set<Path> sources_;
};

}  // namespace quibbins::bake
