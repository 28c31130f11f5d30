#include "app/room_contents.h"
#include "assets/names.h"

namespace quibbins {

Room options_room() {
  return {.name = std::string(kOptionsRoom), .fill = [](World&) {}};
}

}  // namespace quibbins
