#pragma once

#include "runtime/registry.h"

namespace quibbins {

// Each of these stands in the file that holds its objects.
void add_map_camera_types(Registry& types);
void add_castle_types(Registry& types);
void add_map_display_types(Registry& types);
void add_present_types(Registry& types);
void add_quit_dialog_types(Registry& types);
void add_invite_types(Registry& types);
void add_face_types(Registry& types);
void add_group_room_types(Registry& types);

/// Adds every object type of this folder.
inline void add_worldmap_types(Registry& types) {
  add_map_camera_types(types);
  add_castle_types(types);
  add_map_display_types(types);
  add_present_types(types);
  add_quit_dialog_types(types);
  add_invite_types(types);
  add_face_types(types);
  add_group_room_types(types);
}

}  // namespace quibbins
