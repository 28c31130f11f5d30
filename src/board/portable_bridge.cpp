#include "board/animal.h"
#include "board/bridge.h"
#include "board/cage.h"
#include "board/depths.h"
#include "board/item_icon.h"
#include "board/trail_cell.h"
#include "board/tunnel.h"
#include "board/types.h"

namespace quibbins {
namespace {

/// The preview that snaps to the cell under the held bridge, and shows whether it may go there.
class portablebridge_companion final : public GameObject {
 public:
  Handle<Instance> icon;
  bool onplaatsbaar = true;  ///< No bridge may be placed here.

 private:
  void on_create() override {
    depth = depths::kItemMarker;
    alpha = 0;
  }

  void on_global_release() override { destroy(); }

  void on_step() override {
    // On the very border between two cells, or far off the board, it stays where it was.
    const Point nearest = centre_of(cell_at(icon->position()));
    if (std::abs(icon->x - nearest.x) < kCellSize / 2 && icon->x > 0 && icon->x < 1140) x = nearest.x;
    if (std::abs(icon->y - nearest.y) < kCellSize / 2 && icon->y > 420 && icon->y < 1860) y = nearest.y;

    const bool on_a_cell = on_board(position()) && position() == centre_of(cell_at(position()));
    onplaatsbaar = !on_a_cell || is_bridge(world, position()) || held_by_a_candy() ||
                   holds_any<Candy, Animal, TrailCell, Mouth, Obstacle, CageButton>();
    sprite = onplaatsbaar ? Sprite::spr_tunnel4 : Sprite::spr_tunnel3;
    alpha = on_a_cell ? 0.5 : 0;
  }

  /// A bridge there would carry the candy on, further than anything has tested.
  bool held_by_a_candy() const {
    return world.find<Candy>([this](const Candy& candy) { return candy.holds(position()); }) != nullptr;
  }

  template <class... Pieces>
  bool holds_any() const {
    return (... || (world.at<Pieces>(position()) != nullptr));
  }
};

class portablebridge_item_obj final : public ItemIcon {
 public:
  portablebridge_item_obj() : ItemIcon(Item::bridge) {}

 private:
  void on_press() override {
    ItemIcon::on_press();
    global.grid = true;
    preview_ = world.create<portablebridge_companion>(position());
    preview_->icon = *this;
  }

  Outcome drop() override {
    if (!preview_ || preview_->onplaatsbaar) return Outcome::refused;
    world.create("obj_Bridge_item", preview_->position());
    return Outcome::used;
  }

  Handle<portablebridge_companion> preview_;
};

}  // namespace

void add_portable_bridge_types(Registry& types) {
  types.add<portablebridge_item_obj>(kind_of(Item::bridge).icon_type);
  types.add<portablebridge_companion>("portablebridge_companion");
}

}  // namespace quibbins
