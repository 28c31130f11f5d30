/*
 * Checks what the game reads from and writes to its save text, from a first run through damaged,
 * oversized, unreadable and unwritable files. Most tests start a `Playing` on a given text, change
 * variables or play a level, and call `relaunch` so that the values must come back from the
 * in-memory file. `outside.file` holds that text, the copies kept aside, and the switches that
 * make reading or writing fail.
 */
#include <limits>

#include "runtime/ini_file.h"
#include "state/items.h"
#include "support/playing.h"

namespace quibbins {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

TEST(StartUp, AFirstRunStandsOnTheMapWithTheDefaults) {
  Playing game;
  Globals& global = game.global();
  EXPECT_EQ(game.game().room_number(), 3);
  // Adding a saved variable, or dropping one, changes this count.
  EXPECT_EQ(global.saved().size(), 521U);
  EXPECT_EQ(global.gamelvlprogress, 1);
  EXPECT_EQ(global.musicvol, 100);
  std::vector<double> prices;
  for (const ItemKind& kind : kItemKinds) prices.push_back(kind.price(global));
  EXPECT_THAT(prices, testing::ElementsAre(200, 300, 600, 2000, 500));
  EXPECT_EQ(game.game().find_room("Level_120"), 123);
  EXPECT_EQ(game.game().find_room("level1_15_room"), 125);
  EXPECT_EQ(game.game().find_room("level106_120_room"), 132);
}

TEST(SaveFile, DamageCostsOnlyItsOwnLine) {
  // A byte order mark, CRLF, spaces, quotes and a line of junk do no harm, and a stored 0 counts
  // as a value. A key below the cut-off `[gamedat` is still read, but not one below a whole
  // `[options]`. A missing prefix, trailing letters, nan, an overflow or an empty value gives the
  // default of 1. The `s` suffix keeps the text with zero bytes from ending at the first of them.
  const std::pair<std::string, double> cases[] = {
      {"[gamedata]\nglobal.gamelvlprogress=0", 0},
      {"\xEF\xBB\xBF[gamedata]\r\n global.gamelvlprogress = \"7.000000\"\r\n", 7},
      {"[gamedata]\n\0\0junk\nglobal.gamelvlprogress=7"s, 7},
      {"[options]\n[gamedat\nglobal.gamelvlprogress=7", 7},
      {"[options]\nglobal.gamelvlprogress=7", 1},
      {"[gamedata]\ngamelvlprogress=7", 1},
      {"[gamedata]\nglobal.gamelvlprogress=7x", 1},
      {"[gamedata]\nglobal.gamelvlprogress=nan", 1},
      {"[gamedata]\nglobal.gamelvlprogress=1e999", 1},
      {"[gamedata]\nglobal.gamelvlprogress=", 1}};
  for (const auto& [text, progress] : cases) {
    Playing game(text);
    EXPECT_EQ(game.global().gamelvlprogress, progress) << text;
    game.relaunch();
    EXPECT_EQ(game.global().gamelvlprogress, progress) << "after a write: " << text;
  }
}

TEST(SaveFile, EveryNumberReadsBackEqualAndUnknownLinesSurvive) {
  Playing game("; mine\n[mods]\nhat=tall\n");
  // These are a fraction with no exact binary form, a negative number, one near the top of the
  // range, the smallest positive double, and a large number with a long fraction. The comparison
  // below is exact, so the written text may not lose a digit.
  for (const double value : {0.1, -5.0, 1e308, 4.9e-324, 1798292253.0333333}) {
    game.global().totalcandy = value;
    game.game().save_file.save({&game.global().totalcandy});
    game.relaunch();
    EXPECT_EQ(game.global().totalcandy, value);
  }
  EXPECT_THAT(game.outside.file.text, HasSubstr("; mine\n[mods]\nhat=tall\n"));
}

TEST(SaveFile, AnOversizedFileGivesItsBeginningAndIsKeptWholeBeforeItsFirstWrite) {
  // The zero bytes alone fill the bound, which pushes the progress of 50 out of reach while the
  // candy at the front is still read.
  const std::string original = save_with({{"totalcandy", 900}}) + std::string(Storage::kLargest, '\0') +
                               "\n" + save_with({{"gamelvlprogress", 50}});
  Playing game(original);
  EXPECT_EQ(game.global().totalcandy, 900);
  EXPECT_EQ(game.global().gamelvlprogress, 1) << "it lies beyond what is read";

  // The second write starts from a file that is already small, so it must not put another copy
  // aside.
  for (const double candy : {901, 902}) {
    game.global().totalcandy = candy;
    game.game().save_file.save({&game.global().totalcandy});
    game.relaunch();
    EXPECT_EQ(game.global().totalcandy, candy);
  }
  ASSERT_EQ(game.outside.file.kept_aside.size(), 1U);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both huge texts.
  EXPECT_TRUE(game.outside.file.kept_aside.front() == original);
  EXPECT_LT(game.outside.file.text.size(), Storage::kLargest / 16);
}

/// Exactly `size` bytes of comment lines, which the game does not own.
std::string comments(std::size_t size) {
  constexpr std::string_view kLine = "; xxxx\n";
  std::string text;
  while (text.size() + kLine.size() <= size) text += kLine;
  // The remainder, fewer than seven bytes, goes in behind the first semicolon: for 17, two lines
  // make 14 and three more `x` fill the gap. A size of 1 to 6 would throw, since there is no line
  // to insert into.
  if (text.size() < size) text.insert(1, size - text.size(), 'x');
  return text;
}

TEST(SaveFile, WhatTheGameWritesItsNextStartReadsWholeAtEverySizeAndInEitherOrder) {
  const std::string save = save_with({{"musicvol", 37},
                                      {"totalcandy", 12345},
                                      {"gamelvlprogress", 17},
                                      {"bom_items", 7},
                                      {"levelscore16", 250}});
  // With ten bytes to spare or none, a new line such as the one for `lasttime` cannot fit within
  // the bound, so the game has to make room without losing its own values.
  for (const std::size_t size :
       {Storage::kLargest / 2, Storage::kLargest - 200, Storage::kLargest - 10, Storage::kLargest}) {
    for (const bool save_first : {true, false}) {
      const std::string others = comments(size - save.size());
      const std::string original = save_first ? save + others : others + save;
      Playing game(original);
      game.step(10);  // The map writes its present clock.
      game.global().totalcandy += 1;
      game.game().save_file.save({&game.global().totalcandy});
      game.relaunch();

      const std::string what = std::to_string(size) + (save_first ? ", the save first" : ", the save last");
      Globals& global = game.global();
      EXPECT_EQ(global.musicvol, 37) << what;
      EXPECT_EQ(global.totalcandy, 12346) << what;
      EXPECT_EQ(global.gamelvlprogress, 17) << what;
      EXPECT_EQ(global.bom_items, 7) << what;
      EXPECT_EQ(global.levelscore(16), 250) << what;
      EXPECT_NE(global.lasttime, 0) << what;
      const MemoryFile& file = game.outside.file;
      EXPECT_LE(file.text.size(), Storage::kLargest) << what;
      // The foreign lines may leave the file only if the whole original was put aside first.
      const bool others_kept = file.text.find(others) != std::string::npos ||
                               (file.kept_aside.size() == 1 && file.kept_aside.front() == original);
      EXPECT_TRUE(others_kept) << what;
    }
  }
}

TEST(SaveFile, EveryKeyWithTheLongestValueIsReadBackWholeBesideOtherLinesUpToTheBound) {
  // Written without an exponent, it is a minus sign, `0.`, 307 zeros and 17 digits.
  constexpr double kLongest = -std::numeric_limits<double>::min();  // 327 characters.
  // The 521 values alone take 521 * 327 = 170367 characters, so beside `kLargest - 1000` bytes of
  // comments not everything can stay.
  for (const std::size_t others : {std::size_t{0}, Storage::kLargest / 2, Storage::kLargest - 1000}) {
    Playing game(comments(others));
    for (Saved* variable : game.global().saved()) variable->value = kLongest;
    game.game().save_file.save(game.global().saved());
    EXPECT_LE(game.outside.file.text.size(), Storage::kLargest) << others;
    game.relaunch();
    for (const Saved* variable : game.global().saved()) {
      ASSERT_EQ(variable->value, kLongest) << variable->key << " beside " << others;
    }
  }
}

TEST(SaveFile, AFileThatCouldNotBeReadIsNeverWrittenOver) {
  Playing game(save_with({{"totalcandy", 900}, {"lasttime", 1.8e9}}));
  // Taken after the first start, so anything that start wrote is part of the comparison.
  const std::string before = game.outside.file.text;
  game.outside.file.readable = false;
  game.relaunch();
  // The file is readable again before the level is won. The failed read at the start, not the
  // state of the file at the time of writing, is what must hold back the write.
  game.outside.file.readable = true;
  game.start_board("C1 .. A1");
  game.drag(1, "RR");
  game.relaunch();

  EXPECT_EQ(game.outside.file.text, before);
  EXPECT_THAT(game.outside.device.lines, testing::Contains("data.ini could not be written"));
}

TEST(SaveFile, WhatAFullDiskRefusedGoesOutWithTheNextWriteOrAtTheEnd) {
  for (const bool at_the_end : {false, true}) {
    OnBoard game{"C1 .. A1"};
    game.outside.file.writable = false;
    game.drag(1, "RR");
    game.step(100);
    game.enter("Level_2");
    game.back();
    game.step();
    ASSERT_TRUE(game.global().zoomout);
    // The win is known to the game but has not reached the file.
    ASSERT_EQ(game.saved("gamelvlprogress"), std::nullopt);

    game.outside.file.writable = true;
    // Saving `musicvol` alone must also carry out the writes that were refused earlier, and so
    // must closing.
    at_the_end ? game.game().close() : game.game().save_file.save({&game.global().musicvol});
    EXPECT_EQ(game.saved("gamelvlprogress"), 2);
    EXPECT_EQ(game.saved("totalcandy"), 2);
    EXPECT_EQ(game.saved("levelscore1"), 2);
    // `zoomout` is among the saved variables, or `saved` would throw, so its absence shows that
    // only values handed to a save are written later.
    EXPECT_EQ(game.saved("zoomout"), std::nullopt) << "the pause's view is in memory alone";
  }
}

TEST(SaveFile, ValuesOutOfRangeAreUsedAsStoredInEveryRoom) {
  for (const double value : {1e308, -1e308, -5.0, 0.5}) {
    Playing game;
    // Every saved variable gets the same extreme value, including those that rooms use as counts,
    // levels or volumes. The rest of the test walks through the game to show that it still runs.
    for (Saved* variable : game.global().saved()) variable->value = value;
    game.game().save_file.save(game.global().saved());
    game.relaunch();
    for (const char* room : {"LevelSelect", "level1_15_room", "level106_120_room", "Shop", "OptionsRoom"}) {
      game.enter(room);
      game.step(2);
    }
    // Equality shows that neither the reading nor the five rooms clamped the value.
    EXPECT_EQ(game.global().totalcandy, value);

    game.start_board("C1 .. A1");
    game.tap("bagpack_obj");
    game.back();
    game.step(20);
    game.tap("Option_button");
    game.tap("Pause_button");
    game.drag(1, "RR");
    game.step(200);
    EXPECT_TRUE(game.global().playerwon);
  }
}

}  // namespace
}  // namespace quibbins
