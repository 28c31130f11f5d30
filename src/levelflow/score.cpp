// The score of a move, and the bag that the score candies fly into.
#include "levelflow/score.h"

#include <cmath>
#include <utility>

#include "levelflow/layers.h"
#include "levelflow/types.h"
#include "widgets/sound_player.h"

namespace quibbins {
namespace {

struct BonusTier {
  int cells;
  double factor;
  const char* sign_type;
  Sprite sign;
  Sound reached;
};

constexpr BonusTier kTiers[] = {{10, 1.25, "obj_2xBonus", Sprite::bonus_sign1, Sound::tier1},
                                {20, 1.5, "obj_5xBonus", Sprite::bonus_sign2, Sound::tier2},
                                {30, 2, "obj_10xBonus", Sprite::bonus_sign3, Sound::tier3}};

/// The bag is drawn up and to the left of its place, where the close view shows all of it.
constexpr Point kBagOffset{-26, -30};

/// The number on the bag. It climbs as the candies land.
class obj_score_draw final : public GameObject {
 public:
  Handle<Instance> bag;
  int fakescore = 0;

 private:
  void on_draw(Canvas& canvas) override {
    if (global.ingamescore >= kTooLongAScore) return;
    // It starts where the level's score would, so that it keeps its place while it climbs.
    const std::string widest(std::to_string(global.ingamescore).size(), '0');
    const Point start = bag->position() + kBagOffset + kBagLabel * bag->xscale -
                        Point{text_width(Font::font_score_100, widest) / 2, 0};
    canvas.text(Font::font_score_100, std::to_string(fakescore), start, {.anchor = Anchor::left});
  }
};

/// One for each hardened trail cell. It grows, waits its turn and flies into the bag.
class Score_candy final : public GameObject {
  enum { kLaunch, kLand, kSettle };
  static constexpr double kFullScale = 0.7;

  void on_create() override {
    sprite = random.pick({Sprite::score_sweet, Sprite::lollypop, Sprite::lollypop_blue, Sprite::citroen_green,
                          Sprite::citroen_blue, Sprite::citroen, Sprite::napoleon, Sprite::napoleon_blue,
                          Sprite::napoleon_green});
    shape = Shape::square(30);
    collides_with = &world.types.named("Score_bag");
    depth = depths::kScoreCandy;
    set_scale(0);
    angle = random.below(359);
    alarm[kLaunch] = 25 + 5 * world.count<Score_candy>() / 2;
    alarm[kSettle] = 2;
  }

  void on_alarm(int which) override {
    if (which == kLand) land();
    if (which == kLaunch) move_towards(world.first<obj_score_draw>()->bag->position(), 30);
  }

  void on_step() override {
    angle += xscale < kFullScale ? 5 : 1;
    approach_scale(kFullScale, 0.05);

    if (global.scorefly && !go3) {
      ++alarm[kLaunch];
    } else if (alarm[kSettle] == kAlarmOff) {
      go3 = true;
    }
    // The bag may have sunk since the launch.
    if (!Box{-100, -100, kScreenWidth + 100, kScreenHeight + 100}.contains(position())) land();
  }

  void on_collision(Instance& /*bag*/) override {
    alarm[kLand] = 1;
    play_effect(random.pick({Sound::bag_landing1, Sound::bag_landing2}));
  }

  void land() {
    ++world.first<obj_score_draw>()->fakescore;
    destroy();
  }

  bool go3 = false;  ///< Nothing holds it back any more.
};

/// Rises while candies are on their way or a finger is held low, and sinks out of sight otherwise.
class Score_bag final : public GameObject {
  static constexpr double kHidden = 2120;

  void on_create() override {
    sprite = Sprite::spr_bag;
    shape = Shape::fixed({-100, -70, 100, 130});
    depth = depths::kScoreBag;
    set_scale(0.58);
    global.dontshowscorebag = false;
    auto& counter = world.create<obj_score_draw>(position() + Point{10, 10});
    counter.bag = *this;
    counter.depth = depth - 1;
  }

  void on_step() override {
    const double lower = global.zoomout ? 100 : 0;
    const Point finger = world.pointer();
    y += velocity;
    if (!global.dontshowscorebag && (showbag || world.first<Score_candy>() != nullptr)) {
      velocity = y > 1800 + lower ? -10 : velocity * 0.9;
    } else {
      velocity = y < kHidden ? 10 : 0;
    }
    if (!global.dontshowscorebag) {
      showbag = global.mouseistapped && finger.y > 1700 + lower && !global.pause && !global.playerwon;
    }
    alpha = world.input.finger().down && finger.x > 700 && finger.y > 1500 + lower ? 0.5 : 1;
  }

  void on_draw(Canvas& canvas) override {
    canvas.sprite(sprite, position() + kBagOffset, {.scale = xscale, .alpha = alpha});
  }

  double velocity = 0;
  bool showbag = false;
};

/// Names the bonus of a long move for a moment, over the bag.
class BonusSign final : public GameObject {
 public:
  explicit BonusSign(Sprite picture) { sprite = picture; }

 private:
  void on_create() override {
    play_effect(Sound::bonus_sign);
    depth = depths::kBonusSign;
    alpha = 0;
    alarm[0] = 45;
  }

  void on_step() override {
    const bool bye = alarm[0] == kAlarmOff;
    if (approach(alpha, bye ? 0 : 1, 0.05) && bye) destroy();
    move_to(global.zoomout ? spot_ : spot_ - Point{20, 100});
  }

  const Point spot_ = position();
};

}  // namespace

void score_move(GameWorld& game, int cells) {
  const BonusTier* reached = nullptr;
  for (const BonusTier& tier : kTiers) {
    if (cells >= tier.cells) reached = &tier;
  }
  game.global.ingamescore +=
      reached == nullptr ? cells : static_cast<int>(std::ceil(cells * reached->factor));
  if (reached == nullptr) return;
  game.create(reached->sign_type, {game.first<Score_bag>()->x, 1800});
  game.global.bonuscounting = true;
}

void settle_score_counter(GameWorld& game) {
  if (game.first<Score_candy>() != nullptr) return;
  show_true_score(game);
  if (!std::exchange(game.global.bonuscounting, false)) return;
  for (const char* effect : {"Particle1", "bonuscandy", "bonuscandy", "bonuscandy"}) {
    game.create(effect, game.first<Score_bag>()->position());
  }
}

void show_true_score(GameWorld& game) { game.first<obj_score_draw>()->fakescore = game.global.ingamescore; }

void add_score_types(Registry& types) {
  types.add<Score_bag>("Score_bag");
  types.add<obj_score_draw>("obj_score_draw");
  types.add<Score_candy>("Score_candy");
  for (int number = 1; const BonusTier& tier : kTiers) {
    types.add<BonusSign>(tier.sign_type, tier.sign);
    types.add<SoundPlayer>(family_name("scoreplayer", number++), tier.reached);
  }
}

}  // namespace quibbins
