/*
 * Counts level starts in global.adcounter, loads an interstitial when the count is full, and shows
 * it later through an alarm.
 */
#include "levelflow/adverts.h"

#include "levelflow/types.h"
#include "state/rooms.h"

namespace quibbins {
namespace {

constexpr int kLevelsWithoutAdverts = 10;
constexpr int kStartsPerAdvert = 6;

}  // namespace

void Ads_init::on_create() {
  ads_.initialise(game.settings.ad_unit_id);
  // The early levels return before the increment, so they leave the count alone. A start that
  // finds 5 makes it 6, loads and resets to 0.
  if (level_of_room(world.room_number()) <= kLevelsWithoutAdverts || ++global.adcounter != kStartsPerAdvert) {
    return;
  }
  ads_.load_interstitial();
  global.adcounter = 0;
}

void Ads_init::on_alarm(int which) {
  if (device_.os() == Os::windows) return;
  if (ads_.interstitial_status() == "Ready") {
    ads_.show_interstitial();
  } else {
    // Polls again in three steps, until the status reads Ready.
    alarm[which] = 3;
  }
}

void Ads_init::on_sdk_event(const SdkEvent& event) {
  device_.log("Social async event...");
  if (event.type == "interstitial_load") {
    device_.log(event.loaded ? "Interstitial loaded" : "Interstitial failed to load!");
  }
}

void add_advert_types(Registry& types) { types.add<Ads_init>("Ads_init"); }

}  // namespace quibbins
