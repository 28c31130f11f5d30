/*
 * Plays the shop through touches: dragging items to buy them, the television that shows the
 * pressed item's channel, and the walking shopkeeper. `InShop` puts the candy into the save text
 * before the game starts and then enters the shop. Purchases are judged after a relaunch where
 * saving matters, and by the live game elsewhere.
 */
#include "state/items.h"
#include "support/playing.h"

namespace quibbins {
namespace {

struct InShop : Playing {
  explicit InShop(double candy) : Playing(save_with({{"totalcandy", candy}})) { enter(kShopRoom); }

  // Leaves the finger down, so a test can look at the frame with the item in hand before it calls
  // `release`.
  void carry(std::string_view item, Point to) {
    press(the(item).position());
    move(to);
  }
};

TEST(Shop, ATotalEqualToThePriceBuysAndOneLessChangesNothing) {
  for (const ItemKind& kind : kItemKinds) {
    // With a price of 200, a total of 200 leaves 0 candy, one item and a price of 350, while 199
    // leaves everything as it was and draws the red bag once during the drag.
    for (const int short_by : {0, 1}) {
      Globals first_run;
      const double price = kind.price(first_run);
      InShop game(price - short_by);
      game.carry(kind.shop_type, {250, 1500});
      EXPECT_EQ(game.drawn(Sprite::spr_bag_rood).size(), short_by);
      game.release();
      // The values below come from the save file, so a purchase made in memory alone would fail.
      game.relaunch();
      EXPECT_EQ(kind.count(game.global()), 1 - short_by) << kind.word;
      EXPECT_EQ(kind.price(game.global()), short_by == 0 ? price + 150 : price);
      EXPECT_EQ(game.global().totalcandy, short_by == 0 ? 0 : price - 1);
    }
  }
}

TEST(Shop, OnlyADropInsideTheZoneBuys) {
  // The pairs close in on three edges: the right one lies between 550 and 600, the upper between
  // 1400 and 1500, the lower between 1700 and 1750.
  const std::pair<Point, bool> cases[] = {{{550, 1500}, true},
                                          {{200, 1700}, true},
                                          {{600, 1500}, false},
                                          {{200, 1400}, false},
                                          {{200, 1750}, false}};
  for (const auto& [place, buys] : cases) {
    InShop game(1000);
    game.carry("bomb_ShopObj", place);
    game.release();
    EXPECT_EQ(game.global().bom_items, buys) << place.x << ", " << place.y;
    EXPECT_EQ(std::ranges::count(game.texts(), "+1"), buys);
    EXPECT_EQ(game.room(), kShopRoom);
  }
}

TEST(ShopTv, LandsAndShowsTheChannelOfTheLastItemPressed) {
  InShop game(0);
  game.step(100);
  EXPECT_EQ(game.the("shop_tv").y, -500);
  game.tap("bomb_ShopObj");
  game.tap("bottle_ShopObj");
  game.step(33);
  EXPECT_EQ(game.times_heard(Sound::tv_landing), 1);
  // Channels are also found under the name `eenzender`, as the `zender4` check below shows, so a
  // count of 0 means that no channel is on yet.
  EXPECT_EQ(game.count("eenzender"), 0);
  game.step(22);
  EXPECT_EQ(game.the("zender2").yscale, 1.055);
  EXPECT_EQ(game.the("zender2").y, 1215);

  game.tap("bottle_ShopObj");
  EXPECT_EQ(game.the("eenzender").yscale, 1.055);
  game.tap("schaar_ShopObj");
  EXPECT_EQ(game.the("eenzender").type.name, "zender4");
}

TEST(ShopTv, TheZoomComesBackAtAReleaseFromTenFramesOn) {
  InShop game(0);
  game.tap("bomb_ShopObj");
  game.step(70);
  game.tap("Shop_vergroot_button");
  game.step(7);
  game.tap(Point{600, 1000});
  // The first tap comes too early and must leave the view zoomed in. The same tap again restores
  // the full width.
  EXPECT_EQ(game.game().view.corner(), kScreenCentre);
  game.tap(Point{600, 1000});
  EXPECT_EQ(game.game().view.width, kScreenWidth);
}

TEST(ShopKeeper, TurnsAtBothEndsOfHisWalkForEver) {
  InShop game(0);
  for (int walk = 0; walk < 3; ++walk) {
    // The first walk takes one frame more, so the turns are checked at frames 385, 769 and 1153.
    game.step(384 + (walk == 0 ? 1 : 0));
    EXPECT_EQ(game.the("worm_shopkeeper").xscale, walk % 2 == 0 ? -2 : 2);
  }
}

}  // namespace
}  // namespace quibbins
