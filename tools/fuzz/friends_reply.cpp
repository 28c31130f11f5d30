#include "headless/player.h"
#include "worldmap/faces.h"
#include "worldmap/friends_request.h"

/// Places the faces of any reply, on the map and in a group.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  using namespace quibbins;
  static Player player;
  player.enter(kWorldMapRoom);
  player.global().friendarray = parse_friends({bytes, size});
  place_faces_on_map(player.game());
  place_faces_in_group(player.game(), Group{1});
  player.outside.pictures.urls.clear();
  return 0;
}
