/*
 * Keeps a process-wide list of scene builders and turns load requests into built scenes. A request
 * looks up its list entry and queues it; applyPending later takes the queue and hands the entries
 * that are due to perform, which unloads the old scenes for a single load, adds the new one and
 * runs its builder. loadNow skips the queue and calls perform directly. A scene must be in the
 * list before it is requested, since an unknown one is logged and dropped.
 */
#include "platform/scene_manager.h"

#include <cstdio>
#include <cstdlib>

#include "platform/log.h"
#include "platform/time.h"
#include "platform/world.h"

namespace engine {

namespace {
// Built on first use, so registrations made by static initialisers in other source files find a
// live vector whatever order those files initialise in.
std::vector<SceneList::Entry>& entries() {
  static std::vector<SceneList::Entry> e;
  return e;
}
}  // namespace

void SceneList::add(std::string name, int buildIndex, SceneBuilder builder) {
  for (auto& e : entries())
    if (e.name == name) {
      e.buildIndex = buildIndex;
      e.builder = std::move(builder);
      return;
    }
  entries().push_back({std::move(name), buildIndex, std::move(builder)});
}

std::string SceneList::clash(std::string_view name, int buildIndex) {
  for (const auto& e : entries()) {
    if (e.name == name) return "the scene name \"" + e.name + "\" is taken";
    // A negative index is not compared, so scenes reached only by name can share -1.
    if (buildIndex >= 0 && e.buildIndex == buildIndex)
      return "build index " + std::to_string(buildIndex) + " is taken by \"" + e.name + "\"";
  }
  return {};
}

void SceneList::addAtStartup(std::string name, int buildIndex, SceneBuilder builder) {
  const std::string why = clash(name, buildIndex);
  if (!why.empty()) {
    std::fprintf(stderr, "fatal: cannot add the scene \"%s\" (index %d): %s\n", name.c_str(), buildIndex,
                 why.c_str());
    std::abort();
  }
  entries().push_back({std::move(name), buildIndex, std::move(builder)});
}

const SceneList::Entry* SceneList::find(std::string_view name) {
  for (const auto& e : entries())
    if (e.name == name) return &e;
  return nullptr;
}

const SceneList::Entry* SceneList::find(int buildIndex) {
  if (buildIndex < 0) return nullptr;
  for (const auto& e : entries())
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

const std::vector<SceneList::Entry>& SceneList::all() { return entries(); }

SceneManager::SceneManager(World& world, Log& log, Time& time) : world_(world), log_(log), time_(time) {}

const SceneList::Entry* SceneManager::lookup(std::string_view name) const {
  const SceneList::Entry* e = SceneList::find(name);
  if (!e) log_.error("scene '" + std::string(name) + "' cannot be loaded: it is not in the scene list");
  return e;
}

void SceneManager::loadScene(std::string_view name, Mode mode) {
  if (const auto* e = lookup(name)) pending_.push_back({e, mode, nullptr});
}

void SceneManager::loadScene(int buildIndex, Mode mode) {
  const auto* e = SceneList::find(buildIndex);
  if (!e) {
    log_.error("scene " + std::to_string(buildIndex) + " cannot be loaded: no scene has that build index");
    return;
  }
  pending_.push_back({e, mode, nullptr});
}

// The result is never null: for an unknown name it is already done, with progress still 0, so a
// caller polling isDone does not wait forever.
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name, Mode mode) {
  auto op = std::make_shared<AsyncOperation>();
  const auto* e = lookup(name);
  if (!e) {
    op->done_ = true;  // nothing to wait for
    return op;
  }
  pending_.push_back({e, mode, op});
  return op;
}

void SceneManager::reloadActiveScene() {
  std::string name = activeSceneName();
  if (name.empty() || !SceneList::find(name)) {
    log_.error("the active scene cannot be reloaded: it is not in the scene list");
    return;
  }
  loadScene(name);
}

bool SceneManager::loadNow(std::string_view name, Mode mode) {
  const auto* e = lookup(name);
  if (!e) return false;
  perform({e, mode, nullptr});
  return true;
}

std::string SceneManager::activeSceneName() const {
  Scene* s = world_.activeScene();
  return s ? s->name() : "";
}

int SceneManager::activeSceneIndex() const {
  Scene* s = world_.activeScene();
  return s ? s->buildIndex() : -1;
}

void SceneManager::applyPending() {
  if (pending_.empty()) return;
  std::vector<Pending> todo;
  // Emptying the queue first means that a load requested by a builder or listener waits for the
  // next call instead of growing the vector being walked.
  todo.swap(pending_);
  for (auto& p : todo) {
    if (p.op) {
      // An asynchronous load is ready at once headless, but holds at 0.9 until allowed.
      p.op->progress_ = 0.9f;
      if (!p.op->allowSceneActivation) {
        // Queued again with the same shared operation, so the next call looks at the flag anew.
        pending_.push_back(p);
        continue;
      }
    }
    perform(p);
    if (p.op) {
      p.op->progress_ = 1.0f;
      p.op->done_ = true;
    }
  }
}

void SceneManager::perform(const Pending& p) {
  if (p.mode == Mode::Single) {
    for (auto& fn : unloadingListeners_) fn();
    // Copies the pointers so that the loop does not rely on world_.scenes() staying unchanged
    // while unloadScene runs.
    std::vector<Scene*> old;
    for (const auto& s : world_.scenes()) old.push_back(s.get());
    for (Scene* s : old) world_.unloadScene(s);
  }
  Scene* scene = world_.addScene(p.entry->name, p.entry->buildIndex);
  if (p.mode == Mode::Single) world_.setActiveScene(scene);
  world_.beginBuild(scene);
  // A builder that throws a std::exception leaves a partly built scene that still counts as
  // loaded: endBuild, the counter and the listeners follow as usual.
  try {
    p.entry->builder();
  } catch (const std::exception& e) {
    log_.error("building scene '" + p.entry->name + "' stopped: " + e.what());
  }
  world_.endBuild();
  // An additive load leaves the active scene and the load count as they were.
  if (p.mode == Mode::Single) {
    time_.markLevelLoaded();
    ++loadCount_;
  }
  log_.info("scene loaded: " + p.entry->name);
  for (auto& fn : loadedListeners_) fn(p.entry->name);
}

}  // namespace engine
