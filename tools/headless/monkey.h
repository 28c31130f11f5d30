#pragma once

#include "headless/player.h"

namespace quibbins {

/// Plays at random in every room: taps that linger or come twice, wild drags, items, the back key even in
/// mid-drag, restarts. After each frame it checks that the game is still sound, and throws a description if
/// not. At any moment in a level it may want out, and then it must be out soon.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed);

  void play(long frames);

  int levels_left() const { return levels_left_; }
  int longest_leave() const { return longest_leave_; }  ///< In frames.

 private:
  /// A level as it was a frame ago.
  struct Before {
    Handle<Candy> candy;  ///< It is gone if the level is.
    bool paused;
    std::vector<double> item_counts;
    std::vector<Point> buttons;
  };

  void do_something();
  void visit_a_room();
  void tap_something();
  void drag_wildly(Point from);
  void walk_a_candy();
  void use_an_item();
  void answer_friends();
  void now_and_then_back(int one_in);
  void leave_impatiently();
  bool in_a_level() const;

  Point anywhere();
  Instance* any(std::string_view type);
  void step(int frames = 1);
  void press(Point place);
  void move(Point place);
  void release();

  void check_board() const;
  void check_pause(const Before& before) const;
  void check_buttons(const Before& before) const;
  void check_score_candies() const;
  void check_items(const Before& before);
  void check() const;

  Player player_;
  Random random_;
  long frames_ = 0;
  int idle_frames_ = 0;     ///< Since a finger was last down.
  bool item_owed_ = false;  ///< An item has been spent in this level, and has not yet landed.
  bool leaving_ = false;
  int levels_left_ = 0;
  int longest_leave_ = 0;
};

}  // namespace quibbins
