// The modes: a whole three-game championship from the menu, headless, two players, each game
// shortened by the match's Z key (target: under 3 s of CPU), a menu frame with two gold grants in
// flight (target: under 150 us), and a 48-row league reply of the world cup parsed, checked and
// applied to its labels (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <string>

#include "menu/menu_controller.h"
#include "platform/date_time.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "progression/championship_mode.h"
#include "progression/daily_rewards.h"
#include "progression/menu_economy.h"
#include "progression/world_cup.h"

namespace {

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Loads `scene` and runs `frames`; false (the benchmark skipped) when the scene is not there.
bool Open(benchmark::State& state, engine::Engine& eng, const char* scene, int frames) {
  if (!eng.scenes().loadNow(scene)) {
    state.SkipWithError((std::string("no scene ") + scene).c_str());
    return false;
  }
  eng.runFrames(frames);
  return true;
}

// Closes the daily calendar, which opens over the menu at every start, as its close button does.
void CloseCalendar() {
  if (auto* daily = engine::FindComponent<game::DailyRewardsInterface>("DailyRewards")) daily->closeClicked();
}

// One menu frame while two gold grants are in flight (their 64 coins on their paths, the labels
// popping; target: under 150 us).
void BM_MenuFrameWithTwoGrantsInFlight(benchmark::State& state) {
  engine::Engine eng;
  if (!Open(state, eng, "Menu", 120)) return;
  CloseCalendar();
  auto* economy = engine::FindComponent<game::MenuEconomy>("Scene");
  if (!economy) {
    state.SkipWithError("no menu economy");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    economy->goldVerExternal(100);
    economy->goldVerExternal(25);
    eng.runFrames(36);  // 0.6 s at the menu's time scale: every coin of both grants is flying
    state.ResumeTiming();
    eng.runFrames(1);
    state.PauseTiming();
    eng.runFrames(120);  // the coins land and go
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MenuFrameWithTwoGrantsInFlight)->Unit(benchmark::kMicrosecond);

// Frames until `done` holds (true) or `limit` seconds of game time have passed (false).
bool Until(engine::Engine& eng, double limit, const std::function<bool()>& done) {
  for (const double end = eng.time().time() + limit; !done(); eng.runFrames(1))
    if (eng.time().time() > end) return false;
  return true;
}

void BM_ChampionshipThreeRandomGames(benchmark::State& state) {
  double cpu = 0, played = 0;
  for (auto _ : state) {
    const double c0 = CpuSeconds();
    engine::Engine eng;
    // Today's daily reward counts as claimed; the calendar, open at every menu start, is closed.
    eng.prefs().setString("LastRewardTime", engine::FormatRoundTrip(engine::DeviceNow()));
    eng.scenes().loadNow("Menu");
    eng.runFrames(1);
    CloseCalendar();
    auto* mc = engine::FindComponent<game::MenuController>("Scene");
    auto* cs = engine::FindComponent<game::ChampionshipMode>("Scene");
    if (!mc || !cs) {
      state.SkipWithError("no menu");
      return;
    }
    mc->championShipPanelOpen();
    cs->Cs_1_Random();
    mc->SelectPlayerCount("2");
    Until(eng, 0.5, [] { return false; });
    mc->startGameFULL2();
    for (int game = 3; game >= 1; --game) {
      if (!Until(eng, 12, [&] { return eng.scenes().activeSceneName() != "Menu" &&
                                          eng.prefs().getInt("championshipMode_GameCount") == game; })) {
        state.SkipWithError("a game did not load");
        return;
      }
      Until(eng, 4.5, [] { return false; });
      eng.input().pressKey(engine::Key::Z);
      if (!Until(eng, 25, [&] { return eng.prefs().getInt("championshipMode_GameCount") == game - 1; })) {
        state.SkipWithError("a game did not end");
        return;
      }
    }
    Until(eng, 1.0, [] { return false; });
    played += eng.time().unscaledTime();  // the real seconds the run stands for
    cpu += CpuSeconds() - c0;
  }
  state.counters["cpu_s"] = benchmark::Counter(cpu / static_cast<double>(state.iterations()));
  state.counters["x_real_time"] = benchmark::Counter(played / cpu);
}
BENCHMARK(BM_ChampionshipThreeRandomGames)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WorldCupLeagueReply(benchmark::State& state) {
  engine::Engine eng;
  if (!Open(state, eng, "WorldCup", 1)) return;
  auto* cup = engine::FindComponent<game::globalWorldCup>("WorldCup");
  std::string reply = "[";
  for (int k = 1; k <= 48; ++k)
    reply += (k > 1 ? "," : "") + std::string("{\"team\":\"Country ") + std::to_string(k) + "\",\"points\":" +
             std::to_string(150 - k) + "}";
  reply += "]";
  for (auto _ : state) benchmark::DoNotOptimize(cup->handleReply(game::WorldCupRequest::League, reply));
}
BENCHMARK(BM_WorldCupLeagueReply)->Unit(benchmark::kMicrosecond);

}  // namespace
