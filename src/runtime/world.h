#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/input.h"
#include "runtime/numbers.h"
#include "runtime/population.h"
#include "runtime/sounds.h"

namespace quibbins {

/// A screen of the game.
struct Room {
  std::string name;
  /// Places its instances, in the order in which they are to be created. It may move the view first.
  std::function<void(World&)> fill;
  Sprite backdrop{};  ///< Drawn at (0, 0), behind everything.
  double width = kScreenWidth;
  double height = kScreenHeight;
  /// Whether something lies over an instance just now, so that no finger reaches it.
  bool (*covers)(const Instance&) = nullptr;
};

/// The rooms, the one that is open, and the frame that drives it.
class World : public Population {
 public:
  World(const Services& outside, std::uint64_t seed)
      : services(outside), random(seed), sounds(outside.audio) {}
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  virtual ~World() = default;

  const Services services;
  Random random;
  Sounds sounds;
  Input input;
  View view;
  std::vector<Room> rooms;  ///< In their order; the game starts in the first.

  /// Creates an instance and runs its create event.
  Instance& create(const ObjectType& type, Point place);
  Instance& create(std::string_view type, Point place = {}) { return create(types.named(type), place); }
  template <class T>
  T& create(Point place = {}, int number = 0) {
    return static_cast<T&>(create(types.of_class(kClassKey<T>, number), place));
  }
  /// By name, for a class that has several types. Throws if that type is of another class.
  template <class T>
  T& create_as(std::string_view type, Point place = {}) {
    auto* made = dynamic_cast<T*>(&create(type, place));
    if (made == nullptr) {
      throw std::logic_error("the object type " + std::string(type) + " is of another class");
    }
    return *made;
  }

  void deactivate_all_but(Instance& spared);
  void activate_all();

  /// Where the finger is in the room.
  Point pointer() const { return view.to_room(input.finger().on_screen); }
  /// Whether it is in a box that is measured from the view's corner.
  bool pointer_in(const Box& in_view) const { return in_view.contains(pointer() - view.corner()); }
  /// Whether no other instance under the finger is in front of this one.
  bool uppermost_under_finger(const Instance& instance) const;
  /// Whether one is drawn over the other: it is nearer, or as near and younger.
  bool drawn_over(const Instance& front, const Instance& back) const;
  /// For a menu or a dialog that opens: the finger leaves whatever it is on and is lifted, tapping nothing.
  void end_touch();

  void keep_view_in_room();

  const Room& room() const { return rooms[room_]; }
  int room_number() const { return room_; }
  /// Nothing when there is no such room.
  std::optional<int> find_room(std::string_view name) const;

  // These take effect when the running event is over.
  void go_to(int room) { next_room_ = room; }
  void go_to(std::string_view room) { go_to(find_room(room).value()); }
  void go_to_next_room() { go_to(room_ + 1); }
  void restart_room() { go_to(room_); }
  void restart_game() { go_to(0); }
  void end_game() { go_to(kNoRoom); }

  // These are for whoever drives the game, between its events.
  void enter(int room);
  void run_frame();
  /// Ends the game as closing its window does.
  void close() { enter(kNoRoom); }
  bool running() const { return running_; }
  long frames_run() const { return frames_run_; }
  /// What the last frame drew.
  const Canvas& canvas() const { return canvas_; }

 private:
  static constexpr int kNoRoom = -1;

  /// After its last room has ended.
  virtual void on_game_end() {}

  template <class Event>
  bool dispatch(Event event);
  bool change_room();

  void run_alarms();
  void deliver_outside_events();
  void deliver_touch();
  bool finger_on(Instance& instance) const;
  void run_collisions();
  void draw();

  int room_ = 0;
  std::optional<int> next_room_;
  bool running_ = false;
  long frames_run_ = 0;
  Canvas canvas_;
  std::vector<std::pair<double, std::size_t>> drawing_order_;
};

}  // namespace quibbins
