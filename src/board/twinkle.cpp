/*
 * Makes the small sparks that rise from a place and fade away. The scatter function only chooses
 * where each one starts; the spark then picks its own speed and size, climbs, and destroys itself
 * when it is almost invisible.
 */
#include "board/twinkle.h"

#include "board/depths.h"
#include "board/types.h"
#include "state/game_object.h"

namespace quibbins {
namespace {

/// A spark that rises and fades; one type for each colour.
class Twinkle final : public GameObject {
  void on_create() override {
    constexpr double kScales[] = {0.8, 0.9, 1, 1.1, 1.2};
    sprite = in_colour(Sprite::red_particle, colour_numbered(type.number));
    depth = depths::kSparkle;
    direction = 90;
    speed = 1 + random.index(7);
    xscale = random.pick(kScales);
    yscale = random.pick(kScales);
  }

  void on_step() override {
    alpha = alphalvl;
    // Loses 4% a step, so a spark falls below 0.1 and goes after 57 steps.
    alphalvl *= 0.96;
    if (alphalvl < 0.1) destroy();
  }

  double alphalvl = 1;
};

}  // namespace

void scatter_twinkles(World& world, Colour colour, Point source, int count) {
  for (int i = 0; i < count; ++i) {
    // One draw in nine puts the spark on the right; a spread of 0 leaves it on the source.
    const double side = world.random.index(9) == 0 ? 1 : -1;
    const int spread = world.random.pick({0, 10, 20, 30, 40, 50, 65, 75});
    world.create<Twinkle>(source + Point{side * spread, 0}, number_of(colour));
  }
}

void add_twinkle_types(Registry& types) {
  for (int number = 1; const std::string_view word : kColourWords) {
    types.add<Twinkle>({std::string(word) + "_particle_obj", {}, number++});
  }
}

}  // namespace quibbins
