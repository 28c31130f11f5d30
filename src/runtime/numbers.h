#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quibbins {

/// All of the game's timing is counted in frames.
inline constexpr int kFramesPerSecond = 30;

/// Equal but for the small error that repeated steps add up.
constexpr bool nearly(double a, double b) {
  constexpr double kTolerance = 1e-5;
  return a - b < kTolerance && b - a < kTolerance;
}

/// Moves `value` one step toward `target`, ending on it exactly. True once it is there.
constexpr bool approach(double& value, double target, double step) {
  const double gap = value < target ? target - value : value - target;
  if (gap < step || nearly(gap, step)) {
    value = target;
    return true;
  }
  value += value < target ? step : -step;
  return false;
}

/// The nearest whole number; a half goes to the even neighbour.
double round_to_even(double value);

/// A number as the player reads it: "1200", with no separators and no exponent.
std::string number_text(double value);

/// The finite number that the whole text spells, in any locale.
std::optional<double> parse_number(std::string_view text);

/// The text without the blanks around it.
std::string_view trimmed(std::string_view text);

}  // namespace quibbins
