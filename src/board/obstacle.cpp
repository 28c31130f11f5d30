/*
 * Gives stones, bushes and trunks their pictures and carries out their removal. An item does not
 * destroy an obstacle itself but sets teddybeer, and the obstacle acts on that in its own step. A
 * bush goes at once and scatters its leaves as it is destroyed, a stone explodes first, and a
 * trunk does not react.
 */
#include "board/obstacle.h"

#include "board/depths.h"
#include "board/types.h"

namespace quibbins {
namespace {

/// Still closes its cell for the 9 frames of its explosion.
class Stone final : public Obstacle {
  void on_create() override {
    isastone = true;
    depth = depths::kObstacle.at(y).value_or(depth);
    const bool one_in_billions = nearly(random.below(100000), 69);
    sprite = one_in_billions
                 ? Sprite::spr_rock3
                 : random.pick({Sprite::spr_rock, Sprite::spr_rock2, Sprite::spr_rock4, Sprite::spr_rock5,
                                Sprite::spr_rock6, Sprite::spr_rock7, Sprite::spr_rock8});
  }

  void on_step() override {
    // The order stays set while the stone explodes. Without the second test each step would set
    // the alarm back to 9, and the stone would never go.
    if (!teddybeer || exploded) return;
    exploded = true;
    animate(Sprite::explosie_spr);
    set_scale(1.4);
    alarm[0] = 9;
  }

  void on_alarm(int /*which*/) override { destroy(); }

  bool exploded = false;
};

}  // namespace

void Bush::on_create() {
  isbush = true;
  depth = depths::kObstacle.at(y).value_or(depth);
  sprite = random.pick({Sprite::bush1, Sprite::bush2, Sprite::bush3});
}

void Bush::on_destroy() {
  for (int leaf = 0; leaf < 7; ++leaf) {
    const Point offset{random.pick<double>({50, 30, 10, 0, -10, -30, -50}),
                       random.pick<double>({0, -10, -30, -50})};
    world.create("small_leaf", position() + offset);
  }
  const auto aside = [this] { return random.pick<double>({20, 0, -20}); };
  // One cloud rises in the middle; the other two may land on it or 20 to either side.
  for (const double offset : {aside(), 0.0, aside()}) world.create("wolk_obj", position() + Point{offset, 0});
  world.sounds.play(Sound::knip_geluid);
}

void Trunk::on_create() {
  depth = depths::kObstacle.at(y).value_or(depth);
  sprite = random.pick({Sprite::trunk1, Sprite::trunk2, Sprite::trunk3});
}

void add_obstacle_types(Registry& types) {
  types.add<Stone>("obj_rock");
  types.add<Bush>({"struik", "obj_rock"});
  types.add<Trunk>({"boomstam_obj", "obj_rock"});
}

}  // namespace quibbins
