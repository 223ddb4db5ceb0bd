// Runs timed routines and delayed method calls. See routine.h for the waits.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/object.h"
#include "platform/reflection.h"
#include "platform/routine.h"

namespace engine {

class Component;
class GameObject;
class Log;
class Time;

class Scheduler {
 public:
  Scheduler(Log& log, const Time& time);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Starts a routine on `host`: its first step runs now. `name` is what stop-by-name matches
  // ("" for routines started directly). Refused with an error line when the host's object is
  // inactive or the host is being torn down; a host whose object was only asked to go (Destroy
  // within this frame) still starts it, and the routine ends when the object goes.
  Coroutine start(Component& host, Routine routine, std::string name);
  // Starts the routine method `name` of the host's class with an optional argument.
  Coroutine startByName(Component& host, std::string_view name, const MethodArg& arg);
  // Stops every running routine of that name on that host; an unknown name does nothing.
  void stopByName(const Component& host, std::string_view name);
  void stop(Coroutine c);
  void stopAll(const Component& host);
  // Ends every routine hosted by a component of this object (deactivation, destruction).
  void stopAllOnObject(const GameObject& object);
  bool running(std::uint64_t serial) const;
  std::size_t runningCount() const;

  // Delayed (and repeating) method calls by name, in scaled time.
  void invoke(Component& host, std::string_view name, double delay, double repeatRate = -1);
  void cancelInvoke(const Component& host, std::string_view name);  // "" cancels all of the host's
  bool isInvoking(const Component& host, std::string_view name) const;

  // Frame phases.
  void resumePass();          // after the per-frame callbacks
  void endOfFramePass();      // end-of-frame waits
  void fixedStepPass();       // right after each physics step

  // The scheduler in charge of Coroutine::running().
  static const Scheduler* current();

 private:
  struct Entry;
  enum class Pass { Frame, EndOfFrame, Fixed };
  bool Startable(const Component& host, const GameObject* obj, const std::string& name);
  void runPass(Pass pass);
  bool ready(Entry& e, Pass pass) const;
  void step(Entry& e);
  void finish(Entry& e);
  void stopEntry(Entry& e);
  void compact();
  Entry* find(std::uint64_t serial) const;

  Log& log_;
  const Time& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::uint64_t, Entry*> bySerial_;
  std::uint64_t fixedPasses_ = 0;  // physics-step passes so far
  bool holes_ = false;
  std::uint64_t nextSerial_ = 1;
  std::uint64_t passId_ = 1;     // grows with every pass; a routine never resumes twice in one
  int depth_ = 0;                // >0 while a pass runs

  struct Invocation {
    ObjectId host;
    std::string name;
    double at;
    double repeat;
    std::uint64_t frame;  // frame it was asked for; it never fires in that frame
    bool cancelled = false;
  };
  std::vector<Invocation> invocations_;
};

}  // namespace engine
