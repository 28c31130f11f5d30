/*
 * Emits particles in broods, one per step while frames_left_ lasts, and computes their places and
 * shades from the brood's age when drawing. A particle keeps only its starting velocity and size.
 * The ParticleType is held by reference, so it must outlive the system.
 */
#include "runtime/particles.h"

#include <cmath>

namespace quibbins {

void ParticleSystem::step(Random& random) {
  for (Brood& brood : broods_) ++brood.age;
  // Ageing and removal come before the birth, so a new brood is first drawn at age 0 and the last
  // drawn age is life - 1.
  std::erase_if(broods_, [this](const Brood& brood) { return brood.age >= type_.life; });
  if (frames_left_ == 0) return;
  --frames_left_;

  const auto draw = [&](ParticleType::Range range) { return random.between(range.low, range.high); };
  broods_.push_back({0, std::vector<Particle>(per_frame_)});
  for (Particle& particle : broods_.back().particles) {
    const double direction = draw(type_.direction);
    particle = {offset_towards(direction, draw(type_.speed)), draw(type_.size)};
  }
}

void ParticleSystem::draw(Canvas& canvas) const {
  for (const auto& [age, particles] : broods_) {
    const auto [colour, alpha] = shade_at(age);
    // Sums a fall that grows by one gravity each frame: gravity 2 at age 3 gives 2 + 4 + 6 = 12.
    const Point fallen = source_ + Point{0, type_.gravity * age * (age + 1) / 2};
    auto mark = canvas.add_particles(type_.sprite, particles.size()).begin();
    for (const Particle& particle : particles) {
      const Point at = fallen + particle.velocity * age;
      *mark++ = {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(particle.size),
                 colour, static_cast<std::uint8_t>(alpha * 255)};
    }
  }
}

ParticleType::Shade ParticleSystem::shade_at(int age) const {
  // With three shades and a life of 20, age 5 gives 0.5, halfway between the first two. Age stays
  // below life, so the shade after `before` exists.
  const double place = static_cast<double>(age * (type_.shades.size() - 1)) / type_.life;
  const auto before = static_cast<std::size_t>(place);
  const auto mix = [&](double from, double to) { return from + (to - from) * (place - std::floor(place)); };
  const auto channel = [&](double from, double to) { return static_cast<std::uint8_t>(mix(from, to)); };
  const auto& [from, from_alpha] = type_.shades[before];
  const auto& [to, to_alpha] = type_.shades[before + 1];
  return {{channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)},
          mix(from_alpha, to_alpha)};
}

}  // namespace quibbins
