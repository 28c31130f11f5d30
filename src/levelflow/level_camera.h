#pragma once

#include "runtime/geometry.h"
#include "runtime/random.h"

namespace quibbins {

class World;

/// How fast the camera travels between its two views; the buttons keep pace with it.
inline constexpr Point kCameraSpeed{3.4, 4.8};

/// Eases between the close view and the whole room, and after a win zooms in and drifts.
class LevelCamera {
 public:
  explicit LevelCamera(Random& random) : drift_{random.between(1, 3), random.between(1, 3)} {}

  /// Whether the camera stands still: it does while a candy is held, as a board that moved under the finger
  /// would drag the candy. What keeps pace with the camera stands still with it.
  static bool stands_still(const World& world);

  /// Gives the view the size that the last frame's easing reached, and eases on.
  void step(View& view, bool whole_room);
  /// A frame of the win zoom, once that has started. True when it is over.
  bool step_win_zoom(View& view);

  void start_win_zoom() { startcammovement = true; }
  bool zoomed_in_on_win() const { return zoomfactor <= kWinZoom; }
  void skip_win_zoom();

 private:
  static constexpr double kWinZoom = 0.5;
  static constexpr double kZoomSpeed = 0.007;

  void ease(View& view, bool whole_room);

  double zoomfactor = 1;
  double zoomspeed = kZoomSpeed;
  Point pan_speed_ = kCameraSpeed;
  bool oldzoomout = false;
  bool startcammovement = false;
  Point drift_;
};

}  // namespace quibbins
