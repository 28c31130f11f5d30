#include "platform/folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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
  std::error_code unknown;
  std::filesystem::path assets =
      exists(program / "assets", unknown) || !exists(installed, unknown) ? program / "assets" : installed;
  check_assets(assets);
  return assets;
}

void check_assets(const std::filesystem::path& assets) {
  const auto require = [](const std::filesystem::path& file) {
    // Whatever is there but cannot be looked at, such as a loop of links, is damaged.
    std::error_code unknown;
    const std::filesystem::file_status found = status(file, unknown);
    if (found.type() == std::filesystem::file_type::not_found) {
      throw std::runtime_error("an asset is missing: " + file.string());
    }
    if (!is_regular_file(found)) damaged_asset(file);
  };
  std::set<std::string_view> atlases;
  for (const SpriteInfo& sprite : all_sprites().subspan(1)) atlases.insert(sprite.atlas);
  for (const std::string_view atlas : atlases) require(atlas_file(assets, atlas));
  for (const SoundInfo& sound : all_sounds()) require(assets / sound.file);
  require(assets / "art/icon.png");
}

void damaged_asset(const std::filesystem::path& file) {
  throw std::runtime_error("an asset is damaged: " + file.string());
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

int open_plain_file(const std::filesystem::path& file, int flags) {
  // Opening a FIFO without O_NONBLOCK waits for its other end, and a link could lead a new file anywhere.
  if ((flags & O_CREAT) != 0) flags |= O_NOFOLLOW;
  const int descriptor = open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (descriptor < 0) return descriptor;
  // A file system that honours the flag for a plain file could answer a read with EAGAIN.
  struct stat found {};
  if (fstat(descriptor, &found) == 0 && S_ISREG(found.st_mode) &&
      fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) == 0) {
    return descriptor;
  }
  close(descriptor);
  errno = EINVAL;
  return -1;
}

AssetFile::AssetFile(const std::filesystem::path& file)
    : descriptor_(open_plain_file(file, O_RDONLY)), good_(descriptor_ >= 0) {}

AssetFile::~AssetFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::uint64_t AssetFile::size() const {
  struct stat found {};
  return good_ && fstat(descriptor_, &found) == 0 ? static_cast<std::uint64_t>(found.st_size) : 0;
}

AssetFile& AssetFile::from(std::uint64_t offset) {
  offset_ = offset;
  return *this;
}

void AssetFile::read(std::span<char> bytes) {
  while (good_ && !bytes.empty()) {
    const ssize_t got = pread(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset_));
    good_ = got > 0 || (got < 0 && errno == EINTR);
    if (got <= 0) continue;
    offset_ += static_cast<std::uint64_t>(got);
    bytes = bytes.subspan(static_cast<std::size_t>(got));
  }
}

SDL_RWops* open_plain_asset(const std::filesystem::path& file) {
  const int descriptor = open_plain_file(file, O_RDONLY);
  FILE* const opened = descriptor < 0 ? nullptr : fdopen(descriptor, "rb");
  if (opened == nullptr) {
    if (descriptor >= 0) close(descriptor);
    return nullptr;
  }
  return SDL_RWFromFP(opened, SDL_TRUE);
}

SDL_RWops* open_asset(const std::filesystem::path& file) {
  SDL_RWops* const opened = open_plain_asset(file);
  if (opened == nullptr) damaged_asset(file);
  return opened;
}

}  // namespace quibbins
