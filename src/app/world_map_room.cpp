#include "app/room_contents.h"
#include "assets/names.h"

namespace quibbins {

Room world_map_room() {
  return {.name = std::string(kWorldMapRoom), .fill = [](World&) {}};
}

}  // namespace quibbins
