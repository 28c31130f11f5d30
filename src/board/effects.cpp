// Short-lived effects that anyone may create by name and then leave alone.
#include "board/effects.h"

#include "board/depths.h"
#include "board/types.h"
#include "runtime/particles.h"

namespace quibbins {

FlungPiece::FlungPiece(const Flight& flight) : fade_(flight.fade) {
  depth = depths::kCelebration;
  direction = random.below(359);
  speed = random.pick(flight.speeds);
  gravity = flight.gravity;
  alarm[0] = flight.frames_before_fading;
}

void FlungPiece::on_step() {
  if (alarm[0] == kAlarmOff && approach(alpha, 0, fade_)) destroy();
}

namespace {

constexpr Rgb kSpringGreen{0, 255, 128};
constexpr Rgb kPaleYellow{255, 255, 128};
constexpr Rgb kChartreuse{128, 255, 0};
constexpr Rgb kAzure{0, 128, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kOrange{255, 128, 0};

constexpr ParticleType::Shade kBonusShades[] = {{kSpringGreen, 1}, {kAzure, 1}, {kRed, 0}};
constexpr ParticleType::Shade kWinShades[] = {{kPaleYellow, 1}, {kAzure, 1}, {kPaleYellow, 0}};
constexpr ParticleType::Shade kFlightShades[] = {{kChartreuse, 1}, {kAzure, 1}, {kOrange, 0}};
constexpr ParticleType::Shade kSlideShades[] = {{kPaleYellow, 0.5}, {kAzure, 0}};

struct BurstKind {
  const char* name;
  double depth;
  int per_frame;
  int frames;
  ParticleType particle;
};

// clang-format off
constexpr BurstKind kBursts[] = {
    //           depth  stream                         size        shades         speed    direction gravity life
    {"Particle1", -905, 60, 5, {Sprite::particle_disc, {0.1, 0.2}, kBonusShades,  {1, 20}, {1, 359}, 0.5,  60}},
    {"Particle2", -905, 80, 5, {Sprite::particle_disc, {0.1, 0.2}, kWinShades,    {1, 30}, {1, 359}, 0.6,  60}},
    {"Particle3", -905, 10, 5, {Sprite::particle_disc, {0.1, 0.2}, kFlightShades, {1, 5},  {1, 359}, 0.1,  60}},
    {"Particle4", -1,   15, 1, {Sprite::particle_disc, {0.1, 0.1}, kSlideShades,  {1, 2},  {0, 359}, 0.02, 50}}};
// clang-format on

/// Streams particles for a few frames, and goes when they have all died.
class ParticleBurst final : public GameObject {
 public:
  explicit ParticleBurst(const BurstKind* kind)
      : particles_(kind->particle, position(), kind->per_frame, kind->frames) {
    depth = kind->depth;
    alarm[0] = kind->frames + 80;
  }

 private:
  void on_alarm(int /*which*/) override { destroy(); }

  /// The particles move here, as a burst that is made during the steps must already stream in that frame.
  void on_draw(Canvas& canvas) override {
    particles_.step(random);
    particles_.draw(canvas);
  }

  ParticleSystem particles_;
};

class Confetti_obj final : public FlungPiece {
 public:
  Confetti_obj()
      : FlungPiece({.speeds = {30, 20, 15}, .gravity = 1, .frames_before_fading = 30, .fade = 0.05}) {
    sprite = random.pick({Sprite::confetti1, Sprite::confetti2, Sprite::confetti3, Sprite::confetti4,
                          Sprite::confetti5, Sprite::confetti6});
  }
};

/// A candy that pops out of a reward and spins as fast as it flies.
class bonuscandy final : public FlungPiece {
 public:
  bonuscandy()
      : FlungPiece({.speeds = {30, 20, 15}, .gravity = 1, .frames_before_fading = 30, .fade = 0.05}) {
    sprite = random.pick(
        {Sprite::lollypop, Sprite::napoleon_blue, Sprite::citroen_green, Sprite::gummybear_green});
    set_scale(random.pick({1.8, 1.6, 1.4, 1.2, 1.0}));
    play_effect(Sound::candy_burst);
  }

 private:
  void on_step() override {
    FlungPiece::on_step();
    angle += spin_ * speed;
  }

  int spin_ = random.pick({1, -1});
};

/// A leaf of a bush that is cut.
class small_leaf final : public FlungPiece {
 public:
  small_leaf() : FlungPiece({.speeds = {10, 7, 4}, .gravity = 0.5, .frames_before_fading = 10, .fade = 0.1}) {
    sprite = random.pick({Sprite::leaf1, Sprite::leaf2});
    depth = depths::kDebris;
    angle = random.below(359);
    set_scale(random.pick({0.9, 0.5, 0.4, 0.7}));
  }
};

/// A smoke puff: rises, spins and is gone after 20 frames.
class wolk_obj final : public GameObject {
  void on_create() override {
    constexpr double kScales[] = {1, 1.1, 0.9, 0.8};
    sprite = random.pick({Sprite::puff1, Sprite::puff2, Sprite::puff3});
    depth = depths::kDebris;
    xscale = random.pick(kScales);
    yscale = random.pick(kScales);
    angle = random.below(359);
  }

  void on_step() override {
    y -= 2;
    angle += 10;
    if (approach(alpha, 0, 0.05)) destroy();
  }
};

}  // namespace

void add_effect_types(Registry& types) {
  for (const BurstKind& kind : kBursts) types.add<ParticleBurst>(kind.name, &kind);
  types.add<Confetti_obj>("Confetti_obj");
  types.add<bonuscandy>("bonuscandy");
  types.add<small_leaf>("small_leaf");
  types.add<wolk_obj>("wolk_obj");
}

}  // namespace quibbins
