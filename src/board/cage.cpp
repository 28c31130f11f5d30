#include "board/cage.h"

#include "board/depths.h"
#include "board/trail_cell.h"
#include "board/types.h"

namespace quibbins {
namespace {

/// A cage, its back and its button have the colour of their number.
Sprite picture_for(const Instance& piece, Sprite red) {
  return in_colour(red, colour_numbered(piece.type.number));
}

/// The bars behind a caged candy.
class CageBack final : public GameObject {
  void on_create() override {
    sprite = picture_for(*this, Sprite::cage_back);
    depth = depths::kCageBack.at(y).value_or(depth);
  }
};

}  // namespace

void Gate::on_create() {
  back_ = world.create<CageBack>(position(), type.number);
  sprite = picture_for(*this, Sprite::spr_hekfront);
  depth = depths::kCageFront.at(y).value_or(depth);
  badge_ = world.create("cage_badge", position());
  badge_->sprite = picture_for(*this, Sprite::cage_badge);
}

void Gate::open() {
  animate(picture_for(*this, Sprite::spr_hekremoveANI));
  back_.destroy();
  badge_.destroy();
  alarm[0] = 11;
}

void CageButton::on_create() {
  sprite = picture_for(*this, Sprite::cage_button);
  shape = kPieceShape;
  depth = depths::kBridgeOrButton.at(y).value_or(depth);
}

void CageButton::on_step() {
  Candy* candy = locked ? nullptr : pressed_by();
  if (candy == nullptr) return;

  for (Gate& gate : world.all<Gate>()) {
    if (gate.type.number == type.number) gate.open();
  }
  candy->hold_score_candies();
  candy->commit_trail();
  destroy();
}

/// A picture that cuts the corner or flies over presses nothing. A fast drag may be past it already.
Candy* CageButton::pressed_by() const {
  if (const auto* trail = world.at<TrailCell>(position())) return &*trail->belongs_head;
  return world.find<Candy>([this](const Candy& candy) { return candy.cell == position() && meets(candy); });
}

void CageButton::on_destroy() {
  for (const double aside : {40, -40}) world.create("wolk_obj", position() + Point{aside, 20});
}

void add_cage_types(Registry& types) {
  types.add_family<Gate>("obj_Gate", kColourCount, "obj_rock");
  types.add_family<CageBack>("Obj_Gate_back", kColourCount);
  types.add<Prop>("cage_badge", Sprite::cage_badge, depths::kCageBadge);
  types.add_family<CageButton>("obj_Button", kColourCount, "anobj_Button");
}

}  // namespace quibbins
