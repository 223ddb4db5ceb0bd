// Joints: limits rewritten at run time move a limb, hinge limits and motor, fixed and spring
// joints, joints to the world, breaking, and joints that cannot work.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Each test builds a few bodies, joins them, steps the physics directly and then reads poses back.
// Stepping this way runs no whole engine frame, so work that waits for the end of a frame needs a
// frames() call as well.
class PhysicsJointTest : public EngineTest {
 protected:
  // Fifty steps make one second of simulated time, so the step counts in the tests are durations:
  // step(25) is half a second.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) physics().fixedStep(0.02f);
  }
  // Gravity is off unless asked for, so that a body moves only through its joint and the
  // velocities or forces a test gives it.
  Rigidbody* body(const std::string& name, Vector3 at, Vector3 size = {0.4f, 0.4f, 0.4f}, bool gravity = false) {
    GameObject* o = CreateObject(name);
    o->transform()->setPosition(at);
    o->AddComponent<BoxCollider>()->size = size;
    auto* rb = o->AddComponent<Rigidbody>();
    rb->setUseGravity(gravity);
    return rb;
  }
  // The limb's turn about the world x axis relative to the root, in degrees.
  static float TwistAboutX(const Rigidbody& root, const Rigidbody& limb) {
    // A pure turn by t about x has x = sin(t/2) and w = cos(t/2), so twice their arctangent gives
    // t back: 37 degrees is x 0.317, w 0.948. Any y or z part is ignored, and the reading holds
    // while w is positive, since the negated quaternion reads 360 degrees off.
    Quaternion rel = Quaternion::Inverse(root.rotation()) * limb.rotation();
    return 2.0f * std::atan2(rel.x, rel.w) * kRad2Deg;
  }
};

TEST_F(PhysicsJointTest, RewritingTwistLimitsWakesAndMovesTheLimb) {
  Rigidbody* root = body("root", {0, 5, 0});
  root->setIsKinematic(true);
  Rigidbody* leg = body("leg", {0, 4, 0}, {0.2f, 1, 0.2f});
  auto* joint = leg->gameObject()->AddComponent<CharacterJoint>();
  joint->connectedBody = root;
  joint->anchor = {0, 0.5f, 0};  // the hip, at the top of the leg
  joint->axis = {1, 0, 0};
  joint->lowTwistLimit.limit = -5;
  joint->highTwistLimit.limit = 5;
  // Four seconds at rest put the leg to sleep. The test depends on that, as a leg still awake
  // would prove nothing about waking.
  step(200);
  ASSERT_TRUE(leg->IsSleeping());
  EXPECT_NEAR(TwistAboutX(*root, *leg), 0, 1);

  // The kick: the leg swings forward to between 36 and 38 degrees.
  joint->lowTwistLimit.limit = 36;
  joint->highTwistLimit.limit = 38;
  // Nothing is called on the leg or the joint after the limits are written, so this one step has
  // to notice the new values and wake the body.
  step();
  EXPECT_FALSE(leg->IsSleeping());
  step(60);
  EXPECT_NEAR(TwistAboutX(*root, *leg), 37, 1.5f);
  EXPECT_NEAR(joint->twistAngle(), TwistAboutX(*root, *leg), 0.5f);
  // The hip stays where it was: the anchor point of the leg is still below the root.
  EXPECT_NEAR(Vector3::Distance(joint->worldAnchor(), {0, 4.5f, 0}), 0, 0.02f);

  // And back: the leg is driven into the range (and may swing across it, nothing damps it).
  joint->lowTwistLimit.limit = -5;
  joint->highTwistLimit.limit = 5;
  step(60);
  // The leg may be anywhere in the range, hence a bound on the size of the angle: the limit of 5
  // plus one degree of give.
  EXPECT_LE(std::fabs(TwistAboutX(*root, *leg)), 6.0f);
}

TEST_F(PhysicsJointTest, AHingeTurnsOnlyAboutItsAxisWithinItsLimitsAndByItsMotor) {
  Rigidbody* door = body("door", {0, 0, 0}, {1, 2, 0.1f});
  auto* hinge = door->gameObject()->AddComponent<HingeJoint>();
  hinge->axis = {0, 1, 0};
  hinge->anchor = {-0.5f, 0, 0};  // hung on the world at its left edge
  hinge->useMotor = true;
  hinge->motor = {90, 50, false};  // 90 degrees per second
  // Half a second at 90 degrees per second gives the 45 degrees expected below.
  step(25);
  EXPECT_NEAR(hinge->velocity(), 90, 5);
  EXPECT_NEAR(hinge->angle(), 45, 5);
  EXPECT_NEAR(Vector3::Distance(hinge->worldAnchor(), {-0.5f, 0, 0}), 0, 0.02f);
  Vector3 up = door->rotation() * Vector3::up();
  // A tilt of the door by t would lower up.y to cos(t), so the tolerance allows about 2.5 degrees.
  EXPECT_NEAR(up.y, 1, 1e-3f) << "no turn about other axes";
  hinge->useLimits = true;
  hinge->limits = {-10, 60, 0};
  // From about 45 degrees, another second of motor would reach 135 without the limit.
  step(50);
  EXPECT_NEAR(hinge->angle(), 60, 3) << "the motor drives it against the upper limit";
  hinge->motor.targetVelocity = -90;
  // The 70 degrees back to the lower limit take about 39 steps at this speed; the rest hold the
  // door against it.
  step(75);
  EXPECT_NEAR(hinge->angle(), -10, 3);
}

TEST_F(PhysicsJointTest, AHingeSpringPullsTowardsItsTargetAngle) {
  Rigidbody* flap = body("flap", {0, 0, 0}, {1, 0.1f, 1});
  auto* hinge = flap->gameObject()->AddComponent<HingeJoint>();
  hinge->axis = {0, 0, 1};
  hinge->useSpring = true;
  // The last value is the target angle, which the flap must settle at within three seconds.
  hinge->spring = {20, 2, 30};
  step(150);
  EXPECT_NEAR(hinge->angle(), 30, 2);
}

TEST_F(PhysicsJointTest, AConfigurableJointLocksLimitsOrFreesEachAxis) {
  Rigidbody* base = body("base", {0, 0, 0});
  base->setIsKinematic(true);
  Rigidbody* slider = body("slider", {0, 0, 2});
  auto* j = slider->gameObject()->AddComponent<ConfigurableJoint>();
  j->connectedBody = base;
  j->xMotion = ConfigurableJointMotion::Limited;
  j->yMotion = ConfigurableJointMotion::Free;
  j->zMotion = ConfigurableJointMotion::Locked;
  j->linearLimit.limit = 0.5f;
  j->angularXMotion = j->angularYMotion = j->angularZMotion = ConfigurableJointMotion::Locked;
  step();
  // Pushed along all three axes at once, so that each motion setting shows: in one second x would
  // travel about 3 if it were not limited.
  slider->setVelocity({3, 2, 3});
  step(50);
  EXPECT_NEAR(slider->position().x, 0.5f, 0.03f) << "limited";
  EXPECT_GT(slider->position().y, 1.0f) << "free";
  EXPECT_NEAR(slider->position().z, 2, 0.03f) << "locked";
  EXPECT_LT(Quaternion::Angle(slider->rotation(), Quaternion::identity()), 1.0f);
}

TEST_F(PhysicsJointTest, AFixedJointCarriesTheOtherBodyAlong) {
  Rigidbody* a = body("a", {0, 0, 0});
  Rigidbody* b = body("b", {1, 0, 0});
  auto* j = b->gameObject()->AddComponent<FixedJoint>();
  j->connectedBody = a;
  // Pushed off the line between them, the pair moves and turns as one rigid body.
  a->setVelocity({0, 0, 2});
  step(50);
  // Taken in a's own frame, the offset stays (1, 0, 0) however far the pair has turned.
  Vector3 offset = Quaternion::Inverse(a->rotation()) * (b->position() - a->position());
  EXPECT_NEAR(Vector3::Distance(offset, {1, 0, 0}), 0, 0.02f);
  EXPECT_LT(Quaternion::Angle(a->rotation(), b->rotation()), 1.0f);
  // Guards the checks above, which a pair that slid along without turning would pass too.
  EXPECT_GT(Quaternion::Angle(a->rotation(), Quaternion::identity()), 20.0f);
  // Two equal bodies share the momentum, (2 + 0) / 2 = 1 m/s, so after one second their centre is
  // at z = 1.
  EXPECT_NEAR((a->position().z + b->position().z) / 2, 1.0f, 0.02f) << "their common centre moves at 1 m/s";
  EXPECT_EQ(physics().jointCount(), 1u);
}

TEST_F(PhysicsJointTest, ASpringPullsTheBodiesBackTogether) {
  Rigidbody* anchor = body("anchor", {0, 0, 0});
  anchor->setIsKinematic(true);
  Rigidbody* weight = body("weight", {0, -2, 0});
  auto* s = weight->gameObject()->AddComponent<SpringJoint>();
  s->connectedBody = anchor;
  s->spring = 50;
  s->damper = 5;
  step();
  weight->setVelocity({3, 0, 0});
  float furthest = 0;
  for (int i = 0; i < 200; ++i) {
    step();
    // The peak is tracked at every step because the final position alone would look the same had
    // the weight never moved.
    furthest = std::max(furthest, weight->position().x);
  }
  EXPECT_GT(furthest, 0.2f);
  EXPECT_NEAR(weight->position().x, 0, 0.05f) << "pulled back to where it hung";
  EXPECT_NEAR(weight->position().y, -2, 0.05f);
}

TEST_F(PhysicsJointTest, AJointBreaksUnderTooMuchForceAndIsDestroyed) {
  Rigidbody* a = body("a", {0, 0, 0});
  a->setIsKinematic(true);
  Rigidbody* b = body("b", {1, 0, 0});
  auto* j = b->gameObject()->AddComponent<FixedJoint>();
  j->connectedBody = a;
  j->breakForce = 10;
  step();
  b->AddForce({0, 1000, 0}, ForceMode::Impulse);
  step();
  frames(1);  // the destroy is carried out at the end of a frame
  EXPECT_EQ(b->GetComponent<FixedJoint>(), nullptr);
  EXPECT_TRUE(log().contains("broke"));
  step(5);
  // The other body is kinematic and stays put, so a joint still holding would keep b near y = 0.
  EXPECT_GT(b->position().y, 1.0f);
}

TEST_F(PhysicsJointTest, AJointWithoutABodyOrOnItsOwnBodyDoesNothingAndSaysSo) {
  GameObject* bare = CreateObject("bare");
  bare->AddComponent<HingeJoint>();
  Rigidbody* rb = body("self", {0, 0, 0});
  rb->gameObject()->AddComponent<FixedJoint>()->connectedBody = rb;
  // More than one step, so that an error repeated on each step would push the count past two.
  step(3);
  EXPECT_TRUE(log().containsError("needs a Rigidbody"));
  EXPECT_TRUE(log().containsError("connected to its own body"));
  EXPECT_EQ(log().errorCount(), 2u) << "said once each";
}

TEST_F(PhysicsJointTest, JointedBodiesDoNotCollideUnlessAskedTo) {
  Rigidbody* a = body("a", {0, 0, 0}, {1, 1, 1});
  a->setIsKinematic(true);
  // Unit boxes with centres 0.5 apart overlap by half their width, so a collision between them
  // would show as a push along x.
  Rigidbody* b = body("b", {0.5f, 0, 0}, {1, 1, 1});  // overlapping a
  auto* j = b->gameObject()->AddComponent<HingeJoint>();
  j->connectedBody = a;
  j->axis = {0, 0, 1};
  step(20);
  EXPECT_NEAR(b->position().x, 0.5f, 0.02f) << "not pushed apart";
  // Changed on a joint already at work, so the following steps must pick it up.
  j->enableCollision = true;
  step(20);
  EXPECT_GT(b->position().x, 0.6f) << "pushed out once they collide";
}

TEST_F(PhysicsJointTest, AClonedRagdollKeepsItsJoints) {
  Rigidbody* root = body("root", {0, 5, 0});
  root->setIsKinematic(true);
  Rigidbody* leg = body("leg", {0, 4, 0});
  // As a child of the root, the leg is cloned with it, which lets the joint's reference be pointed
  // at the copied root.
  leg->transform()->SetParent(root->transform());
  auto* joint = leg->gameObject()->AddComponent<CharacterJoint>();
  joint->connectedBody = root;
  joint->axis = {1, 0, 0};
  // The range leaves out the starting angle of 0, so each joint has to drive its leg to about 21
  // degrees; a copied joint that did nothing would fail.
  joint->lowTwistLimit.limit = 20;
  joint->highTwistLimit.limit = 22;
  GameObject* copy = Instantiate(*root->gameObject(), {10, 5, 0}, Quaternion::identity());
  auto* copyJoint = copy->transform()->Find("leg")->gameObject()->GetComponent<CharacterJoint>();
  ASSERT_NE(copyJoint, nullptr);
  EXPECT_EQ(copyJoint->connectedBody.get(), copy->GetComponent<Rigidbody>()) << "remapped into the copy";
  step(60);
  // One joint for the original and one for the copy.
  EXPECT_EQ(physics().jointCount(), 2u);
  auto* copyLeg = copyJoint->GetComponent<Rigidbody>();
  EXPECT_NEAR(TwistAboutX(*copy->GetComponent<Rigidbody>(), *copyLeg), 21, 1.5f);
  EXPECT_NEAR(TwistAboutX(*root, *leg), 21, 1.5f);
}

}  // namespace
