/*
 * Writes C++ source that names the assets: enumerations for sprites, fonts and sounds, and a table
 * for each. A listing builds both texts from the same calls, so a member's value is the index of
 * its row. Glyphs of a font are listed as a sprite too, so the output is put together only after
 * all assets have been read. The define takes only the declarations of stb_vorbis, whose code has
 * to be compiled elsewhere.
 */
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <sstream>
#include <stdexcept>

#include "fonts.h"
#include "outputs.h"
#include "studio.h"

namespace quibbins::bake {
namespace {

/// One enumeration, and the table that describes its members.
class Listing {
 public:
  Listing(std::string type, std::string accessor) : type_(std::move(type)), accessor_(std::move(accessor)) {}

  /// Starts a member's row with its name; the caller streams the other fields.
  std::ostream& add(const std::string& name) {
    // A row is closed when the next one starts, since the caller is still streaming its fields
    // after this returns. The last row is closed by table(), which therefore needs at least one
    // member.
    rows_ << (names_.empty() ? "" : "},\n") << "    {\"" << name << "\", ";
    names_ += "  " + name + ",\n";
    return rows_;
  }

  std::string enumeration() const {
    return "enum class " + type_ + " : std::uint16_t {\n" + names_ + "};\n\n";
  }

  std::string table() const {
    return "std::span<const " + type_ + "Info> " + accessor_ + "() {\n  static constexpr " + type_ +
           "Info kTable[] = {\n" + rows_.str() + "}};\n  return kTable;\n}\n\n";
  }

 private:
  std::string type_;
  std::string accessor_;
  std::string names_;
  std::ostringstream rows_;
};

void list_sprite(Listing& sprites, const Drawing& drawing, const std::string& atlas) {
  // The table holds edges and not sizes: x -8 with a width of 32 is written as -8 and 24.
  const Area& box = drawing.box;
  sprites.add(drawing.name) << '"' << atlas << "\", {" << box.x << ", " << box.y << ", " << box.x + box.width
                            << ", " << box.y + box.height << "}, " << drawing.frames;
}

double seconds_of(const Path& ogg) {
  int error = 0;
  stb_vorbis* stream = stb_vorbis_open_filename(ogg.c_str(), &error, nullptr);
  if (stream == nullptr) throw std::runtime_error(ogg.string() + " is not an Ogg Vorbis file");
  const double seconds = stb_vorbis_stream_length_in_seconds(stream);
  stb_vorbis_close(stream);
  return seconds;
}

}  // namespace

void write_catalogue(const Path& assets, const Path& folder) {
  Listing sprites("Sprite", "all_sprites");
  // Added first, so that the value 0 means no sprite.
  sprites.add("none") << "\"\", {}, 1";
  Studio studio(assets);
  // The files come sorted, so the same assets give the same numbering on each run.
  for (const Path& file : files_under(assets / "art", ".svg")) {
    for (const Drawing& drawing : studio.drawings({file})) {
      list_sprite(sprites, drawing, file.parent_path().filename());
    }
  }

  Listing fonts("Font", "all_fonts");
  for (const Font& font : load_fonts(assets)) {
    list_sprite(sprites, font.glyphs, "fonts");
    std::ostream& row = fonts.add(font.name);
    // The row refers to the glyphs by their name in the sprite enumeration, so both must be
    // written from the same string.
    row << "Sprite::" << font.glyphs.name << ", " << font.capital_height << ", {";
    for (const double advance : font.advances) row << advance << ", ";
    row << "}";
  }

  Listing sounds("Sound", "all_sounds");
  for (const Path& file : files_under(assets / "sound", ".ogg")) {
    // A path streams itself with quotes, so none are added here, unlike for the atlas name. The
    // last field is true for files directly in a folder called music.
    sounds.add(file.stem()) << file.lexically_relative(assets) << ", " << seconds_of(file) << ", "
                            << (file.parent_path().filename() == "music" ? "true" : "false");
  }

  const auto write = [&](const char* name, const std::string& includes, const std::string& body) {
    write_if_changed(folder / name, "// Generated from the assets folder.\n" + includes +
                                        "\nnamespace quibbins {\n\n" + body + "}  // namespace quibbins\n");
  };
  write("names.h", "#pragma once\n\n#include <cstdint>\n",
        sprites.enumeration() + fonts.enumeration() + sounds.enumeration());
  write("catalogue.cpp", "#include \"runtime/catalogue.h\"\n\n#include \"assets/names.h\"\n",
        sprites.table() + fonts.table() + sounds.table());
}

}  // namespace quibbins::bake
