#include "state/start_up.h"

#include "state/game_object.h"
#include "state/items.h"
#include "state/rooms.h"

namespace quibbins {
namespace {

/// Measures the display and frees the six colours.
class Init final : public GameObject {
  void on_create() override {
    Device& device = world.services.device;
    if (device.os() == Os::android || device.os() == Os::ios) device.switch_frame_buffer_off();
    global.display_ratio = kScreenWidth / kScreenHeight;
    global.colour_taken = {};
    world.go_to_next_room();
  }
};

/// Loads the save file, and sets what starts afresh in every run.
class obj_init_savefiles final : public GameObject {
  void on_create() override {
    game.save_file.load(global.saved());
    global.picked = kNothingPicked;
    global.fdoneloading = false;
    global.friendsonline = false;
    global.tut = false;
    global.facepressed = false;
    global.adcounter = 0;
    world.go_to_next_room();
  }
};

/// Leads from its room straight to the world map.
class backtolevelselect final : public GameObject {
  void on_create() override { world.go_to(kWorldMapRoom); }
};

}  // namespace

void add_start_up_types(Registry& types) {
  types.add<Init>("Init");
  types.add<obj_init_savefiles>("obj_init_savefiles");
  types.add<backtolevelselect>("backtolevelselect");
}

}  // namespace quibbins
