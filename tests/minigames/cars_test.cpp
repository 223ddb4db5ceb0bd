// The car games (Racing, Parking, Taxi) on their own scenes: the gate order and the laps, the lap
// blink, the parking spot's flags, score and lock, the taxi's pick-up, drop points and drop-off,
// the pushes and their lock, death, the bots' targets and forces, and the bad inputs that must
// only be logged.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/game_controller.h"
#include "minigames/touch_joystick.h"
#include "minigames/cars/racing_controller2.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "support/party_scene.h"

namespace {

using game::RacingController2;

// Where a human's car has to reach something, the tests call its trigger and collision handlers
// themselves, so the outcome follows from the calls and not from steering. car(1) is Blue and
// car(2) is Red, while their scores sit at [0] and [1]. The player objects are looked up under
// "Racing" in all three games.
class Cars : public party_match::PartyScene {
 protected:
  RacingController2& car(int slot) { return player<RacingController2>("Racing", slot); }
  // The car enters (or leaves) the trigger of the named active scene object.
  void enter(RacingController2& c, const std::string& name) {
    // ASSERT_NE leaves only this helper: with a missing name the failure is recorded and the
    // calling test goes on without the trigger.
    engine::GameObject* o = engine::Find(name);
    ASSERT_NE(o, nullptr) << name;
    c.OnTriggerEnter(*o->GetComponent<engine::Collider>());
  }
  void enter(RacingController2& c, engine::GameObject* o) { c.OnTriggerEnter(*o->GetComponent<engine::Collider>()); }
  void leave(RacingController2& c, const std::string& name) {
    engine::GameObject* o = engine::Find(name);
    ASSERT_NE(o, nullptr) << name;
    c.OnTriggerExit(*o->GetComponent<engine::Collider>());
  }
  int logged(const std::string& text) const {
    int n = 0;
    for (const auto& line : engine_->log().lines())
      n += line.level == engine::Log::Level::Error && line.text.find(text) != std::string::npos;
    return n;
  }
  // The first passenger still waiting (its collider on).
  static engine::GameObject* WaitingPassenger() {
    // A passenger's collider goes off at the pick-up, so the collider tells who is still there.
    // Once all are taken this returns null, which enter() must not be given.
    for (engine::GameObject* g : engine::FindGameObjectsWithTag("RescueGuys_"))
      if (auto* box = g->GetComponent<engine::BoxCollider>(); box && box->enabled()) return g;
    return nullptr;
  }
};

// ---- Racing ----

TEST_F(Cars, GatesFillInOrderAndOnlyAFullLapScores) {
  game::GameController& gm = start("Racing", 2);
  pastCountdown();
  RacingController2& blue = car(1);
  ASSERT_EQ(blue.checkpointObjList.size(), 7u);
  // The cases show one rule: a gate counts only when the gates before it are flagged, and passing
  // gate k makes entry k the next target. Gate 3 right after gate 1 leaves 100000 and entry 1; the
  // finish with gate 6 missing gives no lap and keeps 111110; with all six set it gives one lap,
  // clears the flags and returns to entry 0.
  const struct {
    std::vector<std::string> triggers;
    const char* flags;
    int laps;
    int target;  // the entry of checkpointObjList that is the next target
  } cases[] = {
      {{"CheckPoint_2"}, "000000", 0, 0},
      {{"CheckPoint_1", "CheckPoint_3"}, "100000", 0, 1},
      {{"CheckPoint_1", "CheckPoint_2", "CheckPoint_3", "CheckPoint_4", "CheckPoint_5", "FinishLine"}, "111110", 0, 5},
      {{"CheckPoint_1", "CheckPoint_2", "CheckPoint_3", "CheckPoint_4", "CheckPoint_5", "CheckPoint_6", "FinishLine"},
       "000000", 1, 0},
      // Gate 1 again later in the lap: the target goes back to gate 2, the flags stay.
      {{"CheckPoint_1", "CheckPoint_2", "CheckPoint_3", "CheckPoint_1"}, "111000", 0, 1},
      {{"FinishLine", "CheckPoint_1", "collider_"}, "100000", 0, 1},
  };
  for (const auto& c : cases) {
    std::string path;
    for (const std::string& t : c.triggers) path += t + " ";
    SCOPED_TRACE(path);
    // All cases run in one match, so flags, target and scores are put back by hand; otherwise a
    // lap from one case would count in the next.
    blue.checkPoints.assign(6, false);
    blue.nextCheckpointObj = blue.checkpointObjList[0];
    gm.scores(game::Family::Race) = {};
    for (const std::string& t : c.triggers) enter(blue, t);
    EXPECT_EQ(Flags(blue.checkPoints), c.flags);
    EXPECT_EQ(gm.scores(game::Family::Race)[0], c.laps);
    EXPECT_EQ(blue.nextCheckpointObj.get(), blue.checkpointObjList[static_cast<std::size_t>(c.target)].get());
  }
}

TEST_F(Cars, TwoFullLapsAtTheFinishEachScoreTheirOwnAndFourWin) {
  game::GameController& gm = start("Racing", 2);
  pastCountdown();
  auto lap = [&](RacingController2& c) {
    for (int k = 1; k <= 6; ++k) enter(c, "CheckPoint_" + std::to_string(k));
    enter(c, "FinishLine");
  };
  lap(car(1));
  lap(car(2));
  EXPECT_EQ(gm.scores(game::Family::Race)[0], 1);
  EXPECT_EQ(gm.scores(game::Family::Race)[1], 1);
  EXPECT_EQ(gm.racingWinScore, 4);
  // With the lap above Red comes to 4, which is racingWinScore, while Blue stays at 1. The two
  // frames after it let the match see the score.
  for (int i = 0; i < 3; ++i) lap(car(2));
  frames(2);
  EXPECT_TRUE(gm.matchEnded());
  EXPECT_EQ(gm.matchResult(), "Red");
}

TEST_F(Cars, TheLapBlinkSwitchesEveryModelPartButTheWheelDustAndEndsVisible) {
  start("Racing", 2);
  pastCountdown();
  RacingController2& blue = car(1);
  std::vector<engine::MeshRenderer*> parts, dust;
  engine::Transform* model = blue.transform()->Find("Car_");
  ASSERT_NE(model, nullptr);
  // Walks the whole model with an explicit stack, so parts at any depth are found; a node without
  // a renderer is passed over but its children are still visited.
  std::vector<engine::Transform*> stack{model};
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    if (auto* r = t->gameObject()->GetComponent<engine::MeshRenderer>())
      (t->gameObject()->name() == "Racing_WheelParticle" ? dust : parts).push_back(r);
    for (engine::Transform* child : t->children()) stack.push_back(child);
  }
  // The counts guard the checks below: over an empty list each of those loops would pass without
  // looking at anything.
  ASSERT_GE(parts.size(), 6u);
  ASSERT_EQ(dust.size(), 2u);
  for (int k = 1; k <= 6; ++k) enter(blue, "CheckPoint_" + std::to_string(k));
  enter(blue, "FinishLine");
  // The mount without a renderer comes before the other parts: the blink goes on past it.
  for (engine::MeshRenderer* r : parts) EXPECT_FALSE(r->enabled()) << r->gameObject()->name();
  for (engine::MeshRenderer* r : dust) EXPECT_TRUE(r->enabled());
  // Right after the finish line the parts are already off; after 0.8 s the blink must be over and
  // have left them on, or the car would stay invisible.
  runScaled(0.8);
  for (engine::MeshRenderer* r : parts) EXPECT_TRUE(r->enabled()) << r->gameObject()->name();
}

TEST_F(Cars, CrashSoundsKeepTheirGapAndLeavingTheArenaKillsOnce) {
  game::GameController& gm = start("Racing", 2);
  pastCountdown();
  RacingController2& blue = car(1);
  const auto crashes = [&] {
    std::size_t n = 0;
    for (const char* clip : {"carCrash_1", "carCrash_2", "carCrash_3", "carCrash_4"}) n += played(clip);
    return n;
  };
  blue.OnCollisionEnter(Touch(engine::Find("Racing_2")));
  blue.OnCollisionEnter(Touch(engine::Find("collider_")));
  EXPECT_EQ(crashes(), 1u);
  runScaled(0.2);
  blue.OnCollisionEnter(Touch(engine::Find("collider_")));
  EXPECT_EQ(crashes(), 2u);

  leave(blue, "ColSphere");
  // The second exit comes when the car is already out: it must add no sound, so the count of
  // hitHurtSound stays at the 2 from the first.
  leave(blue, "ColSphere");
  EXPECT_FALSE(blue.sumoActive);
  EXPECT_TRUE(blue.m_Rigidbody->isKinematic());
  EXPECT_EQ(played("hitHurtSound"), 2u);  // twice, once
  frames(1);
  EXPECT_FALSE(gm.matchEnded());  // a race does not end on a crash-out
}

TEST_F(Cars, WithSoundEffectsOffNothingIsHeardButTheEngineLoopIsStillSet) {
  start("Racing", 2);
  pastCountdown();
  eng().prefs().setInt("effectToggleStatus", 1);
  // Sounds from before the switch are dropped, so that the list checked at the end holds only what
  // came after it.
  eng().service<engine::AudioService>()->clear();
  RacingController2& blue = car(1);
  for (int k = 1; k <= 6; ++k) enter(blue, "CheckPoint_" + std::to_string(k));
  enter(blue, "FinishLine");
  blue.OnCollisionEnter(Touch(engine::Find("Racing_2")));
  engine::prefs().setInt("joystickBlue_isPressed", 1);
  QuietSticks();
  frames(30);
  EXPECT_EQ(eng().service<engine::AudioService>()->plays().size(), 0u);
  EXPECT_GT(blue.engineLevel, 0.0f);
  // The loop's volume and pitch are still worked out from engineLevel: at a level of 0.5 the
  // volume is 0.05 above standardEngineSoundLevel and the pitch is 1.
  EXPECT_NEAR(blue.st->volume(), blue.standardEngineSoundLevel + blue.engineLevel / 10.0f, 1e-5f);
  EXPECT_NEAR(blue.st->pitch(), 0.5f + blue.engineLevel, 1e-5f);
}

// ---- Parking ----

TEST_F(Cars, ParkingFlagsFollowTheSpotsTriggersAndShortArraysAreLoggedOnce) {
  game::GameController& gm = start("Parking", 2);
  EXPECT_EQ(gm.racingWinScore, 10);
  RacingController2& blue = car(1);
  ASSERT_EQ(blue.parkedTrigger.size(), 4u);
  // The number at the end of a trigger's name counts from 1 and the flags from 0: parkedTrigger2
  // sets flag 1, shown as 0100.
  enter(blue, "parkedTrigger2");
  EXPECT_EQ(Flags(blue.parkedTrigger), "0100");
  leave(blue, "parkedTrigger2");
  EXPECT_EQ(Flags(blue.parkedTrigger), "0000");
  for (int n = 1; n <= 4; ++n) enter(blue, "parkedTrigger" + std::to_string(n));
  EXPECT_TRUE(blue.isParked());
  // A trigger past the car's array: logged once, nothing set.
  blue.parkedTrigger.assign(2, false);
  // With two flags left, parkedTrigger3 would need index 2 and parkedTrigger4 index 3; both must
  // be refused before the array is written.
  enter(blue, "parkedTrigger3");
  enter(blue, "parkedTrigger4");
  EXPECT_EQ(Flags(blue.parkedTrigger), "00");
  EXPECT_EQ(logged("parkedTrigger holds 2 flags"), 2);  // one line for each missing flag
  enter(blue, "parkedTrigger3");
  EXPECT_EQ(logged("parkedTrigger holds 2 flags"), 2);
  blue.parkedTrigger.clear();
  // A plain check that all flags are set would be true for an empty array, so a car without flags
  // has to count as not parked.
  EXPECT_FALSE(blue.isParked());
}

TEST_F(Cars, ASpotScoresOnceThenLocksForOneAndAHalfSecondsAndMoves) {
  game::GameController& gm = start("Parking", 2);
  pastCountdown();
  RacingController2& blue = car(1);
  RacingController2& red = car(2);
  // One spot object is shared by the cars, so a score by either locks it for both.
  engine::GameObject* spot = blue.parkHereObj.get();
  ASSERT_NE(spot, nullptr);
  runScaled(1.1);  // the spot takes entry 2 or 12 one second after GO
  const engine::Vector3 at = spot->transform()->position();
  const engine::Vector3 p2 = blue.possibleParkDestinations[2]->transform()->position();
  const engine::Vector3 p12 = blue.possibleParkDestinations[12]->transform()->position();
  EXPECT_TRUE((at - p2).magnitude() < 1e-3f || (at - p12).magnitude() < 1e-3f);

  // Both parked in one frame: one point, to the car handled first.
  blue.parkedTrigger.assign(4, true);
  red.parkedTrigger.assign(4, true);
  // Blue, handled first, scores and closes the spot (canParkTriggerGaveScore goes false); Red,
  // with all its flags set in the same frame, then gets nothing.
  frames(1);
  EXPECT_EQ(gm.scores(game::Family::Race)[0] + gm.scores(game::Family::Race)[1], 1);
  EXPECT_EQ(gm.scores(game::Family::Race)[0], 1);
  EXPECT_FALSE(blue.canParkTriggerGaveScore);
  EXPECT_TRUE(blue.ParkHereChildWhite->activeSelf());
  EXPECT_FALSE(blue.ParkHereChildGreen->activeSelf());
  EXPECT_EQ(red.nextCheckpointObj.get(), spot);  // every car's target is the spot
  // Red's flags are cleared so that only Blue can take the spot when it opens. The waits of 1.3 s
  // and 0.3 s end on either side of the 1.5 s lock.
  red.parkedTrigger.assign(4, false);
  runScaled(1.3);
  EXPECT_EQ(gm.scores(game::Family::Race)[0], 1);  // locked
  runScaled(0.3);
  // Open again at a place of the list; Blue, still parked by its flags, scores at once.
  EXPECT_EQ(gm.scores(game::Family::Race)[0], 2);
  bool onAPlace = false;
  for (const auto& place : blue.possibleParkDestinations)
    onAPlace = onAPlace || (place->transform()->position() - spot->transform()->position()).magnitude() < 1e-3f;
  EXPECT_TRUE(onAPlace);
}

TEST_F(Cars, PushesLockForASecondAndObstacleCarsTakeAQuarter) {
  start("Parking", 2);
  pastCountdown();
  QuietSticks();
  RacingController2& blue = car(1);
  RacingController2& red = car(2);
  red.m_Rigidbody->setVelocity({});
  const engine::Vector3 forward = blue.transform()->forward();
  blue.OnCollisionEnter(Touch(red.gameObject()));
  EXPECT_FALSE(blue.canThisCarApplyForce);
  blue.OnCollisionEnter(Touch(red.gameObject()));  // within the lock: no second push
  frames(1);
  // 400 over one step of 0.02 s on a body of mass 1 and drag 2 (then the rest of the frame's drag).
  const engine::Vector3 v = red.m_Rigidbody->velocity();
  // 400 * 0.02 gives 8, and the drag divides it by 1.04 to about 7.7 before the rest of the frame
  // slows it further. A second push inside the lock would double that and break the upper bound.
  EXPECT_GT(engine::Vector3::Dot(v, forward), 5.0f);
  EXPECT_LT(v.magnitude(), 8.0f);
  runScaled(1.05);
  EXPECT_TRUE(blue.canThisCarApplyForce);

  engine::GameObject* obstacle = engine::Find("CarCollider_");
  ASSERT_NE(obstacle, nullptr);
  auto* body = obstacle->GetComponent<engine::Rigidbody>();
  body->setVelocity({});
  const engine::Vector3 forward2 = blue.transform()->forward();
  blue.OnCollisionEnter(Touch(obstacle));
  frames(1);
  const float along = engine::Vector3::Dot(body->velocity(), forward2);
  // A quarter is 100, so 100 * 0.02 / 2 gives 1 before drag; the full 400 would give about 4.
  EXPECT_GT(along, 0.5f);  // a quarter of 400 on a mass of 2
  EXPECT_LT(along, 1.0f);
}

// ---- Taxi ----

TEST_F(Cars, TaxiSetsUpItsPassengersAndForces) {
  game::GameController& gm = start("Taxi", 1);
  RacingController2& blue = car(1);
  EXPECT_EQ(gm.racingWinScore, 8);
  // The two counts part later: totalRescueGuyCount falls at a pick-up, actualStartRescueGuyCount
  // at a delivery.
  EXPECT_EQ(blue.totalRescueGuyCount, 10);
  EXPECT_EQ(blue.actualStartRescueGuyCount, 10);
  EXPECT_TRUE(blue.rescueCheckFlagOpen);
  EXPECT_FLOAT_EQ(blue.soccerPlayerForceFactor, 19.0f);
  EXPECT_EQ(car(2).nextCheckpointObj.get(), car(2).firstRescueGuyForTaxiAI.get());
  EXPECT_EQ(logged("to dress the passengers"), 0);  // the match's dresser was found beside it
  EXPECT_EQ(logged("rescueFormChanger"), 0);        // and called by its method's name
}

TEST_F(Cars, APickUpLightsADropPointAndAnyLitZoneScoresForItsColour) {
  game::GameController& gm = start("Taxi", 2);
  pastCountdown();
  RacingController2& blue = car(1);
  RacingController2& red = car(2);
  engine::GameObject* first = WaitingPassenger();
  ASSERT_NE(first, nullptr);
  enter(blue, first);
  EXPECT_TRUE(blue.isStealGotMoney);
  EXPECT_EQ(blue.totalRescueGuyCount, 9);
  EXPECT_EQ(blue.actualStartRescueGuyCount, 10);
  EXPECT_TRUE(blue.loadedObj->activeSelf());
  EXPECT_FALSE(blue.emptyObj->activeSelf());
  EXPECT_EQ(blue.currentCarryingRescue.get(), first);
  EXPECT_FALSE(first->GetComponent<engine::BoxCollider>()->enabled());
  ASSERT_TRUE(blue.lastBlueDropPoint);
  EXPECT_TRUE(blue.lastBlueDropPoint->activeSelf());
  EXPECT_NE(engine::Find("dropOffIndicator"), nullptr);
  EXPECT_EQ(played("customerPickSound"), 1u);
  // Carrying: a second passenger is refused.
  enter(blue, WaitingPassenger());
  EXPECT_EQ(blue.totalRescueGuyCount, 9);

  enter(red, WaitingPassenger());
  // Blue's car also holds Red's last drop point, so both are read through it.
  ASSERT_TRUE(blue.lastRedDropPoint);
  engine::GameObject* redZone = blue.lastRedDropPoint->transform()->Find("boatTrigger_Red")->gameObject();
  engine::GameObject* blueDrop = blue.lastBlueDropPoint.get();
  // Blue through Red's lit zone: Red's point; Blue is free and its own drop point goes dark.
  enter(blue, redZone);
  EXPECT_EQ(gm.scores(game::Family::Race)[1], 1);
  EXPECT_EQ(gm.scores(game::Family::Race)[0], 0);
  EXPECT_FALSE(blue.isStealGotMoney);
  EXPECT_EQ(blue.actualStartRescueGuyCount, 9);
  EXPECT_FALSE(blueDrop->activeSelf());
  // Red still carries its passenger, so its drop point has to stay lit after Blue has used it.
  EXPECT_TRUE(blue.lastRedDropPoint->activeSelf());
  // Empty, a zone gives nothing.
  enter(blue, redZone);
  EXPECT_EQ(gm.scores(game::Family::Race)[1], 1);
  enter(red, redZone);
  EXPECT_EQ(gm.scores(game::Family::Race)[1], 2);
  runScaled(1.1);
  EXPECT_EQ(engine::Find("dropOffIndicator"), nullptr);  // the markers are gone after their flight
}

TEST_F(Cars, TheLastDeliveryEndsTheMatchForTheHighestScore) {
  game::GameController& gm = start("Taxi", 2);
  pastCountdown();
  RacingController2& blue = car(1);
  // Leaves one delivery to go instead of playing ten; reaching 0 ends the match although Blue's
  // single point is far below the 8 of racingWinScore.
  blue.actualStartRescueGuyCount = 1;
  enter(blue, WaitingPassenger());
  enter(blue, blue.lastBlueDropPoint->transform()->Find("boatTrigger_Blue")->gameObject());
  EXPECT_EQ(blue.actualStartRescueGuyCount, 0);
  frames(2);
  EXPECT_TRUE(gm.matchEnded());
  EXPECT_EQ(gm.matchResult(), "Blue");
}

TEST_F(Cars, AShortDropPointListIsLoggedOnceAndLightsNothing) {
  start("Taxi", 2);
  pastCountdown();
  RacingController2& blue = car(1);
  blue.BlueDropPoints.resize(1);
  for (int i = 0; i < 6; ++i) {
    // Clearing the flag by hand frees Blue without a delivery, so it can pick up again. Six
    // pick-ups leave 10 - 6 = 4 waiting: a passenger is taken even when no drop point can be lit.
    blue.isStealGotMoney = false;
    if (engine::GameObject* g = WaitingPassenger()) enter(blue, g);
  }
  EXPECT_EQ(logged("BlueDropPoints holds 1 drop points"), 1);
  EXPECT_EQ(blue.totalRescueGuyCount, 4);
}

// ---- the bots ----

TEST_F(Cars, BotsTakeTheirGamesForceAndSteerForTheirTarget) {
  // The forces belong to difficulty 2, which start() gets as its third argument.
  const struct {
    const char* game;
    float force;
  } cases[] = {{"Racing", 46.0f}, {"Parking", 29.0f}, {"Taxi", 20.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    start(c.game, 1, 2);
    pastCountdown();
    runScaled(0.7);
    RacingController2& red = car(2);
    EXPECT_FLOAT_EQ(red.soccerPlayerForceFactor, c.force);
    ASSERT_TRUE(red.nextCheckpointObj);
    const engine::Vector2 aim =
        game::shape::AimDirection(red.transform()->position(), red.nextCheckpointObj->transform()->position());
    // The 0.1 leaves room for the car having moved since the bot last aimed.
    EXPECT_NEAR(red.lastDirectionsFor_AI_Player_[0].x, aim.x, 0.1f);
    EXPECT_NEAR(red.lastDirectionsFor_AI_Player_[0].y, aim.y, 0.1f);
    // A bot steers through the same kind of preference key as a human's stick, so the key must
    // carry its latest direction.
    EXPECT_FLOAT_EQ(engine::prefs().getFloat("joystickRed_X"), red.lastDirectionsFor_AI_Player_[0].x);
  }
}

TEST_F(Cars, TheTaxiBotGoesToItsPassengerThenItsDropPointAndStays) {
  game::GameController& gm = start("Taxi", 1, 2);
  pastCountdown();
  RacingController2& red = car(2);
  engine::GameObject* target = red.firstRescueGuyForTaxiAI.get();
  ASSERT_NE(target, nullptr);
  while (!red.isStealGotMoney && gm.GAMESTARTED_ && eng().time().time() < 60.0) frames(1);
  // Both waits have a time limit, so a bot that gets stuck fails here or at the score check
  // instead of running on.
  ASSERT_TRUE(red.isStealGotMoney);
  EXPECT_EQ(red.nextCheckpointObj.get(), car(1).lastRedDropPoint.get());
  while (gm.scores(game::Family::Race)[1] == 0 && eng().time().time() < 80.0) frames(1);
  EXPECT_EQ(gm.scores(game::Family::Race)[1], 1);
  engine::GameObject* last = red.nextCheckpointObj.get();
  runScaled(3.0);
  EXPECT_EQ(red.nextCheckpointObj.get(), last);  // no new target after a delivery
  EXPECT_LT((red.transform()->position() - last->transform()->position()).magnitude(), 6.0f);
}

TEST_F(Cars, AnUnknownDifficultyKeepsTheForceAndIsLoggedOnce) {
  start("Racing", 1, 5);
  const float before = car(2).soccerPlayerForceFactor;
  pastCountdown();
  runScaled(2.0);
  EXPECT_FLOAT_EQ(car(2).soccerPlayerForceFactor, before);
  // One human leaves three bots, and each reports the bad number once, however often it steers in
  // the 2 s.
  EXPECT_EQ(logged("bot difficulty 5"), 3);  // one line a bot
}

TEST_F(Cars, NonFiniteStickKeysDriveNothing) {
  start("Racing", 2);
  pastCountdown();
  QuietSticks();
  RacingController2& blue = car(1);
  const engine::Vector3 before = blue.transform()->position();
  engine::prefs().setFloat("joystickBlue_X", NAN);
  engine::prefs().setFloat("joystickBlue_Y", INFINITY);
  // Marks the stick as pressed; without it the test could pass merely because nobody steers.
  engine::prefs().setInt("joystickBlue_isPressed", 1);
  frames(10);
  const engine::Vector3 after = blue.transform()->position();
  EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.z));
  // Any such comparison with NaN is false, so this check also fails if a NaN reached the position.
  EXPECT_LT((after - before).magnitude(), 0.5f);
}

}  // namespace
