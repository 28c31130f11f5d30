/*
 * Checks that reducing a picture's colours spares its solid area and takes its savings from the
 * soft edge. The picture is a disc with a vertical gradient and an antialiased rim.
 */
#include "bake/fewer_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace quibbins::bake {
namespace {

using atlas::Rgba;

TEST(FewerColours, AGradientKeepsItsShadesAndOnlyAnEdgeGivesWay) {
  constexpr int kSide = 200;
  std::vector<Rgba> disc;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Fully opaque up to 89 from the centre and clear from 90 on, which leaves a rim one pixel
      // wide.
      const double cover = std::clamp(90 - std::hypot(x - 100.3, y - 99.6), 0.0, 1.0);
      disc.push_back({static_cast<std::uint8_t>(y / 4), 120, 30, static_cast<std::uint8_t>(255 * cover)});
    }
  }

  const std::vector<Rgba> fewer = with_fewer_colours(disc, kSide);
  EXPECT_LT(std::set(fewer.begin(), fewer.end()).size(), std::set(disc.begin(), disc.end()).size() / 2);
  for (std::size_t at = 0; at < disc.size(); ++at) {
    const int alpha = disc[at][3];
    const bool on_edge = alpha != 0 && alpha != 255;
    ASSERT_NEAR(fewer[at][3], alpha, on_edge ? 6 : 0) << at;
    // Both colours are weighted by the original alpha, so whatever a clear pixel holds counts as
    // 0.
    ASSERT_NEAR(fewer[at][0] * alpha / 255, disc[at][0] * alpha / 255, on_edge ? 7 : 1) << at;
  }
}

}  // namespace
}  // namespace quibbins::bake
