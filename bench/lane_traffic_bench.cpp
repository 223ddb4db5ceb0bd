// The frame cost of the lane traffic: GiftPack's eight lanes (up to sixteen sliding clones, each a
// trigger box moved by its tween and carrying no body, the lane routines and the horn), alone in a
// scene, after 20 s of warm-up so that every lane carries traffic. The counter x_realtime is how
// many times faster than real time such frames run (one frame is 1/60 s).
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "scenes/lane_traffic_kit.h"

namespace {

void LaneFrames(benchmark::State& state, scenes::traffic::LaneKind kind) {
  engine::Engine eng;
  eng.prefs().setString("gameType", kind == scenes::traffic::LaneKind::Street ? "Street" : "GiftPack");
  scenes::traffic::LaneSetOptions options;
  options.kind = kind;
  scenes::traffic::BuildLaneSet(nullptr, options);
  eng.runFrames(20 * 60);
  for (auto _ : state) eng.runFrames(1);
  state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                    benchmark::Counter::kIsRate);
}

void BM_LaneTraffic_EightLanesFrame(benchmark::State& state) { LaneFrames(state, scenes::traffic::LaneKind::GiftPack); }
void BM_LaneTraffic_StreetSixLanesFrame(benchmark::State& state) { LaneFrames(state, scenes::traffic::LaneKind::Street); }
BENCHMARK(BM_LaneTraffic_EightLanesFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaneTraffic_StreetSixLanesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
