#pragma once

#include "board/grid.h"

/// What draws over what on the board, from back to front.
namespace quibbins::depths {

inline constexpr double kCellOverlay = 200;
inline constexpr double kCellShading = 190;
inline constexpr double kMouth = 150;
inline constexpr double kBridgeGround = 140;
inline constexpr double kFirstTrailCell = 120;  ///< Each later cell is one nearer.
inline constexpr double kTrailGlow = 10;
inline constexpr double kUnderCandy = -5;

inline constexpr RowDepths kPlacedBridge{-10, -28, -2};
inline constexpr RowDepths kAnimal{-10, -98};
inline constexpr RowDepths kCageBack{-11, -101};
inline constexpr RowDepths kObstacle{-12, -97};
inline constexpr RowDepths kBridgeOrButton{-12, -92};  ///< Under a candy that comes down from the row above.
inline constexpr RowDepths kCandy{-13, std::nullopt};
inline constexpr double kCandyOnBottomRow = -103;
inline constexpr RowDepths kCageFront{-17, -107};

inline constexpr double kRainbow = -120;
inline constexpr double kAnimalOverRainbow = -121;
inline constexpr double kCandyOverRainbow = -122;
inline constexpr double kSparkle = -150;
inline constexpr double kPointer = -160;
inline constexpr double kCageBadge = -170;
inline constexpr double kDebris = -180;
inline constexpr double kItemMarker = -190;
inline constexpr double kSwirl = -200;
inline constexpr double kBottleCloud = -210;
inline constexpr double kTrayStrip = -430;
inline constexpr double kItemBag = -450;
inline constexpr double kItemIcon = -460;
/// Confetti and flung candy, which other screens use too.
inline constexpr double kCelebration = -900;

}  // namespace quibbins::depths
