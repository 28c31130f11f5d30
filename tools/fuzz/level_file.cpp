#include "headless/player.h"
#include "state/rooms.h"

/// A level file is either refused or can be entered.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  using namespace quibbins;
  static Player player;
  try {
    player.game().levels.replace(1, parse_level({bytes, size}, "fuzz"));
  } catch (const LevelError&) {
    return 0;
  }
  player.enter(level_room_name(1));
  player.step(3);
  player.outside.audio.heard.clear();
  return 0;
}
