#pragma once

#include <span>
#include <vector>

#include "runtime/ini_file.h"
#include "state/saved.h"

namespace quibbins {

/// "data.ini". Each call opens the file and closes it again; what goes wrong is only logged.
/// Values that could not be written go out with the next write, and are read back as if they had been.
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
  /// Reads one variable again, if the file can be read.
  void reload(Saved& variable);

  /// Writes the variables' values in one go.
  void save(const std::vector<Saved*>& variables);
  /// Writes values to the file alone, in one go; the variables stay as they are.
  void write(const std::vector<Entry>& entries);
  /// Writes what is still unwritten, if anything is.
  void catch_up();

 private:
  IniFile open();

  Storage& storage_;
  Device& device_;
  bool loaded_ = false;
  std::vector<Entry> unwritten_;
  /// The keys of the variables loaded: a file that grows too large keeps these alone.
  std::vector<IniFile::Place> own_keys_;
};

}  // namespace quibbins
