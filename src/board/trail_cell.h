#pragma once

#include "board/candy.h"

namespace quibbins {

/// The pulsing light under a soft trail cell; one type for each colour.
class TrailGlow final : public GameObject {
  void on_create() override;
  void on_global_release() override { destroy(); }
  void on_step() override;

  enum class Phase { fading_in, resting, falling, rising };
  Phase phase_ = Phase::fading_in;
};

/// A cell that a candy has left; one type for each colour. It is soft, and can be taken back, until the move
/// is committed. Then it shows its piece of the trail and sends a candy to the score bag.
class TrailCell final : public GameObject {
 public:
  /// The plain corner is a right turn.
  void make_corner(bool mirrored);
  /// Lets a second path cross it.
  void lay_on_bridge() { shape = Shape::none(); }

  const Colour spritecolor = colour_numbered(type.number);
  Handle<Candy> belongs_head;
  int trace_number = 0;  ///< Its place in the trail, from 1.
  bool hard = false;

 private:
  enum { kTwinkle, kGlow };

  void on_create() override;
  void on_destroy() override { mijnparticle.destroy(); }
  void on_alarm(int which) override;
  void on_global_release() override;
  void on_step() override;

  Sprite piece(Sprite red) const { return in_colour(red, spritecolor); }
  Sprite current_piece() const;
  void harden();
  void flash();

  Handle<TrailGlow> mijnparticle;
};

}  // namespace quibbins
