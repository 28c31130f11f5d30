// The golden candy and the bottle, which send candies flying to their animals.
#include <utility>

#include "board/animal.h"
#include "board/cage.h"
#include "board/depths.h"
#include "board/item_icon.h"
#include "board/item_tray.h"
#include "board/tunnel.h"
#include "board/types.h"
#include "widgets/sound_player.h"

namespace quibbins {
namespace {

// Shared by the cloud and its swirl, so that both begin to fade together.
constexpr int kFramesBeforeDissolving = 80;

class golden_candy_obj final : public ItemIcon {
 public:
  golden_candy_obj() : ItemIcon(Item::golden_candy) {}

 private:
  // Runs at each step while the icon is held. The marker goes when no animal is under the icon,
  // and moves only to an animal that still awaits its candy.
  void aim() override {
    const Animal* animal = target<Animal>();
    if (animal == nullptr) {
      remove_marker();
    } else if (animal->awaits_its_candy()) {
      mark(*animal);
    }
  }

  // The outcome steers ItemIcon::on_global_release: a miss returns the icon with a sound, an
  // animal that awaits nothing returns it silently, and only a used item lowers the saved count.
  Outcome drop() override {
    const Animal* animal = target<Animal>();
    if (animal == nullptr) return Outcome::refused;
    if (!animal->awaits_its_candy()) return Outcome::refused_silently;
    for (Mouth& mouth : world.all<Mouth>()) mouth.pair().block_holes_golden_candy = true;
    animal->targetcandy.fly_to_animal();
    world.create("clicksound", position());
    return Outcome::used;
  }
};

/// The swirl behind the bottle's cloud.
class active_effect final : public GameObject {
  void on_create() override {
    sprite = Sprite::bottle_swirl;
    depth = depths::kSwirl;
    alarm[0] = kFramesBeforeDissolving;
  }

  void on_step() override {
    // A full turn takes 18 steps.
    angle += 20;
    if (alarm[0] == kAlarmOff && approach(alpha, 0, 0.05)) destroy();
  }
};

/// The bottle's cloud. It draws in every candy that is still to be eaten and that no golden candy is
/// bringing, and bounces as each goes in.
class bottle_active_obj final : public GameObject {
  enum { kDissolve, kEndSquash };
  static constexpr Scale kRestScale{0.4, 0.5};

  void on_create() override {
    sprite = Sprite::bottle_cloud;
    shape = kPieceShape;
    depth = depths::kBottleCloud;
    xscale = kRestScale.x;
    yscale = kRestScale.y;
    alarm[kDissolve] = kFramesBeforeDissolving;

    for (const Animal& animal : world.all<Animal>()) {
      if (animal.awaits_its_candy()) animal.targetcandy.fly_into(*this);
    }
    world.destroy_all<bagpack_obj>();
    world.create<active_effect>(position());
    world.sounds.play(Sound::Magic_Wandsound);
  }

  void on_step() override {
    // Only the opacity goes. The candies keep this cloud in cloud_ and still test against it in
    // rainbow_step.
    if (alarm[kDissolve] == kAlarmOff) approach(alpha, 0, 0.05);
    bounce_for_newcomers();
    approach(xscale, squashing() ? 0 : kRestScale.x, 0.05);
    approach(yscale, squashing() ? 0 : kRestScale.y, 0.05);
  }

  // Counts afresh at each step and compares with the step before. If the count goes from 1 to 3 at
  // once, there is one bounce for both, and a candy that arrives during a squash is counted but
  // starts no new one.
  void bounce_for_newcomers() {
    const int before = std::exchange(inside_, 0);
    for (const Candy& candy : world.all<Candy>()) inside_ += candy.flowntocloud ? 1 : 0;
    if (inside_ > before && !squashing()) alarm[kEndSquash] = 2;
  }

  bool squashing() const { return alarm[kEndSquash] != kAlarmOff; }

  int inside_ = 0;  ///< The candies that have gone in.
};

class bottle_item_obj final : public ItemIcon {
 public:
  bottle_item_obj() : ItemIcon(Item::bottle) {}

 private:
  void on_step() override {
    ItemIcon::on_step();
    if (!in_play_band()) return;
    // The counter starts at 0, so the first ring comes on the first step in the band. After that
    // it runs from 10 down to 0, which makes a ring every 11 steps. Outside the band it stands
    // still.
    if (magiccounter-- == 0) {
      magiccounter = 10;
      for (const Point offset : {Point{90, 0}, {0, 100}, {70, 80}, {70, -80}}) {
        world.create("wolk_obj", position() + offset);
        world.create("wolk_obj", position() - offset);
      }
    }
    world.create("blue_particle_obj", position() + Point{random.between(-70, 70), random.between(-70, 70)});
  }

  // The place is checked before the animals, so a drop outside the band is refused with a sound
  // even when no candy is awaited.
  Outcome drop() override {
    if (!in_play_band()) return Outcome::refused;
    if (world.find<Animal>([](const Animal& animal) { return animal.awaits_its_candy(); }) == nullptr) {
      return Outcome::refused_silently;
    }
    world.create<bottle_active_obj>(position());
    for (CageButton& button : world.all<CageButton>()) button.locked = true;
    for (Mouth& mouth : world.all<Mouth>()) mouth.pair().block_holes = true;
    global.nopointsawarded = true;
    return Outcome::used;
  }

  // Only the height counts. Row centres run from 600 to 1680, so the band takes in the centres
  // down to the ninth row, at 1560, but not that of the bottom row.
  bool in_play_band() const { return y >= 500 && y <= 1600; }

  int magiccounter = 0;  ///< Frames until the next ring of puffs.
};

}  // namespace

void add_flight_item_types(Registry& types) {
  types.add<golden_candy_obj>(kind_of(Item::golden_candy).icon_type);
  types.add<SoundPlayer>("clicksound", Sound::light_click);
  types.add<bottle_item_obj>(kind_of(Item::bottle).icon_type);
  types.add<bottle_active_obj>("bottle_active_obj");
  types.add<active_effect>("active_effect");
}

}  // namespace quibbins
