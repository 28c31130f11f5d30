/*
 * Answers every call of these services at once and does nothing. Prompts come back empty or
 * refused, requests are never followed by a reply or an event, and the statuses are fixed texts.
 */
#pragma once

#include "runtime/services.h"

// Stand-ins for the services whose desktop side is not written yet. Remove each with its arrival.
namespace quibbins {

struct UnbuiltPrompts final : Prompts {
  // An empty optional, so a caller can tell no answer from an empty text.
  std::optional<std::string> ask_text(std::string_view, Echo) override { return {}; }
  std::optional<double> ask_number(std::string_view) override { return {}; }
  void show_message(std::string_view) override {}
  bool confirm(std::string_view, std::string_view, std::string_view) override { return false; }
};

// The network.

struct UnbuiltNetwork final : Http, Pictures, Browser, SocialSdk, AdsSdk {
  // Every request gets the same number 0, and take_replies() stays empty, so code that waits for
  // its reply waits for ever.
  int get(const std::string&) override { return 0; }
  std::vector<HttpReply> take_replies() override { return {}; }
  int load(const std::string&) override { return 0; }
  // No picture becomes ready, whatever load() returned.
  bool ready(int) const override { return false; }
  void release(int) override {}
  void open(const std::string&) override {}
  void ask_for_rating(std::string_view, std::string_view, std::string_view, const std::string&) override {}
  void initialise() override {}
  void log_in(const Permissions&, int) override {}
  // The same before and after log_in(), which changes nothing.
  std::string status() override { return "FAILED"; }
  std::string access_token() override { return ""; }
  bool is_granted(const std::string&) override { return false; }
  void request_publish_permissions(const Permissions&) override {}
  void graph_request(const std::string&, const std::string&, const Parameters&) override {}
  // The result is left untouched, so an invitation gets no answer.
  void invite(const Invite&, std::weak_ptr<InviteResult>) override {}
  void initialise(const std::string&) override {}
  void load_interstitial() override {}
  std::string interstitial_status() override { return "Not Ready"; }
  void show_interstitial() override {}
  std::vector<SdkEvent> take_events() override { return {}; }
};

}  // namespace quibbins
