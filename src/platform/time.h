// Game time. Headless runs advance a fixed 1/60 s of real time per frame, so runs repeat exactly.
#pragma once

#include <cstdint>

namespace engine {

class Log;

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;  // one physics step, in scaled seconds
  static constexpr float kFrameRealSeconds = 1.0f / 60.0f;

  // Scaled seconds since start (as of this frame). Inside a physics step: the step's time.
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  // Scaled seconds of this frame (inside a physics step: the fixed step).
  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  double unscaledTime() const { return unscaledTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double fixedTime() const { return fixedTime_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  double realtimeSinceStartup() const { return unscaledTime_; }
  double timeSinceLevelLoad() const { return time_ - levelLoadTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  float timeScale() const { return timeScale_; }
  // 0 freezes all scaled work (physics, scaled waits, scaled tweens); negative values are refused.
  void setTimeScale(float s);
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // The engine's frame loop.
  void beginFrame(float realDelta);
  // Returns how many physics steps this frame owes (capped) and consumes them.
  int takeFixedSteps();
  void beginFixedStep() { inFixedStep_ = true; }
  void endFixedStep() {
    fixedTime_ += kFixedDeltaTime;
    inFixedStep_ = false;
  }
  void endFrame() { ++frameCount_; }
  void markLevelLoaded() { levelLoadTime_ = time_; }
  void setLog(Log* log) { log_ = log; }

 private:
  double time_ = 0;
  float deltaTime_ = 0;
  double unscaledTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double fixedTime_ = 0;
  double accumulator_ = 0;
  double levelLoadTime_ = 0;
  float timeScale_ = 1;
  int targetFrameRate_ = -1;
  std::uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
  Log* log_ = nullptr;
};

}  // namespace engine
