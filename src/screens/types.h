#pragma once

#include "runtime/registry.h"

namespace quibbins {

// Each of these stands in the file that holds its objects.
void add_shop_types(Registry& types);
void add_shop_show_types(Registry& types);
void add_options_types(Registry& types);
void add_credits_types(Registry& types);
void add_scenery_types(Registry& types);
void add_developer_prompt_types(Registry& types);

/// Adds every object type of this folder.
inline void add_screens_types(Registry& types) {
  add_shop_types(types);
  add_shop_show_types(types);
  add_options_types(types);
  add_credits_types(types);
  add_scenery_types(types);
  add_developer_prompt_types(types);
}

}  // namespace quibbins
