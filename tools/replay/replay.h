#pragma once

#include <nlohmann/json_fwd.hpp>
#include <sstream>

#include "app/game.h"
#include "headless/scripted_services.h"
#include "platform/disk_file.h"
#include "platform/hidden_window.h"

namespace quibbins {

/// The real game with no display, sound device or network, driven by commands. docs/tools.md lists them.
class Replay {
 public:
  using Json = nlohmann::ordered_json;

  Replay(const std::filesystem::path& data_folder, std::uint64_t seed);
  Replay(const Replay&) = delete;
  /// Ends the game as closing its window does.
  ~Replay() { game_.close(); }

  /// Throws for a bad command.
  Json run(const std::string& line);

 private:
  using Words = std::istringstream;

  Json step(Words& words);
  Json room(Words& words);
  Json board(Words& words);
  Json press(Words& words);
  Json move(Words& words);
  Json release(Words& words);
  Json back(Words& words);
  Json list(Words& words);
  Json types(Words& words);
  Json globals(Words& words);
  Json texts(Words& words);
  Json heard(Words& words);
  Json hours(Words& words);
  Json answer(Words& words);
  Json asked(Words& words);
  Json login(Words& words);
  Json requests(Words& words);
  Json reply(Words& words);
  Json shot(Words& words);

  Services start_services();
  Json status() const;

  ScriptedServices outside_;
  DiskFile save_;
  Game game_;
  std::optional<HiddenWindow> window_;  ///< Opened by the first shot.
};

}  // namespace quibbins
