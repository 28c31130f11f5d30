#include "widgets/tile_wipe.h"

namespace quibbins {
namespace {

constexpr int kAcross = 12;
constexpr int kDown = 21;
constexpr double kTileSize = 100;

class Tile final : public GameObject {
 public:
  enum { kArrive, kSettle };

  explicit Tile(const Wipe* wipe) : wipe_(*wipe) { depth = wipe->depth; }

 private:
  void on_alarm(int which) override {
    animate(which == kArrive ? wipe_.arriving : wipe_.settled);
    if (which == kArrive) alarm[kSettle] = 9;
  }

  const Wipe& wipe_;
};

}  // namespace

void Wipe::cover(World& world, Point corner) const {
  int tiles = 0;
  for (int row = 0; row < kDown; ++row) {
    for (int column = 0; column < kAcross; ++column) {
      Instance& tile = world.create(tile_type, corner + Point{column * kTileSize, row * kTileSize});
      tile.alarm[Tile::kArrive] = 1 + ++tiles / tiles_per_frame;
    }
  }
}

void Wipe::add_type(Registry& types) const { types.add<Tile>(tile_type, this); }

}  // namespace quibbins
