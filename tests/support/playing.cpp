#include "support/playing.h"

#include <algorithm>

#include "runtime/ini_file.h"

namespace quibbins {
namespace {

const Saved& variable_named(Globals& global, const std::string& name) {
  for (const Saved* variable : global.saved()) {
    if (variable->key == "global." + name) return *variable;
  }
  // A misspelt name stops the test here instead of passing for a value that is absent from the
  // file.
  throw std::invalid_argument(name + " is not a saved variable");
}

}  // namespace

std::string save_with(std::initializer_list<std::pair<std::string, double>> values) {
  Globals global;
  std::string text;
  for (const auto& [name, value] : values) {
    const Saved& variable = variable_named(global, name);
    // Each value brings its own section header and ends its line, so the result can be joined to
    // other text on either side.
    text += "[" + std::string(variable.section) + "]\n" + variable.key + "=" + number_text(value) + "\n";
  }
  return text;
}

void Playing::linger(Point place, int frames) {
  press(place);
  step(frames);
  release();
}

std::optional<double> Playing::saved(const std::string& name) {
  const Saved& variable = variable_named(global(), name);
  // Reads the file and not the variable in memory, and gives nothing if the key is not there.
  return IniFile(outside.file).read(variable.section, variable.key);
}

int Playing::times_heard(Sound sound) const {
  return static_cast<int>(std::ranges::count(outside.audio.heard, sound, &ScriptedAudio::Voice::sound));
}

std::vector<Sound> Playing::music() const {
  std::vector<Sound> tracks;
  for (const auto& [id, voice] : outside.audio.looping) tracks.push_back(voice.sound);
  return tracks;
}

std::vector<Canvas::SpriteMark> Playing::drawn(Sprite sprite) const {
  std::vector<Canvas::SpriteMark> found;
  for (const Canvas::Mark& mark : game().canvas().marks()) {
    // Marks of other kinds give a null pointer and are skipped.
    const auto* picture = std::get_if<Canvas::SpriteMark>(&mark);
    if (picture != nullptr && picture->sprite == sprite) found.push_back(*picture);
  }
  return found;
}

// GoogleTest finds these by argument-dependent lookup, so they must stay in the namespace of their
// types.
void PrintTo(Cell cell, std::ostream* out) { *out << "column " << cell.column << ", row " << cell.row; }
void PrintTo(Point point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }
void PrintTo(Sprite sprite, std::ostream* out) { *out << info(sprite).name; }
void PrintTo(Sound sound, std::ostream* out) { *out << info(sound).name; }

}  // namespace quibbins
