/*
 * Keeps keys sorted by time with no two at the same time, and evaluates the curve between them.
 * Construction and the preset curves all insert through addKey, so Evaluate can rely on that order
 * for its binary search and on a non-zero interval for its division.
 */
#include "platform/curve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/math.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, Log* log) {
  keys_.reserve(keys.size());
  // Of several keys with the same time, the first in the input stays and the later ones are
  // refused.
  for (const Keyframe& k : keys) addKey(k, log);
}

int AnimationCurve::addKey(Keyframe key, Log* log) {
  if (!std::isfinite(key.time) || !std::isfinite(key.value) || std::isnan(key.inTangent) ||
      std::isnan(key.outTangent)) {
    if (log)
      log->error("AnimationCurve: refused a key with a non-finite time, value or tangent (time " +
                 FormatFloat(key.time) + ", value " + FormatFloat(key.value) + ")");
    return -1;
  }
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) {
    if (log) log->error("AnimationCurve: a key at time " + FormatFloat(key.time) + " already exists");
    return -1;
  }
  // Keys after the new one move up by one, so indices returned earlier may no longer fit.
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

bool AnimationCurve::removeKey(int index, Log* log) {
  if (index < 0 || static_cast<std::size_t>(index) >= keys_.size()) {
    if (log)
      log->error("AnimationCurve: no key " + std::to_string(index) + " to remove (curve has " +
                 std::to_string(keys_.size()) + " keys)");
    return false;
  }
  keys_.erase(keys_.begin() + index);
  return true;
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  const Keyframe& first = keys_.front();
  const Keyframe& last = keys_.back();
  if (std::isnan(t) || t <= first.time) return first.value;
  if (t >= last.time) return last.value;

  // First key strictly after t; there is one, and one at or before t.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), t,
                             [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& k1 = *hi;
  const Keyframe& k0 = *(hi - 1);
  // This must come before the cubic: at k0's own time the tangent's weight is 0, and 0 times
  // infinity is NaN.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

  const float dt = k1.time - k0.time;
  const float s = (t - k0.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // EaseInOut(0, 0, 2, 10) at t = 0.5 has s = 0.25 and h01 = 0.15625, which gives 1.5625.
  return h00 * k0.value + h10 * k0.outTangent * dt + h01 * k1.value + h11 * k1.inTangent * dt;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // With t0 equal to t1 the second key is refused without a log line, leaving one key and the
  // value v0 everywhere.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  AnimationCurve c;
  c.addKey({t0, v0, slope, slope});
  c.addKey({t1, v1, slope, slope});
  return c;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  AnimationCurve c;
  c.addKey({t0, v0, 0, 0});
  c.addKey({t1, v1, 0, 0});
  return c;
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
  AnimationCurve c;
  c.addKey({t0, v, 0, 0});
  c.addKey({t1, v, 0, 0});
  return c;
}

}  // namespace engine
