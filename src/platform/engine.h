// The engine: owns the world, routines, scenes, time, random source, preferences, input, log and
// application facts, and runs the frame loop. Game code reaches the current engine through the
// free functions below (one engine at a time; tests make a fresh one per test).
//
// One frame, in this order:
//   1. time advances (1/60 s of real time headless, the real time passed in a window; scaled by
//      the time scale)
//   2. physics steps, 0..n of them (fixed 0.02 s of scaled time each): pending Starts,
//      FixedUpdate, the physics step with its contact callbacks, then physics-step waits
//   3. input events (keys, taps, presses, pointers)
//   4. pending Starts, then Update, then the services' per-frame work (tweens, widgets)
//   5. routine resumes and delayed calls
//   6. LateUpdate, then the services' late work
//   7. end-of-frame waits, then scene loads asked for during the frame
//   8. deferred destroys
//   9. preferences flush (one transaction, only when something changed)
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/application.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "platform/scheduler.h"
#include "platform/time.h"
#include "platform/world.h"

namespace engine {

// A platform service that takes part in the frame loop (physics, tweens, audio...).
class Service {
 public:
  virtual ~Service() = default;
  virtual void fixedStep(float /*dt*/) {}  // after FixedUpdate, before physics-step waits
  virtual void update() {}                 // after Update
  virtual void lateUpdate() {}             // after LateUpdate
  virtual void sceneUnloading() {}         // before a single load destroys the old scene
};

class Engine;
// A service every engine gets: platform files register one with ENGINE_DEFAULT_SERVICE, and
// each new engine creates them in ascending `order` (which is also their order in each frame).
using ServiceFactory = std::unique_ptr<Service> (*)(Engine&);
void RegisterDefaultService(int order, const char* name, ServiceFactory factory);

struct EngineOptions {
  std::filesystem::path dataDir;  // empty: preferences stay in memory
  std::uint64_t seed = 0x5eed;
  std::string platform = "android";
  std::string language;           // empty: from the locale
  bool echoLog = false;           // log lines to standard output
  // Where log lines are echoed, from the very start (the preferences are opened by the engine's
  // constructor); error lines go to `echoErrors` when it is given. Overrides echoLog.
  std::ostream* echo = nullptr;
  std::ostream* echoErrors = nullptr;
};

class Engine {
  // A number per service class, from 0, for the cache of service().
  static std::size_t NextServiceSlot() {
    static std::size_t next = 0;
    return next++;
  }
  template <class S>
  static std::size_t ServiceSlot() {
    static const std::size_t slot = NextServiceSlot();
    return slot;
  }

 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  Log& log() { return log_; }
  Time& time() { return time_; }
  Random& random() { return random_; }
  Preferences& prefs() { return *prefs_; }
  Application& app() { return app_; }
  Scheduler& scheduler() { return *scheduler_; }
  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  Input& input() { return *input_; }

  // Services live as long as the engine; added ones take part in every frame.
  template <class S, class... A>
  S& addService(A&&... args) {
    auto s = std::make_unique<S>(std::forward<A>(args)...);
    S& ref = *s;
    services_.push_back(std::move(s));
    return ref;
  }
  // The first service of class S (kept after the first search: found once, asked for often).
  template <class S>
  S* service() const {
    const std::size_t slot = ServiceSlot<S>();
    if (slot < serviceCache_.size() && serviceCache_[slot]) return static_cast<S*>(serviceCache_[slot]);
    for (const auto& s : services_)
      if (auto* p = dynamic_cast<S*>(s.get())) {
        if (serviceCache_.size() <= slot) serviceCache_.resize(slot + 1, nullptr);
        serviceCache_[slot] = p;
        return p;
      }
    return nullptr;
  }

  // Runs one frame of the loop described above, `realSeconds` of real time after the last one
  // (headless runs keep the fixed 1/60 s; a window passes the time that really went by).
  void frame(float realSeconds = Time::kFrameRealSeconds);
  void runFrames(int n);
  // Application pause and resume (flushes the preferences on pause).
  void pause(bool paused);
  // Calls OnApplicationQuit and flushes the preferences.
  void shutdown();

 private:
  EngineOptions options_;
  Log log_;
  Time time_;
  Random random_;
  Application app_;
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Input> input_;
  std::vector<std::unique_ptr<Service>> services_;
  mutable std::vector<void*> serviceCache_;  // by ServiceSlot: the service found, or nullptr
  Engine* previous_ = nullptr;
  bool shutDown_ = false;
};

// ---- the current engine's parts ----
inline Log& log() { return Engine::current().log(); }
inline Time& time() { return Engine::current().time(); }
inline Random& random() { return Engine::current().random(); }
inline Preferences& prefs() { return Engine::current().prefs(); }
inline Application& app() { return Engine::current().app(); }
inline SceneManager& scenes() { return Engine::current().scenes(); }
inline Input& input() { return Engine::current().input(); }
inline World& world() { return Engine::current().world(); }

// ---- scene graph shortcuts ----
inline GameObject* Find(std::string_view name) { return world().find(name); }
inline GameObject* FindWithTag(std::string_view tag) { return world().findWithTag(tag); }
inline std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) { return world().findAllWithTag(tag); }
// Finds an active object by name; throws MissingReferenceError (logged by the engine) when none.
GameObject& FindOrThrow(std::string_view name);
// The component of a type on the named active object, or nullptr.
template <class T>
T* FindComponent(std::string_view objectName) {
  GameObject* o = Find(objectName);
  return o ? o->GetComponent<T>() : nullptr;
}
inline GameObject* CreateObject(std::string name, Transform* parent = nullptr) {
  return world().create(std::move(name), parent);
}
inline GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
  return world().instantiate(original, position, rotation, parent);
}
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
  return world().instantiate(original, parent, worldPositionStays);
}
inline void Destroy(GameObject* o, float delay = 0) { world().destroy(o, delay); }
inline void Destroy(Component* c, float delay = 0) { world().destroy(c, delay); }
inline void DontDestroyOnLoad(GameObject* o) { world().dontDestroyOnLoad(o); }

}  // namespace engine

// Registers a default service class (constructible from Engine&) at start-up.
#define ENGINE_DEFAULT_SERVICE(Class, order)                                                      \
  static const bool engine_default_service_##Class = (::engine::RegisterDefaultService(           \
      order, #Class, [](::engine::Engine& e) -> std::unique_ptr<::engine::Service> {               \
        return std::make_unique<Class>(e);                                                         \
      }), true)
