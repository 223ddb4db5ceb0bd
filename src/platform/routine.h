// Timed routines: C++20 coroutines that wait in game time and resume in the frame loop.
//
//   engine::Routine Door::openNum() {
//     fade();                                       // first step: runs inside StartCoroutine
//     co_await engine::WaitForSeconds(0.3f);        // scaled seconds
//     gameObject()->SetActive(false);
//   }
//
// A routine is started on a component (its host) by name or directly, and its first step runs
// inside the starting call, up to its first wait. Waits:
//   WaitForSeconds(s)          scaled seconds; s <= 0 resumes on the next frame, never the same one
//   WaitForSecondsRealtime(s)  real seconds
//   NextFrame()                the next frame's routine pass
//   WaitForEndOfFrame()        this frame's end-of-frame phase
//   WaitForFixedUpdate()       right after the next physics step
//   WaitUntil(f) / WaitWhile(f) checked in every routine pass
//   co_await coroutineHandle    until that started routine has ended
//   co_await asyncOperation     until a scene load has finished
//   co_await otherRoutine()     starts it on the same host and waits for it to end
// A routine ends when it returns, when stopped (by name, or all of its host's), when its host
// object is deactivated or destroyed, or when its scene unloads. An exception thrown by a step is
// logged and ends only that routine. Disabling the host component does not end its routines.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;

enum class WaitKind : std::uint8_t {
  None,        // running (first step) or just created
  Seconds,     // scaled time
  Realtime,    // unscaled time
  NextFrame,
  EndOfFrame,
  FixedUpdate,
  Until,       // a condition that must turn true
  Routine,     // another routine must end
  Operation,   // an async operation must finish
};

struct WaitState {
  WaitState(WaitKind k = WaitKind::None, double s = 0) : kind(k), seconds(s) {}
  WaitKind kind = WaitKind::None;
  double seconds = 0;                    // for Seconds/Realtime: the delay asked for
  std::function<bool()> condition;       // for Until
  std::uint64_t routineSerial = 0;       // for Routine
  std::shared_ptr<AsyncOperation> operation;  // for Operation
};

class Routine;

namespace detail {
struct RoutinePromise {
  WaitState wait;
  std::exception_ptr error;
  // A nested routine handed to co_await, which the scheduler starts on the same host.
  std::coroutine_handle<RoutinePromise> nested{};

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  // Every wait is an awaitable that writes its WaitState and suspends.
  struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
  };
  WaitAwaiter await_transform(WaitState w) { return {std::move(w)}; }
  WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> op) {
    WaitState w{WaitKind::Operation};
    w.operation = std::move(op);
    return {std::move(w)};
  }
  struct NestedAwaiter {
    std::coroutine_handle<RoutinePromise> child;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
      h.promise().nested = child;
      h.promise().wait = WaitState{WaitKind::Routine};
    }
    void await_resume() const noexcept {}
  };
  NestedAwaiter await_transform(Routine&& r);
};
}  // namespace detail

// The return type of a routine function. Owns the coroutine until it is started.
class Routine {
 public:
  using promise_type = detail::RoutinePromise;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  explicit operator bool() const { return static_cast<bool>(h_); }
  // Hands the coroutine over to the scheduler.
  Handle release() { return std::exchange(h_, {}); }

 private:
  Handle h_{};
};

inline Routine detail::RoutinePromise::get_return_object() {
  return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}
inline detail::RoutinePromise::NestedAwaiter detail::RoutinePromise::await_transform(Routine&& r) {
  return {r.release()};
}

// Waits. Each is a value that a routine awaits with co_await.
inline WaitState WaitForSeconds(double scaledSeconds) { return {WaitKind::Seconds, scaledSeconds}; }
inline WaitState WaitForSecondsRealtime(double seconds) { return {WaitKind::Realtime, seconds}; }
inline WaitState NextFrame() { return {WaitKind::NextFrame}; }
inline WaitState WaitForEndOfFrame() { return {WaitKind::EndOfFrame}; }
inline WaitState WaitForFixedUpdate() { return {WaitKind::FixedUpdate}; }
inline WaitState WaitUntil(std::function<bool()> condition) {
  WaitState w{WaitKind::Until};
  w.condition = std::move(condition);
  return w;
}
inline WaitState WaitWhile(std::function<bool()> condition) {
  return WaitUntil([c = std::move(condition)] { return !c(); });
}

// A started routine. Awaiting it waits for it to end; `running()` tells whether it still runs.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::uint64_t serial) : serial_(serial) {}
  std::uint64_t serial() const { return serial_; }
  explicit operator bool() const { return serial_ != 0; }
  bool running() const;
  operator WaitState() const {
    WaitState w{WaitKind::Routine};
    w.routineSerial = serial_;
    return w;
  }

 private:
  std::uint64_t serial_ = 0;
};

}  // namespace engine
