// The vehicle games (MotoCross, MonsterTrucks, Derby) on their own scenes: the engine loop, the
// gate order and the laps, the lists too short for the gates, the blink, the crash sounds, the
// chainsaw burst and the comeback, the Derby wrecks' scoring and locks, the bots' steering, the
// controls of two to four humans, and the bad inputs that must only be logged.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/game_controller.h"
#include "minigames/vehicles/derby_crashed_cars.h"
#include "minigames/vehicles/monster_truck_controller.h"
#include "minigames/touch_joystick.h"
#include "minigames/vehicles/moto_cross_controller.h"
#include "minigames/vehicle_layer.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/ui_widget.h"
#include "support/party_scene.h"

namespace {

using game::MonsterTruckController;
using game::MotoCrossController;
namespace vehicle = game::vehicle;

class Vehicles : public party_match::PartyScene {
 protected:
  MotoCrossController& rider(int slot) { return player<MotoCrossController>("MotoCross", slot); }
  MonsterTruckController& truck(int slot) { return player<MonsterTruckController>("MonsterTrucks", slot); }
  // The vehicle enters the trigger of the named scene object.
  template <class C>
  void enter(C& c, const std::string& name) {
    engine::GameObject* o = engine::Find(name);
    ASSERT_NE(o, nullptr) << name;
    c.OnTriggerEnter(*o->template GetComponent<engine::Collider>());
  }
  // A Derby wreck of `colour` (the last of its set), its body placed at `away`, out of everyone's
  // way, and left two frames to get there.
  game::derbyCrashedCars* wreckAway(const std::string& colour, engine::Vector3 away) {
    game::derbyCrashedCars* wreck = nullptr;
    for (engine::GameObject* root : engine::world().activeScene()->roots())
      for (auto* w : root->GetComponentsInChildren<game::derbyCrashedCars>())
        if (w->thisColorCar == colour) wreck = w;
    if (!wreck) return nullptr;
    wreck->GetComponent<engine::Rigidbody>()->setPosition(away);
    frames(2);
    return wreck;
  }
  int logged(const std::string& text) const {
    int n = 0;
    for (const auto& line : engine_->log().lines()) n += line.text.find(text) != std::string::npos;
    return n;
  }
};

// ---- the layer's rules ----

TEST(VehicleLayer, EngineLevelVolumeAndPitch) {
  struct Case {
    float level;
    bool rising;
    float dt, expected;
  } cases[] = {{0.0f, true, 0.5f, 0.25f}, {0.4f, true, 0.5f, 0.5f}, {0.5f, true, 0.1f, 0.5f},
               {0.25f, false, 0.2f, 0.15f}, {0.05f, false, 0.2f, 0.0f}, {NAN, true, 0.2f, 0.1f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(vehicle::NextEngineLevel(c.level, c.rising, c.dt), c.expected) << c.level << " " << c.rising;
  EXPECT_FLOAT_EQ(vehicle::EngineVolume(0.1f, 0.5f), 0.15f);
  EXPECT_FLOAT_EQ(vehicle::EnginePitch(0.0f), 0.5f);
  EXPECT_FLOAT_EQ(vehicle::EnginePitch(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(vehicle::EnginePitch(-1.0f), 0.5f);
}

TEST(VehicleLayer, GateNamesAndAim) {
  const struct {
    const char* name;
    int count;
    int expected;  // 0: no gate
  } cases[] = {{"CheckPoint_1", 10, 1}, {"CheckPoint_10", 10, 10}, {"CheckPoint_10", 8, 0}, {"CheckPoint_0", 10, 0},
               {"CheckPoint_01", 10, 0}, {"CheckPoint_3x", 10, 0}, {"CheckPoint_", 10, 0}, {"FinishLine", 10, 0},
               {"CheckPoint_99999999999", 10, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(vehicle::CheckpointNumber(c.name, c.count).value_or(0), c.expected) << c.name << " of " << c.count;
  // The aim divides by the whole offset, height included; nothing within 1e-5.
  const engine::Vector2 d = game::shape::AimDirection({0, 0, 0}, {3, 0, 4});
  EXPECT_FLOAT_EQ(d.x, 0.6f);
  EXPECT_FLOAT_EQ(d.y, 0.8f);
  const engine::Vector2 up = game::shape::AimDirection({0, 0, 0}, {3, 4, 0});
  EXPECT_FLOAT_EQ(up.x, 0.6f);
  EXPECT_FLOAT_EQ(up.y, 0.0f);
  const engine::Vector2 none = game::shape::AimDirection({1, 1, 1}, {1, 1, 1.000001f});
  EXPECT_EQ(none.x, 0.0f);
  EXPECT_EQ(none.y, 0.0f);
}

TEST_F(Vehicles, ABotsEngineRisesOnlyWhileAPartOfItsDirectionIsAboveAHundredth) {
  start("MotoCross", 1);
  // A signed test of each part, not a length: toward negative x and negative z the engine idles.
  const struct {
    engine::Vector2 direction;
    bool rising;
  } cases[] = {{{-0.7f, -0.7f}, false}, {{0.7f, 0.0f}, true},  {{0.0f, 0.02f}, true},
               {{0.0f, -0.02f}, false}, {{-0.9f, 0.3f}, true}, {{0.005f, 0.009f}, false}};
  for (const auto& c : cases)
    EXPECT_EQ(vehicle::EngineRising(2, true, c.direction), c.rising) << c.direction.x << ", " << c.direction.y;
  pastCountdown();
  runScaled(0.6);  // the bots start half a second after GO
  MotoCrossController& red = rider(2);
  red.StopCoroutine("AI_");
  red.lastDirectionsFor_AI_Player_[0] = {0.7f, -0.7f};
  runScaled(1.2);
  EXPECT_FLOAT_EQ(red.engineLevel, 0.5f);
  EXPECT_NEAR(red.st->volume(), 0.05f + 0.05f, 1e-5f);  // a bot's idle level is 0.05
  EXPECT_NEAR(red.st->pitch(), 1.0f, 1e-5f);
  red.lastDirectionsFor_AI_Player_[0] = {-0.7f, -0.7f};
  runScaled(1.2);
  EXPECT_FLOAT_EQ(red.engineLevel, 0.0f) << "heading toward negative x and z it idles";
  EXPECT_NEAR(red.st->pitch(), 0.5f, 1e-5f);
}

TEST_F(Vehicles, TheEngineFollowsTheStickAndIsSilentBeforeGo) {
  start("MotoCross", 2);
  QuietSticks();
  MotoCrossController& blue = rider(1);
  eng().prefs().setInt("joystickBlue_isPressed", 1);
  frames(5);
  EXPECT_EQ(blue.st->volume(), 0.0f) << "silent during the count-down";
  EXPECT_FLOAT_EQ(blue.st->pitch(), 0.5f);
  pastCountdown();
  runScaled(1.05);
  EXPECT_NEAR(blue.st->volume(), 0.15f, 1e-5f);
  EXPECT_NEAR(blue.st->pitch(), 1.0f, 1e-5f);
  eng().prefs().setInt("joystickBlue_isPressed", 0);
  eng().prefs().setInt("joystickRed_isPressed", 0);
  runScaled(0.5);
  EXPECT_NEAR(blue.engineLevel, 0.25f, 0.03f);
  runScaled(0.6);
  EXPECT_NEAR(blue.st->volume(), 0.1f, 1e-5f);
  EXPECT_NEAR(blue.st->pitch(), 0.5f, 1e-5f);
  // N plays the start sound on the shared source.
  const std::size_t before = played("scoreSumoSound");
  eng().input().queueKeyDown(engine::Key::N);
  frames(1);
  EXPECT_EQ(played("scoreSumoSound"), before + 2) << "each rider in play hears the key";
}

// ---- the laps ----

TEST_F(Vehicles, MotoCrossGateOrderAndLaps) {
  game::GameController& gc = start("MotoCross", 2);
  pastCountdown();
  MotoCrossController& blue = rider(1);
  auto target = [&] {
    for (std::size_t i = 0; i < blue.checkpointObjList.size(); ++i)
      if (blue.checkpointObjList[i].get() == blue.nextCheckpointObj.get()) return static_cast<int>(i);
    return -1;
  };
  const struct {
    const char* gate;
    const char* flags;  // after the gate
    int target;
    int score;
  } steps[] = {
      {"CheckPoint_3", "0000000000", 0, 0},   // before 2: ignored
      {"CheckPoint_1", "1000000000", 1, 0},
      {"CheckPoint_3", "1000000000", 1, 0},   // still needs 2
      {"CheckPoint_2", "1100000000", 2, 0},
      {"CheckPoint_3", "1110000000", 3, 0},
      {"CheckPoint_1", "1110000000", 1, 0},   // again: the flags stay, the target goes back
      {"FinishLine", "1110000000", 1, 0},     // flags missing: nothing
      {"CheckPoint_4", "1111000000", 4, 0},
      {"CheckPoint_5", "1111100000", 5, 0},
      {"CheckPoint_6", "1111110000", 6, 0},
      {"CheckPoint_7", "1111111000", 7, 0},
      {"CheckPoint_8", "1111111100", 8, 0},
      {"CheckPoint_10", "1111111100", 8, 0},  // needs 9
      {"CheckPoint_9", "1111111110", 9, 0},
      {"CheckPoint_10", "1111111111", 10, 0},
      {"FinishLine", "0000000000", 0, 1},     // the lap
      {"FinishLine", "0000000000", 0, 1},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.gate);
    enter(blue, s.gate);
    EXPECT_EQ(Flags(blue.checkPoints), s.flags);
    EXPECT_EQ(target(), s.target);
    EXPECT_EQ(gc.scores(game::Family::MotoCross)[0], s.score);
  }
  EXPECT_EQ(logged("FinishLine"), 1);
}

TEST_F(Vehicles, TheLapBlinkSkipsPartsWithoutARendererAndEndsVisible) {
  start("MotoCross", 2);
  pastCountdown();
  MotoCrossController& blue = rider(1);
  engine::Transform* bike = blue.transform()->Find("Car_");
  ASSERT_NE(bike, nullptr);
  const auto parts = vehicle::BlinkParts(bike, "MotoCrossWheelParticle");
  EXPECT_GE(parts.size(), 5u);
  for (const auto& r : parts) EXPECT_NE(r->gameObject()->name(), "MotoCrossWheelParticle");
  ASSERT_NE(bike->Find("riderMount"), nullptr) << "the scene has a part without a renderer";
  blue.StartCoroutine("scoreAnimator");
  for (const auto& r : parts) EXPECT_FALSE(r->enabled()) << r->gameObject()->name();
  auto* dust = bike->Find("motoWheel/MotoCrossWheelParticle")->gameObject()->GetComponent<engine::MeshRenderer>();
  EXPECT_TRUE(dust->enabled()) << "the wheels' dust is left alone";
  runScaled(0.13);
  for (const auto& r : parts) EXPECT_TRUE(r->enabled());
  runScaled(0.7);
  for (const auto& r : parts) EXPECT_TRUE(r->enabled()) << "visible at the end";
}

TEST_F(Vehicles, ListsShorterThanTheGatesAreNeverReadPastTheirEnd) {
  game::GameController& gc = start("MotoCross", 2);
  MotoCrossController& blue = rider(1);
  blue.checkPoints.resize(2);
  blue.checkpointObjList.resize(2);
  blue.Start();  // the set-up's check of the lists
  EXPECT_EQ(logged("checkPoints holds 2 flags for 10 gates"), 1);
  EXPECT_EQ(logged("checkpointObjList holds 2 targets, 11 needed"), 1);
  pastCountdown();
  for (const char* gate : {"CheckPoint_1", "CheckPoint_2", "CheckPoint_3", "CheckPoint_3"}) enter(blue, gate);
  EXPECT_EQ(Flags(blue.checkPoints), "11");
  EXPECT_EQ(blue.nextCheckpointObj.get(), blue.checkpointObjList[1].get()) << "entry 2 does not exist";
  EXPECT_EQ(logged("checkpointObjList has no entry 2"), 1);
  EXPECT_EQ(logged("too few for gate 3"), 1);
  // Every flag of the short list set: the finish counts the lap.
  enter(blue, "FinishLine");
  EXPECT_EQ(gc.scores(game::Family::MotoCross)[0], 1);
}

TEST_F(Vehicles, MonsterTrucksFinishLineScoresAtOnceAndDerbyIgnoresTheGates) {
  game::GameController& gc = start("MonsterTrucks", 2);
  pastCountdown();
  MonsterTruckController& red = truck(2);
  enter(red, "CheckPoint_1");
  enter(red, "CheckPoint_2");
  enter(red, "CheckPoint_4");
  EXPECT_EQ(Flags(red.checkPoints), "11000000");
  enter(red, "FinishLine");
  EXPECT_EQ(gc.scores(game::Family::MonsterTrucks)[1], 1);
  EXPECT_EQ(Flags(red.checkPoints), "11000000") << "the flags stay";
  EXPECT_TRUE(red.transform()->Find("SR_Veh_MonsterTruck")->gameObject()->GetComponent<engine::MeshRenderer>()->enabled())
      << "no blink";
  EXPECT_TRUE(gc.matchEnded());
  EXPECT_EQ(gc.matchResult(), "Red");
  EXPECT_EQ(gc.matchEndEntry(), "monsterTrucksGameEnd");
}

TEST_F(Vehicles, DerbyTrucksIgnoreGatesAndFinish) {
  game::GameController& gc = start("Derby", 2);
  pastCountdown();
  MonsterTruckController& blue = truck(1);
  // The Derby scene has no gates: put some there for the test.
  for (const char* name : {"CheckPoint_1", "FinishLine"}) {
    engine::GameObject* gate = engine::CreateObject(name);
    gate->AddComponent<engine::BoxCollider>()->isTrigger = true;
    enter(blue, name);
  }
  EXPECT_EQ(gc.scores(game::Family::MonsterTrucks)[0], 0);
  EXPECT_FALSE(gc.matchEnded());
  EXPECT_EQ(logged("checkPoints holds"), 0) << "Derby needs no gates";
}

// ---- sounds ----

TEST_F(Vehicles, CrashSoundsShareOneGuardOnTheSharedSource) {
  start("MotoCross", 2);
  pastCountdown();
  MotoCrossController& blue = rider(1);
  auto crashes = [&] {
    int n = 0;
    for (const auto& p : eng().service<engine::AudioService>()->plays())
      if (p.clip.rfind("carCrash_", 0) == 0) {
        EXPECT_EQ(p.sourceName, "MotoCross_SoundSource");
        ++n;
      }
    return n;
  };
  blue.OnCollisionEnter(Touch(rider(2).gameObject()));
  blue.OnCollisionEnter(Touch(rider(2).gameObject()));
  EXPECT_EQ(crashes(), 1);
  runScaled(0.16);
  engine::GameObject* bale = engine::Find("collider_");
  ASSERT_NE(bale, nullptr);
  blue.OnCollisionEnter(Touch(bale));
  EXPECT_EQ(crashes(), 2);
  const auto& last = eng().service<engine::AudioService>()->plays().back();
  EXPECT_FLOAT_EQ(last.volumeScale, 0.075f);
  // A crash list too short for the draw is silent, logged once.
  blue.carCrashSounds.resize(1);
  for (int i = 0; i < 12; ++i) {
    runScaled(0.16);
    blue.sumoHitObjectPlay();
  }
  EXPECT_LE(logged("carCrashSounds holds 1 clips"), 1);
  // Sound effects off: nothing.
  eng().prefs().setInt("effectToggleStatus", 1);
  const int before = crashes();
  runScaled(0.16);
  rider(2).sumoHitObjectPlay();
  EXPECT_EQ(crashes(), before);
}

// ---- the chainsaw ----

TEST_F(Vehicles, AChainsawBurstsTheTruckAndItComesBackAtItsStart) {
  for (int players : {1, 2}) {
    SCOPED_TRACE(players);
    start("MonsterTrucks", players);
    const int chainsawed = logged("Chainsawed!");
    pastCountdown();
    MonsterTruckController& red = truck(2);
    const engine::Vector3 home = red.SumoStartPosition;
    // Before a burst the model and its wheels are kinematic triggers with their physics off.
    const auto parts = red.transform()->Find("SR_Veh_MonsterTruck")->gameObject()->GetComponentsInChildren<engine::Rigidbody>();
    ASSERT_EQ(parts.size(), 5u) << "the model and four wheels";
    for (engine::Rigidbody* body : parts) {
      auto* box = body->gameObject()->GetComponent<engine::BoxCollider>();
      ASSERT_NE(box, nullptr) << body->gameObject()->name();
      EXPECT_TRUE(body->isKinematic() && box->isTrigger) << body->gameObject()->name();
      EXPECT_FALSE(body->enabled() || box->enabled()) << body->gameObject()->name();
    }
    for (int k = 1; k <= 5; ++k) enter(red, "CheckPoint_" + std::to_string(k));
    red.transform()->setPosition(home + engine::Vector3{10.0f, 0.0f, 0.0f});
    engine::GameObject* saw = engine::Find("Chainsaw");
    ASSERT_NE(saw, nullptr);
    red.OnCollisionEnter(Touch(saw));
    EXPECT_TRUE(red.isStealDead);
    EXPECT_FALSE(red.sumoActive);
    EXPECT_EQ(logged("Chainsawed!"), chainsawed + 1);
    EXPECT_EQ(Flags(red.checkPoints), "00000000") << "a death clears the lap";
    red.lastDirectionsFor_AI_Player_[0] = {};
    EXPECT_EQ(red.nextCheckpointObj.get(), red.checkpointObjList[0].get());
    engine::Transform* model = red.transform()->Find("SR_Veh_MonsterTruck");
    EXPECT_FLOAT_EQ(model->localPosition().y, 5000.0f);
    EXPECT_FLOAT_EQ(red.transform()->Find("shadow_")->localPosition().y, 5000.55f);
    // The pieces: the model's copy at its size 1.146734, and four loose wheels, under physics.
    std::vector<engine::GameObject*> pieces;
    for (engine::GameObject* root : engine::world().activeScene()->roots())
      if (root->name().rfind("SR_Veh_MonsterTruck", 0) == 0) pieces.push_back(root);
    ASSERT_EQ(pieces.size(), 5u);
    for (engine::GameObject* piece : pieces) {
      EXPECT_FALSE(piece->GetComponent<engine::Rigidbody>()->isKinematic()) << piece->name();
      EXPECT_FALSE(piece->GetComponent<engine::BoxCollider>()->isTrigger) << piece->name();
      EXPECT_TRUE(piece->GetComponent<engine::Rigidbody>()->enabled() && piece->GetComponent<engine::BoxCollider>()->enabled())
          << piece->name() << ": under physics";
    }
    EXPECT_FLOAT_EQ(pieces[0]->transform()->localScale().x, MonsterTruckController::kBurstScale);
    // A second touch during the burst does nothing.
    red.OnCollisionEnter(Touch(saw));
    EXPECT_EQ(logged("Chainsawed!"), chainsawed + 1);
    runScaled(3.05);
    EXPECT_FALSE(red.isStealDead);
    EXPECT_TRUE(red.sumoActive);
    EXPECT_LT((red.transform()->position() - home).magnitude(), 0.5f);
    EXPECT_EQ(model->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(red.transform()->Find("shadow_")->localPosition().y, 0.55f);
    int alive = 0;
    for (engine::GameObject* root : engine::world().activeScene()->roots())
      alive += root->name().rfind("SR_Veh_MonsterTruck", 0) == 0;
    EXPECT_EQ(alive, 0) << "the pieces are gone after 3 s";
    // The button comes back only with two to four humans.
    auto* look = red.tankControlButton->GetComponent<engine::Widget>();
    EXPECT_FLOAT_EQ(look->alpha(), players == 1 ? 0.35f : 1.0f);
    if (players == 1) {
      runScaled(0.5);
      EXPECT_NE(red.lastDirectionsFor_AI_Player_[0].x, 0.0f) << "the bot steers again";
    }
  }
}

// ---- the Derby wrecks ----

// A wreck that has all but stopped goes to sleep at once instead of drifting; one still moving
// stays awake, and a truck's push wakes a settled one.
TEST_F(Vehicles, AnAllButStoppedDerbyWreckSettlesAndAPushWakesIt) {
  start("Derby", 4);
  pastCountdown();
  game::derbyCrashedCars* wreck = wreckAway("Yellow", {-500.0f, 0.8f, 500.0f});
  ASSERT_NE(wreck, nullptr);
  engine::Rigidbody& body = *wreck->GetComponent<engine::Rigidbody>();
  body.setDrag(0.0f);  // each case keeps its speed
  const struct {
    float speed;  // m/s along x
    bool settles;
  } cases[] = {{0.0f, true}, {0.3f, true}, {0.45f, true}, {0.6f, false}, {5.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    body.WakeUp();
    body.setVelocity({c.speed, 0.0f, 0.0f});
    runScaled(0.3);  // fifteen fixed steps
    EXPECT_EQ(body.IsSleeping(), c.settles);
  }
  body.Sleep();  // the last case was still moving
  ASSERT_TRUE(body.IsSleeping());
  MonsterTruckController& red = truck(2);
  red.transform()->setRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  wreck->OnCollisionEnter(Touch(red.gameObject()));
  runScaled(0.1);
  EXPECT_FALSE(body.IsSleeping());
  EXPECT_GT(body.velocity().x, 1.0f) << "pushed along the truck's forward";
}

// A wreck left turning in place (a truck's glancing push) slows its turn as it slows its slide,
// so that it settles and sleeps within a few seconds instead of turning on, awake, for many.
TEST_F(Vehicles, ADerbyWreckLeftSpinningComesToRestAndSleeps) {
  start("Derby", 4);
  pastCountdown();
  game::derbyCrashedCars* wreck = wreckAway("Green", {500.0f, 0.8f, -500.0f});
  ASSERT_NE(wreck, nullptr);
  engine::Rigidbody& body = *wreck->GetComponent<engine::Rigidbody>();
  const struct {
    engine::Vector3 velocity, spin;
  } cases[] = {{{0.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 0.0f}}, {{2.0f, 0.0f, 0.0f}, {0.0f, -5.0f, 0.0f}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spin.y);
    body.WakeUp();
    body.setVelocity(c.velocity);
    body.setAngularVelocity(c.spin);
    runScaled(0.5);
    EXPECT_FALSE(body.IsSleeping()) << "still turning";
    runScaled(3.0);
    EXPECT_TRUE(body.IsSleeping()) << "turning at " << body.angularVelocity().y;
  }
}

// A wreck that bursts on a chainsaw goes at the end of the frame: a truck that touches it in the
// same physics step (one human and three bots crowd the saws) still locks its push quietly.
TEST_F(Vehicles, ADerbyWreckTouchedInTheStepItBurstsInLogsNoError) {
  game::GameController& gc = start("Derby", 1);
  pastCountdown();
  game::derbyCrashedCars* wreck = wreckAway("Blue", {500.0f, 0.8f, 500.0f});
  ASSERT_NE(wreck, nullptr);
  const std::size_t errors = engine_->log().errorCount();
  wreck->OnCollisionEnter(Touch(engine::Find("Chainsaw")));
  ASSERT_TRUE(wreck->gameObject()->destroyPending());
  wreck->OnCollisionEnter(Touch(truck(2).gameObject()));
  EXPECT_FALSE(wreck->canThisCarApplyForce);
  EXPECT_EQ(engine_->log().errorCount(), errors) << logged("cannot start");
  frames(2);
  EXPECT_EQ(gc.scores(game::Family::MonsterTrucks)[0], 1);
  EXPECT_EQ(engine_->log().errorCount(), errors);
}

TEST_F(Vehicles, DerbyWrecksScoreTheirOwnColourOnceAndKeepTheirLocks) {
  game::GameController& gc = start("Derby", 4);
  pastCountdown();
  std::vector<game::derbyCrashedCars*> blue;
  for (engine::GameObject* root : engine::world().activeScene()->roots())
    for (auto* w : root->GetComponentsInChildren<game::derbyCrashedCars>())
      if (w->thisColorCar == "Blue") blue.push_back(w);
  ASSERT_GE(blue.size(), 7u);
  game::derbyCrashedCars& wreck = *blue.back();
  engine::Rigidbody& body = *wreck.GetComponent<engine::Rigidbody>();
  body.setDrag(0.0f);
  body.setPosition({500.0f, 0.8f, 500.0f});  // out of everyone's way
  frames(2);

  // A push: the truck's forward × 400, at most every 0.5 s; the last toucher is recorded.
  MonsterTruckController& red = truck(2);
  red.transform()->setRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));  // facing +x
  wreck.OnCollisionEnter(Touch(red.gameObject()));
  wreck.OnCollisionEnter(Touch(truck(3).gameObject()));
  EXPECT_EQ(wreck.lastHitColor, "Green");
  runScaled(0.1);
  EXPECT_NEAR(body.velocity().x, 400.0f / 2.0f * 0.02f, 0.05f) << "one push, mass 2, one step";
  runScaled(0.45);
  EXPECT_TRUE(wreck.canThisCarApplyForce);

  // The walls: ±2000 by wall, at most once a second whichever wall.
  const struct {
    const char* wall;
    engine::Vector3 force;
  } walls[] = {{"collider_Left", {2000, 0, 0}}, {"collider_Right", {-2000, 0, 0}},
               {"collider_Up", {0, 0, -2000}}, {"collider_Down", {0, 0, 2000}}};
  for (const auto& w : walls) {
    SCOPED_TRACE(w.wall);
    const auto force = game::derbyCrashedCars::WallForce(w.wall, 2000.0f);
    ASSERT_TRUE(force.has_value());
    EXPECT_EQ(*force, w.force);
    body.setVelocity({});
    wreck.OnCollisionEnter(Touch(engine::Find(w.wall)));
    wreck.OnCollisionEnter(Touch(engine::Find("collider_Left")));
    EXPECT_FALSE(wreck.canWallForce);
    runScaled(0.05);
    const engine::Vector3 v = body.velocity();
    EXPECT_NEAR(v.x, w.force.x / 2.0f * 0.02f, 0.5f);
    EXPECT_NEAR(v.z, w.force.z / 2.0f * 0.02f, 0.5f);
    runScaled(1.0);
    EXPECT_TRUE(wreck.canWallForce);
  }
  EXPECT_FALSE(game::derbyCrashedCars::WallForce("collider_", 2000.0f).has_value());

  // The chainsaw: a point for the wreck's own colour, once, whoever pushed it.
  engine::GameObject* saw = engine::Find("Chainsaw");
  const std::size_t blows = played("blowSound");
  wreck.OnCollisionEnter(Touch(saw));
  wreck.OnCollisionEnter(Touch(saw));
  EXPECT_EQ(gc.scores(game::Family::MonsterTrucks)[0], 1);
  EXPECT_EQ(gc.scores(game::Family::MonsterTrucks)[2], 0);
  EXPECT_EQ(played("blowSound"), blows + 1);
  frames(2);
  EXPECT_EQ(engine::FindComponent<game::derbyCrashedCars>("crashedCars") != nullptr, true);
  // The Blue bot's target moves to the last wreck of its set still standing.
  MonsterTruckController& blueTruck = truck(1);
  blueTruck.nextCheckpointObj = nullptr;
  blueTruck.findNextCar();
  EXPECT_EQ(blueTruck.nextCheckpointObj.get(), blueTruck.thisCarSet[blueTruck.thisCarSet.size() - 2].get());

  // A wreck of no colour touches the chainsaw and stays.
  game::derbyCrashedCars& plain = *blue.front();
  plain.thisColorCar = "";
  plain.OnCollisionEnter(Touch(saw));
  frames(2);
  EXPECT_FALSE(plain.isCrashedCarDestroyedTotally);
  EXPECT_TRUE(plain.gameObject() != nullptr && !plain.destroying());
}

// ---- scripted matches on real physics ----

// Two humans: Blue's stick is held toward its next target every frame, Red never moves. The real
// gates count Blue's laps and the fourth ends the match for Blue.
TEST_F(Vehicles, AScriptedHumanRidesFourLapsThroughTheRealGates) {
  game::GameController& gc = start("MotoCross", 2);
  QuietSticks();
  MotoCrossController& blue = rider(1);
  engine::Preferences& p = eng().prefs();
  pastCountdown();
  while (!gc.matchEnded() && eng().time().time() < 200.0) {
    if (engine::GameObject* target = blue.nextCheckpointObj.get()) {
      const engine::Vector2 d = game::shape::AimDirection(blue.transform()->position(), target->transform()->position());
      p.setFloat("joystickBlue_X", d.x);
      p.setFloat("joystickBlue_Y", d.y);
      p.setInt("joystickBlue_isPressed", 1);
    }
    frames(1);
  }
  EXPECT_TRUE(gc.matchEnded());
  EXPECT_EQ(gc.matchResult(), "Blue");
  EXPECT_EQ(gc.matchEndEntry(), "motoCrossGameEnd");
  EXPECT_EQ(gc.scores(game::Family::MotoCross)[0], 4);
  EXPECT_EQ(gc.scores(game::Family::MotoCross)[1], 0);
  EXPECT_TRUE(blue.sumoActive);
}

// A rider driven straight out of the arena is out for the match; the other wins on the clock.
TEST_F(Vehicles, LeavingTheArenaIsOutForGood) {
  game::GameController& gc = start("MotoCross", 2);
  QuietSticks();
  MotoCrossController& red = rider(2);
  engine::Preferences& p = eng().prefs();
  pastCountdown();
  p.setFloat("joystickRed_X", 1.0f);
  p.setFloat("joystickRed_Y", 0.0f);
  p.setInt("joystickRed_isPressed", 1);
  runScaled(8.0);
  EXPECT_FALSE(red.sumoActive);
  EXPECT_TRUE(red.m_Rigidbody->isKinematic());
  EXPECT_FALSE(red.arrowIndicatorObj->activeSelf());
  EXPECT_TRUE(red.deathParticleFX->activeSelf());
  EXPECT_FALSE(gc.matchEnded()) << "MotoCross has no last-standing end";
  red.resetSumoPlayer();
  EXPECT_FALSE(red.sumoActive) << "nothing brings a rider back";
}

// ---- controls and bad inputs ----

TEST_F(Vehicles, TwoToFourHumansDriveByPointerAndPressTheirButtons) {
  for (int players : {2, 4}) {
    SCOPED_TRACE(players);
    start("MotoCross", players);
    MotoCrossController& blue = rider(1);
    const engine::Vector3 from = blue.transform()->position();
    // A finger on Blue's joystick, pulled to the right of its centre.
    auto* stick = engine::FindComponent<game::TouchJoystick>("Joystick_Blue");
    ASSERT_NE(stick, nullptr);
    auto screen = [&](engine::Vector2 local) {
      return engine::UiRect::WorldToScreenPoint(*stick, stick->transform()->TransformPoint({local.x, local.y, 0}));
    };
    eng().input().queuePointer(0, 7, screen({0, 0}));
    frames(1);
    eng().input().queuePointer(1, 7, screen({200, 0}));
    runScaled(1.0);  // during the count-down too
    EXPECT_EQ(eng().prefs().getInt("joystickBlue_isPressed"), 1);
    EXPECT_GT(blue.transform()->position().x - from.x, 2.0f) << "Blue drives along +x";
    eng().input().queuePointer(2, 7, screen({200, 0}));
    frames(2);
    // The button: a press flips the direction, a release stops the rider dead.
    const bool dir = blue.rotateDirection;
    blue.moveTank();
    EXPECT_NE(blue.rotateDirection, dir);
    EXPECT_FALSE(blue.rotateAvailable);
    blue.stopTank();
    EXPECT_EQ(blue.m_Rigidbody->velocity().magnitude(), 0.0f);
  }
}

TEST_F(Vehicles, BadInputsAreLoggedOnceAndNothingBreaks) {
  // Difficulty outside 0..2 and no timing keys: the bots steer every frame and keep their force.
  eng().prefs().setInt("currentSelectedBots_Status", 7);
  start("MotoCross", 1, 7);
  for (const char* key : {"const_Bot_RandomFactor_0_15", "const_Bot_RandomFactor_0_5"}) eng().prefs().deleteKey(key);
  pastCountdown();
  const float force = rider(2).soccerPlayerForceFactor;
  runScaled(2.0);
  EXPECT_EQ(logged("bot difficulty 7 is not 0, 1 or 2"), 3) << "once per bot";
  EXPECT_EQ(rider(2).soccerPlayerForceFactor, force);
  EXPECT_NE(rider(2).lastDirectionsFor_AI_Player_[0].x, 0.0f);
  // Non-finite stick keys drive nothing and poison nothing.
  QuietSticks();
  eng().prefs().setInt("joystickBlue_isPressed", 1);
  eng().prefs().setFloat("joystickBlue_X", NAN);
  eng().prefs().setFloat("joystickBlue_Y", INFINITY);
  runScaled(0.5);
  const engine::Vector3 p = rider(1).transform()->position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
  // Online switch on: no driving, no laps, no death.
  eng().prefs().setInt("isMultiplayer_", 1);
  MotoCrossController& blue = rider(1);
  blue.checkPoints.assign(10, false);
  enter(blue, "CheckPoint_1");
  EXPECT_EQ(Flags(blue.checkPoints), "0000000000");
  blue.DestroyTank();
  EXPECT_TRUE(blue.sumoActive);
}

TEST_F(Vehicles, AbsentTimingKeysAreLoggedAndTheBotsStillDrive) {
  start("MonsterTrucks", 1);
  for (const char* key : {"const_Bot_RandomFactor_0_15", "const_Bot_RandomFactor_0_25"}) eng().prefs().deleteKey(key);
  pastCountdown();
  runScaled(2.0);
  EXPECT_GE(logged("the bot timing key \"const_Bot_RandomFactor_0_25\" is absent"), 1);
  EXPECT_LE(logged("the bot timing key \"const_Bot_RandomFactor_0_25\" is absent"), 3);
  EXPECT_GT((truck(3).transform()->position() - truck(3).SumoStartPosition).magnitude(), 5.0f);
}

}  // namespace
