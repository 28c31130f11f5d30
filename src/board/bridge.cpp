#include "board/bridge.h"

#include "board/depths.h"
#include "board/obstacle.h"
#include "board/trail_cell.h"
#include "board/tunnel.h"
#include "board/types.h"

namespace quibbins {
namespace {

/// Marks a cell as a bridge for the rules of the drag.
class obj_Bridgegat final : public GameObject {
  void on_create() override { shape = kPieceShape; }
};

/// A cell that two paths may cross. It carries a candy straight on, and commits the trail so far.
class Bridge : public GameObject {
 protected:
  void build(Sprite deck, std::string_view ground, const RowDepths& row_depths) {
    sprite = deck;
    shape = kPieceShape;
    depth = row_depths.at(y).value_or(depth);
    world.create(ground, position());
    world.create<obj_Bridgegat>(position());
  }

 private:
  static constexpr int kMostCrossings = 2;

  void on_step() override {
    for (Candy& candy : world.all<Candy>()) {
      if (meets(candy)) Bridge_Step(candy);
    }
  }

  void Bridge_Step(Candy& candy) {
    candy.hold_score_candies();
    // A picture can also pass over the bridge in flight, or as it cuts a corner.
    const bool arrived = candy.position() == position() && candy.cell == position() && !candy.flying();
    const Direction* way = direction_at(candy.old_angle);
    if (!arrived || way == nullptr) return;

    if (is_free(way->next(position()), candy)) carry(candy, *way);
    candy.tracecountafterhard = candy.tracecount;
  }

  bool is_free(Point exit, const Candy& candy) const {
    return world.at<Obstacle>(exit) == nullptr && !other_candy_on(exit, candy) &&
           !is_occupied_mouth(world, exit, candy);
  }

  void carry(Candy& candy, const Direction& way) {
    TrailCell& laid = candy.advance(way);
    if (donesearching == kMostCrossings) return;
    ++donesearching;
    laid.lay_on_bridge();
    candy.commit_trail();
  }

  int donesearching = 0;  ///< The paths that have crossed it.
};

class obj_Bridge final : public Bridge {
  void on_create() override { build(Sprite::bridge, "Obj_tunnel_background", depths::kBridgeOrButton); }
};

/// A bridge that the player has put down.
class obj_Bridge_item final : public Bridge {
  void on_create() override {
    build(Sprite::placed_bridge, "Obj_tunnel_background_item", depths::kPlacedBridge);
    for (const double aside : {0, -30, 30, 50, -50}) world.create("wolk_obj", position() + Point{aside, 60});
    play_effect(Sound::bridge_placed);
  }
};

}  // namespace

bool is_bridge(const World& world, Point cell) { return world.at<obj_Bridgegat>(cell) != nullptr; }

void add_bridge_types(Registry& types) {
  types.add<obj_Bridge>("obj_Bridge");
  types.add<obj_Bridge_item>("obj_Bridge_item");
  types.add<obj_Bridgegat>("obj_Bridgegat");
  types.add<Prop>("Obj_tunnel_background", Sprite::bridge_ground, depths::kBridgeGround);
  types.add<Prop>("Obj_tunnel_background_item", Sprite::placed_bridge_ground, depths::kBridgeGround);
}

}  // namespace quibbins
