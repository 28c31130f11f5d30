/*
 * Feeds a script, from a named file or standard input, to a Replay line by line and prints one
 * JSON answer for each command. A bad command is answered with an error and the script goes on,
 * while bad options or an unreadable script end the program at once. Either way the exit code is
 * 1.
 */
#include <charconv>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "headless/temporary_folder.h"
#include "replay.h"

namespace quibbins {
namespace {

constexpr const char* kUsage = "usage: quibbins-replay [--data DIR] [--seed N] [SCRIPT]";

struct Options {
  std::filesystem::path data;
  std::uint64_t seed = 1;
  std::string script;
};

Options parse_options(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const bool has_value = i + 1 < arguments.size();
    if (arguments[i] == "--data" && has_value) {
      options.data = arguments[++i];
    } else if (arguments[i] == "--seed" && has_value) {
      const std::string& seed = arguments[++i];
      const char* end = seed.data() + seed.size();
      // from_chars stops at the first character it cannot use, so "12x" leaves ptr short of the
      // end and is refused.
      if (std::from_chars(seed.data(), end, options.seed).ptr != end) throw std::runtime_error(kUsage);
    } else if (options.script.empty() && !arguments[i].starts_with("--")) {
      options.script = arguments[i];
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  return options;
}

/// Answers each command. False if any of them was bad.
bool answer_all(Replay& replay, std::istream& script) {
  bool all_good = true;
  for (std::string line; std::getline(script, line);) {
    if (trimmed(line).empty() || trimmed(line).starts_with('#')) continue;
    Replay::Json answer;
    try {
      answer = replay.run(line);
    } catch (const std::exception& error) {
      answer = {{"error", error.what()}};
      all_good = false;
    }
    // Replacing bad UTF-8 keeps dump from throwing here, outside the try. The flush lets a program
    // that waits for each answer read it before sending its next command.
    std::cout << answer.dump(-1, ' ', false, Replay::Json::error_handler_t::replace) << '\n' << std::flush;
  }
  return all_good;
}

bool run(Options options) {
  std::ifstream file(options.script);
  if (!options.script.empty() && !file) throw std::runtime_error("cannot read " + options.script);
  // Declared before the Replay, so it is destroyed after it and outlasts the closing of the game.
  std::optional<TemporaryFolder> scratch;
  if (options.data.empty()) options.data = scratch.emplace().path();
  create_directories(options.data);

  Replay replay(options.data, options.seed);
  return answer_all(replay, options.script.empty() ? std::cin : file);
}

}  // namespace
}  // namespace quibbins

int main(int argc, char** argv) {
  try {
    return quibbins::run(quibbins::parse_options({argv + 1, argv + argc})) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "quibbins-replay: " << error.what() << '\n';
    return 1;
  }
}
