// The flights that the golden candy and the bottle start. They lay no trail.
#include "board/animal.h"
#include "board/candy.h"
#include "board/depths.h"
#include "board/types.h"
#include "widgets/sound_player.h"

namespace quibbins {
namespace {

constexpr double kFlightSpeed = 30;
constexpr int kFramesInCloud = 30;

/// One band of the rainbow behind a candy that has left the cloud.
class rainbow_obj final : public GameObject {
  void on_create() override {
    sprite = Sprite::rainbow;
    depth = depths::kRainbow;
    // The band lies at -120, animals go to -121 and candies to -122, and the lower depth draws in
    // front.
    for (Animal& animal : world.all<Animal>()) animal.depth = depths::kAnimalOverRainbow;
    for (Candy& candy : world.all<Candy>()) candy.depth = depths::kCandyOverRainbow;
    alarm[0] = 6;
  }

  void on_step() override {
    if (alarm[0] == kAlarmOff && approach(alpha, 0, 0.05)) destroy();
  }
};

}  // namespace

void Candy::fly_to_animal() {
  if (incage) leave_cage();
  golden_ = flytocandy = true;
}

void Candy::fly_into(Instance& cloud) {
  if (incage) leave_cage();
  cloud_ = cloud;
  flytocloud = true;
}

// One step of either flight. Without flytocandy it reads cloud_, so fly_into must have come first.
// At the animal the logical cell moves there too, since Head_Step goes by the cell when it decides
// that a candy is eaten.
void Candy::flight_step() {
  if (flytocandy) {
    move_towards(animal().position(), kFlightSpeed);
    if (!meets(animal())) return;
    speed = 0;
    cell = animal().position();
    flytocandy = false;
    return;
  }

  move_towards(cloud_->position(), kFlightSpeed);
  if (!meets(*cloud_)) {
    world.create("Particle3", position());
  } else if (!flowntocloud) {
    // Latched so that the alarm is set once. Set again at each step inside the cloud, it would
    // never run out.
    flowntocloud = true;
    alpha = 0;
    alarm[kLeaveCloud] = kFramesInCloud;
    world.create("intakewoosh", position());
  }
}

// Turns flight_step to its first branch, which heads for the animal.
void Candy::leave_cloud() {
  alpha = 1;
  flytocloud = false;
  flytocandy = true;
  world.create("soundwoosh", position());
}

void Candy::rainbow_step() {
  if (rainbow) world.create<rainbow_obj>(position()).angle = direction + 90;
  if (!rain && cloud_ && meets(*cloud_)) {
    // Latched at the first touch, for the same reason as flowntocloud. This alarm is as long as
    // kLeaveCloud, so that the rainbow is timed to the candy's way out.
    rain = true;
    alarm[kRainbowOn] = kFramesInCloud;
  }
  if (rainbow && meets(animal())) rainbow = false;
}

bool item_on_its_way(const World& world) {
  return world.find<Candy>([](const Candy& candy) { return candy.on_its_way(); }) != nullptr;
}

void add_flight_types(Registry& types) {
  types.add<rainbow_obj>("rainbow_obj");
  types.add<SoundPlayer>("intakewoosh", Sound::intake_woosh);
  types.add<SoundPlayer>("soundwoosh", Sound::woosh);
}

}  // namespace quibbins
