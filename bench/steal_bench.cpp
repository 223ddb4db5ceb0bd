// Whole steal-family matches, headless, one idle human (Blue never touches the screen) against
// three hard bots, from the scene load to the decided end, with their played time over the CPU
// time they took (the target: 1000x real time on one core); and the frame cost of the seven
// StealControllers of a ZombieRun match (four players, three zombies) in play.
//
//   build/benchmarks --benchmark_filter=Steal
#include <benchmark/benchmark.h>

#include <memory>

#include "match/game_controller.h"
#include "platform/engine.h"
#include "whole_match_bench.h"

namespace {

void StealWholeMatch(benchmark::State& state, const char* game) { whole_match::TimeWholeMatches(state, game); }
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
  // Four idle humans: nobody is caught by an idle bot's flight, the zombies chase idle humans.
  std::unique_ptr<engine::Engine> eng = whole_match::SceneInPlay(state, "ZombieRun", 4);
  if (!eng) return;
  for (auto _ : state) eng->runFrames(1);
}
BENCHMARK(StealSevenControllersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
