/*
 * Runs a trail cell from the moment it is laid until it is part of the finished trail. A new cell
 * is invisible itself and shows only twinkles and a pulsing glow. It hardens when the finger lets
 * go, or earlier when its candy's eaten or initTrace is set; then it turns visible, its colour's
 * glows go and a score candy appears. The picture is chosen anew in each step, since it depends on
 * the cell's place in the trail and on the mouths around it.
 */
#include "board/trail_cell.h"

#include <cctype>

#include "board/depths.h"
#include "board/tunnel.h"
#include "board/twinkle.h"
#include "board/types.h"

namespace quibbins {
namespace {

constexpr Sprite kStraight = Sprite::spr_trace;
constexpr Sprite kCap = Sprite::spr_trace2;
constexpr Sprite kCorner = Sprite::spr_trace3;
constexpr Sprite kEnd = Sprite::spr_trace4;

/// The flash out of which a hardening cell's score candy appears; one type for each colour.
class SummonFlash final : public GameObject {
  void on_create() override {
    world.create("Score_candy", position());
    sprite = in_colour(Sprite::red_summon, colour_numbered(type.number));
    depth = depths::kSparkle;
    set_scale(2);
    alarm[0] = 15;
  }

  void on_alarm(int /*which*/) override { destroy(); }
};

}  // namespace

void TrailGlow::on_create() {
  sprite = in_colour(Sprite::bigparticle, colour_numbered(type.number));
  depth = depths::kTrailGlow;
  alpha = 0;
}

void TrailGlow::on_step() {
  if (phase_ == Phase::fading_in) {
    if (approach(alpha, 1, 0.05)) phase_ = Phase::resting;
  } else if (phase_ == Phase::falling) {
    // From full light it takes 24 steps down to 0.4 and then 30 back up. Resting shares the last
    // branch with rising, where alpha is already 1.
    if (approach(alpha, 0.4, 0.025)) phase_ = Phase::rising;
  } else if (approach(alpha, 1, 0.02)) {
    phase_ = Phase::falling;
  }
}

void TrailCell::on_create() {
  sprite = piece(kStraight);
  shape = kPieceShape;
  alpha = 0;
  scatter_twinkles(world, spritecolor, position(), 8);
  // The glow copies the cell's angle when this alarm rings, so a turn given to the cell before
  // then shows in the glow too.
  alarm[kGlow] = 2;
  alarm[kTwinkle] = random.pick({30, 60, 90});
}

void TrailCell::make_corner(bool mirrored) {
  sprite = piece(kCorner);
  yscale = mirrored ? -1 : 1;
}

void TrailCell::on_alarm(int which) {
  if (which == kGlow) {
    mijnparticle = world.create<TrailGlow>(position(), type.number);
    mijnparticle->angle = angle;
  } else {
    scatter_twinkles(world, spritecolor, position(), 1);
    // A hard cell does not set the alarm again, so its twinkling ends with the one still due.
    if (!hard) alarm[kTwinkle] = random.pick({5, 10, 15});
  }
}

void TrailCell::on_global_release() {
  if (hard) return;
  harden();
  // Many cells can harden on one release; the sound starts for the first and plays on for the
  // rest.
  if (!world.sounds.is_playing(Sound::trail_set)) play_effect(Sound::trail_set);
  flash();
}

void TrailCell::on_step() {
  sprite = current_piece();
  if (hard || !(belongs_head->eaten || belongs_head->initTrace)) return;

  harden();
  world.sounds.stop(Sound::trail_set);
  play_effect(Sound::trail_set);
  if (spritecolor == Colour::blue) {
    // The flash creates a score candy itself, so either branch brings exactly one.
    flash();
  } else {
    world.create("Score_candy", position());
  }
}

Sprite TrailCell::current_piece() const {
  if (trace_number == 1 || world.at<Mouth>(position()) != nullptr) return piece(kCap);
  // Asked before the end piece, so a corner stays a corner even as the last cell.
  if (sprite == piece(kCorner)) return sprite;
  if (trace_number == belongs_head->tracecountafterhard) return piece(kEnd);
  // The trail ends for good where it goes into a tunnel.
  const bool before_mouth = world.at<Mouth>(direction_at(angle)->next(position())) != nullptr;
  // Elsewhere an end piece turns straight once the candy's count moves on from its number. Before
  // a mouth it keeps the piece it has.
  return before_mouth ? sprite : piece(kStraight);
}

void TrailCell::harden() {
  hard = true;
  alpha = 1;
  // Takes the glows of the whole colour, not just this cell's own.
  for (TrailGlow& glow : world.all<TrailGlow>()) {
    if (glow.type.number == type.number) glow.destroy();
  }
}

void TrailCell::flash() { world.create<SummonFlash>(position(), type.number); }

void add_trail_types(Registry& types) {
  types.add_family<TrailCell>("obj_trace_fake", kColourCount, "anTrace_obj");
  for (int number = 1; const std::string_view word : kColourWords) {
    const std::string suffix = number == 1 ? "" : "_" + std::string(word);
    const std::string capitalised = static_cast<char>(std::toupper(word[0])) + std::string(word.substr(1));
    types.add<TrailGlow>({"bigparticle" + suffix, "an_bigparticle_obj", number});
    types.add<SummonFlash>({capitalised + "_summon_obj", {}, number});
    ++number;
  }
}

}  // namespace quibbins
