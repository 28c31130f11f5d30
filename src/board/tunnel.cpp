#include "board/tunnel.h"

#include "board/depths.h"
#include "board/types.h"

namespace quibbins {
namespace {

constexpr std::array kPairPictures{Sprite::hole1, Sprite::hole2, Sprite::hole3,
                                   Sprite::hole4, Sprite::hole5, Sprite::hole6};

constexpr int pair_of(int mouth) { return (mouth + 1) / 2; }

}  // namespace

void Mouth::on_create() {
  sprite = kPairPictures[pair_of(type.number) - 1];
  shape = kPieceShape;
  depth = depths::kMouth;
}

void Mouth::on_step() {
  for (Candy& candy : world.all<Candy>()) Hole_Step(candy);
  if (pair().hole_blocked && world.meeting<Candy>(*this) == nullptr &&
      world.meeting<Candy>(partner()) == nullptr) {
    pair().hole_blocked = false;
  }
}

void Mouth::Hole_Step(Candy& candy) {
  if (!meets(candy) || candy.eaten) return;
  pair().hole_blocked = true;
  if (!swallows(candy)) return;
  candy.block = false;
  candy.cell = partner().position();
  candy.move_to(candy.cell);
}

/// A candy that has come out here, or whose picture only slides across this mouth, has not gone into it.
bool Mouth::swallows(const Candy& candy) {
  const bool gone_in = candy.block && candy.cell == position() && !candy.flying();
  return gone_in && !candy.clicked && !pair().block_holes && !pair().block_holes_golden_candy;
}

bool Mouth::occupied(const Candy& asker) {
  // The flag follows the pictures, which lag behind a candy that has only just gone in. A run of bridges that
  // ends at either mouth holds it for the candy that it carries.
  const auto at = [&asker](const Candy& candy, Point end) {
    return candy.cell == end || (&candy != &asker && candy.holds(end));
  };
  return pair().hole_blocked || world.find<Candy>([&](const Candy& candy) {
    return !candy.flying() && (at(candy, position()) || at(candy, partner().position()));
  }) != nullptr;
}

bool is_occupied_mouth(const World& world, Point cell, const Candy& asker) {
  auto* mouth = world.at<Mouth>(cell);
  return mouth != nullptr && mouth->occupied(asker);
}

void add_tunnel_types(Registry& types) {
  for (int mouth = 1; mouth <= 2 * std::ssize(kPairPictures); ++mouth) {
    types.add<Mouth>({family_name("obj_hole", mouth), family_name("anHole_obj", pair_of(mouth)), mouth});
  }
}

}  // namespace quibbins
