#include "platform/math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Math, EulerAppliesZThenXThenY) {
  // Euler(90, 90, 0): forward is first pitched down by x (to -y), then y turns nothing on the y axis.
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
  // z first, then x: right rolls to up, and up pitches (x 90) to forward.
  ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3::right(), Vector3::forward());
  // y last: forward pitched to down stays down whatever y does.
  ExpectNear(Quaternion::Euler(90, 45, 0) * Vector3::forward(), Vector3::down());
}

TEST(Math, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 120}, {45, 180, 359}, {80, 10, 0}};
  for (Vector3 e : cases) {
    Vector3 back = Quaternion::Euler(e).eulerAngles();
    Quaternion a = Quaternion::Euler(e), b = Quaternion::Euler(back);
    EXPECT_LT(Quaternion::Angle(a, b), 0.05f) << ToString(e) << " -> " << ToString(back);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 0.01f);
  ExpectNear(Quaternion::Euler(-10, 0, 0).eulerAngles(), {350, 0, 0}, 0.01f);
}

TEST(Math, LookRotationPointsForwardAlongDirection) {
  const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}, {0, -1, 0.001f}};
  for (Vector3 d : dirs) ExpectNear(Quaternion::LookRotation(d) * Vector3::forward(), d.normalized());
}

TEST(Math, AnglesAndSteps) {
  EXPECT_FLOAT_EQ(mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(mathf::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {0, 0, 1}), 90);
  ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
  ExpectNear(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
  Vector3 vel;
  Vector3 p;
  for (int i = 0; i < 600; ++i) p = Vector3::SmoothDamp(p, {5, 0, 0}, vel, 0.3f, 1 / 60.0f);
  ExpectNear(p, {5, 0, 0});
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  EXPECT_EQ(ToString(Vector3{1, 2.5f, -3}), "(1, 2.5, -3)");
}
