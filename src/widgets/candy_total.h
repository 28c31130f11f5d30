#pragma once

#include "runtime/canvas.h"

namespace quibbins {

/// Where a number goes on a bag, from the bag's centre, at scale 1.
inline constexpr Point kBagLabel{0, 45};

/// Draws an amount of candy around a point: the larger the number, the smaller its font. One too large for
/// any font reads "Candy".
void draw_amount(Canvas& canvas, double amount, Point centre);

/// The player's candy on a bobbing bag, in the bottom-right corner of the screen.
class CandyTotal {
 public:
  void step();
  void draw_bag(Canvas& canvas, Sprite bag) const;
  void draw_total(Canvas& canvas, double total) const;

 private:
  Point centre(const View& view) const;

  double floatback = 300;    ///< How far the bag has sunk.
  bool floatbackup = false;  ///< It is rising.
};

}  // namespace quibbins
