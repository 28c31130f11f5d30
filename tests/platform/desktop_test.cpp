/*
 * Drives the real desktop layer through SDL and checks what comes of it. Fingers, keys and text
 * are pushed as events, and they take effect once the game is run for some frames or a prompt is
 * asked. Sounds go through the mixer into a recording, and links to the built assets are removed
 * or replaced to see how a missing or damaged file is reported. The audio tests choose the driver
 * through the environment before the speaker starts and quit SDL afterwards.
 */
#include <sys/stat.h>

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
  // The second finger goes down and up away from the candy, which must neither move it nor let it
  // go.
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
    // The two presses lie 40 apart, on either side of the room's left edge: the one at -20 changes
    // nothing and the one at 20 opens the shop.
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

  // The events are queued before the prompt is asked, because the call returns only once it has
  // its answer. "car" loses its last letter, the tap at kT makes it "cat" and the tap at kOk sends
  // it.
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
  // In bytes: 44,100 samples a second for each of two 16-bit channels make 176,400, and half of
  // that is 88,200.
  constexpr std::size_t kHalfASecond = 88'200;
  const TemporaryFolder folder;
  const auto recording = folder.path() / "recording";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);

  bool heard = false;
  {
    // The inner block ends the speaker before SDL_Quit() takes the audio away from under it.
    ScriptedDevice device;
    Speaker speaker(find_assets(), device);
    speaker.play(1, sound, gain, info(sound).is_music);
    speaker.switch_on();
    EXPECT_TRUE(eventually([&] {
      std::ifstream file(recording, std::ios::binary);
      const std::string bytes(std::istreambuf_iterator<char>(file), {});
      heard = bytes.find_first_not_of('\0') != std::string::npos;
      // A sound may begin with silence, so the wait goes on until some byte is not 0. With a gain
      // of 0 that should not happen, and half a second of output is taken as proof.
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

/// A folder of links to each file of the built assets.
void link_assets(const std::filesystem::path& folder) {
  for (const auto& built : std::filesystem::recursive_directory_iterator(
           find_assets(), std::filesystem::directory_options::follow_directory_symlink)) {
    // Folders are made anew and files are linked, so a test can remove or replace a file without
    // touching the built one. A folder is visited before what is in it, so the link's parent
    // exists.
    const auto name = folder / built.path().lexically_relative(find_assets());
    if (built.is_directory()) create_directories(name);
    if (built.is_regular_file()) create_symlink(built.path(), name);
  }
}

TEST(Speaker, ASoundThatGoesAwayOnceTheGameIsUpIsLoggedOnceAndNotPlayed) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const TemporaryFolder assets;
  link_assets(assets.path());
  ScriptedDevice device;
  {
    Speaker speaker(assets.path(), device);
    speaker.switch_on();
    for (const Sound sound : {Sound::win_jingle, Sound::music_track}) {
      remove(assets.path() / info(sound).file);
      for (int plays = 0; plays < 3; ++plays) speaker.play(1, sound, 1, info(sound).is_music);
    }
  }
  SDL_Quit();
  EXPECT_THAT(device.lines,
              testing::ElementsAre(
                  "a sound cannot be played: " + (assets.path() / info(Sound::win_jingle).file).string(),
                  "a sound cannot be played: " + (assets.path() / info(Sound::music_track).file).string()));
}

TEST(Assets, AtStartUpOneThatIsNotThereIsMissingAndAnyOtherThatIsNoPlainFileIsDamaged) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& file)> make;
    std::string_view says;
  };
  // A link to nothing counts as missing, like a name that is gone. In the other cases something is
  // there under the name, but not a plain file.
  const Case cases[] = {
      {"removed", [](const auto& /*file*/) {}, "missing"},
      {"a dangling link", [](const auto& file) { create_symlink(file.parent_path() / "gone", file); },
       "missing"},
      {"a loop of links", [](const auto& file) { create_symlink(file, file); }, "damaged"},
      {"a folder", [](const auto& file) { create_directory(file); }, "damaged"},
      {"a FIFO", [](const auto& file) { mkfifo(file.c_str(), 0644); }, "damaged"},
  };
  for (const auto& [what, make, says] : cases) {
    for (const std::filesystem::path asset :
         {info(Sound::win_jingle).file, std::string_view("art/map.atlas")}) {
      const TemporaryFolder assets;
      link_assets(assets.path());
      const auto file = assets.path() / asset;
      // The link has to go first, because what is made next needs the name to be free.
      remove(file);
      make(file);
      std::string trouble;
      try {
        check_assets(assets.path());
      } catch (const std::exception& error) {
        trouble = error.what();
      }
      EXPECT_EQ(trouble, "an asset is " + std::string(says) + ": " + file.string()) << what;
    }
  }
}

}  // namespace
}  // namespace quibbins
