#pragma once

#include "state/game_object.h"

namespace quibbins {

enum class Volume { music, effects };

/// A knob with nine positions, 50 px apart. Held, it steps toward the finger, and each step is saved and
/// heard. It is created at the left end of its track, and puts itself at the position nearest its volume.
class VolumeKnob : public GameObject {
 public:
  static constexpr double kTravel = 400;

  explicit VolumeKnob(Volume which);

  /// Draws the slider under the knob: its track, its fill, its icon to the left and its number to the right.
  void draw_slider(Canvas& canvas, Point track_start) const;
  /// How far it stands from the left end of its track.
  double travelled() const { return travelled_; }

  bool pause = false;  ///< It is out of use.

 protected:
  void on_press() override;
  void on_global_release() override;
  void on_step() override;

 private:
  void step_by(double pixels);

  Volume which_;
  SavedNumber& volume_;
  double travelled_;
  bool vollumechange = false;  ///< It is held.
};

}  // namespace quibbins
