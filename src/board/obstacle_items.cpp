// The hedge clippers and the bomb.
#include "board/item_icon.h"
#include "board/obstacle.h"
#include "board/types.h"

namespace quibbins {
namespace {

class heggenschaar_item_obj final : public ItemIcon {
 public:
  heggenschaar_item_obj() : ItemIcon(Item::clippers) {}

 private:
  void aim() override {
    const Bush* bush = target<Bush>();
    bush != nullptr ? mark(*bush) : remove_marker();
  }

  Outcome drop() override {
    Obstacle* obstacle = target<Obstacle>();
    if (obstacle == nullptr || !obstacle->isbush) return Outcome::refused;
    // This only gives the order; the bush destroys itself in its next step.
    obstacle->teddybeer = true;
    return Outcome::used;
  }
};

class bom_item_obj final : public ItemIcon {
 public:
  bom_item_obj() : ItemIcon(Item::bomb) {}

 private:
  void aim() override {
    const Obstacle* obstacle = target<Obstacle>();
    if (obstacle == nullptr) {
      remove_marker();
    } else if (world.meeting<Bush>(*this) != nullptr || world.meeting<Trunk>(*this) != nullptr) {
      // A touched bush or trunk decides here, even when the nearest obstacle is a stone.
      remove_touched_marker();
    } else if (obstacle->isastone && !obstacle->teddybeer) {
      // A stone that is already exploding is not marked again.
      mark(*obstacle);
    }
  }

  Outcome drop() override {
    Obstacle* obstacle = target<Obstacle>();
    if (obstacle == nullptr || !obstacle->isastone) return Outcome::refused;
    // A stone stays on its cell while it explodes, so a second bomb can still be dropped on it.
    // That bomb is not used.
    if (obstacle->teddybeer) return Outcome::refused_silently;
    obstacle->teddybeer = true;
    play_effect(Sound::bomb);
    return Outcome::used;
  }
};

}  // namespace

void add_obstacle_item_types(Registry& types) {
  // The tray creates its icons by this same icon_type, so the name is taken from the item's kind
  // and not written out again.
  types.add<heggenschaar_item_obj>(kind_of(Item::clippers).icon_type);
  types.add<bom_item_obj>(kind_of(Item::bomb).icon_type);
}

}  // namespace quibbins
