#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/catalogue.h"
#include "runtime/geometry.h"

namespace quibbins {

struct Rgb {
  std::uint8_t red, green, blue;
};
inline constexpr Rgb kBlack{0, 0, 0};

/// One number for both axes, or {x, y}. A negative one mirrors.
struct Scale {
  constexpr Scale(double both = 1) : x(both), y(both) {}  // NOLINT(google-explicit-constructor)
  constexpr Scale(double horizontal, double vertical) : x(horizontal), y(vertical) {}
  double x, y;
};

struct SpriteStyle {
  int frame = 0;  ///< Wraps round, so a frame counter animates the sprite.
  Scale scale = 1;
  double angle = 0;
  double alpha = 1;  ///< Above 1 draws as 1, below 0 as nothing.
};

/// Which point of a text is given. All but `top_left` lie halfway up its capitals.
enum class Anchor { top_left, left, centre, right };

struct TextStyle {
  Anchor anchor = Anchor::centre;
  double scale = 1;
  double alpha = 1;
};

double text_width(Font font, std::string_view text);

/// What a frame shows, as a list from back to front in room pixels. The game writes it and a renderer reads
/// it.
class Canvas {
 public:
  struct SpriteMark {
    Sprite sprite;
    Point at;
    SpriteStyle style;
    Box part;  ///< What shows of it, from its origin.
  };
  struct RectangleMark {
    Box box;
    Rgb colour;
    double alpha;
  };
  struct PictureMark {
    int picture;
    Box box;
    double alpha;
  };
  struct Particle {
    float x, y, scale;
    Rgb colour;
    std::uint8_t alpha;
  };
  /// A run of `particles()`, each a tinted copy of one sprite, added to what is behind it.
  struct ParticleMark {
    Sprite sprite;
    std::size_t first, count;
  };
  using Mark = std::variant<SpriteMark, RectangleMark, PictureMark, ParticleMark>;

  void sprite(Sprite sprite, Point at, const SpriteStyle& style = {});
  /// Draws `part` of the first sub-image, measured from its top-left corner, with the part's own corner at
  /// `at`.
  void sprite_part(Sprite sprite, const Box& part, Point at, double alpha = 1);
  void rectangle(const Box& box, Rgb colour, double alpha);
  void text(Font font, std::string_view text, Point at, const TextStyle& style = {});
  /// A picture of the `Pictures` service, stretched over a box.
  void picture(int picture, const Box& box, double alpha);
  /// Makes room for particles, for the caller to fill in.
  std::span<Particle> add_particles(Sprite sprite, std::size_t count);

  void clear();
  const std::vector<Mark>& marks() const { return marks_; }
  const std::vector<Particle>& particles() const { return particles_; }
  const std::vector<std::string>& texts() const { return texts_; }

  View view;

 private:
  std::vector<Mark> marks_;
  std::vector<Particle> particles_;
  std::vector<std::string> texts_;
};

}  // namespace quibbins
