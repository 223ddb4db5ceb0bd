// Frames per second of the window under a display (Xvfb with Mesa's software renderer here):
// each frame reads events, runs one engine frame (1/60 s) and draws. The counters: frames a
// second, the game's own frame work (its update, on the main thread) and the renderer's work
// per frame and as shares of a frame, and what was drawn. A scene that the build lacks, or a
// missing display, reports an error instead of a figure.
//
// BM_WindowFrame: the busiest minigames and scene 0 at 1280x720. BM_WindowScene/<scene>: every
// scene of the build at 1920x1080, opened as the game opens it (the menu's first start has
// written the launch keys; a minigame plays as its own game type).
#if PARTYGAME_WINDOW

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "platform/engine.h"
#include "platform/window/renderer.h"
#include "platform/window/window.h"

namespace {

void WindowFrames(benchmark::State& state, std::string name, int width, int height) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display (start Xvfb and set DISPLAY)");
    return;
  }
  engine::Engine eng;
  engine::WindowOptions options;
  options.width = width;
  options.height = height;
  options.paced = false;
  std::string why;
  auto window = engine::Window::Open(eng, options, &why);
  if (!window) {
    state.SkipWithError(("no window: " + why).c_str());
    return;
  }
  const auto* menu = engine::SceneList::find(0);
  if (!menu) {
    state.SkipWithError("no scene 0");
    return;
  }
  if (name.empty()) name = menu->name;
  // The menu's first start writes the keys every scene reads; then the scene itself.
  if (name != menu->name) {
    if (!eng.scenes().loadNow(menu->name)) {
      state.SkipWithError("scene 0 does not load");
      return;
    }
    eng.runFrames(2);
    if (game::GameTypeFromName(name) != game::GameType::Unknown) eng.prefs().setString("gameType", name);
  }
  if (!eng.scenes().loadNow(name)) {
    state.SkipWithError(("no scene " + name).c_str());
    return;
  }
  // Past the count-down, so the match is under way.
  for (int i = 0; i < 300; ++i) eng.frame();
  using Clock = std::chrono::steady_clock;
  double gameSeconds = 0, drawSeconds = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    window->pumpEvents();
    const auto t0 = Clock::now();
    eng.frame();
    const auto t1 = Clock::now();
    window->draw();
    gameSeconds += std::chrono::duration<double>(t1 - t0).count();
    drawSeconds += std::chrono::duration<double>(Clock::now() - t1).count();
  }
  const double totalSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double frames = static_cast<double>(state.iterations());
  const auto& stats = window->renderer().stats();
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["game_share"] = totalSeconds > 0 ? gameSeconds / totalSeconds : 0;
  state.counters["draw_share"] = totalSeconds > 0 ? drawSeconds / totalSeconds : 0;
  state.counters["game_ms_per_frame"] = gameSeconds * 1000.0 / frames;
  state.counters["draw_ms_per_frame"] = drawSeconds * 1000.0 / frames;
  state.counters["world_items"] = static_cast<double>(stats.worldItems);
  state.counters["ui_items"] = static_cast<double>(stats.uiItems);
  state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
  state.counters["ui_coverage"] = stats.uiCoverage;
  state.counters["hidden_quads"] = static_cast<double>(stats.hiddenQuads);
  state.counters["world_hidden"] = stats.worldHidden ? 1 : 0;
  state.SetLabel(name);
}

void BM_WindowFrame(benchmark::State& state, const char* scene) { WindowFrames(state, scene, 1280, 720); }

BENCHMARK_CAPTURE(BM_WindowFrame, Scene0, "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, Tanks, "Tanks")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, Combat, "Combat")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, ShootingRange, "ShootingRange")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, Sumos, "Sumos")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, WarShips, "WarShips")->Unit(benchmark::kMillisecond)->UseRealTime();

// Every scene a player meets at 1920x1080: the menu, the minigames and the board game in game-id
// order, and the scenes reached by name.
const bool kEveryScene = [] {
  std::vector<std::string> names = {"Menu"};
  for (const game::GameIdRow& row : game::GameIdTable()) names.emplace_back(game::GameTypeName(row.type));
  for (const char* name : {"RugbyRun", "BallGame", "WorldCup", "WheelRace", "TopDownCar", "BallSideView"})
    names.emplace_back(name);
  for (const std::string& name : names)
    benchmark::RegisterBenchmark(("BM_WindowScene/" + name).c_str(),
                                 [name](benchmark::State& state) { WindowFrames(state, name, 1920, 1080); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  return true;
}();

}  // namespace

#endif  // PARTYGAME_WINDOW
