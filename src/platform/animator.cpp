/*
 * Runs a state machine of timed states, driven by named parameters. The setters make or change an
 * entry in params_ and record it in changes_. Each frame Update first lets tryTransitions move
 * between states on those values, then advances stateTime_ and has fireEvents call what lies in
 * the time just passed. An event handler may change the state, disable the animator or destroy it,
 * so the code checks where it stands after such calls before it goes on.
 */
#include "platform/animator.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator);

std::string FieldTraits<AnimatorState>::dump(const AnimatorState& s) {
  std::string out = "\"" + s.name + "\" " + FormatFloat(s.length) + " s" + (s.loop ? " loop" : "");
  if (!s.next.empty()) out += " -> \"" + s.next + "\"";
  if (!s.events.empty()) out += " " + FieldTraits<std::vector<AnimationEvent>>::dump(s.events);
  return out;
}

std::string FieldTraits<AnimatorTransition>::dump(const AnimatorTransition& t) {
  // The order is that of AnimatorTransition::Condition, whose number is the index here. From index
  // 3 on the conditions are comparisons and print their threshold as well.
  static const char* names[] = {"trigger", "true", "false", ">", "<", "==", "!="};
  const auto i = static_cast<std::size_t>(t.condition);
  return "\"" + (t.from.empty() ? std::string("any") : t.from) + "\" -> \"" + t.to + "\" when " + t.parameter + " " +
         (i < 7 ? names[i] : "?") + (i >= 3 ? " " + FormatFloat(t.threshold) : std::string());
}

namespace {
const char* KindName(Animator::ParamKind k) {
  switch (k) {
    case Animator::ParamKind::Bool: return "bool";
    case Animator::ParamKind::Float: return "float";
    case Animator::ParamKind::Int: return "int";
    case Animator::ParamKind::Trigger: return "trigger";
  }
  return "?";
}
// Two transitions that lead back to each other, such as A to B and B to A on a bool that stays
// true, would otherwise keep Update in an endless loop.
constexpr int kMaxTransitionsPerFrame = 8;
// Bounds the work of fireEvents when a very short loop meets a long step: with a length of 0.001 s
// and a step of 2 s, about 2000 loops pass, and events beyond the first thousand or so are
// skipped.
constexpr int kMaxLoopsPerFrame = 1000;
}  // namespace

// ---- parameters ----

Animator::Param* Animator::param(std::string_view name) {
  for (Param& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

const Animator::Param* Animator::param(std::string_view name) const {
  for (const Param& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

// Finds the parameter or makes it, and the first set fixes its kind. The pointer leads into
// params_ and may dangle once another parameter is added, so callers use it at once and do not
// keep it.
Animator::Param* Animator::paramForSet(std::string_view name, ParamKind kind) {
  if (name.empty()) {
    log().error("animator of " + describe() + ": a parameter without a name is refused");
    return nullptr;
  }
  if (Param* p = param(name)) {
    if (p->kind == kind) return p;
    log().error("animator of " + describe() + ": parameter \"" + std::string(name) + "\" is a " + KindName(p->kind) +
                ", not a " + KindName(kind));
    return nullptr;
  }
  params_.push_back({std::string(name), kind});
  return &params_.back();
}

void Animator::note(const Param& p) {
  float v = 0;
  switch (p.kind) {
    case ParamKind::Bool:
    case ParamKind::Trigger: v = p.b ? 1.0f : 0.0f; break;
    case ParamKind::Float: v = p.f; break;
    case ParamKind::Int: v = static_cast<float>(p.i); break;
  }
  // With 512 kept, the record grows to 1024 entries; the next change drops the oldest 512 and
  // becomes number 513.
  if (changes_.size() >= 2 * kChangesKept)  // let the older half go at once, not one a set
    changes_.erase(changes_.begin(), changes_.begin() + static_cast<std::ptrdiff_t>(kChangesKept));
  changes_.push_back({p.name, p.kind, v, time().time(), time().frameCount()});
}

void Animator::SetBool(std::string_view name, bool v) {
  if (Param* p = paramForSet(name, ParamKind::Bool)) {
    p->b = v;
    note(*p);
  }
}

void Animator::SetFloat(std::string_view name, float v) {
  // A NaN makes each ordered or equal comparison false and NotEqual true, so it would upset the
  // transitions that test this parameter.
  if (std::isnan(v)) {
    log().error("animator of " + describe() + ": float \"" + std::string(name) + "\" refused: not a number");
    return;
  }
  if (Param* p = paramForSet(name, ParamKind::Float)) {
    p->f = v;
    note(*p);
  }
}

void Animator::SetInteger(std::string_view name, int v) {
  if (Param* p = paramForSet(name, ParamKind::Int)) {
    p->i = v;
    note(*p);
  }
}

void Animator::SetTrigger(std::string_view name) {
  if (Param* p = paramForSet(name, ParamKind::Trigger)) {
    p->b = true;
    note(*p);
  }
}

void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = paramForSet(name, ParamKind::Trigger)) {
    p->b = false;
    note(*p);
  }
}

namespace {
template <class P, class F>
auto ReadParam(const P* p, std::string_view name, Animator::ParamKind kind, std::vector<std::string>& reported,
               const Animator& a, F get) -> decltype(get(*p)) {
  if (p && p->kind == kind) return get(*p);
  std::string n(name);
  // Reported once per name, because game code may read the same missing parameter every frame.
  if (std::find(reported.begin(), reported.end(), n) == reported.end()) {
    reported.push_back(n);
    log().error("animator of " + a.describe() + ": no " + KindName(kind) + " parameter \"" + n + "\"");
  }
  return decltype(get(*p)){};
}
}  // namespace

bool Animator::GetBool(std::string_view name) const {
  return ReadParam(param(name), name, ParamKind::Bool, reportedUnknown_, *this, [](const Param& p) { return p.b; });
}
float Animator::GetFloat(std::string_view name) const {
  return ReadParam(param(name), name, ParamKind::Float, reportedUnknown_, *this, [](const Param& p) { return p.f; });
}
int Animator::GetInteger(std::string_view name) const {
  return ReadParam(param(name), name, ParamKind::Int, reportedUnknown_, *this, [](const Param& p) { return p.i; });
}
bool Animator::IsTriggerSet(std::string_view name) const {
  const Param* p = param(name);
  // Unlike the getters, an unknown name or another kind gives false without a log entry.
  return p && p->kind == ParamKind::Trigger && p->b;
}
bool Animator::HasParameter(std::string_view name) const { return param(name) != nullptr; }

std::vector<Animator::Change> Animator::changesOf(std::string_view name) const {
  std::vector<Change> out;
  for (const Change& c : changes_)
    if (c.name == name) out.push_back(c);
  return out;
}

// ---- states ----

const AnimatorState* Animator::state(std::string_view name) const {
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

float Animator::normalizedTime() const {
  const AnimatorState* s = state(current_);
  return s && s->length > 0 ? static_cast<float>(loopsDone_ + stateTime_ / s->length) : 1.0f;
}

void Animator::callEvent(const AnimationEvent& e) {
  // The receivers are gathered before the first call, since a called method may add or remove
  // components while the list is being walked. Each reference is checked again just before its own
  // call.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : gameObject()->components())
    if (c->isActiveAndEnabled() && c->type().findMethod(e.method)) receivers.emplace_back(c.get());
  if (receivers.empty()) {
    log().error("animation event '" + e.method + "' of state \"" + current_ + "\" has no receiver on " +
                gameObject()->describe());
    return;
  }
  for (const Ref<Component>& r : receivers)
    if (Component* c = r.get()) c->CallMethod(e.method, e.arg);
}

void Animator::fireEvents(const AnimatorState& s, float from, float to, bool includeFrom) {
  const ObjectId self = id();
  const std::string entered = current_;
  // The id is resolved first, so that no member is read when a handler has destroyed this
  // animator. A move to another state also ends the walk, as the remaining events belong to the
  // state that was left.
  auto stillHere = [&] { return Object::resolve(self) == this && isActiveAndEnabled() && current_ == entered; };
  const std::vector<AnimationEvent> events = s.events;  // a handler may change the states
  if (!s.loop || s.length <= 0) {
    for (const AnimationEvent& e : events) {
      // An event timed past the end is pulled back to it: at 1.5 s in a state of 1 s it fires at 1
      // s instead of being lost.
      const float t = std::min(e.time, std::max(0.0f, s.length));
      if ((includeFrom ? t >= from : t > from) && t <= to) {
        callEvent(e);
        if (!stillHere()) return;
      }
    }
    return;
  }
  const float len = s.length;
  // With a length of 1, from 0.9 and to 2.1, k runs from 0 to 2, and an event at 0.25 gives 0.25,
  // 1.25 and 2.25; only 1.25 lies in the span and fires.
  const int first = static_cast<int>(std::floor(from / len));
  const int last = std::min(first + kMaxLoopsPerFrame, static_cast<int>(std::floor(to / len)));
  for (int k = first; k <= last; ++k)
    for (const AnimationEvent& e : events) {
      // The remainder folds a time at or past the length into the loop, so an event at exactly the
      // length fires at the start of each loop.
      const float t = static_cast<float>(k) * len + std::fmod(std::max(0.0f, e.time), len);
      if ((includeFrom ? t >= from : t > from) && t <= to) {
        callEvent(e);
        if (!stillHere()) return;
      }
    }
}

void Animator::enter(const std::string& name, float at) {
  current_ = name;
  stateTime_ = std::max(0.0f, at);
  loopsDone_ = 0;
  // The span is a single point with its start included, so events at exactly the entry time fire
  // now. Update leaves the start of its span out, which keeps them from firing twice.
  if (const AnimatorState* s = state(name)) fireEvents(*s, stateTime_, stateTime_, true);
}

bool Animator::Play(std::string_view name, float nt) {
  const AnimatorState* s = state(name);
  if (!s) {
    log().error("animator of " + describe() + ": no state \"" + std::string(name) + "\"");
    return false;
  }
  begun_ = true;
  // A fraction of 0.5 in a state of 2 s starts at 1 s, and events before that point are not
  // called. An infinite or NaN fraction counts as 0.
  enter(s->name, (std::isfinite(nt) ? nt : 0.0f) * s->length);
  return true;
}

void Animator::Restart() {
  // Triggers are cleared without a note, so changes_ does not show it.
  for (Param& p : params_)
    if (p.kind == ParamKind::Trigger) p.b = false;
  begun_ = true;
  std::string start = defaultState;
  if (start.empty() && !states.empty()) start = states.front().name;
  if (!start.empty() && !state(start)) {
    log().error("animator of " + describe() + ": the default state \"" + start + "\" does not exist");
    // Without a valid default the animator has no current state; a transition from any state can
    // still lead it into one.
    start.clear();
  }
  current_.clear();
  stateTime_ = 0;
  if (!start.empty()) enter(start, 0);
}

bool Animator::tryTransitions() {
  // List order is priority: the first transition whose condition holds and whose target exists is
  // taken.
  for (const AnimatorTransition& t : transitions) {
    if (!t.from.empty() && t.from != current_) continue;
    // Without this, a condition that stays true would enter the same state again and again, each
    // time from 0.
    if (t.to == current_ && t.from.empty()) continue;
    Param* p = param(t.parameter);
    // A parameter exists only after its first set, so even IsFalse does not hold for one that was
    // never set.
    if (!p) continue;
    bool holds = false;
    const float v = p->kind == ParamKind::Int ? static_cast<float>(p->i) : p->f;
    switch (t.condition) {
      case AnimatorTransition::Condition::Trigger: holds = p->kind == ParamKind::Trigger && p->b; break;
      case AnimatorTransition::Condition::IsTrue: holds = p->kind == ParamKind::Bool && p->b; break;
      case AnimatorTransition::Condition::IsFalse: holds = p->kind == ParamKind::Bool && !p->b; break;
      case AnimatorTransition::Condition::Greater: holds = v > t.threshold; break;
      case AnimatorTransition::Condition::Less: holds = v < t.threshold; break;
      case AnimatorTransition::Condition::Equals: holds = v == t.threshold; break;
      case AnimatorTransition::Condition::NotEqual: holds = v != t.threshold; break;
    }
    if (!holds) continue;
    if (t.condition == AnimatorTransition::Condition::Trigger) p->b = false;  // consumed
    if (!state(t.to)) {
      log().error("animator of " + describe() + ": a transition leads to the unknown state \"" + t.to + "\"");
      continue;
    }
    enter(t.to, 0);
    return true;
  }
  return false;
}

void Animator::OnEnable() { Restart(); }

void Animator::Update() {
  // Covers an Update that comes before any Restart or Play, when no state has been entered yet.
  if (!begun_) Restart();
  const ObjectId self = id();
  auto alive = [&] { return Object::resolve(self) == this && isActiveAndEnabled(); };
  for (int i = 0; i < kMaxTransitionsPerFrame && tryTransitions(); ++i)
    if (!alive()) return;
  if (!alive()) return;
  const AnimatorState* s = state(current_);
  if (!s) return;
  // A negative speed counts as 0. Transitions were tried above, so they are still taken while the
  // time stands still.
  const float dt = (unscaledTime ? time().unscaledDeltaTime() : time().deltaTime()) * std::max(0.0f, speed);
  if (dt <= 0) return;
  const float from = stateTime_;
  float to = from + dt;
  // The step is cut at the end: from 0.9 with a step of 0.25 and a length of 1, the time becomes
  // 1, and the next state starts at 0 without the surplus 0.15. A state resting at its end has
  // from equal to to and fires nothing more.
  if (!s->loop && s->length >= 0 && to >= s->length) {
    to = s->length;
    stateTime_ = to;
    const std::string next = s->next;
    const std::string here = current_;
    if (from < to) fireEvents(*s, from, to, false);
    // An event at the end may already have moved on to another state, and that choice wins over
    // `next`.
    if (!alive() || current_ != here) return;
    if (!next.empty()) {
      if (state(next)) enter(next, 0);
      else log().error("animator of " + describe() + ": state \"" + here + "\" goes on to the unknown state \"" + next + "\"");
    }
    return;
  }
  stateTime_ = to;
  const std::string name = s->name;  // an event may change the states
  const bool loops = s->loop;
  const float length = s->length;
  fireEvents(*s, from, to, false);
  // Keep a looping state's time within one loop so long runs keep their precision.
  if (alive() && current_ == name && loops && length > 0 && stateTime_ >= length) {
    // A time of 2.5 in a loop of 1 s becomes 0.5 with 2 loops added, so normalizedTime still gives
    // 2.5.
    const float whole = std::floor(stateTime_ / length);
    loopsDone_ += whole;
    stateTime_ -= whole * length;
  }
}

}  // namespace engine
