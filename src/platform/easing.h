// Easing functions for tweens: each maps the linear fraction of a tween's time, 0 to 1, to the
// eased fraction of its change. Pure maths; the tween runner owns time and targets.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

class Log;

// The classic Penner set, in the order tweens name them.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased fraction at `t`. `t` is clamped to [0, 1] (NaN counts as 0); the result is exactly 0 at
// t = 0 and exactly 1 at t = 1 for every ease. Back eases use `overshoot` (InOutBack scales it by
// 1.525). Elastic eases have amplitude 1 and use `period`, or 0.3 (In, Out) / 0.45 (InOut) when
// `period` is 0 or less. An ease value outside the enum behaves as Linear.
float Evaluate(Ease e, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

// Exact, case-sensitive names: "Linear", "InSine", ..., "InOutBounce". An unknown name gives
// nullopt and, when `log` is given, an error line naming it.
std::optional<Ease> EaseFromName(std::string_view name, Log* log = nullptr);
// The name of an ease; "Unknown" for a value outside the enum.
const char* EaseName(Ease e);

}  // namespace engine
