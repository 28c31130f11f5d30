#pragma once

#include <set>

#include "state/saved.h"

namespace quibbins {

/// Decides `global.zoomout`: a level shows the whole room if the player has chosen that, or while something
/// needs it.
class LevelView {
 public:
  enum class Need { tray, menu };

  explicit LevelView(SavedFlag& zoomout) : zoomout_(zoomout) {}

  /// The player's choice, as it was last saved.
  bool whole_room_chosen() const { return zoomout_.stored != 0; }

  void set_need(Need need, bool needed) {
    if (needed) {
      needs_.insert(need);
      zoomout_ = true;
    } else if (needs_.erase(need) > 0 && needs_.empty()) {
      zoomout_.revert();
    }
  }

  void return_to_choice() {
    needs_.clear();
    zoomout_.revert();
  }

 private:
  SavedFlag& zoomout_;
  std::set<Need> needs_;
};

}  // namespace quibbins
