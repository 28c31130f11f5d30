#include "platform/folders.h"

#include <cstdlib>
#include <set>

#include "platform/sdl.h"
#include "runtime/catalogue.h"

namespace quibbins {
namespace {

std::filesystem::path take_path(char* from_sdl) {
  const Owned<char, SDL_free> text(from_sdl);
  return text ? text.get() : "";
}

}  // namespace

std::filesystem::path find_assets() {
  const std::filesystem::path program = take_path(SDL_GetBasePath());
  const std::filesystem::path installed = program / QUIBBINS_ASSETS_FROM_PROGRAM;
  std::filesystem::path assets =
      exists(program / "assets") || !exists(installed) ? program / "assets" : installed;

  const auto require = [](const std::filesystem::path& file) {
    if (!exists(file)) throw std::runtime_error("an asset is missing: " + file.string());
  };
  std::set<std::string_view> atlases;
  for (const SpriteInfo& sprite : all_sprites().subspan(1)) atlases.insert(sprite.atlas);
  for (const std::string_view atlas : atlases) require(atlas_file(assets, atlas));
  for (const SoundInfo& sound : all_sounds()) require(assets / sound.file);
  return assets;
}

std::filesystem::path atlas_file(const std::filesystem::path& assets, std::string_view atlas) {
  return assets / "art" / (std::string(atlas) + ".atlas");
}

std::filesystem::path user_data_folder() {
  // The XDG base directory rules ignore a path that is empty or relative, but SDL would take the first for
  // the root and the second for a folder below the current one.
  if (const char* home = std::getenv("XDG_DATA_HOME");
      home != nullptr && !std::filesystem::path(home).is_absolute()) {
    unsetenv("XDG_DATA_HOME");
  }
  return take_path(SDL_GetPrefPath(nullptr, "Quibbins"));
}

}  // namespace quibbins
