#include "headless/monkey.h"

#include <array>
#include <map>
#include <set>
#include <stdexcept>

#include "board/animal.h"
#include "board/bridge.h"
#include "board/cage.h"
#include "board/item_icon.h"
#include "board/obstacle.h"
#include "board/trail_cell.h"
#include "board/tunnel.h"
#include "levelflow/overlay_drawer.h"
#include "state/items.h"
#include "state/rooms.h"

namespace quibbins {
namespace {

constexpr const char* kWellOff = R"([gamedata]
global.totalcandy=20000
global.gamelvlprogress=70
)";

constexpr int kMostInstances = 6000;
constexpr std::size_t kMostVoices = 200;
/// The first score candy is in the bag within this time, and the others follow it closely.
constexpr int kScoreFlightFrames = 3 * kFramesPerSecond;
constexpr int kFramesBetweenScoreCandies = 3;
/// How often, in frames, the monkey wants out of a level; and how soon it must be out then.
constexpr int kOneFrameInToLeave = 3000;
constexpr int kFramesToLeave = 10 * kFramesPerSecond;

void require(bool sound, const char* otherwise) {
  if (!sound) throw std::logic_error(otherwise);
}

std::vector<double> item_counts(Globals& global) {
  std::vector<double> counts;
  counts.reserve(kItemKinds.size());
  for (const ItemKind& kind : kItemKinds) counts.push_back(kind.count(global));
  return counts;
}

/// What the items have done in a level so far, so that an item spent for nothing shows.
struct ItemWork {
  std::vector<double> counts;
  /// For each kind, in the tray's order, what grows as it acts: the bushes and the stones that are ordered
  /// away (counted down), the candies that golden candies and the bottle have sent, the bridges placed.
  std::array<int, kItemKinds.size()> done{};
  bool sent_twice = false;  ///< Both a golden candy and the bottle have sent one candy.
  bool closed = false;      ///< A tutorial holds the candies, the level is won, or its restart is under way.
};

ItemWork item_work(Game& game) {
  ItemWork work{.counts = item_counts(game.global)};
  auto& [bushes, stones, golden, bottle, bridges] = work.done;
  for (const Obstacle& obstacle : game.all<Obstacle>()) {
    if (obstacle.teddybeer) continue;
    bushes -= obstacle.isbush ? 1 : 0;
    stones -= obstacle.isastone ? 1 : 0;
  }
  for (const Candy& candy : game.all<Candy>()) {
    golden += candy.sent_by(Item::golden_candy) ? 1 : 0;
    bottle += candy.sent_by(Item::bottle) ? 1 : 0;
    work.sent_twice |= candy.sent_by(Item::golden_candy) && candy.sent_by(Item::bottle);
  }
  bridges = static_cast<int>(game.all("obj_Bridge_item").size());
  work.closed = game.global.tut || game.global.playerwon || !game.all("obj_Blok2").empty();
  return work;
}

/// One drag spends at most one item, and that one removes, feeds or builds something that lasts.
void check_item_work(const ItemWork& before, const ItemWork& after) {
  double spent = 0;
  for (std::size_t kind = 0; kind < kItemKinds.size(); ++kind) {
    if (after.counts[kind] >= before.counts[kind]) continue;
    spent += before.counts[kind] - after.counts[kind];
    require(spent <= 1, "one drag spends two items");
    require(!before.closed, "an item is spent where it can bring nothing that lasts");
    require(after.done[kind] > before.done[kind], "an item is spent and does nothing");
  }
  require(!after.sent_twice, "a candy is sent twice");
}

std::vector<Point> buttons_of(const Game& game) {
  std::vector<Point> cells;
  for (const CageButton& button : game.all<CageButton>()) cells.push_back(button.position());
  return cells;
}

}  // namespace

Monkey::Monkey(std::uint64_t seed) : player_(kWellOff, Player::example_settings(), seed), random_(~seed) {}

void Monkey::play(long frames) {
  try {
    while (frames_ < frames) do_something();
  } catch (const std::logic_error& fault) {
    throw std::logic_error(player_.room() + ", frame " + std::to_string(frames_) + ": " + fault.what());
  }
}

void Monkey::do_something() {
  const int lot = random_.index(100);
  if (!player_.game().running()) {
    item_owed_ = false;
    return player_.relaunch();
  }
  if (lot < 2) return visit_a_room();
  if (lot < 3) return player_.game().input.back();
  if (lot < 4) return answer_friends();
  if (lot < 5) return step(random_.index(8 * kFramesPerSecond));
  if (lot < 12) return step(random_.index(40));
  if (lot < 24) return tap_something();
  if (lot < 30) return use_an_item();
  if (lot < 38 || any("anObjectcandy") == nullptr) return drag_wildly(anywhere());
  if (lot < 60) return drag_wildly(any("anObjectcandy")->position());
  walk_a_candy();
}

void Monkey::visit_a_room() {
  Game& game = player_.game();
  const int rooms = static_cast<int>(game.rooms.size());
  const int level = room_of_level(1 + random_.index(kLevelCount));
  if (random_.index(20) == 0) player_.outside.clock.pass_hours(12);
  game.enter(random_.pick(
      {level, level, level, level, rooms - 1 - random_.index(10), *game.find_room(kWorldMapRoom)}));
  for (const ItemKind& kind : kItemKinds) kind.count(game.global) += random_.index(2);
  player_.outside.audio.heard.clear();
  item_owed_ = false;  // The game did not leave the level: the monkey took it away.
}

/// Anywhere on something that takes a touch, mostly. The finger may linger, and may come down a second time.
void Monkey::tap_something() {
  std::vector<Point> targets{anywhere()};
  for (const Instance& instance : player_.game().all<Instance>()) {
    if (!instance.shape.follows_picture) continue;
    const Box box = instance.bounds();
    targets.push_back({box.left + random_.below(1) * box.width(), box.top + random_.below(1) * box.height()});
  }
  const Point spot = player_.to_screen(random_.pick(targets));
  for (int taps = random_.pick({1, 1, 2}); taps > 0; --taps) {
    press(player_.on_screen(spot.x, spot.y));
    step(random_.pick({0, 0, 1, 3, 4, 25}));
    now_and_then_back(50);
    release();
    if (taps > 1) step(random_.index(20));
  }
}

void Monkey::drag_wildly(Point from) {
  press(from);
  for (int moves = random_.index(8); moves > 0; --moves) {
    move(anywhere());
    step(random_.index(6));
    now_and_then_back(200);
  }
  release();
}

/// Cell by cell, so that it gets further than a wild drag does; now and then it cuts a corner.
void Monkey::walk_a_candy() {
  Handle<Candy> candy = dynamic_cast<Candy&>(*any("anObjectcandy"));
  press(candy->position());
  for (int moves = random_.index(14); moves > 0 && candy; --moves) {
    const Point next = random_.pick(kDirections).next(candy->cell);
    move(random_.index(4) == 0 ? random_.pick(kDirections).next(next) : next);
    step(random_.index(3));
    now_and_then_back(200);
  }
  release();
}

void Monkey::use_an_item() {
  if (const Instance* bag = any("bagpack_obj")) {
    press(bag->bounds().centre());
    release();
    step(random_.index(14));
  }
  const ItemKind& kind = random_.pick(kItemKinds);
  const Instance* item = any(player_.room() == kShopRoom ? kind.shop_type : kind.icon_type);
  if (item == nullptr) return;
  // Now and then it takes the item again as it flies back, or as it lands.
  const Point slot = item->position();
  for (int tries = random_.pick({1, 1, 2}); tries > 0; --tries) {
    now_and_then_back(20);
    press(slot);
    move(centre_of({random_.index(kColumns), random_.index(kRows)}));
    now_and_then_back(20);
    step();
    release();
    if (tries > 1) step(random_.index(3));
  }
}

void Monkey::now_and_then_back(int one_in) {
  if (random_.index(one_in) == 0) player_.game().input.back();
}

/// As an impatient player: lifts the finger, and then presses back once a second, but taps the win panel's
/// home button or a tutorial's OK button as soon as either shows. Nothing may cover that button, not even a
/// wipe that is still coming down.
void Monkey::leave_impatiently() {
  leaving_ = true;
  Game& game = player_.game();
  const long start = frames_;
  if (game.input.finger().down) release();
  for (long last_back = -kFramesPerSecond; in_a_level();) {
    require(frames_ - start <= kFramesToLeave, "a level cannot be left");
    const auto* drawer = game.first<obj_drawer_nietverwijderen>();
    Instance* ok = nullptr;
    for (const char* type : {"tutok1", "tutok2", "tutok3", "tutok4"}) ok = ok != nullptr ? ok : any(type);
    const bool covered =
        player_.count("obj_Blok") + player_.count("obj_Blok2") + player_.count("obj_Blok3") > 0;
    if (drawer != nullptr && drawer->win_panel.drawwinthings) {
      press(WinPanel::centre_of(WinPanel::kHome, game.view));
      release();
    } else if (ok != nullptr && !covered) {
      press(ok->position());
      release();
    } else if (frames_ - last_back >= kFramesPerSecond) {
      last_back = frames_;
      game.input.back();
      step();
    } else {
      step();
    }
  }
  ++levels_left_;
  longest_leave_ = std::max(longest_leave_, static_cast<int>(frames_ - start));
  leaving_ = false;
}

bool Monkey::in_a_level() const {
  const Game& game = player_.game();
  const int level = level_of_room(game.room_number());
  return game.running() && level >= 1 && level <= kLevelCount;
}

void Monkey::answer_friends() {
  ScriptedServices& outside = player_.outside;
  outside.social.reports = random_.pick({"AUTHORISED", "AUTHORISED", "FAILED", "PROCESSING"});
  outside.http.replies.push_back(
      {outside.http.last_id, random_.index(2),
       R"({"data": [{"user": {"id": "a"}, "score": 3}, {"user": {"id": "b"}, "score": 70}]})"});
  outside.ads.reports = random_.pick({"Ready", "Not Ready"});
  if (const auto invite = outside.social.invite_result.lock()) invite->to = {"a"};
}

Point Monkey::anywhere() { return player_.on_screen(random_.between(-50, 1130), random_.between(-50, 1970)); }

Instance* Monkey::any(std::string_view type) {
  const std::vector<Instance*> found = player_.game().all(type);
  return found.empty() ? nullptr : random_.pick(found);
}

void Monkey::step(int frames) {
  for (; frames > 0; --frames) {
    Game& game = player_.game();
    const Before before{game.first<Candy>() != nullptr ? *game.first<Candy>() : Handle<Candy>{},
                        game.global.pause, item_counts(game.global), buttons_of(game)};
    const bool in_a_level = static_cast<bool>(before.candy);
    const ItemWork work = item_work(game);
    player_.step();
    ++frames_;
    idle_frames_ = game.input.finger().down ? 0 : idle_frames_ + 1;
    check();
    if (in_a_level) check_items(before);
    if (!before.candy) continue;
    check_item_work(work, item_work(game));
    check_pause(before);
    check_buttons(before);
    if (!leaving_ && random_.index(kOneFrameInToLeave) == 0) leave_impatiently();
  }
}

void Monkey::press(Point place) {
  player_.game().input.press(player_.to_screen(place));
  step();
}

void Monkey::move(Point place) {
  player_.game().input.move(player_.to_screen(place));
  step();
}

void Monkey::release() {
  player_.game().input.release();
  step();
}

void Monkey::check_board() const {
  const Game& game = player_.game();
  std::set<Cell> under_candies;
  for (const Candy& candy : game.all<Candy>()) {
    if (candy.flying()) continue;
    require(on_board(candy.cell), "a candy is off the board");
    const Animal* animal = game.at<Animal>(candy.cell);
    require(animal == nullptr || animal == &candy.animal(), "a candy is on an animal not its own");
    require(under_candies.insert(cell_at(candy.cell)).second, "two candies share a cell");
  }

  std::set<Cell> under_trails;
  std::map<const Candy*, const TrailCell*> newest;
  for (const TrailCell& laid : game.all<TrailCell>()) {
    const bool on_mouth = game.at<Mouth>(laid.position()) != nullptr;
    require(
        under_trails.insert(cell_at(laid.position())).second || on_mouth || is_bridge(game, laid.position()),
        "trails cross off a bridge");
    require(game.at<Obstacle>(laid.position()) == nullptr, "a trail lies on an obstacle");
    const TrailCell* before = std::exchange(newest[&*laid.belongs_head], &laid);
    require(laid.trace_number == (before == nullptr ? 1 : before->trace_number + 1),
            "a trail's numbers have a gap");
    require(before == nullptr || on_mouth ||
                direction_at(before->angle)->next(before->position()) == laid.position(),
            "a trail is broken");
  }
}

void Monkey::check_pause(const Before& before) const {
  Game& game = player_.game();
  require(!before.paused || item_counts(game.global) == before.item_counts, "an item is spent while paused");
  if (!game.global.pause) return;
  for (const Candy& candy : game.all<Candy>()) require(!candy.clicked, "a candy is dragged while paused");
  require(game.first<ItemIcon>() == nullptr, "an item shows while paused");
  require(player_.count("Winsign_obj") == 0, "the menu is open after a win");
}

void Monkey::check_buttons(const Before& before) const {
  const Game& game = player_.game();
  for (const Point cell : before.buttons) {
    require(game.at<CageButton>(cell) != nullptr || game.at<TrailCell>(cell) != nullptr ||
                game.find<Candy>([cell](const Candy& candy) { return candy.cell == cell; }) != nullptr,
            "a button is gone from under nothing");
  }
}

/// An item that is spent lands, or wins the level, before the level is left or restarted.
void Monkey::check_items(const Before& before) {
  Game& game = player_.game();
  const std::vector<double> counts = item_counts(game.global);
  for (std::size_t kind = 0; kind < counts.size(); ++kind) {
    if (counts[kind] < before.item_counts[kind]) item_owed_ = true;
  }
  if (!before.candy) {  // The level is gone.
    require(!item_owed_, "an item is spent for nothing");
    return;
  }
  if (game.global.playerwon || !item_on_its_way(game)) item_owed_ = false;
}

void Monkey::check_score_candies() const {
  const int patience = kScoreFlightFrames + kFramesBetweenScoreCandies * player_.game().count<TrailCell>();
  require(idle_frames_ < patience || player_.count("Score_candy") == 0, "score candies hang in the air");
}

void Monkey::check() const {
  check_board();
  check_score_candies();
  Game& game = player_.game();
  require(game.global.totalcandy >= 0, "the candy is negative");
  for (const ItemKind& kind : kItemKinds) {
    require(kind.count(game.global) >= 0, "an item's count is negative");
  }
  require(game.count<Instance>() < kMostInstances, "instances pile up");
  require(game.sounds.voices() < kMostVoices, "sounds pile up");
  require(player_.outside.audio.looping.size() == 1, "the music is doubled or missing");
  require(player_.outside.pictures.held.size() <= 2, "friends' pictures pile up");
}

}  // namespace quibbins
