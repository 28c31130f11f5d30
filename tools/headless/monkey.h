#pragma once

#include "headless/player.h"

namespace quibbins {

/// Plays at random in every room: taps, wild drags, items, back keys, restarts. After each frame it checks
/// that the game is still sound, and throws a description if not.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed);

  void play(long frames);

 private:
  void do_something();
  void visit_a_room();
  void tap_something();
  void drag_wildly(Point from);
  void walk_a_candy();
  void use_an_item();
  void answer_friends();

  Point anywhere();
  Instance* any(std::string_view type);
  void step(int frames = 1);
  void press(Point place);
  void move(Point place);
  void release();

  void check_board() const;
  void check() const;

  Player player_;
  Random random_;
  long frames_ = 0;
};

}  // namespace quibbins
