#pragma once

#include "board/grid.h"
#include "state/game_object.h"

namespace quibbins {

/// What closes a cell to every candy: a stone, a bush, a tree trunk or a cage.
class Obstacle : public GameObject {
 public:
  bool isastone = false;   ///< The bomb may blow it up.
  bool isbush = false;     ///< The clippers may cut it.
  bool teddybeer = false;  ///< An item has ordered it away.

 protected:
  Obstacle() { shape = kPieceShape; }
};

}  // namespace quibbins
