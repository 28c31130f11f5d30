#include "levelflow/types.h"
#include "state/game_object.h"
#include "state/rooms.h"

namespace quibbins {
namespace {

/// Asks for an advert at every sixth start of a level beyond the tenth. After a win its alarm shows one, as
/// soon as one is ready.
class Ads_init final : public GameObject {
  static constexpr int kLevelsWithoutAdverts = 10;
  static constexpr int kStartsPerAdvert = 6;

  void on_create() override {
    ads_.initialise(game.settings.ad_unit_id);
    if (level_of_room(world.room_number()) <= kLevelsWithoutAdverts ||
        ++global.adcounter != kStartsPerAdvert) {
      return;
    }
    ads_.load_interstitial();
    global.adcounter = 0;
  }

  void on_alarm(int which) override {
    if (device_.os() == Os::windows) return;
    if (ads_.interstitial_status() == "Ready") {
      ads_.show_interstitial();
    } else {
      alarm[which] = 3;
    }
  }

  void on_sdk_event(const SdkEvent& event) override {
    device_.log("Social async event...");
    if (event.type == "interstitial_load") {
      device_.log(event.loaded ? "Interstitial loaded" : "Interstitial failed to load!");
    }
  }

  AdsSdk& ads_ = world.services.ads;
  Device& device_ = world.services.device;
};

}  // namespace

void add_advert_types(Registry& types) { types.add<Ads_init>("Ads_init"); }

}  // namespace quibbins
