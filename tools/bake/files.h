#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quibbins::bake {

using Path = std::filesystem::path;

std::string read_file(const Path& path);

/// Leaves a file that already holds the text alone, so that nothing is compiled again for it.
void write_if_changed(const Path& path, std::string_view text);

/// The files under a folder that end in `extension`, in order, except those that start with "_".
std::vector<Path> files_under(const Path& folder, std::string_view extension);

/// The parts of `text` between any of the separators, empty ones left out.
std::vector<std::string> split(std::string_view text, std::string_view separators = " ,\t\r\n");

/// The words of each line of a table, less the comment lines.
std::vector<std::vector<std::string>> read_table(const Path& path);

}  // namespace quibbins::bake
