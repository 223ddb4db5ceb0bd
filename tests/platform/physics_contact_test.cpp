// Contacts and triggers: enter, stay and exit, their order and receivers, the contact record,
// what switching colliders off sends, moving trigger volumes, layers and materials.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/physics.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

constexpr float kDt = 0.02f;

// Writes "<label>:<event> <other object>@<step>" for every contact callback.
class ContactLog : public Component {
  ENGINE_COMPONENT(ContactLog)
 public:
  std::vector<std::string>* journal = nullptr;
  std::string label;
  const int* stepNumber = nullptr;
  std::function<void(const Collision&)> onEnter;
  std::vector<Collision> enters;
  void note(const std::string& what, const std::string& other) {
    if (journal) journal->push_back(label + ":" + what + " " + other + (stepNumber ? "@" + std::to_string(*stepNumber) : ""));
  }
  void OnCollisionEnter(const Collision& c) override {
    enters.push_back(c);
    note("CollisionEnter", c.name());
    if (onEnter) onEnter(c);
  }
  void OnCollisionStay(const Collision& c) override { note("CollisionStay", c.name()); }
  void OnCollisionExit(const Collision& c) override { note("CollisionExit", c.name()); }
  void OnTriggerEnter(Collider& c) override { note("TriggerEnter", c.gameObject()->name()); }
  void OnTriggerStay(Collider& c) override { note("TriggerStay", c.gameObject()->name()); }
  void OnTriggerExit(Collider& c) override { note("TriggerExit", c.gameObject()->name()); }
};

class Thrower : public Component {
  ENGINE_COMPONENT(Thrower)
 public:
  void OnCollisionEnter(const Collision&) override { throw std::runtime_error("boom"); }
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

// Runs `act` once, at its first trigger enter.
class Remover : public Component {
  ENGINE_COMPONENT(Remover)
 public:
  std::function<void()> act;
  void OnTriggerEnter(Collider&) override {
    if (act) std::exchange(act, nullptr)();
  }
};

class PhysicsContactTest : public EngineTest {
 protected:
  int stepNumber = 0;
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      ++stepNumber;
      physics().fixedStep(kDt);
    }
  }
  ContactLog* logOn(GameObject* o, const std::string& label) {
    auto* l = o->AddComponent<ContactLog>();
    l->journal = &journal;
    l->label = label;
    l->stepNumber = &stepNumber;
    return l;
  }
  GameObject* box(const std::string& name, Vector3 at, Vector3 size, bool trigger = false) {
    GameObject* o = CreateObject(name);
    o->transform()->setPosition(at);
    auto* c = o->AddComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return o;
  }
  Rigidbody* ball(const std::string& name, Vector3 at, float radius = 0.25f, bool gravity = false) {
    GameObject* o = CreateObject(name);
    o->transform()->setPosition(at);
    o->AddComponent<SphereCollider>()->radius = radius;
    auto* rb = o->AddComponent<Rigidbody>();
    rb->setUseGravity(gravity);
    rb->setAngularDrag(0);
    return rb;
  }
  std::vector<std::string> only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& s : journal)
      if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
  }
  int count(const std::string& part) const {
    return static_cast<int>(std::count_if(journal.begin(), journal.end(),
                                          [&](const std::string& s) { return s.find(part) != std::string::npos; }));
  }
};

TEST_F(PhysicsContactTest, ABodyPassingThroughAVolumeEntersStaysEveryStepAndExits) {
  GameObject* volume = box("volume", {0, 0, 0}, {1, 1, 1}, true);
  logOn(volume, "volume");
  Rigidbody* rb = ball("ball", {-2, 0, 0});
  logOn(rb->gameObject(), "ball");
  rb->setVelocity({5, 0, 0});
  step(40);
  // The contacts of a step are those at its start: the ball (radius 0.25) overlaps the unit box
  // while |x| < 0.75, that is from the start of step 14 (x = -0.7) to that of step 28 (x = 0.7).
  std::vector<std::string> ball = only("ball:");
  ASSERT_EQ(ball.size(), 16u);
  EXPECT_EQ(ball.front(), "ball:TriggerEnter volume@14");
  for (int s = 15; s <= 28; ++s) EXPECT_EQ(ball[static_cast<std::size_t>(s - 14)], "ball:TriggerStay volume@" + std::to_string(s));
  EXPECT_EQ(ball.back(), "ball:TriggerExit volume@29");
  // The volume hears the same, about the ball, each time after the ball.
  std::vector<std::string> vol = only("volume:");
  ASSERT_EQ(vol.size(), 16u);
  EXPECT_EQ(vol.front(), "volume:TriggerEnter ball@14");
  EXPECT_EQ(vol.back(), "volume:TriggerExit ball@29");
  auto firstBall = std::find(journal.begin(), journal.end(), "ball:TriggerEnter volume@14");
  auto firstVolume = std::find(journal.begin(), journal.end(), "volume:TriggerEnter ball@14");
  EXPECT_LT(firstVolume, firstBall) << "the volume's collider is the older one, so its side goes first";
}

TEST_F(PhysicsContactTest, ATeleportedOrTweenedVolumeReportsAroundASleepingBody) {
  GameObject* floor = box("floor", {0, -0.5f, 0}, {20, 1, 20});
  (void)floor;
  Rigidbody* rb = ball("sleeper", {0, 0.25f, 0}, 0.25f, true);
  logOn(rb->gameObject(), "sleeper");
  step(200);
  ASSERT_TRUE(rb->IsSleeping());
  journal.clear();
  GameObject* volume = box("anchor", {10, 0, 0}, {1, 2, 1}, true);
  step();
  EXPECT_TRUE(only("sleeper:Trigger").empty());
  volume->transform()->setPosition({0, 0, 0});  // teleported onto the body
  step();
  EXPECT_EQ(only("sleeper:Trigger"), (std::vector<std::string>{"sleeper:TriggerEnter anchor@202"}));
  step();
  ASSERT_EQ(only("sleeper:Trigger").size(), 2u);
  EXPECT_EQ(only("sleeper:Trigger").back(), "sleeper:TriggerStay anchor@203");
  // Tweened away a little every frame: stays, then leaves.
  for (int i = 1; i <= 10; ++i) {
    volume->transform()->setPosition({0.2f * static_cast<float>(i), 0, 0});
    step();
  }
  std::vector<std::string> t = only("sleeper:Trigger");
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.back(), "sleeper:TriggerExit anchor@" + std::to_string(stepNumber - 6));
  EXPECT_EQ(count("TriggerExit"), 1);
  EXPECT_EQ(count("CollisionExit"), 0) << "the body kept lying on the floor";
}

TEST_F(PhysicsContactTest, AVolumePutUnderAParentIsCarriedByIt) {
  Rigidbody* rb = ball("ball", {0, 0, 0});
  logOn(rb->gameObject(), "ball");
  GameObject* volume = box("volume", {0, 10, 0}, {1, 1, 1}, true);
  GameObject* carrier = CreateObject("carrier");
  carrier->transform()->setPosition({0, -10, 0});
  step();
  // Its local values stay (0, 10, 0): under the carrier it lands on the ball.
  volume->transform()->SetParent(carrier->transform(), false);
  step();
  EXPECT_EQ(count("ball:TriggerEnter volume"), 1);
  carrier->transform()->setPosition({5, -10, 0});  // the parent moves, the volume with it
  step();
  EXPECT_EQ(count("ball:TriggerExit volume"), 1);
}

TEST_F(PhysicsContactTest, TwoContactsOfOneStepGoInOrderAndTheSecondSeesTheFirst) {
  auto slippery = PhysicMaterial::Create("ice", 0, 0);
  // The player's collider is the oldest, so its side of each pair goes first.
  Rigidbody* player = ball("player", {0, 0.6f, 0}, 0.5f);
  GameObject* rock1 = box("rock1", {-0.3f, -1.0f, 0}, {0.5f, 1, 1});
  GameObject* rock2 = box("rock2", {0.3f, -1.0f, 0}, {0.5f, 1, 1});
  rock1->GetComponent<BoxCollider>()->material = slippery;
  rock2->GetComponent<BoxCollider>()->material = slippery;
  logOn(rock1, "rock1");
  logOn(rock2, "rock2");
  player->GetComponent<SphereCollider>()->material = slippery;
  player->setVelocity({0, -5, 0});
  ContactLog* l = logOn(player->gameObject(), "player");
  logOn(player->gameObject(), "late");  // a second receiver on the player, after the handler
  int hits = 0;
  std::vector<std::string> seen;
  l->onEnter = [&](const Collision& c) {
    // Each rock's contact stops the player, knocks it sideways and takes the rock away.
    seen.push_back(c.name() + " after " + std::to_string(hits) + (rock1->activeSelf() ? "" : " rock1-gone"));
    ++hits;
    player->setVelocity(Vector3::zero());
    player->AddForce({10, 0, 0});
    c.gameObject->SetActive(false);
  };
  step(10);
  EXPECT_EQ(seen, (std::vector<std::string>{"rock1 after 0", "rock2 after 1 rock1-gone"}));
  // The later receiver on the player and the rocks' own components come after the handler
  // and find the rock gone: nothing.
  EXPECT_TRUE(only("late:").empty());
  EXPECT_TRUE(only("rock").empty());
  // Both knocks add up in the next step: 2 x 10 N on 1 kg for 0.02 s.
  EXPECT_NEAR(player->velocity().x, 0.4f, 1e-3f);
}

TEST_F(PhysicsContactTest, WithinAStepExitsComeFirstThenEntersThenStays) {
  // Created in the opposite order of the groups, so that the creation order alone would not do.
  GameObject* big = box("stays", {0, 0, 0}, {10, 2, 2}, true);
  GameObject* right = box("enters", {2, 0, 0}, {1, 1, 1}, true);
  GameObject* left = box("exits", {-2, 0, 0}, {1, 1, 1}, true);
  (void)big;
  (void)right;
  (void)left;
  Rigidbody* rb = ball("ball", {-2, 0, 0});
  logOn(rb->gameObject(), "ball");
  step();
  rb->transform()->setPosition({2, 0, 0});
  journal.clear();
  step();
  EXPECT_EQ(journal, (std::vector<std::string>{"ball:TriggerExit exits@2", "ball:TriggerEnter enters@2",
                                               "ball:TriggerStay stays@2"}));
}

TEST_F(PhysicsContactTest, TheRecordTellsTheOtherSideOnBothSides) {
  GameObject* floor = box("floor", {0, -0.5f, 0}, {20, 1, 20});
  floor->setTag("Ground");
  floor->setLayer(3);
  ContactLog* fl = logOn(floor, "floor");
  Rigidbody* rb = ball("ball", {0, 1.0f, 0}, 0.25f, true);
  rb->gameObject()->setTag("Ball");
  ContactLog* bl = logOn(rb->gameObject(), "ball");
  rb->setVelocity({0, -4, 0});
  for (int i = 0; i < 30 && bl->enters.empty(); ++i) step();
  ASSERT_EQ(bl->enters.size(), 1u);
  ASSERT_EQ(fl->enters.size(), 1u);
  const Collision& b = bl->enters.front();
  EXPECT_EQ(b.name(), "floor");
  EXPECT_EQ(b.tag(), "Ground");
  EXPECT_EQ(b.layer(), 3);
  EXPECT_EQ(b.collider.get(), floor->GetComponent<BoxCollider>());
  EXPECT_FALSE(b.rigidbody) << "the floor has no body";
  EXPECT_EQ(b.transform.get(), floor->transform());
  EXPECT_GT(b.relativeVelocity.y, 4.0f) << "the floor comes at the ball from below";
  ASSERT_GE(b.contactCount(), 1);
  EXPECT_NEAR(b.GetContact(0).point.y, 0, 0.05f);
  EXPECT_NEAR(b.GetContact(0).normal.y, 1, 1e-3f);
  EXPECT_EQ(b.GetContact(0).thisCollider.get(), rb->GetComponent<SphereCollider>());
  EXPECT_THROW(b.GetContact(b.contactCount()), IndexError);
  const Collision& f = fl->enters.front();
  EXPECT_EQ(f.name(), "ball");
  EXPECT_EQ(f.tag(), "Ball");
  EXPECT_EQ(f.rigidbody.get(), rb);
  EXPECT_NEAR(f.relativeVelocity.y, -b.relativeVelocity.y, 1e-5f);
  EXPECT_NEAR(f.GetContact(0).normal.y, -1, 1e-3f);
}

TEST_F(PhysicsContactTest, ColliderOnAChildReportsToItsObjectAndToTheBodysObject) {
  box("floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* player = CreateObject("player");
  player->transform()->setPosition({0, 1, 0});
  auto* rb = player->AddComponent<Rigidbody>();
  GameObject* foot = CreateObject("foot", player->transform());
  foot->transform()->setLocalPosition({0, -0.5f, 0});
  foot->AddComponent<SphereCollider>()->radius = 0.25f;
  logOn(foot, "foot");
  logOn(player, "player");
  step(40);
  EXPECT_EQ(count("foot:CollisionEnter floor"), 1);
  EXPECT_EQ(count("player:CollisionEnter floor"), 1);
  EXPECT_LT(std::find(journal.begin(), journal.end(), only("foot:CollisionEnter").front()),
            std::find(journal.begin(), journal.end(), only("player:CollisionEnter").front()));
  EXPECT_NEAR(rb->position().y, 0.75f, 0.02f) << "the child's collider carries the body";
}

TEST_F(PhysicsContactTest, EachColliderOfABodyKeepsItsOwnLayer) {
  GameObject* floor = box("floor", {0, -0.5f, 0}, {20, 1, 20});
  floor->setLayer(9);
  logOn(floor, "floor");
  IgnoreLayerCollision(8, 9);
  GameObject* player = CreateObject("player");
  player->transform()->setPosition({0, 3, 0});
  player->AddComponent<Rigidbody>();
  GameObject* ghost = CreateObject("ghostLeg", player->transform());
  ghost->setLayer(8);
  ghost->transform()->setLocalPosition({0, -1, 0});  // lower than the foot, but on a layer the floor ignores
  ghost->AddComponent<BoxCollider>();
  GameObject* foot = CreateObject("foot", player->transform());
  foot->AddComponent<BoxCollider>();
  step(100);
  EXPECT_NEAR(player->transform()->position().y, 0.5f, 0.05f) << "it stands on the foot";
  EXPECT_EQ(count("floor:CollisionEnter foot"), 1);
  EXPECT_EQ(count("ghostLeg"), 0);
}

TEST_F(PhysicsContactTest, DisabledComponentsStillHearContacts) {
  GameObject* volume = box("volume", {0, 0, 0}, {2, 2, 2}, true);
  ContactLog* quiet = logOn(volume, "disabled");
  quiet->setEnabled(false);
  Rigidbody* rb = ball("ball", {0, 0, 0});
  ContactLog* bl = logOn(rb->gameObject(), "ball");
  step();
  EXPECT_EQ(count("disabled:TriggerEnter ball"), 1);
  EXPECT_EQ(count("ball:TriggerEnter volume"), 1);
  (void)bl;
}

// Contacts go to the classes that override their callbacks, however they came by them: their
// own, a base class's, or a subclass that has no type table of its own.
namespace {
class HearsTriggerEnter : public Component {
  ENGINE_COMPONENT(HearsTriggerEnter)
 public:
  int enters = 0;
  void OnTriggerEnter(Collider&) override { ++enters; }
};
class InheritsTriggerEnter : public HearsTriggerEnter {
  ENGINE_COMPONENT(InheritsTriggerEnter)
};
class HearsNothing : public Component {
  ENGINE_COMPONENT(HearsNothing)
};
class UntabledHearsCollisions : public HearsNothing {
 public:
  int enters = 0;
  void OnCollisionEnter(const Collision&) override { ++enters; }
};
}  // namespace

TEST_F(PhysicsContactTest, ContactsReachEveryClassThatOverridesTheirCallbacks) {
  EXPECT_EQ(HearsNothing::staticType().contactCallbacks, 0u);
  EXPECT_EQ(HearsTriggerEnter::staticType().contactCallbacks, unsigned{TypeInfo::kTriggerCallbacks});
  EXPECT_EQ(InheritsTriggerEnter::staticType().contactCallbacks, unsigned{TypeInfo::kTriggerCallbacks});
  EXPECT_EQ(ContactLog::staticType().contactCallbacks, unsigned{TypeInfo::kEveryContactCallback});
  box("volume", {0, 0, 0}, {1, 1, 1}, true);
  box("wall", {2.5f, 0, 0}, {1, 4, 4});
  Rigidbody* rb = ball("ball", {-2, 0, 0});
  GameObject* o = rb->gameObject();
  o->AddComponent<HearsNothing>();
  auto* own = o->AddComponent<HearsTriggerEnter>();
  auto* inherited = o->AddComponent<InheritsTriggerEnter>();
  auto* untabled = o->AddComponent<UntabledHearsCollisions>();
  rb->setVelocity({5, 0, 0});
  step(40);
  EXPECT_EQ(own->enters, 1);
  EXPECT_EQ(inherited->enters, 1);
  EXPECT_EQ(untabled->enters, 1) << "the ball reaches the wall";
}

TEST_F(PhysicsContactTest, AnExceptionInOneCallbackStopsNoOther) {
  GameObject* volume = box("volume", {0, 0, 0}, {2, 2, 2}, true);
  volume->AddComponent<Thrower>();
  logOn(volume, "volume");
  Rigidbody* rb = ball("ball", {0, 0, 0});
  rb->gameObject()->AddComponent<Thrower>();
  logOn(rb->gameObject(), "ball");
  step();
  EXPECT_EQ(count(":TriggerEnter"), 2);
  EXPECT_TRUE(log().containsError("OnTriggerEnter of Thrower"));
}

// What leaving the physics world sends: nothing, whatever the way; coming back: a fresh Enter.
TEST_F(PhysicsContactTest, SwitchedOffDeactivatedOrDestroyedCollidersSendNothing) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> leave;
    std::function<void(GameObject*)> back;  // empty: gone for good
  };
  const Case cases[] = {
      {"disabled collider", [](GameObject* o) { o->GetComponent<SphereCollider>()->setEnabled(false); },
       [](GameObject* o) { o->GetComponent<SphereCollider>()->setEnabled(true); }},
      {"deactivated object", [](GameObject* o) { o->SetActive(false); }, [](GameObject* o) { o->SetActive(true); }},
      {"destroyed object", [this](GameObject* o) { world().destroyImmediate(o); }, nullptr},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    float x = 10.0f * static_cast<float>(i++);
    GameObject* volume = box("volume", {x, 0, 0}, {2, 2, 2}, true);
    logOn(volume, "volume");
    GameObject* solid = box("solid", {x, -1.2f, 0}, {2, 1, 2});
    logOn(solid, "solid");
    Rigidbody* rb = ball("ball", {x, -0.45f, 0});  // inside the volume, resting on the solid
    rb->setUseGravity(true);
    step(3);
    ASSERT_EQ(count("volume:TriggerEnter ball"), 1);
    ASSERT_EQ(count("solid:CollisionEnter ball"), 1);
    c.leave(rb->gameObject());
    step(3);
    EXPECT_EQ(count("Exit"), 0);
    if (!c.back) continue;
    c.back(rb->gameObject());
    step();
    EXPECT_EQ(count("volume:TriggerEnter ball"), 2) << "a fresh Enter on coming back";
    EXPECT_EQ(count("solid:CollisionEnter ball"), 2);
    world().destroyImmediate(rb->gameObject());
  }
}

TEST_F(PhysicsContactTest, LivePairsThatStopTouchingSendExit) {
  GameObject* floor = box("floor", {0, -0.5f, 0}, {20, 1, 20});
  logOn(floor, "floor");
  Rigidbody* rb = ball("ball", {0, 0.25f, 0}, 0.25f, true);
  step(3);
  ASSERT_EQ(count("floor:CollisionEnter ball"), 1);
  rb->setIsKinematic(true);  // a kinematic body does not touch a static floor
  step();
  EXPECT_EQ(count("floor:CollisionExit ball"), 1);
  rb->setIsKinematic(false);
  step();
  EXPECT_EQ(count("floor:CollisionEnter ball"), 2);
  rb->setVelocity({0, 10, 0});
  step(5);
  EXPECT_EQ(count("floor:CollisionExit ball"), 2);
}

TEST_F(PhysicsContactTest, WhichPairsReport) {
  // Static trigger against a static collider, and two static triggers: nothing.
  GameObject* a = box("staticTrigger", {0, 0, 0}, {2, 2, 2}, true);
  logOn(a, "staticTrigger");
  box("staticSolid", {0, 0, 0}, {1, 1, 1});
  box("otherTrigger", {0.5f, 0, 0}, {1, 1, 1}, true);
  // A kinematic body's trigger against the static trigger and the static solid: reported.
  GameObject* k = CreateObject("kinematicTrigger");
  k->AddComponent<SphereCollider>()->isTrigger = true;
  k->AddComponent<Rigidbody>()->setIsKinematic(true);
  logOn(k, "kinematicTrigger");
  // A kinematic solid against the static solid: no contact (neither side is dynamic).
  GameObject* ks = CreateObject("kinematicSolid");
  ks->AddComponent<SphereCollider>();
  ks->AddComponent<Rigidbody>()->setIsKinematic(true);
  logOn(ks, "kinematicSolid");
  step(2);
  EXPECT_EQ(count("staticTrigger:TriggerEnter staticSolid"), 0);
  EXPECT_EQ(count("staticTrigger:TriggerEnter otherTrigger"), 0);
  EXPECT_EQ(count("staticTrigger:TriggerEnter kinematicTrigger"), 1);
  EXPECT_EQ(count("staticTrigger:TriggerEnter kinematicSolid"), 1);
  EXPECT_EQ(count("kinematicTrigger:TriggerEnter staticSolid"), 1);
  EXPECT_EQ(count("kinematicTrigger:TriggerEnter otherTrigger"), 1);
  EXPECT_EQ(count("kinematicSolid:Collision"), 0);
  EXPECT_EQ(count("kinematicTrigger:TriggerEnter kinematicSolid"), 1) << "kinematic against kinematic, one a trigger";
}

TEST_F(PhysicsContactTest, ResizingOrTurningAColliderIntoATriggerCountsAtTheNextStep) {
  GameObject* volume = box("volume", {0, 5, 0}, {1, 1, 1}, true);
  Rigidbody* hovering = ball("hovering", {1.5f, 5, 0});
  logOn(hovering->gameObject(), "hovering");
  step(2);
  EXPECT_EQ(count("TriggerEnter"), 0);
  volume->GetComponent<BoxCollider>()->size = {4, 1, 1};
  step();
  EXPECT_EQ(count("hovering:TriggerEnter volume"), 1);
  // Its centre moved off the body: the body leaves it.
  volume->GetComponent<BoxCollider>()->center = {0, 3, 0};
  step();
  EXPECT_EQ(count("hovering:TriggerExit volume"), 1);

  GameObject* floor = box("floor", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* resting = ball("resting", {0, 0.25f, 0}, 0.25f, true);
  logOn(resting->gameObject(), "resting");
  step(5);
  ASSERT_EQ(count("resting:CollisionEnter floor"), 1);
  floor->GetComponent<BoxCollider>()->isTrigger = true;
  step(2);  // resting on it, the ball only touches it; a step later it has sunk in
  EXPECT_EQ(count("resting:TriggerEnter floor"), 1) << "a trigger now, met afresh";
  EXPECT_EQ(count("resting:CollisionExit floor"), 0) << "the solid floor left the world without a word";
  step(20);
  EXPECT_LT(resting->position().y, -0.5f) << "nothing holds the ball up any more";
}

TEST_F(PhysicsContactTest, ATriggerThatGainsABodyMeetsStaticCollidersAndLosesThemWithIt) {
  GameObject* sensor = box("sensor", {0, 0, 0}, {2, 2, 2}, true);
  logOn(sensor, "sensor");
  box("wall", {0.5f, 0, 0}, {1, 1, 1});
  step();
  EXPECT_EQ(count("sensor:TriggerEnter wall"), 0) << "two static colliders never meet";
  auto* rb = sensor->AddComponent<Rigidbody>();
  rb->setIsKinematic(true);
  step();
  EXPECT_EQ(count("sensor:TriggerEnter wall"), 1);
  step();
  EXPECT_EQ(count("sensor:TriggerStay wall"), 1);
  rb->setEnabled(false);  // static again; the wall and the sensor both still take part
  step();
  EXPECT_EQ(count("sensor:TriggerExit wall"), 1);
  step();
  EXPECT_EQ(count("sensor:Trigger"), 3);
}

TEST_F(PhysicsContactTest, IgnoredLayersNeverMeetUntilAllowedAgain) {
  GameObject* floor = box("floor", {0, -0.5f, 0}, {20, 1, 20});
  floor->setLayer(8);
  Rigidbody* rb = ball("ball", {0, 0.25f, 0}, 0.25f, true);
  rb->gameObject()->setLayer(9);
  IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(GetIgnoreLayerCollision(9, 8));
  step(25);
  EXPECT_LT(rb->position().y, -1.0f) << "it fell through the floor";
  IgnoreLayerCollision(8, 9, false);
  rb->gameObject()->transform()->setPosition({0, 0.3f, 0});
  rb->setVelocity(Vector3::zero());
  step(30);
  EXPECT_NEAR(rb->position().y, 0.25f, 0.02f);
  // A layer change of the object itself counts at the next step.
  rb->gameObject()->setLayer(8);
  IgnoreLayerCollision(8, 8);
  step(10);
  EXPECT_LT(rb->position().y, 0.2f);
  IgnoreLayerCollision(40, 1);
  EXPECT_TRUE(log().containsError("layers are 0 to 31"));
}

TEST_F(PhysicsContactTest, BouncinessCombinesAndCanChangeAtRunTime) {
  struct Case {
    float floorBounce, ballBounce;
    PhysicMaterialCombine rule;
    bool bounces;
  };
  const Case cases[] = {
      {0, 0, PhysicMaterialCombine::Average, false},
      {1, 1, PhysicMaterialCombine::Average, true},
      {0, 1, PhysicMaterialCombine::Maximum, true},
      {0, 1, PhysicMaterialCombine::Minimum, false},
      {0, 1, PhysicMaterialCombine::Multiply, false},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i);
    float x = 10.0f * static_cast<float>(i++);
    auto floorMat = PhysicMaterial::Create("floor", 0.6f, c.floorBounce);
    auto ballMat = PhysicMaterial::Create("ball", 0.6f, c.ballBounce);
    ballMat->bounceCombine = c.rule;
    GameObject* floor = box("floor", {x, -0.5f, 0}, {5, 1, 5});
    floor->GetComponent<BoxCollider>()->material = floorMat;
    Rigidbody* rb = ball("ball", {x, 1, 0}, 0.25f, true);
    rb->GetComponent<SphereCollider>()->material = ballMat;
    float highest = -1;
    bool landed = false;
    for (int s = 0; s < 60; ++s) {
      step();
      if (rb->position().y < 0.4f) landed = true;
      if (landed) highest = std::max(highest, rb->position().y);
    }
    EXPECT_EQ(highest > 0.6f, c.bounces) << "highest " << highest;
  }
  // The shared material's values change under a live collider.
  auto shared = PhysicMaterial::Create("shared", 0.6f, 0);
  GameObject* floor = box("floor2", {100, -0.5f, 0}, {5, 1, 5});
  floor->GetComponent<BoxCollider>()->material = shared;
  Rigidbody* rb = ball("ball2", {100, 1, 0}, 0.25f, true);
  rb->GetComponent<SphereCollider>()->material = shared;
  step(60);
  EXPECT_LT(rb->velocity().magnitude(), 0.5f);
  shared->bounciness = 1;
  rb->transform()->setPosition({100, 1, 0});
  step(30);
  float highest = 0;
  for (int s = 0; s < 40; ++s) {
    step();
    highest = std::max(highest, rb->position().y);
  }
  EXPECT_GT(highest, 0.6f);
}

TEST_F(PhysicsContactTest, FrictionStopsASlidingBoxAndAZeroFrictionMaterialDoesNot) {
  GameObject* floor = box("floor", {0, -0.5f, 0}, {60, 1, 60});
  auto rough = PhysicMaterial::Create("rough", 1, 0);
  auto ice = PhysicMaterial::Create("ice", 0, 0);
  ice->frictionCombine = PhysicMaterialCombine::Minimum;
  floor->GetComponent<BoxCollider>()->material = rough;
  auto slide = [&](const std::string& name, float z, PhysicMaterialPtr m) {
    GameObject* o = box(name, {0, 0.5f, z}, {1, 1, 1});
    o->GetComponent<BoxCollider>()->material = m;
    auto* rb = o->AddComponent<Rigidbody>();
    rb->setVelocity({3, 0, 0});
    return rb;
  };
  Rigidbody* stuck = slide("stuck", 0, rough);
  Rigidbody* sliding = slide("sliding", 5, ice);
  step(50);
  EXPECT_LT(stuck->velocity().magnitude(), 0.05f);
  EXPECT_NEAR(sliding->velocity().x, 3.0f, 0.05f);
}

}  // namespace

// A callback may take away what a later pair of the same step names: that pair must reach no one.
TEST_F(PhysicsContactTest, APairWhoseColliderAnEarlierCallbackRemovedReachesNoOne) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> remove;
  };
  const Case cases[] = {
      {"destroyed at once", [this](GameObject* o) { world().destroyImmediate(o); }},
      {"object deactivated", [](GameObject* o) { o->SetActive(false); }},
      {"collider disabled", [](GameObject* o) { o->GetComponent<BoxCollider>()->setEnabled(false); }},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    float x = 10.0f * static_cast<float>(i++);
    // Two volumes (older than the ball, so their pairs go first, first before second), both
    // overlapping the ball: the first one's receiver takes the second away.
    GameObject* first = box("first", {x, 0, 0}, {2, 2, 2}, true);
    GameObject* second = box("second", {x, 0, 0}, {2, 2, 2}, true);
    logOn(first, "first");
    logOn(second, "second");
    Rigidbody* rb = ball("ball", {x, 0, 0});
    logOn(rb->gameObject(), "ball");
    ObjectId secondId = second->id();
    first->AddComponent<Remover>()->act = [&] { c.remove(second); };
    step();
    EXPECT_EQ(count("first:TriggerEnter ball"), 1);
    EXPECT_EQ(count("ball:TriggerEnter first"), 1);
    EXPECT_EQ(count("TriggerEnter second"), 0) << "the ball hears nothing of the removed volume";
    EXPECT_EQ(count("second:"), 0);
    step();
    EXPECT_EQ(count("TriggerExit"), 0);
    world().destroyImmediate(rb->gameObject());
    world().destroyImmediate(first);
    if (Object::resolve(secondId)) world().destroyImmediate(second);
  }
}

// The same for solid contacts: the first floor's receiver destroys the second floor; the ball's
// receivers must not be handed the freed collider.
TEST_F(PhysicsContactTest, ACollisionWithAColliderDestroyedEarlierInTheStepIsDropped) {
  GameObject* first = box("first", {-0.3f, -1.0f, 0}, {0.5f, 1, 1});
  GameObject* second = box("second", {0.3f, -1.0f, 0}, {0.5f, 1, 1});
  ContactLog* l = logOn(first, "first");
  logOn(second, "second");
  Rigidbody* player = ball("player", {0, 0.6f, 0}, 0.5f);
  player->setVelocity({0, -5, 0});
  logOn(player->gameObject(), "player");
  // The player is the youngest collider, so the floors' sides go first in each pair.
  l->onEnter = [&](const Collision&) {
    if (second) world().destroyImmediate(std::exchange(second, nullptr));
  };
  step(10);
  EXPECT_EQ(count("first:CollisionEnter player"), 1);
  EXPECT_EQ(count("player:CollisionEnter first"), 1);
  EXPECT_EQ(count("CollisionEnter second"), 0);
}

TEST_F(PhysicsContactTest, SettledStaticVolumesStillMeetMovingBodiesAndFollowTheirOwnMoves) {
  // Volumes left alone for many steps cost the step nothing; they must still meet what comes.
  GameObject* gate = box("gate", {0, 0, 0}, {1, 1, 1}, true);
  GameObject* far = box("far", {0, 0, 50}, {1, 1, 1}, true);
  Rigidbody* rb = ball("rider", {-30, 0, 0});
  logOn(rb->gameObject(), "rider");
  step(100);
  EXPECT_TRUE(only("rider:").empty());
  rb->setVelocity({5, 0, 0});
  step(400);  // through the gate at x 0 and on to x 10
  EXPECT_EQ(count("rider:TriggerEnter gate"), 1);
  EXPECT_EQ(count("rider:TriggerExit gate"), 1);
  EXPECT_EQ(count("TriggerEnter far"), 0);
  // A settled volume moved into the body's way meets it there, and leaves it when moved off.
  rb->setVelocity({0, 0, 0});
  step(5);
  Vector3 at = rb->transform()->position();
  far->transform()->setPosition(at);
  step();
  EXPECT_EQ(count("rider:TriggerEnter far"), 1);
  far->transform()->setPosition(at + Vector3{0, 0, 50});
  step();
  EXPECT_EQ(count("rider:TriggerExit far"), 1);
  EXPECT_EQ(count("TriggerEnter gate"), 1);
  (void)gate;
}

TEST_F(PhysicsContactTest, AVolumeOnALayerThatMeetsNothingIsStillFoundWhereItWasCarried) {
  // It and its kinematic carrier form no pair, so the steps leave them where they were; a query
  // finds the volume where it is now, and once its layer meets others it is placed again.
  constexpr int kLone = 20;
  for (int other = 0; other < 32; ++other) IgnoreLayerCollision(kLone, other);
  GameObject* carrier = CreateObject("carrier");
  auto* body = carrier->AddComponent<Rigidbody>();
  body->setIsKinematic(true);
  GameObject* part = box("part", {0, 0, 0}, {1, 1, 1}, true);
  part->setLayer(kLone);
  part->transform()->SetParent(carrier->transform(), false);
  Rigidbody* rb = ball("ball", {0, 0, 0});
  logOn(rb->gameObject(), "ball");
  step(3);
  carrier->transform()->setPosition({20, 0, 0});
  step(3);
  EXPECT_EQ(count("part"), 0) << "its layer meets nothing";
  auto found = OverlapSphere({20, 0, 0}, 0.2f, kAllLayers, QueryTriggerInteraction::Collide);
  EXPECT_NE(std::find(found.begin(), found.end(), part->GetComponent<BoxCollider>()), found.end());
  auto old = OverlapSphere({0, 0, 0}, 0.1f, 1 << kLone, QueryTriggerInteraction::Collide);
  EXPECT_TRUE(old.empty()) << "nothing is left where it was";
  // Let its layer meet the ball's again and carry it back over the ball: now they meet.
  carrier->transform()->setPosition({10, 0, 0});
  step(2);
  IgnoreLayerCollision(kLone, 0, false);
  carrier->transform()->setPosition({0, 0, 0});
  step(2);
  EXPECT_EQ(count("ball:TriggerEnter part"), 1);
}

TEST_F(PhysicsContactTest, ABoxDeepInsideALargeSphereVolumeStaysUntilItLeavesIt) {
  // The arena volume: a sphere of radius 10 round the origin; a box body drives out from its middle.
  GameObject* arena = CreateObject("arena");
  auto* sphere = arena->AddComponent<SphereCollider>();
  sphere->radius = 10.0f;
  sphere->isTrigger = true;
  GameObject* car = box("car", {0, 0, 0}, {1, 1, 1});
  auto* rb = car->AddComponent<Rigidbody>();
  rb->setUseGravity(false);
  logOn(car, "car");
  step(2);
  rb->setVelocity({5, 0, 0});
  step(150);  // 15 units: out past x 10.5 (the box's half width beyond the radius)
  EXPECT_EQ(count("car:TriggerEnter arena"), 1);
  EXPECT_EQ(count("car:TriggerExit arena"), 1);
  // In for every step until the box's far corner clears the sphere, then out for good.
  const std::vector<std::string> exits = only("car:TriggerExit");
  ASSERT_EQ(exits.size(), 1u);
  const int exitStep = std::stoi(exits[0].substr(exits[0].find('@') + 1));
  EXPECT_GE(exitStep, 100);  // x 9.5: a corner still inside
  EXPECT_LE(exitStep, 110);  // x 10.5 and beyond: wholly out
  EXPECT_EQ(count("car:TriggerStay arena"), exitStep - 2);
}

TEST_F(PhysicsContactTest, ABoxThroughATurnedBoxVolumeEntersAndLeavesWhereTheyTouch) {
  // A unit volume turned 45 degrees (its corner 0.707 from its middle along x) and a box of half
  // size 0.25 sliding along x at 0.1 a step from x -2: they overlap while |x| < 0.957.
  GameObject* volume = box("diamond", {0, 0, 0}, {1, 1, 1}, true);
  volume->transform()->setRotation(Quaternion::Euler(0, 45, 0));
  GameObject* slider = box("slider", {-2, 0, 0}, {0.5f, 0.5f, 0.5f});
  auto* rb = slider->AddComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setAngularDrag(0);
  rb->setDrag(0);
  logOn(slider, "slider");
  rb->setVelocity({5, 0, 0});
  step(40);
  const std::vector<std::string> t = only("slider:Trigger");
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.front(), "slider:TriggerEnter diamond@12");  // x -0.9 at the start of step 12
  EXPECT_EQ(t.back(), "slider:TriggerExit diamond@31");    // x 1.0 at the start of step 31
  EXPECT_EQ(t.size(), 20u);
  // A box passing above it meets nothing.
  GameObject* high = box("high", {-2, 1.5f, 0}, {0.5f, 0.5f, 0.5f});
  auto* hb = high->AddComponent<Rigidbody>();
  hb->setUseGravity(false);
  hb->setDrag(0);
  logOn(high, "high");
  hb->setVelocity({5, 0, 0});
  step(40);
  EXPECT_EQ(count("high:Trigger"), 0);
}

// A body resting inside a volume over many steps gives the volume one enter and no more, whatever
// its sleep, its settings or the colliders around it do; an enter again only where it truly left
// and came back (a collider switched off and on; a collider switched off sends no exit).
TEST_F(PhysicsContactTest, ABodyRestingInAVolumeEntersOnceWhateverItsSleepOrSettingsDo) {
  struct Case {
    const char* what;
    std::function<void(GameObject* body, GameObject* volume)> act;
    int enters = 1;  // of the body's own collider
  };
  const Case cases[] = {
      {"left alone", [](GameObject*, GameObject*) {}},
      {"put to sleep", [](GameObject* b, GameObject*) { b->GetComponent<Rigidbody>()->Sleep(); }},
      {"put to sleep and woken",
       [this](GameObject* b, GameObject*) {
         b->GetComponent<Rigidbody>()->Sleep();
         step(60);
         b->GetComponent<Rigidbody>()->WakeUp();
       }},
      {"woken by a push",
       [](GameObject* b, GameObject*) { b->GetComponent<Rigidbody>()->AddForce({0.01f, 0, 0}, ForceMode::VelocityChange); }},
      {"made kinematic", [](GameObject* b, GameObject*) { b->GetComponent<Rigidbody>()->setIsKinematic(true); }},
      {"made kinematic and back",
       [this](GameObject* b, GameObject*) {
         b->GetComponent<Rigidbody>()->setIsKinematic(true);
         step(30);
         b->GetComponent<Rigidbody>()->setIsKinematic(false);
       }},
      {"given another mass and drag",
       [](GameObject* b, GameObject*) {
         auto* rb = b->GetComponent<Rigidbody>();
         rb->setMass(5.0f);
         rb->setDrag(2.0f);
       }},
      {"given a collider on a child (its own pair enters)",
       [](GameObject* b, GameObject*) { CreateObject("part", b->transform())->AddComponent<SphereCollider>()->radius = 0.2f; }},
      {"its collider resized within the volume",
       [](GameObject* b, GameObject*) { b->GetComponent<BoxCollider>()->size = Vector3{0.8f, 0.4f, 0.8f}; }},
      {"the volume resized round it",
       [](GameObject*, GameObject* v) { v->GetComponent<BoxCollider>()->size = Vector3{5, 3, 5}; }},
      {"the volume nudged", [](GameObject*, GameObject* v) { v->transform()->setPosition({0.05f, 1, 0}); }},
      {"its collider switched off and on",
       [this](GameObject* b, GameObject*) {
         b->GetComponent<BoxCollider>()->setEnabled(false);
         step(5);
         b->GetComponent<BoxCollider>()->setEnabled(true);
       },
       2},
      {"the volume switched off and on",
       [this](GameObject*, GameObject* v) {
         v->GetComponent<BoxCollider>()->setEnabled(false);
         step(5);
         v->GetComponent<BoxCollider>()->setEnabled(true);
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journal.clear();
    // The body rests on a floor inside the volume and falls asleep on its own.
    GameObject* floor = box("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* volume = box("volume", {0, 1, 0}, {4, 3, 4}, true);
    logOn(volume, "volume");
    GameObject* body = box("body", {0.3f, 0.25f, -0.2f}, {1, 0.5f, 1});
    body->AddComponent<Rigidbody>();
    step(500);  // 10 s: long past the time a still body takes to fall asleep
    ASSERT_EQ(count("volume:TriggerEnter body"), 1);
    ASSERT_TRUE(body->GetComponent<Rigidbody>()->IsSleeping());
    c.act(body, volume);
    step(500);
    EXPECT_EQ(count("volume:TriggerEnter body"), c.enters);
    EXPECT_LE(count("volume:TriggerEnter part"), 1);
    EXPECT_EQ(count("volume:TriggerExit"), 0);
    for (GameObject* o : {floor, volume, body}) world().destroyImmediate(o);
    step();
  }
}

namespace {
// Whether two boxes (middles, half sizes, rotations) overlap: no axis of their faces nor of their
// edges' crossings separates them.
bool BoxesOverlap(Vector3 ca, Vector3 ha, Quaternion qa, Vector3 cb, Vector3 hb, Quaternion qb) {
  const Vector3 a[3] = {qa * Vector3{1, 0, 0}, qa * Vector3{0, 1, 0}, qa * Vector3{0, 0, 1}};
  const Vector3 b[3] = {qb * Vector3{1, 0, 0}, qb * Vector3{0, 1, 0}, qb * Vector3{0, 0, 1}};
  const float extentA[3] = {ha.x, ha.y, ha.z}, extentB[3] = {hb.x, hb.y, hb.z};
  const Vector3 d = cb - ca;
  auto separates = [&](Vector3 axis) {
    const float n = axis.magnitude();
    if (n < 1e-6f) return false;
    axis = axis / n;
    float ra = 0, rb = 0;
    for (int i = 0; i < 3; ++i) {
      ra += extentA[i] * std::fabs(Vector3::Dot(a[i], axis));
      rb += extentB[i] * std::fabs(Vector3::Dot(b[i], axis));
    }
    return std::fabs(Vector3::Dot(d, axis)) > ra + rb;
  };
  for (int i = 0; i < 3; ++i)
    if (separates(a[i]) || separates(b[i])) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separates(Vector3::Cross(a[i], b[j]))) return false;
  return true;
}
}  // namespace

// A truck turning slowly on the spot beside a thin finish line, as one does after a knock: its
// corners sweep in and out of the line, and each sweep in is a fresh enter. The volume reports it
// in exactly while the two boxes overlap where the step found them.
TEST_F(PhysicsContactTest, ABoxTurningOnTheSpotBesideAThinVolumeIsInExactlyWhileTheyOverlap) {
  // A line 16 x 4 x 1.5 turned 22.5 degrees; the truck's middle 2.68 from the line's middle plane:
  // turned lengthwise toward it, its corners reach in.
  GameObject* line = box("line", {0, 1, 0}, {16, 4, 1.5f}, true);
  line->transform()->setRotation(Quaternion::Euler(0, -22.5f, 0));
  GameObject* truck = box("truck", {0.576f, 1, 3.138f}, {2.4f, 2, 3.4f});
  auto* rb = truck->AddComponent<Rigidbody>();
  rb->setUseGravity(false);
  rb->setDrag(0);
  rb->setAngularDrag(0);
  rb->setConstraints(RigidbodyConstraints::FreezePosition | RigidbodyConstraints::FreezeRotationX |
                     RigidbodyConstraints::FreezeRotationZ);
  logOn(truck, "truck");
  rb->setAngularVelocity({0, 0.25f, 0});  // a quarter turn in about 6 s
  int sweepsIn = 0, disagreements = 0;
  bool wasIn = false;
  for (int i = 0; i < 1500; ++i) {  // 30 s: more than a whole turn
    // A step finds its contacts where the bodies stand as it begins.
    const bool overlap = BoxesOverlap(line->transform()->position(), {8, 2, 0.75f}, line->transform()->rotation(),
                                      truck->transform()->position(), {1.2f, 1, 1.7f}, truck->transform()->rotation());
    const int heard = count("truck:Trigger");
    const int exits = count("truck:TriggerExit");
    step();
    const bool in = count("truck:Trigger") - count("truck:TriggerExit") > heard - exits;
    disagreements += in != overlap;
    sweepsIn += in && !wasIn;
    wasIn = in;
  }
  EXPECT_EQ(disagreements, 0);
  EXPECT_GE(sweepsIn, 2) << "the corners sweep in and out as it turns";
  EXPECT_EQ(count("truck:TriggerEnter line"), sweepsIn);
  EXPECT_EQ(count("truck:TriggerExit line"), sweepsIn - (wasIn ? 1 : 0));
}
