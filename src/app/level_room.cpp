#include "app/room_contents.h"
#include "assets/names.h"

namespace quibbins {

Room level_room(int number, const LevelLibrary&) {
  return {.name = level_room_name(number), .fill = [](World&) {}};
}

}  // namespace quibbins
