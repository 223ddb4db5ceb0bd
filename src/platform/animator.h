// Animators: parameters by name (bool, float, int, trigger) that game code sets and reads, and a
// small state machine of timed states whose events call methods of the object's components.
//
// Headless there are no poses: a state is a name, a length in seconds, looping or not, and a list
// of events (a time in the state and a method name, with an optional argument). Transitions move
// from a state (or from any state) to another when a parameter condition holds; a trigger is
// consumed by the transition it fires. A non-looping state that reaches its end goes on to its
// `next` state when it names one. Every parameter change is recorded with its time.
//
// An event calls the method by name on every component of the animator's object whose class has
// it (logged when none has). Time runs scaled by default (`unscaledTime` for menus), times the
// animator's speed. A disabled animator stands still; enabling it again (or Restart) puts it back
// in its default state at time 0 with its parameters kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace engine {

struct AnimationEvent {
  float time = 0;  // seconds into the state
  std::string method;
  MethodArg arg;
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;
  std::string next;     // entered when a non-looping state ends ("" stays at the end)
  std::vector<AnimationEvent> events;
};

struct AnimatorTransition {
  enum class Condition { Trigger, IsTrue, IsFalse, Greater, Less, Equals, NotEqual };
  std::string from;  // "" from any state (but never from `to` itself)
  std::string to;
  std::string parameter;
  Condition condition = Condition::Trigger;
  float threshold = 0;
};

template <>
struct FieldTraits<AnimationEvent> {
  static void copy(AnimationEvent& d, const AnimationEvent& s, const RefRemap&) { d = s; }
  static std::string dump(const AnimationEvent& e) { return FormatFloat(e.time) + ":" + e.method + "(" + DescribeArg(e.arg) + ")"; }
};
template <>
struct FieldTraits<AnimatorState> {
  static void copy(AnimatorState& d, const AnimatorState& s, const RefRemap&) { d = s; }
  static std::string dump(const AnimatorState& s);
};
template <>
struct FieldTraits<AnimatorTransition> {
  static void copy(AnimatorTransition& d, const AnimatorTransition& s, const RefRemap&) { d = s; }
  static std::string dump(const AnimatorTransition& t);
};

class Animator final : public Component {
  ENGINE_COMPONENT(Animator)
 public:
  enum class ParamKind { Bool, Float, Int, Trigger };
  struct Change {
    std::string name;
    ParamKind kind;
    float value;  // bools and triggers as 0 / 1
    double time;  // game time
    std::uint64_t frame;
  };

  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // "" the first state
  float speed = 1.0f;
  bool unscaledTime = false;
  // Whether the played motion moves the object (recorded only: headless animation moves nothing).
  bool applyRootMotion = true;

  // Parameters are made on first set; a set of another kind than the parameter has is refused
  // (logged). Reading an unknown parameter gives false / 0 (logged once).
  void SetBool(std::string_view name, bool v);
  void SetFloat(std::string_view name, float v);
  void SetInteger(std::string_view name, int v);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool IsTriggerSet(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // The changes in order, the latest ones: a long run keeps at least the last kChangesKept (the
  // older ones are let go, so that a parameter set every frame does not grow the record without
  // end); changesOf gives those of one parameter.
  static constexpr std::size_t kChangesKept = 512;
  const std::vector<Change>& changes() const { return changes_; }
  std::vector<Change> changesOf(std::string_view name) const;

  const std::string& currentState() const { return current_; }
  // Seconds into the state (into the current loop of a looping state).
  float stateTime() const { return stateTime_; }
  // Time in the state over its length (counting the loops done).
  float normalizedTime() const;
  // Jumps into a state (at a fraction of its length); false (logged) for an unknown state.
  bool Play(std::string_view state, float normalizedTime = 0.0f);
  // Back to the default state at time 0; pending triggers are cleared, parameters kept.
  void Restart();

  void OnEnable() override;
  void Update() override;

  static void Describe(Describer<Animator>& d) {
    d.field("states", &Animator::states)
        .field("applyRootMotion", &Animator::applyRootMotion)
        .field("transitions", &Animator::transitions)
        .field("defaultState", &Animator::defaultState)
        .field("speed", &Animator::speed)
        .field("unscaledTime", &Animator::unscaledTime);
  }

 private:
  struct Param {
    std::string name;
    ParamKind kind;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  Param* param(std::string_view name);
  const Param* param(std::string_view name) const;
  Param* paramForSet(std::string_view name, ParamKind kind);
  void note(const Param& p);
  const AnimatorState* state(std::string_view name) const;
  bool tryTransitions();
  void enter(const std::string& name, float at);
  void fireEvents(const AnimatorState& s, float from, float to, bool includeFrom);
  void callEvent(const AnimationEvent& e);

  std::vector<Param> params_;
  std::vector<Change> changes_;
  std::string current_;
  float stateTime_ = 0;
  double loopsDone_ = 0;
  bool begun_ = false;
  mutable std::vector<std::string> reportedUnknown_;
};

}  // namespace engine
