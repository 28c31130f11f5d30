#pragma once

#include <span>
#include <vector>

#include "runtime/services.h"
#include "state/saved.h"

namespace quibbins {

/// "data.ini". Each call opens the file and closes it again; what goes wrong is only logged.
class SaveFile {
 public:
  struct Entry {
    const Saved* variable;
    double value;
  };

  explicit SaveFile(const Services& services) : storage_(services.storage), device_(services.device) {}

  /// The start-up load. If the file is there but cannot be read, nothing is written until it has been loaded,
  /// since the first-run values in memory would take the place of the player's own.
  void load(std::span<Saved* const> variables);
  /// Reads one variable again.
  void reload(Saved& variable);

  /// Writes the variables' values in one go.
  void save(const std::vector<Saved*>& variables);
  /// Writes values to the file alone, in one go; the variables stay as they are.
  void write(const std::vector<Entry>& entries);

 private:
  bool read(std::span<Saved* const> variables);

  Storage& storage_;
  Device& device_;
  bool loaded_ = false;
};

}  // namespace quibbins
