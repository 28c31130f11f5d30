/*
 * Builds the pause menu out of separate instances and takes it down again. open_pause_menu() sets
 * global.pause and creates the buttons, the score bag and the backdrop; a panel button then
 * creates its panel, and the panel its controls. Closing runs down the same chain: destroying a
 * button destroys its panel, which destroys its controls. Depth decides what the finger reaches
 * meanwhile, so whatever must take a touch has to stand at kMenuControl or in front of it.
 */
#include "levelflow/pause_menu.h"

#include "board/item_tray.h"
#include "levelflow/layers.h"
#include "levelflow/score.h"
#include "levelflow/types.h"
#include "state/rooms.h"
#include "widgets/buttons.h"
#include "widgets/volume_knob.h"

namespace quibbins {
namespace {

/// A panel of the menu. What it has put on itself goes with it.
class MenuPanel : public GameObject {
 protected:
  explicit MenuPanel(Sprite picture) {
    sprite = picture;
    depth = depths::kMenuPanel;
  }

  // The depth is set after creation, so it replaces whatever the control chose for itself. Left
  // behind kMenuControl, the control would count as under the menu and get no touch.
  void put(std::string_view control, Point place) {
    controls_.emplace_back(world.create(control, place))->depth = depths::kMenuControl;
  }

 private:
  void on_destroy() override {
    for (const auto& control : controls_) control.destroy();
  }

  std::vector<Handle<Instance>> controls_;
};

/// The two volumes.
class gamemenuoptions final : public MenuPanel {
 public:
  gamemenuoptions() : MenuPanel(Sprite::options_panel) {}

 private:
  static constexpr double kTrackStart = 500;

  void on_create() override {
    put("musicbar_object", {kTrackStart, y - 120});
    put("soundbar_object", {kTrackStart, y});
  }

  void on_draw(Canvas& canvas) override {
    MenuPanel::on_draw(canvas);
    // The panel draws the sliders for its knobs, each at the knob's own height, so a track stays
    // level with its knob wherever put() placed it.
    for (const VolumeKnob& knob : world.all<VolumeKnob>()) knob.draw_slider(canvas, {kTrackStart, knob.y});
  }
};

/// Asks for a rating, and leads to the store and to the game's page.
class gamemenustars final : public MenuPanel {
 public:
  gamemenustars() : MenuPanel(Sprite::rating_panel) {}

 private:
  void on_create() override {
    put("facebook", position() + Point{200, 80});
    put("googleplay", position() + Point{-200, 80});
  }

  void on_draw(Canvas& canvas) override {
    MenuPanel::on_draw(canvas);
    // Starts one line too high, because the loop steps down before it draws: the three lines land
    // at 186, 120 and 54 above the panel's centre.
    Point line = position() + Point{18, -252};
    for (const char* text :
         {"Do you like this app?", "Help us out by rating Quibbins", "or give us a like on Facebook"}) {
      line.y += 66;
      canvas.text(Font::font_stars, text, line);
    }
  }
};

class googleplay final : public TapButton {
  void on_create() override { sprite = Sprite::store_button; }

  void on_tap() override {
    play_effect(Sound::light_click);
    world.services.browser.ask_for_rating(
        "Thanks for playing Quibbins, help us out by rating Quibbins in the Google Play store",
        "Rate 5 stars", "No thanks", game.settings.store_url);
  }
};

class facebook final : public TapButton {
  void on_create() override { sprite = Sprite::page_button; }

  void on_tap() override {
    play_effect(Sound::light_click);
    world.services.browser.open(game.settings.social_page_url);
  }
};

/// Slides in from the left.
class MenuButton : public TapButton {
 protected:
  explicit MenuButton(Sprite picture) {
    sprite = picture;
    depth = depths::kMenuControl;
  }

 private:
  // From its start at -200 the button has 350 to go, which takes about 18 steps.
  void on_step() override { approach(x, 150, 20); }
};

/// Opens and closes a panel beside itself.
class PanelButton final : public MenuButton {
 public:
  PanelButton(Sprite picture, std::string_view panel_type)
      : MenuButton(picture), picture_(picture), panel_type_(panel_type) {}

 private:
  void on_tap() override {
    play_effect(Sound::light_click);
    // The handle doubles as the open or closed state. The sprite is chosen after the change, so it
    // relies on the handle reading as empty once its panel is destroyed.
    if (panel_) {
      panel_.destroy();
    } else {
      panel_ = world.create(panel_type_, {650, y + 100});
    }
    sprite = panel_ ? Sprite::backbutton : picture_;
  }

  // close_pause_menu() destroys only the buttons and the bag, so without this an open panel would
  // stay over the running level.
  void on_destroy() override { panel_.destroy(); }

  Sprite picture_;
  std::string_view panel_type_;
  Handle<Instance> panel_;
};

class Quit_button final : public MenuButton {
 public:
  Quit_button() : MenuButton(Sprite::spr_home) {}

 private:
  void on_tap() override {
    play_effect(Sound::confirm_click);
    world.sounds.stop(Sound::winmusic123);
    restart_music(Sound::music_track);
    // The level is left ten steps after the tap. The alarm belongs to this button, so closing the
    // menu before then also calls off the leaving.
    alarm[0] = 10;
  }

  void on_alarm(int /*which*/) override { leave_level(game); }
};

/// Rises from the bottom with the level's score, and bobs. It gives way to either panel.
class menu_scorebag final : public GameObject {
  void on_create() override {
    sprite = Sprite::menu_bag;
    depth = depths::kMenuPanel;
    // open_pause_menu() gives the bag no place, so it sets its own. From here x needs 5 steps of
    // 30 and y 24 steps of 50, and only y decides when it has arrived.
    move_to({870, 2400});
  }

  void on_step() override {
    if (!locatiebereikt) {
      approach(x, 720, 30);
      locatiebereikt = approach(y, 1200, 50);
    } else {
      y += sinking_ ? 0.3 : -0.3;
      // The direction changes only outside 1150 to 1250 and is kept in between. From 1200 the bag
      // first rises, turns just above 1150, and then swings across the whole range.
      if (y < 1150 || y > 1250) sinking_ = y < 1150;
    }
    // The last growth can start at 2.2 at most, so the scale never ends above 2.266.
    if (xscale <= 2.2) set_scale(xscale * 1.03);
    // The lookup is by the base class, so either panel hides the bag. It goes on moving while
    // hidden and returns when no panel is left.
    alpha = world.first<MenuPanel>() == nullptr ? 1 : 0;
  }

  void on_draw(Canvas& canvas) override {
    if (alpha == 0) return;
    GameObject::on_draw(canvas);
    const double size = 0.7 * xscale;  // Of the bag in the picture.
    canvas.text(Font::Level_Font, std::to_string(global.ingamescore), position() + kBagLabel * size,
                {.scale = 0.8 * size});
  }

  bool locatiebereikt = false;  ///< It has arrived.
  bool sinking_ = false;
};

}  // namespace

void open_pause_menu(GameWorld& game) {
  // The tray goes first, so that an item that is held is put away and not dropped.
  for (bagpack_obj& bag : game.all<bagpack_obj>()) bag.close();
  // Comes after the tray is closed, since ending the touch first would drop a held item.
  game.end_touch();
  game.global.pause = true;

  // Both are PanelButtons, so they are created by name: the name selects the picture and the panel
  // that add_pause_menu_types() binds to it.
  game.create("Like_button", {-200, 820});
  game.create("Option_button", {-200, 1220});
  game.create<Quit_button>({-200, 1620});
  game.create<menu_scorebag>();
  kMenuBackdrop.cover(game);
}

void close_pause_menu(GameWorld& game) {
  game.global.pause = false;
  // Takes all three buttons by their base class; a new button derived from MenuButton is removed
  // here too.
  game.destroy_all<MenuButton>();
  game.destroy_all<menu_scorebag>();
  kMenuBackdrop.remove(game);
}

bool under_pause_menu(const Instance& instance) {
  // A larger depth lies further back. At -690 the zoom button is blocked, while the pause button
  // at exactly -700 is not and can still close the menu. The cast is unchecked, so the instance's
  // world must be a GameWorld.
  return static_cast<const GameWorld&>(instance.world).global.pause && instance.depth > depths::kMenuControl;
}

void leave_level(GameWorld& game) { game.go_to(Group::of_level(game.global.levelnumber).room()); }

// The names must match the strings passed to put(), create() and the PanelButton entries, as
// controls and panels are looked up by them at run time.
void add_pause_menu_types(Registry& types) {
  types.add<PanelButton>("Like_button", Sprite::spr_star, "gamemenustars");
  types.add<PanelButton>("Option_button", Sprite::spr_instelling, "gamemenuoptions");
  types.add<Quit_button>("Quit_button");
  types.add<menu_scorebag>("menu_scorebag");
  types.add<gamemenuoptions>("gamemenuoptions");
  types.add<VolumeKnob>("musicbar_object", Volume::music);
  types.add<VolumeKnob>("soundbar_object", Volume::effects);
  types.add<gamemenustars>("gamemenustars");
  types.add<googleplay>("googleplay");
  types.add<facebook>("facebook");
  kMenuBackdrop.add_type(types);
}

}  // namespace quibbins
