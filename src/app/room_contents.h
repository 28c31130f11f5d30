#pragma once

#include "app/level_library.h"
#include "runtime/world.h"
#include "state/rooms.h"

/// What stands in each room. Each function has a file of its own.
namespace quibbins {

Room world_map_room();
Room group_room(Group group);
Room level_room(int number, const LevelLibrary& levels);
Room shop_room();
Room options_room();

}  // namespace quibbins
