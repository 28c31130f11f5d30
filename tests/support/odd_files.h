#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace quibbins {

/// Files that are not plain files, each made at `name` with what it leads to in `elsewhere`.
struct OddFile {
  const char* what;
  std::function<void(const std::filesystem::path& name, const std::filesystem::path& elsewhere)> make;
};

inline const OddFile kOddFiles[] = {
    {"a link to a plain file",
     [](const auto& name, const auto& elsewhere) {
       std::ofstream(elsewhere / "plain") << "not the game's";
       create_symlink(elsewhere / "plain", name);
     }},
    {"a dangling link",
     [](const auto& name, const auto& elsewhere) { create_symlink(elsewhere / "missing", name); }},
    {"a FIFO that may only be read",
     [](const auto& name, const auto& /*elsewhere*/) { mkfifo(name.c_str(), 0444); }},
    {"a link to /dev/zero",
     [](const auto& name, const auto& /*elsewhere*/) { create_symlink("/dev/zero", name); }},
    {"a link to /dev/null",
     [](const auto& name, const auto& /*elsewhere*/) { create_symlink("/dev/null", name); }},
    {"a folder", [](const auto& name, const auto& /*elsewhere*/) { create_directory(name); }},
};

/// Whether what an odd file leads to is as it was made: nothing where a link dangles, and a plain file whole.
inline bool left_alone(const std::filesystem::path& elsewhere) {
  std::ifstream plain(elsewhere / "plain");
  const std::string text(std::istreambuf_iterator<char>(plain), {});
  return !exists(elsewhere / "missing") && (!exists(elsewhere / "plain") || text == "not the game's");
}

}  // namespace quibbins
