/*
 * Draws amounts of candy in a font to suit their size, and bobs the player's total on a bag. step
 * moves the offset, and both draw calls take their place from centre, so the number stays on its
 * bag.
 */
#include "widgets/candy_total.h"

#include "assets/names.h"
#include "runtime/numbers.h"

namespace quibbins {
namespace {

constexpr double kBagScale = 0.7;

struct Band {
  double below;
  Font font;
};
// Must ascend, since the first bound above the amount wins: 9999 takes font_options, 10000 takes
// small_score.
constexpr Band kBands[] = {{1e4, Font::font_options},
                           {1e5, Font::small_score},
                           {1e8, Font::smaller_score},
                           {1e9, Font::smallest_score}};

}  // namespace

void draw_amount(Canvas& canvas, double amount, Point centre) {
  for (const auto& [below, font] : kBands) {
    if (amount < below) return canvas.text(font, number_text(round_to_even(amount)), centre);
  }
  canvas.text(Font::smaller_score, "Candy", centre);
}

void CandyTotal::step() {
  constexpr double kLowest = 310;
  constexpr double kHighest = 299;
  floatback += floatbackup ? -0.4 : 0.4;
  // From 300, 25 steps of 0.4 come to 310, but the sum may fall a hair short; nearly turns it
  // there all the same.
  if (floatback > kLowest || nearly(floatback, kLowest)) floatbackup = true;
  if (floatback <= kHighest) floatbackup = false;
}

Point CandyTotal::centre(const View& view) const { return view.corner() + Point{950, 1480 + floatback}; }

void CandyTotal::draw_bag(Canvas& canvas, Sprite bag) const {
  canvas.sprite(bag, centre(canvas.view), {.scale = kBagScale});
}

void CandyTotal::draw_total(Canvas& canvas, double total) const {
  draw_amount(canvas, total, centre(canvas.view) + kBagLabel * kBagScale);
}

}  // namespace quibbins
