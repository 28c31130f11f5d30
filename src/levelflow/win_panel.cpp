/*
 * Shows the result of a won level and turns a release on one of its buttons into a room number.
 * `step` moves the fades and the floating bag and `draw` paints them, both only once
 * `drawwinthings` is set. Drawing and touch both take a button's place from `centre_of`, so the
 * picture and the area that answers stay together.
 */
#include "levelflow/win_panel.h"

#include "levelflow/score.h"
#include "state/rooms.h"

namespace quibbins {
namespace {

// In the order of `kHome`, `kReplay` and `kNext`, since `draw` picks a picture by the button's
// number.
constexpr Sprite kButtonPictures[] = {Sprite::spr_home, Sprite::spr_return, Sprite::spr_play};

/// Reads "bottle equals no candy".
void draw_bottle_row(Canvas& canvas, Point centre) {
  const Point aside{115, 0};
  canvas.sprite(Sprite::bottle_spr, centre - aside, {.scale = 0.55});
  canvas.sprite(Sprite::equal_sprite, centre);
  canvas.sprite(Sprite::spr_bag, centre + aside, {.scale = 0.33});
  canvas.sprite(Sprite::cross_sprite, centre + aside);
}

}  // namespace

void WinPanel::step(const Globals& global) {
  if (!drawwinthings) return;
  approach(alpha_, 1, 0.05);
  // The bag turns round at each end: 21 pixels at 0.25 a frame make 84 frames each way. `draw`
  // adds 70, so it floats between 369 and 390 below the top of the view.
  if (approach(floatback, floatbackup ? 299 : 320, 0.25)) floatbackup = !floatbackup;
  if (global.newrecord) approach(record_alpha_, 1, 0.02);
}

void WinPanel::draw(Canvas& canvas, const Globals& global) const {
  if (!drawwinthings) return;
  const auto below_top = [&](double pixels) { return Point{canvas.view.centre().x, canvas.view.y + pixels}; };
  canvas.sprite(Sprite::win_board, below_top(0), {.alpha = alpha_});
  canvas.text(Font::Win_font, global.levelname, below_top(112), {.scale = 0.85, .alpha = alpha_});

  const Point bag = below_top(floatback + 70);
  canvas.sprite(Sprite::spr_bag, bag, {.alpha = alpha_});
  if (global.ingamescore < kTooLongAScore) {
    canvas.text(Font::Win_font, std::to_string(global.ingamescore), bag + kBagLabel, {.alpha = alpha_});
  }

  for (int button = 0; button < kButtons; ++button) {
    canvas.sprite(kButtonPictures[button], centre_of(button, canvas.view),
                  {.scale = buttons_[button].pressed ? 0.8 : 0.7});
  }
  if (global.nopointsawarded) draw_bottle_row(canvas, below_top(660));
  if (global.newrecord) {
    canvas.sprite(Sprite::newrec_spr, below_top(640) - Point{62, 0}, {.alpha = record_alpha_});
    canvas.text(Font::small_score, "+" + number_text(global.extrascore), below_top(640) + Point{138, 0});
  }
}

// Replay is number 1 and stands in the middle, so home is 175 to its left and next 175 to its
// right.
Point WinPanel::centre_of(int button, const View& view) {
  return {view.centre().x + 175 * (button - kReplay), view.y + view.height / 5 + 650};
}

bool WinPanel::finger_on(int button, const World& world) {
  return Box::around(centre_of(button, world.view), 70).contains(world.pointer());
}

void WinPanel::press(const World& world) {
  for (int button = 0; button < kButtons; ++button) buttons_[button].press(finger_on(button, world));
}

void WinPanel::hold(const World& world) {
  for (int button = 0; button < kButtons; ++button) buttons_[button].hold(finger_on(button, world));
}

// Asks replay first, then home, then next, and the first that acts decides. Next adds 1 to the
// room's number, so it relies on the levels' rooms following each other.
std::optional<int> WinPanel::release(const World& world) {
  const auto acts = [&](int button) { return buttons_[button].release(finger_on(button, world)); };
  if (acts(kReplay)) return world.room_number();
  if (acts(kHome)) return world.find_room(kWorldMapRoom);
  if (acts(kNext)) return world.room_number() + 1;
  return std::nullopt;
}

}  // namespace quibbins
