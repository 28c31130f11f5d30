/*
 * Tries the items of the tray: how the tray opens and closes, what each item may be dropped on,
 * what a use costs, and what happens when an item is refused, dropped too late or caught in
 * flight. The tests begin with an open tray holding two of each item, so a saved count of 2 means
 * unused and 1 means used once. A press on the board shuts the tray.
 */
#include "board/item_icon.h"
#include "board/item_tray.h"
#include "support/with_tray.h"

namespace quibbins {
namespace {

using testing::ElementsAre;

TEST(ItemTray, TakesTheWholeRoomWhileOpenAndClosesAtAPressOnTheBoard) {
  WithTray game{"C1 .. A1"};
  EXPECT_EQ(game.the("bagpack_obj").position(), (Point{970, 1785}));
  EXPECT_EQ(game.count("scroll_obj"), 9);
  EXPECT_EQ(game.the("portablebridge_item_obj").x, 750);
  EXPECT_EQ(game.game().view.width, kScreenWidth);
  EXPECT_THAT(game.texts(), testing::Contains("2").Times(5));

  game.lead(1, "R");
  game.step(10);
  EXPECT_EQ(game.count("scroll_obj") + game.count("bom_item_obj"), 0);
  // The tray's things are gone, but the view stays wide until the release, so the board does not
  // shift under the finger.
  EXPECT_TRUE(game.global().zoomout) << "the view waits for the finger";
  game.release();
  EXPECT_FALSE(game.global().zoomout);
  // Unlike a tap on the bag, a press on the board shuts the tray without a sound.
  EXPECT_EQ(game.times_heard(Sound::tray_close), 0);
}

TEST(Items, OneThatIsDroppedOnTheWrongThingFliesBackUnused) {
  const std::pair<Item, int> cases[] = {{Item::clippers, 0}, {Item::clippers, 4}, {Item::bomb, 2},
                                        {Item::bomb, 4},     {Item::bomb, 6},     {Item::golden_candy, 0},
                                        {Item::bridge, 2},   {Item::bridge, 8}};
  WithTray game{"() .. %% .. || .. G1\n..\nC1 .. A1"};
  for (int refusals = 0; const auto& [item, column] : cases) {
    const Point slot = game.the(kind_of(item).icon_type).position();
    game.use(item, {column, 0});
    game.step(16);
    EXPECT_EQ(game.the(kind_of(item).icon_type).position(), slot);
    EXPECT_EQ(game.saved_count(item), 2);
    // The click is counted over the whole test, so each refusal must add exactly one.
    EXPECT_EQ(game.times_heard(Sound::confirm_click), ++refusals);
  }
  // The four obstacles in the top row are counted together, so 4 means that no refused item
  // removed one.
  EXPECT_EQ(game.count("obj_rock"), 4);
}

TEST(Items, TheClippersCutAtOnceTheBombTakesNineFramesAndEachUseIsSaved) {
  WithTray game{"C1 %% .. () .. %% A1"};
  game.hold_over(Item::clippers, centre_of({1, 0}) + Point{20, 20});
  // The finger is 20 pixels off the centre both ways, but the marker snaps to the middle of the
  // cell.
  EXPECT_EQ(game.the("select_obj").position(), centre_of({1, 0}));
  game.release();
  EXPECT_EQ(game.count("small_leaf"), 7);
  EXPECT_EQ(game.saved_count(Item::clippers), 1);

  game.use(Item::bomb, {3, 0});
  game.step(8);
  // The clippers have already removed one of the three obstacles. The second goes on the ninth
  // frame after the bomb is dropped, not on the eighth.
  EXPECT_EQ(game.count("obj_rock"), 2);
  game.step();
  EXPECT_EQ(game.count("obj_rock"), 1);

  game.use(Item::clippers, {5, 0});
  game.step(2);
  // This was the second pair of clippers, so their icon goes away and the bomb's moves up into the
  // first slot at 150.
  EXPECT_EQ(game.count("heggenschaar_item_obj") + game.count("select_obj"), 0);
  EXPECT_EQ(game.the("bom_item_obj").x, 150);
  // The way to the animal runs through columns 1, 3 and 5, so it is open only if all three
  // obstacles are gone.
  EXPECT_TRUE(game.drag(1, "RRRRRR"));
}

TEST(Items, APlacedBridgeCarriesLikeAFixedOne) {
  WithTray game{".. C2\nC1 .. A1\n.. A2"};
  game.use(Item::bridge, {1, 1});
  game.step(10);
  // The cell already has a bridge, so the second one is refused and the count stays at 1.
  game.use(Item::bridge, {1, 1});
  EXPECT_EQ(game.saved_count(Item::bridge), 1);
  game.drag(1, "RR");
  // Candy 2 goes down through {1,1}, where candy 1 has just passed from left to right. The two
  // trails may cross there only because of the bridge.
  game.drag(2, "DD");
  EXPECT_TRUE(game.global().playerwon);
}

TEST(Items, ARestingOneReachesNoPieceOfTheBottomRow) {
  WithTray game{"C1\n..\n..\n..\n..\n..\n..\n..\n..\n%% () () A1 () () %% ()"};
  // This taps an icon without dragging it. The bottom row holds pieces that the tools could work
  // on, yet nothing may be spent.
  game.tap(Point{880, 1880});
  for (const ItemKind& kind : kItemKinds) EXPECT_EQ(kind.count(game.global()), 2) << kind.word;
}

TEST(Items, AGoldenCandyFliesACagedCandyOverABridgeWithoutATrail) {
  WithTray game{"C1G1 == .. == A1\nC2 .. .. .. A2"};
  game.candy(1).old_angle = 0;
  game.use(Item::golden_candy, {4, 0});
  EXPECT_EQ(game.candy(1).alpha, 1);
  EXPECT_EQ(game.count("candy_drawer"), 0);
  game.step(25);
  EXPECT_TRUE(game.candy(1).eaten);
  // Neither number can be negative, so a sum of 0 means no trail and no score.
  EXPECT_EQ(game.count("anTrace_obj") + game.global().ingamescore, 0);

  // The animal has had its candy by now, so a second golden candy finds no target there and goes
  // back without the click of a refusal.
  game.use(Item::golden_candy, {4, 0});
  EXPECT_EQ(game.saved_count(Item::golden_candy), 1);
  EXPECT_EQ(game.times_heard(Sound::confirm_click), 0);
}

TEST(Items, ATargetThatAnItemAlreadyServesIsNoTargetAndCostsNothing) {
  const struct {
    Item first;
    Cell first_on;
    Item second;
    Cell second_on;
  } cases[] = {{Item::golden_candy, {7, 0}, Item::golden_candy, {7, 0}},
               {Item::bomb, {1, 0}, Item::bomb, {1, 0}},
               {Item::golden_candy, {7, 0}, Item::bottle, {3, 4}}};
  for (const auto& [first, first_on, second, second_on] : cases) {
    WithTray game{"C1 () .. .. .. .. .. A1"};
    const std::string_view icon = kind_of(second).icon_type;
    const Point slot = game.the(icon).position();
    game.use(first, first_on);
    game.hold_over(second, centre_of(second_on));
    EXPECT_EQ(game.count("select_obj"), 0) << icon;
    game.release();
    game.step(16);
    // When both items are the same, the first use has already taken one from the count. When they
    // differ, the second kind is untouched at 2.
    EXPECT_EQ(game.saved_count(second), first == second ? 1 : 2) << icon;
    // This must hold before the icon is looked up again below, as there would be no single icon to
    // find otherwise.
    ASSERT_EQ(game.count(icon), 1) << icon;
    EXPECT_EQ(game.the(icon).position(), slot) << icon;
    EXPECT_EQ(game.times_heard(Sound::confirm_click), 0) << icon;
    EXPECT_EQ(game.times_heard(Sound::bomb), first == Item::bomb ? 1 : 0) << icon;
    EXPECT_FALSE(game.global().nopointsawarded) << icon;
  }
}

TEST(Items, NoneIsTakenOnceTheLevelIsWon) {
  const std::pair<Item, Cell> cases[] = {
      {Item::bottle, {4, 5}}, {Item::bomb, {0, 1}}, {Item::clippers, {1, 1}}, {Item::bridge, {3, 3}}};
  for (const auto& [item, cell] : cases) {
    WithTray game{"C1 .. .. .. .. .. .. A1\n() %%"};
    game.use(Item::golden_candy, {7, 0});
    // The item is held over a good target before the win and let go just after it, so only the win
    // can be the reason for the refusal.
    game.hold_over(item, centre_of(cell));
    while (!game.global().playerwon) game.step();
    game.release();
    game.step();
    EXPECT_EQ(game.saved_count(item), 2) << kind_of(item).word;
    // One number covers all four items. The board starts with two obstacles: a bomb or clippers
    // that worked would leave 1, and a bridge or bottle that worked would make 3.
    EXPECT_EQ(game.count("obj_rock") + game.count("obj_Bridge_item") + game.count("bottle_active_obj"), 2)
        << kind_of(item).word;
    EXPECT_FALSE(game.global().nopointsawarded) << kind_of(item).word;
  }
}

/// The restart's wipe is coming down, and what an item brought would go with the level: the bag stays shut.
TEST(Items, NoneIsTakenOnceARestartIsAsked) {
  const std::pair<Item, Cell> cases[] = {{Item::clippers, {1, 1}},
                                         {Item::bomb, {0, 1}},
                                         {Item::golden_candy, {7, 0}},
                                         {Item::bottle, {4, 5}},
                                         {Item::bridge, {3, 3}}};
  for (const auto& [item, cell] : cases) {
    WithTray game{"C1 .. .. .. .. .. .. A1\n() %%\nC2 .. .. .. .. .. .. A2"};
    game.tap("Restart_button");
    // The tray was opened when the test began, so the count is compared with this value and not
    // with zero.
    const int opened = game.times_heard(Sound::tray_open);
    game.tap("bagpack_obj");
    // With the bag shut there is no icon to pick up. Were the bag to open by mistake, the item
    // would be used and the checks below would fail.
    if (game.count(kind_of(item).icon_type) > 0) game.use(item, cell);
    EXPECT_EQ(game.times_heard(Sound::tray_open), opened) << kind_of(item).word;
    game.step(40);
    EXPECT_EQ(game.saved_count(item), 2) << kind_of(item).word;
    EXPECT_FALSE(game.global().playerwon) << kind_of(item).word;
    // After the restart both obstacles stand and the wipe has gone, which gives 2 + 0.
    EXPECT_EQ(game.count("obj_rock") + game.count("obj_Blok2"), 2) << kind_of(item).word << ": restarted";
  }
}

/// An icon dropped on nothing flies back, and lands on its right-hand neighbour, which has slid into its slot
/// while it was away. A press there takes only the icon that the player sees on top; and one that is flying
/// back over a candy on the bottom row takes the icon alone.
TEST(Items, APressTakesOnlyWhatIsOnTopWhereAnIconLies) {
  // The bridge is left out because it comes last and has no neighbour on its right.
  for (const Item item : {Item::clippers, Item::bomb, Item::golden_candy, Item::bottle}) {
    WithTray game{"C1 .. .. .. .. .. .. A1\n..\nC2 %% () .. .. .. .. A2"};
    const auto& dropped = dynamic_cast<const ItemIcon&>(game.the(kind_of(item).icon_type));
    const auto& neighbour = dynamic_cast<const ItemIcon&>(
        game.the(kind_of(static_cast<Item>(static_cast<int>(item) + 1)).icon_type));
    const Point slot = dropped.position();
    game.press(slot);
    game.step();
    game.move(slot + Point{190, -175});
    game.step(3);
    game.release();
    const auto apart = [&] { return distance(dropped.position(), neighbour.position()); };
    // This waits until the two icons lie within a pixel of each other, and gives up after 30
    // frames so that a failure cannot hang the test.
    for (int frame = 0; frame < 30 && apart() > 1; ++frame) game.step();
    ASSERT_LT(apart(), 1) << dropped.kind.word;

    Sprite on_top = Sprite::none;
    // The marks come in the order of drawing, so the last match is the picture that the player
    // sees on top.
    for (const Canvas::Mark& mark : game.game().canvas().marks()) {
      const auto* picture = std::get_if<Canvas::SpriteMark>(&mark);
      if (picture != nullptr && distance(picture->at, dropped.position()) < 1) on_top = picture->sprite;
    }
    game.press(dropped.position());
    game.move(centre_of({7, 0}));
    game.step();
    const auto follows = [&](const Instance& icon) { return icon.position() == game.game().pointer(); };
    // Comparing two truth values for inequality asks that exactly one of them be true.
    EXPECT_NE(follows(dropped), follows(neighbour)) << dropped.kind.word << ": one of them, not both";
    EXPECT_EQ((follows(dropped) ? dropped : neighbour).kind.picture, on_top) << dropped.kind.word;

    game.release();
    double spent = 0;
    // Adds up how many of each kind are missing from the starting two. One drop on the animal may
    // use one item at most.
    for (const ItemKind& kind : kItemKinds) spent += 2 - kind.count(game.global());
    EXPECT_LE(spent, 1) << dropped.kind.word;
  }

  WithTray game{"C1 .. .. .. .. .. .. A1\n..\n..\n..\n..\n..\n..\n..\n..\n.. .. .. C2 .. .. .. A2"};
  Instance& golden = game.the("golden_candy_obj");
  const Point slot = golden.position();
  game.press(slot);
  game.move(slot + Point{150, -225});
  game.release();
  // Makes sure that the icon really is over the candy, or the press below would prove nothing.
  ASSERT_TRUE(game.candy(2).bounds().contains(golden.position()));
  game.press(golden.position());
  game.move(centre_of({7, 0}));
  EXPECT_FALSE(game.candy(2).clicked);
  EXPECT_EQ(golden.position(), game.game().pointer());
}

/// An icon dropped on empty ground above its slot flies back down over a column of candies. A press on it
/// there is on the board: it shuts the tray, and picks up the candy under it, in whichever frame it comes.
TEST(Items, APressOnTheBoardReachesTheCandyUnderAnIconThatFliesBack) {
  const auto column_of_candies = [](const std::string& left) {
    // Rows 0, 1, 4 and 6 stay empty; the candies stand in rows 2, 3, 5, 7 and 8. The text in left
    // pushes them sideways, so three empty cells put them in column 3.
    return "..\n..\n" + left + "C1 .. .. A1\n" + left + "C2 .. .. A2\n..\n" + left + "C3 .. .. A3\n..\n" +
           left + "C4 .. .. A4\n" + left + "C5 .. .. A5";
  };
  const std::tuple<Item, int, std::string> cases[] = {
      {Item::clippers, 0, column_of_candies("")},
      {Item::golden_candy, 3, column_of_candies(".. .. .. ")},
  };
  for (const auto& [item, column, board] : cases) {
    for (int frames = 0; frames < 5; ++frames) {
      const std::string name =
          std::string(kind_of(item).word) + " after " + std::to_string(frames) + " frames";
      WithTray game{board};
      const Instance& icon = game.the(kind_of(item).icon_type);
      const Point slot = icon.position();
      game.press(slot);
      // The icon goes straight up to the empty top row, so its way back leads down over the
      // candies.
      game.move({slot.x, centre_of({0, 0}).y});
      game.step(3);
      game.release();
      game.step(frames);

      const Point place = icon.position();
      ASSERT_TRUE(bagpack_obj::on_the_board(place)) << name;
      // The icon is somewhere else for each number of frames, so the candy under it has to be
      // looked for. If none is found, under ends at 6 and the check below stops the test.
      int under = 1;
      while (under <= 5 && !game.candy(under).bounds().contains(place)) ++under;
      ASSERT_LE(under, 5) << name << ": no candy under the icon";
      game.press(place);
      game.move(place + Point{kCellSize, 0});
      game.step(3);
      EXPECT_TRUE(game.candy(under).clicked) << name;
      // The finger moved one cell to the right, into a free cell, and the candy must have
      // followed.
      EXPECT_EQ(game.cell_of_candy(under).column, column + 1) << name;
      game.release();
      game.step(10);
      EXPECT_EQ(game.count("scroll_obj"), 0) << name;
      for (const ItemKind& kind : kItemKinds)
        EXPECT_EQ(kind.count(game.global()), 2) << name << ", " << kind.word;
    }
  }
}

/// It leaves alone the candy that a golden candy is bringing, which comes as soon as it would without it.
TEST(Items, TheBottleSendsEveryCandyButOneThatAGoldenCandyIsBringing) {
  long frames_to_eat[2] = {};
  for (const bool bottle : {false, true}) {
    WithTray game{"C1 .. .. .. .. .. .. A1\nC2 .. A2"};
    game.use(Item::golden_candy, {7, 0});
    const long dropped = game.game().frames_run();
    if (bottle) game.use(Item::bottle, {3, 4});
    while (!game.candy(1).eaten && game.game().frames_run() < 300) game.step();
    // The truth value serves as the index: 0 without the bottle, 1 with it. Counting starts at the
    // golden candy's drop, so both runs measure the same flight.
    frames_to_eat[bottle] = game.game().frames_run() - dropped;
    EXPECT_FALSE(game.candy(1).sent_by(Item::bottle));
    game.step(200);
    // The golden candy feeds only the first animal. Candy 2 gets home by the bottle alone, so the
    // level is won exactly when one was used.
    EXPECT_EQ(game.global().playerwon, bottle);
    // The golden candy is down to 1 in both runs, and the bottles stand at 1 or 2, which gives 2
    // or 3.
    EXPECT_EQ(game.saved_count(Item::golden_candy) + game.saved_count(Item::bottle), bottle ? 2 : 3);
  }
  EXPECT_EQ(frames_to_eat[1], frames_to_eat[0]);
}

TEST(Items, ABottleWinsAnyBoardForNoScoreAndTheProgressIsKept) {
  WithTray game{"C1 .. T1 B1 == () A2\nC2G1 () () () ()\n.. T1 .. == .. A1 C3 A3"};
  game.drag(1, "R");
  game.step(20);
  // The drag above pressed the board and so shut the tray.
  game.open_tray();
  game.use(Item::bottle, {3, 9});
  game.step(10);
  EXPECT_EQ(game.saved_count(Item::bottle), 2) << "the bottom row is outside its band";
  game.use(Item::bottle, {4, 0});
  EXPECT_EQ(game.count("bagpack_obj"), 0);
  game.step(250);

  // One for each of the three candies that the bottle sends off.
  EXPECT_EQ(game.times_heard(Sound::woosh), 3);
  // The gate still stands, so the caged candy got away without the button being pressed.
  EXPECT_EQ(game.count("obj_Gate"), 1);
  EXPECT_THAT(game.texts(), ElementsAre("0", "Level 1", "0"));
  EXPECT_EQ(game.drawn(Sprite::equal_sprite).size(), 1U);
  // Starting again reads the save back, so the next two checks show that the progress and the
  // spent bottle were both stored.
  game.relaunch();
  EXPECT_EQ(game.global().gamelvlprogress, 2);
  EXPECT_EQ(game.global().bottle_items, 1);
}

}  // namespace
}  // namespace quibbins
