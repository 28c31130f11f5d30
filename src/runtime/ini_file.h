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
/// damage survive, and a damaged line costs that line alone. Of a file larger than Storage::kLargest it keeps
/// the lines of its beginning. A key is found in the same time however many lines there are.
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
  using PieceId = std::uint32_t;
  static constexpr PieceId kNoPiece = UINT32_MAX;

  /// A line that holds a value, or a run of lines that hold none. Runs end at headings.
  struct Piece {
    std::string_view text;    ///< Without its last line break.
    PieceId next = kNoPiece;  ///< The piece after it in the file.
    /// Its section is in doubt: a damaged line before it may have been a heading.
    bool after_damage = false;
  };
  struct PlaceHash {
    std::size_t operator()(const Place& place) const;
  };
  /// The end of a line: how much of its piece's text lies up to there.
  struct LineEnd {
    /// All of it, however long the line that it holds grows.
    static constexpr std::size_t kWhole = SIZE_MAX;
    PieceId piece;
    std::size_t size;
  };

  void parse(std::string_view text);
  /// Puts a piece after another, or first.
  PieceId insert(std::string_view text, PieceId after);
  /// Makes a line the end of its piece.
  PieceId split(LineEnd end);
  std::optional<PieceId> find(std::string_view section, std::string_view key) const;
  /// The file with only these keys, each in its section.
  std::string text_of(std::span<const Place> keys) const;

  Storage& storage_;
  bool readable_ = false;
  /// The file as read, then each line written. The pieces and the keys below look into them, and a deque
  /// keeps them in place, also when the file is moved.
  std::deque<std::string> texts_;
  /// In the order in which they were made; `next` gives their order in the file.
  std::vector<Piece> pieces_;
  PieceId first_ = kNoPiece;
  PieceId last_ = kNoPiece;
  /// The last line of each key in its section.
  std::unordered_map<Place, PieceId, PlaceHash> values_;
  /// Each key's lines after damage, in order.
  std::unordered_map<std::string_view, std::vector<PieceId>> doubtful_;
  /// Each section's last line that is not blank.
  std::unordered_map<std::string_view, LineEnd> section_ends_;
};

}  // namespace quibbins
