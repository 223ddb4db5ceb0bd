// A whole Tanks match, headless: one idle human (Blue) against three bots, from the scene's load to
// the match's end on map 1 (target: under 1 s of CPU on one core, peak memory under 100 MB; the
// counters report the played time and the process's peak size).
#include <benchmark/benchmark.h>

#include "whole_match_bench.h"

namespace {

void BM_TanksWholeMatch_OneHumanThreeBots(benchmark::State& state) {
  whole_match::Setup s;
  s.game = "Tanks";
  s.difficulty = static_cast<int>(state.range(0));
  s.adjust = [](engine::Preferences& p) { p.setString("tankGameMap", "1"); };
  whole_match::TimeOneMatch(state, s);
}
BENCHMARK(BM_TanksWholeMatch_OneHumanThreeBots)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
