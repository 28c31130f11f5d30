#pragma once

#include "app/level_library.h"
#include "state/game_object.h"

namespace quibbins {

/// The whole game: every object type and every room. It is created standing on the world map.
class Game final : public GameWorld {
 public:
  Game(const Services& outside, Settings build, const std::filesystem::path& assets, std::uint64_t seed);

  LevelLibrary levels;
};

}  // namespace quibbins
