#include "platform/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/curve.h"
#include "platform/log.h"

using namespace engine;

namespace {

Ease EaseAt(int i) { return static_cast<Ease>(i); }

// Families whose In, Out and InOut members are built from one curve.
struct Family {
  Ease in, out, inOut;
};
constexpr Family kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

}  // namespace

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE(EaseName(EaseAt(i)));
    EXPECT_EQ(Evaluate(EaseAt(i), 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(EaseAt(i), 1.0f), 1.0f);
    // Outside [0, 1] the time is clamped; NaN counts as the start.
    EXPECT_EQ(Evaluate(EaseAt(i), -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(EaseAt(i), 7.0f), 1.0f);
    EXPECT_EQ(Evaluate(EaseAt(i), std::numeric_limits<float>::quiet_NaN()), 0.0f);
    // Non-default parameters keep the ends exact too.
    EXPECT_EQ(Evaluate(EaseAt(i), 1.0f, 4.0f, 0.1f), 1.0f);
    EXPECT_EQ(Evaluate(EaseAt(i), 0.0f, 4.0f, 0.1f), 0.0f);
  }
}

TEST(Easing, KnownValues) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.14644661f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 0.13397460f},
      {Ease::OutCirc, 0.5f, 0.86602540f},
      // Back with the default overshoot 1.70158.
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      // Bounce: one point on each of the four arcs.
      {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.8f, 0.94f},
      {Ease::OutBounce, 0.95f, 0.98453125f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      // Elastic, period 0.3: the phase lands on round sines at these times.
      {Ease::OutElastic, 0.1f, 1.25f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InElastic, 0.9f, -0.25f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-6f) << EaseName(c.ease) << " at " << c.t;
}

TEST(Easing, OutIsInMirroredAndInOutJoinsThemAtTheMiddle) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(EaseName(f.in));
    for (int k = 1; k < 20; ++k) {
      const float t = static_cast<float>(k) / 20.0f;
      EXPECT_NEAR(Evaluate(f.out, t), 1.0f - Evaluate(f.in, 1.0f - t), 1e-5f) << "t " << t;
    }
    EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-6f);
  }
  // For the families without a scaled parameter, the first half of InOut is In at double speed.
  for (const Family& f : kFamilies) {
    if (f.in == Ease::InBack || f.in == Ease::InElastic) continue;
    for (float t : {0.1f, 0.2f, 0.35f, 0.45f})
      EXPECT_NEAR(Evaluate(f.inOut, t), 0.5f * Evaluate(f.in, 2 * t), 1e-5f) << EaseName(f.inOut) << " " << t;
  }
}

TEST(Easing, NoEaseJumps) {
  // Every ease is continuous: neighbouring samples stay close (also across the piecewise joins
  // of the InOut and Bounce forms). Circ's slope is unbounded at its ends: sqrt(2 / kSteps).
  constexpr int kSteps = 20000;
  for (int i = 0; i < kEaseCount; ++i) {
    float prev = Evaluate(EaseAt(i), 0.0f), worst = 0;
    for (int k = 1; k <= kSteps; ++k) {
      float v = Evaluate(EaseAt(i), static_cast<float>(k) / kSteps);
      worst = std::max(worst, std::fabs(v - prev));
      prev = v;
    }
    EXPECT_LT(worst, 0.02f) << EaseName(EaseAt(i));  // Circ is steep at its ends
  }
}

TEST(Easing, PlainEasesNeverTurnBack) {
  const Ease monotonic[] = {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine,
                            Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                            Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
                            Ease::InOutQuart, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint,
                            Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, Ease::InCirc,
                            Ease::OutCirc, Ease::InOutCirc};
  for (Ease e : monotonic) {
    float prev = 0;
    for (int k = 1; k <= 1000; ++k) {
      float v = Evaluate(e, k / 1000.0f);
      ASSERT_GE(v, prev) << EaseName(e) << " at " << k / 1000.0f;
      ASSERT_LE(v, 1.0f) << EaseName(e);
      prev = v;
    }
  }
}

TEST(Easing, BackOvershootsAndUsesItsParameter) {
  float outMax = 0, inMin = 0, inOutMin = 0, inOutMax = 0;
  for (int k = 1; k < 1000; ++k) {
    float t = k / 1000.0f;
    outMax = std::max(outMax, Evaluate(Ease::OutBack, t));
    inMin = std::min(inMin, Evaluate(Ease::InBack, t));
    if (t < 0.5f) inOutMin = std::min(inOutMin, Evaluate(Ease::InOutBack, t));
    else inOutMax = std::max(inOutMax, Evaluate(Ease::InOutBack, t));
  }
  EXPECT_GT(outMax, 1.05f);  // the classic 10 % overshoot
  EXPECT_LT(outMax, 1.11f);
  EXPECT_LT(inMin, -0.05f);
  // InOutBack pulls back below 0 early and overshoots above 1 late.
  EXPECT_LT(inOutMin, -0.05f);
  EXPECT_GT(inOutMax, 1.05f);
  EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0.0f);
  EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);

  // Overshoot 0 removes the pull-back: InBack becomes a cubic, OutBack never exceeds 1.
  for (float t : {0.2f, 0.5f, 0.8f}) {
    EXPECT_NEAR(Evaluate(Ease::InBack, t, 0.0f), t * t * t, 1e-6f);
    EXPECT_LE(Evaluate(Ease::OutBack, t, 0.0f), 1.0f);
  }
  // A larger overshoot pulls back further; InOutBack scales it by 1.525 per half.
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f, 3.0f), Evaluate(Ease::InBack, 0.3f));
  const float s = 2.0f * 1.525f, u = 0.4f;  // InOutBack at t = 0.2
  EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.2f, 2.0f), 0.5f * u * u * ((s + 1) * u - s), 1e-6f);
}

TEST(Easing, ElasticPeriod) {
  // Period 0 means the default: 0.3 for In and Out, 0.45 for InOut.
  for (float t : {0.13f, 0.5f, 0.77f}) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutElastic, t, kDefaultOvershoot, 0.0f),
                    Evaluate(Ease::OutElastic, t, kDefaultOvershoot, 0.3f));
    EXPECT_FLOAT_EQ(Evaluate(Ease::InElastic, t, kDefaultOvershoot, 0.0f),
                    Evaluate(Ease::InElastic, t, kDefaultOvershoot, 0.3f));
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutElastic, t, kDefaultOvershoot, 0.0f),
                    Evaluate(Ease::InOutElastic, t, kDefaultOvershoot, 0.45f));
  }
  // Another period changes the wave: at t = 0.5 with period 0.5 the sine sits at -1.
  EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.5f, kDefaultOvershoot, 0.5f), 0.96875f, 1e-6f);
  // Out elastic rings around 1 and settles: it crosses 1 several times.
  int crossings = 0;
  float prev = 0;
  for (int k = 1; k <= 1000; ++k) {
    float v = Evaluate(Ease::OutElastic, k / 1000.0f) - 1.0f;
    if (k > 1 && (v > 0) != (prev > 0)) ++crossings;
    prev = v;
  }
  EXPECT_GE(crossings, 5);
}

TEST(Easing, NamesRoundTrip) {
  for (int i = 0; i < kEaseCount; ++i) {
    const char* name = EaseName(EaseAt(i));
    auto back = EaseFromName(name);
    ASSERT_TRUE(back.has_value()) << name;
    EXPECT_EQ(*back, EaseAt(i));
  }
  EXPECT_STREQ(EaseName(Ease::Linear), "Linear");
  EXPECT_STREQ(EaseName(Ease::InOutSine), "InOutSine");
  EXPECT_STREQ(EaseName(Ease::OutBounce), "OutBounce");
  EXPECT_STREQ(EaseName(static_cast<Ease>(99)), "Unknown");
  EXPECT_EQ(Evaluate(static_cast<Ease>(99), 0.25f), 0.25f);
}

TEST(Easing, UnknownNamesAreRefusedAndLogged) {
  Log log;
  for (const char* bad : {"", "linear", "InOutsine", "Linear ", "OutBounce2", "Unknown"}) {
    EXPECT_FALSE(EaseFromName(bad, &log).has_value()) << '"' << bad << '"';
  }
  EXPECT_TRUE(log.containsError("\"linear\""));
  EXPECT_EQ(log.errorCount(), 6u);
  EXPECT_FALSE(EaseFromName("nope").has_value());  // without a log nothing breaks
}

// ---- Keyframe curves ----

TEST(Curve, EmptyAndSingleKey) {
  AnimationCurve empty;
  EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
  EXPECT_EQ(empty.Evaluate(-3.0f), 0.0f);
  AnimationCurve one({{2.0f, 7.5f, 3.0f, -4.0f}});
  for (float t : {-10.0f, 2.0f, 2.5f, 100.0f}) EXPECT_EQ(one.Evaluate(t), 7.5f) << t;
}

TEST(Curve, HitsEveryKeyExactlyAndClampsOutside) {
  AnimationCurve c({{0.0f, 1.0f, 0.0f, 5.0f}, {0.5f, -2.0f, 3.0f, -1.0f}, {2.0f, 4.0f, 0.7f, 9.0f}});
  for (const Keyframe& k : c.keys()) EXPECT_EQ(c.Evaluate(k.time), k.value) << k.time;
  EXPECT_EQ(c.Evaluate(-1.0f), 1.0f);
  EXPECT_EQ(c.Evaluate(2.0001f), 4.0f);
  EXPECT_EQ(c.Evaluate(1e9f), 4.0f);
  EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
  EXPECT_EQ(c.Evaluate(-std::numeric_limits<float>::infinity()), 1.0f);
  EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::infinity()), 4.0f);
}

TEST(Curve, HermiteUsesTangentsScaledByTheInterval) {
  // From (0, 0) leaving with slope 2 to (1, 1) arriving flat: at the middle
  // h10 * 2 + h01 * 1 = 0.125 * 2 + 0.5.
  AnimationCurve unit({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  EXPECT_NEAR(unit.Evaluate(0.5f), 0.75f, 1e-6f);
  // The same shape stretched over two seconds, with the slope halved, gives the same value.
  AnimationCurve stretched({{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 1.0f, 0.0f, 0.0f}});
  EXPECT_NEAR(stretched.Evaluate(1.0f), 0.75f, 1e-6f);
  // The curve leaves a key along its out-tangent and arrives along the next in-tangent.
  AnimationCurve c({{1.0f, 3.0f, 0.0f, -4.0f}, {3.0f, 2.0f, 6.0f, 0.0f}});
  const float h = 1e-3f;
  EXPECT_NEAR((c.Evaluate(1.0f + h) - c.Evaluate(1.0f)) / h, -4.0f, 0.05f);
  EXPECT_NEAR((c.Evaluate(3.0f) - c.Evaluate(3.0f - h)) / h, 6.0f, 0.05f);
  // Only the left key's out-tangent and the right key's in-tangent matter.
  AnimationCurve other({{1.0f, 3.0f, 99.0f, -4.0f}, {3.0f, 2.0f, 6.0f, -99.0f}});
  for (float t : {1.3f, 2.0f, 2.9f}) EXPECT_FLOAT_EQ(other.Evaluate(t), c.Evaluate(t));
}

TEST(Curve, Helpers) {
  AnimationCurve lin = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
  for (float t : {1.0f, 1.5f, 2.0f, 2.75f, 3.0f}) EXPECT_NEAR(lin.Evaluate(t), 10.0f + 5.0f * (t - 1.0f), 1e-5f);
  // Given the wrong way round it is still the same straight line.
  AnimationCurve rev = AnimationCurve::Linear(3.0f, 20.0f, 1.0f, 10.0f);
  for (float t : {1.5f, 2.0f, 2.75f}) EXPECT_NEAR(rev.Evaluate(t), lin.Evaluate(t), 1e-5f);

  AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 2.0f, 1.0f, 6.0f);
  EXPECT_NEAR(ease.Evaluate(0.5f), 4.0f, 1e-6f);
  EXPECT_NEAR(ease.Evaluate(0.25f), 2.0f + 4.0f * 0.15625f, 1e-6f);  // smoothstep(0.25)
  EXPECT_NEAR(ease.Evaluate(0.001f), 2.0f, 1e-4f);                  // flat at the ends

  AnimationCurve flat = AnimationCurve::Constant(0.0f, 5.0f, 1.5f);
  for (float t : {-1.0f, 0.0f, 2.2f, 5.0f, 9.0f}) EXPECT_EQ(flat.Evaluate(t), 1.5f);
}

TEST(Curve, InfiniteTangentsHoldTheLeftValue) {
  const float inf = std::numeric_limits<float>::infinity();
  // Stepped by the left key's out-tangent ...
  AnimationCurve a({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}, {2.0f, 3.0f, 0.0f, 0.0f}});
  EXPECT_EQ(a.Evaluate(0.0f), 1.0f);
  EXPECT_EQ(a.Evaluate(0.5f), 1.0f);
  EXPECT_EQ(a.Evaluate(0.9999f), 1.0f);
  EXPECT_EQ(a.Evaluate(1.0f), 5.0f);
  EXPECT_GT(a.Evaluate(1.5f), 3.0f);  // the next segment is smooth again
  EXPECT_LT(a.Evaluate(1.5f), 5.0f);
  // ... or by the right key's in-tangent, of either sign.
  AnimationCurve b({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 5.0f, -inf, 0.0f}});
  EXPECT_EQ(b.Evaluate(0.7f), 1.0f);
  EXPECT_EQ(b.Evaluate(1.0f), 5.0f);
}

TEST(Curve, AddKeyKeepsOrderAndRefusesBadKeys) {
  Log log;
  AnimationCurve c;
  EXPECT_EQ(c.addKey({2.0f, 20.0f}), 0);
  EXPECT_EQ(c.addKey({0.0f, 0.0f}), 0);
  EXPECT_EQ(c.addKey({1.0f, 10.0f}), 1);
  EXPECT_EQ(c.addKey({3.0f, 30.0f}), 3);
  ASSERT_EQ(c.length(), 4u);
  for (std::size_t i = 0; i < c.length(); ++i) EXPECT_EQ(c.keys()[i].time, static_cast<float>(i));

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(c.addKey({1.0f, 99.0f}, &log), -1);  // a key already sits at that time
  EXPECT_TRUE(log.containsError("already exists"));
  EXPECT_EQ(c.addKey({nan, 1.0f}, &log), -1);
  EXPECT_EQ(c.addKey({inf, 1.0f}, &log), -1);
  EXPECT_EQ(c.addKey({0.5f, nan}, &log), -1);
  EXPECT_EQ(c.addKey({0.5f, 1.0f, nan, 0.0f}, &log), -1);
  EXPECT_EQ(log.errorCount(), 5u);
  EXPECT_EQ(c.length(), 4u);
  EXPECT_EQ(c.Evaluate(1.0f), 10.0f);

  EXPECT_EQ(c.addKey({0.5f, 1.0f, inf, inf}), 1);  // stepped keys are fine

  // The constructor sorts and drops the same bad keys.
  AnimationCurve d({{3.0f, 3.0f}, {nan, 0.0f}, {1.0f, 1.0f}, {3.0f, 4.0f}}, &log);
  ASSERT_EQ(d.length(), 2u);
  EXPECT_EQ(d.keys()[0].time, 1.0f);
  EXPECT_EQ(d.keys()[1].value, 3.0f);
}

TEST(Curve, RemoveKey) {
  Log log;
  AnimationCurve c = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_FALSE(c.removeKey(2, &log));
  EXPECT_FALSE(c.removeKey(-1, &log));
  EXPECT_EQ(log.errorCount(), 2u);
  EXPECT_TRUE(c.removeKey(0));
  ASSERT_EQ(c.length(), 1u);
  EXPECT_EQ(c.Evaluate(0.0f), 1.0f);
}
