#pragma once

#include "levelflow/win_panel.h"

namespace quibbins {

/// Draws what lies over the whole level: the paused level's name, the fade-in, the item counts and the win
/// panel.
class obj_drawer_nietverwijderen final : public GameObject {
 public:
  bool drawlevelname = false;
  WinPanel win_panel;

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  double fade_in_ = 1;
  double name_alpha_ = 0;
};

}  // namespace quibbins
