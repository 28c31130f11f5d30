#include "board/candy.h"
#include "board/item_tray.h"
#include "levelflow/adverts.h"
#include "levelflow/layers.h"
#include "levelflow/level_camera.h"
#include "levelflow/overlay_drawer.h"
#include "levelflow/score.h"
#include "levelflow/types.h"
#include "state/rooms.h"
#include "state/score_posts.h"

namespace quibbins {
namespace {

/// Runs a level: sets it up, scores its moves, drives the camera, and leads from the win to the win panel.
class obj_game_init final : public GameObject {
  enum { kStartWinZoom, kSaveResult };

  void on_create() override {
    world.create("Score_bag", {950, 2120});
    adverts_ = world.create<Ads_init>();
    drawer_ = world.create<obj_drawer_nietverwijderen>({1, 2});
    reset_globals();
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        world.create("gamefield_obj", centre_of({column, row}) - Point{2, 0});
      }
    }
    world.sounds.stop(Sound::winmusic123);
    restart_music(Sound::music_track);
  }

  void reset_globals() {
    global.levelnumber = level;
    global.levelname = level_title(level);
    global.komtvanlandkaart = global.friendsupdated = false;
    global.ingamescore = 0;
    global.pointscount.clear();
    global.bonuscounting = global.scorefly = global.nopointsawarded = false;
    global.grid = global.grid2 = global.mouseistapped = global.pause = false;
    global.itemy = bagpack_obj::kFirstRow;
    global.playerwon = global.newrecord = global.restarting = false;
    global.extrascore = 0;
  }

  /// However a won level ends, its result is kept; and whatever forced the view lets go of it.
  void on_room_end() override {
    global.playerwon ? save_result() : give_back_items_on_their_way();
    game.level_view.return_to_choice();
  }

  /// The buttons wait for an item on its way, but the game can still close under one: then the item was paid
  /// for and did nothing, and is given back. A golden candy sends one candy, the bottle every candy.
  void give_back_items_on_their_way() {
    bool bottle = false;
    for (const Candy& candy : world.all<Candy>()) {
      if (!candy.on_its_way()) continue;
      if (candy.sent_by(Item::golden_candy)) give_back(Item::golden_candy);
      bottle = bottle || candy.sent_by(Item::bottle);
    }
    if (bottle) give_back(Item::bottle);
  }

  void give_back(Item item) {
    SavedNumber& count = kind_of(item).count(global);
    count += 1;
    save(count);
  }

  void on_step() override {
    score_moves();
    settle_score_counter(game);
    if (!LevelCamera::stands_still(world)) camera_.step(world.view, global.zoomout);
    if (global.playerwon) {
      celebrate();
    } else if (all_eaten()) {
      global.playerwon = true;
      world.create("winsoundplayer", position());
    }
    game.level_view.set_need(LevelView::Need::menu, global.pause);
    apply_music_volume();
  }

  void score_moves() {
    for (const int cells : std::exchange(global.pointscount, {})) score_move(game, cells);
    if (global.nopointsawarded) global.ingamescore = 0;
  }

  bool all_eaten() const {
    return world.first<Candy>() != nullptr &&
           world.find<Candy>([](const Candy& candy) { return !candy.eaten; }) == nullptr;
  }

  /// Every frame from the one after the win.
  void celebrate() {
    raise_progress();
    if (camera_.step_win_zoom(world.view)) drawer_->win_panel.drawwinthings = true;
    if (std::exchange(generatedblok, true)) return;
    for (const char* control : {"Restart_button", "Pause_button", "bagpack_obj"}) world.destroy_all(control);
    kWinWipe.cover(world);
    win_sign_ = world.create("Winsign_obj", kScreenCentre);
    alarm[kSaveResult] = 80;
    alarm[kStartWinZoom] = 120;
  }

  void raise_progress() {
    if (global.gamelvlprogress >= level + 1) return;
    global.gamelvlprogress = level + 1;
    save(global.gamelvlprogress);
    Facebook_update_score(game);
  }

  void on_alarm(int which) override {
    if (which == kStartWinZoom) return camera_.start_win_zoom();
    global.blackwin = true;
    kWinWipe.remove(world);
    save_result();
  }

  /// A level pays out what it raises its own best score by.
  void save_result() {
    if (std::exchange(puntenopgeteld, true)) return;
    raise_progress();
    // The last candy may not have burst yet.
    for (Candy& candy : world.all<Candy>()) candy.count_move();
    score_moves();
    show_true_score(game);
    adverts_->show_when_ready();

    SavedNumber& best = global.levelscore(level);
    if (global.ingamescore <= best) return;
    global.newrecord = true;
    global.extrascore = global.ingamescore - best;
    global.totalcandy += global.extrascore;
    best = global.ingamescore;
    save(best, global.totalcandy, global.gamelvlprogress);
  }

  void on_global_press() override {
    global.mouseistapped = true;
    if (global.playerwon) drawer_->win_panel.press(world);
  }

  void on_global_hold() override { drawer_->win_panel.hold(world); }

  void on_global_release() override {
    global.mouseistapped = false;
    if (!global.playerwon) return;
    // The first release is usually the winning move's own.
    if (std::exchange(clickcounterafterwon, true) && !camera_.zoomed_in_on_win()) skip_to_panel();
    if (const std::optional<int> room = drawer_->win_panel.release(world)) {
      world.sounds.stop(Sound::winmusic123);
      world.go_to(*room);
    }
  }

  void skip_to_panel() {
    camera_.skip_win_zoom();
    alarm[kSaveResult] = 1;
    win_sign_.destroy();
  }

  const int level = level_of_room(world.room_number());
  LevelCamera camera_{random};
  Handle<obj_drawer_nietverwijderen> drawer_;
  Handle<Ads_init> adverts_;
  Handle<Instance> win_sign_;
  bool generatedblok = false;         ///< The wipe and the sign have been made.
  bool puntenopgeteld = false;        ///< The result has been saved.
  bool clickcounterafterwon = false;  ///< A release has come since the win.
};

}  // namespace

void add_level_controller_types(Registry& types) { types.add<obj_game_init>("obj_game_init"); }

}  // namespace quibbins
