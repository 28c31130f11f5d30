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

class Bush final : public Obstacle {
  void on_create() override;
  void on_destroy() override;
  void on_step() override {
    if (teddybeer) destroy();
  }
};

/// No item removes it.
class Trunk final : public Obstacle {
  void on_create() override;
};

}  // namespace quibbins
