// The end of a match: a whole two-player Tanks match with its result sequence to the open result
// panel (target: under 1 s of CPU), and one frame of the end (target: under 50 us) while the panel
// fades and slides in, sixteen coins and experience icons fly and four players' floating names
// follow their figures. The counters report the ratio of played to CPU time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "core/float_array_pref.h"
#include "match/game_controller.h"
#include "platform/engine.h"

namespace {


game::GameController* LoadTanks(engine::Engine& eng, int players) {
  engine::Preferences& p = eng.prefs();
  p.setString("gameType", "Tanks");
  p.setInt("playerCount", players);
  p.setString("tankGameMap", "1");
  const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
  for (const char* key : {"tankForwardSpeed", "tankRotateSpeed", "tankSize", "tankReloadTime"})
    game::writeFloatArray(p, key, half);
  if (!eng.scenes().loadNow("Tanks")) return nullptr;
  eng.runFrames(1);
  return engine::FindComponent<game::GameController>("_Scene");
}

void BM_TwoPlayerTanksMatchWithItsEnd(benchmark::State& state) {
  double played = 0, cpu = 0, setup = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    engine::Engine eng;
    game::GameController* gc = LoadTanks(eng, 2);
    auto loaded = std::chrono::steady_clock::now();
    if (!gc) {
      state.SkipWithError("no Tanks scene");
      return;
    }
    // Two idle humans: the clock decides (shortened by the developer key's two seconds).
    while (!gc->GAMESTARTED_) eng.runFrames(1);
    gc->gameTime = 2;
    int n = 0;
    for (; n < 60 * 60 && !gc->matchEnded(); ++n) eng.runFrames(1);
    if (!gc->matchEnded()) state.SkipWithError("the match did not end");
    double ended = eng.time().time();
    while (eng.time().time() < ended + 3.5) eng.runFrames(1);  // the slow motion, slides and coins
    auto end = std::chrono::steady_clock::now();
    played += eng.time().realtimeSinceStartup();
    cpu += std::chrono::duration<double>(end - loaded).count();
    setup += std::chrono::duration<double>(loaded - t0).count();
  }
  // The ratio of played time to the time the frames took (the engine's start and the scene's load
  // reported apart).
  state.counters["realtime_ratio"] = benchmark::Counter(played / cpu);
  state.counters["load_ms"] = benchmark::Counter(setup * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TwoPlayerTanksMatchWithItsEnd)->Unit(benchmark::kMillisecond);

void BM_EndFrame(benchmark::State& state) {
  engine::Engine eng;
  game::GameController* gc = LoadTanks(eng, 4);
  if (!gc) {
    state.SkipWithError("no Tanks scene");
    return;
  }
  while (!gc->GAMESTARTED_) eng.runFrames(1);
  eng.runFrames(30);  // the names are up
  gc->EndMatch("tankGameEnd", "Draw");
  double ended = eng.time().time();
  // Into the second step: the panel fades, the pieces slide, the coins begin to fly.
  while (eng.time().time() < ended + 1.6) eng.runFrames(1);
  for (auto _ : state) {
    // Keep the scene at the busiest moment: restart the reward's flights when they run out.
    if (eng.time().time() > ended + 3.0) {
      gc->endGameGoldAndXp(0, 0.0f);
      ended = eng.time().time() - 1.6;
    }
    eng.runFrames(1);
  }
}
BENCHMARK(BM_EndFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
