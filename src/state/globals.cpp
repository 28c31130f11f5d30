/*
 * Builds the 500 level score variables when a Globals is constructed, and gathers pointers to them
 * and to the other saved variables in one list.
 */
#include "state/globals.h"

namespace quibbins {

Globals::Globals() {
  levelscores_.reserve(kScoreSlots);
  for (int level = 1; level <= kScoreSlots; ++level) {
    levelscores_.emplace_back("levels", "levelscore" + std::to_string(level));
  }
}

// The pointers lead into this object's own members, so they hold only while this Globals lives.
std::vector<Saved*> Globals::saved() {
  // clang-format off
  std::vector<Saved*> all{
      &musicvol, &soundvol, &facebookon, &zoomout,
      &totalcandy, &gamelvlprogress, &lasttime, &tut1, &tut2, &tut3, &tut4,
      &bom_items, &bottle_items, &golden_candy_items, &schaar_items, &portableb_items,
      &prize_bom_items, &prize_bottle_items, &prize_golden_candy_items, &prize_schaar_items, &prize_portableb_items};
  // clang-format on
  for (Saved& score : levelscores_) all.push_back(&score);
  return all;
}

}  // namespace quibbins
