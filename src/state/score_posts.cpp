/*
 * Sends the progress as a score by a GET whose query asks for a post, and resets it to 1 by a
 * graph request.
 */
#include "state/score_posts.h"

#include <cmath>

#include "runtime/url.h"

namespace quibbins {

void Facebook_update_score(GameWorld& game) {
  // The progress is a double, so it is truncated: 7.9 goes out as 7.
  game.services.http.get(game.settings.graph_endpoint + "v2.3/me/scores?access_token=" +
                         percent_encoded(game.services.social.access_token()) +
                         "&debug=all&format=json&method=post&pretty=0&score=" +
                         number_text(std::trunc(game.global.gamelvlprogress)) + "&suppress_http_code=1");
}

void Facebook_reset_score(GameWorld& game) {
  SocialSdk& social = game.services.social;
  social.graph_request("me/scores", "POST", {{"access_token", social.access_token()}, {"score", "1"}});
}

}  // namespace quibbins
