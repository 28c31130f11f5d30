#pragma once

#include <vector>

#include "drawing.h"
#include "files.h"

namespace quibbins::bake {

/// Renders the drawings at each density and packs them into an atlas file.
void write_atlas(const std::vector<Drawing>& drawings, const Path& file);

/// Writes the C++ names and tables of every sprite, font and sound into a folder.
void write_catalogue(const Path& assets, const Path& folder);

/// Writes a drawing's first frame as a PNG.
void write_picture(const Drawing& drawing, const Path& file);

/// Writes a PNG with every frame of the drawings side by side, on a ground given as "#rrggbb".
void write_sheet(const std::vector<Drawing>& drawings, double scale, const std::string& ground,
                 const Path& file);

}  // namespace quibbins::bake
