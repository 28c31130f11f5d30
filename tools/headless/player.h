#pragma once

#include <memory>

#include "app/game.h"
#include "board/candy.h"
#include "headless/scripted_services.h"

namespace quibbins {

/// The whole game with no window, and a finger to play it with. Places are in room pixels.
class Player {
 public:
  /// Starts the game on a save file that holds `ini`.
  explicit Player(std::string ini = "", Settings settings = example_settings(), std::uint64_t seed = 1);

  /// Every address set, none of them real.
  static Settings example_settings();

  Game& game() const { return *game_; }
  Globals& global() const { return game_->global; }
  const std::string& room() const { return game_->room().name; }

  void step(int frames = 1);
  /// Enters a room now, running no frame.
  void enter(std::string_view room_name);
  /// Closes the game and starts it again on the same save file.
  void relaunch();

  // Each of these runs one frame, but `tap` two.
  void press(Point place);
  void move(Point place);
  void release();
  void tap(Point place);
  void back();

  /// The place in the room that a pixel of the window shows.
  Point on_screen(double x, double y) const { return game_->view.to_room({x, y}); }
  Point to_screen(Point place) const { return game_->view.to_screen(place); }
  /// The oldest active instance of a type. Throws when there is none.
  Instance& the(std::string_view type) const;
  int count(std::string_view type) const { return static_cast<int>(game_->all(type).size()); }
  /// Taps the middle of that instance's shape.
  void tap(std::string_view type) { tap(the(type).bounds().centre()); }

  /// Plays a board in a level's place, from its third frame. Rows may be short or missing: "C1 .. A1" will
  /// do.
  void start_board(std::string_view rows, int level = 1);
  Candy& candy(int number) const { return *game_->numbered<Candy>(number); }
  Cell cell_of_candy(int number) const { return cell_at(candy(number).cell); }
  /// Leads a candy by a letter (R, L, U, D) for each cell that it is to enter, and keeps the finger down.
  /// A move that is refused ends the lead. True if all were made.
  bool lead(int number, std::string_view moves);
  /// Leads a candy, lifts the finger, and waits for the candy to come to rest.
  bool drag(int number, std::string_view moves);
  /// Plays the solution of the level that is open.
  bool play_solution();

  ScriptedServices outside;

 private:
  bool lead_to(const Candy& led, Point cell);

  std::unique_ptr<Game> game_;
  std::uint64_t seed_;
};

}  // namespace quibbins
