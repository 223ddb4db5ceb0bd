// The steering wheel and its read-out: the angle following a finger round the centre, the dead
// zone, the clamp, the spring-back, the rounding of GetAngle and GetInput; the wheel-steered car's
// steering, its lap counter and its death; and the "WheelRace" scene answering pointers.
#include "minigames/cars/steering_wheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/game_controller.h"
#include "minigames/cars/racing_controller.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "platform/ui_rect.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vector2;
using game::SteeringWheel;

constexpr float kPi = 3.14159265f;

class Wheel : public testing_support::EngineTest {
 protected:
  // A wheel of 200 × 200 UI units (one per pixel) in the middle of the screen.
  SteeringWheel* make() {
    engine::GameObject* root = engine::CreateObject("2D UI");
    root->AddComponent<engine::UiRoot>();
    engine::GameObject* o = engine::CreateObject("SteeringWheel", root->transform());
    o->AddComponent<engine::UiRect>()->sizeDelta = {200, 200};
    o->AddComponent<engine::Sprite>();
    SteeringWheel* w = o->AddComponent<SteeringWheel>();
    frames(1);
    return w;
  }
  // The screen point at `radius` from the wheel's centre, `degrees` clockwise from up.
  static Vector2 At(const SteeringWheel& w, float degrees, float radius = 80.0f) {
    const float r = degrees * kPi / 180.0f;
    return w.wheelCenter + Vector2{radius * std::sin(r), radius * std::cos(r)};
  }
  void down(Vector2 p) { eng().input().queuePointer(0, 0, p); frames(1); }
  void move(Vector2 p) { eng().input().queuePointer(1, 0, p); frames(1); }
  void up(Vector2 p) { eng().input().queuePointer(2, 0, p); frames(1); }
  // The finger goes round from `from` to `to` degrees in steps of 10.
  void circle(const SteeringWheel& w, float from, float to, float radius = 80.0f) {
    const float step = to > from ? 10.0f : -10.0f;
    for (float a = from + step; step > 0 ? a <= to + 1e-3f : a >= to - 1e-3f; a += step) move(At(w, a, radius));
  }
};

TEST(SteeringWheelRules, AngleFromUpAndTheRoundings) {
  EXPECT_FLOAT_EQ(SteeringWheel::AngleFromUp({0, 1}), 0.0f);
  EXPECT_FLOAT_EQ(SteeringWheel::AngleFromUp({1, 0}), 90.0f);
  EXPECT_FLOAT_EQ(SteeringWheel::AngleFromUp({-1, 0}), 90.0f);  // unsigned
  EXPECT_NEAR(SteeringWheel::AngleFromUp({0, -3}), 180.0f, 1e-4f);
  EXPECT_EQ(SteeringWheel::AngleFromUp({0, 0}), 0.0f);
  const struct {
    float angle;
    int whole;
    float input;
  } cases[] = {{2.5f, 2, 0.0f}, {7.5f, 7, 0.02f}, {-0.5f, -1, 0.0f}, {-7.5f, -8, -0.02f},
               {500.0f, 500, 1.0f}, {-250.0f, -250, -0.5f}, {12.5f, 12, 0.02f}};
  SteeringWheel w;
  for (const auto& c : cases) {
    w.wheelAngle = c.angle;
    EXPECT_EQ(w.GetAngle(), c.whole) << c.angle;
    EXPECT_FLOAT_EQ(w.GetInput(), c.input) << c.angle;
  }
}

TEST_F(Wheel, AClockwiseCircleTurnsUpToTheClampAndBackAtOnce) {
  SteeringWheel* w = make();
  // (The finger never stands exactly above or below the centre, where its side is a toss-up.)
  down(At(*w, 5));
  EXPECT_TRUE(w->isHold);
  circle(*w, 5, 565);  // over one and a half turns
  EXPECT_FLOAT_EQ(w->wheelAngle, 500.0f);
  circle(*w, 565, 555);
  EXPECT_NEAR(w->wheelAngle, 490.0f, 1e-3f);
  // Anticlockwise on the right half goes below zero: the finger back round to 105 degrees, the
  // wheel set to 0, then on to 25 degrees.
  circle(*w, 555, 465);
  w->wheelAngle = 0;
  circle(*w, 465, 385);
  EXPECT_NEAR(w->wheelAngle, -80.0f, 1e-3f);
  EXPECT_NEAR(w->transform()->localEulerAngles().z, 80.0f, 1e-2f);  // the picture turns with it
  EXPECT_FLOAT_EQ(w->sprite->color.a, 1.0f);
}

TEST_F(Wheel, TheDeadZoneTurnsNothingAndTheWheelGoesOnWithoutAJump) {
  SteeringWheel* w = make();
  down(At(*w, 0));
  circle(*w, 0, 30);
  ASSERT_NEAR(w->wheelAngle, 30.0f, 1e-3f);
  move(At(*w, 90, 3.0f));  // inside the zone: no turn, but its angle is followed
  EXPECT_NEAR(w->wheelAngle, 30.0f, 1e-3f);
  move(At(*w, 100, 80.0f));  // out again: on from 90
  EXPECT_NEAR(w->wheelAngle, 40.0f, 1e-3f);
}

TEST_F(Wheel, ATapHoldsTheWheelUntilTheDragEndsAndAFreeWheelSpringsBack) {
  SteeringWheel* w = make();
  w->freeWheel = true;
  down(At(*w, 0));
  frames(5);
  EXPECT_TRUE(w->isHold);
  w->wheelAngle = 25.0f;
  up(At(*w, 0));
  // The release frame already springs back once.
  EXPECT_FLOAT_EQ(w->wheelAngle, 15.0f);
  EXPECT_FLOAT_EQ(w->sprite->color.a, 0.5f);
  frames(1);
  EXPECT_FLOAT_EQ(w->wheelAngle, 5.0f);
  frames(1);
  EXPECT_FLOAT_EQ(w->wheelAngle, 0.0f);
  EXPECT_NEAR(w->transform()->localEulerAngles().z, 355.0f, 1e-2f);  // still the picture of 5
  frames(1);
  EXPECT_NEAR(std::fmod(w->transform()->localEulerAngles().z + 360.0f, 360.0f), 0.0f, 1e-2f);
  // Without freeWheel a released wheel keeps its angle.
  w->freeWheel = false;
  w->wheelAngle = 40.0f;
  frames(3);
  EXPECT_FLOAT_EQ(w->wheelAngle, 40.0f);
}

TEST_F(Wheel, TheReadOutAndABadMaxAngle) {
  SteeringWheel* w = make();
  w->wheelAngle = 7.5f;
  w->isHold = true;
  EXPECT_EQ(game::DebugInfo::Text(*w), "Input value: 0.02 Angle value: 7 Pressed: True");
  w->wheelAngle = -0.5f;
  w->isHold = false;
  EXPECT_EQ(game::DebugInfo::Text(*w), "Input value: 0 Angle value: -1 Pressed: False");
  w->maxAngle = 0.0f;
  EXPECT_EQ(w->GetInput(), 0.0f);
  EXPECT_EQ(w->GetInput(), 0.0f);
  int lines = 0;
  for (const auto& l : eng().log().lines()) lines += l.text.find("maxAngle 0") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// ---- the wheel-steered car on its scene ----

class WheelRace : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(eng().scenes().loadNow("WheelRace"));
    frames(1);
    car_ = engine::FindComponent<game::RacingController>("Race_1");
    ASSERT_NE(car_, nullptr);
    wheel_ = car_->steeringWheelController.get();
    ASSERT_NE(wheel_, nullptr);
  }
  void enter(const std::string& name) {
    engine::GameObject* o = engine::Find(name);
    ASSERT_NE(o, nullptr) << name;
    car_->OnTriggerEnter(*o->GetComponent<engine::Collider>());
  }
  game::RacingController* car_ = nullptr;
  SteeringWheel* wheel_ = nullptr;
};

TEST_F(WheelRace, TheWheelAnswersPointersAndTheMirroredCarFollowsIt) {
  const Vector2 c = wheel_->wheelCenter;
  eng().input().queuePointer(0, 0, c + Vector2{0, 100});
  frames(1);
  ASSERT_TRUE(wheel_->isHold);
  // A quarter turn clockwise: +90.
  for (int a = 10; a <= 90; a += 10) {
    const float r = static_cast<float>(a) * kPi / 180.0f;
    eng().input().queuePointer(1, 0, c + Vector2{100 * std::sin(r), 100 * std::cos(r)});
    frames(1);
  }
  EXPECT_NEAR(wheel_->wheelAngle, 90.0f, 1e-3f);
  frames(3);
  EXPECT_TRUE(car_->takeFirstSteerInput);
  EXPECT_FLOAT_EQ(car_->angle, 90.0f);
  // The body faces (0, 180, 0), so the wheel's +x comes out as the world's -x, at 10 × 0.02.
  const engine::Vector3 v = car_->m_Rigidbody->velocity();
  EXPECT_NEAR(v.x, -0.2f, 0.02f);
  EXPECT_NEAR(v.z, 0.0f, 0.02f);
  EXPECT_NEAR(car_->transform()->eulerAngles().y, 180.0f, 1e-2f);
  eng().input().queuePointer(2, 0, c + Vector2{100, 0});
  frames(1);
  EXPECT_FALSE(wheel_->isHold);
  const engine::Label* label = engine::FindComponent<engine::Label>("wheelDebugInfo");
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->text().find("Pressed: False"), std::string::npos);
}

TEST_F(WheelRace, GatesInOrderScoreALapAndLeavingTheArenaIsOutUntilTheReset) {
  auto* gm = dynamic_cast<game::GameController*>(car_->GM.get());
  ASSERT_NE(gm, nullptr);
  enter("CheckPoint_2");
  enter("CheckPoint_1");
  for (int k = 2; k <= 5; ++k) enter("CheckPoint_" + std::to_string(k));
  enter("FinishLine");
  EXPECT_EQ(gm->scores(game::Family::Race)[0], 0);  // five gates
  enter("CheckPoint_6");
  enter("FinishLine");
  EXPECT_EQ(gm->scores(game::Family::Race)[0], 1);
  EXPECT_FALSE(car_->isAllCheckPointsTaken());

  // Death plays its sound even with the sound effects off.
  eng().prefs().setInt("effectToggleStatus", 1);
  engine::GameObject* arena = engine::Find("ColSphere");
  car_->OnTriggerExit(*arena->GetComponent<engine::Collider>());
  car_->OnTriggerExit(*arena->GetComponent<engine::Collider>());
  EXPECT_FALSE(car_->sumoActive);
  EXPECT_EQ(eng().service<engine::AudioService>()->count("hitHurtSound"), 2u);
  car_->resetSumoPlayer();
  EXPECT_TRUE(car_->sumoActive);
  EXPECT_FALSE(car_->m_Rigidbody->isKinematic());
  EXPECT_LT((car_->transform()->position() - car_->SumoStartPosition).magnitude(), 1e-3f);
}

}  // namespace
