// The top-down 2D car: the speedometer's rounding, the car that drives by itself, a power3 of 0,
// touch and keyboard steering, the skid emitters at full lock, reversing, the boost zone and the
// bumps; and its scene "TopDownCar".
#include "minigames/cars/car_behavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/input.h"
#include "platform/particles.h"
#include "platform/physics2d.h"
#include "support/engine_fixture.h"

namespace {

using game::CarBehavior;

// The table fits five times the speed, rounded half to even: 0.5 gives 2.5 and reads 2, 1.5 gives
// 7.5 and reads 8, -0.5 gives -2.5 and reads -2. A speed that is not a number reads 0.
TEST(CarBehaviorRules, TheSpeedometerRoundsHalvesToEven) {
  const struct {
    float speed;
    int reads;
  } cases[] = {{0.5f, 2}, {1.5f, 8}, {0.3f, 2}, {0.1f, 0}, {-0.5f, -2}, {0.7f, 4}, {NAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(CarBehavior::Speedometer(c.speed), c.reads) << c.speed;
}

// The car is put together here without a scene: SetUp makes the body, the emitters and the wheels
// first, adds CarBehavior last and sets its numbers before a frame runs, so a test can still
// change one (power3 to 0) ahead of the first frame.
class Car2D : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine::GameObject* o = engine::CreateObject("Car");
    o->AddComponent<engine::BoxCollider2D>()->setSize({2, 4});
    body_ = o->AddComponent<engine::Rigidbody2D>();
    body_->setGravityScale(0.0f);
    body_->setDrag(2.0f);
    body_->setAngularDrag(5.0f);
    // The rate of 3 is neither the 0 nor the 5 that skidding writes, so a test can tell an emitter
    // left alone from one that was set.
    for (const char* part : {"smokeRB", "smokeLB", "sledLB", "sledRB", "sledLF", "sledRF"})
      engine::CreateObject(part, o->transform())->AddComponent<engine::ParticleSystem>()->setEmissionRate(3.0f);
    for (const char* wheel : {"wheel L", "wheel R"}) engine::CreateObject(wheel, o->transform());
    car_ = o->AddComponent<CarBehavior>();
    car_->power1 = 5.0f;
    car_->power2 = 1.0f;
    car_->power3 = 1.0f;
    car_->maxsteer = 30.0f;
    car_->min_power = -30.0f;
    car_->destabilization = 2.0f;
  }
  float rate(const char* emitter) {
    return car_->transform()->Find(emitter)->gameObject()->GetComponent<engine::ParticleSystem>()->emissionRate();
  }
  static float Dt() { return engine::time().deltaTime(); }
  // An empty part is found in every text, so errors("") counts all error lines.
  int errors(const std::string& part) {
    int n = 0;
    for (const auto& l : log().lines()) n += l.level == engine::Log::Level::Error && l.text.find(part) != std::string::npos;
    return n;
  }
  engine::Rigidbody2D* body_ = nullptr;
  CarBehavior* car_ = nullptr;
};

TEST_F(Car2D, AStandingCarGetsAPedalOf50AndDrivesByItself) {
  frames(1);
  EXPECT_FLOAT_EQ(car_->gasPedal(), 50.0f);
  frames(120);
  EXPECT_GT(car_->speed(), 20.0f);
  EXPECT_GT(car_->transform()->position().y, 20.0f);  // along its own up
  frames(300);
  // The pedal is capped at 60 before it pushes: on a drag of 2 the car tops out at 30.
  EXPECT_LT(car_->speed(), 30.05f);
  EXPECT_GT(car_->speed(), 29.0f);
  EXPECT_EQ(car_->speedometer, CarBehavior::Speedometer(car_->speed()));
  EXPECT_EQ(errors(""), 0);
}

// 200 frames with power3 at 0 give one error line, so the report must not repeat each frame. An
// infinite or NaN pedal would spread into the body's position, which is why both are checked.
TEST_F(Car2D, APower3OfZeroIsLoggedOnceAndNothingBadReachesTheWorld) {
  car_->power3 = 0.0f;
  frames(200);
  EXPECT_EQ(errors("power3 is 0"), 1);
  EXPECT_TRUE(std::isfinite(car_->gasPedal()));
  const engine::Vector2 p = body_->position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_GT(p.y, 10.0f);  // it still drives, on the other terms
}

TEST_F(Car2D, TouchSteeringHoldsAtTheLimitAndStraightensAt40) {
  frames(1);
  car_->goLeftHmm();
  frames(30);
  EXPECT_NEAR(car_->steer(), 20.0f * 30 * Dt(), 0.5f);
  // With the 30 frames before, that is 120 frames at 20 a second. At 60 frames a second this would
  // come to 40, so an exact 30 shows the clamp at maxsteer.
  frames(90);
  EXPECT_FLOAT_EQ(car_->steer(), 30.0f);
  car_->goStraightHmm();
  frames(10);
  EXPECT_NEAR(car_->steer(), 30.0f - 40.0f * 10 * Dt(), 0.5f);
  frames(60);
  EXPECT_EQ(car_->steer(), 0.0f);
  // From full right to the left: 70 a second until above -1.
  car_->setSteer(-30.0f);
  car_->goLeftHmm();
  frames(1);
  EXPECT_NEAR(car_->steer(), -30.0f + 70.0f * Dt(), 1e-3f);
}

TEST_F(Car2D, FullLockSkidsAllFourAbove25AndOnlyZeroesTheFrontBelow) {
  frames(1);
  car_->setSteer(30.0f);
  car_->goLeftHmm();
  frames(1);
  ASSERT_LT(car_->speed(), 25.0f);
  EXPECT_EQ(rate("sledLF"), 0.0f);
  EXPECT_EQ(rate("sledRF"), 0.0f);
  EXPECT_EQ(rate("sledLB"), 3.0f);  // the rear ones keep theirs
  car_->goStraightHmm();
  while (car_->speed() <= 27.0f && engine::time().time() < 20.0) frames(1);
  // The wait above runs to 27, not 25, so that the speed is still over the threshold after the
  // next frame. Its 20 s limit keeps a slow car from hanging the test; the ASSERT_GT then stops
  // it.
  car_->setSteer(30.0f);
  car_->goLeftHmm();
  frames(1);
  ASSERT_GT(car_->speed(), 25.0f);
  for (const char* e : {"sledLB", "sledRB", "sledLF", "sledRF"}) EXPECT_EQ(rate(e), 5.0f) << e;
}

TEST_F(Car2D, AReversingPedalIsNotCappedAndFlipsTheSteeringTorque) {
  car_->tankControl = true;
  frames(1);
  car_->goLeftHmm();
  frames(20);
  EXPECT_GT(body_->angularVelocity(), 0.0f);  // forward: left turns counter-clockwise
  // -400 is far below min_power (-30) and the mirrored cap of -60, so a pedal still under -60 a
  // frame later shows that neither limit cut it off.
  car_->setGasPedal(-400.0f);
  frames(1);
  EXPECT_TRUE(car_->reversing());
  EXPECT_LT(car_->gasPedal(), -60.0f);
  // The body still spins counter-clockwise from the forward drive; the flipped torque gets these
  // frames to stop it and turn it the other way.
  frames(15);
  EXPECT_LT(body_->angularVelocity(), 0.0f);  // reversing flips it
}

TEST_F(Car2D, KeyboardBrakingAtAPositivePedalLeavesNoTrace) {
  car_->OnlyKeyboard_setFalseToTouchControl = true;
  frames(30);
  eng().input().queueKeyDown(engine::Key::S);
  frames(1);
  // The gas step after the brake recomputes the pedal from the speed.
  const float expected = 5.0f * car_->speed() * 1.0f + 50.0f - 0.008f * car_->speed() * car_->speed();
  // At a speed of 10 the formula gives 50 + 50 - 0.8 = 99.2: gasPedal() reports the pedal before
  // the cap of 60 that the push gets.
  EXPECT_NEAR(car_->gasPedal(), expected, 1e-3f);
  eng().input().queueKeyUp(engine::Key::S);
  // A and D within ±1 are straightened in the same frame.
  eng().input().queueKeyDown(engine::Key::A);
  frames(5);
  EXPECT_EQ(car_->steer(), 0.0f);
}

TEST_F(Car2D, ABoostZoneLastsTwoSecondsFromTheLatestEntry) {
  frames(1);
  engine::GameObject* zone = engine::CreateObject("speedUpperCol");
  auto* box = zone->AddComponent<engine::BoxCollider2D>();
  box->setSize({6, 6});
  box->setIsTrigger(true);
  frames(2);
  EXPECT_FLOAT_EQ(car_->power1, 25.0f);
  EXPECT_FLOAT_EQ(car_->maxGasPedalThrottle, 150.0f);
  const double entered = engine::time().time();
  while (engine::time().time() < entered + 1.0) frames(1);
  // Entered again at 1 s, the boost runs to 3 s: still on at 2.5 s, where the first entry alone
  // would have ended at 2 s, and off by 3.2 s.
  car_->OnTriggerEnter2D(*box);  // again: the 2 s start anew
  while (engine::time().time() < entered + 2.5) frames(1);
  EXPECT_FLOAT_EQ(car_->power1, 25.0f);
  while (engine::time().time() < entered + 3.2) frames(1);
  EXPECT_FLOAT_EQ(car_->power1, 5.0f);
  EXPECT_FLOAT_EQ(car_->power2, 1.0f);
  EXPECT_FLOAT_EQ(car_->power3, 1.0f);
  EXPECT_FLOAT_EQ(car_->maxGasPedalThrottle, 85.0f);
  int lines = 0;
  for (const auto& l : log().lines()) lines += l.text == "take speed";
  EXPECT_EQ(lines, 1);
}

TEST_F(Car2D, WallsAndTheTwoCarsBumpByTheLocalContactPoint) {
  car_->setEnabled(false);  // no pedal of its own
  frames(1);
  // Disabled ahead of its first frame, the car is started by hand, so that the collision handler
  // finds it set up while no pedal adds to the velocity.
  car_->Start();
  engine::GameObject* wall = engine::CreateObject("WallCollider");
  engine::GameObject* other = engine::CreateObject("Car3");
  engine::Collision2D c;
  c.contacts.push_back({body_->position() + engine::Vector2{1.0f, 0.0f}, {-1.0f, 0.0f}, 0.0f});
  c.gameObject = other;
  car_->OnCollisionEnter2D(c);
  engine::physics2D().fixedStep(0.02f);
  EXPECT_EQ(body_->velocity().x, 0.0f);  // anything else does nothing
  c.gameObject = wall;
  car_->OnCollisionEnter2D(c);
  engine::physics2D().fixedStep(0.02f);
  // A force of 100 over one step of 0.02 s on mass 1 gives 2, and the drag of 2 divides that by
  // 1.04: about 1.92.
  EXPECT_NEAR(body_->velocity().x, 100.0f * 0.02f / (1.0f + 2.0f * 0.02f), 1e-3f);
}

TEST(TopDownCarScene, TheCarDrivesOffAndItsButtonsSteerIt) {
  engine::Engine eng;
  ASSERT_TRUE(eng.scenes().loadNow("TopDownCar"));
  eng.runFrames(30);
  auto* car = engine::FindComponent<CarBehavior>("Car");
  ASSERT_NE(car, nullptr);
  EXPECT_GT(car->speed(), 5.0f);
  eng.input().queuePress(engine::Find("leftButton"), true);
  eng.runFrames(20);
  EXPECT_GT(car->steer(), 5.0f);
  eng.input().queuePress(engine::Find("leftButton"), false);
  eng.runFrames(60);
  EXPECT_EQ(car->steer(), 0.0f);
  for (const auto& l : eng.log().lines()) EXPECT_NE(l.level, engine::Log::Level::Error) << l.text;
}

}  // namespace
