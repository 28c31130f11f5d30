#pragma once

#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/input.h"

namespace quibbins {

/// A prompt or a message, laid out on the game's screen with keys for a finger.
class Dialog {
 public:
  enum class Field { none, text, masked, number };
  enum class Outcome { open, accepted, cancelled };

  /// With no `decline` there is one button.
  Dialog(std::string_view message, Field field, std::string_view accept, std::string_view decline);

  void type(std::string_view characters);
  void erase();
  /// Works the keys and the buttons.
  void touch(const Finger& finger);
  void draw(Canvas& canvas) const;

  const std::string& answer() const { return answer_; }

  Outcome outcome = Outcome::open;

 private:
  enum class Action { type, shift, erase, accept, cancel };
  struct Key {
    std::string label;
    Action action;
    Box box;
  };

  void add_keys(std::string_view characters, double y, double pitch);
  std::string label_of(const Key& key) const;
  void act(const Key& key);

  std::vector<std::string> lines_;
  Field field_;
  Point centre_;
  std::vector<Key> keys_;
  std::string answer_;
  bool shifted_ = false;
  const Key* held_ = nullptr;
};

}  // namespace quibbins
