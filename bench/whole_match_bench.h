// The benchmark bodies the minigame families share: whole matches of one game, one idle human
// against hard bots, timed from the scene load to the decided end (played time over CPU time, the
// target being 1000x real time on one core); and a scene loaded and run past its count-down for
// the benchmarks of one frame of play.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <ctime>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "harness/whole_match.h"

namespace whole_match {

// One match a benchmark iteration, on the seeds 1, 2, ...
inline void TimeWholeMatches(benchmark::State& state, const char* game) {
  double played = 0, cpu = 0;
  int matches = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    Setup s;
    s.game = game;
    s.difficulty = 2;
    s.seed = seed++;
    const std::clock_t t0 = std::clock();
    const Outcome o = Play(s);
    cpu += static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
    played += o.realAtEnd;
    ++matches;
    if (!o.ended) state.SkipWithError("the match did not end");
  }
  state.counters["matches"] = matches;
  state.counters["cpu_s_per_match"] = matches ? cpu / matches : 0;
  state.counters["played_s"] = matches ? played / matches : 0;
  state.counters["x_real_time"] = cpu > 0 ? played / cpu : 0;
}

// The match of `s` once an iteration, always on its seed, with the played game time, the frames,
// the Sumos rounds and the process's peak size as counters.
inline void TimeOneMatch(benchmark::State& state, const Setup& s) {
  double playedSeconds = 0, frames = 0, rounds = 0;
  for (auto _ : state) {
    const Outcome o = Play(s);
    if (!o.ended) state.SkipWithError("the match did not end");
    playedSeconds += o.scaledAtEnd;
    frames += o.frames;
    rounds += o.rounds;
  }
  state.counters["played_s"] = benchmark::Counter(playedSeconds, benchmark::Counter::kAvgIterations);
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["rounds"] = benchmark::Counter(rounds, benchmark::Counter::kAvgIterations);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// `game` loaded with the menu's keys for `players` humans (seed 3) and run past its count-down;
// nullptr, the benchmark skipped, when the scene does not load.
inline std::unique_ptr<engine::Engine> SceneInPlay(benchmark::State& state, const std::string& game, int players = 1) {
  engine::EngineOptions options;
  options.seed = 3;
  auto eng = std::make_unique<engine::Engine>(options);
  Setup s;
  s.game = game;
  s.players = players;
  WriteLaunchKeys(eng->prefs(), s);
  if (!eng->scenes().loadNow(game)) {
    state.SkipWithError(("no " + game + " scene").c_str());
    return nullptr;
  }
  eng->runFrames(300);
  return eng;
}

}  // namespace whole_match
