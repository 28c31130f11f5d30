#pragma once

#include "runtime/registry.h"

namespace quibbins {

/// Adds `Init`, `obj_init_savefiles` and `backtolevelselect`.
void add_start_up_types(Registry& types);

}  // namespace quibbins
