// The three buttons that stand over the board: pause, zoom and restart.
#include "board/candy.h"
#include "levelflow/layers.h"
#include "levelflow/level_camera.h"
#include "levelflow/overlay_drawer.h"
#include "levelflow/pause_menu.h"
#include "levelflow/types.h"
#include "widgets/buttons.h"

namespace quibbins {
namespace {

/// Moves in with the camera, so that it keeps its place on the screen.
class LevelButton : public TapButton {
 protected:
  LevelButton(Sprite picture, Point whole_room_place) : home_(whole_room_place) {
    sprite = picture;
    depth = depths::kLevelButton;
    move_to(home_);
  }

  void follow_camera() {
    if (LevelCamera::stands_still(world)) return;
    const Point close_view_shift{12 * kCameraSpeed.x * (home_.x < kScreenCentre.x ? 1 : -1),
                                 9 * kCameraSpeed.y};
    const Point place = global.zoomout ? home_ : home_ + close_view_shift;
    approach(x, place.x, kCameraSpeed.x);
    approach(y, place.y, kCameraSpeed.y);
  }

  void shrink_while_paused() {
    if (!clicked) approach_scale(global.pause ? 0 : 1, 0.1);
  }

 private:
  Point home_;
};

/// Leads out of the level, or back to its start. An item that has been taken from the tray is always
/// delivered, with the win that it may bring: while one is on its way, the button waits for it.
class LevelExit : public LevelButton {
 protected:
  using LevelButton::LevelButton;

  bool waits() const { return item_on_its_way(world); }

 private:
  void on_press() override {
    if (!waits()) LevelButton::on_press();
  }
};

/// Switches between the close view and the whole room, and saves the choice.
class Vergroot_button final : public LevelButton {
 public:
  Vergroot_button() : LevelButton(Sprite::none, {150, 350}) { show_choice(); }

 private:
  void on_tap() override {
    save(global.zoomout = !game.level_view.whole_room_chosen());
    game.level_view.return_to_choice();
    show_choice();
    play_effect(Sound::light_click);
  }

  void on_step() override {
    if (!global.pause || global.zoomout) follow_camera();
    shrink_while_paused();
  }

  void show_choice() {
    sprite = game.level_view.whole_room_chosen() ? Sprite::VergrootKnop : Sprite::VergrootKnop2;
  }
};

/// Opens and closes the pause menu. The back key opens it too, and then leaves the level.
class Pause_button final : public LevelExit {
 public:
  Pause_button() : LevelExit(Sprite::spr_reset, {150, 150}) { depth = depths::kMenuControl; }

 private:
  void on_create() override { world.create<Vergroot_button>(); }
  void on_step() override { follow_camera(); }
  void on_alarm(int /*which*/) override { drawer().drawlevelname = true; }

  /// A win takes the button away, and the menu with it.
  void on_destroy() override {
    if (global.pause) toggle_menu();
    world.destroy_all<Vergroot_button>();
  }

  void on_tap() override {
    play_effect(Sound::light_click);
    toggle_menu();
  }

  void on_back_key() override {
    if (waits()) return;
    if (global.pause) leave_level(game);
    toggle_menu();
  }

  void toggle_menu() {
    global.pause ? close_pause_menu(game) : open_pause_menu(game);
    sprite = global.pause ? Sprite::spr_play : Sprite::spr_reset;
    drawer().drawlevelname = false;
    alarm[0] = global.pause ? 20 : kAlarmOff;
  }

  obj_drawer_nietverwijderen& drawer() const { return *world.first<obj_drawer_nietverwijderen>(); }
};

/// Plays the level again, behind a wipe.
class Restart_button final : public LevelExit {
 public:
  Restart_button() : LevelExit(Sprite::spr_return, {930, 150}) {}

 private:
  void on_tap() override {
    alarm[0] = 20;
    global.restarting = true;
    kRestartWipe.cover(world);
    shape = Shape::none();
    for (Pause_button& button : world.all<Pause_button>()) button.deactivate();
    play_effect(Sound::confirm_click);
    if (global.adcounter == 0) global.adcounter = 5;
  }

  void on_step() override {
    follow_camera();
    shrink_while_paused();
  }

  /// No item is taken under the wipe, but a candy may still be led home: a win calls the restart off in its
  /// first step.
  void on_alarm(int /*which*/) override {
    if (global.playerwon) {
      alarm[0] = 1;
    } else {
      world.restart_room();
    }
  }

  /// A win calls off a restart that is under way, and its wipe must not stay to hide the win panel.
  void on_destroy() override {
    kRestartWipe.remove(world);
    world.destroy_all<Vergroot_button>();
  }
};

}  // namespace

void add_level_button_types(Registry& types) {
  types.add<Pause_button>("Pause_button");
  types.add<Vergroot_button>("Vergroot_button");
  types.add<Restart_button>("Restart_button");
  kRestartWipe.add_type(types);
}

}  // namespace quibbins
