/*
 * Draws the world map, shifted and zoomed, into hidden windows of 63 x 112 and 333 x 592 and
 * counts the black pixels, since a gap between tiles would show as black.
 */
#include "platform/hidden_window.h"
#include "support/playing.h"

namespace quibbins {
namespace {

TEST(Renderer, TheTilesOfABackdropLeaveNoGapAtAnySizeOrZoom) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (const int unit : {7, 37}) {
    HiddenWindow window(9 * unit, 16 * unit);
    Canvas canvas;
    for (const double zoom : {1.0, 1.07, 1.31}) {
      canvas.clear();
      canvas.sprite(Sprite::world_map, Point{-333.3, -777.7} * zoom, {.scale = zoom});
      const Surface picture = window.draw(canvas);
      int black = 0;
      for (int y = 0; y < picture->h; ++y) {
        // Rows are found by the pitch, which may be more than three bytes a pixel times the width.
        const Uint8* pixel = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x, pixel += 3) black += pixel[0] + pixel[1] + pixel[2] == 0;
      }
      EXPECT_EQ(black, 0) << unit << " at " << zoom;
    }
  }
}

}  // namespace
}  // namespace quibbins
