// A collider that settled into the world and was left alone for some steps must still be seen
// anew after any change that moves, resizes or re-layers it, wherever in the hierarchy the change
// was made: the world only looks again at colliders it was told about, plus their own fields.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

constexpr float kDt = 0.02f;

class PhysicsChangeTest : public EngineTest {
 protected:
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) physics().fixedStep(kDt);
  }
  // Whether a small ball at `p` touches a collider on one of the `layers`.
  static bool solidAt(Vector3 p, int layers = kAllLayers) {
    return CheckSphere(p, 0.05f, layers, QueryTriggerInteraction::Collide);
  }
};

// A static unit box on "box" at (2, 0, 0), under "parent" (at the origin) under "grand" (at the
// origin); each case changes one thing after the box has been left alone for some steps and
// tells where the box is then (and a place where it is no more).
TEST_F(PhysicsChangeTest, AStaticColliderFollowsEveryChangeOfItselfAndWhatIsAboveIt) {
  struct Scene {
    GameObject *grand, *parent, *box, *elsewhere;
  };
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    Vector3 nowAt, noMoreAt;
  };
  const Case cases[] = {
      {"the box moves", [](Scene& s) { s.box->transform()->setPosition({0, 5, 0}); }, {0, 5, 0}, {2, 0, 0}},
      {"its parent moves", [](Scene& s) { s.parent->transform()->setPosition({0, 0, 3}); }, {2, 0, 3}, {2, 0, 0}},
      {"the parent's parent turns", [](Scene& s) { s.grand->transform()->setEulerAngles({0, 0, 90}); },
       {0, 2, 0}, {2, 0, 0}},
      {"its parent grows", [](Scene& s) { s.parent->transform()->setLocalScale({3, 3, 3}); }, {6, 1.4f, 0},
       {2, 0, 0}},
      {"the box gets another parent, keeping its local place",
       [](Scene& s) { s.box->transform()->SetParent(s.elsewhere->transform(), false); }, {2, 0, -4}, {2, 0, 0}},
      {"its parent gets another parent, keeping its local place",
       [](Scene& s) { s.parent->transform()->SetParent(s.elsewhere->transform(), false); }, {2, 0, -4},
       {2, 0, 0}},
      {"the box leaves its parent, keeping its local place",
       [](Scene& s) {
         s.parent->transform()->setPosition({0, 0, 3});
         s.box->transform()->SetParent(nullptr, false);
       },
       {2, 0, 0}, {2, 0, 3}},
      {"its size changes", [](Scene& s) { s.box->GetComponent<BoxCollider>()->size = {5, 1, 1}; }, {4.2f, 0, 0},
       {2, 1, 0}},
      {"its centre changes", [](Scene& s) { s.box->GetComponent<BoxCollider>()->center = {0, 3, 0}; }, {2, 3, 0},
       {2, 0, 0}},
      {"it is switched off and on again after moving",
       [](Scene& s) {
         s.box->GetComponent<BoxCollider>()->setEnabled(false);
         s.box->transform()->setPosition({0, 7, 0});
         s.box->GetComponent<BoxCollider>()->setEnabled(true);
       },
       {0, 7, 0}, {2, 0, 0}},
      {"its object is deactivated, moved and activated again",
       [](Scene& s) {
         s.box->SetActive(false);
         s.parent->transform()->setPosition({0, -6, 0});
         s.box->SetActive(true);
       },
       {2, -6, 0}, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    Scene s;
    s.grand = CreateObject("grand");
    s.parent = CreateObject("parent", s.grand->transform());
    s.box = CreateObject("box", s.parent->transform());
    s.box->transform()->setLocalPosition({2, 0, 0});
    s.box->AddComponent<BoxCollider>();
    s.elsewhere = CreateObject("elsewhere");
    s.elsewhere->transform()->setPosition({0, 0, -4});
    step(3);
    ASSERT_TRUE(solidAt({2, 0, 0})) << c.what;
    c.change(s);
    step();
    EXPECT_TRUE(solidAt(c.nowAt)) << c.what << ": not where it was put";
    EXPECT_FALSE(solidAt(c.noMoreAt)) << c.what << ": still where it was";
    for (GameObject* o : {s.box, s.grand, s.elsewhere}) world().destroyImmediate(o);
    ASSERT_EQ(physics().colliderCount(), 0u);
  }
}

TEST_F(PhysicsChangeTest, ShapesOfEveryKindFollowTheirFieldsAfterSettling) {
  GameObject* o = CreateObject("ball");
  auto* sphere = o->AddComponent<SphereCollider>();
  GameObject* p = CreateObject("pill");
  p->transform()->setPosition({10, 0, 0});
  auto* capsule = p->AddComponent<CapsuleCollider>();  // radius 0.5, height 2, along y
  step(3);
  sphere->radius = 2;
  capsule->height = 6;
  step();
  EXPECT_TRUE(solidAt({1.8f, 0, 0}));
  EXPECT_TRUE(solidAt({10, 2.8f, 0}));
  capsule->direction = 0;
  step();
  EXPECT_TRUE(solidAt({12.8f, 0, 0}));
  EXPECT_FALSE(solidAt({10, 2.8f, 0}));
}

// Every way game code writes a collider's own values is seen by the next step, on a static
// collider and on one that moves with a body: plain and compound writes, the trigger flag, a copy
// from another collider, a clone's values; the collider is left alone for some steps first.
TEST_F(PhysicsChangeTest, EveryWriteOfAColliderValueIsSeenAfterSettling) {
  struct Case {
    const char* what;
    std::function<void(BoxCollider&, GameObject*& probed)> change;
    Vector3 nowAt, noMoreAt;
    QueryTriggerInteraction query = QueryTriggerInteraction::Collide;
  };
  const Case cases[] = {
      {"the size shrinks by -=", [](BoxCollider& b, GameObject*&) { b.size -= Vector3{0.8f, 0, 0}; }, {0, 0.4f, 0},
       {0.4f, 0, 0}},
      {"the centre moves by +=", [](BoxCollider& b, GameObject*&) { b.center += Vector3{0, -3, 0}; }, {0, -3, 0},
       {0, 0, 0}},
      {"it turns into a trigger", [](BoxCollider& b, GameObject*&) { b.isTrigger = true; }, {0, 0, 0}, {0, 0, 0},
       QueryTriggerInteraction::Ignore},
      {"its size is copied from another collider",
       [](BoxCollider& b, GameObject*&) {
         GameObject* other = CreateObject("template");
         other->transform()->setPosition({50, 0, 0});
         other->AddComponent<BoxCollider>()->size = {0.2f, 6, 0.2f};
         b.size = other->GetComponent<BoxCollider>()->size;
       },
       {0, 2.8f, 0}, {0.4f, 0, 0}},
      {"a clone is made of it after its size was changed",
       [](BoxCollider& b, GameObject*& probed) {
         b.size = {1, 1, 8};
         probed = Instantiate(*b.gameObject());
         probed->transform()->setPosition({20, 0, 0});
       },
       {20, 0, 3.8f}, {20, 0, 4.5f}},
  };
  for (bool withBody : {false, true}) {
    for (const Case& c : cases) {
      GameObject* o = CreateObject("box");
      auto* box = o->AddComponent<BoxCollider>();
      if (withBody) {
        auto* rb = o->AddComponent<Rigidbody>();
        rb->setUseGravity(false);
        rb->setIsKinematic(true);
      }
      step(3);
      ASSERT_TRUE(solidAt({}));
      GameObject* clone = nullptr;
      c.change(*box, clone);
      step();
      const std::string what = std::string(c.what) + (withBody ? " (with a body)" : "");
      EXPECT_TRUE(solidAt(c.nowAt)) << what;
      EXPECT_FALSE(CheckSphere(c.noMoreAt, 0.05f, kAllLayers, c.query)) << what << ": still as it was";
      world().destroyImmediate(o);
      if (clone) world().destroyImmediate(clone);
      if (GameObject* t = Find("template")) world().destroyImmediate(t);
      ASSERT_EQ(physics().colliderCount(), 0u) << what;
    }
  }
}

TEST_F(PhysicsChangeTest, ANewLayerCountsAtOnceForQueries) {
  GameObject* o = CreateObject("wall");
  o->AddComponent<BoxCollider>();
  step(3);
  o->setLayer(8);
  step();
  EXPECT_FALSE(solidAt({}, LayerMask({0})));
  EXPECT_TRUE(solidAt({}, LayerMask({8})));
}

// A body sitting on a static floor under a parent: lowering the parent must wake the body and
// let it fall; a floor box on the body's own object moves with the body and needs nothing.
TEST_F(PhysicsChangeTest, LoweringAFloorsParentLetsTheBodyOnItFall) {
  GameObject* stage = CreateObject("stage");
  GameObject* floor = CreateObject("floor", stage->transform());
  floor->AddComponent<BoxCollider>()->size = {10, 1, 10};
  GameObject* crate = CreateObject("crate");
  crate->transform()->setPosition({0, 1, 0});
  crate->AddComponent<BoxCollider>();
  crate->AddComponent<Rigidbody>();
  step(200);  // settled and asleep
  float resting = crate->transform()->position().y;
  EXPECT_NEAR(resting, 1.0f, 0.05f);
  stage->transform()->setPosition({0, -3, 0});
  step(100);
  EXPECT_NEAR(crate->transform()->position().y, resting - 3, 0.1f);
}

// A collider a callback puts into the world while the contacts are being sent is in the world
// from the next step on, and is looked at like any other from then on.
class Spawner : public Component {
  ENGINE_COMPONENT(Spawner)
 public:
  GameObject* made = nullptr;
  void OnCollisionEnter(const Collision&) override {
    if (made) return;
    made = CreateObject("made");
    made->transform()->setPosition({0, 8, 0});
    made->AddComponent<BoxCollider>()->size = {2, 1, 2};
  }
};

TEST_F(PhysicsChangeTest, AColliderAddedDuringAContactCallbackIsInTheWorldFromTheNextStep) {
  GameObject* floor = CreateObject("floor");
  floor->AddComponent<BoxCollider>()->size = {10, 1, 10};
  GameObject* crate = CreateObject("crate");
  crate->transform()->setPosition({0, 1.2f, 0});
  crate->AddComponent<BoxCollider>();
  crate->AddComponent<Rigidbody>();
  auto* spawner = crate->AddComponent<Spawner>();
  for (int i = 0; i < 50 && !spawner->made; ++i) step();
  ASSERT_NE(spawner->made, nullptr);
  step();
  EXPECT_TRUE(solidAt({0, 8, 0}));
  step(3);
  spawner->made->transform()->setPosition({0, 12, 0});
  spawner->made->GetComponent<BoxCollider>()->size = {4, 1, 4};
  step();
  EXPECT_TRUE(solidAt({1.8f, 12, 0}));
  EXPECT_FALSE(solidAt({0, 8, 0}));
}

// Watches come off with their colliders: a transform that outlives its collider, or a collider
// whose object goes, leaves nothing behind that a later change could reach.
TEST_F(PhysicsChangeTest, MovingTransformsWhoseCollidersWentIsHarmless) {
  GameObject* parent = CreateObject("parent");
  GameObject* child = CreateObject("child", parent->transform());
  auto* box = child->AddComponent<BoxCollider>();
  step(2);
  Destroy(box);
  frames(1);
  parent->transform()->setPosition({1, 1, 1});
  child->transform()->setPosition({2, 2, 2});
  step();
  EXPECT_FALSE(solidAt({2, 2, 2}));
  GameObject* other = CreateObject("other", parent->transform());
  other->AddComponent<BoxCollider>();
  step();
  Destroy(other);
  frames(1);
  parent->transform()->setPosition({5, 5, 5});
  step();
  EXPECT_FALSE(solidAt({5, 5, 5}));
  EXPECT_EQ(physics().colliderCount(), 0u);
}

}  // namespace
