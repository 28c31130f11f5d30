#pragma once

#include <filesystem>

#include "runtime/services.h"

namespace quibbins {

/// "data.ini" in a folder. A kill, a power cut or a full disk at any moment leaves the old file or the new
/// one.
class DiskFile final : public Storage {
 public:
  explicit DiskFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> read() override;
  bool write(std::string_view text) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace quibbins
