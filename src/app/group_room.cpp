#include "app/room_contents.h"
#include "assets/names.h"

namespace quibbins {

Room group_room(Group group) {
  return {.name = group.room_name(), .fill = [](World&) {}};
}

}  // namespace quibbins
