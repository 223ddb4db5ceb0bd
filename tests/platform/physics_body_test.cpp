// Rigid bodies: forces and their modes, the drag law, gravity, kinematic bodies, frozen axes,
// moves and teleports, constant forces, checked input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/physics.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Length of one step in seconds. Expected values below are written as multiples of it. Only the
// time scale test counts steps through frames(), which follow the engine's own clock and not this
// constant.
constexpr float kDt = 0.02f;

// Most tests drive the simulation by hand through step(), so the number of steps between an action
// and its check is exact and no frame timing enters the results.
class PhysicsBodyTest : public EngineTest {
 protected:
  Physics& phys() { return physics(); }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) phys().fixedStep(kDt);
  }
  // A free body (no gravity, no drag) with a sphere of radius 0.5, far from anything.
  Rigidbody* freeBall(const std::string& name, Vector3 at = {0, 100, 0}, float mass = 1) {
    // With radius 0.5 the ball's inertia is 0.4 * mass * 0.25, so 0.1 at the default mass of 1;
    // the torque tests rely on that figure. Gravity and both drags are off, so a velocity changes
    // only by what the test itself does.
    GameObject* o = CreateObject(name);
    o->transform()->setPosition(at);
    o->AddComponent<SphereCollider>();
    auto* rb = o->AddComponent<Rigidbody>();
    rb->setMass(mass);
    rb->setUseGravity(false);
    rb->setDrag(0);
    rb->setAngularDrag(0);
    // Set far above the spins the tests expect, so the clamp does not shape their results; the
    // clamp test lowers it again.
    rb->setMaxAngularVelocity(1000);
    return rb;
  }
  GameObject* ground(float top = 0) {
    GameObject* g = CreateObject("ground");
    g->AddComponent<BoxCollider>()->size = {40, 1, 40};
    // The box is 1 thick and placed by its centre, so half a unit below top puts its upper face at
    // top. For top 0 it spans y -1 to 0, and a ball of radius 0.5 at y 0.5 just touches it.
    g->transform()->setPosition({0, top - 0.5f, 0});
    return g;
  }
};

TEST_F(PhysicsBodyTest, EveryForceModeActsOnExactlyTheNextStepOnce) {
  struct Case {
    ForceMode mode;
    float expected;  // velocity after one step, for 10 units on a body of mass 2
  };
  // Mass 2 keeps the four modes apart: 0.1, 0.2, 5 and 10. With mass 1, Force would match
  // Acceleration and Impulse would match VelocityChange, and a mix-up would pass.
  const Case cases[] = {
      {ForceMode::Force, 10.0f / 2 * kDt},
      {ForceMode::Acceleration, 10.0f * kDt},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::VelocityChange, 10.0f},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Balls of earlier cases stay in the world and keep drifting along x. Ten units between them
    // is enough: the one at 5 m/s goes 0.8 in the eight steps it gets.
    Rigidbody* rb = freeBall("b" + std::to_string(i), {i * 10.0f, 100, 0}, 2);
    ++i;
    rb->AddForce({10, 0, 0}, c.mode);
    EXPECT_FLOAT_EQ(rb->velocity().x, 0) << "nothing acts before the step";
    step();
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f);
    // Without drag the speed must stay as it was. A force kept after its step would show here, as
    // 0.4 instead of 0.1 in the first case.
    step(3);
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f) << "the force is not applied again";
  }
}

TEST_F(PhysicsBodyTest, AForceAgainstAnImpulseOfTheSameSize) {
  Rigidbody* pushed = freeBall("pushed", {0, 100, 0});
  Rigidbody* kicked = freeBall("kicked", {10, 100, 0});
  // Both balls have mass 1, so only the mode differs: a force of 50 lasts one step and gives 50 *
  // 0.02 = 1 m/s, while the impulse gives the full 50.
  pushed->AddForce({0, 0, 50});
  kicked->AddForce({0, 0, 50}, ForceMode::Impulse);
  step();
  EXPECT_NEAR(pushed->velocity().z, 1.0f, 1e-5f);
  EXPECT_NEAR(kicked->velocity().z, 50.0f, 1e-4f);
  // Positions follow the velocity of the step (semi-implicit): one step's travel.
  EXPECT_NEAR(pushed->position().z, 1.0f * kDt, 1e-5f);
  EXPECT_NEAR(kicked->position().z, 50.0f * kDt, 1e-4f);
}

TEST_F(PhysicsBodyTest, ForcesAddedBeforeOneStepAddUpWhateverTheirMode) {
  Rigidbody* rb = freeBall("b", {0, 100, 0}, 2);
  rb->AddForce({10, 0, 0});
  rb->AddForce({10, 0, 0});
  // The body is not turned, so its own z is the world's z and this push adds to the next one: 4 /
  // 2 from the impulse plus 1 from the velocity change makes 3.
  rb->AddRelativeForce({0, 0, 4}, ForceMode::Impulse);
  rb->AddForce({0, 0, 1}, ForceMode::VelocityChange);
  step();
  EXPECT_NEAR(rb->velocity().x, 20.0f / 2 * kDt, 1e-5f);
  EXPECT_NEAR(rb->velocity().z, 4.0f / 2 + 1.0f, 1e-5f);
}

TEST_F(PhysicsBodyTest, RelativeForcesFollowTheBodysRotation) {
  Rigidbody* rb = freeBall("b");
  rb->transform()->setRotation(Quaternion::Euler(0, 90, 0));  // local forward is world +x
  // No step runs between the turn of the transform and this call, so the result is right only if
  // the body takes its rotation from the transform as it now stands.
  rb->AddRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
  step();
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
  EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-5f);
}

TEST_F(PhysicsBodyTest, TorqueModesUseTheInertiaOrNot) {
  // A solid ball of mass 2 and radius 0.5: inertia 2/5 m r^2 = 0.2.
  Rigidbody* a = freeBall("a", {0, 100, 0}, 2);
  Rigidbody* b = freeBall("b", {10, 100, 0}, 2);
  Rigidbody* c = freeBall("c", {20, 100, 0}, 2);
  a->AddTorque({0, 1, 0});                            // 1 N m for one step
  b->AddTorque({0, 1, 0}, ForceMode::Impulse);        // 1 N m s
  c->AddTorque({0, 3, 0}, ForceMode::VelocityChange);  // 3 rad/s
  step();
  // The three results are 0.02 / 0.2 = 0.1, 1 / 0.2 = 5 and plain 3: the velocity change leaves
  // the inertia out, as it leaves out the mass for a push.
  EXPECT_NEAR(a->angularVelocity().y, 1.0f * kDt / 0.2f, 1e-4f);
  EXPECT_NEAR(b->angularVelocity().y, 1.0f / 0.2f, 1e-3f);
  EXPECT_NEAR(c->angularVelocity().y, 3.0f, 1e-5f);
}

TEST_F(PhysicsBodyTest, ForceAtAPointOffTheCentreAlsoTurnsTheBody) {
  Rigidbody* rb = freeBall("b");
  // Measured from the centre of mass, since the lever arm counts from there. The impulse gives the
  // full 1 m/s along x whatever the arm, and the turn comes on top.
  Vector3 above = rb->worldCenterOfMass() + Vector3{0, 0.5f, 0};
  rb->AddForceAtPosition({1, 0, 0}, above, ForceMode::Impulse);
  step();
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
  // r x F = (0, 0.5, 0) x (1, 0, 0) = (0, 0, -0.5); inertia 0.1.
  EXPECT_NEAR(rb->angularVelocity().z, -5.0f, 1e-3f);
}

TEST_F(PhysicsBodyTest, DragLawDividesVelocityByOnePlusDragTimesStep) {
  Rigidbody* rb = freeBall("b");
  rb->setDrag(5);
  rb->setAngularDrag(2.5f);
  rb->setVelocity({10, 0, 0});
  rb->setAngularVelocity({0, 4, 0});
  // A model run beside the body, dividing once per step: v goes 10, 9.091, 8.264 and so on.
  // Checking after each step tells this law from a plain factor of 1 - drag * step, which would
  // give 9 after the first.
  float v = 10, w = 4;
  for (int i = 1; i <= 5; ++i) {
    step();
    v /= 1 + 5 * kDt;
    w /= 1 + 2.5f * kDt;
    EXPECT_NEAR(rb->velocity().x, v, 1e-4f) << "step " << i;
    EXPECT_NEAR(rb->angularVelocity().y, w, 1e-4f) << "step " << i;
  }
}

TEST_F(PhysicsBodyTest, DragAppliesToTheVelocityAfterTheStepsForces) {
  Rigidbody* rb = freeBall("b");
  rb->setDrag(10);
  // 3 / 1.2 = 2.5 is expected. If drag came before the step's forces it would divide a speed of
  // zero, and the full 3 would remain.
  rb->AddForce({0, 0, 3}, ForceMode::VelocityChange);
  step();
  EXPECT_NEAR(rb->velocity().z, 3.0f / (1 + 10 * kDt), 1e-5f);
}

TEST_F(PhysicsBodyTest, GravityOnlyForBodiesThatUseIt) {
  Rigidbody* falls = freeBall("falls", {0, 100, 0});
  Rigidbody* floats = freeBall("floats", {10, 100, 0});
  falls->setUseGravity(true);
  step();
  EXPECT_NEAR(falls->velocity().y, -9.81f * kDt, 1e-5f);
  EXPECT_FLOAT_EQ(floats->velocity().y, 0);
  // The new gravity counts from the next step on. Only z is checked afterwards, because the
  // falling ball keeps the y speed it already has.
  SetGravity({0, 0, -1});
  step();
  EXPECT_NEAR(falls->velocity().z, -kDt, 1e-6f);
  EXPECT_FLOAT_EQ(floats->velocity().z, 0);
}

TEST_F(PhysicsBodyTest, KinematicBodiesIgnoreForcesAndVelocities) {
  Rigidbody* rb = freeBall("k");
  rb->setIsKinematic(true);
  // Gravity is switched on so that the test also shows the kinematic state overriding it; freeBall
  // had turned it off.
  rb->setUseGravity(true);
  Vector3 before = rb->position();
  rb->AddForce({100, 0, 0});
  rb->AddForce({0, 100, 0}, ForceMode::Impulse);
  rb->AddTorque({5, 5, 5}, ForceMode::VelocityChange);
  rb->setVelocity({3, 0, 0});
  step(10);
  EXPECT_EQ(rb->position(), before);
  EXPECT_EQ(rb->velocity(), Vector3::zero());
  EXPECT_EQ(rb->angularVelocity(), Vector3::zero());
}

TEST_F(PhysicsBodyTest, KinematicMovesPushDynamicBodiesAndLandExactly) {
  ground();
  Rigidbody* pusher = freeBall("pusher", {0, 0.5f, 0});
  pusher->setIsKinematic(true);
  // The centres start 1.2 apart and the radii add up to 1, so the pusher closes a gap of 0.2 and
  // touches after about five moves.
  Rigidbody* box = freeBall("box", {1.2f, 0.5f, 0});
  box->setUseGravity(true);
  for (int i = 1; i <= 25; ++i) {
    // The target is worked out from i and not from the current position, so errors do not pile up:
    // the last one is 0.04 * 25 = 1.
    pusher->MovePosition(Vector3{0.04f * i, 0.5f, 0});
    step();
  }
  EXPECT_NEAR(pusher->position().x, 1.0f, 1e-5f) << "the kinematic body lands where it was sent";
  // With the pusher at 1, balls that just touch would have the other centre at 2. The bound of 1.5
  // lies above the start at 1.2 and leaves room for some overlap.
  EXPECT_GT(box->position().x, 1.5f) << "the dynamic body in its way was pushed";
}

TEST_F(PhysicsBodyTest, SwitchingKinematicEitherWayDropsAllMotion) {
  Rigidbody* rb = freeBall("b");
  rb->setVelocity({5, 0, 0});
  rb->setAngularVelocity({0, 2, 0});
  step();
  rb->AddForce({0, 0, 100}, ForceMode::Impulse);  // pending: dropped too
  rb->setIsKinematic(true);
  EXPECT_EQ(rb->velocity(), Vector3::zero());
  rb->setIsKinematic(false);
  EXPECT_EQ(rb->velocity(), Vector3::zero());
  EXPECT_EQ(rb->angularVelocity(), Vector3::zero());
  Vector3 at = rb->position();
  // A pending impulse that outlived the switch would show here: 100 on mass 1 would carry the ball
  // 10 m along z in five steps.
  step(5);
  EXPECT_EQ(rb->position(), at);

  // Across steps too: the body stays where it was made kinematic, then starts again at rest.
  rb->setVelocity({5, 0, 0});
  step();
  rb->setIsKinematic(true);
  step(3);
  Vector3 parked = rb->position();
  rb->setIsKinematic(false);
  step(3);
  EXPECT_EQ(rb->position(), parked);
}

TEST_F(PhysicsBodyTest, FrozenAxesHoldAgainstGravityAndTorque) {
  Rigidbody* rb = freeBall("b");
  rb->setUseGravity(true);
  rb->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // The y speed of 7 runs into the frozen axis, while x is left free and must still travel 10 *
  // 0.02 = 0.2, so freezing one axis does not hold the others.
  rb->setVelocity({1, 7, 0});
  rb->AddTorque({0, 10, 0}, ForceMode::VelocityChange);
  step(10);
  EXPECT_FLOAT_EQ(rb->position().y, 100);
  EXPECT_NEAR(rb->position().x, 10 * kDt, 1e-5f);
  EXPECT_EQ(rb->angularVelocity(), Vector3::zero());
  // Nothing set this directly: it reads back from the constraint flags given above.
  EXPECT_TRUE(rb->freezeRotation());
}

TEST_F(PhysicsBodyTest, AngularSpeedIsClampedToTheMaximum) {
  Rigidbody* rb = freeBall("b");
  rb->setMaxAngularVelocity(2);
  rb->AddTorque({0, 50, 0}, ForceMode::VelocityChange);
  step();
  EXPECT_NEAR(rb->angularVelocity().magnitude(), 2.0f, 1e-4f);
}

TEST_F(PhysicsBodyTest, TeleportingTheTransformMovesTheBodyAndKeepsItsVelocity) {
  Rigidbody* rb = freeBall("b");
  rb->setVelocity({0, 0, 5});
  step();
  rb->transform()->setPosition({50, 100, 0});
  // The teleport also put z back to 0, so one step's travel, 0.1, is expected and not the 0.2 of
  // both steps.
  step();
  EXPECT_NEAR(rb->position().x, 50, 1e-4f);
  EXPECT_NEAR(rb->position().z, 5 * kDt, 1e-4f);
  EXPECT_NEAR(rb->velocity().z, 5, 1e-5f);
}

TEST_F(PhysicsBodyTest, MoveRotationTurnsADynamicBodyAtTheNextStep) {
  Rigidbody* rb = freeBall("b");
  Quaternion target = Quaternion::Euler(0, 30, 0);
  // The target is given as a full rotation, not as a turn to add. The ball starts unturned, so
  // here the product is simply the target.
  rb->MoveRotation(rb->rotation() * target);
  EXPECT_EQ(rb->rotation(), Quaternion::identity()) << "not before the step";
  step();
  EXPECT_LT(Quaternion::Angle(rb->rotation(), target), 0.01f);
}

TEST_F(PhysicsBodyTest, ConstantForcePushesEveryStepWhileEnabled) {
  Rigidbody* rb = freeBall("b");
  auto* cf = rb->gameObject()->AddComponent<ConstantForce>();
  cf->force = {0, 0, 10};
  step(3);
  EXPECT_NEAR(rb->velocity().z, 3 * 10 * kDt, 1e-4f);
  // The pushes made 0.2 m/s a step, 0.6 in three. Without drag the same 0.6 must remain after
  // three more steps, so a push from the disabled component would show.
  cf->setEnabled(false);
  step(3);
  EXPECT_NEAR(rb->velocity().z, 3 * 10 * kDt, 1e-4f);
}

TEST_F(PhysicsBodyTest, ABodyRestingOnTheGroundFallsAsleepAndAForceWakesIt) {
  ground();
  Rigidbody* rb = freeBall("b", {0, 0.5f, 0});
  rb->setUseGravity(true);
  // Four simulated seconds of rest. The ball starts touching the ground, so it has no fall or
  // bounce to lose first.
  step(200);
  EXPECT_TRUE(rb->IsSleeping());
  rb->AddForce({0, 0, 2}, ForceMode::VelocityChange);
  step();
  EXPECT_FALSE(rb->IsSleeping());
  EXPECT_GT(rb->position().z, 0.0f);
}

TEST_F(PhysicsBodyTest, AFastBallPassesAThinWallUnlessItsDetectionIsContinuous) {
  struct Case {
    CollisionDetectionMode mode;
    bool stopped;
  };
  const Case cases[] = {{CollisionDetectionMode::Discrete, false}, {CollisionDetectionMode::Continuous, true}};
  // Moves each case to its own lane: the walls are 4 wide and the lanes 10 apart, so the first
  // wall and ball cannot meet the second ball.
  float z = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    GameObject* wall = CreateObject("wall");
    wall->transform()->setPosition({5, 100, z});
    wall->AddComponent<BoxCollider>()->size = {0.1f, 4, 4};
    Rigidbody* rb = freeBall("ball", {0, 100, z});
    // The small radius lets the ball clear the wall between two steps: its centre goes from x 3 to
    // x 6, and the wall fills only 4.95 to 5.05.
    rb->GetComponent<SphereCollider>()->radius = 0.1f;
    rb->setCollisionDetectionMode(c.mode);
    rb->setVelocity({150, 0, 0});  // 3 m per step
    step(5);
    EXPECT_EQ(rb->position().x < 5, c.stopped) << "x " << rb->position().x;
    z += 10;
  }
}

TEST_F(PhysicsBodyTest, TimeScaleZeroMeansNoSteps) {
  Rigidbody* rb = freeBall("b");
  rb->setUseGravity(true);
  frames(6);  // 0.1 s: five steps
  EXPECT_EQ(phys().stepCount(), 5u);
  Vector3 at = rb->position();
  time().setTimeScale(0);
  // Half a second of frames, worth 25 steps at normal speed. The ball was already falling, so an
  // unchanged position means it was halted and not merely at rest.
  frames(30);
  EXPECT_EQ(phys().stepCount(), 5u);
  EXPECT_EQ(rb->position(), at);
}

TEST_F(PhysicsBodyTest, BadValuesAreRefusedWithALogLine) {
  Rigidbody* rb = freeBall("b");
  rb->setMass(-1);
  rb->setMass(NAN);
  rb->setDrag(-2);
  rb->AddForce({NAN, 0, 0});
  rb->setVelocity({INFINITY, 0, 0});
  rb->MovePosition({0, NAN, 0});
  EXPECT_FLOAT_EQ(rb->mass(), 1);
  EXPECT_FLOAT_EQ(rb->drag(), 0);
  // One line for each of the six calls above, the two masses counted apart.
  EXPECT_GE(log().errorCount(), 6u);
  // Stepping after the refusals shows that no bad value was stored: a NaN let in would spread to
  // the position.
  step();
  EXPECT_EQ(rb->velocity(), Vector3::zero());
  EXPECT_EQ(rb->position(), (Vector3{0, 100, 0}));
  // A collider with a size that is not a number: defaults, one line.
  auto* bad = CreateObject("bad")->AddComponent<BoxCollider>();
  bad->size = {NAN, 1, 1};
  // The size is a plain field, so writing it checks nothing. The count is taken after the write
  // because the complaint comes once the steps run, and then once, not in each of the three.
  std::size_t before = log().errorCount();
  step(3);
  EXPECT_EQ(log().errorCount(), before + 1);
  EXPECT_TRUE(log().containsError("not a finite number"));
  // An object on a layer that does not exist: layer 0, one line.
  GameObject* odd = CreateObject("odd");
  odd->setLayer(40);
  odd->AddComponent<SphereCollider>();
  step(3);
  // Counted from the same start, so this also shows that the bad box has not complained again.
  EXPECT_EQ(log().errorCount(), before + 2);
  EXPECT_TRUE(log().containsError("not 0 to 31"));
}

TEST_F(PhysicsBodyTest, AChildBodyFollowsItsOwnSimulationUnderAMovingParent) {
  // Put under the parent before any step, or between steps when the child joined the world first
  // (it comes before its new parent until the poses are ordered again: written before the
  // parent's, its pose would be carried along by the parent's move).
  struct Case {
    const char* name;
    bool childFirst;
    int stepsBefore;
  };
  const Case cases[] = {{"put under it at once", false, 0}, {"put under it between steps", true, 3}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order of creation is what the case varies, so the child is made either here or after the
    // parent.
    Rigidbody* child = c.childFirst ? freeBall("child", {x + 5, 100, 0}) : nullptr;
    Rigidbody* parent = freeBall("parent", {x, 100, 0});
    if (!child) child = freeBall("child", {x + 5, 100, 0});
    // Zero steps in the first case, so both bodies meet their first step already parented; three
    // in the second, so both are in the world before the parent changes.
    step(c.stepsBefore);
    child->transform()->SetParent(parent->transform());
    parent->setVelocity({0, 0, 10});
    step(10);
    EXPECT_NEAR(parent->position().z, 10 * 10 * kDt, 1e-3f);
    EXPECT_NEAR(child->position().z, 0, 1e-3f) << "the child body stays put in the world";
    EXPECT_NEAR(child->position().x, x + 5, 1e-3f);
    // Taken out again, it still stays put.
    child->transform()->SetParent(nullptr);
    step(10);
    EXPECT_NEAR(parent->position().z, 20 * 10 * kDt, 1e-3f);
    EXPECT_NEAR(child->position().z, 0, 1e-3f);
    // Stops this parent before the next pair is set up 50 further along x.
    parent->setVelocity({});
    x += 50;
  }
}

TEST_F(PhysicsBodyTest, AClonedBodyIsSimulatedOnItsOwnAndADestroyedOneLeaves) {
  Rigidbody* original = freeBall("original");
  original->setMass(3);
  GameObject* copy = Instantiate(*original->gameObject(), {10, 100, 0}, Quaternion::identity());
  auto* rb = copy->GetComponent<Rigidbody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_FLOAT_EQ(rb->mass(), 3);
  // No step has run yet: the copy counts as a body as soon as it is made.
  EXPECT_EQ(phys().bodyCount(), 2u);
  rb->AddForce({0, 0, 3}, ForceMode::Impulse);
  step();
  // The copied mass is at work here, 3 / 3 = 1, and the original must not feel the push.
  EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(original->velocity().z, 0);
  copy->SetActive(false);
  EXPECT_EQ(phys().bodyCount(), 1u);
  copy->SetActive(true);
  EXPECT_EQ(phys().bodyCount(), 2u);
  EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-5f) << "velocity kept across deactivation";
  world().destroyImmediate(copy);
  EXPECT_EQ(phys().bodyCount(), 1u);
  EXPECT_EQ(phys().colliderCount(), 1u);
  // Nothing is checked after it: the step only has to run through with the copy gone.
  step();
}

TEST_F(PhysicsBodyTest, CentreOfMassIsWorkedOutFromTheCollidersUnlessSet) {
  GameObject* o = CreateObject("body");
  o->transform()->setPosition({0, 100, 0});
  GameObject* left = CreateObject("left", o->transform());
  left->transform()->setLocalPosition({-1, 0, 0});
  left->AddComponent<BoxCollider>();
  GameObject* right = CreateObject("right", o->transform());
  right->transform()->setLocalPosition({3, 0, 0});
  right->AddComponent<BoxCollider>();
  auto* rb = o->AddComponent<Rigidbody>();
  rb->setUseGravity(false);
  step();
  // Two equal boxes at -1 and 3 balance at their mean, (-1 + 3) / 2 = 1, in the body's own axes.
  EXPECT_NEAR(rb->centerOfMass().x, 1.0f, 1e-5f);
  rb->setCenterOfMass({3, 0, 0});
  step();
  // The body sits at x 0 and is not turned, so local and world x agree.
  EXPECT_NEAR(rb->worldCenterOfMass().x, 3.0f, 1e-5f);
  // A push through the centre of mass does not turn the body.
  rb->AddForceAtPosition({0, 0, 1}, rb->worldCenterOfMass(), ForceMode::Impulse);
  step();
  EXPECT_NEAR(rb->angularVelocity().magnitude(), 0.0f, 1e-5f);
  rb->ResetCenterOfMass();
  step();
  EXPECT_NEAR(rb->centerOfMass().x, 1.0f, 1e-4f);
}

}  // namespace

// This test stands outside the unnamed namespace but can still use its fixture and constants,
// since those names are visible in the rest of the file.
TEST_F(PhysicsBodyTest, AnInactiveBodyTakesNoForces) {
  struct Case {
    const char* name;
    std::function<void(Rigidbody*)> off, on;
  };
  const Case cases[] = {
      {"object deactivated", [](Rigidbody* rb) { rb->gameObject()->SetActive(false); },
       [](Rigidbody* rb) { rb->gameObject()->SetActive(true); }},
      {"parent deactivated", [](Rigidbody* rb) { rb->transform()->parent()->gameObject()->SetActive(false); },
       [](Rigidbody* rb) { rb->transform()->parent()->gameObject()->SetActive(true); }},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody* rb = freeBall("b" + std::to_string(i), {i * 10.0f, 100, 0});
    // Both cases get a holder, so the setup is the same and only the object switched off differs.
    rb->transform()->SetParent(CreateObject("holder" + std::to_string(i))->transform());
    ++i;
    // Given just before the object goes: dropped with it.
    rb->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    c.off(rb);
    // Steps run between the pushes, so they must be dropped as they come and not saved up. If they
    // were kept, the ball would return at about 10 m/s along x: five rounds of 1 + 1, plus a
    // little from the force.
    for (int k = 0; k < 5; ++k) {
      rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
      rb->AddForce({1, 0, 0}, ForceMode::Impulse);
      rb->AddTorque({0, 1, 0}, ForceMode::VelocityChange);
      rb->AddForceAtPosition({1, 0, 0}, {0, 101, 0}, ForceMode::Force);
      step();
    }
    c.on(rb);
    step();
    EXPECT_FLOAT_EQ(rb->velocity().x, 0) << "nothing added while inactive acts on the first step back";
    // Nothing pushes along z but the call made just before the switch-off, so this checks that one
    // alone.
    EXPECT_FLOAT_EQ(rb->velocity().z, 0);
    EXPECT_FLOAT_EQ(rb->angularVelocity().y, 0);
    rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    step();
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f) << "forces act again once it is back";
  }
}
