#include <fstream>

#include "real_desktop.h"

namespace quibbins {
namespace {

TEST(Window, AFingerDragsACandyOnOverTheBlackBarAndASecondFingerIsIgnored) {
  RealDesktop real;
  real.game.enter(room_of_level(2));
  const Candy& candy = *real.game.first<Candy>();
  const Point start = candy.cell;
  RealDesktop::touch(SDL_FINGERDOWN, start);
  real.run(1);
  RealDesktop::touch(SDL_FINGERDOWN, {0, start.y}, 2);
  RealDesktop::touch(SDL_FINGERUP, {0, start.y}, 2);
  RealDesktop::touch(SDL_FINGERMOTION, {1400, start.y});
  real.run(kColumns);
  EXPECT_EQ(candy.cell, (Point{960, start.y}));
  EXPECT_TRUE(candy.clicked);

  RealDesktop::touch(SDL_FINGERUP, {1400, start.y});
  real.run(1);
  EXPECT_FALSE(candy.clicked);
}

TEST(Window, APressOnABlackBarDoesNothing) {
  RealDesktop real;
  for (const auto& [x, room] : {std::pair{-20.0, kWorldMapRoom}, {20.0, kShopRoom}}) {
    RealDesktop::tap({x, 1800});
    real.run(2);
    EXPECT_EQ(real.game.room().name, room);
  }
}

TEST(Window, APromptIsAnsweredByKeyboardAndFingerOrCalledOffByEscape) {
  RealDesktop real;
  const auto key = [](SDL_Keycode code) {
    push({.key = {SDL_KEYDOWN, 0, 0, SDL_PRESSED, 0, 0, 0, {{}, code, 0, 0}}});
  };
  constexpr Point kT{487, 1360}, kOk{750, 810};
  Prompts& prompts = real.game.services.prompts;

  push({.text = {SDL_TEXTINPUT, 0, 0, "car"}});
  key(SDLK_BACKSPACE);
  RealDesktop::tap(kT);
  RealDesktop::tap(kOk);
  EXPECT_EQ(prompts.ask_text("Animal?", Prompts::Echo::masked), "cat");

  key(SDLK_ESCAPE);
  EXPECT_EQ(prompts.ask_number("Level?"), std::nullopt);
  real.run(1);
  EXPECT_TRUE(real.game.all("yousureyouOkaydoei").empty()) << "the prompt's input is not the game's";
}

/// Whether the mixer puts out anything but silence for a sound.
bool is_heard(Sound sound, double gain) {
  constexpr std::size_t kHalfASecond = 88'200;
  const TemporaryFolder folder;
  const auto recording = folder.path() / "recording";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);

  bool heard = false;
  {
    Speaker speaker(find_assets());
    speaker.play(1, sound, gain, info(sound).is_music);
    speaker.switch_on();
    EXPECT_TRUE(eventually([&] {
      std::ifstream file(recording, std::ios::binary);
      const std::string bytes(std::istreambuf_iterator<char>(file), {});
      heard = bytes.find_first_not_of('\0') != std::string::npos;
      return heard || (gain == 0 && bytes.size() > kHalfASecond);
    }));
  }
  SDL_Quit();
  return heard;
}

TEST(Speaker, AnEffectAndTheMusicComeOutOfTheMixerUnlessTheirVolumeIsZero) {
  for (const Sound sound : {Sound::win_jingle, Sound::music_track}) {
    EXPECT_TRUE(is_heard(sound, 1)) << info(sound).name;
    EXPECT_FALSE(is_heard(sound, 0)) << info(sound).name;
  }
}

}  // namespace
}  // namespace quibbins
