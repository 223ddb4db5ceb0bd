/*
 * Checks the offsets of a camera shake, which are worked out in advance as a list of points and
 * then read by time. Settings and a seeded generator go into ShakeOffsets; points() shows the
 * list, offsetAt() the position at a moment and deltaBetween() the movement between two moments.
 * The tests cover the number, length and direction of the points first, then reading between them,
 * then the sum of the deltas, and last what happens to bad settings. Fixed seeds make each run
 * repeat the same numbers.
 */
#include "platform/shake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/log.h"

using namespace engine;

namespace {

// The caller's seeded generator, as the runner will inject it.
RandomRange Seeded(unsigned seed) {
  // Held by shared pointer so that copies of the returned function draw from one sequence. With
  // the generator captured by value, each copy would start the same sequence over.
  auto gen = std::make_shared<std::mt19937>(seed);
  return [gen](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(*gen); };
}

// Leaves snapping off and fading on unless told otherwise, so a test spells out just what it is
// about.
ShakeSettings Settings(float duration, Vector3 strength, int vibrato, float randomness,
                       bool snapping = false, bool fadeOut = true) {
  ShakeSettings s;
  s.duration = duration;
  s.strength = strength;
  s.vibrato = vibrato;
  s.randomness = randomness;
  s.snapping = snapping;
  s.fadeOut = fadeOut;
  return s;
}

// The camera shakes of a match, and a few odd ones.
const ShakeSettings kShakes[] = {
    Settings(1.35f, {1, 1, 1}, 12, 10),
    Settings(0.2f, {0.5f, 0.5f, 0.5f}, 6, 10),
    Settings(2.0f, {3, 0.5f, 0}, 20, 90),
    Settings(0.7f, {0, 4, 0}, 30, 180),
    Settings(1.0f, {2, 2, 2}, 10, 45, false, false),
};

// False for NaN too, since NaN equals nothing, so a broken offset fails the snapping test.
bool IsWhole(float v) { return v == std::round(v); }

}  // namespace

TEST(Shake, PointCount) {
  struct Case {
    int vibrato;
    float duration;
    std::size_t count;
  };
  // The count is vibrato times duration, rounded to the nearest whole and at least 2: 12 x 1.35 =
  // 16.2 gives 16, 10 x 0.25 = 2.5 gives 3, and 6 x 0.2 = 1.2 is raised to 2.
  const Case cases[] = {{12, 1.35f, 16}, {6, 0.2f, 2}, {10, 1.0f, 10}, {1, 0.1f, 2},
                        {10, 0.25f, 3},  {3, 0.5f, 2}, {60, 2.0f, 120}};
  for (const Case& c : cases) {
    ShakeOffsets s(Settings(c.duration, {1, 1, 1}, c.vibrato, 90), Seeded(1));
    EXPECT_EQ(s.points().size(), c.count) << c.vibrato << " x " << c.duration;
  }
}

TEST(Shake, StartsAndEndsAtZero) {
  for (const ShakeSettings& set : kShakes) {
    ShakeOffsets s(set, Seeded(7));
    ASSERT_FALSE(s.points().empty());
    EXPECT_EQ(s.points().back(), Vector3());
    EXPECT_EQ(s.offsetAt(0.0f), Vector3());
    // Times outside the shake, and a time that is not a number, read as rest, so a caller need not
    // clamp its clock.
    EXPECT_EQ(s.offsetAt(-1.0f), Vector3());
    EXPECT_EQ(s.offsetAt(set.duration), Vector3());
    EXPECT_EQ(s.offsetAt(set.duration * 3), Vector3());
    EXPECT_EQ(s.offsetAt(std::nanf("")), Vector3());
    // It does move in between.
    EXPECT_GT(s.offsetAt(set.duration / static_cast<float>(s.points().size())).magnitude(), 0.1f);
  }
}

TEST(Shake, PiecewiseLinearThroughThePointsInEqualTime) {
  ShakeOffsets s(Settings(1.0f, {1, 2, 3}, 8, 60), Seeded(3));
  const auto& pts = s.points();
  // Zero at time 0 is not in the list, so point i is reached at step x (i + 1). With 8 points in
  // one second the step is 0.125, and point 0 comes at 0.125.
  const float step = s.duration() / static_cast<float>(pts.size());
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    Vector3 at = s.offsetAt(step * static_cast<float>(i + 1));
    EXPECT_NEAR(at.x, pts[i].x, 1e-5f);
    EXPECT_NEAR(at.y, pts[i].y, 1e-5f);
    EXPECT_NEAR(at.z, pts[i].z, 1e-5f);
    // Halfway between point i and the next, where a straight line gives their average.
    Vector3 mid = s.offsetAt(step * (static_cast<float>(i) + 1.5f));
    Vector3 expect = (pts[i] + pts[i + 1]) * 0.5f;
    EXPECT_NEAR(mid.x, expect.x, 1e-5f);
    EXPECT_NEAR(mid.y, expect.y, 1e-5f);
    EXPECT_NEAR(mid.z, expect.z, 1e-5f);
  }
  // The first segment leaves zero.
  Vector3 early = s.offsetAt(step * 0.25f);
  // A quarter of the way into the first segment the offset is a quarter of point 0, as that
  // segment starts from zero.
  EXPECT_NEAR(early.x, pts[0].x * 0.25f, 1e-5f);
}

TEST(Shake, StaysWithinStrengthAndZeroAxesNeverMove) {
  for (const ShakeSettings& set : kShakes) {
    for (unsigned seed = 0; seed < 20; ++seed) {
      ShakeOffsets s(set, Seeded(seed));
      for (int k = 0; k <= 1000; ++k) {
        Vector3 o = s.offsetAt(set.duration * k / 1000.0f);
        for (int a = 0; a < 3; ++a) {
          // The small factor allows for float rounding. An axis without strength gets no such
          // allowance and must be exactly 0.
          ASSERT_LE(std::fabs(o[a]), set.strength[a] * 1.0001f) << "axis " << a << " seed " << seed;
          if (set.strength[a] == 0) {
            ASSERT_EQ(o[a], 0.0f);
          }
        }
      }
    }
  }
}

TEST(Shake, FadesOutLinearlyOrKeepsFullStrength) {
  // With the same strength on every axis each point's length is strength x fade.
  for (bool fade : {true, false}) {
    ShakeOffsets s(Settings(1.0f, {2, 2, 2}, 11, 40, false, fade), Seeded(5));
    const auto& pts = s.points();
    const float n = static_cast<float>(pts.size());
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
      // With 11 points the fade runs over i / 10: point 0 has length 2, point 5 has 1 and point 9
      // has 0.2. The loop leaves out the last point, which is zero even when fading is off.
      float expected = fade ? 2.0f * (1.0f - static_cast<float>(i) / (n - 1)) : 2.0f;
      EXPECT_NEAR(pts[i].magnitude(), expected, 1e-4f) << "point " << i << " fade " << fade;
    }
  }
}

TEST(Shake, DirectionsSwingBackWithinTheRandomness) {
  for (float randomness : {0.0f, 10.0f, 45.0f, 120.0f}) {
    ShakeOffsets s(Settings(2.0f, {1, 1, 1}, 25, randomness, false, false), Seeded(11));
    const auto& pts = s.points();
    float widest = 0;
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
      // Measured against the reverse of the previous point, so 0 degrees is a straight swing back
      // through the centre. The last point is zero and has no direction, so the loop stops before
      // it.
      float off = Vector3::Angle(pts[i], -pts[i - 1]);
      EXPECT_LE(off, randomness + 0.05f) << "point " << i;
      widest = std::max(widest, off);
    }
    if (randomness > 0) {
      // An upper limit alone would also pass if the setting were ignored; one turn beyond half of
      // it shows that it is not.
      EXPECT_GT(widest, randomness * 0.5f);  // the randomness is used
    }
  }
  // A flat shake turns within its plane, a one-axis shake simply swings.
  ShakeOffsets flat(Settings(1.0f, {1, 1, 0}, 20, 30, false, false), Seeded(2));
  for (std::size_t i = 0; i + 1 < flat.points().size(); ++i)
    EXPECT_NEAR(flat.points()[i].magnitude(), 1.0f, 1e-4f);
  // With one axis there is no direction to turn to, so even a randomness of 90 leaves exact swings
  // between 3 and -3.
  ShakeOffsets line(Settings(1.0f, {0, 3, 0}, 10, 90, false, false), Seeded(2));
  for (std::size_t i = 0; i + 1 < line.points().size(); ++i) {
    EXPECT_EQ(std::fabs(line.points()[i].y), 3.0f);
    if (i > 0) {
      EXPECT_EQ(line.points()[i].y, -line.points()[i - 1].y);
    }
  }
}

TEST(Shake, SameRandomSequenceSameShake) {
  const ShakeSettings set = kShakes[0];
  ShakeOffsets a(set, Seeded(42)), b(set, Seeded(42)), c(set, Seeded(43));
  ASSERT_EQ(a.points().size(), b.points().size());
  EXPECT_EQ(a.points(), b.points());
  // Another seed must change the points, or the equality above could hold for a shake that ignores
  // its generator.
  EXPECT_NE(a.points(), c.points());
}

TEST(Shake, SnappingGivesWholeUnits) {
  // The strength of 0.4 on z is below half a unit, so that axis rounds to 0.
  ShakeOffsets s(Settings(1.5f, {5, 3, 0.4f}, 14, 90, true), Seeded(9));
  bool moved = false;
  for (int k = 0; k <= 997; ++k) {
    // The shake has 21 points and 997 is prime, so apart from the two ends the samples fall
    // between points. Snapping must therefore apply to the offset that is read, not just to the
    // stored points.
    Vector3 o = s.offsetAt(1.5f * k / 997.0f);
    ASSERT_TRUE(IsWhole(o.x) && IsWhole(o.y) && IsWhole(o.z)) << ToString(o);
    ASSERT_LE(std::fabs(o.x), 5.0f);
    moved = moved || o.x != 0;
  }
  EXPECT_TRUE(moved);
  for (Vector3 p : s.points()) EXPECT_TRUE(IsWhole(p.x) && IsWhole(p.y) && IsWhole(p.z));
}

TEST(Shake, StackedDeltasReturnExactlyToTheStart) {
  std::mt19937 rng(1234);
  for (const ShakeSettings& set : kShakes) {
    for (int trial = 0; trial < 25; ++trial) {
      ShakeOffsets s(set, Seeded(static_cast<unsigned>(trial)));
      // A random partition of [0, duration], like uneven frames, starting before and ending after.
      std::vector<float> cuts{0.0f, set.duration};
      std::uniform_real_distribution<float> at(0.0f, set.duration);
      std::uniform_int_distribution<int> many(1, 300);
      for (int n = many(rng); n > 0; --n) cuts.push_back(at(rng));
      std::sort(cuts.begin(), cuts.end());
      Vector3 sum{};
      // Each delta is the offset at the later time minus that at the earlier one, so the inner
      // terms cancel and the sum is offset(duration) - offset(0) = 0, wherever the cuts fall.
      for (std::size_t i = 0; i + 1 < cuts.size(); ++i) sum += s.deltaBetween(cuts[i], cuts[i + 1]);
      // Rounding error grows with the size of the offsets, so the tolerance does too: a strength
      // of 4 allows 4e-5. The 1.0 keeps it from shrinking for weak shakes.
      const float tol = 1e-5f * std::max({set.strength.x, set.strength.y, set.strength.z, 1.0f});
      EXPECT_NEAR(sum.x, 0.0f, tol);
      EXPECT_NEAR(sum.y, 0.0f, tol);
      EXPECT_NEAR(sum.z, 0.0f, tol);
    }
  }
  // Two overlapping shakes on one position, applied frame by frame, leave it where it began.
  ShakeOffsets a(kShakes[0], Seeded(1)), b(kShakes[2], Seeded(2));
  const Vector3 start{10, -4, 7};
  Vector3 pos = start;
  float prev = 0;
  bool moved = false;
  // Runs past the end of both shakes, the first at 1.35 s and the second at 0.5 + 2.0 = 2.5 s.
  // Stopping earlier would leave part of an offset in the position.
  for (float now = 0.0f; prev < 3.0f; now += 0.0167f) {
    pos += a.deltaBetween(prev, now);
    pos += b.deltaBetween(prev - 0.5f, now - 0.5f);  // b starts half a second later
    moved = moved || Vector3::Distance(pos, start) > 0.1f;
    prev = now;
  }
  EXPECT_TRUE(moved);
  EXPECT_NEAR(pos.x, start.x, 1e-4f);
  EXPECT_NEAR(pos.y, start.y, 1e-4f);
  EXPECT_NEAR(pos.z, start.z, 1e-4f);
}

TEST(Shake, BadSettingsAreClampedAndLogged) {
  Log log;
  // Vibrato below 1 acts as 1.
  ShakeOffsets v(Settings(3.0f, {1, 1, 1}, 0, 10), Seeded(1), &log);
  // 3 seconds at the raised vibrato of 1 give 3 points.
  EXPECT_EQ(v.points().size(), 3u);
  EXPECT_TRUE(log.containsError("vibrato"));
  // A negative or non-finite duration is a shake that does nothing.
  for (float d : {-1.0f, std::nanf(""), INFINITY, 0.0f}) {
    ShakeOffsets s(Settings(d, {1, 1, 1}, 10, 10), Seeded(1), &log);
    // Such a shake has no points at all, so both reading functions must cope with an empty list
    // and answer zero.
    EXPECT_TRUE(s.points().empty());
    EXPECT_EQ(s.offsetAt(0.5f), Vector3());
    EXPECT_EQ(s.deltaBetween(0.1f, 0.2f), Vector3());
  }
  // Negative strength counts by its size, non-finite strength as 0.
  log.clear();
  ShakeOffsets st(Settings(1.0f, {-2, NAN, 1}, 10, 10), Seeded(1), &log);
  // The log is cleared before each such case, so a message from an earlier one cannot satisfy the
  // check.
  EXPECT_TRUE(log.containsError("strength"));
  for (Vector3 p : st.points()) {
    // -2 counts as 2, so x may move up to 2 either way, while the NaN on y becomes 0 and holds
    // that axis still.
    EXPECT_LE(std::fabs(p.x), 2.0f);
    EXPECT_EQ(p.y, 0.0f);
  }
  // Randomness out of range is clamped.
  log.clear();
  ShakeOffsets r(Settings(1.0f, {1, 1, 1}, 10, 400), Seeded(1), &log);
  EXPECT_TRUE(log.containsError("randomness"));
  // A generator that breaks its promise is kept within the range.
  ShakeOffsets wild(Settings(1.0f, {1, 1, 1}, 10, 30), [](float, float) { return 1e9f; });
  for (Vector3 p : wild.points()) EXPECT_LE(p.magnitude(), 1.0001f);
  ShakeOffsets nanGen(Settings(1.0f, {1, 1, 1}, 10, 30), [](float, float) { return NAN; });
  // One NaN or infinite part makes the whole sum non-finite, so a single check covers all three
  // axes.
  for (Vector3 p : nanGen.points()) EXPECT_TRUE(std::isfinite(p.x + p.y + p.z));
  // No generator at all still gives a shake that ends at zero.
  log.clear();
  ShakeOffsets none(Settings(1.0f, {1, 1, 1}, 10, 30), RandomRange{}, &log);
  EXPECT_TRUE(log.containsError("random"));
  // An empty function must not be called; the shake is still built and comes back to rest.
  EXPECT_EQ(none.points().back(), Vector3());
  // An absurd vibrato is capped rather than exhausting memory.
  ShakeOffsets huge(Settings(1000.0f, {1, 1, 1}, 1000000000, 30), Seeded(1), &log);
  // 1000 s x 1000000000 would ask for 1e12 points, more than an int can count. The capped shake
  // still spans the full duration, so just before its end it has almost faded out.
  EXPECT_EQ(huge.points().size(), static_cast<std::size_t>(ShakeOffsets::kMaxPoints));
  EXPECT_LT(huge.offsetAt(999.9999f).magnitude(), 0.01f);
}
