// Frames per second of the window under a display (Xvfb with Mesa's software renderer here):
// each frame reads events, runs one engine frame (1/60 s) and draws. The counters: frames a
// second, the share of each frame spent in the game's own frame work, and what was drawn. A
// scene that the build lacks, or a missing display, reports an error instead of a figure.
#if PARTYGAME_WINDOW

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/engine.h"
#include "platform/window/renderer.h"
#include "platform/window/window.h"

namespace {

void BM_WindowFrame(benchmark::State& state, const char* scene) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display (start Xvfb and set DISPLAY)");
    return;
  }
  engine::Engine eng;
  engine::WindowOptions options;
  options.paced = false;
  std::string why;
  auto window = engine::Window::Open(eng, options, &why);
  if (!window) {
    state.SkipWithError(("no window: " + why).c_str());
    return;
  }
  std::string name = scene;
  if (name.empty()) {
    const auto* entry = engine::SceneList::find(0);
    if (!entry) {
      state.SkipWithError("no scene 0");
      return;
    }
    name = entry->name;
  }
  if (!eng.scenes().loadNow(name)) {
    state.SkipWithError(("no scene " + name).c_str());
    return;
  }
  // Past the count-down, so the match is under way.
  for (int i = 0; i < 300; ++i) eng.frame();
  using Clock = std::chrono::steady_clock;
  double gameSeconds = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    window->pumpEvents();
    const auto t0 = Clock::now();
    eng.frame();
    gameSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    window->draw();
  }
  const double totalSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  const auto& stats = window->renderer().stats();
  state.counters["game_share"] = totalSeconds > 0 ? gameSeconds / totalSeconds : 0;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["world_items"] = static_cast<double>(stats.worldItems);
  state.counters["ui_items"] = static_cast<double>(stats.uiItems);
  state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
  state.SetLabel(name);
  state.counters["game_ms_per_frame"] = gameSeconds * 1000.0 / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(BM_WindowFrame, Scene0, "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, Tanks, "Tanks")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, Combat, "Combat")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, ShootingRange, "ShootingRange")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, Sumos, "Sumos")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, WarShips, "WarShips")->Unit(benchmark::kMillisecond)->UseRealTime();

#endif  // PARTYGAME_WINDOW
