// How the bots of the ring games (Sumos, KnockOut, RunAway) play against one idle human (Blue never
// touches the screen): twelve matches, on the seeds 1 to 12, per game and difficulty. The counters
// give the human's wins, the draws, the median and shortest real seconds of play from GO to the end,
// and the ratio of played (real) time to the process's CPU time for the set (the speed target:
// 1000x on one core).
//
//   build/benchmarks --benchmark_filter=RingGames
#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

#include "harness/whole_match.h"

namespace {

constexpr int kSeeds = 12;

void RingGames(benchmark::State& state, const char* game) {
  const int difficulty = static_cast<int>(state.range(0));
  whole_match::Figures f;
  double played = 0, cpu = 0;
  for (auto _ : state) {
    const std::clock_t t0 = std::clock();
    const std::vector<whole_match::Outcome> outcomes = whole_match::PlaySeeds(game, difficulty, kSeeds);
    cpu += static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
    for (const whole_match::Outcome& o : outcomes) played += o.realAtEnd;
    f = whole_match::Summarise(outcomes);
    if (f.ended != f.matches) state.SkipWithError("a match did not end");
  }
  state.counters["matches"] = f.matches;
  state.counters["human_wins"] = f.humanWins;
  state.counters["draws"] = f.draws;
  state.counters["median_play_s"] = f.medianPlaySeconds;
  state.counters["shortest_play_s"] = f.shortestPlaySeconds;
  state.counters["x_real_time"] = cpu > 0 ? played / cpu : 0;
}

BENCHMARK_CAPTURE(RingGames, Sumos, "Sumos")->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RingGames, KnockOut, "KnockOut")->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RingGames, RunAway, "RunAway")->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
