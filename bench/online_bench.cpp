// The ball game's online client: the HTTP client's per-frame poll with three requests in flight,
// and reading a candidates reply of 24 opponents.
#include <benchmark/benchmark.h>

#include "ballgame/online/api_class.h"
#include "platform/http.h"
#include <chrono>
#include <cstdlib>
#include <thread>

#include "ballgame/online/main_script_online.h"
#include "harness/game_server_standin.h"
#include "harness/game_server_world.h"
#include "harness/online_scene.h"

namespace {

// Each reply is held back for 60 s, so the loop times a poll that finds three unfinished requests
// and completes none.
void BM_HttpPollThreeRequestsInFlight(benchmark::State& state) {
  engine::Engine eng;
  testing_support::GameServerStandin server([](const std::string&) {
    testing_support::StandinReply r;
    r.delayMs = 60000;  // never answers while measured
    return r;
  });
  std::vector<std::shared_ptr<engine::HttpRequest>> requests;
  for (int i = 0; i < 3; ++i) requests.push_back(engine::http().get(server.base() + "/slow"));
  for (auto _ : state) engine::http().poll();
  for (auto& r : requests) r->release();
}
BENCHMARK(BM_HttpPollThreeRequestsInFlight)->Unit(benchmark::kMicrosecond);

// Builds the reply body by hand. For n = 2 it is
// {"status":1,"users":[[1000,"player0","500"],[1001,"player1","501"]]}: the first field is a
// number, the third a quoted string. With n = 0 the users array is empty.
std::string Candidates(int n) {
  std::string users;
  for (int i = 0; i < n; ++i)
    users += std::string(i ? "," : "") + "[" + std::to_string(1000 + i) + ",\"player" + std::to_string(i) + "\",\"" +
             std::to_string(500 + i) + "\"]";
  return R"({"status":1,"users":[)" + users + "]}";
}

void BM_ReadA24CandidateReply(benchmark::State& state) {
  engine::Engine eng;
  engine::GameObject* root = engine::CreateObject("Online Root");
  auto* api = root->AddComponent<game::online::ApiClass_>();
  eng.frame();
  const std::string body = Candidates(24);
  for (auto _ : state) {
    // These keys and the count are set again on every pass, so no reply starts from values the
    // previous one left.
    engine::prefs().setString("lastJoinedRoomId", "1");
    engine::prefs().setInt("isMultiplayer_", 0);
    engine::prefs().setInt("currentGold_", 1000);
    api->ONLINECOUNT_1int = 24;
    // Parsing is part of the measured time: startReply is given the tree by move, so each pass
    // needs a fresh one.
    auto reply = engine::ParseJson(body);
    api->startReply("getOpponentUsers", std::move(*reply));
    // No frame runs inside the loop, so coroutines left on api would otherwise pile up from pass
    // to pass.
    api->StopAllCoroutines();
    benchmark::DoNotOptimize(api->oppCount);
  }
  eng.log().clear();
}
BENCHMARK(BM_ReadA24CandidateReply)->Unit(benchmark::kMicrosecond);

// A whole online round against the stand-in: first entry, registration, card, rooms, candidates,
// start, reveal and launch, result. CPU time is this thread's: the stand-in's threads and the
// real pauses that let the network answer are not counted.
void BM_WholeOnlineRound(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    testing_support::GameServerWorld world;
    testing_support::GameServerStandin server(world.script());
    setenv(game::online::kGameServerEnv, server.base().c_str(), 1);
    engine::Engine eng;
    testing_support::RecordingPort port;
    testing_support::OnlineScene scene(port);
    game::online::MainScriptOnline screens(port, scene.api);
    auto& p = eng.prefs();
    p.setString("netStatus_", "NetVerified");
    p.setInt("currentGold_", 250);
    // Runs up to 5000 frames until done() holds; the 200 us sleeps alone add up to at least 1 s
    // before it gives up. Timing must be running on entry, because each turn pauses and resumes
    // it.
    auto pump = [&](auto done) {
      for (int i = 0; i < 5000 && !done(); ++i) {
        eng.frame();
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        state.ResumeTiming();
      }
      return done();
    };
    state.ResumeTiming();
    game::online::ApiClass_* api = scene.api;
    api->startFake();
    // Once a wait fails, ok short-circuits the later waits, but the calls between them still run.
    bool ok = pump([&] { return port.flag("firstRegistertoMultiplayer"); });
    api->nicknameField->GetComponent<engine::Label>()->setText("Ada");
    api->tryRegisterUsername();
    ok = ok && pump([&] { return port.count("MainScript.MuliplayerMenuIn") == 1 && api->myCurrentlyRank > 0; });
    screens.openRoomsButtonIn();
    ok = ok && pump([&] { return api->ONLINECOUNT_1int == 24; });
    api->mpRoom_1();
    ok = ok && pump([&] { return port.count("MainMenuScript.onePlayerMatchStart") == 1; });
    port.blue = 5;
    screens.MultiEnds_InFunction(p.getInt("currentSide") == 1 ? 1 : 0);
    // The log belongs to this pass's engine, so a line from an earlier round cannot end the wait.
    ok = ok && pump([&] { return eng.log().contains("oyun basarili sekilde bitti"); });
    state.PauseTiming();
    if (!ok) state.SkipWithError("the round did not finish");
    unsetenv(game::online::kGameServerEnv);
    // The next pass begins by pausing, so timing must be running here.
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WholeOnlineRound)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
