#pragma once

#include <utility>

#include "platform/web_client.h"

/// What a desktop has in place of a phone's SDKs. It invents nothing: no friends, no adverts, no rewards.
namespace quibbins {

/// Opens http and https addresses, and no others.
class DesktopBrowser final : public Browser {
 public:
  using Launcher = std::function<void(const std::string& url)>;

  DesktopBrowser(Prompts& prompts, Launcher launch) : prompts_(prompts), launch_(std::move(launch)) {}

  void open(const std::string& url) override {
    if (is_web_address(url)) launch_(url);
  }
  void ask_for_rating(std::string_view message, std::string_view accept, std::string_view decline,
                      const std::string& url) override {
    if (prompts_.confirm(message, accept, decline)) open(url);
  }

 private:
  Prompts& prompts_;
  Launcher launch_;
};

/// Logs in with an access token that the player types. The token lives in memory alone.
class TokenLogin final : public SocialSdk {
 public:
  TokenLogin(std::string graph_endpoint, WebClient& web, Prompts& prompts, Browser& browser)
      : endpoint_(std::move(graph_endpoint)), web_(web), prompts_(prompts), browser_(browser) {}

  void initialise() override {}
  void log_in(const Permissions& read_permissions, int login_type, bool by_player) override;
  std::string status() override { return status_; }
  std::string access_token() override { return token_; }
  // A token has the permissions that it was made with, and none can be added from here.
  bool is_granted(const std::string& /*permission*/) override { return false; }
  void request_publish_permissions(const Permissions& /*permissions*/) override {}
  void graph_request(const std::string& path, const std::string& method,
                     const Parameters& parameters) override;
  /// No answer comes back from a browser.
  void invite(const Invite& invite, std::weak_ptr<InviteResult> /*result*/) override {
    browser_.open(invite.link_url);
  }

 private:
  std::string endpoint_;
  WebClient& web_;
  Prompts& prompts_;
  Browser& browser_;
  std::string status_ = "IDLE";
  std::string token_;
  bool asked_ = false;
};

/// Every load fails.
class NoAdverts final : public AdsSdk {
 public:
  void initialise(const std::string& /*ad_unit_id*/) override {}
  void load_interstitial() override { events_.push_back({"interstitial_load", false}); }
  std::string interstitial_status() override { return "Not Ready"; }
  void show_interstitial() override {}
  std::vector<SdkEvent> take_events() override { return std::exchange(events_, {}); }

 private:
  std::vector<SdkEvent> events_;
};

}  // namespace quibbins
