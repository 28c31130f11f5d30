// The options room: a board with two volumes, two resets and the credits.
#include "screens/credits_tour.h"
#include "screens/layers.h"
#include "screens/types.h"
#include "state/resets.h"
#include "state/rooms.h"
#include "widgets/buttons.h"
#include "widgets/volume_knob.h"

namespace quibbins {
namespace {

/// The board. It stands at x 0 until the credits tour slides it away, and the controls go with it.
class hout_obj final : public GameObject {
  void on_create() override {
    sprite = Sprite::options_board;
    depth = depths::kBoard;
  }
};

// Dereferences the board without a check, so a room with these controls needs a hout_obj in it
// before they take their first step.
double board_x(const World& world) { return world.first<hout_obj>()->x; }

class OptionsKnob final : public VolumeKnob {
 public:
  explicit OptionsKnob(Volume which) : VolumeKnob(which) { depth = depths::kControl; }

  // Worked out afresh from the board, so the slider and its knob shift together: with the board at
  // -500, the track starts at 200 - 500 = -300.
  Point track_start() const { return {kTrackStart + board_x(world), y}; }

 private:
  static constexpr double kTrackStart = 200;

  void on_step() override {
    // The base step is left out as soon as the board has moved from 0; the line after it still
    // runs, to carry the knob along.
    if (board_x(world) == 0) VolumeKnob::on_step();
    x = track_start().x + travelled();
  }
};

/// The text on a button.
class Label final : public GameObject {
 public:
  Label(Font font, std::string_view text) : font_(font), text_(text) { depth = depths::kControl - 1; }

  // Must be called before the first draw, which dereferences button_. The button's scale at this
  // moment counts as full size: if it was 0.8 and later stands at 0.6, the text is drawn at 0.75.
  void stick_on(Instance& button) {
    button_ = button;
    rest_scale_ = button.xscale;
  }

 private:
  void on_draw(Canvas& canvas) override {
    move_to(button_->position());
    canvas.text(font_, text_, position() - Point{0, 4}, {.scale = button_->xscale / rest_scale_});
  }

  Font font_;
  std::string_view text_;
  Handle<Instance> button_;
  double rest_scale_ = 1;
};

class BoardButton : public HoldButton {
 protected:
  BoardButton(Sprite picture, double rest_scale) : HoldButton(rest_scale, rest_scale - 0.2) {
    sprite = picture;
    depth = depths::kControl;
  }

  void add_label(std::string_view label) { world.create_as<Label>(label, position()).stick_on(*this); }
  void on_step() override { x = placed.x + board_x(world); }

  const Point placed = position();
};

// Reaches the reset, credits and back buttons through their shared base. Answer is not a
// BoardButton, so the yes and no of a dialog stay usable.
void pause_buttons(World& world, bool pause) {
  for (BoardButton& button : world.all<BoardButton>()) button.pause = pause;
}

void pause_controls(World& world, bool pause) {
  pause_buttons(world, pause);
  for (OptionsKnob& knob : world.all<OptionsKnob>()) knob.pause = pause;
}

/// The names and the texts of one of the two resets.
struct Reset {
  std::string_view button, label, dialog, yes, no;
  std::string_view warning;
  Sprite picture;
  void (*carry_out)(GameWorld&);
};

void reset_all_and_restart(GameWorld& game) {
  Reset_all(game);
  game.restart_game();
}

// The order matters: add_options_types gives the label texts by index, 0 for "Reset all" and 1 for
// the tutorials. Buttons and dialogs keep references to these rows, so the table must outlive
// them.
constexpr Reset kResets[] = {
    {"reset_knop", "reset_knop_drawer", "resetall_obj", "reset_all_yes", "reset_all_no",
     "All data will be erased", Sprite::reset_all_button, reset_all_and_restart},
    {"reset_tutorials", "reset_tutorials_drawer", "resettuts_obj", "reset_tuts_yes", "reset_tuts_no",
     "Tutorials will be shown again", Sprite::reset_tutorials_button, Reset_tuts}};

// At depth -100 it covers the board and its controls (10 to -11), while the dialog at -110, its
// text at -111 and the answers at -120 stay in front.
class reset_effect_obj final : public GameObject {
  void on_create() override { depth = depths::kDim; }
  void on_draw(Canvas& canvas) override { canvas.rectangle(world.view.box(), kBlack, 0.7); }
};

class Question final : public GameObject {
 public:
  explicit Question(std::string_view warning) : warning_(warning) { depth = depths::kQuestion - 1; }

 private:
  void on_draw(Canvas& canvas) override {
    canvas.text(Font::font_options, "Are you sure?", position() - Point{0, 150}, {.scale = 1.4});
    canvas.text(Font::font_options, warning_, position() - Point{0, 20}, {.scale = 0.88});
  }

  std::string_view warning_;
};

/// Asks for a yes or a no, and keeps the room's controls out of use meanwhile.
class ResetDialog final : public GameObject {
 public:
  explicit ResetDialog(const Reset* reset) : reset_(*reset) {}

 private:
  void on_create() override {
    sprite = Sprite::reset_dialog;
    depth = depths::kQuestion;
    pause_controls(world, true);
    parts_ = {world.create<reset_effect_obj>(),
              world.create(std::string(reset_.dialog) + "_drawer", position()),
              world.create(reset_.yes, position() + Point{300, 250}),
              world.create(reset_.no, position() + Point{-300, 250})};
  }

  // Whichever answer is tapped, the dialog's end brings the controls back, so Answer does no
  // unpausing of its own.
  void on_destroy() override {
    pause_controls(world, false);
    for (const auto& part : parts_) part.destroy();
  }

  const Reset& reset_;
  std::vector<Handle<Instance>> parts_;
};

class Answer final : public GrowInButton {
 public:
  /// The no has no reset.
  explicit Answer(const Reset* reset) : reset_(reset) {
    sprite = reset != nullptr ? Sprite::yes_button : Sprite::no_button;
    depth = depths::kAnswer;
  }

 private:
  void on_tap() override {
    play_effect(Sound::confirm_click);
    // This also destroys the tapped button, which is one of the dialog's parts, yet reset_ is read
    // afterwards. That relies on a destroyed object staying in memory until its event has ended.
    world.destroy_all<ResetDialog>();
    if (reset_ != nullptr) reset_->carry_out(game);
  }

  const Reset* reset_;
};

class ResetButton final : public BoardButton {
 public:
  explicit ResetButton(const Reset* reset) : BoardButton(reset->picture, 1), reset_(*reset) {}

 private:
  void on_create() override { add_label(reset_.label); }

  void on_tap() override {
    play_effect(Sound::confirm_click);
    pressed = false;
    world.create(reset_.dialog, kScreenCentre);
  }

  const Reset& reset_;
};

/// Draws the sliders, and runs the credits tour once that has begun.
class options_drawer final : public GameObject {
 public:
  // Empty until credits_knop fills it; having a value is what starts the board's slide, the tour's
  // steps and its drawing.
  std::optional<CreditsTour> credits;

 private:
  void on_create() override { depth = depths::kSliders; }
  void on_back_key() override { world.go_to(kWorldMapRoom); }

  void on_step() override {
    if (!credits) return;
    // From 0 at 50 a step, the board needs 30 steps to reach -1500.
    approach(world.first<hout_obj>()->x, -1500, 50);
    credits->step(world);
  }

  void on_draw(Canvas& canvas) override {
    for (const OptionsKnob& knob : world.all<OptionsKnob>()) knob.draw_slider(canvas, knob.track_start());
    if (credits) credits->draw(canvas);
  }
};

class credits_knop final : public BoardButton {
 public:
  credits_knop() : BoardButton(Sprite::credits_button, 0.8) {}

 private:
  void on_create() override { add_label("credits_drawer"); }

  void on_tap() override {
    play_effect(Sound::confirm_click);
    world.first<options_drawer>()->credits.emplace();
    pause_buttons(world, true);
  }
};

/// It sinks as far as the board slides.
class back_knop final : public BoardButton {
 public:
  back_knop() : BoardButton(Sprite::backbutton, 1) {}

 private:
  // Numbered from the first alarm that the base classes leave free, so on_alarm can pick out its
  // own and pass the rest on.
  enum { kLeave = kFirstFreeAlarm };

  void on_tap() override {
    play_effect(Sound::confirm_click);
    alarm[kLeave] = 1;
  }

  void on_alarm(int which) override {
    which == kLeave ? world.go_to(kWorldMapRoom) : BoardButton::on_alarm(which);
  }
  // With the board at -600, the button stands 600 below its place. x is left alone, since this
  // replaces the sideways step of BoardButton.
  void on_step() override { y = placed.y - board_x(world); }
};

}  // namespace

void add_options_types(Registry& types) {
  types.add<options_drawer>("options_drawer");
  types.add<hout_obj>("hout_obj");
  types.add<OptionsKnob>("musicbar_object2", Volume::music);
  types.add<OptionsKnob>("soundbar_object2", Volume::effects);
  types.add<credits_knop>("credits_knop");
  types.add<back_knop>("back_knop");
  types.add<Label>("credits_drawer", Font::small_score, "Credits");
  types.add<Label>(kResets[0].label, Font::font_options, "Reset all");
  types.add<Label>(kResets[1].label, Font::small_score, "Reset Tutorials");
  types.add<reset_effect_obj>("reset_effect_obj");
  // Bound by reference so that the registered pointers lead into kResets; pointers to a loop copy
  // would dangle. The null pointer is what makes an Answer the no.
  for (const Reset& reset : kResets) {
    types.add<ResetButton>(reset.button, &reset);
    types.add<ResetDialog>(reset.dialog, &reset);
    types.add<Question>(std::string(reset.dialog) + "_drawer", reset.warning);
    types.add<Answer>(reset.yes, &reset);
    types.add<Answer>(reset.no, nullptr);
  }
}

}  // namespace quibbins
