#pragma once

#include <filesystem>

#include "runtime/services.h"

namespace quibbins {

/// "data.ini" in a folder, or the file that it links to. A kill, a power cut or a full disk at any moment
/// leaves the old file or the new one.
class DiskFile final : public Storage {
 public:
  /// Throws while another copy of the game has the same file: each would write over the other's progress.
  explicit DiskFile(std::filesystem::path folder);
  ~DiskFile() override;

  std::optional<std::string> read() override;
  bool write(std::string_view text) override;

 private:
  class OpenFile;

  std::optional<std::filesystem::path> real_file() const;

  std::filesystem::path folder_;
  std::unique_ptr<OpenFile> lock_;
};

}  // namespace quibbins
