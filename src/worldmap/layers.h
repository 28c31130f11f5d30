#pragma once

/// What draws over what on the world map and in a group room, from back to front. Castles and stones are at
/// 0.
namespace quibbins::depths {

inline constexpr double kDoor = -1;
inline constexpr double kStoneNumber = -1;
inline constexpr double kFace = -10;  ///< Each later face on a spot is one nearer.
inline constexpr double kEnlargedFace = -30;
inline constexpr double kLockedNotice = -40;
inline constexpr double kDisplay = -100;
inline constexpr double kPresent = -200;
inline constexpr double kDialog = -300;
inline constexpr double kDialogButton = -310;

}  // namespace quibbins::depths
