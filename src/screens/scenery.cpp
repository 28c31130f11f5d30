// Decorations that take no part in play.
#include "screens/scenery.h"
#include "board/effects.h"
#include "screens/layers.h"
#include "screens/types.h"

namespace quibbins {

DriftingCloud::DriftingCloud(Scale scale, double start, double bound) : start_(start), bound_(bound) {
  sprite = Sprite::drifting_cloud;
  depth = depths::kCloud;
  xscale = scale.x;
  yscale = scale.y;
}

void DriftingCloud::on_step() {
  x += 0.3;
  // With a bound of 1220 and a start of -150, a crossing is 1370 wide and takes 4567 steps at 0.3.
  if (x >= bound_) x = start_;
}

namespace {

/// Turns and flutters as it falls, and drifts to the left.
class FallingLeaf : public GameObject {
 protected:
  FallingLeaf() {
    sprite = random.pick({Sprite::leaf1, Sprite::leaf2});
    depth = depths::kLeaf;
    direction = 270;
    angle = random.below(359);
  }

  // The drift factor multiplies speed1 itself, so its effect carries over into later steps, and a
  // factor of 0 ends the drift for good. speed1 starts negative and the callers pass no negative
  // factor, so the leaf does not turn to the right.
  void flutter(double drift_factor, double turn) {
    speed1 *= drift_factor;
    x += speed1;
    angle += turn;
    yscale += random.pick({0.0, switcher ? 0.01 : -0.01});
    // Between the limits the direction is kept. A leaf made at 1.4 first shrinks until it is below
    // 0.2, then grows until it is above 1, and so on.
    if (yscale < 0.2 || yscale > 1) switcher = yscale < 0.2;
  }

  /// A new leaf may start above the room or to the right of it.
  bool has_left_room() const { return x < -kMargin || y > world.room().height + kMargin; }

 private:
  static constexpr double kMargin = 50;

  double speed1 = random.pick({-1.0, -1.5, -2.0});
  bool switcher = false;  ///< Its height grows.
};

/// A new one takes its place at the top when it has gone.
class obj_leaf final : public FallingLeaf {
  void on_create() override {
    set_scale(random.pick({1.0, 1.1, 1.4, 1.5, 0.9}));
    speed = random.pick({3, 4, 5, 6});
  }

  void on_step() override {
    // Drawn in a statement of its own because C++ leaves the order in which arguments are
    // evaluated open: two draws inside the call could swap places and change what a given seed
    // produces.
    const double drift_factor = random.pick({1.01, 1.0, 0.9, 0.8, 1.03, 1.02, 1.05, 1.06});
    flutter(drift_factor, random.pick({0, 1, 2, 3}));
    if (!has_left_room()) return;
    // The successor is made before this leaf goes, one for one, so the number of leaves stays the
    // same.
    world.create<obj_leaf>({random.pick<double>({300, 500, 700, 900, 1000, 1300}), -40});
    destroy();
  }
};

/// Falls once, and fades.
class old_small_leaf final : public FallingLeaf {
  void on_create() override {
    set_scale(random.pick({0.9, 0.5, 0.4, 0.7}));
    speed = random.pick({1, 2, 3});
    alarm[0] = 20;
  }

  void on_step() override {
    const double drift_factor = random.pick({1.01, 0.0, 0.99});
    flutter(drift_factor, random.pick({3, 4, 5, 6}));
    // The fade waits for the 20 of the alarm. At 0.03 a step, an alpha of 1 is gone after 34
    // steps; the leaf itself stays until it has left the room.
    if (alarm[0] == kAlarmOff) approach(alpha, 0, 0.03);
    if (has_left_room()) destroy();
  }
};

class small_purple_confetti final : public FlungPiece {
 public:
  small_purple_confetti()
      : FlungPiece({.speeds = {10, 7, 4}, .gravity = 1, .frames_before_fading = 15, .fade = 0.05}) {
    sprite = random.pick({Sprite::confetti1, Sprite::confetti4, Sprite::confetti4});
    depth = depths::kLogo;
    set_scale(random.pick({0.5, 0.6, 0.4}));
  }
};

/// Pops up in a burst of confetti after its delay.
class PoppingLetter final : public GameObject {
 public:
  PoppingLetter(Sprite letter, int delay) {
    sprite = letter;
    depth = depths::kLogo;
    alpha = 0;
    set_scale(1.1);
    alarm[0] = delay;
  }

 private:
  void on_alarm(int /*which*/) override {
    alpha = 1;
    for (int piece = 0; piece < 10; ++piece) world.create<small_purple_confetti>(position());
  }

  void on_step() override {
    // An alpha of 1 doubles as the sign that the alarm has gone off. The letter then settles from
    // 1.1 to 1 in about 20 steps.
    if (alpha == 1) approach_scale(1, 0.005);
  }
};

/// The logo, which slides in from the left.
class Sugar_obj final : public GameObject {
  void on_create() override {
    sprite = Sprite::quibbins_logo;
    depth = depths::kLogo;
    x = -1000;
  }

  void on_step() override { approach(x, oldx, 50); }

  // Read before on_create moves the logo to -1000, so it holds the place where the logo was put,
  // and the slide ends there.
  const double oldx = x;
};

class BlinkingAnimal final : public GameObject {
 public:
  BlinkingAnimal(Sprite open_eyes, Sprite blinking, double mirror)
      : open_eyes_(open_eyes), blinking_(blinking) {
    sprite = open_eyes;
    depth = depths::kScenery;
    xscale = mirror;
    alarm[0] = 30;
  }

 private:
  void on_alarm(int which) override {
    sprite = sprite == blinking_ ? open_eyes_ : blinking_;
    // The picture has already changed here, so 15 is how long the eyes stay shut and the picked
    // number how long they stay open.
    alarm[which] = sprite == blinking_ ? 15 : random.pick({60, 90, 120});
  }

  Sprite open_eyes_;
  Sprite blinking_;
};

}  // namespace

void add_scenery_types(Registry& types) {
  types.add<DriftingCloud>("small_cloud_obj", Scale{-0.3, 0.3}, -150, 1220);
  types.add<obj_leaf>("obj_leaf");
  types.add<old_small_leaf>("old_small_leaf");
  // The delays lie 5 apart, so the letters pop up one after another.
  types.add<PoppingLetter>("p_obj", Sprite::letter_p, 10);
  types.add<PoppingLetter>("a_obj", Sprite::letter_a, 15);
  types.add<PoppingLetter>("r_obj", Sprite::letter_r, 20);
  types.add<PoppingLetter>("t_obj", Sprite::letter_t, 25);
  types.add<PoppingLetter>("y_obj", Sprite::letter_y, 30);
  types.add<small_purple_confetti>("small_purple_confetti");
  types.add<Sugar_obj>("Sugar_obj");
  types.add<BlinkingAnimal>("animal_prop", Sprite::spr5_left, Sprite::spr5_leftA, -1);
  types.add<BlinkingAnimal>("animal_prop2", Sprite::spr3_left, Sprite::spr3_leftA, 1);
  types.add<Prop>("atoombank_obj", Sprite::garden_bench, depths::kScenery, 1.02);
  types.add<Prop>("makers_workbench", Sprite::makers_workbench, depths::kScenery);
  types.add<Prop>("painters_easel", Sprite::painters_easel, depths::kScenery);
  types.add<Prop>("testers_playground", Sprite::testers_playground, depths::kScenery);
}

}  // namespace quibbins
