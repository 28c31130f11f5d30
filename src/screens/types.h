#pragma once

#include "runtime/registry.h"

namespace quibbins {

// Each of these stands in the file that holds its objects.

/// Adds every object type of this folder.
inline void add_screens_types([[maybe_unused]] Registry& types) {
}

}  // namespace quibbins
