/*
 * Makes one drawing for each colour of each SVG file, reading only the root element at that point.
 * The real work waits in each drawing's callback, which expands the file for its colour and frame
 * and hands the text to librsvg. The set of sources therefore grows during painting, and is
 * complete only once the drawings have been rendered.
 */
#include "studio.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

namespace quibbins::bake {
namespace {

constexpr int kLargestSmallSide = 512;

// A decimal point is refused because stoi would quietly drop the fraction, turning 10.5 into 10. A
// missing viewBox arrives here as an empty string and is refused too.
Area parse_box(const Path& file, const std::string& view_box) {
  const auto numbers = split(view_box);
  if (numbers.size() != 4 || view_box.find('.') != std::string::npos) {
    throw std::runtime_error(file.string() + ": the viewBox must be four whole numbers");
  }
  return {std::stoi(numbers[0]), std::stoi(numbers[1]), std::stoi(numbers[2]), std::stoi(numbers[3])};
}

void render_svg(cairo_t* cairo, const std::string& svg, const Area& box) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (handle != nullptr) {
    // The viewport equals the viewBox, so one unit of the picture stays one unit of the context,
    // and the picture keeps its own coordinates.
    const RsvgRectangle viewport{1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height};
    rsvg_handle_render_document(handle, cairo, &viewport, &error);
    g_object_unref(handle);
  }
  if (error != nullptr) throw std::runtime_error(error->message);
}

}  // namespace

std::vector<Drawing> Studio::drawings(const std::vector<Path>& files) {
  std::vector<Drawing> drawings;
  for (const Path& file : files) {
    Attributes root = read_root(file);
    const Area box = parse_box(file, root["viewBox"]);
    root.try_emplace("data-frames", "1");
    // Only a default, as try_emplace keeps what the file says: 512 x 512 gets density 2, 600 x 100
    // gets 1.
    root.try_emplace("data-density", std::max(box.width, box.height) > kLargestSmallSide ? "1" : "2");
    // The index is a row of the palette, so the names must come in the palette's order.
    for (int colour = 0; const std::string& name : names(file, root["data-colours"])) {
      drawings.push_back({name, box, std::stoi(root["data-frames"]), std::stoi(root["data-density"]),
                          [=, this](cairo_t* cairo, int frame) { paint(cairo, file, box, colour, frame); }});
      ++colour;
    }
  }
  return drawings;
}

std::vector<std::string> Studio::names(const Path& file, const std::string& colours) const {
  const std::string stem = file.stem();
  if (colours.empty()) return {stem};
  if (colours != "all") {
    if (split(colours).size() == palette_.size()) return split(colours);
    throw std::runtime_error(file.string() + ": data-colours must be \"all\" or a name for each colour");
  }
  const std::string& red = palette_[0][0];
  // The added underscore makes the found index fit the stem itself: in "candy_red" both give 6.
  // With "blue" in the next row that becomes "candy_blue", while a plain "candy" gets the colour
  // appended.
  const std::size_t at = stem.starts_with(red) ? 0 : ("_" + stem).find("_" + red);
  std::vector<std::string> names{stem};
  for (std::size_t row = 1; row < palette_.size(); ++row) {
    const std::string& colour = palette_[row][0];
    names.push_back(at == std::string::npos ? std::string(stem).append("_").append(colour)
                                            : std::string(stem).replace(at, red.size(), colour));
  }
  return names;
}

// Adds the picture's name to errors that do not carry it, such as those of librsvg.
void Studio::paint(cairo_t* cairo, const Path& file, const Area& box, int colour, int frame) {
  try {
    render_svg(cairo, expand_svg(file, palette_, colour, frame, sources_), box);
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

}  // namespace quibbins::bake
