// The ball game's online client: the HTTP client's per-frame poll with three requests in flight,
// and reading a candidates reply of 24 opponents.
#include <benchmark/benchmark.h>

#include "ballgame/online/api_class.h"
#include "platform/http.h"
#include "support/game_server_standin.h"

namespace {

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
    engine::prefs().setString("lastJoinedRoomId", "1");
    engine::prefs().setInt("isMultiplayer_", 0);
    engine::prefs().setInt("currentGold_", 1000);
    api->ONLINECOUNT_1int = 24;
    auto reply = engine::ParseJson(body);
    api->startReply("getOpponentUsers", std::move(*reply));
    api->StopAllCoroutines();
    benchmark::DoNotOptimize(api->oppCount);
  }
  eng.log().clear();
}
BENCHMARK(BM_ReadA24CandidateReply)->Unit(benchmark::kMicrosecond);

}  // namespace
