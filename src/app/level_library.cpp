/*
 * Finds level files by number and parses them on request, so a missing file stops the start-up
 * while a malformed one throws only when its level is asked for.
 */
#include "app/level_library.h"

#include <fstream>
#include <sstream>

#include "state/rooms.h"

namespace quibbins {

Level read_level(const std::filesystem::path& file) {
  const std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return parse_level(text.str(), file.string());
}

LevelLibrary::LevelLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
  for (int number = 1; number <= kLevelCount; ++number) {
    if (!exists(file_of(number))) {
      throw std::runtime_error("an asset is missing: " + file_of(number).string());
    }
  }
}

Level LevelLibrary::level(int number) const {
  const auto stand_in = stand_ins_.find(number);
  return stand_in != stand_ins_.end() ? stand_in->second : read_level(file_of(number));
}

std::filesystem::path LevelLibrary::file_of(int number) const {
  // Adding 1000 and dropping the first digit pads with zeros: 7 becomes 1007, then "007". This
  // holds up to 999.
  const std::string three_digits = std::to_string(1000 + number).substr(1);
  return folder_ / (three_digits + ".txt");
}

}  // namespace quibbins
