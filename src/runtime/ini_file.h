#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/services.h"

namespace quibbins {

/// An open INI file of reals. It keeps every line that it does not write, so unknown keys, comments and even
/// damage survive, and a damaged line costs that line alone, as long as the file stays within
/// Storage::kLargest: of a larger one it keeps the lines of its beginning, and one that would grow larger
/// keeps its owner's keys alone. A key is found in the same time however many lines there are.
class IniFile {
 public:
  /// A key in its section.
  struct Place {
    std::string_view section;
    std::string_view key;
    bool operator==(const Place&) const = default;
  };

  explicit IniFile(Storage& storage);
  IniFile(IniFile&&) = default;
  IniFile(const IniFile&) = delete;  ///< The copy would look into the original.

  /// False when the file exists but could not be read. It is then never written.
  bool readable() const { return readable_; }

  /// Nothing when the key is missing or its value is not a finite number.
  std::optional<double> read(std::string_view section, std::string_view key) const;
  void write(std::string_view section, std::string_view key, double value);

  /// Stores the file, all or nothing. False when that failed. It never stores more than Storage::kLargest, so
  /// the next start reads whole what it stores: if the file has grown larger, it keeps only the values of the
  /// keys that are its owner's, and the file before is kept whole under another name.
  [[nodiscard]] bool close(std::span<const Place> own_keys);

 private:
  using LineId = std::uint32_t;

  /// A line that holds a key, or one that has been written.
  struct Line {
    std::string_view text;  ///< Without its line break.
    /// Its section is in doubt: a damaged line before it may have been a heading.
    bool after_damage = false;
    bool changed = false;
  };
  /// A line written over the file as read: where it goes, and how much of that file it takes the place of.
  struct Change {
    std::size_t at;
    std::size_t replaced;
    LineId line;
  };
  struct PlaceHash {
    std::size_t operator()(const Place& place) const;
  };

  void parse();
  /// Puts a new line at a place in the file as read.
  LineId add(std::string_view text, std::size_t at);
  std::optional<LineId> find(std::string_view section, std::string_view key) const;
  /// The file with only these keys, each in its section.
  std::string text_of(std::span<const Place> keys) const;

  Storage& storage_;
  bool readable_ = false;
  /// The file as read, then each line written. The lines and the keys below look into them, and a deque
  /// keeps them in place, also when the file is moved.
  std::deque<std::string> texts_;
  /// Of the file as read, the lines that are kept, each with its line break.
  std::string_view kept_;
  /// Each line of the file that holds a key, then each new line.
  std::vector<Line> lines_;
  /// In the order in which they were made. Closing sorts them by place and keeps that order among the lines
  /// that go to the same place.
  std::vector<Change> changes_;
  /// The last line of each key in its section.
  std::unordered_map<Place, LineId, PlaceHash> values_;
  /// Each key's lines after damage, in order.
  std::unordered_map<std::string_view, std::vector<LineId>> doubtful_;
  /// Where each section's new keys go: after its last line that is not blank. A section that the file did
  /// not have goes after the end, behind those made before it.
  std::unordered_map<std::string_view, std::size_t> section_ends_;
};

}  // namespace quibbins
