#pragma once

#include <filesystem>
#include <map>

#include "board/level_file.h"

namespace quibbins {

/// Throws for a file that is missing or breaks a rule.
Level read_level(const std::filesystem::path& file);

/// The levels, each read from its file when it is played.
class LevelLibrary {
 public:
  /// Throws if a level's file is missing.
  explicit LevelLibrary(std::filesystem::path folder);

  Level level(int number) const;
  /// Has another board played in a level's place.
  void replace(int number, Level stand_in) { stand_ins_[number] = std::move(stand_in); }

 private:
  std::filesystem::path file_of(int number) const;

  std::filesystem::path folder_;
  std::map<int, Level> stand_ins_;
};

}  // namespace quibbins
