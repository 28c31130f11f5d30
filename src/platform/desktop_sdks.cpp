/*
 * Turns a token typed by the player into a login by trying it on the graph endpoint's "me" path,
 * and sends graph requests with just the parameters they are given.
 */
#include "platform/desktop_sdks.h"

#include "runtime/numbers.h"
#include "runtime/url.h"

namespace quibbins {

void TokenLogin::log_in(const Permissions& /*read_permissions*/, int /*login_type*/, bool by_player) {
  if (status_ == "AUTHORISED" || status_ == "PROCESSING") return;
  // Set before any early return, so a refused endpoint, a dismissed prompt or an empty token
  // leaves a failed login, which the player may try again.
  status_ = "FAILED";
  // The login that starts by itself, at every visit to the map, asks only once.
  if (!is_safe_to_fetch(endpoint_) || (std::exchange(asked_, true) && !by_player)) return;

  const std::string token(
      trimmed(prompts_.ask_text("Enter your access token", Prompts::Echo::masked).value_or("")));
  if (token.empty()) return;
  status_ = "PROCESSING";
  web_.fetch(endpoint_ + "me?access_token=" + percent_encoded(token),
             [this, token](const std::optional<std::string>& body) {
               status_ = body ? "AUTHORISED" : "FAILED";
               if (body) token_ = token;
             });
}

void TokenLogin::graph_request(const std::string& path, const std::string& method,
                               const Parameters& parameters) {
  // Parameters a=1 and b=2 become "a=1&b=2"; values are percent-encoded, but names go in as they
  // are.
  std::string query;
  for (const auto& [name, value] : parameters) {
    query += (query.empty() ? "" : "&") + name + "=" + percent_encoded(value);
  }
  const auto ignore = [](const std::optional<std::string>&) {};
  if (method == "POST") {
    web_.fetch(endpoint_ + path, ignore, query);
  } else {
    web_.fetch(endpoint_ + path + "?" + query, ignore);
  }
}

}  // namespace quibbins
