#pragma once

#include "widgets/tile_wipe.h"

/// What draws over what in a level, above the board, from back to front.
namespace quibbins {
namespace depths {

inline constexpr double kTutorialDim = -300;
inline constexpr double kTutorial = -310;
inline constexpr double kTutorialHand = -320;
inline constexpr double kScoreCandy = -390;
inline constexpr double kScoreBag = -400;
inline constexpr double kBonusSign = -420;
inline constexpr double kMenuBackdrop = -600;
inline constexpr double kMenuPanel = -660;
inline constexpr double kLevelButton = -690;
inline constexpr double kMenuControl =
    -700;  ///< While the level is paused, nothing behind this takes a touch.
inline constexpr double kWinWipe = -750;
inline constexpr double kOverlay = -800;
inline constexpr double kWinSign = -850;
inline constexpr double kRestartWipe = -1000;

}  // namespace depths

inline constexpr Wipe kMenuBackdrop{
    "obj_Blok3", 15, Sprite::spr_blok, Sprite::spr_block, depths::kMenuBackdrop, /*follows_view=*/false};
inline constexpr Wipe kWinWipe{"obj_Blok", 5, Sprite::spr_blok, Sprite::spr_block, depths::kWinWipe};
inline constexpr Wipe kRestartWipe{"obj_Blok2", 15, Sprite::spr_block2, Sprite::spr_block2,
                                   depths::kRestartWipe};

}  // namespace quibbins
