// Dressing one minigame scene (target: under 1 ms): the hat fitter's eight clones (four players,
// match and end screen), the sixteen item sets hung and chosen, and the four uniform textures, on
// the Sumos scene as it stands after its load (the load itself is not timed).
#include <benchmark/benchmark.h>

#include "match/dressing/hat_fitter.h"
#include "match/game_controller.h"
#include "match/dressing/in_game_customization.h"
#include "match/dressing/in_game_customization_hats_4.h"
#include "platform/engine.h"

namespace {

void BM_DressOneScene(benchmark::State& state) {
  double clones = 0, shown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto eng = std::make_unique<engine::Engine>();
    engine::Preferences& p = eng->prefs();
    p.setString("gameType", "none");  // the load dresses nothing; the timed part does it all
    p.setInt("playerCount", 4);
    if (!eng->scenes().loadNow("Sumos")) {
      state.SkipWithError("no Sumos scene");
      return;
    }
    auto* host = engine::Find("_Scene");
    auto* hats = host ? host->GetComponent<game::inGameCustomizationHats_4>() : nullptr;
    auto* dresser = host ? host->GetComponent<game::inGameCustomization>() : nullptr;
    if (!hats || !dresser) {
      state.SkipWithError("no dressers on \"_Scene\"");
      return;
    }
    p.setString("gameType", "Sumos");
    const char* slots[4] = {"bluepivot", "blueguard", "redpivot", "redguard"};
    for (int i = 0; i < 4; ++i) {
      p.setInt(std::string("sira2_") + slots[i], 3 + 4 * i);
      for (int kind = 4; kind <= 6; ++kind)
        p.setString("PlayerSelect" + std::to_string(i + 1) + std::to_string(kind), std::to_string(2 + i));
    }
    std::array<engine::GameObject*, 4> meshes{};
    for (int n = 1; n <= 4; ++n)
      if (engine::GameObject* o = engine::Find("Sumo_" + std::to_string(n)))
        if (engine::Transform* m = o->transform()->Find("SumoGuy/SC_Character_WeightLifter"))
          meshes[static_cast<std::size_t>(n - 1)] = m->gameObject();
    state.ResumeTiming();

    hats->checkHats();
    dresser->checknewCust();
    dresser->checkForms(meshes[0], meshes[1], meshes[2], meshes[3]);

    state.PauseTiming();
    engine::world().forEachObject([&](engine::GameObject& o) {
      if (o.name().rfind("Hat_", 0) == 0 && o.name().find("(Clone)") != std::string::npos) ++clones;
      if (o.name().find("Item_") != std::string::npos && o.activeSelf()) ++shown;
    });
    eng.reset();
    state.ResumeTiming();
  }
  // What one dressing made: the hat clones and the items shown.
  state.counters["hat_clones"] = benchmark::Counter(clones, benchmark::Counter::kAvgIterations);
  state.counters["items_shown"] = benchmark::Counter(shown, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DressOneScene)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
