// A castle's fifteen level stones, and the play button.
#include "state/rooms.h"
#include "widgets/buttons.h"
#include "widgets/momentum_drag.h"
#include "worldmap/faces.h"
#include "worldmap/friends_request.h"
#include "worldmap/layers.h"
#include "worldmap/types.h"

namespace quibbins {
namespace {

/// The back button takes a press only here, though the finger may then stray over the whole corner.
constexpr Box kBackPressBox{-kFar, 1670, 300, kFar};

/// A stone's level number.
class level_stone_drawCompanion final : public GameObject {
 public:
  // LevelStone fills this in right after creating the companion.
  int level = 1;

 private:
  void on_draw(Canvas& canvas) override {
    canvas.text(level < 100 ? Font::Level_Font : Font::level_stoneabovehonderd, std::to_string(level),
                position() - Point{0, 14}, {.scale = 0.9, .alpha = alpha});
  }
};

/// Selects its level when it is tapped, or by itself if that is the level to play next.
class LevelStone final : public GameObject {
  // The stone's number is a separate instance, so its depth and alpha are set apart from the
  // stone's own.
  void on_create() override {
    sprite = Sprite::Levelknop_spr;
    shape = Shape::square(100);
    alpha = locked ? 0.5 : 1;
    auto& companion = world.create<level_stone_drawCompanion>(position());
    companion.level = level_;
    companion.depth = depths::kStoneNumber;
    companion.alpha = locked ? 0.6 : 1;

    const bool ends_group = level_ % kLevelsPerGroup == 0;
    // At most one stone in a castle passes this test. With progress at 7 it is stone 7, because
    // stone 15 is still locked; with progress at 20, the first castle's stone 15 passes as its
    // last open one. If progress has not reached this castle, nothing is selected.
    if (global.gamelvlprogress == level_ || (ends_group && !locked)) {
      world.view.x = x - (level_ == 10 ? 520 : 539);
      select();
    }
  }

  // The selection lives in these two globals, which must change together. The scroller, the
  // display and the other stones read the room number, where 0 means that nothing is selected.
  void select() {
    global.leveltarget = level_room_name(level_);
    global.leveltarget2 = room_of_level(level_);
  }

  void on_press() override { clicked = true; }
  // A tap counts only if the press began on this stone too. This needs on_release to run before
  // on_global_release, which clears the mark wherever the finger lifts.
  void on_release() override {
    if (clicked && !locked) select();
  }
  void on_global_release() override { clicked = false; }

  void on_step() override {
    // Comparing with the shared selection at each step puts out the old stone's glow without the
    // stones knowing of each other.
    sprite = global.leveltarget2 == room_of_level(level_) ? Sprite::levelknopglow_spr : Sprite::Levelknop_spr;
  }

  const int level_ = type.number;
  // This is worked out from level_, so it must stay declared after it. It is fixed when the stone
  // is created, and level 1 is open whatever the progress.
  const bool locked = level_ > 1 && global.gamelvlprogress < level_;
  bool clicked = false;
};

/// Lets the finger drag the room, and works the play button.
class levelSelector_scroller final : public GameObject {
 public:
  bool has_selection() const { return global.leveltarget2 != 0; }
  double currentlvlscore() const {
    return has_selection() ? global.levelscore(level_of_room(global.leveltarget2)).value : 0;
  }
  /// From the view's corner. The button makes way for a best score.
  Point play_centre() const { return {currentlvlscore() == 0 ? 540.0 : 840.0, 525}; }

  BoxButton play;
  std::optional<int> chosen_room;  ///< Once it is set, the play button is dead.

 private:
  // The touch box follows play_centre(), so it moves aside with the button when the selected level
  // has a best score.
  bool finger_on_play() const {
    return has_selection() && !chosen_room && world.pointer_in(Box::around(play_centre(), 150));
  }

  void on_global_press() override { play.press(finger_on_play()); }
  void on_global_hold() override { play.hold(finger_on_play()); }

  void on_global_release() override {
    if (!play.release(finger_on_play())) return;
    play_effect(Sound::confirm_click);
    // Setting this starts the fade in levelselector_drawer, which changes the room when the screen
    // is black. It is a copy, so a later change of selection does not alter the room that opens.
    chosen_room = global.leveltarget2;
  }

  void on_back_key() override { world.go_to(kWorldMapRoom); }
  void on_step() override { drag_.step(world); }

  MomentumDrag drag_{MomentumDrag::Axis::x};
};

/// Draws what stays on the screen, works the back button, fetches the friends, and fades out to the level.
class levelselector_drawer final : public GameObject {
  void on_create() override {
    depth = depths::kDisplay;
    global.leveltarget.clear();
    // This has to happen before the stones are created, or it would wipe the selection that one of
    // them makes for itself.
    global.leveltarget2 = 0;
    resume_main_track();
  }

  void on_global_press() override { back_.press(world.pointer_in(kBackPressBox)); }
  void on_global_hold() override { back_.hold(world.pointer_in(kCornerSignBox)); }

  void on_global_release() override {
    if (!back_.release(world.pointer_in(kBackPressBox))) return;
    play_effect(Sound::confirm_click);
    world.go_to(kWorldMapRoom);
  }

  void on_http_reply(const HttpReply& reply) override {
    // While komtvanlandkaart is set, take() is not even called, so a reply neither changes the
    // friends' table nor uses up a retry.
    if (!global.komtvanlandkaart && friends_.take(reply)) global.friendsupdated = true;
  }

  void on_step() override {
    // The exchange lets this ask once per visit; repeats after a failure are left to
    // FriendsRequest.
    if (!global.friendsupdated && !std::exchange(friendsupdating, true)) friends_.Facebook_call_friends();
    // The faces wait for a filled table, which may be there already on the first step. Without
    // donefriends a new set would be created at each step.
    if (global.friendsupdated && global.friendsonline && !std::exchange(donefriends, true)) {
      place_faces_in_group(game, Group::of_room(world.room_number()));
    }

    if (!scroller().chosen_room) return;
    // The test stands before the approach, so a fully black frame is drawn before the room
    // changes. At 0.05 a step the fade takes about twenty steps.
    if (okdoei == 1) {
      world.services.device.flush_textures();
      world.go_to(*scroller().chosen_room);
    }
    approach(okdoei, 1, 0.05);
  }

  void on_draw(Canvas& canvas) override {
    const Point top{world.view.centre().x, world.view.y};
    draw_corner_sign(canvas, Sprite::shop2_spr, back_.pressed);
    canvas.sprite(Sprite::plank_spr, top);
    canvas.sprite(Sprite::plank_spr, top, {.scale = {-1, 1}});
    if (scroller().has_selection()) draw_selection(canvas);
    // The black goes last, so that it also covers the signs and the selection drawn above.
    canvas.rectangle(world.view.box(), kBlack, okdoei);
  }

  void draw_selection(Canvas& canvas) {
    const Point corner = world.view.corner();
    canvas.text(Font::Level_Font, level_title(level_of_room(global.leveltarget2)), corner + Point{540, 190},
                {.scale = 1.15, .alpha = selection_alpha_});
    // The fade moves on only while a selection is drawn, and it never goes back, so choosing
    // another level swaps the title at full strength.
    approach(selection_alpha_, 1, 0.05);
    canvas.sprite(scroller().play.pressed ? Sprite::spr_play_pressed : Sprite::spr_play,
                  corner + scroller().play_centre(), {.scale = 1.5, .alpha = selection_alpha_});

    const double best = scroller().currentlvlscore();
    if (best <= 0) return;
    canvas.sprite(Sprite::best_score_sign, corner + Point{400, 525}, {.alpha = selection_alpha_});
    canvas.text(Font::Level_Font, number_text(best), corner + Point{465, 530}, {.alpha = selection_alpha_});
    canvas.sprite(Sprite::napoleon, corner + Point{250, 528}, {.angle = 30, .alpha = selection_alpha_});
  }

  // The room must contain a levelSelector_scroller, since the result is used without a check.
  const levelSelector_scroller& scroller() const { return *world.first<levelSelector_scroller>(); }

  BoxButton back_;
  double selection_alpha_ = 0;
  double okdoei = 0;  ///< The black of the fade.
  FriendsRequest friends_{game};
  bool friendsupdating = false;
  bool donefriends = false;
};

}  // namespace

void add_group_room_types(Registry& types) {
  types.add<levelselector_drawer>("levelselector_drawer");
  types.add<levelSelector_scroller>("levelSelector_scroller");
  types.add<level_stone_drawCompanion>("level_stone_drawCompanion");
  // Each level gets its own type, such as Ls7 for level 7, and LevelStone reads the number back
  // from type.number.
  for (int level = 1; level <= kLevelCount; ++level) {
    types.add<LevelStone>({"Ls" + std::to_string(level), "Level_stone", level});
  }
}

}  // namespace quibbins
