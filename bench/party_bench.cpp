// Whole matches of the party minigames, headless: one idle human (Blue) against three bots, from
// the scene's load to the match's end (target: under 1 s of CPU on one core). The counters report
// the played game time and how many times faster than real time the match ran (the matches run
// at time scale 1.4: real seconds = game seconds / 1.4).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "harness/whole_match.h"

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void WholeMatch(benchmark::State& state, const char* scene) {
  const int difficulty = static_cast<int>(state.range(0));
  double played = 0, cpu = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    engine::Engine eng;
    const double c0 = CpuSeconds();
    whole_match::Setup s;
    s.game = scene;
    s.difficulty = difficulty;
    s.seed = seed++;
    s.maxSeconds = 200.0;
    s.keys = whole_match::Keys::BotTiming;
    const whole_match::Outcome o = whole_match::Play(eng, s);
    cpu += CpuSeconds() - c0;
    if (!o.ended) state.SkipWithError("the match did not end");
    played += o.scaledAtEnd;
  }
  state.counters["played_s"] = benchmark::Counter(played, benchmark::Counter::kAvgIterations);
  state.counters["x_realtime"] = cpu > 0 ? played / 1.4 / cpu : 0;
}

void BM_PumpUpWholeMatch_OneHumanThreeBots(benchmark::State& state) { WholeMatch(state, "PumpUp"); }
void BM_PushCarsWholeMatch_OneHumanThreeBots(benchmark::State& state) { WholeMatch(state, "PushCars"); }
void BM_PullTheRopeWholeMatch_OneHumanThreeBots(benchmark::State& state) { WholeMatch(state, "PullTheRope"); }
void BM_JumpUpWholeMatch_OneHumanThreeBots(benchmark::State& state) { WholeMatch(state, "JumpUp"); }
void BM_ReflexWholeMatch_OneHumanThreeBots(benchmark::State& state) { WholeMatch(state, "Reflex"); }
void BM_RunWholeMatch_OneHumanThreeBots(benchmark::State& state) { WholeMatch(state, "Run"); }
void BM_MotoCrossWholeMatch_OneHumanThreeBots(benchmark::State& state) { WholeMatch(state, "MotoCross"); }
void BM_MonsterTrucksWholeMatch_OneHumanThreeBots(benchmark::State& state) { WholeMatch(state, "MonsterTrucks"); }
void BM_DerbyWholeMatch_OneHumanThreeBots(benchmark::State& state) { WholeMatch(state, "Derby"); }
BENCHMARK(BM_MotoCrossWholeMatch_OneHumanThreeBots)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonsterTrucksWholeMatch_OneHumanThreeBots)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DerbyWholeMatch_OneHumanThreeBots)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReflexWholeMatch_OneHumanThreeBots)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunWholeMatch_OneHumanThreeBots)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PumpUpWholeMatch_OneHumanThreeBots)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PushCarsWholeMatch_OneHumanThreeBots)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PullTheRopeWholeMatch_OneHumanThreeBots)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JumpUpWholeMatch_OneHumanThreeBots)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
