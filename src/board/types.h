/*
 * Declares one registering function for each group of board objects and gathers them, so that one
 * call fills a Registry with them all. Callers need no object's header for this, and a class such
 * as Stone can stay hidden in its own .cpp file.
 */
#pragma once

#include "runtime/registry.h"

namespace quibbins {

// Each of these stands in the file that holds its objects.
void add_candy_types(Registry& types);
void add_candy_effect_types(Registry& types);
void add_path_note_types(Registry& types);
void add_flight_types(Registry& types);
void add_trail_types(Registry& types);
void add_twinkle_types(Registry& types);
void add_animal_types(Registry& types);
void add_tunnel_types(Registry& types);
void add_bridge_types(Registry& types);
void add_obstacle_types(Registry& types);
void add_cage_types(Registry& types);
void add_cell_overlay_types(Registry& types);
void add_effect_types(Registry& types);
void add_item_tray_types(Registry& types);
void add_obstacle_item_types(Registry& types);
void add_flight_item_types(Registry& types);
void add_portable_bridge_types(Registry& types);

/// Adds every object type of this folder.
inline void add_board_types(Registry& types) {
  // A new group needs a declaration above and a call here. Without the call it still compiles, but
  // add_board_types does not register its types, and objects are created by registered names such
  // as "select_obj".
  add_candy_types(types);
  add_candy_effect_types(types);
  add_path_note_types(types);
  add_flight_types(types);
  add_trail_types(types);
  add_twinkle_types(types);
  add_animal_types(types);
  add_tunnel_types(types);
  add_bridge_types(types);
  add_obstacle_types(types);
  add_cage_types(types);
  add_cell_overlay_types(types);
  add_effect_types(types);
  add_item_tray_types(types);
  add_obstacle_item_types(types);
  add_flight_item_types(types);
  add_portable_bridge_types(types);
}

}  // namespace quibbins
