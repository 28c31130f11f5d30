#include "runtime/ini_file.h"

#include <algorithm>

#include "runtime/numbers.h"

namespace quibbins {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

IniFile::IniFile(Storage& storage) : storage_(storage) {
  const std::optional<std::string> text = storage.read();
  readable_ = text.has_value();
  if (text) parse(*text);
}

void IniFile::parse(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::string_view section;
  bool after_damage = false;
  while (!text.empty()) {
    const std::string_view raw = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(raw.size() + 1, text.size()));

    const std::string_view line = trimmed(raw);
    const bool is_remark = line.empty() || line.starts_with(';') || line.starts_with('#');
    std::string_view key;
    if (line.starts_with('[') && line.ends_with(']')) {
      section = trimmed(line.substr(1, line.size() - 2));
      after_damage = false;
    } else if (!is_remark) {
      if (const auto equals = line.find('='); equals != std::string_view::npos) {
        key = trimmed(line.substr(0, equals));
      }
      after_damage |= key.empty();
    }
    lines_.push_back({std::string(raw), std::string(section), std::string(key), after_damage});
  }
}

std::optional<std::size_t> IniFile::find(std::string_view section, std::string_view key) const {
  std::optional<std::size_t> doubtful;
  for (std::size_t i = lines_.size(); i-- > 0;) {
    if (lines_[i].key != key) continue;
    if (lines_[i].section == section) return i;
    if (lines_[i].after_damage) doubtful = i;
  }
  return doubtful;
}

std::optional<double> IniFile::read(std::string_view section, std::string_view key) const {
  const auto found = find(section, key);
  if (!found) return std::nullopt;
  const std::string_view text = lines_[*found].text;
  return parse_number(unquoted(trimmed(text.substr(text.find('=') + 1))));
}

void IniFile::write(std::string_view section, std::string_view key, double value) {
  const Line line{std::string(key) + "=" + number_text(value), std::string(section), std::string(key)};
  if (const auto found = find(section, key); found && lines_[*found].section == section) {
    lines_[*found] = line;
    return;
  }
  const auto last = std::find_if(lines_.rbegin(), lines_.rend(), [&](const Line& other) {
    return other.section == section && !trimmed(other.text).empty();
  });
  if (last == lines_.rend()) {
    lines_.insert(lines_.end(), {Line{"[" + line.section + "]", line.section}, line});
  } else {
    lines_.insert(last.base(), line);
  }
}

bool IniFile::close() {
  if (!readable_) return false;
  std::string text;
  for (const Line& line : lines_) text.append(line.text) += '\n';
  return storage_.write(text);
}

}  // namespace quibbins
