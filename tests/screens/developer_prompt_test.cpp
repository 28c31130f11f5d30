/*
 * Opens the hidden prompt of the options room, by ten taps on the cloud and then four on the
 * worm's eyes, and feeds it scripted answers. The tests look at the questions asked, the level
 * saved and the level of the running game, which differ until the next start.
 */
#include "support/playing.h"

namespace quibbins {
namespace {

using testing::ElementsAre;

struct Developer : Playing {
  explicit Developer(std::deque<std::string> answers, Settings settings = example_settings())
      : Playing(save_with({{"gamelvlprogress", 7}}), std::move(settings)) {
    outside.prompts.answers = std::move(answers);
    enter(kOptionsRoom);
  }

  void knock(int cloud_taps = 10, int eye_taps = 4) {
    for (int taps = 0; taps < cloud_taps; ++taps) tap("cloud_obj");
    for (int taps = 0; taps < eye_taps; ++taps) tap("worm_eyes_obj");
  }
  const std::vector<std::string>& asked() const { return outside.prompts.asked; }
};

TEST(DeveloperPrompt, TheLevelCountsFromTheNextStart) {
  Settings settings = Player::example_settings();
  settings.developer_password = "daisy";
  Developer game({"daisy", "60"}, settings);
  game.knock();
  EXPECT_THAT(game.asked(), ElementsAre("Hoi Peltrin Brovinkel, wachtwoord?", "Ok kies je level"));
  EXPECT_EQ(game.outside.prompts.echoes.front(), Prompts::Echo::masked);
  // The password must stay out of the device's log too.
  EXPECT_THAT(game.outside.device.lines, testing::Each(testing::Not(testing::HasSubstr("daisy"))));

  game.back();
  EXPECT_EQ(game.global().gamelvlprogress, 7);
  game.relaunch();
  EXPECT_EQ(game.global().gamelvlprogress, 60);
}

TEST(DeveloperPrompt, OnlyTheExactTapsOpenItAndOnceInAVisit) {
  Developer game({});
  game.knock(9, 4);
  game.knock(1, 3);
  EXPECT_TRUE(game.asked().empty());
  // The four eye taps made after only nine cloud taps do not count. With three made since the
  // tenth, the first of these nine opens the prompt and the others do nothing. The two messages
  // are the question and the refusal, as no answer is queued.
  game.knock(0, 9);
  EXPECT_EQ(game.asked().size(), 2U);

  game.enter(kOptionsRoom);
  // An eleventh cloud tap spoils the count until the room is entered again.
  game.knock(11, 4);
  EXPECT_EQ(game.asked().size(), 2U);
  game.enter(kOptionsRoom);
  game.knock();
  EXPECT_EQ(game.asked().size(), 4U);
}

TEST(DeveloperPrompt, OnlyThePasswordAndAWholeLevelWriteAnything) {
  const std::string wrong = "Verkeerde code, heb je gedronken?";
  const std::string no_level = "Dat level bestaat niet mogol... Neem nog een tequilla";
  const struct {
    std::deque<std::string> answers;
    std::string last_message;
    // An empty queue stands for a prompt without an answer, at the password or at the level.
    // Levels 1 and 120 are the ends of the range; after a valid one no further message follows.
    double progress;
  } cases[] = {{{}, wrong, 7},
               {{"Tulip", "60"}, wrong, 7},
               {{"tulip"}, no_level, 7},
               {{"tulip", "0"}, no_level, 7},
               {{"tulip", "0.5"}, no_level, 7},
               {{"tulip", "12.5"}, no_level, 7},
               {{"tulip", "121"}, no_level, 7},
               {{"tulip", "1"}, "Ok kies je level", 1},
               {{"tulip", "120"}, "Ok kies je level", 120}};
  for (const auto& [answers, last_message, progress] : cases) {
    SCOPED_TRACE(testing::PrintToString(answers));
    Developer game(answers);
    game.knock();
    EXPECT_EQ(game.asked().back(), last_message);
    EXPECT_EQ(game.saved("gamelvlprogress"), progress);
  }
}

}  // namespace
}  // namespace quibbins
