#pragma once

#include "board/grid.h"
#include "state/game_object.h"
#include "state/items.h"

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
  /// An item has sent it to its animal, and it is yet to be eaten there.
  bool on_its_way() const { return (golden_ || cloud_) && !eaten; }
  /// Whether that item has sent it: a golden candy, or the bottle, whose cloud it flies through. Never both,
  /// since the bottle leaves alone a candy that a golden candy is bringing.
  bool sent_by(Item item) const { return item == Item::bottle ? static_cast<bool>(cloud_) : golden_; }

  /// Hands the cells laid since the last count to the level controller, as one move.
  void count_move();
  /// Hardens the trail so far, in the middle of a drag.
  void commit_trail();
  /// Keeps new score candies at their cells until the finger lifts, if it is down.
  void hold_score_candies() { global.scorefly = world.input.finger().down; }
  /// Lays a trail cell where it is and goes one cell on.
  TrailCell& advance(const Direction& way);
  /// Whether the rules have it on a cell: its own, or, while a run of bridges carries it, the cell after the
  /// run, which nothing else may take before it lands there. In flight it holds none.
  bool holds(Point place) const;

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

  bool block = false;  ///< It has gone into a mouth, and can only step back or come out at the other.

 private:
  enum { kHint, kBurst, kEndShrink, kRemoveGlow, kLeaveCloud, kRainbowOn, kFindCage };

  void on_create() override;
  void on_alarm(int which) override;
  Box touch_area() const override;
  void on_press() override;
  void on_global_press() override { showarrow = false; }
  void on_global_hold() override;
  void on_global_release() override;
  void on_step() override;

  void hint();
  void find_cage();
  void leave_cage();
  void burst();

  void Head_Step();
  bool pulled(const Direction& way) const;
  bool refuses(const Direction& way) const;
  bool closed_to_me(Point place) const;
  bool bridge_run_has_no_exit(const Direction& way) const;
  bool trail_closes(Point place) const;
  TrailCell* way_back(const Direction& way) const;
  TrailCell* newest_trail_cell() const;
  void move_forward(const Direction& way);
  void play_path_note();
  void step_back(TrailCell& last);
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

  bool grow = false;       ///< The hint is shrinking it.
  bool firstinit = false;  ///< The first, brief hint is over.
  Handle<Instance> myglow;
  Handle<Instance> finger_overlay;

  bool incage = false;
  Handle<Gate> my_gate;
  Handle<Instance> drawer;  ///< Its picture in the cage.

  Handle<Instance> cloud_;
  bool golden_ = false;     ///< A golden candy has sent it flying.
  bool flytocloud = false;  ///< It is flying into the cloud, or waiting inside.
  bool rain = false;        ///< The rainbow has been set off; that happens once.
  bool rainbow = false;
};

/// Whether a candy other than `asker` is on a cell, by its picture or by the rules.
bool other_candy_on(Point cell, const Candy& asker);
/// Whether an item that the player has used is yet to bring a candy to its animal.
bool item_on_its_way(const World& world);

}  // namespace quibbins
