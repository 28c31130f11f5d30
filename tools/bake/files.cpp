/*
 * Reads and writes whole files, lists folders and splits text into words for the other baking
 * code. A file that cannot be opened or written ends in an exception that names it.
 */
#include "files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quibbins::bake {

std::string read_file(const Path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void write_if_changed(const Path& path, std::string_view text) {
  if (exists(path) && read_file(path) == text) return;
  create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushing here brings out a failed write while it can still be reported; the destructor would
  // swallow it.
  if (!(file << text).flush()) throw std::runtime_error("cannot write " + path.string());
}

std::vector<Path> files_under(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const Path& path = entry.path();
    if (path.extension() == extension && !path.stem().string().starts_with('_')) files.push_back(path);
  }
  // The order in which a folder is walked is unspecified, so sorting makes it repeatable.
  std::ranges::sort(files);
  return files;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; start < text.size();) {
    // Without a further separator the end is the end of the text, which also stops the loop.
    // "a,,b" gives "a" and "b".
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::vector<std::vector<std::string>> read_table(const Path& path) {
  std::vector<std::vector<std::string>> rows;
  // Either character ends a line, so both kinds of line ending work and empty lines vanish.
  for (const std::string& line : split(read_file(path), "\r\n")) {
    if (!line.starts_with('#')) rows.push_back(split(line));
  }
  return rows;
}

}  // namespace quibbins::bake
