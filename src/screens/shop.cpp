// Buying: the player drags an item from its shelf into the basket.
#include "screens/types.h"
#include "state/items.h"
#include "state/rooms.h"
#include "widgets/buttons.h"
#include "widgets/candy_total.h"

namespace quibbins {
namespace {

// Wider than the light drawn for it in kDropHint: an item let go at x 550, or past the left edge
// of the screen, still counts.
constexpr Box kDropZone{-kFar, 1400, 600, 1750};
constexpr Box kDropHint{15, 1400, 500, 1650};
constexpr Point kPurchaseBurst{kScreenCentre.x, 1700};
constexpr double kPriceRise = 150;
constexpr double kSignDepth = 0;
constexpr double kItemDepth = -300;
constexpr double kDrawerDepth = -310;

/// An item on its shelf. It follows the finger, and is bought if it is let go in the drop zone.
class ShopItem final : public GameObject {
 public:
  explicit ShopItem(const ItemKind* sold) : kind(*sold) {}

  bool affordable() const { return global.totalcandy >= kind.price(global); }
  bool in_drop_zone() const { return kDropZone.contains(position()); }

  const ItemKind& kind;
  bool clicked = false;

 private:
  void on_create() override {
    shape = Shape::picture();
    depth = kItemDepth;
    // Gives the item its picture and scale at once, so a draw before the first step finds them
    // set.
    on_step();
  }

  void on_press() override {
    global.tv = global.zender = true;
    global.picked = kind.word;
    clicked = true;
    play_effect(Sound::light_click);
  }

  void on_global_release() override {
    // The exchange ends the drag on any release, bought or not, and items that were not held fail
    // here before the other tests. The next step puts this one back on its shelf.
    if (std::exchange(clicked, false) && in_drop_zone() && affordable()) buy();
  }

  void on_step() override {
    move_to(clicked ? world.pointer() : shelf_);
    set_scale(clicked ? 1.35 : 1.2);
    sprite = global.picked == kind.word ? kind.glow_picture : kind.shop_picture;
  }

  void buy();

  const Point shelf_ = position();
};

/// Draws the candy total, the prices, the drop zone's light and what was just bought; and works the back
/// button.
class Shop_drawer final : public GameObject {
 public:
  void show_purchase(Sprite picture) {
    bought_picked = picture;
    feedback_alpha_ = 1;
    alarm[0] = 25;
  }

 private:
  void on_create() override {
    depth = kDrawerDepth;
    // Clears what a previous visit left, so the TV waits for a press in this one.
    global.tv = global.zender = false;
  }

  void on_global_press() override { back_.press(world.pointer_in(kCornerSignBox)); }
  void on_global_hold() override { back_.hold(world.pointer_in(kCornerSignBox)); }

  void on_global_release() override {
    if (!back_.release(world.pointer_in(kCornerSignBox))) return;
    play_effect(Sound::shop_back);
    world.go_to(kWorldMapRoom);
  }

  void on_step() override { bag_.step(); }

  void on_draw(Canvas& canvas) override {
    constexpr Rgb kYellow{255, 255, 0};
    constexpr Rgb kGreen{0, 200, 0};
    constexpr Rgb kRed{255, 0, 0};
    const auto* held = world.find<ShopItem>([](const ShopItem& item) { return item.clicked; });
    const bool invak = held != nullptr && held->in_drop_zone();
    const bool too_dear = invak && !held->affordable();

    bag_.draw_bag(canvas, too_dear ? Sprite::spr_bag_rood : Sprite::spr_bag);
    // Yellow while the held item is outside the zone, green inside it, and red inside it when the
    // candy falls short.
    if (held != nullptr) canvas.rectangle(kDropHint, too_dear ? kRed : invak ? kGreen : kYellow, 0.3);
    draw_corner_sign(canvas, Sprite::shop2_spr, back_.pressed);
    bag_.draw_total(canvas, global.totalcandy);
    for (const ShopItem& item : world.all<ShopItem>()) {
      draw_amount(canvas, item.kind.price(global), item.position() + Point{22, 168});
    }
    draw_purchase(canvas);
  }

  void draw_purchase(Canvas& canvas) {
    if (feedback_alpha_ == 0) return;
    canvas.sprite(bought_picked, kPurchaseBurst + Point{-50, 70}, {.alpha = feedback_alpha_});
    canvas.text(Font::Win_font, "+1", kPurchaseBurst + Point{120, 70},
                {.scale = 1.3, .alpha = feedback_alpha_});
    // Drawing also does the fading: after the 25 of the alarm, 0.05 a draw takes the alpha from 1
    // to 0 in about 20 draws.
    if (alarm[0] == kAlarmOff) approach(feedback_alpha_, 0, 0.05);
  }

  CandyTotal bag_;
  BoxButton back_;
  Sprite bought_picked{};
  double feedback_alpha_ = 0;
};

// Takes for granted that the caller has checked affordable(). price is a reference, so the candy
// has to be paid before the rise: with 1000 candy and a price of 300, 700 is left and the next one
// costs 450. Needs a Shop_drawer in the room.
void ShopItem::buy() {
  SavedNumber& price = kind.price(global);
  SavedNumber& count = kind.count(global);
  global.totalcandy -= price;
  price += kPriceRise;
  count += 1;
  save(count, price, global.totalcandy);
  for (int piece = 0; piece < 5; ++piece) world.create("bonuscandy", kPurchaseBurst);
  world.first<Shop_drawer>()->show_purchase(kind.picture);
}

class Shop_ini final : public GameObject {
  void on_create() override { global.picked = kNothingPicked; }
  void on_back_key() override { world.go_to(kWorldMapRoom); }
};

}  // namespace

void add_shop_types(Registry& types) {
  types.add<Shop_ini>("Shop_ini");
  types.add<Shop_drawer>("Shop_drawer");
  types.add<Prop>("buy_sign", Sprite::buy_sign, kSignDepth);
  // By reference, so that the items refer to the entries of kItemKinds itself and not to a loop
  // copy.
  for (const ItemKind& kind : kItemKinds) types.add<ShopItem>(kind.shop_type, &kind);
}

}  // namespace quibbins
