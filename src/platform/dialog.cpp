/*
 * Lays out a prompt once, then works it from touches and typed characters. The constructor wraps
 * the message and fixes the boxes of the buttons and keys. A touch finds the key under the finger,
 * and a completed tap edits the answer, flips shift or sets the outcome. Drawing reads that same
 * state and changes none of it. Accepting or cancelling only records the outcome; nothing here
 * closes the dialog.
 */
#include "platform/dialog.h"

#include <algorithm>
#include <sstream>

#include "assets/names.h"

namespace quibbins {
namespace {

constexpr double kTextWidth = 780;
constexpr double kLineHeight = 68;
constexpr double kKeyRowHeight = 130;
constexpr Rgb kCaret{47, 155, 240};
constexpr std::size_t kLongestAnswer = 4096;

// Fills each line greedily. Line breaks in the message count as plain spaces, and a word wider
// than the limit gets a line to itself, unsplit.
std::vector<std::string> wrapped(std::string_view message) {
  std::istringstream words{std::string(message)};
  std::vector<std::string> lines;
  for (std::string word; words >> word;) {
    if (!lines.empty() && text_width(Font::prompt, lines.back() + " " + word) <= kTextWidth) {
      lines.back() += " " + word;
    } else {
      lines.push_back(word);
    }
  }
  return lines;
}

/// As much of a text's end as fits in the field.
std::string_view visible_end(std::string_view text) {
  // Cutting to the last 100 characters first bounds the measuring loop below, even for an answer
  // of 4096.
  text = text.substr(text.size() - std::min<std::size_t>(text.size(), 100));
  while (text_width(Font::prompt, text) > kTextWidth - 80) text.remove_prefix(1);
  return text;
}

}  // namespace

Dialog::Dialog(std::string_view message, Field field, std::string_view accept, std::string_view decline)
    : lines_(wrapped(message)),
      field_(field),
      centre_{kScreenCentre.x, field == Field::none ? kScreenCentre.y : 620} {
  const auto add_button = [this](std::string_view label, Action action, double aside) {
    keys_.push_back(
        {std::string(label), action, info(Sprite::prompt_button).box + centre_ + Point{aside, 190}});
  };
  add_button(accept, Action::accept, decline.empty() ? 0 : 210);
  if (!decline.empty()) add_button(decline, Action::cancel, -210);

  if (field == Field::none) return;
  const bool digits_only = field == Field::number;
  const auto rows = digits_only ? std::array{"123", "456", "789", ".0<"}
                                : std::array{"1234567890", "qwertyuiop", "asdfghjkl_", "^zxcvbnm-<"};
  // The step comes before each call, so the rows are centred on 1230, 1360, 1490 and 1620.
  for (double y = 1100; const char* row : rows) add_keys(row, y += kKeyRowHeight, digits_only ? 220 : 106);
}

/// "^" is the shift key and "<" rubs out.
void Dialog::add_keys(std::string_view characters, double y, double pitch) {
  // Centres the row: ten keys at a pitch of 106 span 1060, so the first starts 530 left of the
  // centre.
  double left = kScreenCentre.x - pitch * static_cast<double>(characters.size()) / 2;
  for (const char character : characters) {
    const Action action = character == '^' ? Action::shift : character == '<' ? Action::erase : Action::type;
    const std::string label = action == Action::shift   ? "Aa"
                              : action == Action::erase ? "Del"
                                                        : std::string(1, character);
    keys_.push_back({label, action, {left, y - kKeyRowHeight / 2, left + pitch, y + kKeyRowHeight / 2}});
    left += pitch;
  }
}

std::string Dialog::label_of(const Key& key) const {
  const char first = key.label.front();
  const bool capital = shifted_ && key.action == Action::type && first >= 'a' && first <= 'z';
  return capital ? std::string(1, static_cast<char>(first - 'a' + 'A')) : key.label;
}

// Keeps printable ASCII alone, so one byte is one character, which erasing and masking rely on.
// Whatever exceeds the limit is dropped.
void Dialog::type(std::string_view characters) {
  for (const char character : characters) {
    if (field_ != Field::none && character >= ' ' && character <= '~' && answer_.size() < kLongestAnswer) {
      answer_ += character;
    }
  }
}

void Dialog::erase() {
  if (!answer_.empty()) answer_.pop_back();
}

// A key acts only if the finger is released on the key it pressed. Sliding off forgets the key,
// and sliding back does not restore it. The held pointer stays valid because keys are added only
// during construction.
void Dialog::touch(const Finger& finger) {
  const auto under =
      std::ranges::find_if(keys_, [&](const Key& key) { return key.box.contains(finger.on_screen); });
  const Key* key = under == keys_.end() ? nullptr : &*under;
  if (finger.pressed) held_ = key;
  if (finger.released && key != nullptr && key == held_) act(*key);
  if (!finger.down || key != held_) held_ = nullptr;
}

void Dialog::act(const Key& key) {
  switch (key.action) {
    case Action::type: return type(label_of(key));
    case Action::erase: return erase();
    case Action::shift: shifted_ = !shifted_; return;
    case Action::accept: outcome = Outcome::accepted; return;
    case Action::cancel: outcome = Outcome::cancelled; return;
  }
}

void Dialog::draw(Canvas& canvas) const {
  canvas.rectangle(canvas.view.box(), kBlack, 0.6);
  canvas.sprite(Sprite::prompt_panel, centre_);

  // Starts half the block's height higher, so the lines stay centred: three lines without a field
  // sit at -138, -70 and -2 from the centre.
  Point line = centre_ + Point{0, (field_ == Field::none ? -70 : -145) -
                                      kLineHeight * static_cast<double>(lines_.size() - 1) / 2};
  for (const std::string& text : lines_) {
    canvas.text(Font::prompt, text, line);
    line.y += kLineHeight;
  }

  if (field_ != Field::none) {
    const std::string shown = field_ == Field::masked ? std::string(answer_.size(), '*') : answer_;
    const std::string_view text = visible_end(shown);
    const Point field = centre_ + Point{0, 20};
    canvas.sprite(Sprite::prompt_field, field);
    canvas.text(Font::prompt, text, field);
    // The text is centred on the field, so half its width reaches its right end; the caret stands
    // 4 beyond that.
    canvas.rectangle(Box{4, -30, 8, 30} + field + Point{text_width(Font::prompt, text) / 2, 0}, kCaret, 1);
  }

  for (const Key& key : keys_) {
    const bool is_button = key.action == Action::accept || key.action == Action::cancel;
    const Sprite picture = is_button                 ? Sprite::prompt_button
                           : field_ == Field::number ? Sprite::prompt_wide_key
                                                     : Sprite::prompt_key;
    const double scale = &key == held_ ? 0.9 : 1;
    canvas.sprite(picture, key.box.centre(), {.scale = scale});
    canvas.text(Font::prompt, label_of(key), key.box.centre() - Point{0, 6}, {.scale = scale});
  }
}

}  // namespace quibbins
