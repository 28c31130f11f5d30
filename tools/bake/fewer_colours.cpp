#include "fewer_colours.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <unordered_map>

namespace quibbins::bake {
namespace {

using atlas::Rgba;

constexpr int kAlpha = 3;
constexpr int kSolid = 255;
constexpr int kLeastTolerance = 1;
constexpr int kMostTolerance = 6;
constexpr int kContrastPerTolerance = 4;

/// The largest difference in any channel, when the colours show with that opacity.
int difference(const Rgba& a, const Rgba& b, int opacity) {
  const int colour = std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
  return std::max(std::abs(a[kAlpha] - b[kAlpha]), colour * opacity / kSolid);
}

/// What a texel asks of the colour that stands in for it.
struct Need {
  Rgba colour;
  std::uint16_t opacity;  ///< With which its colour can show.
  std::uint16_t tolerance;

  bool met_by(const Rgba& other) const {
    const int alpha = colour[kAlpha];
    if (std::abs(alpha - other[kAlpha]) > (alpha == 0 || alpha == kSolid ? 0 : tolerance)) return false;
    return difference(colour, other, opacity) <= tolerance;
  }
};

Need need_of(const std::vector<Rgba>& texels, std::size_t at, std::size_t width) {
  const Rgba& texel = texels[at];
  int opacity = texel[kAlpha];
  int contrast = 0;
  for (const std::size_t step : {std::size_t{1}, width}) {
    // A blend differs from the texels on both its sides; the rim of a flat colour, from only one.
    int least = kSolid;
    for (const std::size_t beside : {at - step, at + step}) {
      const Rgba& other = beside < texels.size() ? texels[beside] : texel;
      least = std::min(least, difference(texel, other, std::min(texel[kAlpha], other[kAlpha])));
      opacity = std::max(opacity, other[kAlpha] / 2);  // Scaling mixes the two.
    }
    contrast = std::max(contrast, least);
  }
  const int tolerance = texel[kAlpha] == 0 && opacity > 0
                            ? kMostTolerance
                            : std::min(kMostTolerance, kLeastTolerance + contrast / kContrastPerTolerance);
  // The opacity is rounded up, so that there are fewer needs to meet.
  return {texel, static_cast<std::uint16_t>(opacity | 15), static_cast<std::uint16_t>(tolerance)};
}

struct Demand {
  Need need;
  int texels = 0;
  Rgba stand_in{};
};

/// The strictest and then the commonest needs found the palette; the others make do with it where they can.
void choose_stand_ins(std::vector<Demand*> demands) {
  std::ranges::stable_sort(demands, {},
                           [](const Demand* one) { return std::pair(one->need.tolerance, -one->texels); });
  std::vector<Rgba> palette;
  for (Demand* demand : demands) {
    const auto found =
        std::ranges::find_if(palette, [&](const Rgba& one) { return demand->need.met_by(one); });
    demand->stand_in = found != palette.end() ? *found : palette.emplace_back(demand->need.colour);
  }
}

}  // namespace

std::vector<Rgba> with_fewer_colours(const std::vector<Rgba>& texels, int width) {
  std::unordered_map<std::uint64_t, Demand> by_need;
  std::vector<Demand*> demands;
  std::vector<const Demand*> by_texel(texels.size());
  for (std::size_t at = 0; at < texels.size(); ++at) {
    const Need need = need_of(texels, at, width);
    Demand& demand = by_need.try_emplace(std::bit_cast<std::uint64_t>(need), Demand{need}).first->second;
    if (++demand.texels == 1) demands.push_back(&demand);
    by_texel[at] = &demand;
  }
  choose_stand_ins(demands);

  std::vector<Rgba> fewer(texels.size());
  std::ranges::transform(by_texel, fewer.begin(), &Demand::stand_in);
  return fewer;
}

}  // namespace quibbins::bake
