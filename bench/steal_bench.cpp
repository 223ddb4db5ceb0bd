// Whole steal-family matches, headless, one idle human (Blue never touches the screen) against
// three hard bots, from the scene load to the decided end, with their played time over the CPU
// time they took (the target: 1000x real time on one core); and the frame cost of the seven
// StealControllers of a ZombieRun match (four players, three zombies) in play.
//
//   build/benchmarks --benchmark_filter=Steal
#include <benchmark/benchmark.h>

#include <ctime>

#include "match/game_controller.h"
#include "platform/engine.h"
#include "whole_match.h"

namespace {

void StealWholeMatch(benchmark::State& state, const char* game) {
  double played = 0, cpu = 0, real = 0;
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
    real += o.realAtEnd;
    ++matches;
    if (!o.ended) state.SkipWithError("the match did not end");
  }
  state.counters["matches"] = matches;
  state.counters["x_real_time"] = cpu > 0 ? played / cpu : 0;
  state.counters["played_s"] = matches > 0 ? real / matches : 0;
}
BENCHMARK_CAPTURE(StealWholeMatch, Steal, "Steal")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StealWholeMatch, ZombieRun, "ZombieRun")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StealWholeMatch, Street, "Street")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StealWholeMatch, GiftPack, "GiftPack")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StealWholeMatch, Camping, "Camping")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StealWholeMatch, PopABalloon, "PopABalloon")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StealWholeMatch, WreckedShip, "WreckedShip")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StealWholeMatch, Seed, "Seed")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StealWholeMatch, Tractor, "Tractor")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StealWholeMatch, Restaurant, "Restaurant")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StealWholeMatch, RugbyRun, "RugbyRun")->Iterations(3)->Unit(benchmark::kMillisecond);

// One frame of a ZombieRun match in play: seven controllers, the physics and the rest of the scene.
void StealSevenControllersFrame(benchmark::State& state) {
  engine::EngineOptions options;
  options.seed = 3;
  engine::Engine eng(options);
  whole_match::Setup s;
  s.game = "ZombieRun";
  s.players = 4;  // nobody is caught by an idle bot's flight: the zombies chase idle humans
  whole_match::MenuDefaults(eng.prefs(), s);
  if (!eng.scenes().loadNow("ZombieRun")) {
    state.SkipWithError("no ZombieRun scene");
    return;
  }
  eng.runFrames(300);  // past the count-down
  for (auto _ : state) eng.runFrames(1);
}
BENCHMARK(StealSevenControllersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
