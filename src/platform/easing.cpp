/*
 * Maps a tween's time fraction to an eased fraction through one switch, with helpers for the
 * bounce and elastic curves. The ends are settled before the switch, so the formulas see t
 * strictly between 0 and 1. A table of names, indexed by the enum's value, serves the look-ups in
 * both directions. Nothing here keeps state between calls.
 */
#include "platform/easing.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/math.h"

namespace engine {
namespace {

constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Must follow the enum's order: EaseFromName casts an index straight to Ease, and EaseName indexes
// by the value. Too many names fail to compile, but one too few leaves a null pointer in the last
// slot.
constexpr std::array<const char*, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

// Four parabolas of equal steepness, each shifted to its own centre. Neighbours meet at 1, where t
// is 1/d, 2/d and 2.5/d. For t = 0.5 the second applies: the shifted t is about -0.045, giving
// 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The out curve with both time and value mirrored.
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Elastic with amplitude 1: the phase shift is a quarter period.
float InElastic(float t, float p) {
  // A quarter period makes the sine -1 at shifted time 0, so the curve ends at 1.
  float s = p / 4.0f;
  t -= 1.0f;
  return -(std::exp2(10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float p) {
  float s = p / 4.0f;
  return std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float p) {
  float s = p / 4.0f;
  // Time now runs from -1 to 1, and both halves give 0.5 at the middle.
  t = t * 2.0f - 1.0f;
  if (t < 0.0f) return -0.5f * std::exp2(10.0f * t) * std::sin((t - s) * kTwoPi / p);
  return 0.5f * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

}  // namespace

float Evaluate(Ease e, float t, float overshoot, float period) {
  // Both ends are exact for every ease, whatever rounding the formulas do in between.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = overshoot;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad:
      if (t < 0.5f) return 2.0f * t * t;
      // Distance left to the end: t = 0.75 becomes 0.25, giving 1 - 2 * 0.0625 = 0.875.
      t = 1.0f - t;
      return 1.0f - 2.0f * t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: t -= 1.0f; return t * t * t + 1.0f;
    case Ease::InOutCubic:
      if (t < 0.5f) return 4.0f * t * t * t;
      // Maps the second half to -1..0: t = 0.75 becomes -0.5, giving 0.5 * -0.125 + 1 = 0.9375.
      t = 2.0f * t - 2.0f;
      return 0.5f * t * t * t + 1.0f;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: t -= 1.0f; return 1.0f - t * t * t * t;
    case Ease::InOutQuart:
      if (t < 0.5f) return 8.0f * t * t * t * t;
      t = 2.0f * t - 2.0f;
      return 1.0f - 0.5f * t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: t -= 1.0f; return t * t * t * t * t + 1.0f;
    case Ease::InOutQuint:
      if (t < 0.5f) return 16.0f * t * t * t * t * t;
      t = 2.0f * t - 2.0f;
      return 0.5f * t * t * t * t * t + 1.0f;
    // Close to t = 0 this is about 0.001, not 0; the early return supplies the exact start.
    case Ease::InExpo: return std::exp2(10.0f * (t - 1.0f));
    case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      if (t < 0.5f) return 0.5f * std::exp2(20.0f * t - 10.0f);
      return 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: t -= 1.0f; return std::sqrt(1.0f - t * t);
    case Ease::InOutCirc:
      t *= 2.0f;
      if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
      t -= 2.0f;
      return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
    // Negative while t < s / (s + 1), about 0.63 with the default overshoot, so the value dips
    // below 0 first.
    case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: t -= 1.0f; return t * t * ((s + 1.0f) * t + s) + 1.0f;
    case Ease::InOutBack: {
      const float s2 = s * 1.525f;
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * (t * t * ((s2 + 1.0f) * t - s2));
      t -= 2.0f;
      return 0.5f * (t * t * ((s2 + 1.0f) * t + s2) + 2.0f);
    }
    // The helpers divide by the period, so it must not be 0; the comparison also sends NaN to the
    // default.
    case Ease::InElastic: return InElastic(t, period > 0.0f ? period : 0.3f);
    case Ease::OutElastic: return OutElastic(t, period > 0.0f ? period : 0.3f);
    case Ease::InOutElastic: return InOutElastic(t, period > 0.0f ? period : 0.45f);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return 0.5f * InBounce(2.0f * t);
      return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
  }
  return t;
}

std::optional<Ease> EaseFromName(std::string_view name, Log* log) {
  for (int i = 0; i < kEaseCount; ++i)
    if (name == kNames[static_cast<std::size_t>(i)]) return static_cast<Ease>(i);
  if (log) log->error("Unknown ease name \"" + std::string(name) + "\"");
  return std::nullopt;
}

const char* EaseName(Ease e) {
  const int i = static_cast<int>(e);
  if (i < 0 || i >= kEaseCount) return "Unknown";
  return kNames[static_cast<std::size_t>(i)];
}

}  // namespace engine
