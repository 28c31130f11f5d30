/*
 * Moves the level's view by stepping a zoom factor and a corner. step() applies the factor and
 * then eases both towards the chosen view, until startcammovement is set. From then on
 * step_win_zoom() changes the factor, but relies on the next step() to apply it.
 */
#include "levelflow/level_camera.h"

#include <algorithm>

#include "board/candy.h"

namespace quibbins {
namespace {

constexpr double kCloseZoom = 0.9;
constexpr double kHalfway = 0.95;
constexpr Point kCloseCorner{50, 70};

}  // namespace

bool LevelCamera::stands_still(const World& world) {
  return world.find<Candy>([](const Candy& candy) { return candy.clicked; }) != nullptr;
}

void LevelCamera::step(View& view, bool whole_room) {
  view.zoom(zoomfactor);
  if (!startcammovement) ease(view, whole_room);
  // A new choice restores the speeds that the last slow half wore down; without this the next slow
  // half would stop short of its goal.
  if (whole_room == oldzoomout) return;
  oldzoomout = whole_room;
  zoomspeed = kZoomSpeed;
  pan_speed_ = kCameraSpeed;
}

/// The first half of the way goes at a steady speed, and the second slows down.
void LevelCamera::ease(View& view, bool whole_room) {
  const double inward = whole_room ? -1 : 1;
  const bool steady = whole_room ? zoomfactor < kHalfway : zoomfactor > kHalfway;
  const auto pan = [&](double& place, double close_place, double full_speed, double& speed, double decay) {
    if (!(steady && whole_room ? place > 0 : place < close_place)) return;
    place += inward * (steady ? full_speed : speed);
    if (!steady) speed *= decay;
  };

  zoomfactor -= inward * (steady ? kZoomSpeed : zoomspeed);
  if (!steady) zoomspeed *= 0.85;
  pan(view.x, kCloseCorner.x, kCameraSpeed.x, pan_speed_.x, 0.95);
  pan(view.y, kCloseCorner.y, kCameraSpeed.y, pan_speed_.y, 0.87);

  zoomfactor = std::clamp(zoomfactor, kCloseZoom, 1.0);
  // On the way out the slow half can carry the corner below 0, and this holds it there.
  view.move_to({std::max(view.x, 0.0), std::max(view.y, 0.0)});
}

bool LevelCamera::step_win_zoom(View& view) {
  if (!startcammovement) return false;
  // Read before the shrink: from 0.9, thirty steps of 0.98 reach about 0.491, and the next call
  // reports the end.
  const bool over = zoomed_in_on_win();
  if (!over) {
    zoomfactor *= 0.98;
    view.move_to(view.corner() + Point{10, 20});
  }
  view.move_to(view.corner() + drift_);
  if (view.x < -1 || view.x > kScreenCentre.x + 1) drift_.x = -drift_.x;
  if (view.y < -1 || view.y > kScreenCentre.y + 1) drift_.y = -drift_.y;
  return over;
}

void LevelCamera::skip_win_zoom() {
  // Just under kWinZoom, so the next win step reports the end at once.
  zoomfactor = 0.499;
  startcammovement = true;
}

}  // namespace quibbins
