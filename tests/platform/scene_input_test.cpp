/*
 * Checks scene loading, taps, keys and pointers by running an engine frame by frame, then random
 * ranges, the clock and the start-up name checks without one. The engine tests build objects,
 * queue a request or an input event, run frames and read what the components noted down. Queued
 * work takes effect inside frames(), so a check placed before that call sees the old state.
 * Counter notes the taps and presses that reach an object, while Pad takes pointers directly
 * through its own hit test.
 */
#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Tallies what reaches it, so a test can tell a call that arrived from one that was dropped. The
// static member belongs to the class and not to an object, which is why destroying objects in a
// scene load leaves it alone.
class Counter : public Component {
  ENGINE_COMPONENT(Counter)
 public:
  static int statics;  // class statics survive scene loads
  int taps = 0, presses = 0, releases = 0;
  std::string lastArg;
  void tap() { ++taps; }
  void tapWith(std::string s) { lastArg = s; }
  void OnPress(bool p) override { (p ? presses : releases)++; }
  // Has no end of its own, so a drop in the scheduler's running count means that something else
  // ended it.
  Routine foreverNum() {
    for (;;) co_await NextFrame();
  }
  // Bindings and StartCoroutine look methods up by these strings. OnPress needs no entry because
  // it is a virtual override.
  static void Describe(Describer<Counter>& d) {
    d.method("tap", &Counter::tap).method("tapWith", &Counter::tapWith).method("foreverNum", &Counter::foreverNum);
  }
};
int Counter::statics = 0;

// A control without a collider: HitTest decides in the pointer's own coordinates whether it is
// hit, edges included. The events keep their order of arrival and carry the pointer id, so one
// list shows both who got an event and when.
class Pad : public Component {
  ENGINE_COMPONENT(Pad)
 public:
  Vector2 min, max;
  std::vector<std::string> events;
  bool HitTest(Vector2 p) const override { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  void OnPointerDown(const PointerEvent& e) override { events.push_back("down" + std::to_string(e.id)); }
  void OnPointerDrag(const PointerEvent& e) override {
    // The x movement is part of the text: going from x 50 to x 260 on pointer 0 gives "drag0:210".
    events.push_back("drag" + std::to_string(e.id) + ":" + FormatFloat(e.delta.x));
  }
  void OnPointerUp(const PointerEvent& e) override { events.push_back("up" + std::to_string(e.id)); }
};

}  // namespace

TEST_F(EngineTest, SingleLoadAppliesAtFrameEndKeepsKeptObjectsAndEndsOldRoutines) {
  SceneList::add("TestA", -1, [] { CreateObject("inA"); });
  SceneList::add("TestB", -1, [] { CreateObject("inB"); });
  ASSERT_TRUE(eng().scenes().loadNow("TestA"));
  GameObject* kept = CreateObject("kept");
  DontDestroyOnLoad(kept);
  auto* c = kept->AddComponent<Counter>();
  // Both hosts run a routine of the same name, one on an object that goes with TestA and one on
  // the kept object, so the count after the load tells whether the right one ended.
  auto* local = Find("inA")->AddComponent<Counter>();
  local->StartCoroutine("foreverNum");
  c->StartCoroutine("foreverNum");
  Counter::statics = 7;

  eng().scenes().loadScene("TestB");
  EXPECT_EQ(eng().scenes().activeSceneName(), "TestA");  // not before the frame ends
  frames(1);
  EXPECT_EQ(eng().scenes().activeSceneName(), "TestB");
  EXPECT_EQ(Find("inA"), nullptr);
  EXPECT_NE(Find("inB"), nullptr);
  EXPECT_EQ(Find("kept"), kept);
  EXPECT_EQ(eng().scheduler().runningCount(), 1u);  // only the kept object's routine
  EXPECT_EQ(Counter::statics, 7);

  // An additive load leaves the objects of the other scenes in place and does not change which
  // scene is active.
  eng().scenes().loadScene("TestA", SceneManager::Mode::Additive);
  frames(1);
  EXPECT_NE(Find("inA"), nullptr);
  EXPECT_NE(Find("inB"), nullptr);
  EXPECT_EQ(eng().scenes().activeSceneName(), "TestB");

  // Reloading acts as a single load of TestB: the additively loaded inA goes, and inB is there
  // again afterwards.
  eng().scenes().reloadActiveScene();
  frames(1);
  EXPECT_EQ(Find("inA"), nullptr);
  EXPECT_NE(Find("inB"), nullptr);

  // The error is expected without running a frame, so an unknown name must be refused in the call
  // itself.
  eng().scenes().loadScene("NoSuchScene");
  EXPECT_TRUE(log().containsError("'NoSuchScene' cannot be loaded"));
}

TEST_F(EngineTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  SceneList::add("TestAsync", -1, [] { CreateObject("asyncObject"); });
  auto op = eng().scenes().loadSceneAsync("TestAsync");
  // Must be cleared before the first frame runs, or the load could finish before the test looks at
  // it.
  op->allowSceneActivation = false;
  frames(3);
  // With activation held back, progress stops at 0.9 however many frames pass, and the scene's
  // objects do not exist yet. One frame after permission is given, the scene is built and progress
  // reads 1.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(Find("asyncObject"), nullptr);
  op->allowSceneActivation = true;
  frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_NE(Find("asyncObject"), nullptr);
}

TEST_F(EngineTest, TapsNeedAnEnabledBoxColliderAndCallBoundMethods) {
  GameObject* target = CreateObject("target");
  auto* counter = target->AddComponent<Counter>();
  GameObject* b = CreateObject("button");
  auto* box = b->AddComponent<BoxCollider>();
  auto* button = b->AddComponent<Button>();
  // The third binding names a method that Describe does not list. It costs an error in the log,
  // but the two good bindings still act.
  button->bind(counter, "tap").bind(counter, "tapWith", std::string("Red")).bind(counter, "nothing");
  eng().input().queueTap(b);
  frames(1);
  EXPECT_EQ(counter->taps, 1);
  EXPECT_EQ(counter->lastArg, "Red");
  EXPECT_TRUE(log().containsError("no method 'nothing'"));

  box->setEnabled(false);
  // tapBlocker returns the reason a tap would fail, and an empty string when nothing is in the
  // way.
  EXPECT_NE(Input::tapBlocker(*b), "");
  eng().input().queueTap(b);
  frames(1);
  EXPECT_EQ(counter->taps, 1);
  // Enabled again first, so that the next tap can fail for no other reason than the missing
  // collider. The frame after Destroy lets the removal happen before that tap is queued.
  box->setEnabled(true);
  Destroy(box);
  frames(1);
  eng().input().queueTap(b);
  frames(1);
  EXPECT_EQ(counter->taps, 1);

  // Press and release reach every component of the pressed object.
  target->AddComponent<BoxCollider>();
  // The target has a Counter and a collider but no Button, so presses do not depend on one.
  eng().input().queuePress(target, true);
  frames(1);
  eng().input().queuePress(target, false);
  frames(1);
  EXPECT_EQ(counter->presses, 1);
  EXPECT_EQ(counter->releases, 1);
}

TEST_F(EngineTest, KeysAreDownForOneFrameAndPointersStayWithTheirControl) {
  eng().input().pressKey(Key::Escape);
  frames(1);
  // The frame has ended, so the edge is gone; it was visible during the frame.
  EXPECT_TRUE(eng().input().getKey(Key::Escape));
  // The key still reads as held after the frame that took the press; it takes a second frame for
  // it to be let go.
  frames(1);
  EXPECT_FALSE(eng().input().getKey(Key::Escape));
  EXPECT_EQ(KeyFromName("Escape"), Key::Escape);
  EXPECT_EQ(KeyFromName("Back"), Key::Escape);
  EXPECT_EQ(KeyFromName("Nope"), std::nullopt);

  auto* left = CreateObject("left")->AddComponent<Pad>();
  left->min = {0, 0};
  left->max = {100, 100};
  auto* right = CreateObject("right")->AddComponent<Pad>();
  right->min = {200, 0};
  right->max = {300, 100};
  auto& in = eng().input();
  // The first argument is the kind of event, 0 for down, 1 for drag and 2 for up; the second is
  // the pointer id.
  in.queuePointer(0, 0, {50, 50});
  in.queuePointer(0, 1, {250, 50});
  in.queuePointer(0, 2, {150, 50});  // lands on nothing
  in.queuePointer(0, 3, {10, 10});
  frames(1);
  // Pointer 2 counts as down although it hit no control.
  EXPECT_EQ(in.pointersDown(), 4);
  in.queuePointer(1, 0, {260, 50});  // dragged over the other pad: stays with the first
  in.queuePointer(2, 0, {260, 50});
  in.queuePointer(2, 1, {250, 50});
  frames(1);
  // Pointer 0 is lifted over the right pad, yet its up goes to the left one, where it went down.
  // The right pad hears pointer 1 and nothing of pointer 0.
  EXPECT_EQ(left->events, (std::vector<std::string>{"down0", "down3", "drag0:210", "up0"}));
  EXPECT_EQ(right->events, (std::vector<std::string>{"down1", "up1"}));
}

TEST_F(EngineTest, APointerPressesWhatATapThereHitsAndClicksItWhenItLiftsOverIt) {
  // A button in the world, in front of the main camera, and a pad beside it.
  GameObject* cam = CreateObject("cam");
  cam->setTag("MainCamera");
  // Placed straight behind the button, so the middle of the screen falls on its box.
  cam->transform()->setPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  GameObject* b = CreateObject("button");
  b->AddComponent<BoxCollider>()->size = {4, 4, 1};
  auto* counter = b->AddComponent<Counter>();
  b->AddComponent<Button>()->bind(counter, "tap");
  frames(1);
  const Vector2 middle{static_cast<float>(eng().app().screenWidth()) / 2, static_cast<float>(eng().app().screenHeight()) / 2};
  auto& in = eng().input();
  in.queuePointer(0, 0, middle);
  frames(1);
  EXPECT_EQ(counter->presses, 1) << "pressed as the pointer goes down";
  // What counts is where the pointer lifts, not where it has been: 300 to the side is off the box,
  // 3 is still on it.
  in.queuePointer(1, 0, middle + Vector2{300, 0});  // dragged off and back: still a tap
  in.queuePointer(1, 0, middle + Vector2{3, 0});
  in.queuePointer(2, 0, middle + Vector2{3, 0});
  frames(1);
  EXPECT_EQ(counter->releases, 1);
  EXPECT_EQ(counter->taps, 1);
  in.queuePointer(0, 1, middle);
  in.queuePointer(2, 1, {5, 5});  // lifted elsewhere: released, not clicked
  frames(1);
  EXPECT_EQ(counter->presses, 2);
  EXPECT_EQ(counter->releases, 2);
  EXPECT_EQ(counter->taps, 1);
}

TEST(Random, RangesAndSeeds) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
  Random r(1);
  bool seen[3] = {false, false, false};
  for (int i = 0; i < 2000; ++i) {
    // For whole numbers the first bound can be drawn and the second cannot, in either order: (0,
    // 3) gives 0 to 2, and (5, 2) gives 3 to 5. For floats the check allows both ends.
    int v = r.range(-850, 850);
    EXPECT_GE(v, -850);
    EXPECT_LT(v, 850);
    int small = r.range(0, 3);
    ASSERT_GE(small, 0);
    ASSERT_LT(small, 3);
    seen[small] = true;
    int rev = r.range(5, 2);  // reversed: (2, 5]
    EXPECT_GT(rev, 2);
    EXPECT_LE(rev, 5);
    float f = r.range(1.0f, -1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  // Equal bounds leave nothing to draw from, and the bound itself comes back.
  EXPECT_EQ(r.range(3, 3), 3);
  EXPECT_EQ(r.range(0, 1), 0);
}

TEST(Time, FixedStepsFollowScaledTimeAndZeroStopsThem) {
  Time t;
  t.setTimeScale(1.4f);
  int steps = 0;
  for (int i = 0; i < 60; ++i) {
    t.beginFrame(Time::kFrameRealSeconds);
    // Each frame adds 1.4 / 60 = 0.0233 scaled seconds, a little over one step of 0.02. The
    // remainder has to carry over to the next frame: dropping it would give 60 steps instead of
    // 70.
    steps += t.takeFixedSteps();
  }
  EXPECT_EQ(steps, 70);  // 1.4 scaled seconds of 0.02
  t.setTimeScale(0);
  t.beginFrame(Time::kFrameRealSeconds);
  EXPECT_EQ(t.takeFixedSteps(), 0);
  // A negative scale is stored as 0, so time cannot run backwards.
  t.setTimeScale(-1);
  EXPECT_EQ(t.timeScale(), 0);
}

// A scene file that takes a name or build index already in the list is a fault of the build: the
// program reports it and stops at start-up instead of loading one of the two at random.
TEST(SceneListStartup, ANameOrIndexAlreadyTakenStopsTheProgram) {
  SceneList::add("ClashHolder", 990, [] {});
  // clash() asks without adding anything, so ClashFree can still be added below. An index of -1
  // means the scene has none and cannot collide.
  EXPECT_EQ(SceneList::clash("ClashFree", 991), "");
  EXPECT_EQ(SceneList::clash("ClashFree", -1), "");
  EXPECT_NE(SceneList::clash("ClashHolder", 991).find("name \"ClashHolder\" is taken"), std::string::npos);
  EXPECT_NE(SceneList::clash("ClashOther", 990).find("index 990 is taken by \"ClashHolder\""), std::string::npos);
  // A death test runs its statement in a child process, so neither failed attempt changes this
  // process's list, and index 991 is still free afterwards.
  EXPECT_DEATH(SceneList::addAtStartup("ClashHolder", 991, [] {}), "cannot add the scene \"ClashHolder\"");
  EXPECT_DEATH(SceneList::addAtStartup("ClashOther", 990, [] {}), "index 990 is taken");
  SceneList::addAtStartup("ClashFree", 991, [] {});
  EXPECT_NE(SceneList::find(991), nullptr);
}

namespace {
struct ClashA : Component {
  ENGINE_COMPONENT(ClashA)
};
struct ClashB : Component {
  ENGINE_COMPONENT(ClashB)
};
}  // namespace

TEST(TypeRegistryStartup, AnotherClassUnderATakenNameStopsTheProgram) {
  TypeRegistry::addAtStartup(&ClashA::staticType());
  TypeRegistry::addAtStartup(&ClashA::staticType());  // the same class again is no clash
  EXPECT_EQ(TypeRegistry::find("ClashA"), &ClashA::staticType());
  // A copy, so that renaming it leaves ClashB's own type info as it was. It now carries ClashA's
  // name while describing another class.
  static TypeInfo impostor = ClashB::staticType();
  impostor.name = "ClashA";
  EXPECT_DEATH(TypeRegistry::addAtStartup(&impostor), "component class \"ClashA\"");
}
