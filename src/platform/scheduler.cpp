/*
 * Drives coroutines and delayed method calls from the frame loop. start records an entry and steps
 * it at once; step resumes the coroutine up to its next wait and notes which pass can end that
 * wait. The three pass methods go through runPass, which steps the entries that are ready, and
 * resumePass then fires the delayed calls that are due. Stopping or finishing only marks an entry
 * and frees its coroutine frame; compact removes it from the list once no pass is walking it.
 * Hosts are kept as ids and resolved again at use, because they can be destroyed while a routine
 * waits.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <unordered_map>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "platform/time.h"

namespace engine {

namespace {
// The scheduler constructed last; Coroutine handles hold just a serial and ask this one whether it
// still runs.
const Scheduler* g_current = nullptr;
}

// Held by unique_ptr, so an Entry& stays good when entries_ grows because a routine starts another
// one in the middle of a step.
struct Scheduler::Entry {
  std::uint64_t serial = 0;
  Routine::Handle handle{};
  ObjectId host;
  ObjectId hostObject;
  std::string name;
  double until = 0;                 // Seconds / Realtime
  std::uint64_t fixedMark = 0;      // FixedUpdate: physics passes done when it began waiting
  std::uint64_t stepFrame = 0;      // frame of its last step
  std::uint64_t lastPass = 0;       // pass of its last step
  Pass pass = Pass::Frame;          // the only pass that can resume it, by what it waits for
  bool running = false;
  bool stopped = false;
  bool done = false;
};

Scheduler::Scheduler(Log& log, const Time& time) : log_(log), time_(time) { g_current = this; }

Scheduler::~Scheduler() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
  // Cleared only when still ours, so destroying an older scheduler does not unhook a newer one.
  if (g_current == this) g_current = nullptr;
}

const Scheduler* Scheduler::current() { return g_current; }

bool Coroutine::running() const {
  const Scheduler* s = Scheduler::current();
  return s && serial_ != 0 && s->running(serial_);
}

Scheduler::Entry* Scheduler::find(std::uint64_t serial) const {
  auto it = bySerial_.find(serial);
  return it == bySerial_.end() ? nullptr : it->second;
}

bool Scheduler::running(std::uint64_t serial) const {
  Entry* e = find(serial);
  return e && !e->done;
}

std::size_t Scheduler::runningCount() const {
  std::size_t n = 0;
  // Finished entries stay in the list until compact, so they have to be left out of the count.
  for (const auto& e : entries_) n += !e->done;
  return n;
}

static std::string RoutineLabel(const std::string& name, const Component* host) {
  return "routine '" + (name.empty() ? std::string("(unnamed)") : name) + "' of " +
         (host ? host->describe() : std::string("a destroyed component"));
}

// A routine starts on a component of an active object, also one whose Destroy was asked for in
// this frame (the routine ends when the object goes, at the end of the frame), but not on one that
// is being torn down now.
bool Scheduler::Startable(const Component& host, const GameObject* obj, const std::string& name) {
  if (!obj || !obj->activeInHierarchy()) {
    log_.error("cannot start " + RoutineLabel(name, &host) + ": its object is inactive");
    return false;
  }
  if (host.destroying()) {
    log_.error("cannot start " + RoutineLabel(name, &host) + ": it is being destroyed");
    return false;
  }
  return true;
}

Coroutine Scheduler::start(Component& host, Routine routine, std::string name) {
  if (!routine) return {};
  GameObject* obj = host.gameObject();
  if (!Startable(host, obj, name)) return {};
  auto e = std::make_unique<Entry>();
  e->serial = nextSerial_++;
  // The handle is released only after the checks, so a refused routine is still owned by the
  // parameter.
  e->handle = routine.release();
  e->host = host.id();
  e->hostObject = obj->id();
  e->name = std::move(name);
  Entry& ref = *e;
  // Registered before the first step, because that step may already start children or stop
  // routines by serial or name.
  bySerial_[ref.serial] = &ref;
  entries_.push_back(std::move(e));
  // The first step runs now, inside the starting call.
  step(ref);
  return Coroutine(ref.serial);
}

Coroutine Scheduler::startByName(Component& host, std::string_view name, const MethodArg& arg) {
  const MethodInfo* m = host.type().findMethod(name);
  if (!m || !m->isRoutine) {
    log_.error("no routine named '" + std::string(name) + "' on " + host.describe());
    return {};
  }
  // Checked here as well as in start, so that the method is not even called when its routine would
  // be refused.
  if (!Startable(host, host.gameObject(), std::string(name))) return {};
  std::optional<Routine> r;
  try {
    r = m->invoke(host, arg);
  } catch (const std::exception& ex) {
    log_.error("cannot start " + RoutineLabel(std::string(name), &host) + ": " + ex.what());
    return {};
  }
  if (!r) return {};
  return start(host, std::move(*r), std::string(name));
}

void Scheduler::finish(Entry& e) {
  e.done = true;
  // A frame must not be destroyed while it executes. Clearing the handle keeps compact and the
  // destructor from destroying it a second time.
  if (e.handle && !e.running) {
    e.handle.destroy();
    e.handle = {};
  }
  holes_ = true;
}

// Loops only when the routine awaited a child that is already over; any other wait records its
// deadline or mark and returns.
void Scheduler::step(Entry& e) {
  for (;;) {
    e.running = true;
    e.lastPass = passId_;
    e.stepFrame = time_.frameCount();
    e.handle.resume();
    e.running = false;
    auto& promise = e.handle.promise();
    // Looked at before done(), so that a failed routine is logged and not taken for a normal end.
    // The text is read before finish, which destroys the promise holding the error.
    if (promise.error) {
      std::string what = "an unknown error";
      try {
        std::rethrow_exception(promise.error);
      } catch (const std::exception& ex) {
        what = ex.what();
      } catch (...) {
      }
      log_.error(RoutineLabel(e.name, static_cast<Component*>(Object::resolve(e.host))) + " stopped: " + what);
      finish(e);
      return;
    }
    if (e.handle.done() || e.stopped) {
      finish(e);
      return;
    }
    WaitState& w = promise.wait;
    switch (w.kind) {
      // The deadline is absolute: a wait of 0.5 begun at time 2.0 gives 2.5, so with frames at 2.4
      // and 2.6 the routine resumes at 2.6.
      case WaitKind::Seconds: e.until = time_.time() + w.seconds; break;
      case WaitKind::Realtime: e.until = time_.unscaledTime() + w.seconds; break;
      case WaitKind::FixedUpdate: e.fixedMark = fixedPasses_; break;
      case WaitKind::Routine:
        if (promise.nested) {
          // `co_await otherRoutine()`: the child runs on the same host.
          Routine child(std::exchange(promise.nested, {}));
          auto* host = static_cast<Component*>(Object::resolve(e.host));
          Coroutine c = host ? start(*host, std::move(child), "") : Coroutine{};
          w.routineSerial = c.serial();
          if (e.stopped) {
            finish(e);
            return;
          }
          if (!running(w.routineSerial)) continue;  // the child ended at once: go on now
        }
        break;
      default: break;
    }
    e.pass = w.kind == WaitKind::EndOfFrame ? Pass::EndOfFrame : w.kind == WaitKind::FixedUpdate ? Pass::Fixed : Pass::Frame;
    return;
  }
}

// Inline in the pass below, its only caller, which asks it of every waiting routine.
[[gnu::always_inline]] inline bool Scheduler::ready(Entry& e, Pass pass) const {
  const WaitState& w = e.handle.promise().wait;
  // Keeps a timed or next-frame wait from ending in the frame it began, so even a wait of 0
  // seconds lasts until the next frame.
  const bool laterFrame = e.stepFrame < time_.frameCount();
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return pass == Pass::Frame && laterFrame;
    case WaitKind::Seconds: return pass == Pass::Frame && laterFrame && time_.time() >= e.until;
    case WaitKind::Realtime: return pass == Pass::Frame && laterFrame && time_.unscaledTime() >= e.until;
    case WaitKind::EndOfFrame: return pass == Pass::EndOfFrame;
    // fixedStepPass counts up before it runs the pass: a wait begun outside it at mark 4 ends in
    // pass 5, while one begun during pass 5 has mark 5 and ends in pass 6.
    case WaitKind::FixedUpdate: return pass == Pass::Fixed && fixedPasses_ > e.fixedMark;
    case WaitKind::Until: return pass == Pass::Frame && laterFrame;  // the condition is checked by runPass
    // A nested child stands after its parent in entries_, so when it ends during a frame pass the
    // parent, already passed over, goes on in the next one.
    case WaitKind::Routine: return pass == Pass::Frame && !running(w.routineSerial);
    case WaitKind::Operation: return pass == Pass::Frame && (!w.operation || w.operation->isDone());
  }
  return false;
}

void Scheduler::runPass(Pass pass) {
  ++depth_;
  ++passId_;
  // Routines started during the pass are appended beyond n; they have taken their first step
  // already and are not visited here.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    // A routine that waits for another pass is passed over without a look at its wait.
    if (e.pass != pass || e.done || e.running || e.lastPass == passId_) continue;
    if (!ready(e, pass)) continue;
    auto* host = static_cast<Component*>(Object::resolve(e.host));
    // The host is examined only when the wait is over; a routine whose host is gone or inactive by
    // then ends without another step.
    if (!host || !host->gameObject()->activeInHierarchy()) {
      finish(e);
      continue;
    }
    WaitState& w = e.handle.promise().wait;
    if (w.kind == WaitKind::Until) {
      bool ok = false;
      try {
        // Evaluated here and not in ready, because a throwing condition has to end the routine. An
        // empty condition counts as false and keeps it waiting.
        ok = w.condition && w.condition();
      } catch (const std::exception& ex) {
        log_.error(RoutineLabel(e.name, host) + " stopped: " + ex.what());
        finish(e);
        continue;
      }
      if (!ok) continue;
    }
    step(e);
  }
  --depth_;
  // Nested passes share entries_, so only the outermost one may shift its elements.
  if (depth_ == 0 && holes_) compact();
}

// Closes the gaps in place and keeps the order of the remaining entries, on which the order of
// resuming depends.
void Scheduler::compact() {
  std::size_t w = 0;
  for (std::size_t r = 0; r < entries_.size(); ++r) {
    Entry& e = *entries_[r];
    if (e.done && !e.running) {
      if (e.handle) e.handle.destroy();
      bySerial_.erase(e.serial);
      continue;
    }
    if (w != r) entries_[w] = std::move(entries_[r]);
    ++w;
  }
  entries_.resize(w);
  holes_ = false;
}

void Scheduler::resumePass() {
  runPass(Pass::Frame);
  // Delayed method calls whose time has come (never in the frame they were asked for).
  const double now = time_.time();
  // Due calls are copied out and the list is updated before any of them runs, since a called
  // method may invoke or cancel and so change invocations_.
  std::vector<Invocation> due;
  for (auto& inv : invocations_)
    if (!inv.cancelled && inv.frame < time_.frameCount() && now >= inv.at) due.push_back(inv);
  for (auto& inv : invocations_) {
    if (inv.cancelled || inv.frame >= time_.frameCount() || now < inv.at) continue;
    // Moves on from the planned time, not from now, so the rhythm does not drift. With at 1.0 and
    // repeat 0.5, a first frame at 1.8 fires once and sets 1.5, which is due again in the next
    // frame.
    if (inv.repeat > 0) inv.at += inv.repeat;
    else inv.cancelled = true;
  }
  invocations_.erase(std::remove_if(invocations_.begin(), invocations_.end(),
                                    [](const Invocation& i) { return i.cancelled; }),
                     invocations_.end());
  for (const auto& inv : due) {
    auto* host = static_cast<Component*>(Object::resolve(inv.host));
    if (!host || !host->gameObject()->activeInHierarchy()) continue;
    host->CallMethod(inv.name);
  }
}

void Scheduler::endOfFramePass() { runPass(Pass::EndOfFrame); }

void Scheduler::fixedStepPass() {
  ++fixedPasses_;
  runPass(Pass::Fixed);
}

void Scheduler::stopEntry(Entry& e) {
  if (e.done) return;
  // A routine that stops itself runs on to its next suspension; step then sees the flag and
  // finishes it.
  e.stopped = true;
  if (!e.running) finish(e);
}

void Scheduler::stopByName(const Component& host, std::string_view name) {
  // Walks by index because finishing an entry destroys its frame, and destructors of the routine's
  // locals could add entries.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (!e.done && e.host == host.id() && e.name == name) stopEntry(e);
  }
  if (depth_ == 0 && holes_) compact();
}

void Scheduler::stop(Coroutine c) {
  if (Entry* e = find(c.serial())) stopEntry(*e);
  if (depth_ == 0 && holes_) compact();
}

void Scheduler::stopAll(const Component& host) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (!e.done && e.host == host.id()) stopEntry(e);
  }
  if (depth_ == 0 && holes_) compact();
}

void Scheduler::stopAllOnObject(const GameObject& object) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    // Compares the object id stored at start, so this works even when the component itself no
    // longer resolves.
    if (!e.done && e.hostObject == object.id()) stopEntry(e);
  }
  for (auto& inv : invocations_)
    if (auto* c = static_cast<Component*>(Object::resolve(inv.host)); c && c->gameObject() == &object)
      inv.cancelled = true;
  if (depth_ == 0 && holes_) compact();
}

void Scheduler::invoke(Component& host, std::string_view name, double delay, double repeatRate) {
  if (!host.type().findMethod(name)) {
    log_.error("cannot invoke '" + std::string(name) + "': no such method on " + host.describe());
    return;
  }
  // A negative delay counts as 0, which still means the next frame at the earliest.
  invocations_.push_back({host.id(), std::string(name), time_.time() + std::max(0.0, delay),
                          repeatRate, time_.frameCount(), false});
}

void Scheduler::cancelInvoke(const Component& host, std::string_view name) {
  // Only marks the calls; resumePass erases them. isInvoking therefore has to skip cancelled ones.
  for (auto& inv : invocations_)
    if (inv.host == host.id() && (name.empty() || inv.name == name)) inv.cancelled = true;
}

bool Scheduler::isInvoking(const Component& host, std::string_view name) const {
  for (const auto& inv : invocations_)
    if (!inv.cancelled && inv.host == host.id() && (name.empty() || inv.name == name)) return true;
  return false;
}

}  // namespace engine
