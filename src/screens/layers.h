#pragma once

/// What draws over what in the options room, from back to front.
namespace quibbins::depths {

inline constexpr double kCloud = 60;
inline constexpr double kScenery = 40;
inline constexpr double kLeaf = 30;
inline constexpr double kLogo = 20;
inline constexpr double kBoard = 10;
inline constexpr double kSliders = 0;
inline constexpr double kControl = -10;
inline constexpr double kDim = -100;
inline constexpr double kQuestion = -110;
inline constexpr double kAnswer = -120;

}  // namespace quibbins::depths
