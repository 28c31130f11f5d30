#pragma once

#include "board/candy.h"

namespace quibbins {

/// Waits for the candy of its number, watches it come and eats it. It picks the colour of them both.
class Animal final : public GameObject {
 public:
  void remove_oval() const { oval_.destroy(); }
  /// It has not eaten, and no item is bringing it its candy.
  bool awaits_its_candy() const { return !hasEaten && !targetcandy.on_its_way(); }

  Candy& targetcandy = *world.numbered<Candy>(type.number);
  Colour spritecolor{};
  bool hasEaten = false;

 private:
  enum { kBlinkStart, kBlinkEnd, kDoneEating };
  enum class Facing { down, left, up, right };

  void on_create() override;
  void on_alarm(int which) override;
  void on_step() override;

  void Dier_script();
  Facing facing_candy() const;
  void show(bool blinking);
  void eat();

  Facing facing_ = Facing::down;
  Handle<Instance> oval_;
};

}  // namespace quibbins
