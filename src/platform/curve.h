// Keyframed animation curves as a scene editor draws them: keys sorted by time, cubic Hermite
// segments shaped by the keys' tangents, flat beyond the first and last key.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/reflection.h"

namespace engine {

class Log;

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope (value per unit time) arriving at the key
  float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are sorted. Keys rejected by addKey are dropped (and logged).
  explicit AnimationCurve(std::vector<Keyframe> keys, Log* log = nullptr);

  // Value at time `t`:
  // - empty curve: 0; one key: that key's value;
  // - before the first key / after the last key: the first / last key's value;
  // - between keys k0 and k1: cubic Hermite with k0.outTangent and k1.inTangent, each scaled by
  //   the interval length; if either of those tangents is infinite the segment is stepped and
  //   holds k0's value up to (not including) k1's time.
  // A NaN `t` evaluates to the first key's value.
  float Evaluate(float t) const;

  // Inserts a key keeping the keys in time order and returns its index. A key whose time or value
  // is not finite, whose tangent is NaN, or whose time equals an existing key's time is refused:
  // returns -1 and, with `log`, writes an error line. Infinite tangents are allowed (stepped keys).
  int addKey(Keyframe key, Log* log = nullptr);
  // Removes the key at `index`; false (and a logged line) when there is no such key.
  bool removeKey(int index, Log* log = nullptr);

  const std::vector<Keyframe>& keys() const { return keys_; }
  std::size_t length() const { return keys_.size(); }

  // Straight line from (t0, v0) to (t1, v1): both tangents are the slope.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // S-curve from (t0, v0) to (t1, v1): both tangents 0.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  // Flat at `v` from t0 to t1.
  static AnimationCurve Constant(float t0, float t1, float v);

 private:
  std::vector<Keyframe> keys_;
};

// A curve field is copied whole on clone and dumped by its size.
template <>
struct FieldTraits<AnimationCurve> {
  static void copy(AnimationCurve& d, const AnimationCurve& s, const RefRemap&) { d = s; }
  static std::string dump(const AnimationCurve& c) { return "curve of " + std::to_string(c.length()) + " keys"; }
};

}  // namespace engine
