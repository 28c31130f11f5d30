#include "state/save_file.h"

#include "runtime/ini_file.h"

namespace quibbins {

bool SaveFile::read(std::span<Saved* const> variables) {
  const IniFile file(storage_);
  if (!file.readable()) device_.log("data.ini could not be read");
  for (Saved* variable : variables) {
    variable->value = variable->stored =
        file.read(variable->section, variable->key).value_or(variable->fallback);
  }
  return file.readable();
}

void SaveFile::load(std::span<Saved* const> variables) { loaded_ = read(variables); }

void SaveFile::reload(Saved& variable) { read(std::array{&variable}); }

void SaveFile::save(const std::vector<Saved*>& variables) {
  std::vector<Entry> entries;
  for (Saved* variable : variables) {
    variable->stored = variable->value;
    entries.push_back({variable, variable->value});
  }
  write(entries);
}

void SaveFile::write(const std::vector<Entry>& entries) {
  IniFile file(storage_);
  for (const auto& [variable, value] : entries) file.write(variable->section, variable->key, value);
  if (!loaded_ || !file.close()) device_.log("data.ini could not be written");
}

}  // namespace quibbins
