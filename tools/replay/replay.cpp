/*
 * Carries out one text command at a time on the game and returns the answer as JSON. run looks up
 * the first word in a table and hands the rest of the line to that command's method, which reads
 * its own arguments with the helpers here; they throw on bad ones. Touches go to the game's input,
 * while clock, sound, prompts, logins and HTTP go through the scripted outside_, whose services
 * the game receives at construction. Commands that queue input or replies return at once, and step
 * is the one that calls run_frame.
 */
#include "replay.h"

#include <cmath>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/folders.h"
#include "state/rooms.h"

namespace quibbins {
namespace {

using Json = Replay::Json;

// Skips white space first, so trailing blanks don't count as an argument. Asking again at the end
// still gives true.
bool at_end(std::istream& words) { return (words >> std::ws).eof(); }

std::string next_word(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw std::runtime_error("an argument is missing");
  return word;
}

// Allows names with spaces in them. Unlike next_word, it gives an empty string and no error when
// nothing is left.
std::string rest_of_line(std::istream& words) {
  std::string rest;
  std::getline(words, rest);
  return std::string(trimmed(rest));
}

double next_number(std::istream& words) {
  const std::string word = next_word(words);
  const std::optional<double> number = parse_number(word);
  if (!number || std::abs(*number) > kFar) throw std::runtime_error("not a usable number: " + word);
  return *number;
}

// Compares the value with its truncated self: 2.5 becomes 2 and is refused, while -3 passes.
int next_whole_number(std::istream& words) {
  const double number = next_number(words);
  if (number != std::trunc(number)) throw std::runtime_error("not a whole number: " + number_text(number));
  return static_cast<int>(number);
}

// Braces evaluate from left to right, so the first word fills the first field. Function arguments
// in parentheses would not promise that order.
Point next_point(std::istream& words) { return {next_number(words), next_number(words)}; }

void expect_end(std::istream& words) {
  if (!at_end(words)) throw std::runtime_error("too many arguments");
}

/// A whole number is written without a fraction.
Json number(double value) {
  // Below 1e15 a whole double converts to an integer exactly: 3.0 is written as 3, while 0.5 and
  // infinity stay doubles.
  if (value == std::trunc(value) && std::abs(value) < 1e15) return static_cast<std::int64_t>(value);
  return value;
}

/// A JSON list with `describe(x)` for each x.
template <class Range, class Describe>
Json list_of(const Range& range, Describe describe) {
  Json list = Json::array();
  for (const auto& one : range) list.push_back(describe(one));
  return list;
}

}  // namespace

// Members are built in the order the class declares them: outside_, then save_, which uses its
// device, then game_, which needs both.
Replay::Replay(const std::filesystem::path& data_folder, std::uint64_t seed)
    : save_(data_folder, outside_.device),
      game_(start_services(), Settings::of_this_build(), find_assets(), seed) {}

// Runs before game_ is built, so it may use only outside_ and save_. The clock gets its start
// before the game can read it.
Services Replay::start_services() {
  outside_.clock.start = static_cast<double>(std::time(nullptr));
  return outside_.services(save_);
}

Json Replay::run(const std::string& line) {
  struct Command {
    Json (Replay::*run)(Words&);
    bool takes_arguments;
  };
  static const std::map<std::string, Command> kCommands{
      {"step", {&Replay::step, true}},          {"room", {&Replay::room, true}},
      {"board", {&Replay::board, true}},        {"press", {&Replay::press, true}},
      {"move", {&Replay::move, true}},          {"release", {&Replay::release, false}},
      {"back", {&Replay::back, false}},         {"list", {&Replay::list, true}},
      {"types", {&Replay::types, false}},       {"globals", {&Replay::globals, false}},
      {"texts", {&Replay::texts, false}},       {"heard", {&Replay::heard, false}},
      {"hours", {&Replay::hours, true}},        {"answer", {&Replay::answer, true}},
      {"asked", {&Replay::asked, false}},       {"login", {&Replay::login, true}},
      {"requests", {&Replay::requests, false}}, {"reply", {&Replay::reply, true}},
      {"shot", {&Replay::shot, true}}};

  Words words(line);
  const std::string name = next_word(words);
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw std::runtime_error("unknown command: " + name);
  // Commands without arguments ignore their Words, so extra words are refused here, before the
  // command has had any effect.
  if (!command->second.takes_arguments) expect_end(words);
  const Json result = (this->*command->second.run)(words);
  // A method that returns {} gives a null Json, which is answered as an empty object.
  return result.is_null() ? Json::object() : result;
}

Json Replay::status() const {
  const View& view = game_.view;
  return {{"frame", game_.frames_run()},
          {"room", game_.room().name},
          {"view", {number(view.x), number(view.y), number(view.width), number(view.height)}},
          {"running", game_.running()}};
}

// Without a number it runs one frame. The loop ends early once the game stops running, so "step
// 100" may raise the frame count by less than 100.
Json Replay::step(Words& words) {
  const int frames = at_end(words) ? 1 : next_whole_number(words);
  expect_end(words);
  if (frames < 0) throw std::runtime_error("time only runs forward");
  for (int frame = 0; frame < frames && game_.running(); ++frame) {
    // The clock moves on just before each frame, so that time and frames advance together.
    ++outside_.clock.frames;
    game_.run_frame();
  }
  return status();
}

Json Replay::room(Words& words) {
  const std::string name = rest_of_line(words);
  const std::optional<int> room = game_.find_room(name);
  if (!room) throw std::runtime_error("unknown room: " + name);
  game_.enter(*room);
  return status();
}

Json Replay::board(Words& words) {
  // The given board takes the place of level 1, and has to do so before that level's room is
  // entered.
  game_.levels.replace(1, read_level(rest_of_line(words)));
  game_.enter(room_of_level(1));
  return status();
}

Json Replay::press(Words& words) {
  game_.input.press(next_point(words));
  return {};
}

Json Replay::move(Words& words) {
  game_.input.move(next_point(words));
  return {};
}

Json Replay::release(Words& /*words*/) {
  game_.input.release();
  return {};
}

Json Replay::back(Words& /*words*/) {
  game_.input.back();
  return {};
}

// An instance without a sprite gets an empty name, and info is not asked about Sprite::none.
Json Replay::list(Words& words) {
  return list_of(game_.all(rest_of_line(words)), [](const Instance* one) {
    return Json{{"type", one->type.name},
                {"x", number(one->x)},
                {"y", number(one->y)},
                {"depth", number(one->depth)},
                {"sprite", one->sprite == Sprite::none ? "" : info(one->sprite).name},
                {"alpha", number(one->alpha)},
                {"xscale", number(one->xscale)}};
  });
}

Json Replay::types(Words& /*words*/) { return game_.types.names(); }

Json Replay::globals(Words& /*words*/) {
  Globals& global = game_.global;
  Json values{{"ingamescore", global.ingamescore},
              {"playerwon", int{global.playerwon}},
              {"pause", int{global.pause}},
              {"tut", int{global.tut}},
              {"adcounter", global.adcounter}};
  for (const Saved* saved : global.saved()) {
    // Keeps what follows the first dot: a key "a.b" gives "b". Without a dot, find returns npos,
    // npos + 1 wraps to 0 and the whole key is kept.
    values[saved->key.substr(saved->key.find('.') + 1)] = number(saved->value);
  }
  return values;
}

Json Replay::texts(Words& /*words*/) { return game_.canvas().texts(); }

Json Replay::heard(Words& /*words*/) {
  // Takes the list and leaves an empty one behind, so an answer holds only what was added since
  // the last. asked and requests do the same.
  return list_of(std::exchange(outside_.audio.heard, {}), [](const ScriptedAudio::Voice& voice) {
    return Json{{"sound", info(voice.sound).name}, {"gain", number(voice.gain)}};
  });
}

Json Replay::hours(Words& words) {
  outside_.clock.pass_hours(next_number(words));
  return {};
}

Json Replay::answer(Words& words) {
  outside_.prompts.answers.push_back(rest_of_line(words));
  return {};
}

Json Replay::asked(Words& /*words*/) { return std::exchange(outside_.prompts.asked, {}); }

Json Replay::login(Words& words) {
  outside_.social.reports = next_word(words);
  return {};
}

Json Replay::requests(Words& /*words*/) {
  return list_of(std::exchange(outside_.http.requests, {}), [](const ScriptedHttp::Request& request) {
    return Json{{"id", request.id}, {"url", request.url}};
  });
}

Json Replay::reply(Words& words) {
  HttpReply reply{next_whole_number(words), next_whole_number(words), ""};
  // The file name is optional, and without one the result stays empty. Binary mode hands over the
  // file's bytes unchanged.
  if (const std::string name = rest_of_line(words); !name.empty()) {
    std::ifstream file(name, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + name);
    reply.result.assign(std::istreambuf_iterator<char>(file), {});
  }
  // Queued only once complete, so a file that cannot be read leaves no reply behind.
  outside_.http.replies.push_back(std::move(reply));
  return {};
}

Json Replay::shot(Words& words) {
  // Later shots draw in the same window.
  if (!window_) window_.emplace(kScreenWidth, kScreenHeight);
  window_->write_png(game_.canvas(), rest_of_line(words));
  return {};
}

}  // namespace quibbins
