#pragma once

#include <span>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/random.h"

namespace quibbins {

struct ParticleType {
  /// Drawn evenly, once for each particle.
  struct Range {
    double low, high;
  };
  struct Shade {
    Rgb colour;
    double alpha;
  };

  Sprite sprite;
  Range size;
  std::span<const Shade> shades;  ///< Two or more, spread evenly over a particle's life.
  Range speed;
  Range direction;
  double gravity;  ///< Downward.
  int life;
};

/// The glowing particles that one point has given off.
class ParticleSystem {
 public:
  /// It streams `per_frame` particles in each of its first `frames` steps.
  ParticleSystem(const ParticleType& type, Point source, int per_frame, int frames)
      : type_(type), source_(source), per_frame_(per_frame), frames_left_(frames) {}

  void step(Random& random);
  void draw(Canvas& canvas) const;

 private:
  /// Its flight is worked out from its age, so nothing is stored from frame to frame.
  struct Particle {
    Point velocity;
    double size;
  };
  /// The particles that were born in one frame.
  struct Brood {
    int age;
    std::vector<Particle> particles;
  };

  ParticleType::Shade shade_at(int age) const;

  const ParticleType& type_;
  Point source_;
  int per_frame_;
  int frames_left_;
  std::vector<Brood> broods_;
};

}  // namespace quibbins
