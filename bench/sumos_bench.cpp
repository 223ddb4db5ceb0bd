// A whole Sumos match, headless: one idle human (Blue) against three bots, from the scene's load
// to the match's end (target: under 1 s of CPU on one core, peak memory under 100 MB; the
// counters report the played time, the rounds and the process's peak size).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "core/float_array_pref.h"
#include "match/game_controller.h"
#include "platform/engine.h"

namespace {

void BM_SumosWholeMatch_OneHumanThreeBots(benchmark::State& state) {
  const int difficulty = static_cast<int>(state.range(0));
  double playedSeconds = 0, frames = 0, rounds = 0;
  for (auto _ : state) {
    engine::Engine eng;
    engine::Preferences& p = eng.prefs();
    p.setString("gameType", "Sumos");
    p.setInt("playerCount", 1);
    p.setInt("currentSelectedBots_Status", difficulty);
    p.setFloat("globalSound_playerWalkSoundPlayFactor", 0.65f);
    const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    for (const char* key : {"sumoForwardSpeed", "sumoRotateSpeed", "sumoSize"}) game::writeFloatArray(p, key, half);
    if (!eng.scenes().loadNow("Sumos")) {
      state.SkipWithError("no Sumos scene");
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
    rounds += gc->sumoRoundCount;
  }
  state.counters["played_s"] = benchmark::Counter(playedSeconds, benchmark::Counter::kAvgIterations);
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["rounds"] = benchmark::Counter(rounds, benchmark::Counter::kAvgIterations);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_SumosWholeMatch_OneHumanThreeBots)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
