#include "runtime/ini_file.h"

#include <algorithm>

#include "runtime/numbers.h"

namespace quibbins {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// Of an oversized file, what is kept of its beginning: room for the game's own keys is left beside it.
constexpr std::size_t kMostKept = Storage::kLargest / 2;

std::string_view unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The whole file, or of an oversized one the lines that lie wholly within kMostKept: a line that is cut
/// could give a wrong value.
std::string_view usable_part(std::string_view text) {
  if (text.size() <= Storage::kLargest) return text;
  const std::size_t last_break = text.substr(0, kMostKept).rfind('\n');
  return text.substr(0, last_break == std::string_view::npos ? 0 : last_break + 1);
}

}  // namespace

std::size_t IniFile::PlaceHash::operator()(const Place& place) const {
  const std::hash<std::string_view> hash;
  return hash(place.section) * 31 + hash(place.key);
}

IniFile::IniFile(Storage& storage) : storage_(storage) {
  std::optional<std::string> text = storage.read();
  readable_ = text.has_value();
  if (!text) return;
  std::string& file = texts_.emplace_back(std::move(*text));
  kept_ = usable_part(file);
  if (kept_.starts_with(kByteOrderMark)) kept_.remove_prefix(kByteOrderMark.size());
  // Every line is written back with a line break, so the last one is given its own here.
  if (!kept_.empty() && !kept_.ends_with('\n')) {
    file += '\n';
    kept_ = std::string_view(file).substr(file.size() - kept_.size() - 1);
  }
  parse();
}

void IniFile::parse() {
  // Room for as many keys as there can be, so that the index is made in one go.
  const auto count = [&](char c) {
    return static_cast<std::size_t>(std::count(kept_.begin(), kept_.end(), c));
  };
  values_.reserve(std::min(count('='), count('\n')));
  std::string_view section;
  std::optional<std::size_t> section_end;
  bool after_damage = false;
  for (std::string_view text = kept_; !text.empty();) {
    // Lines are often short, and std::find makes no call for them.
    const std::string_view raw(text.begin(), std::find(text.begin(), text.end(), '\n'));
    text.remove_prefix(raw.size() + 1);

    const std::string_view line = trimmed(raw);
    const bool is_heading = line.starts_with('[') && line.ends_with(']');
    const bool is_remark = line.empty() || line.starts_with(';') || line.starts_with('#');
    std::string_view key;
    if (is_heading) {
      if (section_end) section_ends_[section] = *section_end;
      section = trimmed(line.substr(1, line.size() - 2));
      after_damage = false;
    } else if (!is_remark) {
      if (const auto equals = line.find('='); equals != std::string_view::npos) {
        key = trimmed(line.substr(0, equals));
      }
      after_damage |= key.empty();
    }

    if (!line.empty()) section_end = kept_.size() - text.size();
    if (key.empty()) continue;
    const auto id = static_cast<LineId>(lines_.size());
    lines_.push_back({raw, after_damage});
    values_[{section, key}] = id;
    if (after_damage) doubtful_[key].push_back(id);
  }
  if (section_end) section_ends_[section] = *section_end;
}

IniFile::LineId IniFile::add(std::string_view text, std::size_t at) {
  const auto id = static_cast<LineId>(lines_.size());
  lines_.push_back({text, false, true});
  changes_.push_back({at, 0, id});
  return id;
}

std::optional<IniFile::LineId> IniFile::find(std::string_view section, std::string_view key) const {
  if (const auto found = values_.find({section, key}); found != values_.end()) return found->second;
  if (const auto lines = doubtful_.find(key); lines != doubtful_.end()) {
    // A line that has been written is no longer in doubt.
    for (const LineId line : lines->second) {
      if (lines_[line].after_damage) return line;
    }
  }
  return std::nullopt;
}

std::optional<double> IniFile::read(std::string_view section, std::string_view key) const {
  const auto found = find(section, key);
  if (!found) return std::nullopt;
  const std::string_view text = lines_[*found].text;
  return parse_number(unquoted(trimmed(text.substr(text.find('=') + 1))));
}

void IniFile::write(std::string_view section, std::string_view key, double value) {
  const std::string_view text = texts_.emplace_back(std::string(key) + "=" + number_text(value));
  if (const auto found = values_.find({section, key}); found != values_.end()) {
    Line& line = lines_[found->second];
    if (!line.changed) {
      changes_.push_back(
          {static_cast<std::size_t>(line.text.data() - kept_.data()), line.text.size() + 1, found->second});
    }
    line = {text, false, true};
    return;
  }

  auto end = section_ends_.find(section);
  if (end == section_ends_.end()) {
    const std::string_view heading = texts_.emplace_back("[" + std::string(section) + "]");
    // Past the end, each new section a step further than the one before.
    end = section_ends_.emplace(heading.substr(1, section.size()), kept_.size() + section_ends_.size()).first;
    add(heading, end->second);
  }
  values_.emplace(Place{end->first, text.substr(0, key.size())}, add(text, end->second));
}

std::string IniFile::text_of(std::span<const Place> keys) const {
  std::string text;
  std::vector<std::string_view> sections;
  for (const Place& place : keys) {
    if (std::ranges::find(sections, place.section) == sections.end()) sections.push_back(place.section);
  }
  for (const std::string_view section : sections) {
    text.append("[").append(section) += "]\n";
    for (const Place& place : keys) {
      const std::optional<double> value = place.section == section ? read(section, place.key) : std::nullopt;
      if (value) text.append(place.key).append("=").append(number_text(*value)) += '\n';
    }
  }
  return text;
}

bool IniFile::close(std::span<const Place> own_keys) {
  if (!readable_) return false;
  std::ranges::stable_sort(changes_, {}, &Change::at);
  std::size_t size = kept_.size();
  for (const Change& change : changes_) size += lines_[change.line].text.size() + 1 - change.replaced;
  std::string text;
  text.reserve(size);
  std::size_t done = 0;
  for (const Change& change : changes_) {
    const std::size_t at = std::min(change.at, kept_.size());
    text.append(kept_.substr(done, at - done)).append(lines_[change.line].text) += '\n';
    done = at + change.replaced;
  }
  text.append(kept_.substr(done));
  if (text.size() <= Storage::kLargest) return storage_.write(text, Storage::Old::replace);
  // The owner's keys take far less than kLargest, so only lines that are not the owner's give way.
  return storage_.write(text_of(own_keys), Storage::Old::keep);
}

}  // namespace quibbins
