#pragma once

#include "runtime/registry.h"

namespace quibbins {

// Each of these stands in the file that holds its objects.
void add_level_controller_types(Registry& types);
void add_score_types(Registry& types);
void add_win_effect_types(Registry& types);
void add_overlay_types(Registry& types);
void add_level_button_types(Registry& types);
void add_pause_menu_types(Registry& types);
void add_tutorial_types(Registry& types);
void add_advert_types(Registry& types);

/// Adds every object type of this folder.
inline void add_levelflow_types(Registry& types) {
  add_level_controller_types(types);
  add_score_types(types);
  add_win_effect_types(types);
  add_overlay_types(types);
  add_level_button_types(types);
  add_pause_menu_types(types);
  add_tutorial_types(types);
  add_advert_types(types);
}

}  // namespace quibbins
