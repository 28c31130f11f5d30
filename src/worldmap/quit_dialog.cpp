/*
 * Puts up the box that asks whether to stop. The overlay adds its two buttons when it is created;
 * a tap on one ends the game, and a tap on the other destroys whatever modal overlays are open, so
 * play goes on.
 */
#include "worldmap/modal_overlay.h"
#include "worldmap/types.h"

namespace quibbins {
namespace {

/// Yes.
class jaikookdoeihem final : public GrowInButton {
  void on_tap() override {
    play_effect(Sound::confirm_click);
    world.end_game();
  }

  // The back key answers yes, so pressing it while the box is up ends the game.
  void on_back_key() override { on_tap(); }
};

/// No.
class neeikookdoeiniet final : public GrowInButton {
  void on_tap() override {
    play_effect(Sound::confirm_click);
    world.destroy_all<ModalOverlay>();
  }
};

/// Asks whether the player really wants to stop.
class yousureyouOkaydoei final : public ModalOverlay {
  void on_create() override {
    ModalOverlay::on_create();
    sprite = Sprite::quit_dialog;
    add_button<neeikookdoeiniet>(Sprite::no_button, {860, 1110});
    add_button<jaikookdoeihem>(Sprite::yes_button, {220, 1110});
  }

  void on_draw(Canvas& canvas) override {
    canvas.rectangle(world.view.box(), kBlack, 0.4);
    ModalOverlay::on_draw(canvas);
  }
};

}  // namespace

void add_quit_dialog_types(Registry& types) {
  types.add<yousureyouOkaydoei>("yousureyouOkaydoei");
  types.add<jaikookdoeihem>("jaikookdoeihem");
  types.add<neeikookdoeiniet>("neeikookdoeiniet");
}

}  // namespace quibbins
