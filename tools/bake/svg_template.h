#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "files.h"

namespace quibbins::bake {

using Attributes = std::map<std::string, std::string>;

/// The rows of the palette: a colour's name, then its shades.
using Palette = std::vector<std::vector<std::string>>;

/// The attributes of a file's root element.
Attributes read_root(const Path& svg);

/// One frame of a picture in one colour, as a plain SVG document with every borrowed part copied in.
/// The files that went into it are added to `sources`. docs/pictures.md describes the conventions.
std::string expand_svg(const Path& svg, const Palette& palette, int colour, int frame,
                       std::set<Path>& sources);

}  // namespace quibbins::bake
