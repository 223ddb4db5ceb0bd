// The shared shape of the per-player controllers, on two small controller classes that use it: a
// tank-layer member (rotate-and-go, counting its act steps) and an online sumo-layer member with
// an animator (the joystick control, or rotate-and-go with the sumo push). Players are built with
// the player kit on the shared minigame kit, without count-down or clock, so the tests set the
// match controller's flags themselves.
#include "minigames/player_shape.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "scenes/player_kit.h"
#include "support/engine_fixture.h"

namespace {

namespace shape = game::shape;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// The flags, the speeds and the sound fields are read and written by the shape templates through
// `*this`, so their names and types are part of the contract with the shared code. The counters at
// the end belong to the tests alone: they show how often the shape let an action through.
class TestTank final : public engine::Component {
  ENGINE_COMPONENT(TestTank)
 public:
  using ShapeTraits = shape::TankLayer<TestTank>;
  engine::Ref<game::GameController> GM;
  std::string tankName, thisPlayerColor;
  // rotateAvailable is true while the button is up and the tank spins, and false while it is held.
  // rotateDirection gives the sign of the spin, and an accepted press flips it.
  bool tankActive = true, rotateAvailable = true, rotateDirection = true;
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Ref<GameObject> tankControlButton;
  // In degrees per second. With the 0.02 s physics step, 75 gives 75 x 0.02 = 1.5 degrees a step,
  // the figure the spin tests multiply by the number of steps.
  Vector3 TankRotationSpeed{0, 75, 0};
  float TankForwardSpeed = 10;
  engine::Ref<engine::AudioSource> st;
  // The second value is the clip's length in seconds. It sets the pace of the walk sound, since a
  // chain plays again once the clip has run out.
  engine::AudioClip tankWalkSound{"tankWalkSound", 0.3f};
  float lastButtonClick3 = 0;
  bool drive = false;  // act by the tank layer's drive (else only count)
  int acts = 0, pressActions = 0, deaths = 0;

  // The callback is the act branch of rotate-and-go: it runs in the physics steps in which the
  // button is held, while in the others the shape spins the body itself. That is why `acts` can be
  // compared with the step count.
  void FixedUpdate() override {
    shape::RotateAndGoStep(*this, [this](float dt) {
      ++acts;
      if (drive) shape::TankDrive(*this, dt);
    });
  }
  // Press does the state change and says whether the tap was accepted. A refused tap, such as one
  // on a dead player, must leave before the counter and the sound, or the tests would see actions
  // that never took place.
  void moveTank() {
    if (!shape::Press(*this)) return;
    ++pressActions;
    // Started by name, because the release stops the walk sound by that name. Two presses without
    // a release leave two chains running, and one release has to end both.
    StartCoroutine("TankMoveSound");
  }
  void stopTank() { shape::Release(*this); }
  // The callback is the layer's own part of dying. DestroyOnce skips it when the player is already
  // dead, so `deaths` stays at 1 however often this is called.
  void DestroyTank() { shape::DestroyOnce(*this, [this] { ++deaths; }); }
  // The 0.5 is the volume the play is recorded with, which the walk sound test reads back.
  engine::Routine TankMoveSound() { return shape::WalkSoundTurn(*this, {tankWalkSound, 0.5f}); }

  // Buttons and StartCoroutine find methods by these strings, so a method renamed in the class has
  // to be renamed here too.
  static void Describe(engine::Describer<TestTank>& d) {
    d.field("tankActive", &TestTank::tankActive)
        .field("rotateAvailable", &TestTank::rotateAvailable)
        .field("rotateDirection", &TestTank::rotateDirection)
        .method("moveTank", &TestTank::moveTank)
        .method("stopTank", &TestTank::stopTank)
        .method("TankMoveSound", &TestTank::TankMoveSound);
  }
};

// One class stands for both ways a character is steered: joystickControl picks the branch in
// FixedUpdate and also changes how the walk sound is set up. A test chooses it while the scene is
// being built, before the first frame runs.
class TestRunner final : public engine::Component {
  ENGINE_COMPONENT(TestRunner)
 public:
  using ShapeTraits = shape::OnlineCharacterLayer<TestRunner>;
  engine::Ref<game::GameController> GM;
  std::string tankName, thisPlayerColor;
  bool sumoActive = true, rotateAvailable = true, rotateDirection = true;
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Ref<GameObject> tankControlButton, Joystick;
  Vector3 SumoRotationSpeed{0, 75, 0};
  float SumoForwardSpeed = 10, soccerPlayerForceFactor = 10;
  engine::Ref<engine::Animator> a;
  engine::Ref<engine::AudioSource> st;
  engine::AudioClip sumoWalkSound{"sumoWalkSound", 0.3f};
  // lastButtonClick2 is the time stamp of the walk sound. It lives in the player, not in the
  // coroutine, so a newly started chain can see when an earlier one last took its turn.
  float lastButtonClick2 = 0, lastButtonClick3 = 0;
  bool joystickControl = true;
  int pressActions = 0, deaths = 0;

  void FixedUpdate() override {
    // The game-over flag is read afresh in each physics step, so setting it stops a player whose
    // stick is still held. The rotate-and-go branch below does not look at it.
    if (joystickControl) shape::JoystickStep(*this, GM->over(game::Family::RunAway));
    else shape::RotateAndGoStep(*this, [this](float) { shape::SumoPush(*this); });
  }
  void moveTank() {
    if (!shape::Press(*this)) return;
    ++pressActions;
    StartCoroutine("TankMoveSound");
  }
  void stopTank() { shape::Release(*this); }
  void DestroyTank() { shape::DestroyOnce(*this, [this] { ++deaths; }); }
  engine::Routine TankMoveSound() {
    // Handing over the address of lastButtonClick2 turns on the short pause between turns: a turn
    // that starts within 0.1 s of the stamp ends without a sound. The tank's version passes no
    // stamp.
    return shape::WalkSoundTurn(*this, {sumoWalkSound, 1.0f, 1, 1, !joystickControl, &lastButtonClick2});
  }

  static void Describe(engine::Describer<TestRunner>& d) {
    d.method("moveTank", &TestRunner::moveTank)
        .method("stopTank", &TestRunner::stopTank)
        .method("TankMoveSound", &TestRunner::TankMoveSound);
  }
};

class PlayerShape : public testing_support::EngineTest {
 protected:
  // Set in the constructor, so that both values are in place before a test body calls load and the
  // kit's controller starts up.
  PlayerShape() {
    eng().prefs().setString("gameType", "RunAway");
    eng().prefs().setInt("playerCount", 4);
  }

  // Loads the kit (no count-down, no clock) with the players `build` adds, and runs a few frames
  // so that the walk sound's turn gap has passed since the start.
  void load(const std::function<void(scenes::MinigameKit&)>& build) {
    // `build` is captured by value, so the registered scene owns its copy and does not refer to
    // the parameter of this call. Tests that load once per case register the same name again and
    // count on the newest builder being used.
    engine::SceneList::add("PlayerShapeTest", -1, [build] {
      scenes::MinigameKitOptions options;
      options.countdown = false;
      options.timer = false;
      scenes::MinigameKit kit = scenes::BuildMinigameKit(options);
      build(kit);
    });
    ASSERT_TRUE(eng().scenes().loadNow("PlayerShapeTest"));
    // 30 frames are about half a second at 60 frames a second, twice the 0.25 s gap a bot's walk
    // sound keeps. Players already spin during this time, so tests must take their starting
    // rotation after load.
    frames(30);
    // Looked up anew after each load, because the controller belongs to the scene. References to
    // the controller or to players taken before a further load must not be used after it.
    gc_ = engine::FindComponent<game::GameController>("_Scene");
    ASSERT_NE(gc_, nullptr);
  }
  game::GameController& gc() { return *gc_; }

  // Finds a player by its full object name, prefix and slot, as in "Tank_1". Callers dereference
  // the result directly, so the name must match what the builder passed to `place`.
  template <class C>
  static C* player(const std::string& name) {
    return engine::FindComponent<C>(name);
  }
  // An online sumo-layer player with its animator; joystick control or rotate-and-go.
  static TestRunner* runner(scenes::MinigameKit& kit, const char* prefix, int slot, bool joystick) {
    auto* r = scenes::AddPlayer<TestRunner>(kit, place(prefix, slot));
    r->joystickControl = joystick;
    r->a = r->gameObject()->AddComponent<engine::Animator>();
    return r;
  }
  // Slots 1 to 4 stand at x = -15, 0, 15 and 30, far enough apart that the short drives in these
  // tests do not bring players together. Gravity is off, so a change in velocity comes from the
  // control under test and not from falling.
  static scenes::PlayerDesc place(const char* prefix, int slot) {
    scenes::PlayerDesc s;
    s.prefix = prefix;
    s.slot = slot;
    s.position = {-30.0f + 15.0f * static_cast<float>(slot), 0, 0};
    s.useGravity = false;
    return s;
  }

  std::uint64_t steps() const { return engine::physics().stepCount(); }
  // Runs frames until at least `n` more physics steps have run (a frame may hold two); returns
  // how many ran.
  float runSteps(std::uint64_t n) {
    const std::uint64_t from = steps();
    // The guard ends the loop if physics stops stepping, so that a fault shows as a failed
    // expectation and not as a test that hangs. Since more than `n` steps may run, expected values
    // have to be scaled by the returned count, not by `n`.
    for (int guard = 0; steps() < from + n && guard < 100000; ++guard) frames(1);
    return static_cast<float>(steps() - from);
  }
  void runScaled(double seconds) {
    const double until = eng().time().time() + seconds;
    // The 1e-9 keeps a rounding error in the summed frame times from adding one more frame when
    // the clock has in effect reached the goal.
    for (int guard = 0; eng().time().time() < until - 1e-9 && guard < 100000; ++guard) frames(1);
  }
  std::size_t plays(std::string_view clip) const { return engine::audio().count(clip); }
  // Slots count from 1 while ColourOfSlot counts from 0, hence the `slot - 1`: slot 1 gives the
  // Blue button.
  GameObject* button(int slot) const { return engine::Find("Button_" + std::string(game::ColourOfSlot(slot - 1))); }

  game::GameController* gc_ = nullptr;
};

Quaternion Yaw(float degrees) { return Quaternion::Euler(0, degrees, 0); }

TEST_F(PlayerShape, ASpinningBodyTurnsByItsSpeedTimesTheStepInEveryPhysicsStep) {
  // The last column is speed times 0.02 s, with the sign turned when direction is false: -130 x
  // 0.02 = -2.6. The fourth case has no speed and must not move at all.
  const struct {
    bool direction;
    Vector3 speed;
    float degreesPerStep;
  } cases[] = {{true, {0, 75, 0}, 1.5f}, {false, {0, 75, 0}, -1.5f}, {true, {0, -130, 0}, -2.6f}, {false, {0, 0, 0}, 0}};
  load([&](scenes::MinigameKit& kit) {
    for (int i = 0; i < 4; ++i) {
      scenes::PlayerDesc s = place("Tank", i + 1);
      if (i == 2) {  // pitched: the spin is about the body's own y (the rotation times R)
        s.rotation = Quaternion::Euler(30, 0, 0);
        s.uprightOnly = false;
      }
      auto* t = scenes::AddPlayer<TestTank>(kit, s);
      t->rotateDirection = cases[i].direction;
      t->TankRotationSpeed = cases[i].speed;
    }
  });
  // Taken here and not from the descriptions, because the tanks have been spinning through the
  // frames that load ran.
  std::vector<Quaternion> start;
  for (int i = 0; i < 4; ++i) start.push_back(player<TestTank>("Tank_" + std::to_string(i + 1))->transform()->rotation());
  const float n = runSteps(40);
  for (int i = 0; i < 4; ++i) {
    auto* t = player<TestTank>("Tank_" + std::to_string(i + 1));
    // The turn is multiplied on the right, which applies it about the body's own axis. For the
    // pitched tank of case 2 a product the other way round would turn about the world's y and give
    // a different rotation. With 40 steps, case 0 has turned by 60 degrees.
    EXPECT_LT(Quaternion::Angle(t->transform()->rotation(), start[i] * Yaw(cases[i].degreesPerStep * n)), 0.05f)
        << "case " << i;
    EXPECT_EQ(t->acts, 0) << "a player whose button is up only spins";
  }
}

// The kept turns are Euler's own, bit for bit: for a value asked again, for more values in turn
// than are kept, and for values that compare equal but are not the same bits (-0 and 0) or never
// compare equal (NaN).
TEST(PlayerShapeSpinTurn, EveryTurnIsEulersOwnBitForBit) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Vector3 angles[] = {{0, 5, 0},    {0, 5, 0},  {0, -4.2f, 0}, {1, 2, 3},   {0, 0.0f, 0}, {0, -0.0f, 0},
                            {0, 5, 0},    {7, 0, 0},  {0, 0, 9},     {0, 5, 0},   {nan, 1, 0},  {nan, 1, 0},
                            {0, 1e-7f, 0}, {0, 360, 0}, {0, -4.2f, 0}, {0, 0.0f, 0}, {0, -0.0f, 0}};
  // The second round meets whatever turns the first one left behind, so values are also asked for
  // when the store is full and not just when it is fresh.
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < std::size(angles); ++i) {
      const Vector3 a = angles[i];
      const Quaternion want = Quaternion::Euler(a);
      const Quaternion got = shape::SpinTurn(a);
      const float w[4] = {want.x, want.y, want.z, want.w}, g[4] = {got.x, got.y, got.z, got.w};
      // Compared as raw bytes, because float equality would accept -0 for 0 and would reject a NaN
      // that is bit for bit the same.
      EXPECT_EQ(std::memcmp(w, g, sizeof w), 0) << "round " << round << ", case " << i;
    }
}

// rotateDirection goes true, false, true over the two presses, and the release does not change it.
// A single press and release would therefore leave the tank spinning the negative way, while the
// two presses here bring back +1.5 degrees a step.
TEST_F(PlayerShape, APressActsAndFlipsTheDirectionASecondPressFlipsAgainAndTheReleaseSpinsTheOtherWay) {
  load([](scenes::MinigameKit& kit) { scenes::AddPlayer<TestTank>(kit, place("Tank", 1)); });
  TestTank& t = *player<TestTank>("Tank_1");

  // A queued press is handled during the next frame, so the flags can be checked only after
  // frames(1).
  eng().input().queuePress(button(1), true);
  frames(1);
  EXPECT_FALSE(t.rotateAvailable);
  EXPECT_FALSE(t.rotateDirection);
  EXPECT_EQ(t.pressActions, 1);
  // Read after the press has landed, so the spin from before the press does not count. The act
  // counter below is read at the same point for the same reason.
  const Quaternion held = t.transform()->rotation();
  const int actsBefore = t.acts;
  const float held10 = runSteps(10);
  EXPECT_EQ(static_cast<float>(t.acts - actsBefore), held10) << "one act step per physics step while held";
  EXPECT_LT(Quaternion::Angle(t.transform()->rotation(), held), 1e-3f) << "no spin while held";

  eng().input().queuePress(button(1), true);  // again, without a release
  frames(1);
  EXPECT_TRUE(t.rotateDirection);
  EXPECT_FALSE(t.rotateAvailable);
  EXPECT_EQ(t.pressActions, 2);

  eng().input().queuePress(button(1), false);
  frames(1);
  ASSERT_TRUE(t.rotateAvailable);
  const Quaternion released = t.transform()->rotation();
  const float n = runSteps(10);
  EXPECT_LT(Quaternion::Angle(t.transform()->rotation(), released * Yaw(1.5f * n)), 0.05f)
      << "after two presses the spin runs the positive way again";
}

TEST_F(PlayerShape, TheTankLayerDrivesBackwardsStaysFlatAndTakesItsOwnBody) {
  load([](scenes::MinigameKit& kit) {
    auto* t = scenes::AddPlayer<TestTank>(kit, place("Tank", 1));
    t->drive = true;
    // Emptied so that StartTankLayer has to find the body by itself. TestTank has no start hook of
    // its own, so the test calls StartTankLayer by hand, and the reference is still empty after
    // load.
    t->m_Rigidbody.reset();
  });
  TestTank& t = *player<TestTank>("Tank_1");
  EXPECT_FALSE(t.m_Rigidbody);
  shape::StartTankLayer(t, "Tanks_JoystickController");
  EXPECT_EQ(t.m_Rigidbody.get(), t.GetComponent<engine::Rigidbody>());
  EXPECT_EQ(eng().prefs().getInt("Tanks_JoystickController"), 1);

  t.transform()->setRotation(Quaternion::Euler(0, 90, 0));  // forward is +x: the tank drives to -x
  // This lets physics take up the new rotation. The tank still spins here, by 1.5 degrees a step,
  // so the heading drifts slightly off +x: even after two steps cos(3 degrees) is about 0.9986,
  // within the 0.99 asked for below.
  runSteps(1);
  t.moveTank();
  runSteps(1);
  const Vector3 from = t.transform()->position();
  const Vector3 heading = t.transform()->forward();
  ASSERT_GT(heading.x, 0.99f);
  const float n = runSteps(5);
  const Vector3 moved = t.transform()->position() - from;
  // Adding the expected distance along the heading cancels a backward drive, so the sum must be
  // close to zero. Speed 10 over 0.02 s is 0.2 units a step, or 1 unit in five steps.
  EXPECT_LT((moved + heading * (10.0f * 0.02f * n)).magnitude(), 1e-3f);

  // The late step: height 0 and the yaw alone, while alive.
  t.transform()->SetPositionAndRotation({4, 3, -2}, Quaternion::Euler(20, 40, 10));
  // The x and z of the position survive and the height 3 becomes 0. Of the rotation, the pitch of
  // 20 and the roll of 10 are dropped and the yaw of 40 stays.
  shape::KeepFlat(t);
  EXPECT_EQ(t.transform()->position(), Vector3(4, 0, -2));
  EXPECT_LT(Quaternion::Angle(t.transform()->rotation(), Yaw(40)), 0.01f);
  t.tankActive = false;
  t.transform()->setPosition({4, 3, -2});
  shape::KeepFlat(t);
  EXPECT_EQ(t.transform()->position().y, 3.0f) << "a wreck is left to tumble";
}

TEST_F(PlayerShape, TheSumoPushDrivesAlongTheHeadingAndTheAnimatorFollows) {
  load([](scenes::MinigameKit& kit) { runner(kit, "Sumo", 2, false); });
  TestRunner& r = *player<TestRunner>("Sumo_2");
  // While the button is up the runner spins on the spot, and the animator must show standing, not
  // walking.
  runSteps(2);
  EXPECT_EQ(r.a->GetFloat("Speed_f"), 0.0f);
  eng().input().queuePress(button(2), true);
  frames(1);
  const Vector3 heading = r.transform()->forward();
  // A physics step may already have pushed the body in the frame of the press, so the test
  // measures the gain from here and not from zero.
  const Vector3 v0 = r.m_Rigidbody->velocity();
  const float n = runSteps(5);
  const Vector3 dv = r.m_Rigidbody->velocity() - v0;
  // The push adds 10 x 0.02 = 0.2 to the speed in each step, so five steps add 1.0. It is a gain
  // in velocity, not a fixed speed, and it goes on as long as the button is held.
  EXPECT_NEAR(dv.magnitude(), 10.0f * 0.02f * n, 1e-3f);
  EXPECT_GT(Vector3::Dot(dv.normalized(), heading), 0.9999f);
  EXPECT_FLOAT_EQ(r.a->GetFloat("Speed_f"), 0.6f);
}

TEST_F(PlayerShape, TheReleaseStopsEveryWalkSoundChainByName) {
  load([](scenes::MinigameKit& kit) { scenes::AddPlayer<TestTank>(kit, place("Tank", 1)); });
  TestTank& t = *player<TestTank>("Tank_1");
  t.moveTank();
  t.moveTank();  // a second chain, as a second press without release starts
  EXPECT_EQ(plays("tankWalkSound"), 2u);
  // 0.35 s lies between the first repeat at 0.3 s and the second at 0.6 s, so each of the two
  // chains has sounded exactly twice: 2 + 2 = 4.
  runScaled(0.35);
  EXPECT_EQ(plays("tankWalkSound"), 4u) << "each chain plays again after the clip's length";
  EXPECT_EQ(engine::audio().playsOf("tankWalkSound").back().volume, 0.5f);
  t.stopTank();
  const std::size_t atRelease = plays("tankWalkSound");
  // 1.5 s is five clip lengths, so a chain that had outlived the release would have been heard
  // several times.
  runScaled(1.5);
  EXPECT_EQ(plays("tankWalkSound"), atRelease);
  // Spinning: a chain started now ends at once.
  t.StartCoroutine("TankMoveSound");
  runScaled(1.0);
  EXPECT_EQ(plays("tankWalkSound"), atRelease);
}

TEST_F(PlayerShape, ABotsWalkSoundSoundsAtMostEveryQuarterSecondAndNothingSoundsWithEffectsOff) {
  const struct {
    bool isAI;
    int slot;
    bool effectsOn;
    double minGap;  // between plays; 0: at every clip's end
    bool any;
  } cases[] = {
      {true, 2, true, 0.25, true},   // a bot
      {true, 1, true, 0.0, true},    // Blue is the human of a one-player match
      {false, 2, true, 0.0, true},   // a human in a match of humans
      {true, 2, false, 0.0, false},  // sound effects off
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "isAI " << c.isAI << " slot " << c.slot << " effects " << c.effectsOn);
    load([&](scenes::MinigameKit& kit) {
      auto* t = scenes::AddPlayer<TestTank>(kit, place("Tank", c.slot));
      // The clip is made much shorter than the 0.25 s gap. With the usual 0.3 s clip the plays
      // would lie further apart than the gap anyway, and the limit for bots would not show.
      t->tankWalkSound = engine::AudioClip("tankWalkSound", 0.05f);
    });
    // The record of plays outlives a load, so without this the sounds of the case before would be
    // counted again.
    engine::audio().clear();
    gc().isAI = c.isAI;
    // The stored value is the reverse of what its name suggests: 0 means that sound effects are
    // on, and 1 that they are off.
    eng().prefs().setInt("effectToggleStatus", c.effectsOn ? 0 : 1);
    TestTank& t = *player<TestTank>("Tank_" + std::to_string(c.slot));
    t.moveTank();
    runScaled(1.2);
    t.stopTank();
    const auto heard = engine::audio().playsOf("tankWalkSound");
    if (!c.any) {
      EXPECT_TRUE(heard.empty());
      continue;
    }
    ASSERT_GE(heard.size(), 3u);
    double smallest = 1e9;
    for (std::size_t i = 1; i < heard.size(); ++i) smallest = std::min(smallest, heard[i].scaledTime - heard[i - 1].scaledTime);
    if (c.minGap > 0) {
      EXPECT_GE(smallest, c.minGap - 1e-6);
      // In 1.2 s with at least 0.25 s between them there is room for plays at about 0, 0.25, 0.5,
      // 0.75 and 1.0 s, which makes five.
      EXPECT_LE(heard.size(), 5u);
    } else {
      // Without the gap, 1.2 s holds about 24 clips of 0.05 s. Half of that is asked for, because
      // a turn has to wait for the next frame and so comes a little late.
      EXPECT_GE(heard.size(), 12u) << "a human's steps sound at every turn";
    }
  }
}

TEST_F(PlayerShape, ACharacterLayerWalkTurnStartedSoonAfterTheLastTurnEndsAtOnce) {
  load([](scenes::MinigameKit& kit) { runner(kit, "Sumo", 2, false); });
  TestRunner& r = *player<TestRunner>("Sumo_2");
  // Set by hand and not through a press, because moveTank would start a chain of its own and upset
  // the count of plays.
  r.rotateAvailable = false;  // pushing
  r.StartCoroutine("TankMoveSound");
  EXPECT_EQ(plays("sumoWalkSound"), 1u);
  // The turn after the clip's length plays, then the turn that started it stamps the time.
  ASSERT_TRUE([&] {
    // Stepped one frame at a time, so that the next start comes right behind the stamp. A fixed
    // wait could overshoot the 0.1 s window. The 0.3 s clip takes about 18 frames, so 100 is just
    // a stop for a chain that never repeats.
    for (int i = 0; i < 100 && plays("sumoWalkSound") < 2; ++i) frames(1);
    return plays("sumoWalkSound") == 2;
  }());
  r.StartCoroutine("TankMoveSound");  // within 0.1 s of that stamp
  EXPECT_EQ(plays("sumoWalkSound"), 2u);
  // 0.15 s is past the 0.1 s window but short of the 0.3 s at which the first chain sounds again,
  // so the third play can come only from the start below.
  runScaled(0.15);
  r.StartCoroutine("TankMoveSound");
  EXPECT_EQ(plays("sumoWalkSound"), 3u);
  r.sumoActive = false;  // dead: no turn plays
  runScaled(1.0);
  EXPECT_EQ(plays("sumoWalkSound"), 3u);
}

TEST_F(PlayerShape, DeathRunsOnceDimsTheButtonAndLaterTapsAreIgnored) {
  load([](scenes::MinigameKit& kit) {
    scenes::AddPlayer<TestTank>(kit, place("Tank", 1));
    runner(kit, "Sumo", 2, false);
  });
  TestTank& t = *player<TestTank>("Tank_1");
  TestRunner& r = *player<TestRunner>("Sumo_2");
  // The ticks are switched on first, so that a death that clears one can be told from a death that
  // leaves it alone.
  for (int i = 0; i < 2; ++i) gc().tutorialTickIcons[static_cast<std::size_t>(i)]->SetActive(true);

  t.DestroyTank();
  t.DestroyTank();
  r.DestroyTank();
  r.DestroyTank();
  EXPECT_EQ(t.deaths, 1);
  EXPECT_EQ(r.deaths, 1);
  EXPECT_FALSE(t.tankActive);
  EXPECT_FALSE(r.sumoActive);

  // The two layers dim a dead player's button to different strengths, so the expected alpha goes
  // with the layer of the slot's player: slot 1 is the tank and slot 2 the runner.
  const struct {
    int slot;
    float alpha;
    bool tickCleared;  // the tank layer sends clickTutorialDead at death; the character layer does not
  } cases[] = {{1, 0.07f, true}, {2, 0.35f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    GameObject* b = button(c.slot);
    EXPECT_FALSE(b->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(engine::SameColor(b->GetComponent<engine::Sprite>()->color, {1, 1, 1, c.alpha}));
    const auto i = static_cast<std::size_t>(c.slot - 1);
    EXPECT_TRUE(gc().failIndicators[i]->GetComponent<engine::Sprite>()->enabled()) << "failIndicatorPlayer";
    EXPECT_EQ(gc().tutorialTickIcons[i]->activeSelf(), !c.tickCleared);
  }

  // Taps on the dimmed buttons no longer land; the dead do not spin.
  const Quaternion before = t.transform()->rotation();
  eng().input().queuePress(button(1), true);
  eng().input().queuePress(button(2), true);
  runSteps(5);
  EXPECT_TRUE(log().contains("tap not taken"));
  // The flag still says that the tank may spin, yet the rotation below does not change: being dead
  // is checked apart from the button state.
  EXPECT_TRUE(t.rotateAvailable);
  EXPECT_EQ(t.pressActions, 0);
  EXPECT_EQ(r.pressActions, 0);
  EXPECT_LT(Quaternion::Angle(t.transform()->rotation(), before), 1e-4f);
  // Calls from code (bots) are ignored as well.
  t.moveTank();
  t.stopTank();
  EXPECT_EQ(t.pressActions, 0);

  // Undoes both marks of a death on the button, the disabled collider and the faded colour. It
  // takes just the button and does not bring the player back to life.
  shape::RestoreButton(button(2));
  EXPECT_TRUE(button(2)->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(engine::SameColor(button(2)->GetComponent<engine::Sprite>()->color, engine::Color::white()));
}

TEST_F(PlayerShape, ThePressTicksTheTutorialByEachLayersRule) {
  load([](scenes::MinigameKit& kit) {
    scenes::AddPlayer<TestTank>(kit, place("Tank", 1));
    scenes::AddPlayer<TestTank>(kit, place("Tank", 2));
    for (int slot = 3; slot <= 4; ++slot) runner(kit, "Sumo", slot, false);
  });
  const struct {
    bool tutorialOpen, isAI;
    std::array<bool, 4> ticked;  // Blue tank, Red tank, Green runner, Yellow runner
  } cases[] = {
      {true, false, {true, true, true, true}},
      {true, true, {true, true, false, false}},  // bots tick only on the tank layer
      {false, false, {false, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tutorial " << c.tutorialOpen << " isAI " << c.isAI);
    gc().isTutorialOpen = c.tutorialOpen;
    gc().isAI = c.isAI;
    // Ticks left by the case before would hide a press that fails to tick. The players need no
    // release between cases, since a further press while held is accepted too.
    for (auto& tick : gc().tutorialTickIcons) tick->SetActive(false);
    player<TestTank>("Tank_1")->moveTank();
    player<TestTank>("Tank_2")->moveTank();
    player<TestRunner>("Sumo_3")->moveTank();
    player<TestRunner>("Sumo_4")->moveTank();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(gc().tutorialTickIcons[i]->activeSelf(), c.ticked[i]) << "slot " << i + 1;
  }
}

TEST_F(PlayerShape, TheBotWaitsAreDrawnWithinTheirKeysTimesTheDifficultysFactor) {
  load([](scenes::MinigameKit& kit) { scenes::AddPlayer<TestTank>(kit, place("Tank", 2)); });
  TestTank& bot = *player<TestTank>("Tank_2");
  // A fixed seed makes the 400 draws the same in each run, so the checks on their spread cannot
  // fail now and then by chance.
  bot.setRandom(std::make_shared<engine::Random>(42));
  eng().prefs().setFloat("const_Bot_RandomFactor_0_5", 0.5f);
  eng().prefs().setFloat("const_Bot_RandomFactor_1_25", 1.25f);

  const struct {
    int difficulty;
    const char *low, *high;
    float from, to;
  } cases[] = {
      {0, "0_5", "1_25", 0.5f * 1.75f, 1.25f * 1.75f},
      {1, "0_5", "1_25", 0.5f, 1.25f},
      {2, "0_5", "1_25", 0.5f * 0.05f, 1.25f * 0.05f},
      {1, "0_05", "0_1", 0.0f, 0.0f},  // absent keys read 0: the opening wait is 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " keys " << c.low << ", " << c.high);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 400; ++i) {
      const float w = shape::BotOpeningWait(bot, gc(), c.difficulty, c.low, c.high);
      lo = std::min(lo, w);
      hi = std::max(hi, w);
    }
    EXPECT_GE(lo, c.from - 1e-6f);
    EXPECT_LE(hi, c.to + 1e-6f);
    // The lowest draw must fall in the bottom tenth of the range and the highest in the top tenth:
    // at difficulty 1 below 0.575 and above 1.175. When both keys are absent the range is empty,
    // and the 1e-6 lets 0 pass.
    EXPECT_LT(lo, c.from + (c.to - c.from) * 0.1f + 1e-6f) << "the draws spread over the range";
    EXPECT_GT(hi, c.to - (c.to - c.from) * 0.1f - 1e-6f);
  }
  // An unknown difficulty gives an empty factor and not a default one. The opening wait then falls
  // back to 0 and logs an error, so the bot still gets a usable number.
  EXPECT_FALSE(shape::BotDelayFactor(gc(), 3).has_value());
  EXPECT_EQ(shape::BotOpeningWait(bot, gc(), 3, "0_5", "1_25"), 0.0f);
  EXPECT_TRUE(log().containsError("no delay factor for difficulty 3"));

  for (int i = 0; i < 400; ++i) {
    const float w = shape::IdleBotWait(bot);
    ASSERT_GE(w, 0.1f);
    ASSERT_LE(w, 0.4f);
  }

  eng().prefs().setInt("currentSelectedBots_Status", 2);
  EXPECT_EQ(shape::BotDifficulty(), 2);
  // A cycle acts only while alive after the start of play.
  const struct {
    bool alive, started, acts;
  } gates[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const auto& g : gates) {
    bot.tankActive = g.alive;
    gc().GAMESTARTED_ = g.started;
    EXPECT_EQ(shape::BotMayAct(bot), g.acts) << g.alive << g.started;
  }
}

// ---- the joystick control, driven by a finger on the kit's joystick ----

class JoystickShape : public PlayerShape {
 protected:
  void loadRunner() {
    load([](scenes::MinigameKit& kit) { runner(kit, "RunAway", 2, true); });
    // As in a joystick game's own scene, the slot buttons under the sticks are away (a finger on a
    // stick would press the button under it too).
    if (GameObject* buttons = engine::Find("ControlButtons")) buttons->SetActive(false);
    runner_ = player<TestRunner>("RunAway_2");
    ASSERT_TRUE(runner_->Joystick);
    stick_ = runner_->Joystick->GetComponent<game::TouchJoystick>();
    ASSERT_NE(stick_, nullptr);
  }
  engine::Vector2 centre() const {
    return engine::UiRect::WorldToScreenPoint(*stick_, stick_->CachedRectTransform()->worldCenter());
  }
  // A finger down on the stick's centre, moved by `by` in UI units (pixels here).
  void touch(engine::Vector2 by) {
    // The first argument is the phase, used here as 0 for down, 1 for move and 2 for up. The
    // second is the finger, which must be the same in `lift` for the release to belong to this
    // touch. Both events are handled in the one frame below.
    eng().input().queuePointer(0, 7, centre());
    eng().input().queuePointer(1, 7, centre() + by);
    frames(1);
  }
  void lift() {
    eng().input().queuePointer(2, 7, centre());
    frames(1);
  }
  TestRunner* runner_ = nullptr;
  game::TouchJoystick* stick_ = nullptr;
};

TEST_F(JoystickShape, TheStickPushesAndTurnsTheBodyAndStartsTheWalkSoundOncePerTouch) {
  loadRunner();
  TestRunner& r = *runner_;
  // The stick's size serves as its full travel. The offset of 0.6 and 0.8 of it has length 1 (0.36
  // + 0.64), so the direction arrives unscaled, and its two unequal parts show whether x and z are
  // swapped.
  const engine::Vector2 travel = stick_->size;
  touch({travel.x * 0.6f, travel.y * 0.8f});
  runSteps(1);
  const Vector3 v0 = r.m_Rigidbody->velocity();
  const float n = runSteps(6);
  const Vector3 dv = r.m_Rigidbody->velocity() - v0;
  // The screen's x drives the world's x and its y the world's z. Each step adds 0.6 x 10 x 0.02 =
  // 0.12 to x and 0.16 to z, so after six steps the gains are 0.72 and 0.96.
  EXPECT_NEAR(dv.x, 0.6f * 10 * 0.02f * n, 1e-3f);
  EXPECT_NEAR(dv.z, 0.8f * 10 * 0.02f * n, 1e-3f);
  EXPECT_NEAR(dv.y, 0.0f, 1e-5f);
  const Vector3 f = r.transform()->forward();
  EXPECT_NEAR(f.x, 0.6f, 1e-3f);
  EXPECT_NEAR(f.z, 0.8f, 1e-3f);
  // This 0.6 is the fixed walking value of the animator and not the x part of the stick: the sumo
  // push sets the same number, and so does a stick held fully to the right.
  EXPECT_FLOAT_EQ(r.a->GetFloat("Speed_f"), 0.6f);
  EXPECT_EQ(plays("sumoWalkSound"), 1u);
  EXPECT_EQ(eng().prefs().getInt("joystickRed_walkSoundBool"), 0) << "the reader disarms it";

  lift();
  runSteps(2);
  EXPECT_EQ(r.a->GetFloat("Speed_f"), 0.0f);
  // Compared with its own later value and not with zero, because lifting the finger ends the push
  // but does not brake the body.
  const Vector3 still = r.m_Rigidbody->velocity();
  runSteps(3);
  EXPECT_LT((r.m_Rigidbody->velocity() - still).magnitude(), 1e-5f) << "no push without a touch";
  runScaled(1.0);
  EXPECT_EQ(plays("sumoWalkSound"), 1u) << "the walk sound stops with the touch";

  touch({travel.x, 0});  // a new touch, re-armed by the release
  runSteps(2);
  EXPECT_EQ(plays("sumoWalkSound"), 2u);
}

TEST_F(JoystickShape, TheGameOverFlagStopsThePushAndTheWalkSoundWhileTheStickIsHeld) {
  loadRunner();
  TestRunner& r = *runner_;
  touch({stick_->size.x, 0});
  runSteps(3);
  ASSERT_FLOAT_EQ(r.a->GetFloat("Speed_f"), 0.6f);
  gc().over(game::Family::RunAway) = true;
  // One step is given for the flag to take effect before the velocity and the number of plays are
  // noted.
  runSteps(1);
  const Vector3 v = r.m_Rigidbody->velocity();
  const std::size_t heard = plays("sumoWalkSound");
  runSteps(10);
  runScaled(1.0);
  // Shows that the touch is still there, so the stop must come from the game-over flag and not
  // from a release.
  EXPECT_TRUE(stick_->held());
  EXPECT_EQ(r.a->GetFloat("Speed_f"), 0.0f);
  EXPECT_LT((r.m_Rigidbody->velocity() - v).magnitude(), 1e-5f);
  EXPECT_EQ(plays("sumoWalkSound"), heard);
}

TEST_F(PlayerShape, TheOnlineGuardStopsTheOnlineLayerOnly) {
  load([](scenes::MinigameKit& kit) {
    scenes::AddPlayer<TestTank>(kit, place("Tank", 1));
    runner(kit, "Sumo", 2, false);
    runner(kit, "RunAway", 3, true);
  });
  eng().prefs().setInt("isMultiplayer_", 1);
  TestTank& t = *player<TestTank>("Tank_1");
  TestRunner& sumo = *player<TestRunner>("Sumo_2");
  eng().prefs().setInt("joystickGreen_isPressed", 1);
  eng().prefs().setFloat("joystickGreen_X", 1.0f);
  // With its object inactive the joystick cannot write its own state over the keys set above.
  engine::Find("Joystick_Green")->SetActive(false);  // the keys as an online peer left them
  TestRunner& online = *player<TestRunner>("RunAway_3");

  // Both rotations are noted after the online switch was set, because the sumo player was still
  // spinning during load.
  const Quaternion sumoTurn = sumo.transform()->rotation();
  const Quaternion onlineTurn = online.transform()->rotation();
  t.moveTank();
  sumo.moveTank();
  runSteps(5);
  sumo.stopTank();
  sumo.DestroyTank();
  EXPECT_EQ(t.pressActions, 1) << "the tank layer has no guard";
  EXPECT_FALSE(t.rotateAvailable);
  EXPECT_EQ(sumo.pressActions, 0);
  EXPECT_TRUE(sumo.rotateAvailable);
  EXPECT_TRUE(sumo.sumoActive);
  EXPECT_EQ(sumo.deaths, 0);
  EXPECT_LT(Quaternion::Angle(sumo.transform()->rotation(), sumoTurn), 1e-4f) << "no spin online";
  EXPECT_LT(Quaternion::Angle(online.transform()->rotation(), onlineTurn), 1e-4f) << "no joystick online";
  EXPECT_LT(online.m_Rigidbody->velocity().magnitude(), 1e-6f);

  eng().prefs().setInt("isMultiplayer_", 0);
  runSteps(2);
  // Nothing but the switch has changed, so this also proves that the keys were good all along and
  // that the guard alone had held the player still.
  EXPECT_GT(online.m_Rigidbody->velocity().x, 0.0f) << "the same keys push once back offline";
}

TEST_F(PlayerShape, AJoystickPlayerWithoutASlotInItsNameLogsOnceAndStandsStill) {
  load([](scenes::MinigameKit& kit) {
    // Built without AddPlayer, so the test can give the object a name with no slot number. The
    // references the shape needs are then filled in by hand.
    GameObject* o = scenes::PlayerObject(place("RunAway", 1));
    o->setName("Runner");
    auto* r = o->AddComponent<TestRunner>();
    r->GM = kit.controller;
    r->m_Rigidbody = o->GetComponent<engine::Rigidbody>();
    r->Joystick = kit.joysticks[0];
  });
  eng().prefs().setInt("joystickBlue_isPressed", 1);
  // Several steps are run on purpose: the name is wrong in each of them, but the log may hold a
  // single line about it.
  runSteps(5);
  int lines = 0;
  for (const auto& l : log().lines()) lines += l.text.find("does not end in _1 to _4") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_LT(player<TestRunner>("Runner")->m_Rigidbody->velocity().magnitude(), 1e-6f);
}

TEST_F(PlayerShape, BindingAButtonNeedsAButtonAndAControllerWithBothMethods) {
  // No players are added, so nothing else binds to the button and its press list starts out empty.
  load([](scenes::MinigameKit&) {});
  GameObject* b = button(1);
  auto* other = engine::CreateObject("notAPlayer")->AddComponent<testing_support::Recorder>();
  EXPECT_EQ(shape::BindPressAndRelease(b, other), nullptr);
  EXPECT_TRUE(log().containsError("has no method 'moveTank'"));
  EXPECT_EQ(shape::BindPressAndRelease(nullptr, other), nullptr);
  EXPECT_TRUE(log().containsError("the button is missing"));
  // A refused binding must leave nothing half done: the press list is still empty, although the
  // button itself was fine in the first call.
  EXPECT_TRUE(b->GetComponent<engine::PressTrigger>()->onPress.empty());
}

}  // namespace
