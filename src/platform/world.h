// The world: every live game object and component, their lifecycle, lookups, cloning and
// destruction. Game code reaches it through the free functions in engine.h.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"

namespace engine {

class Log;
class Scheduler;

// A loaded scene: its name, build index and root objects in scene order.
class Scene {
 public:
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<GameObject*>& roots() const { return roots_; }

 private:
  friend class World;
  friend class SceneManager;
  std::string name_;
  int buildIndex_ = -1;
  bool loaded_ = true;
  std::vector<GameObject*> roots_;
};

class World {
 public:
  World(Log& log, Scheduler& scheduler);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- objects ----
  // Creates an object (active, at the origin) in the scene being built or the active scene.
  GameObject* create(std::string name, Transform* parent = nullptr);
  // Clones an object with its subtree. The root copy gets the given world pose and parent.
  GameObject* instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);
  GameObject* instantiate(const GameObject& original, Transform* parent, bool worldPositionStays = false);
  // Deferred to the end of the frame (or `delay` scaled seconds later); idempotent.
  void destroy(GameObject* object, float delay = 0);
  void destroy(Component* component, float delay = 0);
  // Destroys at once (outside callbacks of the object itself).
  void destroyImmediate(GameObject* object);
  void dontDestroyOnLoad(GameObject* object);

  // ---- lookups ----
  // The first active object of that name in scene order; a path "a/b" walks from a root object.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType() const {
    for (Component* c : behaviours_)
      if (c && !c->destroying_ && c->gameObject()->activeInHierarchy())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    forEachObject([&](GameObject& o) {
      if (o.activeInHierarchy())
        for (T* t : o.GetComponents<T>()) out.push_back(t);
    });
    return out;
  }
  // Every object in scene order (loaded scenes in load order, then kept objects), depth first.
  void forEachObject(const std::function<void(GameObject&)>& fn) const;

  // ---- scenes ----
  Scene* activeScene() const { return active_; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  // The holder of objects kept across scene loads.
  Scene* keptScene() const { return kept_.get(); }
  Scene* addScene(std::string name, int buildIndex);
  void setActiveScene(Scene* s) { active_ = s; }
  // Destroys every object of the scene at once and forgets the scene.
  void unloadScene(Scene* s);
  // While building, Awake and OnEnable are held back; `endBuild` runs them for every object of
  // the scene (all Awakes and OnEnables before any Start).
  void beginBuild(Scene* s);
  void endBuild();
  bool building() const { return building_ != nullptr; }

  // ---- frame phases (the engine calls these) ----
  void runStarts();
  void fixedUpdate();
  void update();
  void lateUpdate();
  // Destroys what is due: pending destroys and delayed ones whose time has come.
  void processDestroys(double scaledTime);
  // The scaled time of this frame, from which delayed destroys count.
  void setNow(double scaledTime) { scheduledNow_ = scaledTime; }
  void applicationPause(bool paused);
  void applicationQuit();

  // Runs `fn` for a component's callback; an exception is logged and swallowed.
  void safeCall(Component& c, const char* what, const std::function<void()>& fn);
  Log& log() const { return log_; }

  // Internal, for GameObject/Component.
  Component* attach(GameObject& o, std::unique_ptr<Component> c);
  void setActive(GameObject& o, bool on);
  void setEnabled(Component& c, bool on);
  void setParent(Transform& t, Transform* parent, bool worldPositionStays);
  std::size_t objectCount() const { return objectCount_; }

  // Hooks for platform services (physics, tweens): called when objects or components go.
  struct Listener {
    virtual ~Listener() = default;
    virtual void componentDestroyed(Component&) {}
    virtual void objectDeactivated(GameObject&) {}
  };
  void addListener(Listener* l) { listeners_.push_back(l); }
  void removeListener(Listener* l);

 private:
  void awakeAndEnable(GameObject& o);
  void refreshActive(GameObject& o, bool parentActive);
  void updateComponentState(Component& c);
  void destroyNow(GameObject& o);
  void destroyComponentNow(Component& c);
  void tearDown(Component& c);
  void detachFromParentOrScene(GameObject& o);
  void mergeIncoming();
  // `callback`: the TypeInfo::FrameCallback bit a component must have (0: every live component).
  template <class F>
  void forEachLive(const char* what, unsigned callback, F&& fn);
  GameObject* cloneTree(const GameObject& src, Transform* parent, RefRemap& remap,
                        std::vector<std::pair<const Component*, Component*>>& pairs);
  void insertBehaviour(Component* c);
  void compactBehaviours();

  Log& log_;
  Scheduler& scheduler_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> kept_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  // Every component that takes per-frame callbacks, in (execution order, creation) order.
  std::vector<Component*> behaviours_;
  bool behavioursHoles_ = false;
  // The behaviours that take FixedUpdate, Update and LateUpdate, each in the same order, so that a
  // pass visits only those; made again from behaviours_ before a pass after it changed.
  std::array<std::vector<Component*>, 3> byCallback_;
  bool byCallbackStale_ = true;
  void forgetInPasses(const Component* c);
  int iterating_ = 0;                  // >0 while a callback pass walks behaviours_
  std::vector<Component*> incoming_;   // added during a pass; merged after it
  int holdLifecycle_ = 0;              // >0 while cloning: Awake/OnEnable wait for the whole copy
  double scheduledNow_ = 0;            // scaled time of the last destroy pass (for delays)
  std::vector<ObjectId> pendingStart_;
  struct PendingDestroy {
    ObjectId id;
    bool isObject;
    double at;  // scaled time; 0 = this frame
  };
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<Listener*> listeners_;
  std::uint64_t nextSeq_ = 1;
  std::size_t objectCount_ = 0;
  std::vector<std::unique_ptr<GameObject>> owned_;  // live objects by creation
  bool ownedHoles_ = false;
};

}  // namespace engine
