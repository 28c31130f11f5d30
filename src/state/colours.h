#pragma once

#include <array>
#include <string_view>

#include "runtime/catalogue.h"

namespace quibbins {

/// In the order of the palette, and of every numbered family of coloured objects.
enum class Colour { red, blue, green, purple, yellow, orange };
inline constexpr int kColourCount = 6;

inline constexpr std::array<std::string_view, kColourCount> kColourWords{"red",    "blue",   "green",
                                                                         "purple", "yellow", "orange"};

/// A colour's number in a family, from 1.
constexpr int number_of(Colour colour) { return static_cast<int>(colour) + 1; }
constexpr Colour colour_numbered(int number) { return static_cast<Colour>(number - 1); }

/// That colour's form of a picture that comes in six, given the red one.
constexpr Sprite in_colour(Sprite red, Colour colour) {
  return static_cast<Sprite>(static_cast<int>(red) + static_cast<int>(colour));
}

}  // namespace quibbins
