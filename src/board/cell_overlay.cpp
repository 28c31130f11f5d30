// The grid that shows while a candy or the portable bridge is held.
#include "board/animal.h"
#include "board/depths.h"
#include "board/obstacle.h"
#include "board/trail_cell.h"
#include "board/types.h"

namespace quibbins {
namespace {

constexpr double kFade = 0.025;

/// Darkens a cell that is taken, in the colour of the trail or the animal on it.
class Blockedpath_obj final : public GameObject {
  static constexpr double kTaken = 0.375;
  static constexpr double kSoftTrail = 0.225;

  void on_create() override {
    sprite = Sprite::sprite_block;
    depth = depths::kCellShading;
    alpha = 0;
  }

  void on_step() override {
    if (!global.grid && alpha == 0) return;
    const double wanted = look_at_cell();
    if (!global.grid || wanted == 0) {
      approach(alpha, 0, kFade);
    } else if (alpha < wanted) {
      approach(alpha, wanted, kFade);
    }
  }

  /// Takes the colour of what is on the cell, and returns the opacity that goes with it.
  double look_at_cell() {
    if (world.at<Obstacle>(position()) != nullptr) return kTaken;
    if (const auto* trail =
            world.find<TrailCell>([this](const TrailCell& laid) { return laid.position() == cell_; })) {
      sprite = in_colour(Sprite::sprite_block_red, trail->spritecolor);
      return trail->hard ? kTaken : kSoftTrail;
    }
    if (const auto* animal = world.at<Animal>(position())) {
      sprite = in_colour(Sprite::sprite_block_red, animal->spritecolor);
      return kTaken;
    }
    return 0;
  }

  const Point cell_ = centre_of(cell_at(position()));
};

/// The frame around one cell. All of them pulse when a trail cell is laid, and the first to reach the top of
/// the pulse ends it.
class gamefield_obj final : public GameObject {
  static constexpr double kShown = 0.35;
  static constexpr double kPulseTop = 0.45;

  void on_create() override {
    sprite = Sprite::cell_frame;
    depth = depths::kCellOverlay;
    alpha = 0;
    world.create<Blockedpath_obj>(position() - Point{2, 2});
  }

  void on_global_release() override { global.grid = global.grid2 = false; }

  void on_step() override {
    if (global.grid && global.grid2) {
      const bool at_top = nearly(alpha, kPulseTop);
      if (at_top || alpha > kPulseTop) global.grid2 = false;
      if (at_top || alpha < kPulseTop) alpha += kFade;
    } else {
      approach(alpha, global.grid ? kShown : 0, kFade);
    }
  }
};

}  // namespace

void add_cell_overlay_types(Registry& types) {
  types.add<gamefield_obj>("gamefield_obj");
  types.add<Blockedpath_obj>("Blockedpath_obj");
}

}  // namespace quibbins
