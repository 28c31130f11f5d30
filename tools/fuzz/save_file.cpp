#include <cstdlib>

#include "headless/player.h"
#include "runtime/ini_file.h"
#include "state/rooms.h"

/// Starts the game on any save file, looks into the rooms that show its values, and writes to it.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  using namespace quibbins;
  Player player({bytes, size});
  for (const std::string_view room : {kShopRoom, kOptionsRoom, std::string_view("level1_15_room")}) {
    player.step();
    player.enter(room);
  }
  player.step();

  SavedNumber& candy = player.global().totalcandy;
  candy += 1;
  player.game().save_file.save({&candy});
  if (IniFile(player.outside.file).read(candy.section, candy.key) != candy.value) std::abort();
  return 0;
}
