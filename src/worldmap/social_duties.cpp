/*
 * Logs the player in to the social network and moves a banner along meanwhile. One alarm polls the
 * login's status and another asks for the right to publish; once the status is AUTHORISED, the
 * step requests the friends and later places their faces. The status also drives the banner
 * through its stages, until fdoneloading ends it.
 */
#include "worldmap/social_duties.h"

#include "worldmap/faces.h"

namespace quibbins {
namespace {

constexpr int kPollFrames = 30;
constexpr int kPublishFrames = 10;
constexpr double kSmallIcon = 0.2;
constexpr Rgb kBlue{30, 90, 255};
constexpr Rgb kRed{255, 20, 20};

}  // namespace

void SocialDuties::on_create() {
  global.facebookloading = global.facebookon2 = global.facebookon3 = false;
  global.friendsupdated = true;
  if (!global.facebookon) return;
  Facebook_login();
  banner_.fscale = kSmallIcon;
}

void SocialDuties::Facebook_login() {
  global.facebookloading = true;
  sdk_.initialise();
  sdk_.log_in({"user_friends", "public_profile", "user_games_activity"}, 0, !global.facebookon);
  alarm[kPollLogin] = kPollFrames;
  alarm[kAskToPublish] = kPublishFrames;
}

void SocialDuties::on_alarm(int which) {
  if (which == kPollLogin) {
    alarm[kPollLogin] = kPollFrames;
    if (status_is("IDLE") || status_is("PROCESSING") || status_is("AUTHORISED")) fstage = Stage::waiting;
  } else if (which == kEndBannerWait) {
    fstage = Stage::leaving;
  } else if (!status_is("AUTHORISED")) {
    // Until the login is through, this alarm tries again after 10 frames. Afterwards it is not set
    // again, so a login requests the permission at most once.
    alarm[kAskToPublish] = kPublishFrames;
  } else if (!sdk_.is_granted("publish_actions")) {
    sdk_.request_publish_permissions({"publish_actions"});
  }
}

void SocialDuties::on_step() {
  if (!status_is("AUTHORISED")) return;
  // The flag facebookon2 and, below, facebookfacesdone stop these calls from being repeated at the
  // next step.
  if (global.facebookon && !global.facebookon2) {
    friends_.Facebook_call_friends();
    global.facebookon2 = true;
  }
  if (global.facebookon3 && !facebookfacesdone) {
    place_faces_on_map(game);
    facebookfacesdone = true;
  }
}

void SocialDuties::draw_banner(Canvas& canvas) const {
  if (!shown_) return;
  const auto& [fx, ffy, fscale, fy] = *shown_;
  const Point corner = world.view.corner();
  canvas.rectangle(Box{-1, -1, kScreenWidth + 1, fy} + corner, status_is("FAILED") ? kRed : kBlue, 0.3);
  canvas.sprite(Sprite::Facebook_icon, corner + Point{fx, ffy}, {.scale = fscale});
}

void SocialDuties::run_banner() {
  shown_.reset();
  if (!global.facebookloading || global.fdoneloading) return;
  // Once facebookon is true nothing is shown, but the stages still run, because it is their end
  // that sets fdoneloading.
  if (!global.facebookon) shown_ = banner_;

  auto& [fx, ffy, fscale, fy] = banner_;
  if (fstage != Stage::leaving) {
    approach(fscale, kSmallIcon, 0.05);
    approach(fy, 15, 1);
  }
  if (fstage == Stage::waiting) {
    if (fx < 500) fx += 50;
    if (!status_is("AUTHORISED")) return;
    if (!global.facebookon) save(global.facebookon = true);
    fstage = Stage::authorised;
    alarm[kEndBannerWait] = 30;
  } else if (fstage == Stage::authorised) {
    if (fx < 1000) fx += 10;
  } else if (fstage == Stage::leaving) {
    approach(fy, -15, 1);
    if (fx <= 1000) fx += 50;
    if (fx > 1000) ffy -= 5;
    // ffy starts at 0 and loses 5 a frame, so the 21st loss brings it to -105 and ends the banner.
    global.fdoneloading = ffy < -100;
  }
}

}  // namespace quibbins
