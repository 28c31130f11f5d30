/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with all its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace quibbins {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quibbins-XXXXXX";
    // The X's are replaced in place, so `name` then holds the real path.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = name;
  }
  // A copy would remove the folder while the other object still used it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // With an error code to fill, removal reports failure there and does not throw out of the
    // destructor.
    std::error_code ignored;
    remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace quibbins
