/*
 * Covers the screen with tiles that appear a few at a time. cover creates them all at once and
 * gives each its own delay; two alarms then start its arriving picture and swap in the settled
 * one. Tiles refer to their Wipe, which must outlive them.
 */
#include "widgets/tile_wipe.h"

namespace quibbins {
namespace {

constexpr int kAcross = 12;
constexpr int kDown = 21;
constexpr double kTileSize = 100;

class Tile final : public GameObject {
 public:
  explicit Tile(const Wipe* wipe) : wipe_(*wipe) { depth = wipe->depth; }

  void arrive_in(int frames) { alarm[kArrive] = frames; }

 private:
  enum { kArrive, kSettle };

  void on_create() override { on_step(); }

  void on_step() override {
    if (wipe_.follows_view) move_to(world.view.corner() + offset_);
  }

  void on_alarm(int which) override {
    animate(which == kArrive ? wipe_.arriving : wipe_.settled);
    if (which == kArrive) alarm[kSettle] = 9;
  }

  const Wipe& wipe_;
  const Point offset_ = position();
};

}  // namespace

void Wipe::cover(World& world) const {
  int tiles = 0;
  for (int row = 0; row < kDown; ++row) {
    for (int column = 0; column < kAcross; ++column) {
      auto& tile = world.create_as<Tile>(tile_type, {column * kTileSize, row * kTileSize});
      // With 12 tiles per frame, the first 11 wait 1 frame and the next 12 wait 2.
      tile.arrive_in(1 + ++tiles / tiles_per_frame);
    }
  }
}

void Wipe::add_type(Registry& types) const { types.add<Tile>(tile_type, this); }

}  // namespace quibbins
