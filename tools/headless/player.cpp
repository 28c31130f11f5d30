#include "headless/player.h"

#include <stdexcept>

namespace quibbins {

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
    ++outside.clock.frames;
    game_->run_frame();
  }
}

void Player::enter(std::string_view room_name) { game_->enter(game_->find_room(room_name).value()); }

void Player::relaunch() {
  game_->close();
  outside.audio.looping.clear();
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

Point Player::to_screen(Point place) const {
  const View& view = game_->view;
  return {(place.x - view.x) * (kScreenWidth / view.width), (place.y - view.y) * (kScreenHeight / view.height)};
}

}  // namespace quibbins
