// The board game, headless on the real scene: whole rounds of one human (played by the script's
// taps and pointer) and three bots, from the scene's load to the hand-off to the minigame, with the
// played time over the CPU time they took (the target: 1000x real time on one core, a round under
// 0.5 s of CPU); and the cost of one board frame while a bot walks (the target: under 0.1 ms).
//
//   build/benchmarks --benchmark_filter=Board
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "harness/board_game.h"

namespace {

void BoardRounds(benchmark::State& state) {
  double played = 0, cpu = 0;
  int rounds = 0, turns = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    board_test::BoardGame g(seed++);
    const std::clock_t t0 = std::clock();
    if (!g.launch(1)) {
      state.SkipWithError("no board scene");
      return;
    }
    int frames = 0;
    for (; frames < 40000 && g.onBoard(); ++frames) g.frame();
    cpu += static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
    played += g.eng().time().unscaledTime();
    if (g.onBoard()) state.SkipWithError("the round did not hand over to a minigame");
    ++rounds;
    turns += 4;
  }
  state.counters["rounds"] = rounds;
  state.counters["turns"] = turns;
  state.counters["cpu_ms_per_round"] = rounds ? cpu * 1000.0 / rounds : 0;
  state.counters["x_real_time"] = cpu > 0 ? played / cpu : 0;
}
BENCHMARK(BoardRounds)->Iterations(5)->Unit(benchmark::kMillisecond);

// One frame of the board while a bot pawn walks after its follower (each timed alone).
void BoardFrameBotWalking(benchmark::State& state) {
  auto game = std::make_unique<board_test::BoardGame>(3);
  std::uint64_t seed = 3;
  if (!game->launch(1)) {
    state.SkipWithError("no board scene");
    return;
  }
  auto botWalking = [&] {
    game::AdventureGameController* b = game->onBoard() ? game->board() : nullptr;
    if (!b || b->playerIndex >= static_cast<int>(b->playerSort.size())) return false;
    game::AdventurePlayerController* p = b->playerSort[static_cast<std::size_t>(b->playerIndex)].get();
    return p && p->getPlayerIndex() > 0 && p->moveCount > 0 && p->triggerCollider->activeSelf();
  };
  for (auto _ : state) {
    for (int f = 0; f < 40000 && !botWalking(); ++f) {
      if (!game->onBoard()) {
        game.reset();  // one engine at a time
        game = std::make_unique<board_test::BoardGame>(++seed);
        game->launch(1);
      }
      game->frame();
    }
    const auto t0 = std::chrono::steady_clock::now();
    game->eng().runFrames(1);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
}
BENCHMARK(BoardFrameBotWalking)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
