#include "board/animal.h"

#include <utility>

#include "board/depths.h"
#include "board/tunnel.h"
#include "board/twinkle.h"
#include "board/types.h"
#include "widgets/bob.h"

namespace quibbins {
namespace {

constexpr std::array kPickOrder{Colour::green,  Colour::red,    Colour::blue,
                                Colour::yellow, Colour::orange, Colour::purple};
constexpr double kSight = 3 * kCellSize;

/// The marker that hovers over an animal while its candy is held; one type for each colour.
class TargetOval final : public GameObject {
 public:
  Handle<Candy> belongs_head;

 private:
  void on_create() override {
    sprite = in_colour(Sprite::red_oval, colour());
    depth = depths::kPointer;
    alpha = 0;
    angle = 270;
    set_scale(1.3);
    y = newy;
    wait_for_twinkles();
  }

  void on_alarm(int /*which*/) override {
    wait_for_twinkles();
    if (belongs_head->clicked) scatter_twinkles(world, colour(), position() + Point{0, 120}, 3);
  }

  void on_step() override {
    alpha = belongs_head->clicked ? 0.7 : 0;
    y = newy + bob_.step();
  }

  Colour colour() const { return colour_numbered(type.number); }
  void wait_for_twinkles() { alarm[0] = random.pick({5, 10, 15}); }

  const double newy = y - 130;
  Bob bob_{0.5, 10};
};

/// The sparkle of a bite.
class obj_yelloweat_particle final : public GameObject {
  void on_create() override {
    sprite = Sprite::eat_sparkle;
    depth = depths::kSparkle;
    alarm[0] = 16;
  }

  void on_alarm(int /*which*/) override { destroy(); }
};

}  // namespace

void Animal::on_create() {
  shape = kPieceShape;
  alarm[kBlinkStart] = 30;
  Dier_script();
  show(false);
  auto& oval = world.create<TargetOval>(position(), number_of(spritecolor));
  oval.belongs_head = targetcandy;
  oval_ = oval;
}

/// Takes the first free colour from a random place in the order, and gives its candy a picture of that
/// colour.
void Animal::Dier_script() {
  const int start = random.index(kColourCount);
  for (int tried = 0; tried < kColourCount; ++tried) {
    spritecolor = kPickOrder[(start + tried) % kColourCount];
    if (!std::exchange(global.colour_taken[number_of(spritecolor) - 1], true)) break;
  }
  const Sprite kind = random.pick(
      {Sprite::lollypop, Sprite::citroen, Sprite::napoleon, Sprite::kaakkraker, Sprite::gummybear});
  targetcandy.spritecolor = spritecolor;
  targetcandy.sprite = in_colour(kind, spritecolor);
}

void Animal::on_alarm(int which) {
  if (which == kBlinkStart) alarm[kBlinkEnd] = type.number == 2 ? 5 : 15;
  if (which == kBlinkEnd) alarm[kBlinkStart] = random.pick({60, 90, 120});
  show(which == kBlinkStart);
}

void Animal::on_step() {
  if (!targetcandy.eaten) {
    const Facing before = std::exchange(facing_, facing_candy());
    if (facing_ != before) show(false);
  } else if (!hasEaten) {
    eat();
  }
  depth = depths::kAnimal.at(y).value_or(depth);
}

/// A candy that is far off, or up to the right, or down to the left, does not turn it.
Animal::Facing Animal::facing_candy() const {
  const auto [dx, dy] = targetcandy.position() - position();
  if (std::abs(dx) > kSight || std::abs(dy) > kSight) return facing_;
  if (dy > 0 && dx >= 0) return Facing::down;
  if (dy < 0 && dx <= 0) return Facing::up;
  if (dy == 0 && dx != 0) return dx > 0 ? Facing::right : Facing::left;
  return facing_;
}

/// Facing right is facing left mirrored; the other poses keep the mirroring that they find.
void Animal::show(bool blinking) {
  Sprite red = blinking ? Sprite::spr2_leftA : Sprite::spr2_left;
  if (facing_ == Facing::down) red = blinking ? Sprite::spr2_downA : Sprite::spr2_down;
  if (facing_ == Facing::up) red = blinking ? Sprite::spr2_upA : Sprite::spr2_up;
  if (facing_ == Facing::left) xscale = 1;
  if (facing_ == Facing::right) xscale = -1;
  sprite = in_colour(red, spritecolor);
}

void Animal::eat() {
  hasEaten = true;
  facing_ = Facing::down;
  animate(in_colour(Sprite::spr2_eating, spritecolor), 0.3);
  play_effect(random.pick(
      {Sound::eat1, Sound::eat2, Sound::eat3, Sound::eat4, Sound::eat5, Sound::eat6, Sound::eat7}));
  world.create<obj_yelloweat_particle>(position());

  alarm[kDoneEating] = 90;
  // This also starts the blink alarm that was off, and that one ends the meal.
  alarm[kBlinkStart] += 60;
  alarm[kBlinkEnd] += 60;
  for (Mouth& mouth : world.all<Mouth>()) mouth.pair().block_holes_golden_candy = false;
}

void add_animal_types(Registry& types) {
  types.add_family<Animal>("obj_dier", kMostCandies, "anObjectdier");
  types.add_family<TargetOval>("obj_oval", kColourCount);
  types.add<obj_yelloweat_particle>("obj_yelloweat_particle");
}

}  // namespace quibbins
