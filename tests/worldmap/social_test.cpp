/*
 * Plays scripted games and checks what they draw, save and request around login, the friend list,
 * the faces on the map and invites. A test sets what the outside will answer, steps the game and
 * reads the result. An answer put into game.outside is acted on only when the game steps, so the
 * step counts are part of what is tested.
 */
#include "support/logged_in.h"
#include "worldmap/friends_request.h"

namespace quibbins {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(Login, TheBannerWaitsOnAFailureAndGoesAtAuthorisation) {
  Playing game;
  const auto icon_x = [&] { return game.drawn(Sprite::Facebook_icon).at(0).at.x - game.game().view.x; };
  game.outside.social.reports = "FAILED";
  game.tap(game.on_screen(100, 100));
  game.step(45);
  EXPECT_EQ(icon_x(), 0);
  EXPECT_EQ(game.drawn(Sprite::Facebook_icon).at(0).style.scale.x, 0.2);

  game.outside.social.reports = "PROCESSING";
  game.step(30);
  EXPECT_EQ(icon_x(), 500);
  game.outside.social.reports = "AUTHORISED";
  game.step();
  EXPECT_EQ(game.saved("facebookon"), 1);
  EXPECT_TRUE(game.outside.http.requests.empty());
  // Authorisation is saved in one step and the friends are requested in the next, so the two steps
  // are checked apart.
  game.step();
  EXPECT_TRUE(game.drawn(Sprite::Facebook_icon).empty());
  EXPECT_EQ(game.outside.http.requests.at(0).url,
            "https://graph.example/v2.3/1234/scores/?access_token=token&pretty=1");

  game.step(150);
  EXPECT_TRUE(game.global().fdoneloading);
  EXPECT_THAT(game.outside.social.granted, ElementsAre("publish_actions"));
  EXPECT_EQ(game.outside.http.requests.size(), 1U);
}

TEST(Friends, AFailedReplyIsRetriedThreeTimesAndOtherRepliesAreLeftAlone) {
  LoggedIn game;
  game.reply(0, friends_with({3}));
  game.outside.http.replies.push_back({99, 0, "{}"});
  game.step();
  EXPECT_EQ(game.global().friendarray.size(), 1U);

  game.enter(kWorldMapRoom);
  game.step();
  // Six failures come in, but only three bring a new request on top of the two already made: 2 + 3
  // = 5.
  for (int failure = 0; failure < 6; ++failure) game.reply(-1);
  EXPECT_EQ(game.outside.http.requests.size(), 2U + 3U);
}

TEST(Friends, AnyBodyIsSurvived) {
  // Brackets nested this deep would exhaust the stack of a parser that calls itself for each one
  // without a limit.
  const std::string deep = std::string(40'000, '[') + std::string(40'000, ']');
  for (
      const std::string& body :
      {std::string("<html>"), friends_with(std::vector<int>(20'000, 5)), deep, R"({"data": )" + deep + "}",
       std::string(R"({"data": {"user": 1}})"),
       std::string(R"({"data": [{"user": {"id": "a"}, "score": 1e999}]})"),
       std::string(
           R"({"data": [3, {"user": "a", "score": 1}, {"user": {"id": ".."}, "score": 1}, {"user": {"id": "a"}}]})")}) {
    EXPECT_TRUE(parse_friends(body).empty()) << body.substr(0, 60);
  }

  LoggedIn game;
  game.reply(0, friends_with(std::vector<int>(5'000, 5)));
  // Out of 5,000 friends only eight get a picture. The last face stands 3 * 90 right of and 125
  // below (800, 2600), where the next test finds a first face.
  EXPECT_EQ(game.outside.pictures.urls.size(), 8U);
  EXPECT_EQ(game.faces().back(), (Point{1070, 2725}));
}

TEST(Faces, StandAtTheirCastleAndAtTheirStone) {
  LoggedIn game;
  game.reply(0, friends_with({0, 15, 16, 121, 15}));
  EXPECT_THAT(game.faces(),
              ElementsAre(Point{800, 2600}, Point{1000, 2000}, Point{680, 900}, Point{890, 2600}));
  EXPECT_EQ(game.outside.pictures.urls[0], "https://graph.example/a%2Fb/picture?width=120&height=120");

  game.enter("level1_15_room");
  // No new reply comes here: the two friends at 15 are known from the map's list.
  game.step();
  EXPECT_THAT(game.faces(), ElementsAre(Point{5000, 1500}, Point{5090, 1500}));
  EXPECT_EQ(game.outside.pictures.held.size(), 2U);

  game.enter("Level_2");
  game.enter("level1_15_room");
  game.step();
  EXPECT_TRUE(game.faces().empty()) << "after a level the room asks for itself";
  game.reply(0, friends_with({1}));
  EXPECT_THAT(game.faces(), ElementsAre(Point{680, 900}));
}

TEST(Faces, OneEnlargesAtATimeEvenAfterARoomEndedUnderTheFinger) {
  LoggedIn game;
  game.reply(0, friends_with({1, 1}));
  game.press({900, 2650});
  EXPECT_EQ(game.count("extention_face"), 1);
  game.enter("level1_15_room");
  // The finger lifts only after the pressed face's room has ended, so a mark left behind by that
  // face would block the next one.
  game.release();
  game.press({700, 950});
  EXPECT_EQ(game.the("extention_face").position(), (Point{630, 630}));
  game.release();
  game.step(2);
  EXPECT_EQ(game.count("extention_face"), 0);
}

TEST(Invites, AnAnswerPaysOnceAndOnlyWhileTheOverlayIsOpen) {
  Playing game;
  ScriptedSocialSdk& sdk = game.outside.social;
  game.tap(game.on_screen(950, 100));
  game.step(20);
  game.tap("invite_button_obj");
  EXPECT_EQ(sdk.invites.at(0).link_url, "https://social.example/games/?fbs=-1&app_id=1234");
  // Three recipients at 100 each make 300. The game then runs five steps, so that a second payment
  // would show in the sum.
  sdk.invite_result.lock()->to = {"a", "b", "c"};
  game.step(5);
  EXPECT_EQ(game.saved("totalcandy"), 300);
  EXPECT_THAT(game.texts(), Contains("+300"));

  game.tap("invite_button_obj");
  game.back();
  // With the overlay closed the game no longer holds the result, so a late answer has nowhere to
  // land.
  EXPECT_TRUE(sdk.invite_result.expired());
  EXPECT_EQ(game.count("Level_drawer"), 1);
  EXPECT_EQ(game.count("yousureyouOkaydoei"), 0);
}

}  // namespace
}  // namespace quibbins
