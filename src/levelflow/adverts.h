#pragma once

#include "state/game_object.h"

namespace quibbins {

/// Asks for an advert at every sixth start of a level beyond the tenth, and shows one after a win.
class Ads_init final : public GameObject {
 public:
  /// From the next frame on, as soon as one is ready.
  void show_when_ready() { alarm[0] = 1; }

 private:
  void on_create() override;
  void on_alarm(int which) override;
  void on_sdk_event(const SdkEvent& event) override;

  AdsSdk& ads_ = world.services.ads;
  Device& device_ = world.services.device;
};

}  // namespace quibbins
