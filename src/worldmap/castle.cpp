/*
 * Shows the castles on the world map and leads through an open one into its group room. Each
 * castle hangs two gate halves as it is created and keeps handles to them. A tap opens both, zooms
 * the camera in and starts an alarm that changes the room; on a locked castle it brings up a
 * notice instead. Whether a castle is locked is settled once, from the progress at its creation.
 */
#include "state/rooms.h"
#include "worldmap/layers.h"
#include "worldmap/map_camera.h"
#include "worldmap/map_display.h"
#include "worldmap/types.h"

namespace quibbins {
namespace {

/// Half of a castle's gate. It swings open about its hinge.
class door_obj final : public GameObject {
 public:
  bool open = false;

 private:
  void on_create() override { depth = depths::kDoor; }

  void on_step() override {
    // Narrowing the picture to a fifth of its width makes the gate look turned.
    if (open) approach(xscale, 0.2, 0.1);
  }
};

/// The notice that spins up over a locked castle.
class itslocked final : public GameObject {
  enum { kDisappear, kEnd };

  void on_create() override {
    sprite = Sprite::locked_notice;
    depth = depths::kLockedNotice;
    set_scale(0);
    angle = 100;
    alarm[kDisappear] = 30;
    alarm[kEnd] = 60;
    play_effect(Sound::locked);
  }

  void on_alarm(int which) override {
    if (which == kEnd) destroy();
  }

  void on_step() override {
    approach(xscale, 1, 0.1);
    yscale = xscale + 0.1;
    approach(angle, 360, 20);
    alpha = fade_level_;
    // kDisappear does nothing in on_alarm; its running out is what turns the fade round here.
    // Fading takes 20 frames at 0.05 each, so the notice has vanished before kEnd destroys it.
    approach(fade_level_, alarm[kDisappear] == kAlarmOff ? 0 : 1, 0.05);
  }

  double fade_level_ = 0;
};

/// The way into a group of levels. Its picture has a sub-image for each land.
class Castle final : public GameObject {
  void on_create() override {
    sprite = Sprite::kasteelknop;
    shape = Shape::picture();
    frame = group_.number - 1;
    frame_speed = 0;
    alpha = clickable ? 1 : 0.8;
    left = hang_door(-82, Sprite::door_sprite);
    right = hang_door(82, Sprite::door_sprite2);
    if (holds_progress()) world.view.move_to(position() - kScreenCentre);
  }

  door_obj& hang_door(double aside, Sprite picture) {
    auto& door = world.create<door_obj>(position() + Point{aside, 0});
    door.sprite = picture;
    door.alpha = alpha;
    return door;
  }

  /// Whether the map opens on it. It never does on the first castle's account, nor on a group's last level.
  bool holds_progress() const {
    // Progress 20 lies in group 2, levels 16 to 30, so that castle takes the view. At 30 none
    // does, since group 3 opens at 31. The last group has no upper limit.
    return group_.number > 1 && clickable &&
           (group_.number == kGroupCount || global.gamelvlprogress < group_.last_level());
  }

  void on_press() override { clicked = clickable && !covered_on_map(*this); }

  void on_release() override {
    if (clicked) {
      // Only the tap that opens the gate starts the alarm; a further tap would otherwise put off
      // the room change.
      if (!left->open) alarm[0] = 40;
      left->open = right->open = true;
      camera().zoom_in_on(position());
    } else if (!clickable && !covered_on_map(*this)) {
      // Removes an earlier notice first, so repeated taps restart it instead of piling up copies.
      world.destroy_all<itslocked>();
      world.create<itslocked>(position() - Point{200, 200});
    }
  }

  void on_global_release() override { clicked = false; }
  void on_alarm(int /*which*/) override { world.go_to(group_.room()); }
  void on_step() override {
    sprite = clicked && !camera().zooming() ? Sprite::Kasteel_clicked : Sprite::kasteelknop;
  }

  void on_draw(Canvas& canvas) override {
    GameObject::on_draw(canvas);
    if (!clickable) canvas.sprite(Sprite::padlock, position() - Point{0, 170});
  }

  Level_scroller& camera() const { return *world.first<Level_scroller>(); }

  const Group group_{type.number};
  // Must be declared after group_, which it reads, because members are initialised in order of
  // declaration.
  const bool clickable = group_.number == 1 || global.gamelvlprogress >= group_.first_level();
  bool clicked = false;
  Handle<door_obj> left;
  Handle<door_obj> right;
};

}  // namespace

void add_castle_types(Registry& types) {
  for (int group = 1; group <= kGroupCount; ++group) {
    types.add<Castle>({Group{group}.castle_name(), "kasteelknop_obj", group});
  }
  types.add<door_obj>("door_obj");
  types.add<itslocked>("itslocked");
}

}  // namespace quibbins
