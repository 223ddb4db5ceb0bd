// A whole Steal match, headless, one idle human (Blue never touches the screen) against three hard
// bots, from the scene load to the decided end, and its played time over the CPU time it took (the
// target: 1000x real time on one core).
//
//   build/benchmarks --benchmark_filter=StealWholeMatch
#include <benchmark/benchmark.h>

#include <ctime>

#include "whole_match.h"

namespace {

void StealWholeMatch(benchmark::State& state) {
  double played = 0, cpu = 0;
  int matches = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    whole_match::Setup s;
    s.game = "Steal";
    s.difficulty = 2;
    s.seed = seed++;
    const std::clock_t t0 = std::clock();
    const whole_match::Outcome o = whole_match::Play(s);
    cpu += static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
    played += o.realAtEnd;
    ++matches;
    if (!o.ended) state.SkipWithError("the match did not end");
  }
  state.counters["matches"] = matches;
  state.counters["x_real_time"] = cpu > 0 ? played / cpu : 0;
}

BENCHMARK(StealWholeMatch)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
