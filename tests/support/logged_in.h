#pragma once

#include "support/playing.h"

namespace quibbins {

/// A reply that lists a friend for each score.
inline std::string friends_with(const std::vector<int>& scores) {
  std::string entries;
  for (const int score : scores) {
    entries += R"({"user": {"id": "a/b"}, "score": )" + std::to_string(score) + "},";
  }
  return R"({"data": [)" + entries + "null]}";
}

/// On the map, with the friends' scores asked for.
struct LoggedIn : Playing {
  explicit LoggedIn(double progress = 1)
      : Playing(save_with({{"facebookon", 1}, {"gamelvlprogress", progress}})) {
    outside.social.reports = "AUTHORISED";
    step();
  }

  void reply(int status, const std::string& body = "") {
    outside.http.replies.push_back({outside.http.last_id, status, body});
    step();
  }
  std::vector<Point> faces() const {
    std::vector<Point> places;
    for (const Instance* face : game().all("Face_drawer")) places.push_back(face->position());
    return places;
  }
};

}  // namespace quibbins
