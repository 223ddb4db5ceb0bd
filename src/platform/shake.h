// Position shake: a precomputed list of offsets that the shaken object visits one after another,
// back and forth, ending where it began. The runner applies a shake additively (deltaBetween), so
// several shakes on one object stack and each returns the object to where it would be without it.
#pragma once

#include <functional>
#include <vector>

#include "platform/math.h"

namespace engine {

class Log;

struct ShakeSettings {
  float duration = 1.0f;             // seconds
  Vector3 strength{1.0f, 1.0f, 1.0f};  // largest offset per axis; an axis of 0 never moves
  int vibrato = 10;                  // shakes per second, at least 1
  float randomness = 90.0f;          // degrees, 0 to 180: deviation from straight back-and-forth
  bool snapping = false;             // offsets rounded to whole units
  bool fadeOut = true;               // strength falls linearly to 0 over the shake
};

// A random float drawn from [lo, hi] (both inclusive), supplied by the caller's seeded generator.
using RandomRange = std::function<float(float lo, float hi)>;

class ShakeOffsets {
 public:
  // Hard limit on the number of offset points, whatever vibrato × duration asks for.
  static constexpr int kMaxPoints = 100000;

  // A shake of no duration: offsetAt is always zero.
  ShakeOffsets() = default;
  // Precomputes max(2, round(vibrato × duration)) points (capped at kMaxPoints). Point i lies at
  // the end of segment i; the segments take equal time, so point i is reached at
  // (i + 1) / count × duration, and the last point is exactly zero.
  //
  // Directions: the first is random; each next one is the opposite of the one before turned by a
  // random angle of 0 to `randomness` degrees. Directions are unit vectors in the axes whose
  // strength is not 0 (a one-axis shake simply swings back and forth). Point i is the direction
  // scaled per axis by `strength` and, with fadeOut, by 1 - i / (count - 1).
  //
  // `random` is called the same number of times for every shake with the same point count and
  // active axes, so a seeded generator gives the same shake. Out-of-range settings are clamped
  // (vibrato to >= 1, randomness to 0..180; a non-finite or negative duration becomes 0, a
  // negative strength its size, a non-finite strength 0) and, with `log`, reported. Without a random source every draw takes the middle of its range.
  ShakeOffsets(const ShakeSettings& settings, const RandomRange& random, Log* log = nullptr);

  float duration() const { return duration_; }
  bool snapping() const { return snapping_; }
  // The precomputed points (empty for a shake of no duration); the last is zero.
  const std::vector<Vector3>& points() const { return points_; }

  // Offset at `elapsed` seconds: zero at and before 0 and at and after the duration, linear
  // between points in between (rounded per axis with snapping). NaN counts as 0.
  Vector3 offsetAt(float elapsed) const;
  // offsetAt(t1) - offsetAt(t0): what to add to the position when time moves from t0 to t1.
  Vector3 deltaBetween(float t0, float t1) const;

 private:
  float duration_ = 0.0f;
  bool snapping_ = false;
  std::vector<Vector3> points_;
};

}  // namespace engine
