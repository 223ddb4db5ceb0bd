// The two-a-side ball game headless: a whole match to the fifth goal (bot against bot, and an idle
// human against the bot), reported as real seconds of play over CPU seconds (target 1000x), and
// one match frame (four ragdolls, the ball, the bot, power-ups on).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "harness/ball_match.h"
#include "ballgame/main_script.h"
#include "ballgame/menu/ball_menu.h"

namespace {

void BM_BallGameWholeMatch(benchmark::State& state) {
  const bool botAgainstBot = state.range(0) == 1;
  double played = 0, real = 0, cpu = 0, goals = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    ball_match::Outcome o = ball_match::Play(seed++, botAgainstBot);
    cpu += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!o.ended) state.SkipWithError("the match did not reach its fifth goal");
    played += o.playedSeconds;
    real += o.realSeconds;
    goals += o.blue + o.red;
  }
  state.counters["played_s"] = benchmark::Counter(played, benchmark::Counter::kAvgIterations);
  state.counters["real_s"] = benchmark::Counter(real, benchmark::Counter::kAvgIterations);
  state.counters["goals"] = benchmark::Counter(goals, benchmark::Counter::kAvgIterations);
  state.counters["realtime_ratio"] = cpu > 0 ? real / cpu : 0;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_BallGameWholeMatch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BallGameMatchFrame(benchmark::State& state) {
  engine::Engine eng;
  eng.prefs().setInt("firstOpenforDailyRew", 1);
  eng.prefs().setInt("powerUpStatus_", 0);
  if (!eng.scenes().loadNow("BallGame")) {
    state.SkipWithError("no BallGame scene");
    return;
  }
  eng.runFrames(2);
  auto* ms = engine::FindComponent<game::MainScript>("MainObj");
  auto* menu = engine::FindComponent<game::MainMenuScript>("MainMenuButtonsPanel");
  ms->matchSettingsInitialize();
  menu->onePlayergo();
  eng.runFrames(600);
  for (auto _ : state) {
    eng.runFrames(1);
    if (ms->gameEndFlag) ms->newRound();
  }
}
BENCHMARK(BM_BallGameMatchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

#if PARTYGAME_WINDOW
#include <cstdlib>

#include "platform/window/renderer.h"
#include "platform/window/window.h"

namespace {

// Frames a second of the ball game's window in a match (Xvfb with Mesa's software renderer
// here), at the window size of the argument's height (16:9), and the share of a frame spent in
// the game's own frame work.
void BM_BallGameWindowMatch(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display (start Xvfb and set DISPLAY)");
    return;
  }
  engine::Engine eng;
  eng.prefs().setInt("firstOpenforDailyRew", 1);
  engine::WindowOptions options;
  options.height = static_cast<int>(state.range(0));
  options.width = options.height * 16 / 9;
  options.paced = false;
  std::string why;
  auto window = engine::Window::Open(eng, options, &why);
  if (!window || !eng.scenes().loadNow("BallGame")) {
    state.SkipWithError(("no window or scene: " + why).c_str());
    return;
  }
  eng.runFrames(2);
  if (auto* menu = engine::FindComponent<game::MainMenuScript>("MainMenuButtonsPanel")) menu->onePlayergo();
  for (int i = 0; i < 120; ++i) window->frame();
  double gameSeconds = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    window->pumpEvents();
    const auto t0 = std::chrono::steady_clock::now();
    eng.frame();
    gameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    window->draw();
  }
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["game_share"] = total > 0 ? gameSeconds / total : 0;
  state.counters["ui_items"] = static_cast<double>(window->renderer().stats().uiItems);
}
BENCHMARK(BM_BallGameWindowMatch)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
#endif  // PARTYGAME_WINDOW
