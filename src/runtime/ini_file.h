#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/services.h"

namespace quibbins {

/// An open INI file of reals. It keeps every line that it does not write, so unknown keys, comments and even
/// damage survive, and a damaged line costs that line alone.
class IniFile {
 public:
  explicit IniFile(Storage& storage);

  /// False when the file exists but could not be read. It is then never written.
  bool readable() const { return readable_; }

  /// Nothing when the key is missing or its value is not a finite number.
  std::optional<double> read(std::string_view section, std::string_view key) const;
  void write(std::string_view section, std::string_view key, double value);

  /// Stores the file, all or nothing. False when that failed.
  [[nodiscard]] bool close();

 private:
  struct Line {
    std::string text;
    std::string section;
    std::string key{};          ///< Empty unless the line holds a value.
    bool after_damage = false;  ///< Its section is in doubt: the damaged line may have been a heading.
  };

  void parse(std::string_view text);
  std::optional<std::size_t> find(std::string_view section, std::string_view key) const;

  Storage& storage_;
  std::vector<Line> lines_;
  bool readable_ = false;
};

}  // namespace quibbins
