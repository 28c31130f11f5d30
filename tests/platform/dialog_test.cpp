/*
 * Plays a masked dialog through taps and typed text, then checks the answer, what is drawn, and
 * that a button counts only if the finger goes down on it too.
 */
#include "platform/dialog.h"

#include "support/playing.h"

namespace quibbins {
namespace {

void tap(Dialog& dialog, Point down, Point up) {
  dialog.touch({.on_screen = down, .down = true, .pressed = true});
  dialog.touch({.on_screen = up, .released = true});
}

TEST(Dialog, IsAnsweredByTouchAloneAndNeverDrawsAMaskedAnswer) {
  constexpr Point kT{487, 1360}, kShift{63, 1620}, kErase{1017, 1620}, kOk{750, 810};
  Dialog dialog("Password?", Dialog::Field::masked, "OK", "Cancel");
  // T, T, erase, shift, T leave "tT"; "ul\nip" adds four letters without its line break.
  for (const Point key : {kT, kT, kErase, kShift, kT}) tap(dialog, key, key);
  dialog.type("ul\nip");
  EXPECT_EQ(dialog.answer(), "tTulip");

  Canvas canvas;
  dialog.draw(canvas);
  EXPECT_THAT(canvas.texts(), testing::Contains("******"));
  EXPECT_THAT(canvas.texts(), testing::Each(testing::Not(testing::HasSubstr("ulip"))));

  tap(dialog, kT, kOk);
  EXPECT_EQ(dialog.outcome, Dialog::Outcome::open);
  tap(dialog, kOk, kOk);
  EXPECT_EQ(dialog.outcome, Dialog::Outcome::accepted);
}

}  // namespace
}  // namespace quibbins
