/*
 * Shows what comes and goes around a candy: its hint glow, its cropped picture in a cage, the
 * arrow, the halo and the debris of a burst. Each is an object of its own, run by its step or draw
 * method. The arrow looks at its candy through belongs_head at each step, while burst_into_chunks
 * hands its squares the sprite and place they need, so they fly on without the candy.
 */
#include "board/candy_effects.h"

#include "board/cage.h"
#include "board/depths.h"
#include "board/types.h"

namespace quibbins {
namespace {

/// The light that swells and fades behind a candy at each hint.
class glow_obj final : public GameObject {
  void on_create() override {
    sprite = Sprite::hint_glow;
    depth = depths::kUnderCandy;
    set_scale(0);
    alpha = 0;
  }

  void on_step() override {
    // Height gains 0.05 and width 0.1 a step, so they reach their peaks of 1 and 2 on step 20, the
    // last before the target turns to 0. The glow then shrinks for 20 steps more.
    const double size = ++age_ <= kSwellingFrames ? 1 : 0;
    approach(yscale, size, 0.05);
    approach(xscale, 2 * size, 0.1);
    approach(alpha, size, 0.1);
  }

  static constexpr int kSwellingFrames = 20;
  int age_ = 0;
};

/// A caged candy's picture, less the bottom that the cage's floor hides.
class candy_drawer final : public GameObject {
  void on_draw(Canvas& canvas) override {
    const Box& box = info(sprite).box;
    canvas.sprite_part(sprite, {0, 0, box.width(), box.height() - 30},
                       position() - Point{box.width(), box.height()} * 0.5);
  }
};

/// One square of a burst candy.
class obj_particle final : public GameObject {
 public:
  static constexpr int kSize = 15;

  Box square;

 private:
  void on_create() override {
    depth = depths::kDebris;
    direction = random.below(180);
    speed = random.between(5, 8);
    gravity = 1;
    move_to(position() - Point{80, 80});
  }

  void on_step() override {
    // From full opacity this takes 38 steps, as 0.94 to the 38th power is the first below 0.1.
    alpha *= 0.94;
    if (alpha < 0.1) destroy();
  }

  void on_draw(Canvas& canvas) override { canvas.sprite_part(sprite, square, position(), alpha); }
};

}  // namespace

void candyarrow::on_create() {
  depth = depths::kPointer;
  alpha = 0;
  angle = 270;
  set_scale(1.3);
}

void candyarrow::on_step() {
  approach(alpha, belongs_head->showarrow ? 0.7 : 0, 0.05);
  move_to(belongs_head->position() + Point{0, bob_.step() - kHeight});
  sprite = in_colour(Sprite::redpointer3, belongs_head->spritecolor);
}

/// Below a cage it leans in from the board's middle, since the cage's badge is in its place.
void candyarrow::on_draw(Canvas& canvas) {
  if (world.at<Gate>(position()) == nullptr) return GameObject::on_draw(canvas);
  // Left of the middle the arrow shifts 48 to the right at angle 235, otherwise 48 to the left at
  // 305.
  const double side = x < kScreenCentre.x ? 1 : -1;
  canvas.sprite(sprite, position() + Point{48 * side, 28},
                {.scale = xscale, .angle = angle - 35 * side, .alpha = alpha});
}

void FingerOverlay::on_create() {
  sprite = in_colour(Sprite::red_finger, colour_numbered(type.number));
  depth = depths::kUnderCandy;
  alpha = 0.5;
  set_scale(2.6);
}

void burst_into_chunks(const Candy& candy) {
  constexpr int kSize = obj_particle::kSize;
  const Box& picture = info(candy.sprite).box;
  // A picture 160 wide gives 11 columns, the last starting at 150 and reaching past the edge.
  for (int i = 0; i < picture.width(); i += kSize) {
    for (int j = 0; j < picture.height(); j += kSize) {
      const Point corner{1.0 * i, 1.0 * j};
      auto& chunk = candy.world.create<obj_particle>(candy.position() + corner);
      chunk.sprite = candy.sprite;
      chunk.square = Box{0, 0, kSize, kSize} + corner;
    }
  }
}

void add_candy_effect_types(Registry& types) {
  types.add<candyarrow>("candyarrow");
  types.add_family<FingerOverlay>("RedVingerani", kColourCount);
  types.add<glow_obj>("glow_obj");
  types.add<candy_drawer>("candy_drawer");
  types.add<obj_particle>("obj_particle");
}

}  // namespace quibbins
