#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace quibbins {

/// How a file is looked at and gets another name. A test makes any call fail, as a file system may.
struct FileCalls {
  std::function<int(const char* file, struct stat* found)> stat = ::stat;
  std::function<int(const char* file, struct stat* found)> lstat = ::lstat;
  std::function<int(const char* file, const char* name)> link = ::link;
  std::function<int(const char* file, const char* name)> rename = std::rename;
};

/// "data.ini" in a folder, or the file that it links to. A kill, a power cut or a full disk at any moment
/// leaves the old file or the new one. Beside that file go a lock, "data.ini.lock", and a file larger than
/// kLargest, or one to keep, is kept whole as "data.ini.oversized" (or ".oversized.2" and on, at the first
/// free name). Each is opened only if it is a plain file, or made afresh.
class DiskFile final : public Storage {
 public:
  /// Throws while another copy of the game has the same file: each would write over the other's progress.
  /// Logs what it keeps aside, and a lock that it could not take.
  DiskFile(std::filesystem::path folder, Device& device, FileCalls calls = {});
  ~DiskFile() override;

  std::optional<std::string> read() override;
  bool write(std::string_view text, Old old) override;

 private:
  class OpenFile;

  /// A file as it stood.
  struct Version {
    std::uint64_t device, inode, size, modified;
    static Version of(const struct stat& file);
    bool operator==(const Version&) const = default;
  };

  std::optional<std::filesystem::path> real_file() const;
  void lock(const std::filesystem::path& file);
  bool may_replace(const std::filesystem::path& file, Old old);
  bool copied(const std::filesystem::path& file, const std::string& name, const struct stat& found);
  bool copied_earlier(const std::filesystem::path& file, const std::vector<std::string>& names,
                      const struct stat& found);

  std::filesystem::path folder_;
  Device& device_;
  FileCalls calls_;
  std::unique_ptr<OpenFile> lock_;
  std::optional<Version> copied_;  ///< The file last kept aside by a copy, or found so kept.
};

}  // namespace quibbins
