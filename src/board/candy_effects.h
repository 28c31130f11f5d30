#pragma once

#include "board/candy.h"
#include "widgets/bob.h"

namespace quibbins {

/// The arrow that bobs over a candy while the player is idle.
class candyarrow final : public GameObject {
 public:
  static constexpr double kHeight = 100;

  Handle<Candy> belongs_head;

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  Bob bob_{0.5, 10};
};

/// The halo around the candy under the finger; one type for each colour.
class FingerOverlay final : public GameObject {
 public:
  Handle<Candy> belongs_head;

 private:
  void on_create() override;
  void on_step() override { move_to(belongs_head->position()); }
};

/// Breaks a candy's picture into small squares that fly apart.
void burst_into_chunks(const Candy& candy);

}  // namespace quibbins
