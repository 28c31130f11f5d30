/*
 * Runs a candy's life outside the drag and flight rules: touch, idle hints, its cage and its
 * burst. Alarms time the hints, the cage search and the burst, while each step hands over to
 * either the flight or the drag code. `tracecount` and the two marks beside it link a drag to
 * scoring: one remembers what has been counted, the other what is committed.
 */
#include "board/candy.h"

#include "board/animal.h"
#include "board/cage.h"
#include "board/candy_effects.h"
#include "board/depths.h"
#include "board/types.h"

namespace quibbins {
namespace {

/// Just short of the next cell.
constexpr Shape Normal_mask = Shape::square(59);
/// A lone candy's press area: as far as the finger can be without drawing it off its cell.
constexpr Box Big_mask{-80, -100, 80, 60};

constexpr int kIdleBeforeHint = 150;
constexpr int kBetweenHints = 120;
/// A caged candy comes out when its gate has this many frames left.
constexpr int kGateFramesLeft = 7;

}  // namespace

Animal& Candy::animal() const { return *world.numbered<Animal>(type.number); }

void Candy::on_create() {
  shape = Normal_mask;
  depth = depths::kCandyOnBottomRow;
  world.create<candyarrow>(position() - Point{0, candyarrow::kHeight}).belongs_head = *this;
  alarm[kHint] = 1;
  // Waits because candies are created before the gates and animals: by then the gate can be found
  // and the animal has chosen the picture that the cage drawer copies.
  alarm[kFindCage] = 2;
}

void Candy::on_alarm(int which) {
  switch (which) {
    case kHint: return hint();
    case kEndShrink:
      grow = false;
      alarm[kRemoveGlow] = firstinit ? 20 : 1;
      firstinit = true;
      return;
    case kRemoveGlow: return myglow.destroy();
    case kFindCage: return find_cage();
    case kBurst: return burst();
    case kLeaveCloud: return leave_cloud();
    case kRainbowOn: rainbow = true; return;
    default: return;
  }
}

Box Candy::touch_area() const { return world.count<Candy>() == 1 ? Big_mask + position() : bounds(); }

void Candy::on_press() {
  if (eaten) return;
  clicked = true;
  global.grid = true;
  set_scale(1.2);
  auto& overlay = world.create<FingerOverlay>(position(), number_of(spritecolor));
  overlay.belongs_head = *this;
  finger_overlay = overlay;
}

void Candy::on_global_hold() {
  grow = false;
  // Set again while the finger is down, so a hint needs 150 frames without touch.
  alarm[kHint] = kIdleBeforeHint;
}

void Candy::on_global_release() {
  if (clicked) count_move();
  clicked = false;
  tracecountafterhard = tracecount;
  set_scale(1);
  finger_overlay.destroy();
  global.scorefly = false;
}

void Candy::on_step() {
  if (flying()) {
    flight_step();
  } else {
    // A burst candy has no sprite, which keeps it out of the drag rules.
    if (sprite != Sprite::none) Head_Step();
    // An opening gate starts at 11 frames, so the candy shows once 7 are left. An empty handle
    // means that the gate is already gone.
    if (incage && (!my_gate || my_gate->goes_within(kGateFramesLeft))) leave_cage();
  }
  depth = depths::kCandy.at(y).value_or(depth);
  rainbow_step();
}

void Candy::count_move() {
  // Going from 2 cells to 5 records a move of 3. Stepping back from 5 to 1 records nothing, but
  // the next move is counted from 1.
  if (tracecount > old_trace_count) global.pointscount.push_back(tracecount - old_trace_count);
  old_trace_count = tracecount;
}

void Candy::commit_trail() {
  tracecountafterhard = tracecount;
  initTrace = true;
}

void Candy::hint() {
  if (!clicked && !eaten) {
    grow = true;
    myglow = world.create("glow_obj", position());
    showarrow = true;
  }
  // The first hint lasts one frame and is followed by a wait of 150; later ones shrink for 10
  // frames and repeat every 120.
  alarm[kHint] = firstinit ? kBetweenHints : kIdleBeforeHint;
  alarm[kEndShrink] = firstinit ? 10 : 1;
}

void Candy::find_cage() {
  Gate* gate = world.at<Gate>(cell);
  if (gate == nullptr) return;
  my_gate = *gate;
  incage = true;
  // The candy itself turns invisible, and the drawer shows its picture until the gate opens.
  alpha = 0;
  drawer = world.create("candy_drawer", position() - Point{0, 20});
  drawer->sprite = sprite;
  drawer->depth = depths::kCandy.at(y).value_or(depth);
}

void Candy::leave_cage() {
  incage = false;
  alpha = 1;
  drawer.destroy();
}

void Candy::burst() {
  // Comes first so that the last stretch of the trail is scored even if the finger is still down.
  count_move();
  burst_into_chunks(*this);
  shape = Shape::none();
  sprite = Sprite::none;
  global.grid = false;
}

bool other_candy_on(Point cell, const Candy& asker) {
  return asker.world.find<Candy>([&](const Candy& other) {
    // Both tests are needed, since a sliding picture can still cover a cell that its candy has
    // left by the rules, or lag behind the one it holds.
    return &other != &asker && (other.bounds().overlaps(asker.bounds_at(cell)) || other.holds(cell));
  }) != nullptr;
}

void add_candy_types(Registry& types) { types.add_family<Candy>("obj_head", kMostCandies, "anObjectcandy"); }

}  // namespace quibbins
