/*
 * Puts saved variables back to their starting state, by way of the file for a full reset and in
 * memory and file together for the tutorials.
 */
#include "state/resets.h"

#include "state/score_posts.h"

namespace quibbins {
namespace {

std::vector<Saved*> clear_tutorials(Globals& global) {
  std::vector<Saved*> flags{&global.tut1, &global.tut2, &global.tut3, &global.tut4};
  for (Saved* flag : flags) flag->value = 0;
  return flags;
}

}  // namespace

void Reset_all(GameWorld& game) {
  Facebook_reset_score(game);
  Globals& global = game.global;
  clear_tutorials(global);

  // These entries bypass the variables, so the old progress stays in memory; the tutorial flags
  // alone are already 0 there.
  std::vector<SaveFile::Entry> entries;
  for (const Saved* variable : global.saved()) {
    if (variable->section == "options" || variable == &global.lasttime) continue;
    // The progress goes to 0, where a first run has 1.
    entries.push_back({variable, variable == &global.gamelvlprogress ? 0 : variable->fallback});
  }
  game.save_file.write(entries);
}

void Reset_tuts(GameWorld& game) { game.save_file.save(clear_tutorials(game.global)); }

}  // namespace quibbins
