#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "headless/player.h"
#include "state/rooms.h"

namespace quibbins {

/// The text of a save file with these variables set: `save_with({{"totalcandy", 300}})`.
std::string save_with(std::initializer_list<std::pair<std::string, double>> values);

/// A game under test: a `Player` that can also say what was saved, heard and drawn.
class Playing : public Player {
 public:
  using Player::Player;

  /// Presses, keeps the finger still for that many frames, and lifts it.
  void linger(Point place, int frames);

  /// What the save file holds for a variable, named without its prefix.
  std::optional<double> saved(const std::string& name);
  /// How often a sound has been started.
  int times_heard(Sound sound) const;
  /// The tracks that are looping now.
  std::vector<Sound> music() const;
  const std::vector<std::string>& texts() const { return game().canvas().texts(); }
  /// How the last frame drew a sprite, from back to front.
  std::vector<Canvas::SpriteMark> drawn(Sprite sprite) const;
};

/// A game that starts on a small board in level 1: `OnBoard game{"C1 T1 () T1 A1"}`.
class OnBoard : public Playing {
 public:
  explicit OnBoard(std::string_view rows, std::string ini = "") : Playing(std::move(ini)) {
    start_board(rows);
  }
};

void PrintTo(Cell cell, std::ostream* out);
void PrintTo(Point point, std::ostream* out);
void PrintTo(Sprite sprite, std::ostream* out);
void PrintTo(Sound sound, std::ostream* out);

}  // namespace quibbins
