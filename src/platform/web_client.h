#pragma once

#include <functional>
#include <list>
#include <memory>

#include "runtime/services.h"

namespace quibbins {

/// Whether an address is http or https.
bool is_web_address(const std::string& url);
/// Whether it may be fetched: https, or http to this machine.
bool is_safe_to_fetch(const std::string& url);

/// HTTP through libcurl. Nothing here ever waits: the transfers move on when the replies are taken.
class WebClient final : public Http {
 public:
  /// Gets the body, or nothing when the request failed.
  using Done = std::function<void(std::optional<std::string>)>;

  explicit WebClient(long timeout_milliseconds = 15'000);
  ~WebClient() override;

  int get(const std::string& url) override;
  std::vector<HttpReply> take_replies() override;

  /// For the platform's own requests, whose replies the game does not see. With a form, it is a POST.
  void fetch(const std::string& url, Done done, const std::optional<std::string>& form = std::nullopt);

 private:
  struct Transfer;

  bool start(Transfer& transfer, const std::string& url, const std::optional<std::string>& form);
  void note_finished();

  long timeout_;
  void* multi_ = nullptr;  ///< Made for the first request, so that a game without one never starts libcurl.
  std::list<Transfer> transfers_;
  std::vector<HttpReply> replies_;
  int last_id_ = 0;
};

}  // namespace quibbins
