#pragma once

#include <string_view>

#include "state/game_object.h"

namespace quibbins {

/// The rows of a friends' reply. Any text will do: what is not a usable entry is left out, and a
/// reply too big to read within a frame has no rows.
std::vector<Friend> parse_friends(std::string_view json);

/// One room's request for the friends' scores.
class FriendsRequest {
 public:
  explicit FriendsRequest(GameWorld& game) : game_(game) {}

  void Facebook_call_friends();
  /// Fills the friends' table from its own reply, or asks again if that failed. True when the table was
  /// filled.
  bool take(const HttpReply& reply);

 private:
  GameWorld& game_;
  std::optional<int> get;  ///< The request that it waits for.
  int retries_left_ = 3;
};

}  // namespace quibbins
