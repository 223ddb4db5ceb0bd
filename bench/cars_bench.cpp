// Whole matches of the car games (Racing, Parking, Taxi), headless, from the scene's load to the
// decided end: one idle human (Blue never touches the screen) against the bots (three in Racing,
// Red alone in Parking and Taxi). Each iteration plays the next seed. The counters give the real
// seconds of a match (game time / 1.4), the ratio of that to the CPU time it took (the target:
// 1000x on one core, and a Racing match under 1 s of CPU) and how often the idle human won.
//
//   build/benchmarks --benchmark_filter=CarGamesWholeMatch --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <ctime>

#include "harness/whole_match.h"

namespace {

void CarGamesWholeMatch(benchmark::State& state, const char* game) {
  double played = 0, cpu = 0;
  int matches = 0, humanWins = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    whole_match::Setup s;
    s.game = game;
    s.difficulty = static_cast<int>(state.range(0));
    s.seed = seed++;
    const std::clock_t t0 = std::clock();
    const whole_match::Outcome o = whole_match::Play(s);
    cpu += static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
    if (!o.ended) state.SkipWithError("the match did not end");
    played += o.realAtEnd;
    ++matches;
    humanWins += o.result == "Blue";
  }
  state.counters["played_s"] = benchmark::Counter(played, benchmark::Counter::kAvgIterations);
  state.counters["x_real_time"] = cpu > 0 ? played / cpu : 0;
  state.counters["human_wins"] = matches > 0 ? static_cast<double>(humanWins) / matches : 0;
}

BENCHMARK_CAPTURE(CarGamesWholeMatch, Racing, "Racing")->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CarGamesWholeMatch, Parking, "Parking")->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CarGamesWholeMatch, Taxi, "Taxi")->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
