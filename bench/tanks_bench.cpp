// A whole Tanks match, headless: one idle human (Blue) against three bots on the normal
// difficulty, from the scene's load to the match's end (target: under 1 s of CPU on one core,
// peak memory under 100 MB; the counters report the played time and the process's peak size).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "core/float_array_pref.h"
#include "match/game_controller.h"
#include "platform/engine.h"

namespace {

void BM_TanksWholeMatch_OneHumanThreeBots(benchmark::State& state) {
  const int difficulty = static_cast<int>(state.range(0));
  double playedSeconds = 0, frames = 0;
  for (auto _ : state) {
    engine::Engine eng;
    engine::Preferences& p = eng.prefs();
    p.setString("gameType", "Tanks");
    p.setInt("playerCount", 1);
    p.setInt("currentSelectedBots_Status", difficulty);
    p.setFloat("const_Bot_RandomFactor_0_5", 0.5f);
    p.setFloat("const_Bot_RandomFactor_1_25", 1.25f);
    p.setString("tankGameMap", "1");
    const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    for (const char* key : {"tankForwardSpeed", "tankRotateSpeed", "tankSize", "tankReloadTime"})
      game::writeFloatArray(p, key, half);
    if (!eng.scenes().loadNow("Tanks")) {
      state.SkipWithError("no Tanks scene");
      return;
    }
    eng.runFrames(1);
    auto* gc = engine::FindComponent<game::GameController>("_Scene");
    if (!gc) {
      state.SkipWithError("no match controller");
      return;
    }
    int n = 0;
    for (; n < 60 * 200 && !gc->matchEnded(); ++n) eng.runFrames(1);
    if (!gc->matchEnded()) state.SkipWithError("the match did not end");
    playedSeconds += eng.time().time();
    frames += n;
  }
  state.counters["played_s"] = benchmark::Counter(playedSeconds, benchmark::Counter::kAvgIterations);
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_TanksWholeMatch_OneHumanThreeBots)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
