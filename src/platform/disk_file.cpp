#include "platform/disk_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace quibbins {

namespace fs = std::filesystem;

class DiskFile::OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (is_open()) close(descriptor_);
  }

  bool is_open() const { return descriptor_ >= 0; }
  bool sync() const { return fsync(descriptor_) == 0; }
  /// False only if another has the lock. It lasts while the file is open, so it ends with its process.
  bool lock() const { return flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

  std::optional<std::string> read_all() const {
    std::string text;
    std::array<char, 16384> block{};
    for (ssize_t size = 0; (size = ::read(descriptor_, block.data(), block.size())) != 0;) {
      if (size > 0) text.append(block.data(), size);
      if (size < 0 && errno != EINTR) return std::nullopt;
    }
    return text;
  }

  bool write_all(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t size = ::write(descriptor_, text.data(), text.size());
      if (size > 0) text.remove_prefix(size);
      if (size < 0 && errno != EINTR) return false;
    }
    return true;
  }

 private:
  int descriptor_;
};

DiskFile::DiskFile(fs::path folder) : folder_(std::move(folder)) {
  const std::optional<fs::path> path = real_file();
  if (!path) return;
  // The lock is on the file's folder, since every write replaces the file.
  lock_ = std::make_unique<OpenFile>(path->parent_path(), O_RDONLY | O_DIRECTORY);
  if (!lock_->lock()) throw std::runtime_error("the game is already running");
}

DiskFile::~DiskFile() = default;

/// Where the links end: at a plain file, or at a free name in a folder that is there. A link to a drive that
/// is not mounted gives nothing, since the player's save may well be on it.
std::optional<fs::path> DiskFile::real_file() const {
  constexpr int kMostLinks = 40;
  if (folder_.empty()) return std::nullopt;
  std::error_code ignored;
  fs::path path = folder_ / "data.ini";
  for (int links = 0; links < kMostLinks; ++links) {
    const fs::file_status found = symlink_status(path, ignored);
    const bool is_free =
        found.type() == fs::file_type::not_found && is_directory(path.parent_path(), ignored);
    if (is_free || is_regular_file(found)) return path;
    if (!is_symlink(found)) break;
    path = path.parent_path() / read_symlink(path, ignored);
  }
  return std::nullopt;
}

std::optional<std::string> DiskFile::read() {
  const std::optional<fs::path> path = real_file();
  if (!path) return std::nullopt;
  const OpenFile file(*path, O_RDONLY);
  if (file.is_open()) return file.read_all();
  return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
}

bool DiskFile::write(std::string_view text) {
  const std::optional<fs::path> path = real_file();
  if (!path) return false;
  const std::string draft_path = path->string() + ".new";
  const OpenFile draft(draft_path, O_WRONLY | O_CREAT | O_TRUNC);
  if (draft.is_open() && draft.write_all(text) && draft.sync() &&
      std::rename(draft_path.c_str(), path->c_str()) == 0) {
    return OpenFile(path->parent_path(), O_RDONLY | O_DIRECTORY).sync();
  }
  unlink(draft_path.c_str());
  return false;
}

}  // namespace quibbins
