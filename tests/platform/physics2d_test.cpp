// The 2D physics: forces in world and body axes, impulses and torque acting once, the drag law,
// the mass, teleports by the transform, trigger and collision callbacks with their contact points,
// a collider leaving quietly, and bad values refused; hinge joints with motors and limits, shapes
// of child objects joining the body above, and a centre of mass that is set.
#include "platform/physics2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;

// Writes "<object>:<callback>:<other>" for every 2D contact of its object.
class Contacts2D : public engine::Component, public engine::Contact2DReceiver {
  ENGINE_COMPONENT(Contacts2D)
 public:
  std::vector<std::string>* journal = nullptr;
  std::vector<engine::ContactPoint2D> points;
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    note("enter", c.name());
    points = c.contacts;
  }
  void OnCollisionExit2D(const engine::Collision2D& c) override { note("exit", c.name()); }
  void OnTriggerEnter2D(engine::Collider2D& other) override { note("triggerEnter", other.gameObject()->name()); }
  void OnTriggerExit2D(engine::Collider2D& other) override { note("triggerExit", other.gameObject()->name()); }
  static void Describe(engine::Describer<Contacts2D>&) {}

 private:
  void note(const char* what, const std::string& other) {
    if (journal) journal->push_back(gameObject()->name() + ":" + what + ":" + other);
  }
};

class Physics2DTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { engine::physics2D().setGravity({0.0f, 0.0f}); }
  Rigidbody2D* body(const std::string& name, Vector2 at, Vector2 size = {1, 1}) {
    engine::GameObject* o = engine::CreateObject(name);
    o->transform()->setPosition({at.x, at.y, 0});
    o->AddComponent<engine::BoxCollider2D>()->setSize(size);
    return o->AddComponent<Rigidbody2D>();
  }
  engine::GameObject* wall(const std::string& name, Vector2 at, Vector2 size, bool trigger = false) {
    engine::GameObject* o = engine::CreateObject(name);
    o->transform()->setPosition({at.x, at.y, 0});
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(trigger);
    return o;
  }
  Contacts2D* listen(engine::GameObject* o) {
    auto* c = o->AddComponent<Contacts2D>();
    c->journal = &journal;
    return c;
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) engine::physics2D().fixedStep(0.02f);
  }
};

TEST_F(Physics2DTest, ForcesInWorldAndBodyAxesActOnceAndImpulsesAtOnce) {
  Rigidbody2D* b = body("box", {0, 0});
  b->setMass(2.0f);
  b->AddForce({10, 0});
  step();
  EXPECT_NEAR(b->velocity().x, 10.0f / 2.0f * 0.02f, 1e-5f);  // a over one step
  step();
  EXPECT_NEAR(b->velocity().x, 0.1f, 1e-5f);  // the force acted once
  EXPECT_GT(b->transform()->position().x, 0.0f);
  // Turned a quarter anticlockwise, its own up is the world's -x.
  Rigidbody2D* r = body("turned", {10, 0});
  r->setRotation(90.0f);
  EXPECT_NEAR(r->up().x, -1.0f, 1e-5f);
  r->AddRelativeForce({0, 50});
  step();
  EXPECT_NEAR(r->velocity().x, -1.0f, 1e-4f);
  EXPECT_NEAR(r->velocity().y, 0.0f, 1e-4f);
  EXPECT_NEAR(r->transform()->eulerAngles().z, 90.0f, 1e-3f);
  // An impulse changes the velocity at once; a torque turns it.
  Rigidbody2D* k = body("kicked", {-10, 0});
  k->AddForce({0, 3}, engine::ForceMode2D::Impulse);
  EXPECT_NEAR(k->velocity().y, 3.0f, 1e-5f);
  k->AddTorque(5.0f);
  step();
  EXPECT_GT(k->angularVelocity(), 0.0f);
  // A body's frame: a point 1 ahead of a turned body reads (0, 1).
  const Vector2 local = r->GetPoint(r->position() + r->up());
  EXPECT_NEAR(local.x, 0.0f, 1e-4f);
  EXPECT_NEAR(local.y, 1.0f, 1e-4f);
}

TEST_F(Physics2DTest, DragFollowsTheLawAndAMovedTransformTeleportsTheBody) {
  Rigidbody2D* b = body("box", {0, 0});
  b->setDrag(2.0f);
  b->setVelocity({10, 0});
  step();
  EXPECT_NEAR(b->velocity().x, 10.0f / (1.0f + 2.0f * 0.02f), 1e-4f);
  b->transform()->setPosition({50, 5, 0});
  const float v = b->velocity().x;
  step();
  EXPECT_NEAR(b->position().x, 50.0f + v / (1.0f + 0.04f) * 0.02f, 1e-3f);
  EXPECT_NEAR(b->position().y, 5.0f, 1e-4f);
  EXPECT_GT(engine::physics2D().stepCount(), 0u);
  EXPECT_EQ(engine::physics2D().bodyCount(), 1u);
}

TEST_F(Physics2DTest, TriggersAndCollisionsReachBothSidesWithTheirContactPoints) {
  Rigidbody2D* b = body("mover", {0, 0});
  listen(b->gameObject());
  engine::GameObject* zone = wall("zone", {3, 0}, {1, 4}, true);
  listen(zone);
  engine::GameObject* w = wall("wall", {8, 0}, {1, 4});
  Contacts2D* wallEar = listen(w);
  b->setVelocity({20, 0});
  step(40);
  const std::vector<std::string> expected = {"mover:triggerEnter:zone", "zone:triggerEnter:mover",
                                             "mover:triggerExit:zone",  "zone:triggerExit:mover",
                                             "mover:enter:wall",        "wall:enter:mover"};
  ASSERT_GE(journal.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 6), expected);
  // The wall's contacts: on its left face, the normal from the mover toward the wall.
  ASSERT_FALSE(wallEar->points.empty());
  EXPECT_NEAR(wallEar->points[0].point.x, 7.5f, 0.1f);
  EXPECT_GT(wallEar->points[0].normal.x, 0.9f);
}

TEST_F(Physics2DTest, ADisabledColliderSendsNothingAndBadValuesAreRefused) {
  Rigidbody2D* b = body("mover", {0, 0});
  listen(b->gameObject());
  engine::GameObject* zone = wall("zone", {0, 0}, {4, 4}, true);
  step();
  ASSERT_EQ(journal.size(), 1u);  // entered at once: it starts inside
  zone->GetComponent<engine::BoxCollider2D>()->setEnabled(false);
  step(3);
  EXPECT_EQ(journal.size(), 1u);  // no exit for a collider that left the world
  b->setMass(0.0f);
  b->setMass(NAN);
  EXPECT_FLOAT_EQ(b->mass(), 1.0f);
  b->AddForce({NAN, 0});
  b->AddTorque(INFINITY);
  step();
  EXPECT_TRUE(std::isfinite(b->position().x));
  int refused = 0;
  for (const auto& l : log().lines()) refused += l.text.find("refused") != std::string::npos;
  EXPECT_EQ(refused, 4);
}

TEST_F(Physics2DTest, AHingeMotorTurnsItsBodyAtItsSpeedAboutTheAnchorAndLimitsStopIt) {
  Rigidbody2D* arm = body("arm", {1, 0}, {2, 0.2f});
  auto* hinge = arm->gameObject()->AddComponent<engine::HingeJoint2D>();
  hinge->anchor = {-1, 0};  // the arm's left end, pinned to the world at (0, 0)
  hinge->setUseMotor(true);
  hinge->setMotor({90, 1000});
  step(50);  // one second
  EXPECT_EQ(engine::physics2D().jointCount(), 1u);
  EXPECT_NEAR(hinge->jointSpeed(), 90, 1);
  EXPECT_NEAR(hinge->jointAngle(), 90, 4);
  EXPECT_NEAR(arm->position().x, 0, 0.1f);  // turned a quarter about the pin
  EXPECT_NEAR(arm->position().y, 1, 0.1f);
  // A motor written while the joint stands acts at once; limits hold it in its range.
  hinge->setLimits({-30, 30});
  hinge->setUseLimits(true);
  hinge->setMotor({-180, 1000});
  step(100);
  EXPECT_NEAR(hinge->jointAngle(), -30, 2);
  // Switched off, the motor no longer holds the arm, which swings freely under gravity.
  hinge->setUseLimits(false);
  hinge->setUseMotor(false);
  engine::physics2D().setGravity({0, -9.81f});
  step(10);
  EXPECT_LT(hinge->jointAngle(), -35);
  hinge->setMotor({NAN, 10});
  hinge->setMotor({10, -1});
  hinge->setLimits({10, -10});
  EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, -180);
  EXPECT_FLOAT_EQ(hinge->limits().min, -30);
  int refused = 0;
  for (const auto& l : log().lines()) refused += l.text.find("refused") != std::string::npos;
  EXPECT_EQ(refused, 3);
}

TEST_F(Physics2DTest, AJointBetweenTwoBodiesIsUndoneWhenOneLeavesAndMadeAgainWhenItReturns) {
  Rigidbody2D* a = body("a", {0, 0});
  Rigidbody2D* b = body("b", {2, 0});
  auto* hinge = a->gameObject()->AddComponent<engine::HingeJoint2D>();
  hinge->connectedBody = b;
  hinge->anchor = {1, 0};
  step();
  ASSERT_TRUE(hinge->inWorld());
  b->AddForce({0, 5000});
  step(10);
  EXPECT_GT(a->position().y, 0.05f);  // pulled along by the pin
  EXPECT_NEAR(Vector2::Distance(a->GetRelativePoint({1, 0}), b->GetRelativePoint({-1, 0})), 0, 0.05f);
  b->setEnabled(false);
  EXPECT_FALSE(hinge->inWorld());
  EXPECT_EQ(engine::physics2D().jointCount(), 0u);
  step(3);
  b->setEnabled(true);
  step();
  EXPECT_TRUE(hinge->inWorld());
  hinge->setEnabled(false);
  EXPECT_EQ(engine::physics2D().jointCount(), 0u);
}

TEST_F(Physics2DTest, AChildShapeJoinsTheBodyAboveAndItsContactsReachBothObjects) {
  Rigidbody2D* b = body("player", {0, 2});
  b->setMass(3);
  engine::GameObject* foot = engine::CreateObject("foot", b->transform());
  foot->transform()->setLocalPosition({0, -1, 0});
  foot->AddComponent<engine::BoxCollider2D>()->setSize({0.2f, 0.2f});
  listen(foot);
  listen(b->gameObject());
  wall("ground", {0, -0.6f}, {10, 1});
  engine::physics2D().setGravity({0, -9.81f});
  step(60);
  EXPECT_EQ(foot->GetComponent<engine::BoxCollider2D>()->attachedRigidbody(), b);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "foot:enter:ground"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "player:enter:ground"), journal.end());
  EXPECT_NEAR(foot->transform()->position().y, 0, 0.05f);  // the foot stands on the ground's top at -0.1
  EXPECT_FLOAT_EQ(b->mass(), 3);
  // A centre of mass set off to the side tips a body that would otherwise balance.
  Rigidbody2D* pole = body("pole", {5, 5}, {0.2f, 2});
  pole->setCenterOfMass({0.3f, -1});
  EXPECT_FLOAT_EQ(pole->centerOfMass().x, 0.3f);
  pole->AddForceAtPosition({10, 0}, pole->position());
  step();
  EXPECT_LT(pole->angularVelocity(), 0);  // a push at the shape's own centre turns it clockwise
}

}  // namespace
