// Turns the assets folder into what the game loads. The build runs it; docs/pictures.md says how to feed it.
#include <iostream>
#include <span>
#include <stdexcept>

#include "fonts.h"
#include "outputs.h"
#include "studio.h"

namespace quibbins::bake {
namespace {

constexpr const char* kUsage = R"(run in the project's folder:
  quibbins-bake catalogue FOLDER      the C++ names and tables
  quibbins-bake atlas ART FILE        an atlas of a folder of art, and FILE.d with its sources
  quibbins-bake fonts FILE            the atlas of the fonts
  quibbins-bake picture SVG PNG       one picture
  quibbins-bake sheet PNG [--scale S] [--ground #rrggbb] SVG...
                                      every colour and frame of some pictures, to look at)";

// The rule is written last because the studio notes a source only when it paints from it, which
// happens while write_atlas renders the drawings; taken earlier, the list would lack them. The
// result is a single make rule, such as "out.atlas: /p/a.svg /p/b.svg".
void bake_folder(Studio& studio, const Path& art, const Path& file) {
  write_atlas(studio.drawings(files_under(art, ".svg")), file);
  std::string rule = file.string() + ":";
  for (const Path& source : studio.sources()) rule += " " + absolute(source).string();
  write_if_changed(file.string() + ".d", rule + "\n");
}

void bake_fonts(const std::vector<Font>& fonts, const Path& file) {
  std::vector<Drawing> glyphs;
  glyphs.reserve(fonts.size());
  for (const Font& font : fonts) glyphs.push_back(font.glyphs);
  write_atlas(glyphs, file);
}

// Options and pictures may come in any order, and the last value given for an option wins. With
// "--scale 2 a.svg _b.svg" the scale becomes 2 and only a.svg is drawn, since a stem that starts
// with an underscore is passed over.
void bake_sheet(Studio& studio, const Path& file, std::span<const std::string> arguments) {
  std::map<std::string, std::string> options{{"--scale", "1"}, {"--ground", "#d8d2c4"}};
  std::vector<Path> pictures;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // The index steps on to the value only once an option has matched. If that option is the last
    // argument, the index now equals the size, which the next branch tests before it reads.
    if (const auto option = options.find(arguments[i]); option != options.end() && ++i < arguments.size()) {
      option->second = arguments[i];
    } else if (i < arguments.size() && !Path(arguments[i]).stem().string().starts_with('_')) {
      pictures.emplace_back(arguments[i]);
    }
  }
  write_sheet(studio.drawings(pictures), std::stod(options["--scale"]), options["--ground"], file);
}

void run(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) throw std::runtime_error(kUsage);
  const Path assets = "assets";
  // Loaded whatever the command is, and before any rendering, because text in the pictures needs
  // the face too.
  const std::vector<Font> fonts = load_fonts(assets);
  Studio studio(assets);
  const std::string& command = arguments[0];
  if (command == "catalogue") return write_catalogue(assets, arguments[1]);
  if (command == "atlas") return bake_folder(studio, arguments[1], arguments.at(2));
  if (command == "fonts") return bake_fonts(fonts, arguments[1]);
  if (command == "picture") return write_picture(studio.drawings({arguments[1]}).at(0), arguments.at(2));
  // The size check at the top keeps subspan(2) within range; the rest may be empty.
  if (command == "sheet") return bake_sheet(studio, arguments[1], std::span(arguments).subspan(2));
  throw std::runtime_error(kUsage);
}

}  // namespace
}  // namespace quibbins::bake

int main(int argc, char** argv) {
  try {
    quibbins::bake::run({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "quibbins-bake: " << error.what() << '\n';
    return 1;
  }
}
