#pragma once

#include "state/game_object.h"

namespace quibbins {

/// Drifts to the right, and at `bound` starts again from `start`.
class DriftingCloud : public GameObject {
 public:
  DriftingCloud(Scale scale, double start, double bound);

 private:
  void on_step() override;

  double start_;
  double bound_;
};

}  // namespace quibbins
