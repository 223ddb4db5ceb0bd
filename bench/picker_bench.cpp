// The menu's legacy pickers: one browse step of each picker in the menu scene (target: under
// 50 us), and the first start's lock keys of the four pickers written and flushed to the store
// file in one menu frame (target: under 2 ms).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "cosmetics/legacy_picker.h"
#include "platform/engine.h"

namespace {

namespace fs = std::filesystem;

game::LegacyPicker* PickerInMenu(engine::Engine& eng, int type) {
  if (!eng.scenes().loadNow("Menu")) return nullptr;
  eng.runFrames(2);
  engine::GameObject* scene = engine::Find("Scene");
  return scene ? game::PickerOfType(*scene, type) : nullptr;
}

// Picker type 0 uniforms (textures on the meshes), 1 hats, 2 and 3 the 13-item pickers.
void BM_PickerBrowseStep(benchmark::State& state) {
  engine::Engine eng;
  game::LegacyPicker* picker = PickerInMenu(eng, static_cast<int>(state.range(0)));
  if (!picker) {
    state.SkipWithError("no picker in the menu");
    return;
  }
  for (auto _ : state) picker->redpivotRight();
}
BENCHMARK(BM_PickerBrowseStep)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The four pickers' first runs on a store without their keys (160 uniform keys, 80 hat keys, the
// 13-item pickers' 52 among the hat keys) and the menu frame that flushes them to the file.
void BM_PickerFirstRunLockKeysFlushed(benchmark::State& state) {
  char pattern[] = "/tmp/picker_bench_XXXXXX";
  const char* made = mkdtemp(pattern);
  engine::Engine eng;
  if (!made || !eng.prefs().open((fs::path(made) / "prefs.sqlite3").string())) {
    state.SkipWithError("cannot open the store in a temporary folder");
    return;
  }
  game::LegacyPicker* pickers[4] = {};
  for (int type = 0; type < 4; ++type) {
    pickers[type] = type == 0 ? PickerInMenu(eng, 0) : game::PickerOfType(*engine::Find("Scene"), type);
    if (!pickers[type]) {
      state.SkipWithError("no picker in the menu");
      return;
    }
  }
  engine::Preferences& prefs = eng.prefs();
  for (auto _ : state) {
    state.PauseTiming();
    for (const game::PickerRow& row : game::kPickers) {
      prefs.deleteKey(row.firstRunFlag);
      for (const game::PickerSlotRow& slot : game::kPickerSlots)
        for (int i = 0; i < row.items; ++i) prefs.deleteKey(game::LockKey(*row.keys, slot, i));
    }
    prefs.flush();
    state.ResumeTiming();
    for (game::LegacyPicker* picker : pickers) picker->StartCoroutine(picker->setet());
    eng.runFrames(1);
  }
  int stored = 0;  // distinct lock keys in the store after a run: 160 + 80
  for (const char* prefix : {"formalarLockStatus", "sapkalarLockStatus"})
    for (const game::PickerSlotRow& slot : game::kPickerSlots)
      for (int i = 0; i < 40; ++i) stored += prefs.hasKey(prefix + std::string(slot.lockSlot) + std::to_string(i)) ? 1 : 0;
  state.counters["lock_keys"] = stored;
  std::error_code ec;
  fs::remove_all(made, ec);
}
BENCHMARK(BM_PickerFirstRunLockKeysFlushed)->Unit(benchmark::kMillisecond);

}  // namespace
