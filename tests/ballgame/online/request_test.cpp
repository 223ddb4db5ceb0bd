// The request routine against the stand-in: replies handed to their routine, retries, timeouts in
// scaled time, the server-error panel for replies that are not JSON, the entry's device identity.
#include "online_fixture.h"

namespace {

using namespace online_test;
using game::online::RequestHash;

class Request : public OnlineTest {};

TEST_F(Request, AReplyGoesToTheRoutineItNames) {
  server.setScript([](const std::string&) { return StandinReply{200, R"({"status":1})"}; });
  api->send(api->apiUrl("openGame", {{"phone_id", "123456"}}), "testdatapost");
  settle(1);
  EXPECT_TRUE(log().contains("Sayfa yüklendi. - testdatapost"));
  EXPECT_TRUE(log().contains("data yollandi"));
  ASSERT_EQ(server.targets().size(), 1u);
  EXPECT_EQ(server.targets()[0], "/games/Fernhollow_3Dx/import/openGame&phone_id=123456&hash=");
}

// Every kind of failure costs exactly three requests. A reply that is not JSON also opens the
// server-error panel, once a try, hence 3 panels in that row and 0 in the others.
TEST_F(Request, FailuresAreTriedThreeTimesBackToBack) {
  struct Case {
    const char* what;
    StandinReply reply;
    const char* lastLine;
    int panels;  // server-error panels opened
  } cases[] = {
      {"HTTP error", {500, "oops"}, "Yüklendi ama hata var 3 times - testdatapost", 0},
      {"empty body", {200, ""}, "Sayfa yüklendi. Hata Yok ama Boş sayfa. 3 times - testdatapost", 0},
      {"not JSON", {200, "<html>"}, "Sayfa yüklendi. Hata Yok ama Boş sayfa. 3 times - testdatapost", 3},
      {"dropped", {200, "", 0, true}, "Yüklendi ama hata var 3 times - testdatapost", 0},
      {"oversized", {200, "{\"status\":1,\"x\":\"" + std::string(2 << 20, 'x') + "\"}"},
       "Yüklendi ama hata var 3 times - testdatapost", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log().clear();
    port.calls.clear();
    const int before = server.requestCount();
    server.setScript([reply = c.reply](const std::string&) { return reply; });
    api->send(api->apiUrl("openGame", {}), "testdatapost");
    settle(before + 3);
    // Spare frames in which a fourth try would show up in the count below.
    frames(5);
    EXPECT_EQ(server.requestCount() - before, 3);
    EXPECT_EQ(logCount(c.lastLine), 1);
    EXPECT_EQ(port.count("MainScript.serverErrorOccurredFirstIn"), c.panels);
    EXPECT_FALSE(log().contains("data yollandi"));
  }
}

TEST_F(Request, ARetryThatSucceedsEndsTheTries) {
  int n = 0;
  // The counter is held by reference: the first call makes it 1 and answers 503, the second makes
  // it 2 and answers 200.
  server.setScript([&n](const std::string&) { return ++n == 1 ? StandinReply{503, ""} : StandinReply{200, R"({"status":1})"}; });
  api->send(api->apiUrl("openGame", {}), "testdatapost");
  settle(2);
  frames(5);
  EXPECT_EQ(server.requestCount(), 2);
  EXPECT_TRUE(log().contains("Yüklendi ama hata var  - testdatapost = http status: HTTP 503"));
  EXPECT_TRUE(log().contains("data yollandi"));
}

TEST_F(Request, AClosedPortCostsThreeRequestsAndChangesNoScreen) {
  setenv(game::online::kGameServerEnv, ("http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort())).c_str(), 1);
  api->send(api->apiUrl("openGame", {}), "firstRegistrationForRegister");
  pumpUntil([&] { return log().contains("3 times"); });
  EXPECT_EQ(logCount("Yüklendi ama hata var"), 3);
  EXPECT_TRUE(port.calls.empty());
}

TEST_F(Request, ARequestUnfinishedPast30ScaledSecondsTimesOut) {
  server.setScript([](const std::string&) {
    StandinReply r;
    // Real milliseconds, while the client's timer runs on scaled time.
    r.delayMs = 5000;
    return r;
  });
  api->send(api->apiUrl("openGame", {}), "testdatapost");
  frames(30 * 60 + 5);  // headless frames: 30 scaled seconds pass long before the reply
  EXPECT_TRUE(log().contains("Timeout. - testdatapost"));
  // Two more tries of 1805 frames each, a little over 30 scaled seconds at 60 frames a second.
  frames(2 * (30 * 60 + 5));
  EXPECT_TRUE(log().contains("Timeout 3 times - testdatapost"));
  EXPECT_FALSE(log().contains("data yollandi"));
  pumpUntil([&] { return server.requestCount() == 3; }, 3000);
  EXPECT_EQ(server.requestCount(), 3);
}

TEST_F(Request, AtTimeScaleZeroTheTimerStandsAndALateReplyIsTaken) {
  server.setScript([](const std::string&) {
    StandinReply r;
    r.delayMs = 200;
    return r;
  });
  eng().time().setTimeScale(0);
  api->send(api->apiUrl("openGame", {}), "testdatapost");
  // At a time scale of one these frames would be 83 seconds, far past the 30-second limit.
  frames(5000);
  EXPECT_FALSE(log().contains("Timeout"));
  pumpUntil([&] { return log().contains("data yollandi"); });
  EXPECT_TRUE(log().contains("data yollandi"));
  EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(Request, WithoutAServerNothingIsSent) {
  unsetenv(game::online::kGameServerEnv);
  EXPECT_EQ(api->apiUrl("openGame", {}), "");
  api->send(api->apiUrl("openGame", {}), "testdatapost");
  frames(3);
  EXPECT_EQ(engine::http().started(), 0u);
  EXPECT_TRUE(log().contains("online mode is offline"));
}

TEST_F(Request, TheFirstEntryMakesTheDeviceIdentityBeforeOpenGame) {
  server.setScript([](const std::string&) { return StandinReply{200, R"({"status":1})"}; });
  prefs().setString("netStatus_", "Offline");
  api->startFake();
  EXPECT_EQ(port.calls, std::vector<std::string>{"MainScript.firstconnectionErrorFirstIn"});
  EXPECT_FALSE(prefs().hasKey("phone_id"));
  prefs().setString("netStatus_", "NetVerified");
  api->startFake();
  // Read before settle, since startFake stores the identity itself without waiting for the reply
  // to openGame.
  const std::string id = prefs().getString("phone_id");
  ASSERT_EQ(id.size(), 6u);
  EXPECT_EQ(prefs().getString("currentHash"), RequestHash(id));
  EXPECT_EQ(prefs().getInt("firstTimeOpen"), 1);
  EXPECT_TRUE(api->doesRegisterRequired);
  EXPECT_FALSE(port.flag("escCanClickable"));
  settle(1);
  EXPECT_EQ(server.targets().at(0), "/games/Fernhollow_3Dx/import/openGame&phone_id=" + id + "&hash=" + RequestHash(id));
  EXPECT_TRUE(log().contains("Üyelik açılması gerekli."));
}

TEST_F(Request, AReloadedSceneKeepsItsOwnClientAndTheOldOneGoes) {
  // The fixture's root and api still point at the old object from here on, so the checks use
  // second and newer.
  engine::GameObject* second = engine::CreateObject("Online Root");
  auto* newer = second->AddComponent<ApiClass_>();
  frames(2);
  EXPECT_EQ(engine::Find("Online Root"), second);
  EXPECT_TRUE(newer->gameObject());
  EXPECT_TRUE(log().contains("the old one goes"));
}

}  // namespace
