#include <cstdlib>
#include <fstream>

#include "headless/temporary_folder.h"
#include "platform/folders.h"
#include "platform/hidden_window.h"

/// An atlas in candies.atlas's place is either refused as damaged, or gives every page that its sprites draw.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  using namespace quibbins;
  static const TemporaryFolder assets;
  static HiddenWindow window = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // Unlike the offscreen one, it loads no graphics driver.
    return HiddenWindow(9, 16);
  }();
  const std::filesystem::path file = atlas_file(assets.path(), "candies");
  create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(bytes, static_cast<std::streamsize>(size));

  Atlases atlases(window.renderer().sdl(), assets.path());
  try {
    for (std::size_t i = 0; i < all_sprites().size(); ++i) {
      if (all_sprites()[i].atlas != "candies") continue;
      const auto sprite = static_cast<Sprite>(i);
      for (int frame = 0; frame < info(sprite).frames; ++frame) {
        for (const double magnification : {0.0, 0.6, 1.2, 2.4, 4.8}) {
          const Atlases::Frame form = atlases.frame(sprite, frame, magnification);
          for (const atlas::Piece& piece : form.pieces) atlases.load(form.pages[piece.page]);
        }
      }
    }
  } catch (const std::runtime_error& error) {
    if (std::string_view(error.what()) != "an asset is damaged: " + file.string()) throw;
  }
  return 0;
}
