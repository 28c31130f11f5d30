#include "board/item_tray.h"

#include <algorithm>
#include <cmath>

#include "board/depths.h"
#include "board/item_icon.h"
#include "board/types.h"

namespace quibbins {
namespace {

constexpr double kClosedX = 70;
constexpr double kOpenX = 970;
constexpr double kStripWidth = 100;
constexpr double kSlotWidth = 150;
constexpr double kHighRow = 1785;
constexpr double kLowRow = 1855;
/// Wider than its picture, and wholly below the board, so that a drag that ends on the bottom row does not
/// open it.
constexpr Shape kBagShape = Shape::fixed({-90, -45, 230, 70});

/// How the bag stands at one end of its slide.
struct Pose {
  double angle;
  double xscale;
};
constexpr Pose kClosed{-20, 0.7};
constexpr Pose kOpen{0, 0.5};

/// One strip of the tray. It shows its own stretch of the picture, and the first strip the end as well.
class scroll_obj final : public GameObject {
  void on_create() override { depth = depths::kTrayStrip; }
  void on_step() override { y = global.itemy; }

  void on_draw(Canvas& canvas) override {
    const Box& tray = info(Sprite::tray).box;
    const double left = x < kClosedX + kStripWidth ? tray.left : x - kStripWidth / 2;
    canvas.sprite_part(Sprite::tray, {left - tray.left, 0, x + kStripWidth / 2 - tray.left, tray.height()},
                       {left, y + tray.top});
  }
};

}  // namespace

void bagpack_obj::on_create() {
  sprite = Sprite::bagpack_spr;
  shape = kBagShape;
  depth = depths::kItemBag;
  move_to({kClosedX, kFirstRow});
  set_scale(kClosed.xscale);
  angle = kClosed.angle;
}

void bagpack_obj::on_destroy() {
  remove_icons();
  world.destroy_all<scroll_obj>();
}

void bagpack_obj::on_global_press() {
  if (on_the_board(world.pointer())) close();
}

void bagpack_obj::on_release() {
  if (no_item_taken_now(global)) return;
  play_effect(clicked ? Sound::tray_close : Sound::tray_open);
  clicked ? close() : open();
}

/// The view waits for the release, so that it does not change under the press that closes the tray.
void bagpack_obj::on_global_release() { game.level_view.set_need(LevelView::Need::tray, clicked); }

void bagpack_obj::open() {
  clicked = isup = true;
  global.dontshowscorebag = true;
  double slot = 0;
  for (const ItemKind& kind : kItemKinds) {
    if (kind.count(global) > 0) world.create(kind.icon_type, {slot += kSlotWidth, y});
  }
}

void bagpack_obj::close() {
  remove_icons();
  clicked = isup = false;
  global.dontshowscorebag = false;
}

void bagpack_obj::remove_icons() {
  world.destroy_all<ItemIcon>();
  world.destroy_all("select_obj");
  world.destroy_all("portablebridge_companion");
}

void bagpack_obj::on_step() {
  approach(global.itemy, global.zoomout && !isup ? kLowRow : kHighRow, 5);
  y = global.itemy;
  slide();
  lay_out_icons();
}

/// The close view leaves it only a narrow band under the board, so it is small there and grows where it has
/// room. It leans and stretches as it sets off, and comes to rest upright.
void bagpack_obj::on_draw(Canvas& canvas) {
  const double slid = (x - kClosedX) / (kOpenX - kClosedX);
  const double sunk = (y - kHighRow) / (kLowRow - kHighRow);
  const double size = std::lerp(1, 1.4, std::max(slid, sunk));
  const Point handle{std::lerp(110, 0, slid), std::lerp(-65, -45, slid)};
  const Pose& rest = clicked ? kOpen : kClosed;
  canvas.sprite(sprite, position() + handle,
                {.scale = {size * xscale / rest.xscale, size}, .angle = angle - rest.angle});
}

void bagpack_obj::slide() {
  const Pose& rest = clicked ? kOpen : kClosed;
  approach(angle, rest.angle, 4);
  approach(xscale, rest.xscale, 0.05);
  const auto behind = [this] { return position() - Point{kStripWidth / 2, 0}; };
  if (!clicked) {
    if (auto* strip = world.nearest<scroll_obj>(behind())) strip->destroy();
    approach(x, kClosedX, kStripWidth);
  } else if (x != kOpenX) {
    x += kStripWidth;
    world.create<scroll_obj>(behind());
  }
}

/// The icons close up while one of them is away.
void bagpack_obj::lay_out_icons() {
  double slot = 0;
  for (ItemIcon& icon : world.all<ItemIcon>()) {
    if (icon.y > kLiftedAbove) icon.x = slot += kSlotWidth;
  }
}

void add_item_tray_types(Registry& types) {
  types.add<bagpack_obj>("bagpack_obj");
  types.add<scroll_obj>("scroll_obj");
  types.add<Prop>("select_obj", Sprite::target_marker, depths::kItemMarker, 1.5);
}

}  // namespace quibbins
