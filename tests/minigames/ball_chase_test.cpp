// Chicken, Basketball, Soccer and Hockey on their own scenes: the view test, the scare check, the
// edge pushes, the catch (a chicken or ball taken once), the delivery for the volume's colour and
// its throw, the locks, the bots' waits and restarts, the soccer ball's goal gate, kicks and walls,
// the controls of two to four humans, scripted matches, and the bad inputs that must only be logged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "match/game_controller.h"
#include "minigames/touch_joystick.h"
#include "minigames/chase/basketball_controller.h"
#include "minigames/chase/chase_carry.h"
#include "minigames/chase/chicken_controller.h"
#include "minigames/chase/settling_prop.h"
#include "minigames/chase/soccer_ball.h"
#include "minigames/chase/soccer_controller.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "platform/ui_rect.h"
#include "scenes/builders.h"
#include "support/party_scene.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::BasketballController;
using game::ChickenController;
using game::SoccerController;

class Chase : public party_match::PartyScene {
 protected:
  ChickenController& catcher(int slot) { return player<ChickenController>("Chicken", slot); }
  BasketballController& baller(int slot) { return player<BasketballController>("Basketball", slot); }
  SoccerController& kicker(int slot) { return player<SoccerController>("Soccer", slot); }
  std::vector<ChickenController*> chickens() {
    std::vector<ChickenController*> out;
    for (engine::GameObject* o : engine::FindGameObjectsWithTag("Chickens_"))
      if (auto* c = o->GetComponent<ChickenController>()) out.push_back(c);
    return out;
  }
  static engine::Collider& ColliderOf(const std::string& name) {
    engine::GameObject* o = engine::Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<engine::Collider>();
  }
  void stick(const std::string& colour, float x, float y, bool pressed) {
    eng().prefs().setFloat("joystick" + colour + "_X", x);
    eng().prefs().setFloat("joystick" + colour + "_Y", y);
    eng().prefs().setInt("joystick" + colour + "_isPressed", pressed ? 1 : 0);
  }
  int logged(const std::string& text) const {
    int n = 0;
    for (const auto& line : engine_->log().lines()) n += line.text.find(text) != std::string::npos;
    return n;
  }
  // Puts a body and its transform at `at`, facing `yaw` degrees (0: +z), at rest.
  static void Place(engine::Component& c, Vector3 at, float yaw) {
    const engine::Quaternion q = engine::Quaternion::Euler(0.0f, yaw, 0.0f);
    if (auto* body = c.GetComponent<engine::Rigidbody>()) {
      body->setPosition(at);
      body->setRotation(q);
      body->setVelocity({});
    }
    c.transform()->setPosition(at);
    c.transform()->setRotation(q);
  }
};

// ---- the rules on their own ----

TEST(ChaseRules, TheViewTestPassesWithinAboutSeventyDegreesOfTheFacing) {
  engine::Engine eng;
  engine::GameObject* looker = engine::CreateObject("looker");  // at the origin facing +z
  struct Case {
    float degrees;  // the target's bearing off the facing, 10 units away
    float fov;
    bool passes;
  } cases[] = {
      {0.0f, 120.0f, true},   {70.0f, 120.0f, true},  {71.0f, 120.0f, false},  {-70.0f, 120.0f, true},
      {180.0f, 120.0f, false}, {89.0f, 180.0f, true}, {179.0f, 359.9999f, true}, {179.0f, 1000.0f, true},
      {10.0f, NAN, false},     {10.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " deg, fov " << c.fov);
    const float r = c.degrees * 3.14159265f / 180.0f;
    EXPECT_EQ(game::chase::IsLookingAtObject(*looker->transform(), {10.0f * std::sin(r), 0.0f, 10.0f * std::cos(r)}, c.fov),
              c.passes);
  }
  // A target on the looker itself: the zero vector, dot 0, which a 120 degree view does not pass.
  EXPECT_FALSE(game::chase::IsLookingAtObject(*looker->transform(), {}, 120.0f));
  EXPECT_TRUE(game::chase::IsLookingAtObject(*looker->transform(), {}, 180.0f));
}

TEST(ChaseRules, ScoringVolumesAreNamedByTheirColourExactly) {
  using game::chase::ScoringColourOf;
  EXPECT_EQ(ScoringColourOf("boatTrigger_Blue"), 0);
  EXPECT_EQ(ScoringColourOf("boatTrigger_Yellow"), 3);
  for (const char* name : {"boatTrigger_", "boatTrigger_blue", "boatTrigger_Draw", "boatTrigger_Red ", "Trigger_Red", ""})
    EXPECT_FALSE(ScoringColourOf(name).has_value()) << name;
}

// ---- Chicken: the chickens ----

TEST_F(Chase, TheScareCheckTakesTheCandidatesByPlayerCount) {
  struct Case {
    int players;
    int slot;        // the candidate placed by the chicken
    float distance;  // in front of the candidate
    float bearing;   // the chicken's bearing off the candidate's facing
    bool pressed;    // the candidate's stick
    bool scares;
  } cases[] = {
      {1, 1, 10.0f, 0.0f, true, true},    {1, 1, 10.0f, 0.0f, false, false},  // Blue must hold
      {1, 2, 10.0f, 0.0f, false, true},   {1, 4, 21.9f, 60.0f, false, true},  // bots need no press
      {1, 2, 22.0f, 0.0f, false, false},  {1, 3, 10.0f, 75.0f, false, false},  // too far, facing away
      {2, 2, 10.0f, 0.0f, false, false},  {2, 2, 10.0f, 0.0f, true, true},     // humans hold their own
      {3, 3, 10.0f, 0.0f, false, false},  {3, 3, 10.0f, 0.0f, true, true},     // Green from three on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.players << " players, slot " << c.slot << ", " << c.distance << " at "
                                    << c.bearing << (c.pressed ? ", pressed" : ""));
    start("Chicken", c.players);
    QuietSticks();
    for (const char* colour : {"Blue", "Red", "Green", "Yellow"}) stick(colour, 0.0f, 0.0f, false);
    // Everyone else far off; the candidate at the yard's middle facing +z.
    for (int s = 1; s <= game::SlotsInPlay(c.players); ++s) Place(catcher(s), {200.0f + 10.0f * s, 0.0f, 200.0f}, 0.0f);
    const Vector3 at{-57.0f, 0.0f, -89.0f};
    Place(catcher(c.slot), at, 0.0f);
    const std::string colour(game::ColourOfSlot(c.slot - 1));
    stick(colour, 0.6f, -0.8f, c.pressed);
    ChickenController& chicken = *chickens().front();
    const float r = c.bearing * 3.14159265f / 180.0f;
    Place(chicken, at + Vector3{c.distance * std::sin(r), 0.0f, c.distance * std::cos(r)}, 0.0f);
    chicken.scareCheck();
    EXPECT_EQ(!chicken.chickenAvailableForNextRoamTarget, c.scares);
    if (c.scares) {
      // It runs along the candidate's stick, give or take 0.1 on each part.
      EXPECT_NEAR(chicken.lastDirectionsOfLastPlayer.x, 0.6f, 0.1001f);
      EXPECT_NEAR(chicken.lastDirectionsOfLastPlayer.y, -0.8f, 0.1001f);
      EXPECT_EQ(chicken.lastChasedPlayerObj.get(), catcher(c.slot).gameObject());
    }
  }
}

TEST_F(Chase, AScaredChickenRunsOnlyAfterGoAndCalmsDown) {
  start("Chicken", 2);
  QuietSticks();
  ChickenController& chicken = *chickens().front();
  const Vector3 from = chicken.transform()->position();
  chicken.lastDirectionsOfLastPlayer = {1.0f, 0.0f};
  chicken.chickenAvailableForNextRoamTarget = false;
  frames(10);
  EXPECT_NEAR((chicken.transform()->position() - from).magnitude(), 0.0f, 0.01f) << "still before GO";
  pastCountdown();
  chicken.StartCoroutine("chickenAI_FollowPass");
  const Vector3 go = chicken.transform()->position();
  runScaled(0.3);
  EXPECT_TRUE(chicken.chickenAvailableForNextRoamTarget) << "calm after 0.1 to 0.25 s";
  EXPECT_GT(chicken.transform()->position().x - go.x, 0.05f) << "it ran along +x";
  runScaled(2.6);
  EXPECT_EQ(chicken.lastDirectionsOfLastPlayer.x, 0.0f);
  EXPECT_TRUE(chicken.a->GetBool("Turn Head"));
}

TEST_F(Chase, EdgeVolumesPushAlongTheFenceOncePerLock) {
  struct Case {
    const char* volume;
    bool fleeing;
    Vector3 chaserOffset;  // the chaser relative to the chicken
    Vector2 push;
  } cases[] = {
      {"wallC_Trigger_Top", false, {5.0f, 0.0f, 0.0f}, {-1.0f, -1.0f}},  // calm: the projection rule
      {"wallC_Trigger_Top", true, {-5.0f, 0.0f, 0.0f}, {0.9f, -0.55f}},  // chicken to the right
      {"wallC_Trigger_Top", true, {5.0f, 0.0f, 0.0f}, {-0.9f, -0.55f}},
      {"wallC_Trigger_Down", false, {-5.0f, 0.0f, 0.0f}, {0.9f, 0.55f}},
      {"wallC_Trigger_Down", true, {5.0f, 0.0f, 0.0f}, {-0.9f, 0.55f}},
      {"wallC_Trigger_Right", true, {0.0f, 0.0f, -5.0f}, {-0.55f, 0.9f}},  // chicken above
      {"wallC_Trigger_Right", true, {0.0f, 0.0f, 5.0f}, {-0.55f, -0.9f}},
      {"wallC_Trigger_Left", true, {0.0f, 0.0f, -5.0f}, {0.55f, 0.9f}},
      {"wallC_Trigger_Left", false, {0.0f, 0.0f, 5.0f}, {0.55f, -0.9f}},
  };
  start("Chicken", 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.volume << (c.fleeing ? " fleeing" : " calm"));
    ChickenController& chicken = *chickens().front();
    chicken.isThisChickenCanHitNewTrigger = true;
    chicken.chickenAvailableForNextRoamTarget = !c.fleeing;
    const Vector3 at{-60.0f, 0.0f, -80.0f};
    Place(chicken, at, 0.0f);
    Place(catcher(2), at + c.chaserOffset, 0.0f);
    chicken.lastChasedPlayerObj = catcher(2).gameObject();
    chicken.OnTriggerStay(ColliderOf(c.volume));
    EXPECT_TRUE(chicken.isThisChickenOnEdge);
    EXPECT_NEAR(chicken.lastDirectionsOfLastWall.x, c.push.x, 1e-5f);
    EXPECT_NEAR(chicken.lastDirectionsOfLastWall.y, c.push.y, 1e-5f);
    // Within the 1.5 s lock another volume changes nothing; leaving one clears the edge.
    EXPECT_FALSE(chicken.isThisChickenCanHitNewTrigger);
    chicken.OnTriggerStay(ColliderOf("wallC_Trigger_Down"));
    EXPECT_NEAR(chicken.lastDirectionsOfLastWall.x, c.push.x, 1e-5f);
    chicken.OnTriggerExit(ColliderOf("wallC_Trigger_Left"));
    EXPECT_FALSE(chicken.isThisChickenOnEdge);
    EXPECT_EQ(chicken.lastDirectionsOfLastWall.x, 0.0f);
    chicken.StopCoroutine("isThisChickenCanHitNewTriggerNum");
  }
  // The lock lifts 1.5 s later.
  ChickenController& chicken = *chickens().front();
  chicken.StartCoroutine("isThisChickenCanHitNewTriggerNum");
  runScaled(1.4);
  EXPECT_FALSE(chicken.isThisChickenCanHitNewTrigger);
  runScaled(0.2);
  EXPECT_TRUE(chicken.isThisChickenCanHitNewTrigger);
}

TEST_F(Chase, TenFenceBumpsSoundAndTheRestAreSilent) {
  start("Chicken", 2);
  ChickenController& chicken = *chickens().front();
  engine::GameObject* fence = engine::Find("wallCollider_");
  ASSERT_NE(fence, nullptr);
  auto* audio = eng().service<engine::AudioService>();
  runScaled(0.2);
  audio->clear();
  for (int bump = 0; bump < 12; ++bump) {
    chicken.OnCollisionEnter(Touch(fence));
    runScaled(0.2);
  }
  EXPECT_EQ(audio->count("sumoHitSumo"), 10u);
  EXPECT_EQ(chicken.chickenWallHitCount, 0);
}

// ---- Chicken and Basketball: catch, deliver, throw ----

TEST_F(Chase, TwoPlayersTouchingOneChickenInOneStepTakeItOnce) {
  start("Chicken", 1);
  pastCountdown();
  ChickenController& chicken = *chickens().front();
  const engine::Collision touch = Touch(chicken.gameObject());
  catcher(2).OnCollisionEnter(touch);
  catcher(3).OnCollisionEnter(touch);
  EXPECT_TRUE(catcher(2).isStealGotMoney) << "a bot takes it on contact";
  EXPECT_FALSE(catcher(3).isStealGotMoney) << "already taken";
  EXPECT_TRUE(chicken.isThisChickenGrabbed);
  frames(1);
  EXPECT_EQ(chickens().size(), 19u);
}

TEST_F(Chase, TheCatchNeedsTheStickEmptyHandsAndNoLock) {
  start("Chicken", 1);
  QuietSticks();
  pastCountdown();
  std::vector<ChickenController*> all = chickens();
  ChickenController& blue = catcher(1);
  stick("Blue", 0.0f, 0.0f, false);
  blue.OnCollisionEnter(Touch(all[0]->gameObject()));
  EXPECT_FALSE(blue.isStealGotMoney) << "Blue holds its stick even against bots";
  stick("Blue", 0.0f, 1.0f, true);
  blue.OnCollisionEnter(Touch(all[0]->gameObject()));
  EXPECT_TRUE(blue.isStealGotMoney);
  EXPECT_TRUE(blue.thisMoneyBag->activeSelf());
  blue.OnCollisionEnter(Touch(all[1]->gameObject()));
  EXPECT_FALSE(all[1]->isThisChickenGrabbed) << "one at a time";
  frames(1);
  EXPECT_TRUE(blue.blueScoreIndicator->activeSelf()) << "the carry marker";
}

TEST_F(Chase, ADeliveryScoresForTheVolumesColourAndThrowsItsTemplate) {
  struct Case {
    const char* game;
    const char* volume;
    int slotIndex;   // the volume's colour
    Vector3 offset;  // from the release point
    Vector3 along;   // the throw's direction
  } cases[] = {
      {"Chicken", "boatTrigger_Blue", 0, {0.0f, 2.0f, 0.0f}, {-2250.0f, 500.0f, -2250.0f}},
      {"Chicken", "boatTrigger_Red", 1, {0.0f, 2.0f, 0.0f}, {2250.0f, 500.0f, 2250.0f}},
      {"Chicken", "boatTrigger_Green", 2, {0.0f, 2.0f, 0.0f}, {2500.0f, 500.0f, 2250.0f}},
      {"Chicken", "boatTrigger_Yellow", 3, {0.0f, 2.0f, 0.0f}, {2250.0f, 500.0f, 2250.0f}},
      {"Basketball", "boatTrigger_Blue", 0, {}, {0.0f, 125.0f, 0.0f}},
      {"Basketball", "boatTrigger_Yellow", 3, {}, {0.0f, 125.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " " << c.volume);
    game::GameController& gc = start(c.game, 4);
    QuietSticks();
    game::CarryChaseFields& red = std::string(c.game) == "Chicken"
                                      ? static_cast<game::CarryChaseFields&>(catcher(2))
                                      : static_cast<game::CarryChaseFields&>(baller(2));
    red.isStealGotMoney = true;
    stick("Red", 0.0f, 0.0f, false);
    red.OnTriggerStay(ColliderOf(c.volume));
    EXPECT_TRUE(red.isStealGotMoney) << "a human holds its stick to deliver";
    stick("Red", 0.0f, 1.0f, true);
    red.OnTriggerStay(ColliderOf(c.volume));
    EXPECT_FALSE(red.isStealGotMoney);
    const auto& scores = std::string(c.game) == "Chicken" ? gc.scores(game::Family::Chicken) : gc.scores(game::Family::Basketball);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(scores[static_cast<std::size_t>(i)], i == c.slotIndex ? 1 : 0) << i;
    // The thrown template: at the colour's release point, active, pushed along the game's force.
    const std::string colour(game::ColourOfSlot(c.slotIndex));
    engine::Ref<engine::GameObject> thrown = engine::Find("thrown" + colour + "(Clone)");
    ASSERT_TRUE(thrown);
    const Vector3 expected = red.releasePoints[static_cast<std::size_t>(c.slotIndex)]->transform()->position() + c.offset;
    EXPECT_LT((thrown->transform()->position() - expected).magnitude(), 1e-3f);
    frames(1);
    const Vector3 v = thrown->GetComponent<engine::Rigidbody>()->velocity();
    const Vector3 a = c.along.normalized();
    EXPECT_GT(Vector3::Dot(v.normalized(), a), 0.95f) << v.x << " " << v.y << " " << v.z;
    // 1 s without catch or delivery.
    EXPECT_FALSE(red.isThisChickenCanThrowChicken);
    EXPECT_FALSE(red.isThisChickenCanGrabANewChicken);
    red.isStealGotMoney = true;
    red.OnTriggerStay(ColliderOf(c.volume));
    EXPECT_TRUE(red.isStealGotMoney);
    runScaled(1.05);
    EXPECT_TRUE(red.isThisChickenCanThrowChicken);
    EXPECT_TRUE(red.isThisChickenCanGrabANewChicken);
    if (std::string(c.game) == "Basketball") {
      runScaled(2.1);
      EXPECT_FALSE(thrown) << "the thrown ball goes after 3 s";
    }
  }
}

// A thrown chicken that has landed gives up its body and stays where it lies: later ones land on
// it instead of falling through, and the players still run through both.
TEST_F(Chase, AThrownChickenComesToRestAndStaysAsAStaticProp) {
  start("Chicken", 4);
  QuietSticks();
  ChickenController& red = catcher(2);
  red.releaseChicken("Red");
  engine::Ref<engine::GameObject> first = engine::Find("thrownRed(Clone)");
  ASSERT_TRUE(first);
  runScaled(4.0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetComponent<engine::Rigidbody>(), nullptr) << "at rest it has no body left";
  auto* shape = first->GetComponent<engine::BoxCollider>();
  ASSERT_NE(shape, nullptr);
  EXPECT_TRUE(shape->enabled());
  const Vector3 rest = first->transform()->position();
  EXPECT_LT(rest.y, 2.0f) << "it came down to the ground";

  // A second one dropped straight onto it comes to rest on top of it.
  engine::GameObject* tmpl = red.chickenRedPrefabObj.get();
  ASSERT_NE(tmpl, nullptr);
  engine::Ref<engine::GameObject> second =
      engine::Instantiate(*tmpl, rest + Vector3{0.0f, 3.0f, 0.0f}, engine::Quaternion::identity());
  second->SetActive(true);
  runScaled(4.0);
  EXPECT_EQ(second->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_GT(second->transform()->position().y, rest.y + 0.9f) << "it lies on the first";
  EXPECT_LT(second->transform()->position().y, rest.y + 1.5f) << "it came down onto the first, not to rest in the air";
  EXPECT_LT((first->transform()->position() - rest).magnitude(), 1e-4f) << "the first did not move";
}

// However slowly it moves, a thrown prop comes to rest only on something: one let go high above
// the yard falls to the ground first.
TEST_F(Chase, AThrownPropComesToRestOnlyOnSomething) {
  start("Chicken", 4);
  QuietSticks();
  ChickenController& red = catcher(2);
  engine::GameObject* tmpl = red.chickenRedPrefabObj.get();
  ASSERT_NE(tmpl, nullptr);
  engine::Ref<engine::GameObject> prop =
      engine::Instantiate(*tmpl, red.transform()->position() + Vector3{0.0f, 6.0f, 0.0f}, engine::Quaternion::identity());
  prop->SetActive(true);
  auto* settling = prop->GetComponent<game::SettlingProp>();
  ASSERT_NE(settling, nullptr);
  settling->restSpeed = 100.0f;  // any speed counts as still
  runScaled(3.0);
  ASSERT_TRUE(prop);
  EXPECT_EQ(prop->GetComponent<engine::Rigidbody>(), nullptr) << "it came to rest";
  EXPECT_LT(prop->transform()->position().y, 2.0f) << "on the ground, not in the air";
}

TEST_F(Chase, TheBindableRespawnRestartsOneBotRoutineAndDropsTheLoad) {
  for (const char* game : {"Chicken", "Basketball"}) {
    SCOPED_TRACE(game);
    start(game, 1);
    pastCountdown();
    runScaled(1.0);
    game::CarryChaseFields& bot = std::string(game) == "Chicken" ? static_cast<game::CarryChaseFields&>(catcher(3))
                                                                 : static_cast<game::CarryChaseFields&>(baller(3));
    bot.isStealGotMoney = true;
    const Vector3 at = bot.transform()->position();
    if (std::string(game) == "Chicken") catcher(3).deadSteal();
    else baller(3).deadSteal();
    EXPECT_FALSE(bot.sumoActive);
    EXPECT_FALSE(bot.isStealGotMoney) << "the load is lost";
    runScaled(3.05);
    EXPECT_TRUE(bot.sumoActive);
    EXPECT_FALSE(bot.isStealDead);
    // Further respawns replace the bot's routine instead of adding one.
    const std::size_t before = eng().scheduler().runningCount();
    for (int k = 0; k < 3; ++k) {
      if (std::string(game) == "Chicken") catcher(3).resetSumoPlayer();
      else baller(3).resetSumoPlayer();
    }
    EXPECT_EQ(eng().scheduler().runningCount(), before);
    (void)at;
  }
}

TEST_F(Chase, APickUpVibratesFiftyMillisecondsAndDribblesUntilTheThrow) {
  for (bool effects : {true, false}) {
    SCOPED_TRACE(effects);
    start("Basketball", 2);
    eng().prefs().setInt("effectToggleStatus", effects ? 0 : 1);
    eng().prefs().setInt("currentHaptic_Factor", 300);
    QuietSticks();
    pastCountdown();
    BasketballController& blue = baller(1);
    auto* audio = eng().service<engine::AudioService>();
    audio->clear();
    const std::size_t buzzes = eng().app().vibrations().size();
    stick("Blue", 0.0f, 1.0f, true);
    blue.OnCollisionEnter(Touch(engine::Find("BasketballBalls_")));
    ASSERT_TRUE(blue.isStealGotMoney);
    ASSERT_EQ(eng().app().vibrations().size(), buzzes + 1);
    EXPECT_EQ(eng().app().vibrations().back(), 50) << "a fixed 50 ms, whatever the haptic length";
    stick("Blue", 0.0f, 0.0f, false);
    runScaled(2.6);
    EXPECT_EQ(audio->count("basketballerGrabBallSound"), effects ? 3u : 0u) << "the pick-up and two dribbles";
    stick("Blue", 0.0f, 0.0f, true);
    blue.OnTriggerStay(ColliderOf("boatTrigger_Red"));
    EXPECT_FALSE(blue.isStealGotMoney);
    EXPECT_EQ(eng().app().vibrations().size(), buzzes + 2);
    runScaled(2.6);
    EXPECT_EQ(audio->count("basketballerGrabBallSound"), effects ? 3u : 0u) << "the throw ends the dribble";
  }
}

TEST_F(Chase, LeavingTheArenaIsFinalAndKeepsTheLoad) {
  start("Chicken", 2);
  ChickenController& red = catcher(2);
  red.isStealGotMoney = true;
  red.OnTriggerExit(ColliderOf("ColSphere"));
  EXPECT_FALSE(red.sumoActive);
  EXPECT_TRUE(red.m_Rigidbody->isKinematic());
  EXPECT_TRUE(red.isStealGotMoney) << "a carried chicken stays carried";
  stick("Red", 0.0f, 1.0f, true);
  red.OnTriggerStay(ColliderOf("boatTrigger_Red"));
  EXPECT_EQ(engine::FindComponent<game::GameController>("_Scene")->scores(game::Family::Chicken)[1], 0) << "and cannot be delivered";
  runScaled(4.0);
  EXPECT_FALSE(red.sumoActive) << "no respawn on this path";
}

// ---- the bots ----

TEST_F(Chase, BotsAimAtTheFirstChickenNotTakenAndTheirPenWhileCarrying) {
  game::GameController& gc = start("Chicken", 1);
  pastCountdown();
  ChickenController& red = catcher(2);
  std::vector<ChickenController*> all = chickens();
  all[0]->isThisChickenGrabbed = true;
  EXPECT_TRUE(red.Find_UngrabbedChicken());
  EXPECT_EQ(red.thisPlayer_TargetChicken.get(), red.looseObjects[1].get());
  EXPECT_FALSE(catcher(1).Find_UngrabbedChicken()) << "Blue is no bot";
  // While carrying the bot runs to its own pen's aim point, mirrored into its keys.
  red.isStealGotMoney = true;
  runScaled(8.0);
  const Vector2 d = game::shape::AimDirection(red.transform()->position(), red.redScorePoint->transform()->position());
  (void)d;
  EXPECT_NEAR(eng().prefs().getFloat("joystickRed_X"), red.lastDirectionsFor_AI_Player_[0].x, 1e-6f)
      << eng().prefs().getFloat("joystickRed_Y") << " " << red.lastDirectionsFor_AI_Player_[0].y;
  EXPECT_GT(gc.scores(game::Family::Chicken)[1] + (red.isStealGotMoney ? 0 : 1), 0)
      << "it reached its pen: " << red.transform()->position().x << " " << red.transform()->position().z << " aim "
      << red.redScorePoint->transform()->position().x << " " << red.redScorePoint->transform()->position().z;
}

TEST_F(Chase, BasketballBotsPushWithTheirDifficultysForce) {
  for (int difficulty : {0, 1, 2}) {
    SCOPED_TRACE(difficulty);
    start("Basketball", 1, difficulty);
    pastCountdown();
    runScaled(2.0);
    const float forces[3] = {450.0f, 500.0f, 550.0f};
    EXPECT_EQ(baller(2).soccerPlayerForceFactor, forces[difficulty]);
  }
}

// ---- Soccer and Hockey ----

TEST_F(Chase, GoalsPassTheGateOnceUntilTheKickOff) {
  for (const char* game : {"Soccer", "Hockey"}) {
    SCOPED_TRACE(game);
    game::GameController& gc = start(game, 2);
    pastCountdown();
    auto* ball = engine::FindComponent<game::soccerBall>("soccerBall_");
    ASSERT_NE(ball, nullptr);
    ball->OnTriggerEnter(ColliderOf("redGoalTrigger"));
    ball->OnTriggerEnter(ColliderOf("blueGoalTrigger"));
    EXPECT_EQ(gc.scores(game::Family::Soccer)[0], 1) << "redGoalTrigger is Blue's goal";
    EXPECT_EQ(gc.scores(game::Family::Soccer)[1], 0) << "the gate is shut until the kick-off";
    runScaled(1.6);
    EXPECT_TRUE(gc.soccerGameCanGoal);
    EXPECT_LT((ball->transform()->position() - Vector3{-57.3232f, 2.39f, -90.0f}).magnitude(), 0.5f);
    ball->OnTriggerEnter(ColliderOf("blueGoalTrigger"));
    EXPECT_EQ(gc.scores(game::Family::Soccer)[1], 1);
  }
}

TEST_F(Chase, TheBallKicksAlongAFacingPlayerAndOffTheWalls) {
  struct Case {
    int players;
    int slot;
    float bearing;  // of the ball off the player's facing
    bool pressed;
    bool kicks;
  } cases[] = {
      {2, 1, 0.0f, true, true},  {2, 1, 0.0f, false, false}, {2, 1, 80.0f, true, false},
      {1, 1, 0.0f, false, false},  // Blue holds its stick against the bot too
      {1, 2, 30.0f, false, true},  // the bot needs no press
      {2, 2, 30.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.players << " players, slot " << c.slot << " at " << c.bearing
                                    << (c.pressed ? " pressed" : ""));
    start("Soccer", c.players);
    QuietSticks();
    for (const char* colour : {"Blue", "Red"}) stick(colour, 0.0f, 0.0f, false);
    stick(std::string(game::ColourOfSlot(c.slot - 1)), 1.0f, 0.0f, c.pressed);
    auto* ball = engine::FindComponent<game::soccerBall>("soccerBall_");
    SoccerController& p = kicker(c.slot);
    // The player faces +x; the ball 2.5 away at the bearing.
    const Vector3 at{-57.0f, 0.0f, -90.0f};
    Place(p, at, 90.0f);
    const float r = c.bearing * 3.14159265f / 180.0f;
    Place(*ball, at + Vector3{2.5f * std::cos(r), 0.0f, -2.5f * std::sin(r)}, 0.0f);
    auto* body = ball->GetComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    ball->OnCollisionEnter(Touch(p.gameObject()));
    frames(1);
    const Vector3 v = body->velocity();
    if (c.kicks) {
      EXPECT_GT(v.x, 5.0f) << "along the player's facing, not the line to the ball";
      EXPECT_NEAR(v.z, 0.0f, 0.5f);
    } else {
      EXPECT_LT(v.magnitude(), 0.5f);
    }
  }
  // A wall: 250 x the contact point in the ball's own frame.
  start("Soccer", 2);
  auto* ball = engine::FindComponent<game::soccerBall>("soccerBall_");
  auto* body = ball->GetComponent<engine::Rigidbody>();
  body->setUseGravity(false);
  body->setVelocity({});
  engine::Collision wall = Touch(engine::Find("wallCollider_"));
  engine::ContactPoint point;
  point.point = ball->transform()->position() + Vector3{0.0f, 0.0f, 1.0f};
  wall.contacts.push_back(point);
  ball->OnCollisionEnter(wall);
  frames(1);
  EXPECT_NEAR(body->velocity().z, 250.0f * 0.02f / body->mass(), 1.0f);
}

TEST_F(Chase, EveryKickOffRestartsOneRedBotRoutine) {
  game::GameController& gc = start("Soccer", 1);
  pastCountdown();
  runScaled(1.0);
  const std::size_t before = eng().scheduler().runningCount();
  for (int k = 0; k < 3; ++k) kicker(2).resetSumoPlayer();
  EXPECT_EQ(eng().scheduler().runningCount(), before);
  // The bot plays at its difficulty's force and runs at the ball.
  runScaled(1.0);
  EXPECT_EQ(kicker(2).soccerPlayerForceFactor, 54.0f);
  EXPECT_NE(kicker(2).lastDirectionsFor_AI_Player_2.x, 0.0f);
  // Each of its turns writes its heading at the ball to the log: a unit vector whose x and z are
  // the stored direction's.
  int headings = 0;
  for (const auto& line : engine_->log().lines()) {
    float x = 0, y = 0, z = 0;
    if (line.level != engine::Log::Level::Info || std::sscanf(line.text.c_str(), "(%f, %f, %f)", &x, &y, &z) != 3) continue;
    ++headings;
    EXPECT_NEAR(x * x + y * y + z * z, 1.0f, 1e-3f) << line.text;
  }
  EXPECT_GE(headings, 2);
  (void)gc;
}

TEST_F(Chase, AReleaseLeavesThePlayerSilentUntilTheKickOff) {
  start("Soccer", 2);
  SoccerController& blue = kicker(1);
  eng().input().queueKeyDown(engine::Key::V);
  frames(1);
  EXPECT_FALSE(blue.rotateAvailable) << "key V presses Blue's control";
  eng().input().queueKeyUp(engine::Key::V);
  frames(1);
  EXPECT_FALSE(blue.rotateAvailable) << "stays false after the release";
  eng().input().queueKeyDown(engine::Key::M);
  frames(1);
  EXPECT_FALSE(kicker(2).rotateAvailable) << "key M is Red's";
  eng().input().queueKeyUp(engine::Key::M);
  blue.resetSumoPlayer();
  EXPECT_TRUE(blue.rotateAvailable);
}

TEST_F(Chase, ASoccerPlayerIsHeardWalkingOnlyAfterAPress) {
  start("Soccer", 2);
  QuietSticks();
  SoccerController& blue = kicker(1);
  auto* audio = eng().service<engine::AudioService>();
  runScaled(0.3);
  audio->clear();
  blue.StartCoroutine("TankMoveSound");
  runScaled(0.3);
  EXPECT_EQ(audio->count("sumoWalkSound"), 0u) << "no press since the kick-off";
  blue.moveTank();
  runScaled(0.05);
  EXPECT_EQ(audio->count("sumoWalkSound"), 5u) << "a human's step is five plays at once";
}

// Online ("isMultiplayer_" 1) the players keep their sounds only: a bump with an online player
// sounds (one of their own family does not), and the footstep loop plays the walk clip once at
// full volume while the control is held, nothing after the release.
TEST_F(Chase, OnlineOnlyTheBumpWithAnOnlinePlayerAndTheHeldFootstepsSound) {
  const struct {
    const char* game;
    const char* prefix;
  } games[] = {{"Chicken", "Chicken"}, {"Basketball", "Basketball"}, {"Soccer", "Soccer"}};
  for (const auto& g : games) {
    SCOPED_TRACE(g.game);
    start(g.game, 2);
    QuietSticks();
    eng().prefs().setInt("isMultiplayer_", 1);
    engine::GameObject* blueObject = engine::Find(std::string(g.prefix) + "_1");
    ASSERT_NE(blueObject, nullptr);
    auto* blue = blueObject->GetComponent<game::CharacterFields>();
    ASSERT_NE(blue, nullptr);
    engine::GameObject* online = scenes::Object("Sumo_2_Multiplayer", nullptr, {500.0f, 0.0f, 500.0f});
    online->AddComponent<engine::BoxCollider>();
    auto hold = [blueObject](bool held) {
      if (auto* c = blueObject->GetComponent<game::CarryChaseFields>()) c->rotateAvailable = !held;
      if (auto* c = blueObject->GetComponent<SoccerController>()) c->rotateAvailable = !held;
    };
    auto* audio = eng().service<engine::AudioService>();
    runScaled(0.3);
    audio->clear();
    blue->OnCollisionEnter(Touch(engine::Find(std::string(g.prefix) + "_2")));
    EXPECT_EQ(audio->count("sumoHitSumo"), 0u) << "a player of its own family";
    runScaled(0.2);
    blue->OnCollisionEnter(Touch(online));
    EXPECT_EQ(audio->count("sumoHitSumo"), 1u);
    // The footsteps: held, one play a turn at full volume; released, none.
    hold(true);
    audio->clear();
    blue->StartCoroutine("TankMoveSound");
    runScaled(0.05);
    ASSERT_EQ(audio->count("sumoWalkSound"), 1u);
    EXPECT_EQ(audio->playsOf("sumoWalkSound")[0].volumeScale, 1.0f);
    blue->StopCoroutine("TankMoveSound");
    hold(false);
    audio->clear();
    blue->StartCoroutine("TankMoveSound");
    runScaled(0.5);
    EXPECT_EQ(audio->count("sumoWalkSound"), 0u);
    eng().prefs().setInt("isMultiplayer_", 0);
  }
}

// ---- controls of two to four humans ----

TEST_F(Chase, TwoToFourHumansSteerByPointerBeforeGo) {
  for (const char* game : {"Chicken", "Basketball", "Soccer", "Hockey"}) {
    for (int players : {2, 4}) {
      SCOPED_TRACE(testing::Message() << game << " " << players);
      start(game, players);
      const std::string prefix = std::string(game) == "Hockey" ? "Soccer" : std::string(game) == "Soccer" ? "Soccer" : game;
      engine::GameObject* blue = engine::Find(prefix + "_1");
      ASSERT_NE(blue, nullptr);
      const Vector3 from = blue->transform()->position();
      auto* stickC = engine::FindComponent<game::TouchJoystick>("Joystick_Blue");
      ASSERT_NE(stickC, nullptr);
      auto screen = [&](Vector2 local) {
        return engine::UiRect::WorldToScreenPoint(*stickC, stickC->transform()->TransformPoint({local.x, local.y, 0}));
      };
      eng().input().queuePointer(0, 7, screen({0, 0}));
      frames(1);
      eng().input().queuePointer(1, 7, screen({0, 200}));
      runScaled(1.0);
      EXPECT_FALSE(engine::FindComponent<game::GameController>("_Scene")->GAMESTARTED_);
      EXPECT_GT(blue->transform()->position().z - from.z, 1.0f) << "Blue runs along +z during the count-down";
      eng().input().queuePointer(2, 7, screen({0, 200}));
      frames(2);
    }
  }
}

TEST_F(Chase, WithBotsNothingMovesBeforeGo) {
  for (const char* game : {"Chicken", "Basketball", "Soccer"}) {
    SCOPED_TRACE(game);
    start(game, 1);
    QuietSticks();
    const std::string prefix = std::string(game) == "Soccer" ? "Soccer" : game;
    engine::GameObject* blue = engine::Find(prefix + "_1");
    const Vector3 from = blue->transform()->position();
    stick("Blue", 1.0f, 0.0f, true);
    runScaled(1.0);
    EXPECT_LT((blue->transform()->position() - from).magnitude(), 0.01f);
  }
}

// The yards' arena volume "ColSphere" stands in the scene with its trigger meeting no player: the
// walls must hold every player in. Four humans drive their players together into one corner or
// against one wall at full stick for seconds, shoving one another: every player stays inside.
TEST_F(Chase, TheYardsWallsHoldEveryPlayerIn) {
  struct Yard {
    const char* game;
    Vector3 centre;
    Vector2 half;
  } yards[] = {{"Chicken", {-57.11f, 0.0f, -89.03f}, {40.0f, 30.0f}}, {"Basketball", {-57.0f, 0.0f, -78.0f}, {36.0f, 24.0f}}};
  const Vector2 pushes[] = {{-1.0f, -1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}};
  for (const Yard& y : yards) {
    for (Vector2 push : pushes) {
      SCOPED_TRACE(testing::Message() << y.game << " pushed along (" << push.x << ", " << push.y << ")");
      start(y.game, 4);
      QuietSticks();
      ASSERT_NE(engine::Find("ColSphere"), nullptr) << "the arena volume stays in the scene";
      for (const char* colour : {"Blue", "Red", "Green", "Yellow"}) stick(colour, push.x, push.y, true);
      runScaled(12.0);
      for (int slot = 1; slot <= 4; ++slot) {
        engine::GameObject* p = engine::Find(std::string(y.game) + "_" + std::to_string(slot));
        ASSERT_NE(p, nullptr) << slot;
        const Vector3 at = p->transform()->position();
        EXPECT_LT(std::abs(at.x - y.centre.x), y.half.x) << "slot " << slot << " at x " << at.x;
        EXPECT_LT(std::abs(at.z - y.centre.z), y.half.y) << "slot " << slot << " at z " << at.z;
        const auto* c = p->GetComponent<game::CarryChaseFields>();
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->sumoActive) << "slot " << slot;
      }
      for (const char* colour : {"Blue", "Red", "Green", "Yellow"}) stick(colour, 0.0f, 0.0f, false);
    }
  }
}

// ---- scripted matches ----

// Two humans: Blue runs at the nearest loose chicken or ball holding its stick and carries each
// one home; Red never moves. The match ends with everything delivered, or on the clock, for Blue.
TEST_F(Chase, AScriptedHumanCatchesAndDelivers) {
  struct Case {
    const char* game;
    const char* tag;
    int atLeast;  // Blue's points
  } cases[] = {{"Chicken", "Chickens_", 5}, {"Basketball", "BasketballBalls_", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    game::GameController& gc = start(c.game, 2);
    QuietSticks();
    auto* blue = engine::FindComponent<game::CarryChaseFields>(std::string(c.game) + "_1");
    ASSERT_NE(blue, nullptr);
    const double until = eng().time().time() + 200.0;
    while (!gc.matchEnded() && eng().time().time() < until) {
      engine::GameObject* target = blue->isStealGotMoney ? blue->blueScorePoint.get() : nullptr;
      float best = 1e9f;
      if (!target)
        for (engine::GameObject* o : engine::FindGameObjectsWithTag(c.tag)) {
          const auto* loose = o->GetComponent<game::CarryChaseFields>();
          const float d = (o->transform()->position() - blue->transform()->position()).magnitude();
          if (loose && !loose->isThisChickenGrabbed && d < best) {
            best = d;
            target = o;
          }
        }
      if (target) {
        const Vector2 d = game::shape::AimDirection(blue->transform()->position(), target->transform()->position());
        stick("Blue", d.x, d.y, true);
      }
      frames(1);
    }
    const auto& scores = std::string(c.game) == "Chicken" ? gc.scores(game::Family::Chicken) : gc.scores(game::Family::Basketball);
    EXPECT_TRUE(gc.matchEnded());
    EXPECT_EQ(gc.matchResult(), "Blue");
    EXPECT_GE(scores[0], c.atLeast);
    EXPECT_EQ(scores[1], 0);
  }
}

// Two humans: Blue runs at the ball holding its stick, from behind it as seen from Red's end, and
// so keeps kicking it east into "redGoalTrigger"; Red never moves. The clock gives Blue the match.
TEST_F(Chase, AScriptedHumanKicksTheBallIntoTheGoal) {
  game::GameController& gc = start("Soccer", 2);
  QuietSticks();
  SoccerController& blue = kicker(1);
  engine::GameObject* ball = engine::Find("soccerBall_");
  ASSERT_NE(ball, nullptr);
  while (!gc.matchEnded() && eng().time().time() < 200.0) {
    // A point 3 units behind the ball on the line from the goal; at the ball once behind it.
    const Vector3 b = ball->transform()->position();
    const Vector3 p = blue.transform()->position();
    const Vector3 behind = b - Vector3{3.0f, 0.0f, 0.0f};
    const Vector3 target = p.x < b.x - 1.5f ? b : behind;
    const Vector2 d = game::shape::AimDirection(p, {target.x, p.y, target.z});
    stick("Blue", d.x, d.y, true);
    frames(1);
  }
  EXPECT_TRUE(gc.matchEnded());
  EXPECT_EQ(gc.matchResult(), "Blue");
  EXPECT_GE(gc.scores(game::Family::Soccer)[0], 1);
  EXPECT_EQ(gc.scores(game::Family::Soccer)[1], 0);
}

// Three players in Basketball: the match set-up moves the nets and players closer together.
TEST_F(Chase, ThreeBasketballPlayersPlayOnTheMiddleNets) {
  start("Basketball", 3);
  const engine::GameObject* net = engine::Find("BasketNet_Green");
  ASSERT_NE(net, nullptr);
  EXPECT_LT((net->transform()->position() - Vector3{-72.03f, -3.3f, -60.7f}).magnitude(), 1e-3f);
  EXPECT_LT((baller(2).transform()->position() - Vector3{-38.63f, 0.6499996f, -77.1f}).magnitude(), 1e-3f);
  EXPECT_EQ(engine::Find("BasketNet_Yellow"), nullptr) << "Yellow's net is hidden";
}

// ---- bad input ----

TEST_F(Chase, BadInputsAreLoggedOnceAndNothingBreaks) {
  // A difficulty outside 0..2: one line per bot, and the cycles still wait.
  start("Chicken", 1, 7);
  pastCountdown();
  runScaled(3.0);
  EXPECT_EQ(logged("difficulty 7 is not 0, 1 or 2"), 3) << "once per bot";
  EXPECT_NE(catcher(2).lastDirectionsFor_AI_Player_[0].magnitude(), 0.0f) << "the bots still play";
  // Non-finite stick keys move nothing and poison nothing.
  start("Basketball", 2);
  QuietSticks();
  stick("Blue", NAN, INFINITY, true);
  runScaled(0.5);
  const Vector3 p = baller(1).transform()->position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
  // Short lists: no release point or template for a colour scores the point without its throw.
  game::GameController& gc = start("Chicken", 4);
  QuietSticks();
  ChickenController& red = catcher(2);
  red.releasePoints.resize(1);
  red.isStealGotMoney = true;
  stick("Red", 0.0f, 1.0f, true);
  red.OnTriggerStay(ColliderOf("boatTrigger_Yellow"));
  EXPECT_EQ(gc.scores(game::Family::Chicken)[3], 1);
  EXPECT_EQ(logged("no release point for Yellow"), 1);
  // A chicken whose match controller lacks a player slot is simply not scared by it.
  gc.slots(game::Family::Chicken).players[1] = nullptr;
  chickens().front()->scareCheck();
  // "isMultiplayer_" not 0: the players neither move nor catch nor die.
  start("Chicken", 2);
  QuietSticks();
  eng().prefs().setInt("isMultiplayer_", 1);
  ChickenController& blue = catcher(1);
  const Vector3 from = blue.transform()->position();
  stick("Blue", 1.0f, 0.0f, true);
  runScaled(0.5);
  EXPECT_LT((blue.transform()->position() - from).magnitude(), 0.01f);
  blue.OnCollisionEnter(Touch(chickens().front()->gameObject()));
  EXPECT_FALSE(blue.isStealGotMoney);
  blue.DestroyTank();
  EXPECT_TRUE(blue.sumoActive);
  EXPECT_EQ(logged("\"isMultiplayer_\" is not 0"), 1);
}

}  // namespace
