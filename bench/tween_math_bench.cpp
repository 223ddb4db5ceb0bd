// Costs of the tween maths a frame pays per running tween.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/base64.h"
#include "platform/easing.h"
#include "platform/path.h"
#include "platform/shake.h"

using namespace engine;

static void BM_EvaluateEveryEase(benchmark::State& state) {
  float t = 0.0f;
  for (auto _ : state) {
    float sum = 0;
    for (int i = 0; i < kEaseCount; ++i) sum += Evaluate(static_cast<Ease>(i), t);
    benchmark::DoNotOptimize(sum);
    // Sweeps t across the curve over about 1,000 iterations, so no single point decides the
    // figure; rounding may carry the last step slightly past 1.
    t = t < 1.0f ? t + 0.001f : 0.0f;
  }
  // Counts single evaluations, so the reported rate is per ease and not per pass over all of them.
  state.SetItemsProcessed(state.iterations() * kEaseCount);
}
BENCHMARK(BM_EvaluateEveryEase);

static void BM_CatmullRomPointAt(benchmark::State& state) {
  std::vector<Vector3> pts;
  // A zigzag: for 3 points, (10, 7), (20, 14), (30, 0).
  for (int i = 1; i <= state.range(0); ++i)
    pts.push_back({static_cast<float>(i * 10), static_cast<float>((i % 3) * 7), 0});
  CatmullRomPath path({0, 0, 0}, pts);
  float p = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(path.pointAt(p));
    // Both lookups share one iteration, so the time reported is for the pair.
    benchmark::DoNotOptimize(path.lookAheadPoint(p, 0.01f));
    p = p < 1.0f ? p + 0.0007f : 0.0f;
  }
}
BENCHMARK(BM_CatmullRomPointAt)->Arg(3)->Arg(50);

static void BM_BuildCatmullRomPath(benchmark::State& state) {
  const std::vector<Vector3> pts = {{-70, 70, 0}, {-60, 210, 0}, {175, 260, 0}, {300, 400, 0}};
  for (auto _ : state) {
    // Built inside the loop, because construction is the cost being timed.
    CatmullRomPath path({0, 0, 0}, pts);
    benchmark::DoNotOptimize(path.length());
  }
}
BENCHMARK(BM_BuildCatmullRomPath);

static void BM_BuildShake(benchmark::State& state) {
  // The fixed seed repeats the same draws each run, while successive iterations get different
  // ones.
  std::mt19937 gen(1);
  RandomRange random = [&gen](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); };
  ShakeSettings s;
  s.duration = 1.35f;
  s.vibrato = 12;
  s.randomness = 10;
  for (auto _ : state) {
    ShakeOffsets shake(s, random);
    benchmark::DoNotOptimize(shake.offsetAt(0.5f));
  }
}
BENCHMARK(BM_BuildShake);

static void BM_Base64RoundTrip(benchmark::State& state) {
  std::vector<std::uint8_t> data(static_cast<std::size_t>(state.range(0)));
  // Since 31 is odd, the wrapped products take every byte value once per 256 bytes.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 31);
  for (auto _ : state) {
    auto back = Base64Decode(Base64Encode(data));
    benchmark::DoNotOptimize(back);
  }
  // Counts the raw size once, though each iteration both encodes and decodes it.
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
// 17 bytes leave a two-byte tail after five groups of three.
BENCHMARK(BM_Base64RoundTrip)->Arg(17)->Arg(4096);
