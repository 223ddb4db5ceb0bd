// The scene list and scene loading.
//
// Scenes are built by builder functions registered by name and (optionally) build index. A load
// asked for during a frame is applied at the end of that frame: a single load destroys every
// object but the kept ones (ending their routines and tweens), builds the new scene, then runs
// Awake and OnEnable for all its objects before any Start. Asynchronous loads report progress and
// hold at 0.9 until activation is allowed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class World;
class Log;
class Time;

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
};

using SceneBuilder = std::function<void()>;

// The scenes that can be loaded. Scene files register themselves at start-up.
class SceneList {
 public:
  // buildIndex -1 for scenes reached only by name. A scene of the same name is replaced (tests
  // build their own scenes under one name again and again).
  static void add(std::string name, int buildIndex, SceneBuilder builder);
  // What stands in the way of a new scene `name` at `buildIndex`: "" when both are free, else a
  // line naming the scene that holds the name or the index.
  static std::string clash(std::string_view name, int buildIndex);
  // The start-up registration of a scene file: a name or build index already taken is a fault of
  // the build, reported on stderr and ending the program before anything runs.
  static void addAtStartup(std::string name, int buildIndex, SceneBuilder builder);
  struct Entry {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };
  static const Entry* find(std::string_view name);
  static const Entry* find(int buildIndex);
  static const std::vector<Entry>& all();
};

class SceneManager {
 public:
  enum class Mode { Single, Additive };
  SceneManager(World& world, Log& log, Time& time);

  void loadScene(std::string_view name, Mode mode = Mode::Single);
  void loadScene(int buildIndex, Mode mode = Mode::Single);
  std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name, Mode mode = Mode::Single);
  void reloadActiveScene();
  // Builds and activates a scene at once (start-up, tests).
  bool loadNow(std::string_view name, Mode mode = Mode::Single);

  std::string activeSceneName() const;
  int activeSceneIndex() const;
  // How many single loads have completed (scripts wait on it).
  int loadCount() const { return loadCount_; }
  // Called at the end of every frame: applies the loads that are due.
  void applyPending();
  // Listeners told after each completed load (name of the new scene).
  void onLoaded(std::function<void(const std::string&)> fn) { loadedListeners_.push_back(std::move(fn)); }
  void onUnloading(std::function<void()> fn) { unloadingListeners_.push_back(std::move(fn)); }

 private:
  struct Pending {
    const SceneList::Entry* entry;
    Mode mode;
    std::shared_ptr<AsyncOperation> op;
  };
  void perform(const Pending& p);
  const SceneList::Entry* lookup(std::string_view name) const;

  World& world_;
  Log& log_;
  Time& time_;
  std::vector<Pending> pending_;
  int loadCount_ = 0;
  std::vector<std::function<void(const std::string&)>> loadedListeners_;
  std::vector<std::function<void()>> unloadingListeners_;
};

}  // namespace engine

// Registers a scene builder at start-up: ENGINE_SCENE("Arena", 1) { ...build... }
#define ENGINE_SCENE_CAT2(a, b) a##b
#define ENGINE_SCENE_CAT(a, b) ENGINE_SCENE_CAT2(a, b)
#define ENGINE_SCENE(name, index)                                                       \
  static void ENGINE_SCENE_CAT(engine_scene_build_, __LINE__)();                         \
  static const bool ENGINE_SCENE_CAT(engine_scene_reg_, __LINE__) =                      \
      (::engine::SceneList::addAtStartup(name, index, &ENGINE_SCENE_CAT(engine_scene_build_, __LINE__)), true); \
  static void ENGINE_SCENE_CAT(engine_scene_build_, __LINE__)()
