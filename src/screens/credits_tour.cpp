/*
 * Moves the view between three pages and shows a credit and buttons at each. step() moves the view
 * every frame and, on the first frame at a page, creates that page's buttons from kTurns. A tapped
 * button calls turn_to(), which clears arrived_; that hides the credit, sends the old buttons away
 * and starts the next journey. The types must be registered before the first arrival, because
 * buttons are created by type name.
 */
#include "screens/credits_tour.h"

#include "screens/layers.h"
#include "screens/types.h"
#include "widgets/buttons.h"

namespace quibbins {
namespace {

/// The name, then the roles.
constexpr std::string_view kCredits[][5] = {
    {"Peltrin van Kastrode", "Producer", "Designer", "Programmer", "Level designer"},
    {"Fennic Dorvasto", "Artist", "Concept Art", "Designer"},
    {"Sabel Prellwin", "Programmer", "Level designer", "Tester"}};

struct Turn {
  const char* type;
  int page;
  int leads_to;
  Point place;
};
constexpr int kOutOfTheTour = -1;
// Each row is both a registered type and a button to place; a page may have several rows.
constexpr Turn kTurns[] = {{"back_stage0", 0, kOutOfTheTour, {550, 1100}},
                           {"next_stage0", 0, 1, {750, 1100}},
                           {"back_stage1", 1, 0, {270, 1500}},
                           {"next_stage1", 1, 2, {470, 1500}},
                           {"back_stage2", 2, 1, {600, 1800}}};

/// Fades in when its page has arrived, and out when the tour moves on.
class TourButton final : public HoldButton {
 public:
  // The row is passed by pointer so that turn refers to the constant table and not to a copy held
  // by the factory.
  explicit TourButton(const Turn* which) : HoldButton(0.5, 0.4), turn(*which) {
    // Leaving the tour is -1, below every page, so it gets the back picture.
    sprite = turn.leads_to > turn.page ? Sprite::tour_next : Sprite::tour_back;
    depth = depths::kControl;
    alpha = 0;
  }

  const Turn& turn;
  CreditsTour* tour = nullptr;
  bool delete_ = false;

 private:
  void on_tap() override {
    play_effect(Sound::confirm_click);
    turn.leads_to == kOutOfTheTour ? world.restart_room() : tour->turn_to(turn.leads_to);
  }

  void on_step() override {
    if (!spawned) spawned = approach(alpha, 1, 0.05);
    if (!delete_) return;
    // Tested before the subtraction, so a full button is seen at 0.5, then 0, and is destroyed on
    // the third step.
    if (alpha <= 0) destroy();
    alpha -= 0.5;
  }

  bool spawned = false;
};

}  // namespace

void CreditsTour::step(World& world) {
  world.view.zoom(zoomfactor);
  // The mark sticks: a button told to go does not stay when the tour turns back to its page, where
  // arrival makes new ones.
  for (TourButton& button : world.all<TourButton>()) button.delete_ |= button.turn.page != stage;
  // travel() comes first because it must run every frame; the exchange lets the rest through once
  // per arrival.
  if (!travel(world.view) || std::exchange(arrived_, true)) return;

  line_alpha_ = 0;
  for (const Turn& turn : kTurns) {
    if (turn.page == stage) world.create_as<TourButton>(turn.type, turn.place).tour = this;
  }
}

// Pages 1 and 2 report arrival by one axis alone, x for page 1 and y for page 2. The other axis
// goes on catching up in later frames.
bool CreditsTour::travel(View& view) {
  if (stage == 2) {
    if (view.x < 500) view.x += 8;
    if (view.y >= 1200) return true;
    view.y += 8;
  } else if (stage == 1) {
    if (back ? view.y > 900 : view.y < 900) view.y += back ? -10 : 10;
    if (view.x <= 170) return true;
    view.x -= 8;
  } else if (back) {
    if (view.y <= first_page_.y) return true;
    view.y -= 10;
    if (view.x < first_page_.x) view.x += 9;
  } else {
    // From 1, the zoom passes 0.35 after 52 frames. The last corner stored on the way is where the
    // tour returns to.
    if (zoomfactor <= 0.35) return true;
    zoomfactor *= 0.98;
    first_page_ = view.corner() + Point{9, 10};
    view.move_to(first_page_);
  }
  return false;
}

void CreditsTour::draw(Canvas& canvas) {
  approach(line_alpha_, 1, 0.05);
  if (!arrived_) return;
  Point line{canvas.view.centre().x, canvas.view.y + 52};
  for (double scale = 1.2; const std::string_view text : kCredits[stage]) {
    canvas.text(Font::credits_small, text, line, {.scale = scale, .alpha = line_alpha_});
    // The exchange yields the scale just drawn: the name moves the line down by 45.6, each role by
    // 34.2.
    line.y += 38 * std::exchange(scale, 0.9);
  }
}

void add_credits_types(Registry& types) {
  for (const Turn& turn : kTurns) types.add<TourButton>(turn.type, &turn);
}

}  // namespace quibbins
