#pragma once

#include "state/game_object.h"
#include "widgets/momentum_drag.h"

namespace quibbins {

/// The world map's camera. The finger drags it, until a castle is opened and it zooms in on that.
class Level_scroller final : public GameObject {
 public:
  void zoom_in_on(Point castle) {
    if (!target) target = castle;
  }
  bool zooming() const { return target.has_value(); }

 private:
  void on_create() override { world.create("Level_drawer"); }
  void on_global_hold() override;
  void on_step() override;

  void zoom();

  MomentumDrag sideways_{MomentumDrag::Axis::x};
  MomentumDrag up_and_down_{MomentumDrag::Axis::y};
  std::optional<Point> target;
  double zoomfactor = 1;
};

}  // namespace quibbins
