/*
 * Runs the overlay from which a player invites friends for candy. Opening it freezes the rest of
 * the room and adds a send button and a close button. The send button hands the social service a
 * result to fill in, looks at it at each step, and pays once names appear in it. Closing the
 * overlay removes both buttons, so polling ends there.
 */
#include "widgets/reward_text.h"
#include "worldmap/modal_overlay.h"
#include "worldmap/types.h"

namespace quibbins {
namespace {

constexpr double kCandyPerFriend = 100;

/// Sends an invite, and pays for each friend in an answer that comes while the overlay is open.
class invite_button_obj final : public GrowInButton {
  void on_tap() override {
    const Settings& settings = game.settings;
    // A new tap drops the earlier result, so only the latest invite can still pay.
    map = std::make_shared<SocialSdk::InviteResult>();
    world.services.social.invite(
        {"Quibbins invite", "Come and play Quibbins with me...", settings.invite_picture_url,
         settings.social_web_url + "/games/?fbs=-1&app_id=" + settings.application_id},
        map);
    pressed = false;
  }

  void on_step() override {
    GrowInButton::on_step();
    if (!map || map->to.empty()) return;
    const double reward = kCandyPerFriend * static_cast<double>(map->to.size());
    // The result is dropped once its names are counted, or the next step would pay again. Three
    // friends bring 300 candy, once.
    map.reset();

    world.create_as<RewardText>("bonusscoredrawer").amount = reward;
    global.totalcandy += reward;
    save(global.totalcandy);
    for (int piece = 0; piece < 4; ++piece) {
      world.create("bonuscandy", world.view.corner() + Point{600, 1700});
    }
  }

  std::shared_ptr<SocialSdk::InviteResult> map;
};

/// Closes the overlay.
class okdoei_object final : public GrowInButton {
  void on_tap() override { world.destroy_all<ModalOverlay>(); }
  void on_back_key() override { on_tap(); }
};

class friendinviter final : public ModalOverlay {
  void on_create() override {
    // The base goes first: it deactivates what already exists and settles the view, from whose
    // corner the buttons are then placed.
    ModalOverlay::on_create();
    add_button<okdoei_object>(Sprite::no_button, {940, 1760});
    add_button<invite_button_obj>(Sprite::send_invite, {140, 1765});
  }

  void on_draw(Canvas& canvas) override { canvas.sprite(Sprite::invitersprite, world.view.corner()); }
};

}  // namespace

void add_invite_types(Registry& types) {
  types.add<friendinviter>("friendinviter");
  types.add<invite_button_obj>("invite_button_obj");
  types.add<okdoei_object>("okdoei_object");
  types.add<RewardText>("bonusscoredrawer", Point{kScreenCentre.x, 1760}, Anchor::centre, 30, 0.05);
}

}  // namespace quibbins
