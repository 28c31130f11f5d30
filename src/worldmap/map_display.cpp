/*
 * Draws and works the fixed controls over the scrolling world map, and offers the returning player
 * a present. Touches are tested against boxes in window pixels, and a button acts when the finger
 * is released. The buttons are not instances of their own, so faces on the map ask covered_on_map
 * whether one lies under the finger. Once the camera zooms in on a castle, the buttons and banner
 * give way to a growing black cover.
 */
#include "worldmap/map_display.h"

#include <algorithm>

#include "state/rooms.h"
#include "widgets/buttons.h"
#include "widgets/candy_total.h"
#include "worldmap/layers.h"
#include "worldmap/map_camera.h"
#include "worldmap/social_duties.h"
#include "worldmap/types.h"

namespace quibbins {
namespace {

constexpr double kHoursBetweenPresents = 11;

// The buttons' boxes are in window pixels, so that they keep their places while a castle's zoom runs.
constexpr Box kTopLeftBox{-kFar, -kFar, 250, 230};
constexpr Box kBelowTopLeftBox{-kFar, 230, 250, 460};
constexpr Box kTopRightBox{830, -kFar, kFar, 230};

bool finger_in(const World& world, const Box& box) { return box.contains(world.input.finger().on_screen); }

/// What stays on the screen while the map scrolls: four buttons and the candy total.
class Level_drawer final : public SocialDuties {
  // Numbered after the alarms that SocialDuties uses, so that the two do not clash.
  enum { kOpenOptions = kFirstFreeAlarm };
  // The last entry is the number of buttons; it sizes buttons_ and bounds the loops.
  enum Button { kShop, kLogin, kOptions, kInvite, kButtons };

  void on_create() override {
    depth = depths::kDisplay;
    resume_main_track();
    global.komtvanlandkaart = true;
    SocialDuties::on_create();
    offer_present();
  }

  /// The first visit ever only starts the clock.
  void offer_present() {
    const double now = world.services.clock.now();
    // The saved time is read again before it is judged, and 0 means that no visit was ever
    // recorded. The time is not moved on when a present is offered, only when it is opened, so one
    // left unopened is offered again on the next visit.
    game.save_file.reload(global.lasttime);
    if (global.lasttime == 0) {
      game.save_file.write({{&global.lasttime, now}});
    } else if (hours_between(global.lasttime, now) > kHoursBetweenPresents) {
      world.create("present_obj");
    }
  }

  /// Once the player has logged in, the options take the login button's place.
  bool finger_on(int button) const {
    // Login and options never answer to the same touch: before login the options sit in the box
    // below, and afterwards the login button is dead.
    switch (button) {
      case kShop: return finger_in(world, kCornerSignBox);
      case kLogin: return !global.facebookon && finger_in(world, kTopLeftBox);
      case kOptions: return finger_in(world, global.facebookon ? kTopLeftBox : kBelowTopLeftBox);
      default: return finger_in(world, kTopRightBox);
    }
  }

  void on_global_press() override {
    for (int button = 0; button < kButtons; ++button) buttons_[button].press(finger_on(button));
  }

  void on_global_hold() override {
    for (int button = 0; button < kButtons; ++button) buttons_[button].hold(finger_on(button));
  }

  void on_global_release() override {
    // Each button is asked in turn, even after another has acted, so that none misses the release.
    const auto acts = [this](Button button) { return buttons_[button].release(finger_on(button)); };
    if (acts(kShop)) {
      play_effect(Sound::shop_button);
      world.go_to(kShopRoom);
    }
    if (acts(kLogin)) Facebook_login();
    if (acts(kOptions)) {
      play_effect(Sound::confirm_click);
      // The room changes when this alarm goes off, in on_alarm, and not during the release itself.
      alarm[kOpenOptions] = 1;
    }
    if (acts(kInvite)) {
      play_effect(Sound::confirm_click);
      world.create("friendinviter");
    }
  }

  void on_back_key() override {
    // Forgets any press in progress, so that a button held down as the dialog opens does not stay
    // pressed.
    buttons_ = {};
    world.create("yousureyouOkaydoei");
  }

  void on_alarm(int which) override {
    // Other alarms belong to SocialDuties and must be passed on, or its timed work would stop.
    which == kOpenOptions ? world.go_to(kOptionsRoom) : SocialDuties::on_alarm(which);
  }

  void on_step() override {
    SocialDuties::on_step();
    bag_.step();
    if (zooming()) {
      // At 0.02 a step the map is fully black after about fifty steps.
      cover_ += 0.02;
    } else {
      run_banner();
    }
  }

  void on_draw(Canvas& canvas) override {
    if (!zooming()) draw_buttons(canvas);
    bag_.draw_total(canvas, global.totalcandy);
    canvas.rectangle(world.view.box(), kBlack, cover_);
  }

  void draw_buttons(Canvas& canvas) {
    const Point corner = world.view.corner();
    draw_corner_sign(canvas, Sprite::shop_spr, buttons_[kShop].pressed);
    canvas.sprite(Sprite::invite_spr, corner + Point{955, 120},
                  {.scale = buttons_[kInvite].pressed ? 0.5 : 0.6});
    bag_.draw_bag(canvas, Sprite::spr_bag);
    if (!global.facebookon && !global.facebookloading) {
      canvas.sprite(Sprite::Facebook_icon, corner,
                    {.scale = 0.8, .alpha = buttons_[kLogin].pressed ? 1 : 0.5});
    }
    draw_banner(canvas);
    canvas.sprite(Sprite::map_options, corner + Point{120, global.facebookon ? 120.0 : 340.0},
                  {.scale = buttons_[kOptions].pressed ? 0.6 : 0.7});
  }

  // Relies on a Level_scroller being in the room; that is also the object that creates this
  // display.
  bool zooming() const { return world.first<Level_scroller>()->zooming(); }

  std::array<BoxButton, kButtons> buttons_;
  CandyTotal bag_;
  double cover_ = 0;  ///< The black over the map as a castle opens.
};

}  // namespace

bool covered_on_map(const Instance& instance) {
  const World& world = instance.world;
  // Both boxes on the left count at all times, even when only one of them holds a button.
  const bool on_a_button =
      std::ranges::any_of(std::array{kCornerSignBox, kTopLeftBox, kBelowTopLeftBox, kTopRightBox},
                          [&](const Box& box) { return finger_in(world, box); });
  return on_a_button || !world.uppermost_under_finger(instance);
}

void add_map_display_types(Registry& types) { types.add<Level_drawer>("Level_drawer"); }

}  // namespace quibbins
