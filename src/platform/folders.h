#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

struct SDL_RWops;

namespace quibbins {

/// The assets beside the program, or under its prefix once it is installed, checked.
std::filesystem::path find_assets();

/// Throws if a picture or a sound is missing, or is not a plain file.
void check_assets(const std::filesystem::path& assets);

/// Throws the message that ends the game when an asset is not as the build made it.
[[noreturn]] void damaged_asset(const std::filesystem::path& file);

std::filesystem::path atlas_file(const std::filesystem::path& assets, std::string_view atlas);

/// The user's own folder for this game; empty if there can be none.
std::filesystem::path user_data_folder();

/// Opens a file with `open`'s flags if it is a plain file. It never waits on a FIFO or a device, and never
/// makes a file through a link. Otherwise -1, and errno is EINVAL for a file that is not a plain one.
int open_plain_file(const std::filesystem::path& file, int flags);

/// An asset, to read in turn from where it is told. Once a read falls short it has failed, and so has it
/// from the start if the file is not a plain one.
class AssetFile {
 public:
  explicit AssetFile(const std::filesystem::path& file);
  AssetFile(const AssetFile&) = delete;
  AssetFile& operator=(const AssetFile&) = delete;
  ~AssetFile();

  /// Its size as it is read, however it is named now.
  std::uint64_t size() const;
  AssetFile& from(std::uint64_t offset);
  /// Fills `bytes` with what comes next, or fails.
  void read(std::span<char> bytes);
  explicit operator bool() const { return good_; }

 private:
  int descriptor_;
  std::uint64_t offset_ = 0;
  bool good_;
};

/// A plain file for SDL to read and close, or nothing if it is not one.
SDL_RWops* open_plain_asset(const std::filesystem::path& file);
/// An asset for SDL to read and close. Throws if it is not a plain file.
SDL_RWops* open_asset(const std::filesystem::path& file);

}  // namespace quibbins
