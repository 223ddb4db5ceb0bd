/*
 * Turns shake settings into a fixed list of offsets once, then answers time queries by
 * interpolating in it. The constructor repairs bad settings, picks the point count and draws a
 * direction for each point but the last, which stays zero so that the shake ends where it began.
 * offsetAt reads the list without changing it, so queries may come in any order, and deltaBetween
 * is built on it.
 */
#include "platform/shake.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/log.h"

namespace engine {
namespace {

// A draw from the caller's generator, kept inside [lo, hi] whatever the generator returns.
float Draw(const RandomRange& random, float lo, float hi) {
  // Without a generator the direction draws are 0, so the shake starts along the first active axis
  // and swings straight back and forth.
  if (!random) return (lo + hi) * 0.5f;
  float v = random(lo, hi);
  if (!(v >= lo)) return lo;  // also NaN
  return v > hi ? hi : v;
}

// Keeps only the active axes of `v`.
Vector3 Mask(Vector3 v, const std::array<bool, 3>& active) {
  for (int a = 0; a < 3; ++a)
    if (!active[static_cast<std::size_t>(a)]) v[a] = 0.0f;
  return v;
}

// A unit vector in the active axes; `fallback` when the draw is degenerate.
Vector3 UnitOrFallback(Vector3 v, Vector3 fallback) {
  float m = v.magnitude();
  return m > 1e-4f ? v / m : fallback;
}

}  // namespace

ShakeOffsets::ShakeOffsets(const ShakeSettings& settings, const RandomRange& random, Log* log)
    : snapping_(settings.snapping) {
  auto report = [log](const std::string& text) {
    if (log) log->error("Shake: " + text);
  };
  float duration = settings.duration;
  if (!std::isfinite(duration) || duration < 0.0f) {
    report("duration " + FormatFloat(duration) + " is not a time, the shake does nothing");
    duration = 0.0f;
  }
  Vector3 strength = settings.strength;
  bool strengthFixed = false;
  for (int a = 0; a < 3; ++a) {
    if (!std::isfinite(strength[a]) || strength[a] < 0.0f) {
      // A strength of -2 becomes 2; NaN and infinity become 0, which switches the axis off.
      strength[a] = std::isfinite(strength[a]) ? std::fabs(strength[a]) : 0.0f;
      strengthFixed = true;
    }
  }
  if (strengthFixed)
    report("strength " + ToString(settings.strength) + " must be finite and not negative, using " +
           ToString(strength));
  int vibrato = settings.vibrato;
  if (vibrato < 1) {
    report("vibrato " + std::to_string(vibrato) + " is below 1, using 1");
    vibrato = 1;
  }
  float randomness = settings.randomness;
  // Written as a negated range test so that NaN fails it too; std::clamp alone would not repair
  // NaN.
  if (!(randomness >= 0.0f && randomness <= 180.0f)) {
    report("randomness " + FormatFloat(randomness) + " outside 0..180, clamped");
    randomness = std::isnan(randomness) ? 0.0f : std::clamp(randomness, 0.0f, 180.0f);
  }
  if (!random) report("no random source, the shake is not random");
  duration_ = duration;
  if (duration_ <= 0.0f) return;

  // Computed and clamped as double, because the product can exceed what an int holds. Vibrato 10
  // over 1 second gives 10 points; over 0.1 seconds it gives 1, raised to 2: one offset and the
  // closing zero.
  const double wanted = std::round(static_cast<double>(vibrato) * static_cast<double>(duration_));
  int count = static_cast<int>(std::clamp(wanted, 2.0, static_cast<double>(kMaxPoints)));
  if (wanted > kMaxPoints) report("vibrato × duration asks for too many points, capped");

  std::array<bool, 3> active{strength.x != 0.0f, strength.y != 0.0f, strength.z != 0.0f};
  Vector3 firstAxis{};
  int activeCount = 0;
  for (int a = 0; a < 3; ++a) {
    if (!active[static_cast<std::size_t>(a)]) continue;
    if (activeCount == 0) firstAxis[a] = 1.0f;
    ++activeCount;
  }

  points_.assign(static_cast<std::size_t>(count), Vector3{});
  Vector3 dir{};
  const float maxTurn = randomness * kDeg2Rad;
  for (int i = 0; i + 1 < count; ++i) {
    // Three draws for the direction, one for the angle: the same number for every point.
    Vector3 r{Draw(random, -1.0f, 1.0f), Draw(random, -1.0f, 1.0f), Draw(random, -1.0f, 1.0f)};
    float angle = Draw(random, 0.0f, maxTurn);
    // Comes after the draws, so a shake without active axes uses up as many random numbers as any
    // other of its point count.
    if (activeCount == 0) continue;
    if (i == 0) {
      dir = UnitOrFallback(Mask(r, active), firstAxis);
    } else {
      const Vector3 back = -dir;
      // Turn `back` towards a random perpendicular direction within the active axes.
      Vector3 w = Mask(r, active);
      // Removes the part of w along `back`, leaving a sideways direction. Mixed by cosine and
      // sine, an angle of 0 gives `back`, 90 degrees pure sideways and 180 degrees the previous
      // direction again.
      w -= back * Vector3::Dot(w, back);
      float wm = w.magnitude();
      if (wm > 1e-4f) {
        dir = back * std::cos(angle) + w / wm * std::sin(angle);
        dir = UnitOrFallback(dir, back);
      } else {
        dir = back;  // one active axis, or a draw along `back`: straight back
      }
    }
    // With 10 points the factor runs from 1 at i = 0 to 1/9 at i = 8. The count is at least 2, so
    // the divisor is not 0.
    const float fade = settings.fadeOut
                           ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1)
                           : 1.0f;
    Vector3 p = Vector3::Scale(dir, strength) * fade;
    if (snapping_) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
    points_[static_cast<std::size_t>(i)] = p;
  }
}

Vector3 ShakeOffsets::offsetAt(float elapsed) const {
  if (points_.empty() || !(elapsed > 0.0f) || elapsed >= duration_) return Vector3{};
  const float segments = static_cast<float>(points_.size());
  // With 10 points over 1 second, elapsed 0.25 gives x = 2.5: segment 2, halfway from points_[1]
  // to points_[2]. Segment 0 starts from zero.
  const float x = elapsed / duration_ * segments;  // in [0, count)
  int seg = std::clamp(static_cast<int>(x), 0, static_cast<int>(points_.size()) - 1);
  const float f = std::clamp(x - static_cast<float>(seg), 0.0f, 1.0f);
  const Vector3 a = seg == 0 ? Vector3{} : points_[static_cast<std::size_t>(seg) - 1];
  const Vector3 b = points_[static_cast<std::size_t>(seg)];
  Vector3 o = a + (b - a) * f;
  // Rounded again, since a position between two whole-unit points is fractional.
  if (snapping_) o = {std::round(o.x), std::round(o.y), std::round(o.z)};
  return o;
}

// Successive deltas cancel in between, so steps from 0 to the duration or beyond add up to zero,
// apart from float rounding.
Vector3 ShakeOffsets::deltaBetween(float t0, float t1) const { return offsetAt(t1) - offsetAt(t0); }

}  // namespace engine
