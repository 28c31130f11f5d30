#pragma once

#include "state/game_object.h"

namespace quibbins {

/// How a wall of tiles fills the screen, row by row from the top.
struct Wipe {
  std::string_view tile_type;
  int tiles_per_frame;
  Sprite arriving;  ///< A tile's first 9 frames.
  Sprite settled;
  double depth;
  bool follows_view = true;  ///< Otherwise it lies on the room's corner.

  /// Creates the 12 by 21 tiles.
  void cover(World& world) const;
  void remove(World& world) const { world.destroy_all(tile_type); }
  /// The registry keeps a pointer to this wipe.
  void add_type(Registry& types) const;
};

}  // namespace quibbins
