// Whole Chicken, Basketball, Soccer and Hockey matches, headless, one idle human (Blue never
// touches the screen) against hard bots, from the scene load to the decided end, with their played
// time over the CPU time they took (the target: 1000x real time on one core); and the per-frame
// scare check of the twenty chickens of a Chicken match.
//
//   build/benchmarks --benchmark_filter=Chase
#include <benchmark/benchmark.h>

#include <ctime>

#include "match/game_controller.h"
#include "minigames/ball_chase/chicken_controller.h"
#include "platform/engine.h"
#include "whole_match.h"

namespace {

void ChaseWholeMatch(benchmark::State& state, const char* game) {
  double played = 0, cpu = 0;
  int matches = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    whole_match::Setup s;
    s.game = game;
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
  state.counters["cpu_s_per_match"] = matches ? cpu / matches : 0;
  state.counters["x_real_time"] = cpu > 0 ? played / cpu : 0;
}
BENCHMARK_CAPTURE(ChaseWholeMatch, Chicken, "Chicken")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChaseWholeMatch, Basketball, "Basketball")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChaseWholeMatch, Soccer, "Soccer")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChaseWholeMatch, Hockey, "Hockey")->Iterations(3)->Unit(benchmark::kMillisecond);

// The scare check of the twenty loose chickens in one frame of play (the four players in the yard).
void ChaseChickenScareCheck(benchmark::State& state) {
  engine::EngineOptions options;
  options.seed = 3;
  engine::Engine eng(options);
  whole_match::Setup s;
  s.game = "Chicken";
  whole_match::MenuDefaults(eng.prefs(), s);
  if (!eng.scenes().loadNow("Chicken")) {
    state.SkipWithError("no Chicken scene");
    return;
  }
  eng.runFrames(300);  // past the count-down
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
