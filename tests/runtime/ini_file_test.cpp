/*
 * Holds the indexed store to a plain one that searches its lines one by one. Both get the same
 * random files and the same writes, and must then agree on every read and on the text left after
 * closing. Two further tests cover what the comparison does not: that the time of a lookup hardly
 * grows with the number of lines, and that an oversized file is not read up to the middle of a
 * line.
 */
#include "runtime/ini_file.h"

#include <chrono>
#include <random>

#include "runtime/numbers.h"
#include "support/playing.h"

namespace quibbins {
namespace {

/// The store as it was before it had an index: each key looked at every line. What the index must agree with.
class LinearIni {
 public:
  explicit LinearIni(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string_view section;
    bool after_damage = false;
    while (!text.empty()) {
      const std::string_view raw = text.substr(0, text.find('\n'));
      // The last line may have no newline, so the step past it is held to what is left.
      text.remove_prefix(std::min(raw.size() + 1, text.size()));
      const std::string_view line = trimmed(raw);
      std::string_view key;
      if (line.starts_with('[') && line.ends_with(']')) {
        section = trimmed(line.substr(1, line.size() - 2));
        after_damage = false;
      } else if (!line.empty() && !line.starts_with(';') && !line.starts_with('#')) {
        if (const auto equals = line.find('='); equals != std::string_view::npos) {
          key = trimmed(line.substr(0, equals));
        }
        // A line that is neither a header, a remark, blank nor a key with "=" casts doubt on the
        // lines from there to the next header: "[a" may have been meant to open another section.
        after_damage |= key.empty();
      }
      lines_.push_back({std::string(raw), std::string(section), std::string(key), after_damage});
    }
  }

  std::optional<double> read(std::string_view section, std::string_view key) const {
    const auto found = find(section, key);
    if (!found) return std::nullopt;
    std::string_view value =
        trimmed(std::string_view(lines_[*found].text).substr(lines_[*found].text.find('=') + 1));
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
      value = value.substr(1, value.size() - 2);
    }
    return parse_number(value);
  }

  // Replaces the key only where it stands in the section itself. A doubtful match under another
  // section is left alone and the key is added to its own section, where later reads find it
  // first.
  void write(std::string_view section, std::string_view key, double value) {
    const Line line{std::string(key) + "=" + number_text(value), std::string(section), std::string(key)};
    if (const auto found = find(section, key); found && lines_[*found].section == section) {
      lines_[*found] = line;
      return;
    }
    // The search runs from the end, so the new key goes into the last block of a section that
    // occurs twice, and above the blank lines that close it.
    const auto last = std::find_if(lines_.rbegin(), lines_.rend(), [&](const Line& other) {
      return other.section == section && !trimmed(other.text).empty();
    });
    if (last == lines_.rend()) {
      lines_.insert(lines_.end(), {Line{"[" + line.section + "]", line.section}, line});
    } else {
      // The base of a reverse iterator is the place after the line it points to, so this inserts
      // below that line.
      lines_.insert(last.base(), line);
    }
  }

  std::string text() const {
    std::string text;
    for (const Line& line : lines_) text.append(line.text) += '\n';
    return text;
  }

 private:
  struct Line {
    std::string text, section, key{};
    bool after_damage = false;
  };

  // Going backwards makes the last line of a key win within its section: after "k1=1" and then
  // k1="3", k1 is 3. Without such a line the doubtful one is used, and as it is overwritten on the
  // way up, that is the first in the file.
  std::optional<std::size_t> find(std::string_view section, std::string_view key) const {
    std::optional<std::size_t> doubtful;
    for (std::size_t i = lines_.size(); i-- > 0;) {
      if (lines_[i].key != key) continue;
      if (lines_[i].section == section) return i;
      if (lines_[i].after_damage) doubtful = i;
    }
    return doubtful;
  }

  std::vector<Line> lines_;
};

TEST(IniFile, ReadsAndWritesEveryFileAsTheStoreWithoutAnIndexDid) {
  static constexpr std::string_view kLines[] = {
      "[a]", "[b]",  " [ c ] ",    "[a",       "junk", "=5",  "; a remark", "#k1=4", "",         "  ",
      "\r",  "k1=1", " k2 = 2 \r", "k1=\"3\"", "k3=x", "k2=", "k4=1e999",   "[]",    "k3 = -0.5"};
  // No line opens section "d" and none holds "k5", so writes also have to add sections and keys.
  static constexpr std::string_view kSections[] = {"a", "b", "c", "d", ""};
  static constexpr std::string_view kKeys[] = {"k1", "k2", "k3", "k4", "k5"};
  std::mt19937 random(20);
  const auto any = [&](const auto& choices) { return choices[random() % std::size(choices)]; };

  for (int file = 0; file < 3000; ++file) {
    std::string text = random() % 8 == 0 ? "\xEF\xBB\xBF" : "";
    for (auto lines = random() % 16; lines-- > 0;) text.append(any(kLines)) += '\n';
    // Takes off the last newline, or, where there are no lines, the last byte of the byte order
    // mark.
    if (random() % 2 == 0 && !text.empty()) text.pop_back();
    MemoryFile storage;
    storage.text = text;
    IniFile indexed(storage);
    LinearIni linear(text);
    for (int step = 0; step < 12; ++step) {
      const std::string_view section = any(kSections), key = any(kKeys);
      if (random() % 2 == 0) {
        indexed.write(section, key, step);
        linear.write(section, key, step);
      }
      for (const std::string_view each_section : kSections) {
        for (const std::string_view each_key : kKeys) {
          ASSERT_EQ(indexed.read(each_section, each_key), linear.read(each_section, each_key))
              << testing::PrintToString(text) << " [" << each_section << "] " << each_key;
        }
      }
    }
    ASSERT_TRUE(indexed.close({}));
    // The plain store ends each line with a newline and drops the byte order mark, so the indexed
    // one must do so too.
    ASSERT_EQ(storage.text, linear.text()) << testing::PrintToString(text);
  }
}

/// The fastest of a few runs of 521 reads and 521 writes, as at start-up and at a full reset, on a file that
/// holds those keys before that many other lines, and of 521 keys that it lacks in that section.
double seconds_for_every_key(std::size_t other_lines) {
  constexpr int kKeys = 521;
  std::string text;
  for (const char* section : {"[options]\n", "[levels]\n"}) {
    text += section;
    for (int key = 0; key < kKeys; ++key) text += "global.key" + std::to_string(key) + "=1\n";
  }
  // These lines fall under [levels], after its keys, so a search from the end would cross all of
  // them for each key.
  for (std::size_t line = 0; line < other_lines; ++line) text += line % 2 == 0 ? ";\n" : "x\n";
  MemoryFile storage;
  storage.text = text;
  IniFile file(storage);

  double fastest = 1e9;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (int key = 0; key < kKeys; ++key) {
      if (file.read("levels", "global.key" + std::to_string(key)) != 1) return 1e9;
    }
    for (int key = 0; key < kKeys; ++key) file.write("levels", "global.key" + std::to_string(key), 1);
    // Names new to each run make these writes add lines; names used before would only replace
    // them.
    const std::string added = "global.run" + std::to_string(run) + ".key";
    for (int key = 0; key < kKeys; ++key) file.write("levels", added + std::to_string(key), 1);
    fastest =
        std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return fastest;
}

TEST(IniFile, FindsAKeyAsFastAmongHalfAMillionLinesAsAmongAFew) {
  // The factor of ten leaves room for noise; a search through 500'000 lines for each key would far
  // exceed it.
  EXPECT_LT(seconds_for_every_key(500'000), 10 * seconds_for_every_key(0));
}

TEST(IniFile, OfAnOversizedFileKeepsOnlyTheLinesOfItsBeginningThatAreWhole) {
  constexpr std::string_view kValue = "global.totalcandy=123456789\n";
  std::string_view comment = "; a comment that pads the lines to every length from here on\n";
  // A value line is 28 characters long, so 28 paddings move the cut through every place in it. A
  // cut among the digits would leave something like "global.totalcandy=1234" as the last line of
  // that key, which would win over the whole ones.
  for (std::size_t padding = 0; padding < kValue.size(); ++padding) {
    MemoryFile storage;
    storage.text = "[gamedata]\n" + std::string(comment.substr(comment.size() - padding - 1));
    while (storage.text.size() <= 2 * Storage::kLargest) storage.text += kValue;
    ASSERT_EQ(IniFile(storage).read("gamedata", "global.totalcandy"), 123456789) << padding;
  }
}

}  // namespace
}  // namespace quibbins
