#pragma once

#include "state/game_object.h"

namespace quibbins {

/// A bit that is flung in a random direction, falls, fades after a while and is then gone.
class FlungPiece : public GameObject {
 protected:
  struct Flight {
    std::array<double, 3> speeds;  ///< One is picked.
    double gravity;
    int frames_before_fading;
    double fade;
  };

  explicit FlungPiece(const Flight& flight);

  void on_step() override;

 private:
  double fade_;
};

}  // namespace quibbins
