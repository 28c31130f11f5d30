#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/geometry.h"

namespace quibbins {

// The build generates the members from the assets folder, into "assets/names.h". Sprite{} is no picture.
enum class Sprite : std::uint16_t;
enum class Font : std::uint16_t;
enum class Sound : std::uint16_t;

struct SpriteInfo {
  std::string_view name;
  std::string_view atlas;
  Box box;  ///< From the origin.
  int frames;
};

struct FontInfo {
  static constexpr char kFirstGlyph = ' ';
  static constexpr int kGlyphs = '~' - kFirstGlyph + 1;

  std::string_view name;
  Sprite glyphs;  ///< Each glyph's outline, then each glyph's fill.
  double capital_height;
  std::array<double, kGlyphs> advances;
};

struct SoundInfo {
  std::string_view name;
  std::string_view file;
  double seconds;
  bool is_music;
};

std::span<const SpriteInfo> all_sprites();
std::span<const FontInfo> all_fonts();
std::span<const SoundInfo> all_sounds();

inline const SpriteInfo& info(Sprite sprite) { return all_sprites()[static_cast<std::size_t>(sprite)]; }
inline const FontInfo& info(Font font) { return all_fonts()[static_cast<std::size_t>(font)]; }
inline const SoundInfo& info(Sound sound) { return all_sounds()[static_cast<std::size_t>(sound)]; }

}  // namespace quibbins
