#pragma once

#include "board/grid.h"
#include "state/game_object.h"

namespace quibbins {

class Animal;
class Gate;
class TrailCell;

inline constexpr int kMostCandies = 6;

/// The piece that the player drags. The rules work on its logical `cell`; its picture slides after that.
/// candy.cpp has its touch, hint, cage and burst, candy_movement.cpp the drag, candy_flight.cpp the flights.
class Candy final : public GameObject {
 public:
  /// The animal of the same number.
  Animal& animal() const;
  bool flying() const { return flytocloud || flytocandy; }
  /// Whether the finger is on it. The candies' press area is wider when there is only one.
  bool touched_at(Point place) const;

  /// Hands the cells laid since the last count to the level controller, as one move.
  void count_move();
  /// Hardens the trail so far while the finger stays down.
  void commit_trail();
  /// Lays a trail cell where it is and goes one cell on.
  TrailCell& advance(const Direction& way);
  /// Keeps it from turning straight back onto the bridge that it has just left.
  void forbid_reversal();

  void fly_to_animal();
  /// Flies into the bottle's cloud, and from there to its animal.
  void fly_into(Instance& cloud);

  Colour spritecolor = colour_numbered(type.number);
  Point cell = position();
  bool clicked = false;  ///< The finger holds it.
  bool eaten = false;
  bool showarrow = false;
  bool flytocandy = false;    ///< It is flying to its animal.
  bool flowntocloud = false;  ///< It has reached the bottle's cloud.

  static constexpr int kNoMoveYet = 666;
  int old_angle = kNoMoveYet;   ///< The direction of its last move.
  int tracecount = 0;           ///< Its trail cells.
  int tracecountafterhard = 0;  ///< The number of the last cell of the committed trail.
  bool initTrace = false;       ///< For two frames: its trail cells are to harden.

  bool block = false;    ///< It has gone into a mouth, and can only step back or come out at the other.
  int hole_used = 0;     ///< The mouth that it counts as having just gone into, or 0.
  bool apeshit = false;  ///< Its last step back ended on a mouth, so `hole_used` is kept.

 private:
  enum { kHint, kBurst, kEndShrink, kRemoveGlow, kLeaveCloud, kRainbowOn, kFindCage };

  void on_create() override;
  void on_alarm(int which) override;
  void on_global_press() override;
  void on_global_hold() override;
  void on_global_release() override;
  void on_step() override;

  void pick_up();
  void hint();
  void find_cage();
  void leave_cage();
  void burst();

  void Head_Step();
  bool pulled(const Direction& way) const;
  bool refuses(const Direction& way) const;
  bool closed_to_me(Point place) const;
  bool bridge_run_has_no_exit(const Direction& way) const;
  bool passes_reversal_guard(const Direction& way);
  bool trail_in_the_way(const Direction& way) const;
  void move_forward(const Direction& way);
  void play_path_note();
  void try_step_back(const Direction& way);
  void face_along_trail();
  void be_eaten();
  void slide();
  void pulse();

  void flight_step();
  void leave_cloud();
  void rainbow_step();

  Point begin = position();
  bool firststep = true;    ///< The next trail cell starts the path, so it is no corner.
  int old_trace_count = 0;  ///< `tracecount` when its last move was counted.
  bool framedelay = false;  ///< `initTrace` has been up for a step.

  bool noStepback = false;        ///< It may not reverse its last move.
  bool noStepiscounting = false;  ///< It has moved on from a bridge.
  int noStepbackCounter = 0;      ///< Its cells since the last bridge.

  bool grow = false;       ///< The hint is shrinking it.
  bool firstinit = false;  ///< The first, brief hint is over.
  Handle<Instance> myglow;
  Handle<Instance> finger_overlay;

  bool incage = false;
  Handle<Gate> my_gate;
  Handle<Instance> drawer;  ///< Its picture in the cage.

  Handle<Instance> cloud_;
  bool flytocloud = false;  ///< It is flying into the cloud, or waiting inside.
  bool rain = false;        ///< The rainbow has been set off; that happens once.
  bool rainbow = false;
};

/// Whether a candy other than `asker` is on a cell, by its picture or by the rules.
bool other_candy_on(Point cell, const Candy& asker);

}  // namespace quibbins
