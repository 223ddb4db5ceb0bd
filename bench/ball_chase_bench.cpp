// Whole Chicken, Basketball, Soccer and Hockey matches, headless, one idle human (Blue never
// touches the screen) against hard bots, from the scene load to the decided end, with their played
// time over the CPU time they took (the target: 1000x real time on one core); and the per-frame
// scare check of the twenty chickens of a Chicken match.
//
//   build/benchmarks --benchmark_filter=Chase
#include <benchmark/benchmark.h>

#include <memory>

#include "match/game_controller.h"
#include "minigames/chase/chicken_controller.h"
#include "platform/engine.h"
#include "whole_match_bench.h"

namespace {

void ChaseWholeMatch(benchmark::State& state, const char* game) { whole_match::TimeWholeMatches(state, game); }
BENCHMARK_CAPTURE(ChaseWholeMatch, Chicken, "Chicken")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChaseWholeMatch, Basketball, "Basketball")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChaseWholeMatch, Soccer, "Soccer")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChaseWholeMatch, Hockey, "Hockey")->Iterations(3)->Unit(benchmark::kMillisecond);

// The scare check of the twenty loose chickens in one frame of play (the four players in the yard).
void ChaseChickenScareCheck(benchmark::State& state) {
  std::unique_ptr<engine::Engine> eng = whole_match::SceneInPlay(state, "Chicken");
  if (!eng) return;
  std::vector<game::ChickenController*> chickens;
  for (engine::GameObject* o : engine::FindGameObjectsWithTag("Chickens_"))
    if (auto* c = o->GetComponent<game::ChickenController>()) chickens.push_back(c);
  for (auto _ : state)
    for (game::ChickenController* c : chickens) {
      c->chickenAvailableForNextRoamTarget = true;
      c->scareCheck();
    }
  state.counters["chickens"] = static_cast<double>(chickens.size());
}
BENCHMARK(ChaseChickenScareCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
