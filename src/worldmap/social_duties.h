#pragma once

#include "worldmap/friends_request.h"

namespace quibbins {

/// The world map display's dealings with the social network: the login and its banner, and the friends'
/// faces.
class SocialDuties : public GameObject {
 protected:
  enum { kPollLogin, kAskToPublish, kEndBannerWait, kFirstFreeAlarm };

  void on_create() override;
  void on_alarm(int which) override;
  void on_http_reply(const HttpReply& reply) override { friends_.take(reply); }
  void on_step() override;

  void Facebook_login();
  /// Moves the login's banner on by a frame, if there is one.
  void run_banner();
  void draw_banner(Canvas& canvas) const;

 private:
  enum class Stage { started, waiting, authorised, leaving };
  struct Banner {
    double fx = 0;  ///< The icon, from the view's corner.
    double ffy = 0;
    double fscale = 0.8;
    double fy = -5;  ///< The bar's lower edge.
  };

  bool status_is(std::string_view status) const { return sdk_.status() == status; }

  SocialSdk& sdk_ = world.services.social;
  FriendsRequest friends_{game};
  bool facebookfacesdone = false;

  Stage fstage = Stage::started;
  Banner banner_;
  std::optional<Banner> shown_;  ///< What this frame draws: the banner before it moved on.
};

}  // namespace quibbins
