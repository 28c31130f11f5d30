// The rules of a drag.
#include "board/animal.h"
#include "board/bridge.h"
#include "board/candy.h"
#include "board/depths.h"
#include "board/obstacle.h"
#include "board/trail_cell.h"
#include "board/tunnel.h"
#include "board/types.h"
#include "widgets/sound_player.h"

namespace quibbins {
namespace {

constexpr double kSlideSpeed = 40;
constexpr int kFramesToBurst = 5;
constexpr int kCellsPerTier = 10;
constexpr int kTiers = 3;
constexpr Point kSoundSpot{10, 10};

/// The sounds of `blobplayer1` to `blobplayer8`.
constexpr Sound kBlobSounds[] = {Sound::step_back,  Sound::path_note1, Sound::path_note2, Sound::path_note3,
                                 Sound::path_note4, Sound::path_note5, Sound::path_note6, Sound::path_note7};

std::string blobplayer(int number) { return "blobplayer" + std::to_string(number); }

}  // namespace

void Candy::Head_Step() {
  if (global.tut) return;

  if (clicked && !eaten) {
    for (const Direction& way : kDirections) {
      if (!pulled(way) || refuses(way)) continue;
      if (TrailCell* last = way_back(way)) {
        if (!last->hard) step_back(*last);
      } else if (!block && !trail_closes(way.next(cell))) {
        move_forward(way);
      }
    }
  }

  if (!eaten && animal().bounds().contains(cell)) be_eaten();
  if (!eaten) slide();
  if (position() == begin && tracecount == 0) firststep = true;

  // The signal lasts two steps, so that every trail cell sees it whatever the order of the instances.
  if (initTrace) initTrace = framedelay = !framedelay;
  pulse();
}

bool Candy::pulled(const Direction& way) const {
  const Point finger = world.pointer() - cell;
  return finger.x * way.unit.x + finger.y * way.unit.y > way.pull;
}

bool Candy::refuses(const Direction& way) const {
  const bool held_here =
      is_bridge(world, cell) || world.at<Obstacle>(cell) != nullptr || world.at<Animal>(cell) != nullptr;
  return held_here || closed_to_me(way.next(cell)) || bridge_run_has_no_exit(way);
}

/// Whether anything but a trail keeps this candy off a cell.
bool Candy::closed_to_me(Point place) const {
  const Animal* animal_there = world.at<Animal>(place);
  return !on_board(place) || world.at<Obstacle>(place) != nullptr ||
         (animal_there != nullptr && animal_there != &animal()) || other_candy_on(place, *this) ||
         is_occupied_mouth(world, place, *this);
}

bool Candy::bridge_run_has_no_exit(const Direction& way) const {
  for (Point place = way.next(cell); is_bridge(world, place);) {
    place = way.next(place);
    if (closed_to_me(place) || world.at<TrailCell>(place) != nullptr) return true;
  }
  return false;
}

bool Candy::holds(Point place) const {
  if (flying()) return false;
  Point landing = cell;
  for (const Direction* way = direction_at(old_angle); way != nullptr && is_bridge(world, landing);) {
    landing = way->next(landing);
  }
  return place == cell || place == landing;
}

/// A trail on a mouth lets a candy in.
bool Candy::trail_closes(Point place) const {
  return world.at<TrailCell>(place) != nullptr && world.at<Mouth>(place) == nullptr;
}

/// The trail cell that it has just come from, if that lies this way.
TrailCell* Candy::way_back(const Direction& way) const {
  TrailCell* last = newest_trail_cell();
  return last != nullptr && last->position() == way.next(cell) && last->angle == way.reverse() ? last
                                                                                               : nullptr;
}

TrailCell* Candy::newest_trail_cell() const {
  return world.find<TrailCell>([this](const TrailCell& laid) {
    return laid.spritecolor == spritecolor && laid.trace_number == tracecount;
  });
}

TrailCell& Candy::advance(const Direction& way) {
  auto& laid = world.create<TrailCell>(cell, number_of(spritecolor));
  laid.belongs_head = *this;
  laid.angle = way.angle;
  laid.depth = depths::kFirstTrailCell - tracecount;
  laid.trace_number = ++tracecount;

  cell = way.next(cell);
  if (world.at<Mouth>(cell) != nullptr) block = true;
  return laid;
}

void Candy::move_forward(const Direction& way) {
  TrailCell& laid = advance(way);
  const bool turns_right = old_angle == way.turned(1);
  const bool turns_left = old_angle == way.turned(3);
  if (!firststep && (turns_right || turns_left)) laid.make_corner(turns_left);
  firststep = false;
  old_angle = way.angle;

  global.grid2 = true;
  play_path_note();
}

/// The note climbs every second cell of a drag, and from the eleventh on alternates between the top two.
void Candy::play_path_note() {
  const int cells = tracecount - old_trace_count;
  if (cells % kCellsPerTier == 0 && cells <= kTiers * kCellsPerTier) {
    world.create(family_name("scoreplayer", cells / kCellsPerTier), kSoundSpot);
  }
  const int note = cells <= kCellsPerTier ? (cells + 1) / 2 : 7 - cells % 2;
  world.create(blobplayer(1 + note), kSoundSpot);
}

void Candy::step_back(TrailCell& last) {
  cell = last.position();
  last.destroy();
  --tracecount;
  block = false;
  world.create(blobplayer(1), kSoundSpot);
  face_along_trail();
}

/// Takes the direction in which it came from its newest trail cell.
void Candy::face_along_trail() {
  const TrailCell* newest = newest_trail_cell();
  if (newest == nullptr) return;
  if (newest->x != cell.x) old_angle = newest->x > cell.x ? 180 : 0;
  if (newest->y != cell.y) old_angle = newest->y > cell.y ? 90 : 270;
}

void Candy::be_eaten() {
  move_to(animal().position());
  alarm[kBurst] = kFramesToBurst;
  clicked = false;
  eaten = true;
  tracecountafterhard = tracecount;
  animal().remove_oval();
  finger_overlay.destroy();
}

/// Moves the picture toward the logical cell, never letting it lag more than a cell behind.
void Candy::slide() {
  const auto close_in = [this](double& drawn, double logical, double slack, double step) {
    if (std::abs(logical - drawn) <= slack) return;
    approach(drawn, logical, step);
    world.create("Particle4", position());
  };
  close_in(x, cell.x, 0, kSlideSpeed);
  close_in(y, cell.y, 0, kSlideSpeed);
  close_in(x, cell.x, kCellSize, kCellSize);
  close_in(y, cell.y, kCellSize, kCellSize);
}

/// The hint's shrink and the way back. A candy that is eaten while held swells until it bursts.
void Candy::pulse() {
  constexpr double kStep = 0.05;
  if (clicked) {
    grow = false;
    myglow.destroy();
  } else if (xscale > 1 && !grow) {
    set_scale(xscale + kStep);
  } else {
    approach_scale(grow ? 0.7 : 1, kStep);
  }
}

void add_path_note_types(Registry& types) {
  for (int number = 1; const Sound sound : kBlobSounds) types.add<SoundPlayer>(blobplayer(number++), sound);
}

}  // namespace quibbins
