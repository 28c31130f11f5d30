/*
 * Moves the world map's view, by finger until a castle is opened and then by itself. From then on
 * dragging stops, and each step shrinks the zoom factor and draws the view's centre towards the
 * castle.
 */
#include "worldmap/map_camera.h"

#include <algorithm>

#include "worldmap/types.h"

namespace quibbins {
namespace {

constexpr double kCentringSteps[] = {40, 20, 15, 10, 9, 8, 7, 6, 5, 4, 3, 2};

/// The largest step, up to `longest`, that is shorter than the gap; nothing when there is no gap.
double centring_step(double gap, double longest) {
  // A gap of 25 closes by 20, then 4, then 1, so the view slows down as it arrives.
  for (const double step : kCentringSteps) {
    if (step <= longest && gap > step) return step;
  }
  return gap > 0 ? 1 : 0;
}

void centre_on(double target, double& place, double size, double longest_step) {
  place -= centring_step(place + size / 2 - target, longest_step);
  place += centring_step(target - (place + size / 2), longest_step);
}

}  // namespace

void Level_scroller::on_global_hold() {
  world.view.x = std::min(world.view.x, world.room().width - world.view.width);
  world.view.y = std::min(world.view.y, world.room().height - world.view.height);
}

void Level_scroller::on_step() {
  if (!zooming()) {
    sideways_.step(world);
    up_and_down_.step(world);
  }
  world.view.zoom(zoomfactor);
  if (zooming()) zoom();
}

void Level_scroller::zoom() {
  View& view = world.view;
  // The factor passes 0.1 after 38 steps; the centring below goes on after that.
  if (zoomfactor > 0.1) {
    zoomfactor *= 0.94;
    view.move_to(view.corner() + Point{40, 60} * zoomfactor);
  }
  centre_on(target->x, view.x, view.width, 20);
  centre_on(target->y, view.y, view.height, 40);
  world.keep_view_in_room();
}

void add_map_camera_types(Registry& types) { types.add<Level_scroller>("Level_scroller"); }

}  // namespace quibbins
