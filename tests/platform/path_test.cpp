#include "platform/path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/log.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// A wiggly 3D path with uneven segment lengths and a sharp turn.
const Vector3 kStart{0, 0, 0};
const std::vector<Vector3> kWaypoints = {{4, 1, 0}, {5, 6, 2}, {-3, 7, 1}, {-3.5f, 2, -4}, {0, -1, 0.5f}};

struct PathCase {
  const char* name;
  PathType type;
  bool closed;
};
constexpr PathCase kPathCases[] = {
    {"catmull-rom open", PathType::CatmullRom, false},
    {"catmull-rom closed", PathType::CatmullRom, true},
    {"linear open", PathType::Linear, false},
    {"linear closed", PathType::Linear, true},
};

Path MakePath(const PathCase& c, int resolution = Path::kDefaultResolution) {
  return Path(c.type, kStart, kWaypoints, c.closed, resolution);
}

}  // namespace

TEST(Path, EndsAreExact) {
  for (const PathCase& c : kPathCases) {
    SCOPED_TRACE(c.name);
    Path p = MakePath(c);
    EXPECT_EQ(p.pointAt(0.0f), kStart);
    EXPECT_EQ(p.pointAt(1.0f), c.closed ? kStart : kWaypoints.back());
    EXPECT_EQ(p.pointAt(-2.0f), kStart);  // clamped
    EXPECT_EQ(p.pointAt(3.0f), p.pointAt(1.0f));
    EXPECT_EQ(p.pointAt(std::numeric_limits<float>::quiet_NaN()), kStart);
    EXPECT_EQ(p.segmentCount(), c.closed ? 6 : 5);
  }
}

TEST(Path, PassesThroughEveryWaypoint) {
  for (const PathCase& c : kPathCases) {
    SCOPED_TRACE(c.name);
    Path p = MakePath(c);
    // Scan the whole path finely and find, for each waypoint, the closest sample.
    constexpr int kSamples = 200000;
    std::vector<float> best(kWaypoints.size(), 1e9f);
    for (int k = 0; k <= kSamples; ++k) {
      Vector3 q = p.pointAt(static_cast<float>(k) / kSamples);
      for (std::size_t w = 0; w < kWaypoints.size(); ++w)
        best[w] = std::min(best[w], Vector3::Distance(q, kWaypoints[w]));
    }
    for (std::size_t w = 0; w < kWaypoints.size(); ++w) EXPECT_LT(best[w], 1e-3f) << "waypoint " << w;
    // The percent the path reports for each point lands on it, and the percents rise.
    float prev = -1;
    for (int i = 0; i < static_cast<int>(p.points().size()); ++i) {
      float at = p.percentAtPoint(i);
      EXPECT_GT(at, prev);
      prev = at;
      ExpectNear(p.pointAt(at), p.points()[static_cast<std::size_t>(i)], 1e-4f);
    }
  }
}

TEST(Path, MovesAtConstantSpeed) {
  struct Case {
    PathCase path;
    int resolution;
    float tolerance;  // largest relative difference of a step from the mean step
  };
  const Case cases[] = {
      {kPathCases[0], 10, 0.03f},
      {kPathCases[1], 10, 0.03f},
      {kPathCases[0], 100, 0.001f},
      // Exact, but the measurement cuts corners inside one sub-step of the 64 per step.
      {kPathCases[2], 10, 0.016f},
      {kPathCases[3], 10, 0.016f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.name);
    SCOPED_TRACE(c.resolution);
    Path p = MakePath(c.path, c.resolution);
    // The distance travelled in each of many equal steps of percent, measured along the path
    // (in fine sub-steps, so corners of the linear path do not shorten it).
    constexpr int kSteps = 100, kSub = 64;
    std::vector<float> travelled(kSteps, 0.0f);
    for (int k = 0; k < kSteps; ++k)
      for (int m = 0; m < kSub; ++m)
        travelled[static_cast<std::size_t>(k)] +=
            Vector3::Distance(p.pointAt(static_cast<float>(k * kSub + m) / (kSteps * kSub)),
                              p.pointAt(static_cast<float>(k * kSub + m + 1) / (kSteps * kSub)));
    float mean = 0;
    for (float d : travelled) mean += d / kSteps;
    float worst = 0;
    for (float d : travelled) worst = std::max(worst, std::fabs(d - mean) / mean);
    EXPECT_LT(worst, c.tolerance);
  }
}

TEST(Path, Length) {
  // Linear: exactly the sum of the segments.
  LinearPath lin({0, 0, 0}, std::vector<Vector3>{{3, 4, 0}, {3, 4, 12}});
  EXPECT_FLOAT_EQ(lin.length(), 5.0f + 12.0f);
  ExpectNear(lin.pointAt(5.0f / 17.0f), {3, 4, 0});
  ExpectNear(lin.pointAt(0.5f), {3, 4, 3.5f});
  ExpectNear(lin.pointAt(0.1f), Vector3(3, 4, 0) * (1.7f / 5.0f));
  LinearPath loop({0, 0, 0}, std::vector<Vector3>{{3, 4, 0}, {3, 0, 0}}, true);
  EXPECT_FLOAT_EQ(loop.length(), 5.0f + 4.0f + 3.0f);
  // Catmull-Rom through evenly spaced points on a line is that line (mirrored end points keep
  // the speed even), so the length and the midpoint are exact.
  CatmullRomPath straight({0, 0, 0}, std::vector<Vector3>{{2, 0, 0}, {4, 0, 0}, {6, 0, 0}});
  EXPECT_NEAR(straight.length(), 6.0f, 1e-5f);
  ExpectNear(straight.pointAt(0.25f), {1.5f, 0, 0});
  ExpectNear(straight.pointAt(0.5f), {3, 0, 0});
  // A curve is longer than the polyline through its points, and a finer table measures more.
  Path coarse = MakePath(kPathCases[0], 2), fine = MakePath(kPathCases[0], 200);
  Path poly = MakePath(kPathCases[2]);
  EXPECT_GT(fine.length(), poly.length());
  EXPECT_GT(fine.length(), coarse.length());
}

TEST(Path, CatmullRomPassesThroughThePointsSmoothly) {
  // A square of points: the curve bulges out between them instead of cutting the corners, and
  // its direction at a waypoint is the chord from the point before to the point after.
  CatmullRomPath square({0, 0, 0}, std::vector<Vector3>{{10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true, 50);
  float half = square.percentAtPoint(1);
  ExpectNear(square.tangentAt(half), Vector3(1, 1, 0).normalized(), 1e-3f);
  Vector3 mid = square.pointAt((square.percentAtPoint(1) + square.percentAtPoint(2)) / 2);
  EXPECT_GT(mid.x, 10.0f);  // outside the square's right edge
  EXPECT_NEAR(mid.y, 5.0f, 1e-3f);
  // Open path: with mirrored ends it starts heading straight at the second point.
  CatmullRomPath open({0, 0, 0}, std::vector<Vector3>{{0, 10, 0}, {10, 10, 0}});
  ExpectNear(open.tangentAt(0.0f), {0, 1, 0}, 1e-4f);
  ExpectNear(open.tangentAt(1.0f), {1, 0, 0}, 1e-4f);
}

TEST(Path, TangentsOfALinearPath) {
  LinearPath p({0, 0, 0}, std::vector<Vector3>{{10, 0, 0}, {10, 0, -5}});
  ExpectNear(p.tangentAt(0.0f), {1, 0, 0});
  ExpectNear(p.tangentAt(0.5f), {1, 0, 0});
  ExpectNear(p.tangentAt(0.9f), {0, 0, -1});
  ExpectNear(p.tangentAt(1.0f), {0, 0, -1});
}

TEST(Path, LookAhead) {
  Path p = MakePath(kPathCases[0]);
  ExpectNear(p.lookAheadPoint(0.3f, 0.01f), p.pointAt(0.31f));
  // Past the end: straight on along the end tangent, for the remaining share of the length.
  Vector3 end = p.pointAt(1.0f), tangent = p.tangentAt(1.0f);
  ExpectNear(p.lookAheadPoint(1.0f, 0.01f), end + tangent * (0.01f * p.length()), 1e-3f);
  ExpectNear(p.lookAheadPoint(0.995f, 0.01f), end + tangent * (0.005f * p.length()), 1e-3f);
  // So the look direction at the very end is the direction of travel, never zero.
  Vector3 look = (p.lookAheadPoint(1.0f, 0.01f) - p.pointAt(1.0f)).normalized();
  ExpectNear(look, tangent, 1e-4f);
  // No look-ahead at all still gives a point ahead along the tangent.
  ExpectNear(p.lookAheadPoint(0.4f, 0.0f), p.pointAt(0.4f) + p.tangentAt(0.4f));
  // A closed path wraps round to its beginning.
  Path loop = MakePath(kPathCases[1]);
  ExpectNear(loop.lookAheadPoint(0.95f, 0.1f), loop.pointAt(0.05f), 1e-3f);
}

TEST(Path, DegenerateInputsStayUsable) {
  Log log;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // No waypoints: a single point.
  CatmullRomPath single({1, 2, 3}, std::vector<Vector3>{}, false, 10, &log);
  EXPECT_TRUE(log.containsError("single point"));
  EXPECT_EQ(single.length(), 0.0f);
  EXPECT_EQ(single.pointAt(0.5f), Vector3(1, 2, 3));
  EXPECT_EQ(single.tangentAt(0.5f), Vector3());
  EXPECT_EQ(single.lookAheadPoint(1.0f, 0.1f), Vector3(1, 2, 3));
  Path empty;
  EXPECT_EQ(empty.pointAt(0.7f), Vector3());

  // Non-finite waypoints are dropped with a line each; the rest is a normal path.
  log.clear();
  CatmullRomPath holes({0, 0, 0}, std::vector<Vector3>{{nan, 0, 0}, {5, 0, 0}, {0, inf, 0}}, false, 10, &log);
  EXPECT_EQ(log.errorCount(), 2u);
  ASSERT_EQ(holes.points().size(), 2u);
  EXPECT_EQ(holes.pointAt(1.0f), Vector3(5, 0, 0));

  // Repeated points (segments of no length) give no NaN anywhere.
  for (const PathCase& c : kPathCases) {
    SCOPED_TRACE(c.name);
    Path rep(c.type, {0, 0, 0}, std::vector<Vector3>{{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 4, 0}, {3, 4, 0}}, c.closed);
    for (int k = 0; k <= 100; ++k) {
      float t = k / 100.0f;
      Vector3 q = rep.pointAt(t), d = rep.tangentAt(t), a = rep.lookAheadPoint(t, 0.01f);
      ASSERT_TRUE(std::isfinite(q.x + q.y + q.z + d.x + d.y + d.z + a.x + a.y + a.z)) << t;
      EXPECT_NEAR(d.magnitude(), 1.0f, 1e-4f) << t;
    }
    EXPECT_EQ(rep.pointAt(1.0f), c.closed ? Vector3(0, 0, 0) : Vector3(3, 4, 0));
  }

  // All points equal: no length, no direction, no NaN.
  CatmullRomPath still({2, 2, 2}, std::vector<Vector3>{{2, 2, 2}, {2, 2, 2}});
  EXPECT_EQ(still.length(), 0.0f);
  EXPECT_EQ(still.pointAt(0.4f), Vector3(2, 2, 2));
  EXPECT_EQ(still.tangentAt(0.4f), Vector3());

  // Resolutions out of range are clamped.
  log.clear();
  Path zeroRes(PathType::CatmullRom, kStart, kWaypoints, false, 0, &log);
  EXPECT_EQ(zeroRes.resolution(), 1);
  Path hugeRes(PathType::CatmullRom, kStart, kWaypoints, false, 1 << 30, &log);
  EXPECT_EQ(hugeRes.resolution(), Path::kMaxResolution);
  EXPECT_EQ(log.errorCount(), 2u);

  // A closed path given with the start repeated at the end closes itself once.
  LinearPath loop({0, 0, 0}, std::vector<Vector3>{{1, 0, 0}, {1, 1, 0}, {0, 0, 0}}, true);
  EXPECT_EQ(loop.points().size(), 3u);
  EXPECT_FLOAT_EQ(loop.length(), 2.0f + std::sqrt(2.0f));

  Log idx;
  EXPECT_EQ(loop.percentAtPoint(3, &idx), -1.0f);
  EXPECT_EQ(loop.percentAtPoint(-1, &idx), -1.0f);
  EXPECT_EQ(idx.errorCount(), 2u);
}

TEST(Path, SideViewRotationTurnsAboutZOnly) {
  struct Case {
    Vector3 towards;
    Vector3 right;  // where the object's x axis ends up
  };
  const Case cases[] = {
      {{1, 0, 0}, {1, 0, 0}},
      {{0, 1, 0}, {0, 1, 0}},
      {{-1, 0, 0}, {-1, 0, 0}},
      {{0, -2, 0}, {0, -1, 0}},
      {{3, 3, 0}, Vector3(1, 1, 0).normalized()},
      {{3, 3, 50}, Vector3(1, 1, 0).normalized()},  // depth is ignored
  };
  const Vector3 from{5, 5, 5};
  for (const Case& c : cases) {
    Quaternion q = SideViewRotation(from, from + c.towards);
    EXPECT_NEAR(q.x, 0.0f, 1e-6f);
    EXPECT_NEAR(q.y, 0.0f, 1e-6f);
    ExpectNear(q * Vector3::right(), c.right, 1e-5f);
    ExpectNear(q * Vector3::forward(), Vector3::forward(), 1e-5f);
  }
  EXPECT_EQ(SideViewRotation(from, from), Quaternion::identity());
  EXPECT_EQ(SideViewRotation(from, from + Vector3(0, 0, 4)), Quaternion::identity());
}

TEST(Path, LookRotationTowards) {
  const Vector3 from{1, 2, 3};
  const Vector3 dirs[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}, {1e-7f, 0, 0}};
  for (Vector3 d : dirs) {
    Quaternion q = LookRotationTowards(from, from + d, Vector3::up());
    ExpectNear(q * Vector3::forward(), (d * 1e6f).normalized(), 1e-4f);
  }
  // The up hint keeps the object upright when it can.
  Quaternion q = LookRotationTowards(from, from + Vector3(1, 0, 0), Vector3::up());
  ExpectNear(q * Vector3::up(), Vector3::up(), 1e-5f);
  EXPECT_EQ(LookRotationTowards(from, from, Vector3::up()), Quaternion::identity());
  // Facing along a path: the rotation from a point to its look-ahead faces the travel direction.
  Path p = MakePath(kPathCases[0]);
  Quaternion face = LookRotationTowards(p.pointAt(0.5f), p.lookAheadPoint(0.5f, 0.001f), Vector3::up());
  EXPECT_GT(Vector3::Dot(face * Vector3::forward(), p.tangentAt(0.5f)), 0.99f);
}
