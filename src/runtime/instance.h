#pragma once

#include <array>
#include <memory>
#include <optional>

#include "runtime/canvas.h"
#include "runtime/path.h"
#include "runtime/random.h"
#include "runtime/registry.h"
#include "runtime/services.h"
#include "runtime/shape.h"

namespace quibbins {

class World;

inline constexpr int kAlarmOff = -1;

/// One object in a room. A subclass says what it does by overriding events; only the world creates one.
class Instance : public std::enable_shared_from_this<Instance> {
 public:
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  World& world;
  Random& random;
  const ObjectType& type;

  double x;
  double y;
  double depth = 0;  ///< Lower draws in front; at equal depth, the later made.

  Sprite sprite{};
  double frame = 0;        ///< The sub-image shown.
  double frame_speed = 1;  ///< Sub-images per frame.
  double xscale = 1;
  double yscale = 1;
  double angle = 0;
  double alpha = 1;

  double speed = 0;
  double direction = 0;
  double gravity = 0;  ///< Downward.

  Shape shape = Shape::none();

  Point position() const { return {x, y}; }
  void move_to(Point place) {
    x = place.x;
    y = place.y;
  }
  void set_scale(double both) { xscale = yscale = both; }
  /// Moves both scales one step toward `target`. True once they are there.
  bool approach_scale(double target, double step);
  /// Shows a sprite from its first sub-image.
  void animate(Sprite animation, double sub_images_per_frame = 1);

  /// Heads for a place from now on, in a straight line.
  void move_towards(Point place, double pixels_per_frame);
  /// Walks a path from now on, with its first point laid on `start`.
  void follow(Path path, Point start, double pixels_per_frame, PathEnd end);

  /// Its shape, were it standing at `place`.
  Box bounds_at(Point place) const { return (shape.follows_picture ? picture_box() : shape.box) + place; }
  Box bounds() const { return bounds_at(position()); }
  bool meets(const Instance& other) const { return bounds().overlaps(other.bounds()); }

  /// Runs the destroy event at once. The memory lasts until the frame is over, so the running event may go
  /// on.
  void destroy();
  bool alive() const { return alive_; }
  /// An instance that is not active gets no events, is not drawn and is found by no query.
  bool active() const { return active_; }
  void deactivate() { active_ = false; }

 protected:
  Instance();

  virtual void on_create() {}
  virtual void on_destroy() {}
  /// The room is left or the game ends. No destroy event follows.
  virtual void on_room_end() {}

  /// Where it takes a touch.
  virtual Box touch_area() const { return bounds(); }

  // The events of a frame, in their order.
  virtual void on_alarm(int /*which*/) {}
  virtual void on_http_reply(const HttpReply& /*reply*/) {}
  virtual void on_sdk_event(const SdkEvent& /*event*/) {}
  /// A finger that is down comes onto its touch area, or goes off it.
  virtual void on_enter() {}
  virtual void on_leave() {}
  virtual void on_press() {}
  virtual void on_global_press() {}
  /// In every frame in which a finger is down, the first included.
  virtual void on_global_hold() {}
  /// The finger is lifted over its touch area, wherever it went down.
  virtual void on_release() {}
  virtual void on_global_release() {}
  virtual void on_back_key() {}
  virtual void on_step() {}
  /// After the motion, for each instance of `collides_with` that it meets.
  virtual void on_collision(Instance& /*other*/) {}
  /// Draws its sprite, unless overridden.
  virtual void on_draw(Canvas& canvas);

  /// Frames until each alarm's event: 1 is the next frame.
  std::array<int, 8> alarm{kAlarmOff, kAlarmOff, kAlarmOff, kAlarmOff,
                           kAlarmOff, kAlarmOff, kAlarmOff, kAlarmOff};
  const ObjectType* collides_with = nullptr;

 private:
  friend class World;

  /// What the world hands to the instance under construction, so that no subclass has to pass it on.
  struct Birth {
    World& world;
    const ObjectType& type;
    Point place;
  };
  static thread_local const Birth* birth_;

  Box picture_box() const;
  void apply_motion();

  std::optional<PathWalk> walk_;
  bool alive_ = true;
  bool active_ = true;
  bool under_finger_ = false;
  Box pressed_area_;  ///< On the screen: its touch area as the finger came down, if that was on it.
};

/// Holds another instance, and knows when that is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  // NOLINTNEXTLINE(google-explicit-constructor)
  Handle(T& instance) : owner_(instance.weak_from_this()), instance_(&instance) {}

  // An owner that has not expired was set with its instance, which the analyzer cannot follow.
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
  explicit operator bool() const { return !owner_.expired() && instance_->alive(); }
  T* operator->() const { return instance_; }
  T& operator*() const { return *instance_; }

  /// Destroys the instance if it is still there.
  void destroy() const {
    if (*this) instance_->destroy();
  }

 private:
  std::weak_ptr<Instance> owner_;
  T* instance_ = nullptr;
};

/// A picture with no behaviour.
class Prop final : public Instance {
 public:
  Prop(Sprite picture, double drawing_depth, double scale = 1) {
    sprite = picture;
    depth = drawing_depth;
    set_scale(scale);
  }
};

}  // namespace quibbins
