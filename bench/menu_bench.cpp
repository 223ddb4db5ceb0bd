// The main menu: building and starting it on a fresh install (target: under 5 ms), one idle menu
// frame (target: under 100 us), and the whole road from a fresh start through the carousel, the
// player count and a two-player Tanks match back to the menu (target: under 1 s of CPU).
#include <benchmark/benchmark.h>

#include <chrono>

#include "match/game_controller.h"
#include "menu/menu_controller.h"
#include "platform/engine.h"

namespace {

void BM_MenuBuildAndStart(benchmark::State& state) {
  for (auto _ : state) {
    engine::Engine eng;
    if (!eng.scenes().loadNow("Menu")) {
      state.SkipWithError("no menu scene");
      return;
    }
    eng.runFrames(1);  // the start-up runs in the first frame
    benchmark::DoNotOptimize(engine::FindComponent<game::MenuController>("Scene"));
  }
}
BENCHMARK(BM_MenuBuildAndStart)->Unit(benchmark::kMillisecond);

void BM_MenuIdleFrame(benchmark::State& state) {
  engine::Engine eng;
  if (!eng.scenes().loadNow("Menu")) {
    state.SkipWithError("no menu scene");
    return;
  }
  eng.runFrames(120);
  for (auto _ : state) eng.runFrames(1);
}
BENCHMARK(BM_MenuIdleFrame)->Unit(benchmark::kMicrosecond);

// Runs frames until `done` or `seconds` of game time pass; false on the time-out.
template <class F>
bool RunUntil(engine::Engine& eng, double seconds, F done) {
  const double end = eng.time().time() + seconds;
  while (!done()) {
    if (eng.time().time() > end) return false;
    eng.runFrames(1);
  }
  return true;
}

void BM_MenuRoadWithATwoPlayerTanksMatch(benchmark::State& state) {
  double played = 0, cpu = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    engine::Engine eng;
    eng.scenes().loadNow("Menu");
    eng.runFrames(1);
    auto* mc = engine::FindComponent<game::MenuController>("Scene");
    if (!mc) {
      state.SkipWithError("no menu controller");
      return;
    }
    eng.input().queuePress(engine::Find("5"), true);
    eng.runFrames(1);
    RunUntil(eng, 1.0, [] { return false; });
    mc->startGameFULL();
    mc->SelectPlayerCount("2");
    RunUntil(eng, 0.5, [] { return false; });
    mc->startGameFULL2();
    game::GameController* gc = nullptr;
    if (!RunUntil(eng, 2.0, [&] { return (gc = engine::FindComponent<game::GameController>("_Scene")) != nullptr; })) {
      state.SkipWithError("the match did not load");
      return;
    }
    RunUntil(eng, 10.0, [&] { return gc->GAMESTARTED_; });
    gc->gameTime = 2;  // two idle humans: the shortened clock decides
    if (!RunUntil(eng, 20.0, [&] { return gc->matchEnded(); })) {
      state.SkipWithError("the match did not end");
      return;
    }
    RunUntil(eng, 4.0, [] { return false; });
    gc->ReturnMenuFunction();
    if (!RunUntil(eng, 3.0, [&] { return eng.scenes().activeSceneName() == "Menu"; })) {
      state.SkipWithError("the menu did not come back");
      return;
    }
    eng.runFrames(1);
    auto end = std::chrono::steady_clock::now();
    played += eng.time().realtimeSinceStartup();
    cpu += std::chrono::duration<double>(end - t0).count();
  }
  state.counters["realtime_ratio"] = benchmark::Counter(played / cpu);
}
BENCHMARK(BM_MenuRoadWithATwoPlayerTanksMatch)->Unit(benchmark::kMillisecond);

}  // namespace
