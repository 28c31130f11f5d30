#pragma once

#include "board/candy.h"

namespace quibbins {

/// One end of a tunnel. Mouths 1 and 2 are the first tunnel, 3 and 4 the second, and so on. A candy that is
/// let go on one comes out of the other.
class Mouth final : public GameObject {
 public:
  struct Pair {
    bool hole_blocked = false;              ///< A candy stands on one of its mouths.
    bool block_holes = false;               ///< The bottle has shut it for good.
    bool block_holes_golden_candy = false;  ///< A golden candy has shut it until an animal next eats.
  };

  /// What it shares with its partner.
  Pair& pair() { return type.number % 2 == 1 ? pair_ : partner().pair_; }
  /// Whether a candy is at either end, or another than the asker is on its way to one across a run of
  /// bridges.
  bool occupied(const Candy& asker);

 private:
  void on_create() override;
  void on_step() override;

  void Hole_Step(Candy& candy);
  bool swallows(const Candy& candy);
  Mouth& partner() const { return *world.numbered<Mouth>(type.number + (type.number % 2 == 1 ? 1 : -1)); }

  Pair pair_;  ///< Only the odd mouth's is used.
};

/// Whether a cell is a mouth of a tunnel that is occupied to the asker.
bool is_occupied_mouth(const World& world, Point cell, const Candy& asker);

}  // namespace quibbins
