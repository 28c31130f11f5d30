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
  if (text) parse(usable_part(texts_.emplace_back(std::move(*text))));
}

void IniFile::parse(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // Room for as many keys as there can be, so that the index is made in one go.
  const auto count = [&](char c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
  };
  values_.reserve(std::min(count('='), count('\n') + 1));
  std::string_view section;
  std::optional<LineEnd> section_end;
  bool after_damage = false;
  bool in_run = false;
  while (!text.empty()) {
    // Lines are often short, and std::find makes no call for them.
    const std::string_view raw(text.begin(), std::find(text.begin(), text.end(), '\n'));
    text.remove_prefix(std::min(raw.size() + 1, text.size()));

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

    if (in_run && key.empty() && !is_heading) {
      Piece& run = pieces_[last_];
      run.text = {run.text.data(), static_cast<std::size_t>(raw.data() + raw.size() - run.text.data())};
    } else {
      pieces_[insert(raw, last_)].after_damage = after_damage;
    }
    in_run = key.empty();
    if (!line.empty()) section_end = {last_, key.empty() ? pieces_[last_].text.size() : LineEnd::kWhole};
    if (key.empty()) continue;
    values_[{section, key}] = last_;
    if (after_damage) doubtful_[key].push_back(last_);
  }
  if (section_end) section_ends_[section] = *section_end;
}

IniFile::PieceId IniFile::insert(std::string_view text, PieceId after) {
  const auto id = static_cast<PieceId>(pieces_.size());
  pieces_.push_back({text, after == kNoPiece ? first_ : pieces_[after].next});
  (after == kNoPiece ? first_ : pieces_[after].next) = id;
  if (after == last_) last_ = id;
  return id;
}

IniFile::PieceId IniFile::split(LineEnd end) {
  const std::string_view text = pieces_[end.piece].text;
  if (end.size < text.size()) {
    pieces_[end.piece].text = text.substr(0, end.size);
    insert(text.substr(end.size + 1), end.piece);
  }
  return end.piece;
}

std::optional<IniFile::PieceId> IniFile::find(std::string_view section, std::string_view key) const {
  if (const auto found = values_.find({section, key}); found != values_.end()) return found->second;
  if (const auto pieces = doubtful_.find(key); pieces != doubtful_.end()) {
    // A line that has been written is no longer in doubt.
    for (const PieceId piece : pieces->second) {
      if (pieces_[piece].after_damage) return piece;
    }
  }
  return std::nullopt;
}

std::optional<double> IniFile::read(std::string_view section, std::string_view key) const {
  const auto found = find(section, key);
  if (!found) return std::nullopt;
  const std::string_view text = pieces_[*found].text;
  return parse_number(unquoted(trimmed(text.substr(text.find('=') + 1))));
}

void IniFile::write(std::string_view section, std::string_view key, double value) {
  const std::string_view text = texts_.emplace_back(std::string(key) + "=" + number_text(value));
  if (const auto found = values_.find({section, key}); found != values_.end()) {
    pieces_[found->second] = {text, pieces_[found->second].next};
    return;
  }

  auto end = section_ends_.find(section);
  if (end == section_ends_.end()) {
    const std::string_view heading = texts_.emplace_back("[" + std::string(section) + "]");
    const LineEnd heading_end{insert(heading, last_), LineEnd::kWhole};
    end = section_ends_.emplace(heading.substr(1, section.size()), heading_end).first;
  }
  const PieceId line = insert(text, split(end->second));
  end->second = {line, LineEnd::kWhole};
  values_.emplace(Place{end->first, text.substr(0, key.size())}, line);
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
  std::size_t size = 0;
  for (const Piece& piece : pieces_) size += piece.text.size() + 1;
  std::string text;
  text.reserve(size);
  for (PieceId piece = first_; piece != kNoPiece; piece = pieces_[piece].next) {
    text.append(pieces_[piece].text) += '\n';
  }
  if (text.size() <= Storage::kLargest) return storage_.write(text, Storage::Old::replace);
  // The owner's keys take far less than kLargest, so only lines that are not the owner's give way.
  return storage_.write(text_of(own_keys), Storage::Old::keep);
}

}  // namespace quibbins
