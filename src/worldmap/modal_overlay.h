#pragma once

#include "widgets/buttons.h"
#include "worldmap/layers.h"

namespace quibbins {

/// Takes everything else in the room out of play for as long as it shows. Its buttons go with it.
class ModalOverlay : public GameObject {
 protected:
  void on_create() override {
    world.end_touch();
    world.deactivate_all_but(*this);
    // It is laid out for a whole screen, also when it breaks into a castle's zoom.
    world.view.zoom(1);
    world.keep_view_in_room();
    move_to(world.view.centre());
    depth = depths::kDialog;
  }

  void on_destroy() override {
    world.destroy_all<GrowInButton>();
    world.activate_all();
    world.view = view_before_;
  }

  template <class Button>
  void add_button(Sprite picture, Point on_screen) {
    auto& button = world.create<Button>(world.view.corner() + on_screen);
    button.sprite = picture;
    button.depth = depths::kDialogButton;
  }

 private:
  const View view_before_ = world.view;
};

}  // namespace quibbins
