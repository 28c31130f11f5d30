/*
 * Moves variables between memory and the file through a queue of unwritten values. write adds to
 * the queue, open lays the queue over what the file holds, and only a successful close empties it,
 * so values from a failed write go out with the next one. Until load has found the file readable,
 * write drops its entries.
 */
#include "state/save_file.h"

namespace quibbins {
namespace {

void read(const IniFile& file, Saved& variable) {
  variable.value = variable.stored = file.read(variable.section, variable.key).value_or(variable.fallback);
}

}  // namespace

/// The file as it would be if no write had failed.
IniFile SaveFile::open() {
  IniFile file(storage_);
  if (!file.readable()) device_.log("data.ini could not be read");
  for (const auto& [variable, value] : unwritten_) file.write(variable->section, variable->key, value);
  return file;
}

void SaveFile::load(std::span<Saved* const> variables) {
  const IniFile file = open();
  loaded_ = file.readable();
  own_keys_.clear();
  for (Saved* variable : variables) {
    read(file, *variable);
    own_keys_.push_back({variable->section, variable->key});
  }
}

void SaveFile::reload(Saved& variable) {
  if (const IniFile file = open(); file.readable()) read(file, variable);
}

void SaveFile::save(const std::vector<Saved*>& variables) {
  std::vector<Entry> entries;
  for (Saved* variable : variables) {
    // Set even if the write then fails, so a later revert comes back to this value.
    variable->stored = variable->value;
    entries.push_back({variable, variable->value});
  }
  write(entries);
}

void SaveFile::write(const std::vector<Entry>& entries) {
  if (loaded_) {
    for (const Entry& entry : entries) {
      // Keeps one entry per variable: 5 and then 7 saved during failures leave only 7.
      std::erase_if(unwritten_, [&](const Entry& older) { return older.variable == entry.variable; });
      unwritten_.push_back(entry);
    }
    if (open().close(own_keys_)) return unwritten_.clear();
  }
  device_.log("data.ini could not be written");
}

void SaveFile::catch_up() {
  if (!unwritten_.empty()) write({});
}

}  // namespace quibbins
