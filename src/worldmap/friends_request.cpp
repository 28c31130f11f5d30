#include "worldmap/friends_request.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "runtime/url.h"

namespace quibbins {
namespace {

using Json = nlohmann::json;

/// Null unless `object` is an object with that member.
const Json& member(const Json& object, const char* name) {
  static const Json kNothing;
  const auto found = object.find(name);
  return found == object.end() ? kNothing : *found;
}

/// An id becomes a step of a picture's path, so one that means "here" or "up" is no use.
std::optional<std::string> usable_id(const Json& id) {
  constexpr std::size_t kLongestId = 256;
  if (id.is_number_integer()) return id.dump();
  if (!id.is_string()) return std::nullopt;
  const auto& text = id.get_ref<const std::string&>();
  if (text.empty() || text == "." || text == ".." || text.size() > kLongestId) return std::nullopt;
  return text;
}

/// Parsing takes time and memory by the value, deep or wide, and each value follows one of these marks.
bool has_too_many_values(std::string_view json) {
  constexpr long kMostValues = 50'000;  // Five thousand friends, with all that the network says of each.
  return std::ranges::count_if(json, [](char mark) { return mark == '[' || mark == '{' || mark == ','; }) >
         kMostValues;
}

/// At an error the parser spells out every line break and tab since the last word, and that is slow.
std::string on_one_line(std::string_view json) {
  std::string line(json);
  std::ranges::replace_if(
      line, [](char mark) { return mark == '\n' || mark == '\r' || mark == '\t'; }, ' ');
  return line;
}

}  // namespace

std::vector<Friend> parse_friends(std::string_view json) {
  if (has_too_many_values(json)) return {};
  const Json reply = Json::parse(on_one_line(json), nullptr, /*allow_exceptions=*/false);
  const Json& entries = member(reply, "data");
  std::vector<Friend> friends;
  if (!entries.is_array()) return friends;
  for (const Json& entry : entries) {
    const std::optional<std::string> id = usable_id(member(member(entry, "user"), "id"));
    const Json& score = member(entry, "score");
    if (id && score.is_number()) friends.push_back({*id, score.get<double>()});
  }
  return friends;
}

void FriendsRequest::Facebook_call_friends() {
  const std::string token = game_.services.social.access_token();
  game_.services.social.graph_request("me/friends", "GET", {{"access_token", token}});
  get = game_.services.http.get(game_.settings.graph_endpoint + "v2.3/" + game_.settings.application_id +
                                "/scores/?access_token=" + percent_encoded(token) + "&pretty=1");
}

bool FriendsRequest::take(const HttpReply& reply) {
  if (reply.id != get) return false;
  Globals& global = game_.global;
  global.friendarray.clear();
  if (reply.status != 0) {
    if (retries_left_-- > 0) Facebook_call_friends();
    return false;
  }
  global.friendarray = parse_friends(reply.result);
  global.facebookon3 |= !global.friendarray.empty();
  global.friendsonline = true;
  return true;
}

}  // namespace quibbins
