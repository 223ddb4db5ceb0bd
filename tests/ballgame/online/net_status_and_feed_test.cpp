// The reachability checker and "netStatus_", and the cross-promotion feed against the stand-in.
#include "ballgame/online/net_status_writer.h"
#include "ballgame/online/tolvane_ads.h"
#include "online_fixture.h"
#include "platform/reachability.h"
#include "platform/ui_texture.h"

namespace {

using namespace online_test;

class NetStatus : public OnlineTest {
 protected:
  engine::GameObject* host = nullptr;
  game::online::NetStatusWriter* writer = nullptr;
  engine::ReachabilityChecker* checker = nullptr;
  // Called by each test after it has set up the stored status, the environment and the server
  // script, because the writer acts on them from its start.
  void make() {
    host = engine::CreateObject("NetChecker");
    checker = host->AddComponent<engine::ReachabilityChecker>();
    writer = host->AddComponent<game::online::NetStatusWriter>();
  }
};

TEST_F(NetStatus, TheKeyIsEmptiedAtStartThenFollowsTheChecker) {
  prefs().setString("netStatus_", "NetVerified");  // from the last run: not trusted
  make();
  // The address is in place before the first frame, with a slash added to the server's base.
  EXPECT_EQ(checker->url, server.base() + "/");
  frames(1);
  EXPECT_EQ(prefs().getString("netStatus_"), "");  // until the checker's first report
  pumpUntil([&] { return prefs().getString("netStatus_") == "NetVerified"; });
  EXPECT_EQ(prefs().getString("netStatus_"), "NetVerified");
  EXPECT_TRUE(writer->isNetVerified());
  // The status changes within the call itself, so readers stop seeing the old result before the
  // new check has finished. The start and this call make the two checks counted below.
  writer->forceReverification();
  EXPECT_EQ(prefs().getString("netStatus_"), "PendingVerification");
  pumpUntil([&] { return prefs().getString("netStatus_") == "NetVerified"; });
  EXPECT_EQ(checker->checksStarted(), 2);
}

// A 404 still proves that the server answered, so the HTTP status plays no part. A refused
// connection gives "Offline", while a failed TLS handshake gives "Error".
TEST_F(NetStatus, AnyHttpReplyIsReachableNoReplyIsOffline) {
  server.setScript([](const std::string&) { return StandinReply{404, "no"}; });
  make();
  pumpUntil([&] { return prefs().getString("netStatus_") == "NetVerified"; });
  EXPECT_EQ(prefs().getString("netStatus_"), "NetVerified");
  // Nothing listens on this port, so the connection fails at once. The new address takes effect
  // with the check that is forced next.
  checker->url = "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()) + "/";
  writer->forceReverification();
  pumpUntil([&] { return prefs().getString("netStatus_") == "Offline"; });
  EXPECT_EQ(prefs().getString("netStatus_"), "Offline");
  checker->url = "https://127.0.0.1:" + std::to_string(server.port()) + "/";  // TLS to a plain server
  writer->forceReverification();
  pumpUntil([&] { return prefs().getString("netStatus_") == "Error"; });
  EXPECT_EQ(prefs().getString("netStatus_"), "Error");
}

// A check that gets no reply says why in one line: no connection, a slow server, a certificate
// that is not trusted, TLS to a plain server.
TEST_F(NetStatus, AFailedCheckSaysWhyInOneLine) {
  // The reply comes after 3000 ms, well past the 1200 ms limit set below, so the check ends as a
  // timeout.
  testing_support::GameServerStandin slow([](const std::string&) {
    StandinReply reply;
    reply.delayMs = 3000;
    return reply;
  });
  testing_support::GameServerStandin selfSigned([](const std::string&) { return StandinReply{}; },
                                                testing_support::GameServerStandin::UntrustedTls{});
  engine::HttpLimits limits;
  // Short of the slow server's delay, and long enough for a TLS handshake on a loaded machine
  // under the sanitizers (at 300 ms one timed out and was reported as a timeout, not as TLS).
  limits.requestTimeoutMs = 1200;
  engine::http().setLimits(limits);
  // Two causes share the status "Offline" and two share "Error", so the word in the log line is
  // what tells a timeout from a refused connection.
  const struct {
    std::string url;
    const char* status;
    const char* why;
  } cases[] = {
      {"http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()) + "/", "Offline", "transport:"},
      {slow.base() + "/", "Offline", "timeout:"},
      {selfSigned.base() + "/", "Error", "tls:"},
      {"https://127.0.0.1:" + std::to_string(server.port()) + "/", "Error", "tls:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // The checker of the previous case has to be gone before the log is cleared, or a line from it
    // could be counted here. The frame lets the destruction take effect.
    if (host) {
      engine::Destroy(host);
      frames(1);
    }
    engine::log().clear();
    prefs().setString("netStatus_", "");  // the last case's status
    make();
    // No frame has run since make(), so the first check already goes to this address and not to
    // the fixture's server.
    checker->url = c.url;
    pumpUntil([&] { return prefs().getString("netStatus_") == c.status; });
    ASSERT_EQ(prefs().getString("netStatus_"), c.status);
    int lines = 0;
    for (const auto& l : engine::log().lines())
      if (l.text.find("cannot be reached") != std::string::npos) {
        ++lines;
        EXPECT_EQ(l.level, engine::Log::Level::Warning);
        EXPECT_NE(l.text.find(c.why), std::string::npos) << l.text;
        EXPECT_NE(l.text.find(c.url), std::string::npos) << l.text;
      }
    EXPECT_EQ(lines, 1);
  }
}

// With no address there is nothing to ask, so the status becomes "Offline" without a request, and
// starting the online mode leads to the connection error menu.
TEST_F(NetStatus, WithoutAServerTheOnlineModeIsOffline) {
  unsetenv(game::online::kGameServerEnv);
  make();
  frames(3);
  EXPECT_EQ(prefs().getString("netStatus_"), "Offline");
  EXPECT_EQ(engine::http().started(), 0u);
  api->startFake();
  EXPECT_EQ(port.count("MainScript.firstconnectionErrorFirstIn"), 1);
}

class Feed : public OnlineTest {
 protected:
  game::online::tolvane_ads* ads = nullptr;
  engine::GameObject* panel = nullptr;
  // A PNG signature and the start of its header chunk, giving a size of 16 by 8, followed by zero
  // bytes in place of the rest. The explicit length of 16 is needed because the header contains
  // zero bytes, where a plain literal would be cut off.
  std::string png() const {
    std::string b = "\x89PNG\r\n\x1a\n";
    b += std::string("\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x08", 16);
    return b + std::string(16, '\0');
  }
  void make() {
    panel = engine::CreateObject("AdsPanel");
    panel->AddComponent<engine::Sprite>();
    engine::GameObject* image = engine::CreateObject("AdsImage", panel->transform());
    image->AddComponent<engine::RawImage>();
    // The panel starts hidden, so finding it active later means that an offer opened it.
    panel->SetActive(false);
    engine::GameObject* host = engine::CreateObject("Ads");
    ads = host->AddComponent<game::online::tolvane_ads>();
    ads->AdsUnitInGamePanel = panel;
    ads->AdsUnitInGame = image;
    ads->setPort(&port);
  }
  // Requests for the feed get the body and all others get the image. Both are captured by value,
  // since the server uses them after this function has returned.
  void feed(const std::string& body, std::string image = "") {
    if (image.empty()) image = png();
    server.setScript([body, image](const std::string& target) {
      if (target.find("oyun_reklam") != std::string::npos) return StandinReply{200, body};
      return StandinReply{200, image};
    });
  }
  // The status is pasted in as raw JSON, so a caller can pass 1 or "1" with its quotes and test
  // both types.
  std::string feedBody(const std::string& status, const std::string& img = "") const {
    return R"({"status":)" + status + R"(,"game_name":"Other","link":"https://store.example/app","img_land":")" +
           (img.empty() ? server.base() + "/img.png" : img) + R"("})";
  }
};

// A missing key sends a request and sets the counter to 3. A count of 2 sends nothing and drops to
// 1, and a negative count stays as it is. At 0 a request would be due, but the open daily reward
// holds it back and leaves the counter alone.
TEST_F(Feed, TheCounterSpacesTheRequests) {
  struct Case {
    bool hasKey;
    int count;
    bool daily;
    bool sends;
    int after;
  } cases[] = {{false, 0, false, true, 3}, {true, 2, false, false, 1}, {true, -4, false, false, -4}, {true, 0, true, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    feed(feedBody("0"));
    if (c.hasKey) prefs().setInt("adsShowd", c.count);
    else prefs().deleteKey("adsShowd");
    port.flags["dailyRewardOpenFlag"] = c.daily;
    const int before = server.requestCount();
    make();
    runScaled(0.35);
    settle(before + (c.sends ? 1 : 0));
    // An exact difference also catches a request from a case that should send none.
    EXPECT_EQ(server.requestCount() - before, c.sends ? 1 : 0);
    EXPECT_EQ(prefs().getInt("adsShowd"), c.after);
  }
  // Unlike the game routines, the feed takes its parameter after a "?".
  EXPECT_EQ(server.count("/games/Fernhollow_3Dx/export/oyun_reklam?device=android"), 1);
}

// The status may be a number or text. Following the link sets the counter to 5, a longer pause
// than the 3 that the request alone leaves, and the panel closes shortly afterwards.
TEST_F(Feed, AnOfferShowsThePanelAndTheStoreLinkClosesIt) {
  for (const char* status : {"1", "\"1\""}) {
    SCOPED_TRACE(status);
    prefs().deleteKey("adsShowd");
    feed(feedBody(status));
    make();
    runScaled(0.35);
    pumpUntil([&] { return panel->activeSelf(); });
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(ads->adsStoreURL, "https://store.example/app");
    ads->linkOpeningOnStore();
    EXPECT_EQ(eng().app().openedLinks().back(), "https://store.example/app");
    EXPECT_EQ(prefs().getInt("adsShowd"), 5);
    runScaled(0.3);
    EXPECT_FALSE(panel->activeSelf());
  }
}

TEST_F(Feed, NoOfferOrABadOneShowsNothing) {
  // An empty line pointer means that no message is required, as for a plain "no offer" status. The
  // script link uses the raw-string delimiter j because its text contains a closing bracket
  // followed by a quote, which would end the ordinary form.
  struct Case {
    std::string body, image;
    const char* line;
  } cases[] = {
      {"[]", "", "Reklam yok."},
      {"", "", "Reklam yok."},
      {"{nope", "", "feed reply is not JSON"},
      {R"({"status":"0"})", "", nullptr},
      {R"({"status":1,"game_name":"x","link":"https://s/"})", "", "\"img_land\" is missing"},
      {R"j({"status":1,"game_name":"x","link":"javascript:alert(1)","img_land":"https://s/i.png"})j", "", "\"link\" is not"},
      {"", "<html>not an image</html>", "could not be used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    log().clear();
    prefs().deleteKey("adsShowd");
    // An empty body with an image given stands for a good offer, so the last case fails on its
    // picture and not on the feed.
    feed(c.body.empty() && !c.image.empty() ? feedBody("1") : c.body, c.image);
    make();
    runScaled(0.35);
    settle(server.requestCount());
    // The image request follows the feed reply, so everything in flight has to finish before the
    // panel can be said to stay hidden.
    pumpUntil([&] { return engine::http().inFlight() == 0; }, 200);
    frames(3);
    EXPECT_FALSE(panel->activeSelf());
    if (c.line) {
      EXPECT_TRUE(log().contains(c.line)) << c.line;
    }
    // The counter is 3 whatever came back, so a bad feed is not asked again at the next start.
    EXPECT_EQ(prefs().getInt("adsShowd"), 3);
  }
  EXPECT_TRUE(eng().app().openedLinks().empty());
}

// A desktop build asks for the android offers, and an unknown platform gets an empty word.
TEST(FeedDevice, PlatformWords) {
  EXPECT_EQ(game::online::tolvane_ads::DeviceWord("android"), "android");
  EXPECT_EQ(game::online::tolvane_ads::DeviceWord("ios"), "ios");
  EXPECT_EQ(game::online::tolvane_ads::DeviceWord("desktop"), "android");
  EXPECT_EQ(game::online::tolvane_ads::DeviceWord("tv"), "");
}

}  // namespace
