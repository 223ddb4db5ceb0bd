/*
 * Turns each frame's real time into scaled time plus a debt of fixed physics steps: beginFrame
 * fills the accumulator, and takeFixedSteps, called after it, pays the debt off in whole steps.
 */
#include "platform/time.h"

#include <cmath>

#include "platform/log.h"

namespace engine {

void Time::setTimeScale(float s) {
  // The negated test also refuses NaN, which fails every comparison.
  if (!(s >= 0) || !std::isfinite(s)) {
    if (log_) log_->error("time scale " + std::to_string(s) + " refused: it must be 0 or more");
    return;
  }
  timeScale_ = s;
}

void Time::beginFrame(float realDelta) {
  unscaledDeltaTime_ = realDelta;
  unscaledTime_ += realDelta;
  deltaTime_ = realDelta * timeScale_;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
}

int Time::takeFixedSteps() {
  // A small tolerance keeps 0.02-second steps from slipping a frame through rounding.
  constexpr double kTolerance = 1e-7;
  constexpr int kMaxStepsPerFrame = 8;
  int steps = 0;
  while (accumulator_ + kTolerance >= kFixedDeltaTime && steps < kMaxStepsPerFrame) {
    accumulator_ -= kFixedDeltaTime;
    ++steps;
  }
  // A 0.5 s frame owes 25 steps: 8 run and the 0.34 s left is forgotten.
  if (steps == kMaxStepsPerFrame && accumulator_ > kFixedDeltaTime) accumulator_ = 0;  // drop a backlog
  return steps;
}

}  // namespace engine
