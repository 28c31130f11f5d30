/*
 * Records what a frame shows as a list of marks, in the order of the calls, so later ones lie in
 * front. Text is broken into one sprite mark per glyph and layer, while particles sit in a shared
 * array to which their marks refer by position.
 */
#include "runtime/canvas.h"

namespace quibbins {
namespace {

int glyph_of(char character) {
  const int glyph = character - FontInfo::kFirstGlyph;
  // 'A' is 65 - 32 = 33. Whatever lies outside the font, such as a line break, becomes '?'.
  return glyph >= 0 && glyph < FontInfo::kGlyphs ? glyph : '?' - FontInfo::kFirstGlyph;
}

/// Where the pen starts, from the anchor.
Point pen_offset(Font font, std::string_view text, Anchor anchor) {
  switch (anchor) {
    // The pen runs halfway up the capitals, so a top corner lies half their height above it.
    case Anchor::top_left: return {0, info(font).capital_height / 2};
    case Anchor::left: return {};
    case Anchor::centre: return {-text_width(font, text) / 2, 0};
    case Anchor::right: return {-text_width(font, text), 0};
  }
  return {};
}

}  // namespace

double text_width(Font font, std::string_view text) {
  double width = 0;
  for (const char character : text) width += info(font).advances[glyph_of(character)];
  return width;
}

void Canvas::sprite(Sprite sprite, Point at, const SpriteStyle& style) {
  if (sprite == Sprite{} || style.alpha <= 0) return;
  // The huge box stands for the whole sprite.
  marks_.emplace_back(SpriteMark{sprite, at, style, Box::around({}, kFar)});
}

void Canvas::sprite_part(Sprite sprite, const Box& part, Point at, double alpha) {
  // With a sprite box that starts at (-10, -20), a part from (5, 5) is shown from (-5, -15).
  // Placed at (100, 100), the mark goes to (105, 115).
  const Box shown = part + Point{info(sprite).box.left, info(sprite).box.top};
  marks_.emplace_back(SpriteMark{sprite, at - Point{shown.left, shown.top}, {.alpha = alpha}, shown});
}

void Canvas::rectangle(const Box& box, Rgb colour, double alpha) {
  if (alpha > 0) marks_.emplace_back(RectangleMark{box, colour, alpha});
}

void Canvas::text(Font font, std::string_view text, Point at, const TextStyle& style) {
  if (text.empty()) return;
  texts_.emplace_back(text);
  // All the outlines go first, so that none covers a neighbouring letter.
  for (const int layer : {0, FontInfo::kGlyphs}) {
    Point pen = at + pen_offset(font, text, style.anchor) * style.scale;
    for (const char character : text) {
      const int glyph = glyph_of(character);
      // With 95 glyphs, the outline of 'A' is frame 33 and its fill is 95 + 33 = 128.
      sprite(info(font).glyphs, pen, {.frame = layer + glyph, .scale = style.scale, .alpha = style.alpha});
      pen.x += info(font).advances[glyph] * style.scale;
    }
  }
}

void Canvas::picture(int picture, const Box& box, double alpha) {
  marks_.emplace_back(PictureMark{picture, box, alpha});
}

std::span<Canvas::Particle> Canvas::add_particles(Sprite sprite, std::size_t count) {
  marks_.emplace_back(ParticleMark{sprite, particles_.size(), count});
  particles_.resize(particles_.size() + count);
  // Growing the array can move it, so the span holds only until the next call or clear.
  return std::span(particles_).last(count);
}

void Canvas::clear() {
  marks_.clear();
  particles_.clear();
  texts_.clear();
}

}  // namespace quibbins
