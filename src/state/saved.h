#pragma once

#include <string>
#include <string_view>

namespace quibbins {

/// A game-wide variable that has a key in the save file. Changing it does not write the file; `save` does.
struct Saved {
  Saved(std::string_view section_name, std::string_view name, double first_run = 0)
      : section(section_name), key("global." + std::string(name)), fallback(first_run) {}
  Saved(const Saved&) = delete;
  Saved(Saved&&) = default;

  /// Undoes what has been changed in memory alone.
  void revert() { value = stored; }

  std::string_view section;
  std::string key;
  double fallback;  ///< What a missing key reads as.
  double value = fallback;
  double stored = fallback;  ///< What was last loaded or saved.
};

/// Reads as a double. It is used as the file has it, so it may lie far outside its range: never cast it to
/// int.
struct SavedNumber : Saved {
  using Saved::Saved;
  operator double() const { return value; }  // NOLINT(google-explicit-constructor)
  SavedNumber& operator=(double number) {
    value = number;
    return *this;
  }
  void operator+=(double amount) { value += amount; }
  void operator-=(double amount) { value -= amount; }
};

/// Reads as a bool.
struct SavedFlag : Saved {
  using Saved::Saved;
  operator bool() const { return value != 0; }  // NOLINT(google-explicit-constructor)
  SavedFlag& operator=(bool set) {
    value = set ? 1 : 0;
    return *this;
  }
};

}  // namespace quibbins
