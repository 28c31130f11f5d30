#include "platform/disk_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace quibbins {
namespace {

constexpr const char* kName = "data.ini";
constexpr const char* kDraftName = "data.ini.new";

class OpenFile {
 public:
  OpenFile(const std::filesystem::path& path, int flags)
      : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (is_open()) close(descriptor_);
  }

  bool is_open() const { return descriptor_ >= 0; }
  bool sync() const { return fsync(descriptor_) == 0; }
  /// Waits for any other copy of the game to let go of it.
  void lock() const { flock(descriptor_, LOCK_EX); }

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

}  // namespace

std::optional<std::string> DiskFile::read() {
  if (folder_.empty()) return std::nullopt;
  const OpenFile file(folder_ / kName, O_RDONLY);
  if (file.is_open()) return file.read_all();
  return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
}

bool DiskFile::write(std::string_view text) {
  const OpenFile folder(folder_, O_RDONLY | O_DIRECTORY);
  if (!folder.is_open()) return false;
  folder.lock();

  const std::filesystem::path draft_path = folder_ / kDraftName;
  const OpenFile draft(draft_path, O_WRONLY | O_CREAT | O_TRUNC);
  if (draft.is_open() && draft.write_all(text) && draft.sync() &&
      std::rename(draft_path.c_str(), (folder_ / kName).c_str()) == 0) {
    return folder.sync();
  }
  unlink(draft_path.c_str());
  return false;
}

}  // namespace quibbins
