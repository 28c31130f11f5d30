#include "app/room_contents.h"
#include "assets/names.h"

namespace quibbins {

Room shop_room() {
  return {.name = std::string(kShopRoom), .fill = [](World&) {}};
}

}  // namespace quibbins
