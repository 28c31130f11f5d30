/*
 * Pins down the order in which a world runs its frame. Probes write each event they receive into a
 * list shared with the fixture, and may carry an action that changes the world in the middle of an
 * event. A test sets up probes, alarms and touches, runs frames one at a time and compares the
 * notes of each, so a change in the order of phases or instances shows at once.
 */
#include "support/playing.h"

namespace quibbins {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes its events, as "name:event", and does what a test has set for them.
class Probe final : public Instance {
 public:
  explicit Probe(std::vector<std::string>* notes) : notes_(*notes) { shape = Shape::square(50); }

  std::string name;
  // Keyed by the event alone, without the probe's name, as in "alarm0".
  std::map<std::string, std::function<void()>> does;
  using Instance::alarm;
  using Instance::collides_with;

 private:
  void note(const std::string& event) {
    // The note comes before the action, so whatever the action sets off is listed after its cause.
    notes_.push_back(name + ":" + event);
    if (does.contains(event)) does[event]();
  }
  void on_destroy() override { note("destroy"); }
  void on_room_end() override { note("room_end"); }
  void on_alarm(int which) override { note("alarm" + std::to_string(which)); }
  void on_http_reply(const HttpReply& /*reply*/) override { note("http"); }
  void on_enter() override { note("enter"); }
  void on_leave() override { note("leave"); }
  void on_press() override { note("press"); }
  void on_global_press() override { note("global_press"); }
  void on_global_hold() override { note("hold"); }
  void on_release() override { note("release"); }
  void on_global_release() override { note("global_release"); }
  void on_back_key() override { note("back"); }
  void on_step() override { note("step"); }
  void on_collision(Instance& /*other*/) override { note("collision"); }
  void on_draw(Canvas& /*canvas*/) override { note("draw"); }

  std::vector<std::string>& notes_;
};

class Frames : public testing::Test {
 protected:
  Frames() {
    world.types.add<Probe>({"probe", "parent"}, &notes);
    world.rooms = {{"first", [](World&) {}}, {"second", [this](World&) { add("new"); }}};
    world.enter(0);
  }

  Probe& add(const std::string& name, Point place = {100, 100}) {
    auto& probe = world.create<Probe>(place);
    // The name is set once creation is over; an event noted during it would have an empty name.
    probe.name = name;
    return probe;
  }

  /// Runs a frame and gives its notes, less the steps and draws unless `all`.
  std::vector<std::string> frame(bool all = false) {
    notes.clear();
    world.run_frame();
    if (!all) {
      std::erase_if(notes,
                    [](const std::string& note) { return note.ends_with("step") || note.ends_with("draw"); });
    }
    return notes;
  }

  ScriptedServices outside;
  World world{outside.services(), 1};
  std::vector<std::string> notes;
};

// The touch finds only a under it, as b still stands at x 300. The flight then takes b 150 closer,
// to x 150, where it meets a at 100. Only b notes the collision because only b names a type to
// collide with. The lower depth is drawn last, on top.
TEST_F(Frames, RunPhaseByPhaseInCreationOrderAndDrawByDepth) {
  Probe& a = add("a");
  Probe& b = add("b", {300, 100});
  a.depth = -1;
  b.alarm[0] = 1;
  b.collides_with = &world.types.named("parent");
  b.move_towards(a.position(), 150);
  outside.http.replies.push_back({});
  world.input.press({100, 100});
  world.input.back();

  EXPECT_THAT(frame(true), ElementsAre("b:alarm0", "a:http", "b:http", "a:enter", "a:press", "a:global_press",
                                       "b:global_press", "a:hold", "b:hold", "a:back", "b:back", "a:step",
                                       "b:step", "b:collision", "b:draw", "a:draw"));
}

// Press, move and release all come before the first frame. The release waits for the second, and
// goes to b, which the finger is over by then, not to a, which was pressed.
TEST_F(Frames, ATapShorterThanAFrameArrivesInTwoWithEveryReleaseBeforeAnyGlobalOne) {
  add("a", {500, 500});
  add("b");
  world.input.press({500, 500});
  world.input.move({100, 100});
  world.input.release();

  EXPECT_THAT(frame(), testing::Contains("a:press"));
  EXPECT_THAT(frame(),
              ElementsAre("a:leave", "b:enter", "b:release", "a:global_release", "b:global_release"));
  world.input.move({500, 500});
  EXPECT_THAT(frame(), IsEmpty());
}

// In the second frame both alarms reach zero, but a fires first and sets b's alarm2 back to 2, so
// that one stays silent. The alarms set to 1 there fire in the third frame, and b's alarm2 goes
// from 2 to 1 to firing in the fourth.
TEST_F(Frames, AlarmsAllCountDownBeforeAnyFires) {
  Probe& a = add("a");
  Probe& b = add("b");
  a.alarm[0] = 2;
  b.alarm[2] = 2;
  a.does["alarm0"] = [&] {
    a.alarm[1] = b.alarm[0] = 1;
    b.alarm[2] = 2;
  };

  EXPECT_THAT(frame(), IsEmpty());
  EXPECT_THAT(frame(), ElementsAre("a:alarm0"));
  EXPECT_THAT(frame(), ElementsAre("a:alarm1", "b:alarm0"));
  EXPECT_THAT(frame(), ElementsAre("b:alarm2"));
  EXPECT_THAT(b.alarm, testing::Each(kAlarmOff));
}

// The child gets no step but is drawn in the same frame, and b, destroyed before its turn, gets no
// step either. The action reads a's name after destroying a, so the object has to outlast its own
// event.
TEST_F(Frames, WhatIsMadeInADispatchMissesItAndWhatIsDestroyedIsGoneAtOnce) {
  Probe& a = add("a");
  const Handle<Probe> b = add("b");
  a.does["step"] = [&] {
    b.destroy();
    a.destroy();
    add(a.name + "'s child");
    EXPECT_FALSE(b);
    EXPECT_EQ(world.count<Probe>(), 1);
  };

  EXPECT_THAT(frame(true), ElementsAre("a:step", "b:destroy", "a:destroy", "a's child:draw"));
  EXPECT_FALSE(b);
}

TEST_F(Frames, ADeactivatedInstanceStandsStillAndCannotBeFound) {
  Probe& a = add("a");
  Probe& b = add("b");
  b.alarm[0] = 1;
  b.speed = 5;
  world.deactivate_all_but(a);

  EXPECT_THAT(frame(true), ElementsAre("a:step", "a:draw"));
  EXPECT_THAT(world.all("parent"), ElementsAre(&a));
  world.activate_all();
  EXPECT_THAT(frame(), ElementsAre("b:alarm0"));
  // One frame of flight at speed 5. Had b moved while deactivated, it would be at 110.
  EXPECT_EQ(b.x, 105);
}

// The change waits for the press to return, then cuts the frame short: no global press and no step
// reach the old room. The new probe stands under the same finger, yet gets no enter, press or
// hold.
TEST_F(Frames, ARoomEndsAfterTheRunningEventWithNoDestroyEventsAndTakesItsTouchAlong) {
  Probe& a = add("a");
  add("b");
  a.does["press"] = [&] {
    world.go_to_next_room();
    EXPECT_EQ(world.room().name, "first");
  };
  world.input.press({100, 100});

  EXPECT_THAT(frame(true), ElementsAre("a:enter", "b:enter", "a:press", "a:room_end", "b:room_end",
                                       "new:step", "new:draw"));
}

TEST_F(Frames, ATypeOfAnotherClassIsRefusedByName) {
  EXPECT_EQ(world.create_as<Probe>("probe").type.name, "probe");
  EXPECT_THAT([&] { world.create_as<Prop>("probe"); },
              testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("probe")));
}

TEST_F(Frames, GravityBendsAFlightAndAPathIsWalkedToItsEnd) {
  Probe& thrown = add("thrown", {0, 0});
  thrown.direction = 90;
  thrown.speed = 3;
  thrown.gravity = 1;
  static constexpr Point kCorner[] = {{0, 0}, {10, 0}, {10, 10}};
  Probe& walker = add("walker");
  walker.follow(kCorner, {50, 50}, 4, PathEnd::stop);

  for (int frames = 0; frames < 3; ++frames) frame();
  // Three frames of 4 make 12: 10 along the first side and 2 down the second, from a start at (50,
  // 50).
  EXPECT_EQ(walker.position(), (Point{60, 52}));
  for (int frames = 0; frames < 4; ++frames) frame();
  EXPECT_EQ(walker.position(), (Point{60, 60}));
  // Direction 90 is up, and gravity acts before each move, so the seven moves in y are -2, -1, 0,
  // 1, 2, 3 and 4, which add up to 7.
  EXPECT_NEAR(thrown.y, 7, 1e-9);
}

}  // namespace
}  // namespace quibbins
