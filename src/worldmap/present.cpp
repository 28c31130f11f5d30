// The present for a player who comes back. All of it keeps its place on the screen while the map scrolls.
#include <algorithm>
#include <utility>

#include "state/items.h"
#include "widgets/reward_text.h"
#include "worldmap/layers.h"
#include "worldmap/types.h"

namespace quibbins {
namespace {

constexpr Point kRestingPlace{975, 1580};

/// The speech bubble: grows, holds for a second and fades.
class welcomeback final : public GameObject {
  void on_create() override {
    sprite = Sprite::welcome_bubble;
    depth = depths::kPresent;
    set_scale(0);
    alarm[0] = 40;
  }

  void on_step() override {
    move_to(world.view.corner() + kRestingPlace - Point{150, 150});
    approach_scale(1, 0.1);
    if (alarm[0] == kAlarmOff && approach(alpha, 0, 0.05)) destroy();
  }
};

/// What was in the present: one time in five an item, otherwise candy. It is saved at once.
class Reward_obj final : public GameObject {
  void on_create() override {
    for (int piece = 0; piece < 7; ++piece) world.create("Confetti_obj", position());
    play_effect(Sound::candy_burst);
    depth = depths::kPresent;
    set_scale(2);
    alpha = 1.2;

    if (random.below(50) > 40) {
      const ItemKind& kind = random.pick(kItemKinds);
      sprite = kind.picture;
      give(1, kind.count(global));
    } else {
      sprite = random.pick({Sprite::lollypop, Sprite::lollypop_purple, Sprite::napoleon_blue,
                            Sprite::kaakkraker_purple, Sprite::gummybear_yellow});
      give(round_to_even(random.between(50, 200)), global.totalcandy);
    }
  }

  /// The time goes in the same write, so that no present is ever spent without its prize.
  void give(double amount, SavedNumber& total) {
    world.create_as<RewardText>("Reward_drawer").amount = amount;
    total += amount;
    save(global.lasttime, total);
  }

  void on_step() override {
    move_to(world.view.corner() + kScreenCentre);
    approach(alpha, 0, 0.025);
  }

  /// On a rosette to the left of the amount, which starts at the centre.
  void on_draw(Canvas& canvas) override {
    const Point middle = position() + Point{-212, 46};
    canvas.sprite(Sprite::prize_rosette, middle, {.scale = xscale, .alpha = alpha});
    canvas.sprite(sprite, middle,
                  {.scale = std::min(xscale, 320 / info(sprite).box.width()), .alpha = alpha});
  }
};

class present_obj final : public GameObject {
  enum { kShake, kStopShaking };
  static constexpr double kRestScale = 0.5;

  void on_create() override {
    sprite = Sprite::kado_spr;
    shape = Shape::picture();
    depth = depths::kPresent;
    set_scale(kRestScale);
    alarm[kShake] = 30;
    world.create<welcomeback>();
  }

  void on_alarm(int which) override {
    if (uitpakken) return;
    animate(which == kShake ? Sprite::kado_spr2 : Sprite::kado_spr);
    if (which != kShake) return;
    alarm[kShake] = 60;
    alarm[kStopShaking] = 20;
  }

  void on_press() override {
    set_scale(0.4);
    clicked = true;
  }

  void on_leave() override {
    if (std::exchange(clicked, false)) set_scale(kRestScale);
  }

  void on_release() override {
    if (!std::exchange(clicked, false)) return;
    set_scale(kRestScale);
    uitpakken = true;
    play_effect(Sound::confirm_click);
  }

  void on_step() override { uitpakken ? fly() : bob(); }

  void bob() {
    move_to(world.view.corner() + kRestingPlace + Point{0, floating});
    const double turn = up ? 7.5 : -7.5;
    if (floating == turn) up = !up;
    approach(floating, turn, 0.75);
  }

  void fly() {
    sprite = Sprite::kado_spr2;
    move_to(world.view.corner() + on_screen_);
    approach_scale(1, 0.05);
    if (on_screen_ == kScreenCentre) {
      global.lasttime = world.services.clock.now();
      world.create<Reward_obj>(position());
      return destroy();
    }
    approach(on_screen_.x, kScreenCentre.x, 21.75);
    approach(on_screen_.y, kScreenCentre.y, 31);
  }

  double floating = 0;
  bool up = true;  ///< `floating` grows.
  bool clicked = false;
  bool uitpakken = false;  ///< It has been opened, and flies to the centre.
  Point on_screen_ = kRestingPlace;
};

}  // namespace

void add_present_types(Registry& types) {
  types.add<present_obj>("present_obj");
  types.add<welcomeback>("welcomeback");
  types.add<Reward_obj>("Reward_obj");
  types.add<RewardText>("Reward_drawer", kScreenCentre, Anchor::top_left, 20, 0.025, Sprite::prize_ribbon);
}

}  // namespace quibbins
