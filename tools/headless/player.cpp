/*
 * Drives a whole game frame by frame against scripted services. Each touch goes into the game's
 * input in window pixels and a frame is run at once, so its effect can be read when the call
 * returns. Leading, dragging and playing a solution are built from those touches, cell by cell,
 * and stop at the first move that fails. The services outlast a relaunch, so the text of the save
 * file carries over to the next game.
 */
#include "headless/player.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "board/bridge.h"
#include "state/rooms.h"

namespace quibbins {
namespace {

/// Long enough for a cage to open.
constexpr int kPatience = 16;

/// Fills a board's rows out with empty cells, to the size of a level file.
std::string padded(std::string_view rows) {
  std::istringstream lines{std::string(rows)};
  std::string board;
  std::string other_lines;
  int row = 0;
  // Goes on after the text has run out until there are kRows rows. By then `line` is empty and eof
  // is set, which makes a row of nothing but "..", while blank lines before the end are dropped.
  // "C1 .. A1" has three cells, so it gets kColumns - 3 more.
  for (std::string line; std::getline(lines, line) || row < kRows; line.clear()) {
    if (trimmed(line).starts_with("tutorial") || trimmed(line).starts_with("solution")) {
      other_lines += line + '\n';
    } else if (!trimmed(line).empty() || lines.eof()) {
      std::istringstream cells(line);
      for (auto column = std::distance(std::istream_iterator<std::string>(cells), {}); column < kColumns;
           ++column) {
        line += " ..";
      }
      board += line + '\n';
      ++row;
    }
  }
  return board + other_lines;
}

}  // namespace

Player::Player(std::string ini, Settings settings, std::uint64_t seed) : seed_(seed) {
  outside.file.text = std::move(ini);
  game_ = std::make_unique<Game>(outside.services(), std::move(settings), QUIBBINS_SOURCE_ASSETS, seed_);
}

Settings Player::example_settings() {
  return {.graph_endpoint = "https://graph.example/",
          .application_id = "1234",
          .social_web_url = "https://social.example",
          .social_page_url = "https://social.example/quibbins",
          .invite_picture_url = "https://quibbins.example/logo.png",
          .store_url = "https://store.example/quibbins",
          .ad_unit_id = "unit",
          .developer_password = "tulip"};
}

void Player::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // The clock moves first, so that the frame sees its own time.
    ++outside.clock.frames;
    game_->run_frame();
  }
}

void Player::enter(std::string_view room_name) { game_->enter(game_->find_room(room_name).value()); }

void Player::relaunch() {
  game_->close();
  outside.audio.looping.clear();
  // The old game lives until the new one is built, since its settings are handed on. The new game
  // gets the next seed.
  game_ = std::make_unique<Game>(outside.services(), game_->settings, QUIBBINS_SOURCE_ASSETS, ++seed_);
}

void Player::press(Point place) {
  game_->input.press(to_screen(place));
  step();
}

void Player::move(Point place) {
  game_->input.move(to_screen(place));
  step();
}

void Player::release() {
  game_->input.release();
  step();
}

void Player::tap(Point place) {
  press(place);
  release();
}

void Player::back() {
  game_->input.back();
  step();
}

Instance& Player::the(std::string_view type) const {
  const std::vector<Instance*> found = game_->all(type);
  if (found.empty()) throw std::runtime_error("there is no " + std::string(type) + " in " + room());
  return *found.front();
}

void Player::start_board(std::string_view rows, int level) {
  game_->levels.replace(level, parse_level(padded(rows), "board"));
  game_->enter(room_of_level(level));
  step(2);
}

bool Player::lead(int number, std::string_view moves) {
  const Candy& led = candy(number);
  if (!game_->input.finger().down) press(led.position());
  Point cell = led.cell;
  return std::ranges::all_of(moves, [&](char letter) {
    // The target follows from the letters alone, each counted from the target before it. Each
    // letter must be one of those in kDirections.
    cell = std::ranges::find(kDirections, letter, &Direction::letter)->next(cell);
    return lead_to(led, cell);
  });
}

/// Holds the finger on a cell until the candy is there. On a bridge it waits no longer, as the candy goes on.
bool Player::lead_to(const Candy& led, Point cell) {
  for (int frame = 0; frame < kPatience; ++frame) {
    // Each move runs one frame, so a candy has kPatience frames to arrive before the move counts
    // as refused.
    move(cell);
    if (led.cell == cell && (led.position() == cell || is_bridge(*game_, cell))) return true;
  }
  return false;
}

bool Player::drag(int number, std::string_view moves) {
  const bool all_made = lead(number, moves);
  // The finger is lifted even after a refused move, because `lead` presses on its candy only when
  // no finger is down.
  release();
  step();
  return all_made;
}

bool Player::play_solution() {
  // Held by value, so that the solution stays put whatever the drags' frames do to the game.
  const Level level = game_->levels.level(level_of_room(game_->room_number()));
  return std::ranges::all_of(level.solution, [this](const Drag& one) { return drag(one.candy, one.moves); });
}

}  // namespace quibbins
