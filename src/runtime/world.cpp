/*
 * Runs the open room frame by frame. run_frame() hands each kind of event to the instances through
 * dispatch(), in a fixed order from alarms to drawing. Events ask for another room by setting
 * next_room_; dispatch() makes the change as soon as the running event returns, then stops, since
 * the instances it was walking through are gone. Creating an instance appends it to the shared
 * list, so the loops that run events go by index up to a count taken at the start.
 */
#include "runtime/world.h"

#include <algorithm>
#include <utility>

namespace quibbins {

Instance& World::create(const ObjectType& type, Point place) {
  const Instance::Birth birth{*this, type, place};
  // A factory takes no arguments, so the world, type and place are left in birth_ for as long as
  // the constructor runs.
  Instance::birth_ = &birth;
  std::unique_ptr<Instance> made = type.make();
  Instance::birth_ = nullptr;

  Instance& instance = *made;
  adopt(std::move(made));
  // The create event comes after adoption, so the instance is already part of the world when its
  // own code runs.
  instance.on_create();
  return instance;
}

void World::deactivate_all_but(Instance& spared) {
  for (const auto& instance : instances_) {
    if (instance.get() != &spared) instance->deactivate();
  }
}

void World::activate_all() {
  // A destroyed instance stays inactive.
  for (const auto& instance : instances_) instance->active_ = instance->alive_;
}

void World::keep_view_in_room() {
  // The upper bound is applied last, so a view wider than its room lines up with the right edge:
  // 1000 in a room of 800 gives x = -200.
  view.x = std::min(std::max(view.x, 0.0), room().width - view.width);
  view.y = std::min(std::max(view.y, 0.0), room().height - view.height);
}

std::optional<int> World::find_room(std::string_view name) const {
  const auto found = std::ranges::find(rooms, name, &Room::name);
  if (found == rooms.end()) return std::nullopt;
  return static_cast<int>(found - rooms.begin());
}

void World::enter(int room) {
  go_to(room);
  change_room();
}

/// Makes the room change that was asked for, if any, and those that the new rooms ask for as they start.
bool World::change_room() {
  if (!next_room_) return false;
  // The request is taken out before the room is filled, so one made by the new room's create
  // events is seen on the next turn of the loop.
  while (const std::optional<int> next = std::exchange(next_room_, std::nullopt)) {
    for (std::size_t i = 0, count = instances_.size(); i < count; ++i) {
      if (instances_[i]->alive()) instances_[i]->on_room_end();
    }
    clear();
    running_ = *next != kNoRoom;
    if (!running_) {
      on_game_end();
      break;
    }
    room_ = *next;
    // The view is reset before the room is filled, because filling may move it.
    view = {};
    rooms.at(room_).fill(*this);
  }
  return true;
}

/// Gives an event to each instance that is there now. False when one of them ended the room.
template <class Event>
bool World::dispatch(Event event) {
  for (std::size_t i = 0, count = instances_.size(); i < count; ++i) {
    if (!instances_[i]->active()) continue;
    event(*instances_[i]);
    // A change was asked for, so change_room() returns true and the caller gets false: no further
    // instance of the old room is touched.
    if (next_room_) return !change_room();
  }
  return true;
}

void World::run_frame() {
  if (!running_) return;
  ++frames_run_;
  input.start_frame();
  sounds.step();

  run_alarms();
  deliver_outside_events();
  deliver_touch();
  if (input.back_pressed()) dispatch([](Instance& instance) { instance.on_back_key(); });
  dispatch([](Instance& instance) { instance.on_step(); });
  dispatch([](Instance& instance) { instance.apply_motion(); });
  run_collisions();
  // After the game has ended, the canvas keeps the last picture drawn.
  if (running_) draw();

  // Drawing does not go through dispatch(), so a room asked for in a draw event is opened here.
  change_room();
  sweep();
}

// Every alarm is counted down before one fires, so an alarm set by an alarm event loses no frame
// at once. Inactive instances are skipped, which holds their alarms still.
void World::run_alarms() {
  bool any_due = false;
  dispatch([&](Instance& instance) {
    for (int& frames : instance.alarm) {
      if (frames > kAlarmOff) any_due |= --frames == 0;
    }
  });
  if (!any_due) return;
  dispatch([this](Instance& instance) {
    // The rest of an instance's alarms are held back once one of them deactivates it or asks for
    // another room.
    for (int which = 0; which < std::ssize(instance.alarm) && instance.active() && !next_room_; ++which) {
      if (instance.alarm[which] != 0) continue;
      // Switched off before the event, so that the event can set the same alarm again.
      instance.alarm[which] = kAlarmOff;
      instance.on_alarm(which);
    }
  });
}

// The result of dispatch() is ignored here: if one reply changes the room, the replies after it go
// to the instances of the new room.
void World::deliver_outside_events() {
  for (const HttpReply& reply : services.http.take_replies()) {
    dispatch([&](Instance& instance) { instance.on_http_reply(reply); });
  }
  for (const SdkEvent& event : services.ads.take_events()) {
    dispatch([&](Instance& instance) { instance.on_sdk_event(event); });
  }
}

/// A touch that ends the room goes no further, so that it cannot also act in the next one.
void World::deliver_touch() {
  const Finger finger = input.finger();
  if (!finger.down && !finger.released) return;

  // Forgetting the last touch makes an instance get on_enter again for each new press, even in the
  // same spot.
  if (finger.pressed) {
    for (const auto& instance : instances_) {
      instance->under_finger_ = false;
      instance->pressed_area_ = {};
    }
  }

  const auto enter_or_leave = [&](Instance& instance) {
    const bool was_under = std::exchange(instance.under_finger_, finger_on(instance));
    if (instance.under_finger_ && !was_under) instance.on_enter();
    if (!instance.under_finger_ && was_under) instance.on_leave();
  };
  const auto to_touched = [&](void (Instance::*event)()) {
    return dispatch([&](Instance& instance) {
      if (instance.under_finger_) (instance.*event)();
    });
  };
  const auto to_all = [&](void (Instance::*event)()) {
    return dispatch([&](Instance& instance) { (instance.*event)(); });
  };

  if (!dispatch(enter_or_leave)) return;
  // Touched instances hear of the press before the global event goes out, and a room change in
  // either ends the touch here.
  if (finger.pressed && !(to_touched(&Instance::on_press) && to_all(&Instance::on_global_press))) return;
  if (finger.down) {
    to_all(&Instance::on_global_hold);
  } else if (to_touched(&Instance::on_release)) {
    to_all(&Instance::on_global_release);
  }
}

/// What the finger came down on keeps that part of the screen until the finger lifts, whether it shrinks,
/// bobs or slides away.
bool World::finger_on(Instance& instance) const {
  // The current area is compared in room coordinates, the remembered one in screen coordinates, so
  // a scrolling view does not lose the touch.
  const Box area = instance.touch_area();
  if (!area.contains(pointer()) && !instance.pressed_area_.contains(input.finger().on_screen)) return false;
  if (room().covers != nullptr && room().covers(instance)) return false;
  if (input.finger().pressed) {
    const auto [left, top] = view.to_screen({area.left, area.top});
    const auto [right, bottom] = view.to_screen({area.right, area.bottom});
    instance.pressed_area_ = {left, top, right, bottom};
  }
  return true;
}

// A smaller depth is nearer. Two touched instances at the same depth both count as uppermost.
bool World::uppermost_under_finger(const Instance& instance) const {
  return find<Instance>([&](const Instance& other) {
           return other.under_finger_ && other.depth < instance.depth;
         }) == nullptr;
}

bool World::drawn_over(const Instance& front, const Instance& back) const {
  if (front.depth != back.depth) return front.depth < back.depth;
  const auto place = [this](const Instance& one) {
    return std::ranges::find(instances_, &one, &std::shared_ptr<Instance>::get);
  };
  // New instances join at the end of the list, so the later place is the younger one. This is the
  // order in which draw() breaks ties.
  return place(front) > place(back);
}

void World::end_touch() {
  if (!input.finger().down) return;
  // The touch is dropped before the events go out. Instances get on_leave and on_global_release
  // but no on_release, which is what would count as a tap.
  input.drop_touch();
  for (Instance& instance : all<Instance>()) {
    if (std::exchange(instance.under_finger_, false)) instance.on_leave();
    instance.on_global_release();
  }
}

void World::run_collisions() {
  const ObjectType* listed = nullptr;
  std::vector<Instance*> others;
  dispatch([&](Instance& instance) {
    if (instance.collides_with == nullptr) return;
    // The list is rebuilt only when the wanted type differs from the previous instance's, so
    // neighbours with the same target share one search.
    if (std::exchange(listed, instance.collides_with) != instance.collides_with) others = all(*listed);
    for (Instance* other : others) {
      // Activity is checked again for each pair, as an earlier collision may have deactivated
      // either one.
      if (other != &instance && instance.active() && other->active() && instance.meets(*other)) {
        instance.on_collision(*other);
      }
    }
  });
}

void World::draw() {
  canvas_.clear();
  canvas_.view = view;
  canvas_.sprite(room().backdrop, {});

  drawing_order_.clear();
  // Negated depth puts the farthest first, and the index puts older ones first among equals:
  // depths 5, 0, 5 are drawn as 0, 2, 1.
  for (std::size_t i = 0; i < instances_.size(); ++i) drawing_order_.emplace_back(-instances_[i]->depth, i);
  std::ranges::sort(drawing_order_);
  for (const auto& [nearness, i] : drawing_order_) {
    Instance& instance = *instances_[i];
    if (!instance.active()) continue;
    instance.on_draw(canvas_);
    instance.frame += instance.frame_speed;
    // Subtracting keeps the fraction, so the speed stays even: 3.75 + 0.5 in a picture of 4 frames
    // gives 0.25.
    if (instance.frame >= info(instance.sprite).frames) instance.frame -= info(instance.sprite).frames;
  }
}

}  // namespace quibbins
