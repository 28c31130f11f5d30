// Pictures that must show whole, or lie where the finger is to go.
#include "support/playing.h"

namespace quibbins {
namespace {

constexpr double kBoardBottom = 1740;

/// Where the last frame drew an upright sprite.
Box drawn_box(const Playing& game, Sprite sprite) {
  // This takes the first mark of the sprite in the frame and ignores any rotation, so it suits a
  // sprite that is drawn once.
  const Canvas::SpriteMark mark = game.drawn(sprite).at(0);
  const Box& box = info(sprite).box;
  const Scale scale = mark.style.scale;
  return Box{box.left * scale.x, box.top * scale.y, box.right * scale.x, box.bottom * scale.y} + mark.at;
}

// Two opposite corners are enough, since the box and the view are both upright rectangles.
bool shows_whole(const Playing& game, Sprite sprite) {
  const Box box = drawn_box(game, sprite);
  const Box view = game.game().view.box();
  return view.contains({box.left, box.top}) && view.contains({box.right, box.bottom});
}

TEST(Layout, TheRucksackAndTheScoreBagShowWholeInBothViews) {
  for (const double zoomout : {0, 1}) {
    SCOPED_TRACE(zoomout);
    OnBoard game{"C1\nA1", save_with({{"zoomout", zoomout}})};
    game.step(60);
    ASSERT_EQ(game.global().zoomout, zoomout);
    EXPECT_TRUE(shows_whole(game, Sprite::bagpack_spr));
    const Box rucksack = drawn_box(game, Sprite::bagpack_spr);
    EXPECT_GE(rucksack.top, kBoardBottom - 20) << "only its handle reaches between the cells";

    game.press(game.on_screen(540, 1910));
    game.step(50);
    // This looks at the score bag while the finger is still down, before the release.
    EXPECT_TRUE(shows_whole(game, Sprite::spr_bag));
    game.release();

    game.tap(rucksack.centre());
    game.step(60);
    ASSERT_EQ(game.count("scroll_obj"), 9);
    EXPECT_TRUE(shows_whole(game, Sprite::bagpack_spr));
    // The box is measured anew here, because the one taken before the bag opened need not fit
    // where the bag is now.
    game.tap(drawn_box(game, Sprite::bagpack_spr).centre());
    game.step(10);
    EXPECT_EQ(game.count("scroll_obj"), 0);
  }
}

TEST(Layout, ADragThatEndsOnTheBottomRowDoesNotOpenTheRucksack) {
  for (const double x : {70, 120, 180, 240, 290}) {
    OnBoard game{"A1\n..\n..\n..\n..\n..\n..\n..\nC1"};
    game.step(60);
    // The candy starts in the ninth of ten rows, so this leads it down into the bottom one. The
    // finger then lifts one pixel above the board's lower edge, a height that the rucksack's
    // handle may reach.
    game.lead(1, "D");
    game.move({x, kBoardBottom - 1});
    game.release();
    game.step();
    EXPECT_EQ(game.count("scroll_obj"), 0) << x;
  }
}

TEST(Layout, AnItemDroppedAnywhereOnTheShopsSignIsBought) {
  Playing game(save_with({{"totalcandy", 9000}}));
  game.enter(kShopRoom);
  game.step();
  const Box sign = drawn_box(game, Sprite::buy_sign);
  // Two opposite corners stand for the whole sign. Each drop buys one bomb, which makes the 2
  // below.
  for (const Point corner : {Point{sign.left, sign.top}, Point{sign.right, sign.bottom}}) {
    game.press(game.the("bomb_ShopObj").position());
    game.move(corner);
    game.release();
  }
  EXPECT_EQ(game.global().bom_items, 2);
}

}  // namespace
}  // namespace quibbins
