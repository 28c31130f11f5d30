// What moves in the shop: the TV that shows what the picked item does, its zoom button, and the keeper.
#include "screens/types.h"
#include "state/items.h"
#include "widgets/buttons.h"

namespace quibbins {
namespace {

constexpr double kKeeperDepth = 10;
constexpr double kChannelDepth = -1;

struct Programme {
  const char* channel_type;
  Item item;
  Sprite film;
};
constexpr Programme kProgrammes[] = {{"zender1", Item::bomb, Sprite::channel_bomb},
                                     {"zender2", Item::bottle, Sprite::channel_bottle},
                                     {"zender3", Item::golden_candy, Sprite::channel_golden_candy},
                                     {"zender4", Item::clippers, Sprite::channel_clippers},
                                     {"zender5", Item::bridge, Sprite::channel_bridge}};

/// A short film on the TV's screen. It unrolls from the middle.
class Channel final : public GameObject {
 public:
  explicit Channel(Sprite film) {
    animate(film, 0.5);
    depth = kChannelDepth;
    move_to({608, 1335});
    xscale = 1.45;
    yscale = 0;
  }

 private:
  void on_step() override {
    if (yscale >= 1) {
      yscale = 1.055;
    } else {
      approach(yscale, 1, 0.05);
    }
    approach(y, 1215, 6);
  }
};

/// Drops in at the first press on an item, rights itself, and from then on shows the picked item's channel.
class shop_tv final : public GameObject {
  enum class State { waiting, falling, righting, on };

  void on_create() override {
    sprite = Sprite::shop_tv;
    y = -500;
    angle = 20;
  }

  void on_alarm(int /*which*/) override { play_effect(Sound::tv_landing); }

  void on_step() override {
    if (fallstate == State::waiting && global.tv) {
      fallstate = State::falling;
      alarm[0] = 25;
    }
    if (fallstate == State::falling) fall();
    if (fallstate == State::righting) right_itself();
    if (fallstate == State::on && std::exchange(global.zender, false)) tune();
  }

  void fall() {
    if (y < oldy) {
      y += fallspeed;
      fallspeed *= 1.1;
    } else {
      puff(0);
      fallstate = State::righting;
    }
  }

  void right_itself() {
    if (angle != 0) {
      angle -= 5;
    } else {
      for (const double along : {100, 200, 300, 400}) puff(along);
      fallstate = State::on;
    }
  }

  void puff(double along) { world.create("wolk_obj", position() + Point{along, -145}); }

  void tune() {
    for (const Programme& programme : kProgrammes) {
      if (kind_of(programme.item).word != global.picked || !world.all(programme.channel_type).empty()) {
        continue;
      }
      world.destroy_all<Channel>();
      world.create(programme.channel_type, position());
    }
  }

  const double oldy = y - 200;  ///< It stops once it has passed this line.
  State fallstate = State::waiting;
  double fallspeed = 10;
};

/// Grows in after the TV. A tap zooms in on the TV, and the next release zooms back.
class Shop_vergroot_button final : public TapButton {
  enum { kArmZoomBack, kAppear };

  void on_create() override {
    sprite = Sprite::VergrootKnop;
    depth = kChannelDepth;
    set_scale(0);
  }

  void on_alarm(int which) override { showtv |= which == kAppear; }

  void on_step() override {
    if (global.tv && !std::exchange(done, true)) alarm[kAppear] = 60;
    if (showtv && !clicked) approach_scale(1.1, 0.1);
  }

  void on_tap() override {
    play_effect(Sound::light_click);
    sprite = Sprite::none;
    world.view.zoom(0.5);
    world.view.move_to(kScreenCentre);
    alarm[kArmZoomBack] = 10;
  }

  void on_global_release() override {
    TapButton::on_global_release();
    if (alarm[kArmZoomBack] != kAlarmOff) return;
    sprite = Sprite::VergrootKnop;
    world.view = {};
  }

  bool done = false;  ///< It has seen the TV set off.
  bool showtv = false;
};

/// Walks up and down the counter, blinks, and now and then leans over.
class worm_shopkeeper final : public GameObject {
  enum { kBlink, kEndBlink, kStart, kWiggle };
  static constexpr double kLeftTurn = 384;
  static constexpr double kRightTurn = 768;
  static constexpr Point kWalk[] = {{kRightTurn, 0}, {kLeftTurn, 0}, {kRightTurn, 0}};

  void on_create() override {
    sprite = Sprite::worm;
    depth = kKeeperDepth;
    set_scale(2);
    follow(kWalk, position(), 1, PathEnd::repeat);
    alarm[kStart] = 5;
  }

  void on_alarm(int which) override {
    if (which == kWiggle) {
      rotate = rotate == 0 ? 2 : rotate > 0 ? -2 : 0;
      alarm[kWiggle] = rotate != 0 ? 15 : random.pick({300, 500, 600});
    } else if (which == kBlink) {
      animate(Sprite::worm2);
      alarm[kEndBlink] = 12;
    } else {
      animate(Sprite::worm);
      alarm[kBlink] = random.pick({100, 120, 160, 200});
      if (which == kStart) alarm[kWiggle] = 20;
    }
  }

  void on_step() override {
    angle += rotate;
    if (nearly(x, kLeftTurn)) xscale = -2;
    if (nearly(x, kRightTurn)) xscale = 2;
  }

  double rotate = 0;
};

}  // namespace

void add_shop_show_types(Registry& types) {
  types.add<shop_tv>("shop_tv");
  for (const Programme& programme : kProgrammes) {
    types.add<Channel>({programme.channel_type, "eenzender"}, programme.film);
  }
  types.add<Shop_vergroot_button>("Shop_vergroot_button");
  types.add<worm_shopkeeper>("worm_shopkeeper");
}

}  // namespace quibbins
