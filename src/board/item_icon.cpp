/*
 * Carries an item from its place on the tray to the board and back. A press grabs the icon, each
 * step then moves it to the pointer and calls aim(), and the release calls drop(), whose outcome
 * decides whether the saved count falls. The flags grabbed and goback tell on_step which part of
 * this trip it is in.
 */
#include "board/item_icon.h"

#include <algorithm>

#include "board/depths.h"
#include "board/item_tray.h"

namespace quibbins {
namespace {

constexpr double kRestScale = 0.5;
constexpr double kHeldScale = 0.8;
constexpr double kGrowth = 0.05;
/// Short at the top, so that an icon on the tray reaches no piece of the bottom row.
constexpr Shape kIconShape = Shape::fixed({-55, -44, 55, 55});

}  // namespace

ItemIcon::ItemIcon(Item item) : kind(kind_of(item)) {
  sprite = kind.picture;
  shape = kIconShape;
  depth = depths::kItemIcon;
  set_scale(0);
}

void ItemIcon::on_press() {
  grabbed = true;
  goback = false;
  speed = 0;
  raise_row(false);
  play_effect(Sound::light_click);
}

void ItemIcon::on_global_release() {
  // Comes before the test of grabbed, so any release raises the row, whichever icon was held.
  raise_row(true);
  if (!grabbed) return;
  const Outcome outcome = no_item_taken_now(global) ? Outcome::refused_silently : drop();
  if (outcome == Outcome::used) {
    SavedNumber& count = kind.count(global);
    count -= 1;
    save(count);
    // With none left the icon skips the way back, and the next on_step destroys it.
    if (count <= 0) return remove_marker();
    move_to(home - Point{0, 10});
    set_scale(kRestScale);
  }
  if (outcome == Outcome::refused) play_effect(Sound::confirm_click);
  go_back();
}

void ItemIcon::go_back() {
  grabbed = false;
  goback = true;
  remove_marker();
}

void ItemIcon::on_step() {
  if (kind.count(global) <= 0) return destroy();
  if (!rendered) rendered = approach_scale(kRestScale, kGrowth);
  if (rendered) approach_scale(grabbed ? kHeldScale : kRestScale, kGrowth);
  sprite = grabbed ? kind.held_picture : kind.picture;

  const Point slot{home.x, global.itemy};
  if (grabbed) {
    move_to(world.pointer());
    aim();
  } else if (goback && y >= slot.y) {
    goback = false;
    move_to(slot);
    speed = 0;
  } else if (y > bagpack_obj::kLiftedAbove) {
    // A returning icon that has come this low is put level with its slot, and the next step ends
    // the return.
    y = slot.y;
  }
  // Capped at the distance left, so it cannot overshoot: 500 pixels are covered as 200, 200 and
  // 100.
  if (goback) move_towards(slot, std::min(200.0, distance(position(), slot)));
}

void ItemIcon::mark(const Instance& target) {
  remove_marker();
  world.create("select_obj", target.position()).shape = kPieceShape;
}

void ItemIcon::remove_touched_marker() {
  for (Instance* marker : world.all("select_obj")) {
    if (meets(*marker)) marker->destroy();
  }
}

void ItemIcon::raise_row(bool up) {
  for (bagpack_obj& bag : world.all<bagpack_obj>()) bag.isup = up;
}

bool under_an_icon(const Instance& instance) {
  const World& world = instance.world;
  if (bagpack_obj::on_the_board(world.pointer())) return false;
  return world.find<ItemIcon>([&](const ItemIcon& icon) {
    return !icon.held() && icon.bounds().contains(world.pointer()) && world.drawn_over(icon, instance);
  }) != nullptr;
}

}  // namespace quibbins
