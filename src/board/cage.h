#pragma once

#include "board/candy.h"
#include "board/obstacle.h"

namespace quibbins {

/// The front of a cage. It closes its cell, and holds a candy that starts there, until a button of its number
/// is pressed.
class Gate final : public Obstacle {
 public:
  void open();
  /// Whether it is opening and has no more than that many frames left.
  bool goes_within(int frames) const { return alarm[0] != kAlarmOff && alarm[0] <= frames; }

 private:
  void on_create() override;
  void on_alarm(int /*which*/) override { destroy(); }

  Handle<Instance> back_;
  Handle<Instance> badge_;  ///< Its mark once more, over whatever reaches up from the cell below.
};

/// Opens every cage of its number when any candy enters its cell.
class CageButton final : public GameObject {
 public:
  bool locked = false;  ///< The bottle has put it out of use.

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;

  Candy* pressed_by() const;
};

}  // namespace quibbins
