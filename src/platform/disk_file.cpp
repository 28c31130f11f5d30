#include "platform/disk_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/folders.h"

namespace quibbins {

namespace fs = std::filesystem;

class DiskFile::OpenFile {
 public:
  enum class Lock { held, elsewhere, failed };

  /// Refuses anything but a plain file.
  OpenFile(const fs::path& path, int flags) : descriptor_(open_plain_file(path, flags)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (is_open()) close(descriptor_);
  }

  /// A folder that cannot be read cannot be synced either; what was renamed in it stands all the same.
  static bool sync_folder(const fs::path& folder) {
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = opened < 0 || fsync(opened) == 0;
    if (opened >= 0) close(opened);
    return synced;
  }

  bool is_open() const { return descriptor_ >= 0; }
  bool sync() const { return fsync(descriptor_) == 0; }
  /// It lasts while the file is open, so it ends with its process.
  Lock lock() const {
    int result = 0;
    do {
      result = flock(descriptor_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return Lock::held;
    return errno == EWOULDBLOCK ? Lock::elsewhere : Lock::failed;
  }

  /// The next `most` bytes, or all that are left if there are fewer.
  std::optional<std::string> read_up_to(std::size_t most) const {
    std::string text;
    std::array<char, 16384> block{};
    while (text.size() < most) {
      const ssize_t size = ::read(descriptor_, block.data(), std::min(block.size(), most - text.size()));
      if (size == 0) break;
      if (size > 0) text.append(block.data(), size);
      if (size < 0 && errno != EINTR) return std::nullopt;
    }
    return text;
  }

  /// Whether the rest of this file holds the same bytes as the rest of another. One that cannot be read does
  /// not.
  bool holds_the_same_as(const OpenFile& file) const {
    constexpr std::size_t kBlock = 1 << 20;
    for (;;) {
      const std::optional<std::string> mine = read_up_to(kBlock);
      if (!mine || mine != file.read_up_to(kBlock)) return false;
      if (mine->empty()) return true;
    }
  }

  /// Writes all of another file, from its start.
  bool write_all_of(const OpenFile& file) const {
    constexpr std::size_t kBlock = 1 << 20;
    for (off_t from = 0;;) {
      const ssize_t size = sendfile(descriptor_, file.descriptor_, &from, kBlock);
      if (size == 0) return true;
      if (size < 0 && errno != EINTR) return false;
    }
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

DiskFile::DiskFile(fs::path folder, Device& device, FileCalls calls)
    : folder_(std::move(folder)), device_(device), calls_(std::move(calls)) {
  if (const std::optional<fs::path> path = real_file()) lock(*path);
}

DiskFile::~DiskFile() = default;

/// The lock is a file of its own, since every write replaces the save, and since a folder can be written
/// without being read. So it holds in any folder that can be written, and in one that already has the lock
/// file.
void DiskFile::lock(const fs::path& file) {
  const std::string name = file.string() + ".lock";
  lock_ = std::make_unique<OpenFile>(name, O_RDWR | O_CREAT);
  if (!lock_->is_open()) lock_ = std::make_unique<OpenFile>(name, O_RDONLY | O_NOFOLLOW);
  switch (lock_->lock()) {
    case OpenFile::Lock::held: return;
    case OpenFile::Lock::elsewhere: throw std::runtime_error("the game is already running");
    case OpenFile::Lock::failed:
      device_.log("data.ini could not be locked, so a second copy of the game would not be refused");
  }
}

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
  if (file.is_open()) return file.read_up_to(kLargest + 1);
  return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
}

bool DiskFile::write(std::string_view text, Old old) {
  const std::optional<fs::path> path = real_file();
  if (!path) return false;
  // Made afresh, so that no link or FIFO left at its name can turn the text aside or hold it up.
  const std::string draft_path = path->string() + ".new";
  unlink(draft_path.c_str());
  const OpenFile draft(draft_path, O_WRONLY | O_CREAT | O_EXCL);
  if (draft.is_open() && draft.write_all(text) && draft.sync() && may_replace(*path, old) &&
      calls_.rename(draft_path.c_str(), path->c_str()) == 0) {
    return OpenFile::sync_folder(path->parent_path());
  }
  unlink(draft_path.c_str());
  return false;
}

DiskFile::Version DiskFile::Version::of(const struct stat& file) {
  return {file.st_dev, file.st_ino, static_cast<std::uint64_t>(file.st_size),
          static_cast<std::uint64_t>(file.st_mtim.tv_sec) * 1'000'000'000 + file.st_mtim.tv_nsec};
}

/// Whether the file may be replaced. One larger than the game reads may hold the player's progress beyond
/// what was read, and one that is to be kept holds lines that the new text leaves out, so it is first kept
/// whole, once, under a free name. A copy that an earlier start made counts, as a second name does. Earlier
/// copies are never written over.
bool DiskFile::may_replace(const fs::path& file, Old old) {
  static_assert(kLargest == 1 << 20, "the log says 1 MiB");
  struct stat found {};
  // Only a file that is not there is absent: one that cannot be looked at may hold all of the progress.
  if (calls_.stat(file.c_str(), &found) != 0) return errno == ENOENT;
  const bool oversized = found.st_size > static_cast<off_t>(kLargest);
  if (!oversized && old == Old::replace) return true;
  // A write that failed after keeping it has kept it already.
  if (copied_ == Version::of(found)) return true;
  std::vector<std::string> as_large;  // The names that may hold a copy that an earlier start made.
  for (unsigned long copy = 1;; ++copy) {
    const std::string name = file.string() + ".oversized" + (copy == 1 ? "" : "." + std::to_string(copy));
    struct stat taken {};
    if (calls_.lstat(name.c_str(), &taken) == 0) {
      if (taken.st_dev == found.st_dev && taken.st_ino == found.st_ino) return true;
      if (S_ISREG(taken.st_mode) && taken.st_size == found.st_size) as_large.push_back(name);
      continue;
    }
    if (errno != ENOENT) break;  // It may be an earlier copy, which a copy's rename would write over.
    // A second name, or a copy where a link is refused, leaves the file where it is until the new one takes
    // its place. A start that could not replace it, or that died, may have copied it already.
    const bool linked = calls_.link(file.c_str(), name.c_str()) == 0;
    if (!linked && errno == EEXIST) continue;
    if (!linked && copied_earlier(file, as_large, found)) return true;
    if (linked || copied(file, name, found)) {
      OpenFile::sync_folder(file.parent_path());
      std::error_code unknown;
      const fs::path kept = fs::canonical(name, unknown);
      device_.log((oversized
                       ? "data.ini was larger than 1 MiB, so the game went on from its beginning"
                       : "data.ini would have grown larger than 1 MiB, so the game kept only its own keys") +
                  std::string(". It is kept whole as ") + (kept.empty() ? name : kept.string()));
      return true;
    }
    break;
  }
  device_.log("data.ini could not be kept aside, so it is not written over");
  return false;
}

/// Whether an earlier start copied the file, as `found` says it is, to one of `names`: files of its size. A
/// name that cannot be read holds no copy.
bool DiskFile::copied_earlier(const fs::path& file, const std::vector<std::string>& names,
                              const struct stat& found) {
  for (const std::string& name : names) {
    const OpenFile original(file, O_RDONLY);
    const OpenFile copy(name, O_RDONLY | O_NOFOLLOW);
    if (original.is_open() && copy.is_open() && copy.holds_the_same_as(original)) {
      copied_ = Version::of(found);
      return true;
    }
  }
  return false;
}

/// Copies the file to a free name, as `found` says it is. The copy is made under a name of its own and then
/// renamed, so that no kill leaves a part of the file under a name that says it is whole.
bool DiskFile::copied(const fs::path& file, const std::string& name, const struct stat& found) {
  const OpenFile original(file, O_RDONLY);
  if (!original.is_open()) return false;
  const std::string part = name + ".part";
  unlink(part.c_str());
  const OpenFile copy(part, O_WRONLY | O_CREAT | O_EXCL);
  if (copy.is_open() && copy.write_all_of(original) && copy.sync() &&
      calls_.rename(part.c_str(), name.c_str()) == 0) {
    copied_ = Version::of(found);
    return true;
  }
  const int error = errno;
  unlink(part.c_str());
  errno = error == EEXIST ? EIO : error;  // The name itself was free.
  return false;
}

}  // namespace quibbins
