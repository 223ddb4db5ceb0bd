#include "platform/engine.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace engine {

namespace {
Engine* g_engine = nullptr;
struct DefaultService {
  int order;
  const char* name;
  ServiceFactory factory;
};
std::vector<DefaultService>& defaultServices() {
  static std::vector<DefaultService> s;
  return s;
}
}  // namespace

void RegisterDefaultService(int order, const char* name, ServiceFactory factory) {
  defaultServices().push_back({order, name, factory});
}

Engine& Engine::current() {
  if (!g_engine) {
    // Only a programming error gets here: game code runs inside an engine.
    std::cerr << "no engine is running\n";
    std::abort();
  }
  return *g_engine;
}

bool Engine::exists() { return g_engine != nullptr; }

Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed), app_(log_) {
  previous_ = g_engine;
  g_engine = this;
  if (options_.echoLog) log_.setEcho(&std::cout);
  if (options_.echo || options_.echoErrors) log_.setEcho(options_.echo, options_.echoErrors);
  time_.setLog(&log_);
  app_.setPlatform(options_.platform);
  std::string lang = options_.language;
  if (lang.empty()) {
    const char* loc = std::getenv("LC_ALL");
    if (!loc || !*loc) loc = std::getenv("LANG");
    lang = Application::LanguageFromLocale(loc ? loc : "");
  }
  app_.setSystemLanguage(lang);
  app_.setDataDir(options_.dataDir);
  prefs_ = std::make_unique<Preferences>(log_);
  if (!options_.dataDir.empty()) prefs_->open((options_.dataDir / "prefs.sqlite3").string());
  scheduler_ = std::make_unique<Scheduler>(log_, time_);
  world_ = std::make_unique<World>(log_, *scheduler_);
  scenes_ = std::make_unique<SceneManager>(*world_, log_, time_);
  input_ = std::make_unique<Input>(*world_, log_);
  std::vector<DefaultService> defaults = defaultServices();
  std::stable_sort(defaults.begin(), defaults.end(), [](const DefaultService& a, const DefaultService& b) {
    return a.order != b.order ? a.order < b.order : std::string_view(a.name) < b.name;
  });
  for (const auto& d : defaults) services_.push_back(d.factory(*this));
  scenes_->onUnloading([this] {
    for (auto& s : services_) s->sceneUnloading();
  });
}

Engine::~Engine() {
  shutdown();
  world_.reset();  // objects go first, with their callbacks
  serviceCache_.clear();
  services_.clear();
  input_.reset();
  scenes_.reset();
  scheduler_.reset();
  prefs_.reset();
  log_.flush();  // what the teardown logged
  g_engine = previous_;
}

void Engine::frame(float realSeconds) {
  // A stalled window (a drag, a debugger) must not flood the frame with a backlog of time.
  realSeconds = std::isfinite(realSeconds) ? std::clamp(realSeconds, 0.0f, 0.25f) : 0.0f;
  time_.beginFrame(realSeconds);
  world_->setNow(time_.time());

  // Physics steps.
  const int steps = time_.takeFixedSteps();
  for (int i = 0; i < steps; ++i) {
    time_.beginFixedStep();
    world_->runStarts();
    world_->fixedUpdate();
    for (auto& s : services_) s->fixedStep(Time::kFixedDeltaTime);
    time_.endFixedStep();
    scheduler_->fixedStepPass();
  }

  input_->dispatch();

  world_->runStarts();
  world_->update();
  for (auto& s : services_) s->update();

  scheduler_->resumePass();

  world_->lateUpdate();
  for (auto& s : services_) s->lateUpdate();

  scheduler_->endOfFramePass();
  scenes_->applyPending();

  world_->processDestroys(time_.time());

  if (prefs_->dirty()) prefs_->flush();

  input_->endFrame();
  time_.endFrame();
}

void Engine::runFrames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

void Engine::pause(bool paused) {
  world_->applicationPause(paused);
  if (paused) prefs_->flush();
}

void Engine::shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  world_->applicationQuit();
  // The last chance to save: a lock held by another process is waited for, a little (the
  // store's own close after the teardown waits only for what is left of that).
  prefs_->flushAtQuit();
  log_.flush();
}

GameObject& FindOrThrow(std::string_view name) {
  GameObject* o = Find(name);
  if (!o) throw MissingReferenceError("no active object named \"" + std::string(name) + "\"");
  return *o;
}

}  // namespace engine
