// The menu's per-player customization screen: one showing (four players' six categories
// initialised, every saved selection written again with its legacy keys, player 1's uniforms
// opened; target: under 5 ms), and the first showing of a fresh menu, which also lays the 392 items.
#include <benchmark/benchmark.h>

#include <memory>

#include "cosmetics/customization_controller.h"
#include "menu/menu_controller.h"
#include "platform/engine.h"

namespace {

void BM_CustomizationScreenShow(benchmark::State& state) {
  engine::Engine eng;
  if (!eng.scenes().loadNow("Menu")) {
    state.SkipWithError("no menu scene");
    return;
  }
  eng.runFrames(2);
  auto* mc = engine::FindComponent<game::MenuController>("Scene");
  if (!mc) {
    state.SkipWithError("no menu controller");
    return;
  }
  // Choices of every kind stand saved, so the showing writes them all again.
  eng.prefs().setString("customization1", "1,2,3");
  eng.prefs().setString("customization4", "1,2");
  for (int p = 1; p <= 4; ++p) {
    eng.prefs().setString("PlayerSelect" + std::to_string(p) + "1", std::to_string(p));
    eng.prefs().setString("PlayerSelect" + std::to_string(p) + "4", "2");
  }
  mc->openNewCustomizationSystem();
  mc->openNewCustomizationSystemClose();
  eng.runFrames(1);
  for (auto _ : state) {
    mc->openNewCustomizationSystem();
    state.PauseTiming();
    mc->openNewCustomizationSystemClose();
    eng.runFrames(1);
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(eng.prefs().getString("PlayerSelect11"));
}
BENCHMARK(BM_CustomizationScreenShow)->Unit(benchmark::kMillisecond);

void BM_CustomizationScreenFirstShow(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto eng = std::make_unique<engine::Engine>();
    eng->scenes().loadNow("Menu");
    eng->runFrames(2);
    auto* mc = engine::FindComponent<game::MenuController>("Scene");
    if (!mc) {
      state.SkipWithError("no menu controller");
      return;
    }
    state.ResumeTiming();
    mc->openNewCustomizationSystem();
    state.PauseTiming();
    eng.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CustomizationScreenFirstShow)->Unit(benchmark::kMillisecond);

}  // namespace
