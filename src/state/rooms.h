#pragma once

#include <string>
#include <string_view>

/// The names and the order of the rooms, for those who lead from one to another.
namespace quibbins {

inline constexpr std::string_view kWorldMapRoom = "LevelSelect";
inline constexpr std::string_view kShopRoom = "Shop";
inline constexpr std::string_view kOptionsRoom = "OptionsRoom";

inline constexpr int kLevelCount = 120;
inline constexpr int kLevelsPerGroup = 15;
inline constexpr int kGroupCount = kLevelCount / kLevelsPerGroup;

/// Three start-up rooms and the world map come before level 1.
constexpr int room_of_level(int level) { return level + 3; }
constexpr int level_of_room(int room) { return room - room_of_level(0); }
inline std::string level_room_name(int level) { return "Level_" + std::to_string(level); }
/// As the player reads it: "Level 7".
inline std::string level_title(int level) { return "Level " + std::to_string(level); }

/// Fifteen levels, with their castle, their land and their group room.
struct Group {
  int number;  ///< From 1.

  static constexpr Group of_level(int level) { return {(level - 1) / kLevelsPerGroup + 1}; }
  static constexpr Group of_room(int room) { return {room - Group{0}.room()}; }

  constexpr int first_level() const { return last_level() - kLevelsPerGroup + 1; }
  constexpr int last_level() const { return number * kLevelsPerGroup; }
  /// The group rooms follow the room that leads from the last level to the map.
  constexpr int room() const { return room_of_level(kLevelCount) + 1 + number; }
  /// The castle's object type: "level1_15".
  std::string castle_name() const {
    return "level" + std::to_string(first_level()) + "_" + std::to_string(last_level());
  }
  std::string room_name() const { return castle_name() + "_room"; }
};

}  // namespace quibbins
