/*
 * Holds one table of scenery, looked up by group, from which the world map takes castle positions,
 * the group rooms their panoramas and the level rooms their backdrops.
 */
#pragma once

#include "assets/names.h"
#include "runtime/geometry.h"
#include "state/rooms.h"

namespace quibbins {

/// The scenery of a group of levels.
struct Land {
  Point castle;  ///< Its gate on the world map.
  Sprite panorama;
  Sprite level_backdrop;
};

constexpr Land land_of(Group group) {
  // Rows are in group order. A row too many does not compile, but a missing one would be filled
  // with empty values without an error.
  constexpr Land kLands[kGroupCount] = {{{560, 2530}, Sprite::panorama_meadow, Sprite::backdrop_meadow},
                                        {{1240, 1830}, Sprite::panorama_orchard, Sprite::backdrop_orchard},
                                        {{1850, 1430}, Sprite::panorama_beach, Sprite::backdrop_beach},
                                        {{2480, 1030}, Sprite::panorama_autumn, Sprite::backdrop_autumn},
                                        {{3260, 1230}, Sprite::panorama_snow, Sprite::backdrop_snow},
                                        {{3350, 2400}, Sprite::panorama_desert, Sprite::backdrop_desert},
                                        {{3950, 1530}, Sprite::panorama_glade, Sprite::backdrop_glade},
                                        {{1310, 960}, Sprite::panorama_sweets, Sprite::backdrop_sweets}};
  // Group numbers start at 1, so group 1 reads row 0, the meadow; the number must not exceed
  // kGroupCount.
  return kLands[group.number - 1];
}

}  // namespace quibbins
