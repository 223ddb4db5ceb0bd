// The HTTP client against a loopback stand-in: replies, errors, the size cap, timeouts and the
// URL policy.
#include "platform/http.h"

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "support/engine_fixture.h"
#include "harness/game_server_standin.h"

namespace {

using engine::HttpErrorKind;
using testing_support::GameServerStandin;
using testing_support::StandinReply;

class HttpTest : public testing_support::EngineTest {
 protected:
  // Runs frames (with a short real pause each, so the network gets real time) until done.
  void waitFor(const engine::HttpRequest& r, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames && !r.isDone(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

// Every byte but the unreserved ones becomes upper-case %XX; an empty view, or one that stops
// short of its buffer's end, encodes only what it holds.
TEST(HttpPolicy, PercentEncodingKeepsOnlyTheUnreservedBytes) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view in;
    std::string_view out;
  } cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b+c&d=e/f?g#h%", "a%20b%2Bc%26d%3De%2Ff%3Fg%23h%25"},
      {"\xC3\xA9\xFF", "%C3%A9%FF"},
      {"a\0b"sv, "a%00b"},
      {"\n\t\"'", "%0A%09%22%27"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::PercentEncode(c.in), c.out) << c.in;
  const std::string text = "abc def";
  EXPECT_EQ(engine::PercentEncode(std::string_view(text).substr(0, 0)), "");
  EXPECT_EQ(engine::PercentEncode(std::string_view(text).substr(0, 3)), "abc");
  EXPECT_EQ(engine::PercentEncode(std::string_view(text).substr(2, 3)), "c%20d");
}

TEST(HttpPolicy, UrlsAndLoopbackHosts) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://games.example.org/x", true},
      {"http://127.0.0.1:8080/x", true},
      {"http://127.3.2.1/x", true},
      {"http://localhost/x", true},
      {"http://[::1]:9/x", true},
      {"http://games.example.org/x", false},
      {"http://128.0.0.1/x", false},
      {"http://127.0.0.1.example.org/x", false},
      {"ftp://127.0.0.1/x", false},
      {"file:///etc/passwd", false},
      {"https://user:secret@games.example.org/", false},
      {"not a url", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(engine::Http::CheckUrl(c.url).empty(), c.allowed) << engine::Http::CheckUrl(c.url);
  }
  EXPECT_TRUE(engine::Http::IsLoopbackHost("LOCALHOST"));
  EXPECT_FALSE(engine::Http::IsLoopbackHost("127.0.0"));
  EXPECT_FALSE(engine::Http::IsLoopbackHost("127.0.0.256"));
}

TEST_F(HttpTest, ARefusedUrlIsDoneAtOnceAndSendsNothing) {
  GameServerStandin server([](const std::string&) { return StandinReply{}; });
  const std::string notLoopback = "http://192.0.2.1:" + std::to_string(server.port()) + "/x";
  auto r = engine::http().get(notLoopback);
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->errorKind(), HttpErrorKind::Refused);
  EXPECT_EQ(engine::http().inFlight(), 0u);
}

TEST_F(HttpTest, RepliesAndFailuresEndWithTheirKind) {
  GameServerStandin server([](const std::string& target) {
    StandinReply reply;
    if (target == "/ok") reply.body = R"({"status":1})";
    if (target == "/500") reply.status = 500;
    if (target == "/302") reply.status = 302;
    if (target == "/big") reply.body = std::string(5000, 'x');
    if (target == "/lies") reply.declaredLength = 100000;  // says more than the cap
    if (target == "/drop") reply.drop = true;
    return reply;
  });
  engine::HttpLimits limits;
  limits.maxBodyBytes = 4096;
  engine::http().setLimits(limits);
  struct Case {
    std::string url;
    HttpErrorKind kind;
  } cases[] = {
      {server.base() + "/ok", HttpErrorKind::None},
      {server.base() + "/500", HttpErrorKind::HttpStatus},
      {server.base() + "/302", HttpErrorKind::HttpStatus},
      {server.base() + "/big", HttpErrorKind::TooLarge},
      {server.base() + "/lies", HttpErrorKind::TooLarge},
      {server.base() + "/drop", HttpErrorKind::Transport},
      {"http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()) + "/x", HttpErrorKind::Transport},
      // TLS spoken to a plain HTTP server fails the handshake.
      {"https://127.0.0.1:" + std::to_string(server.port()) + "/ok", HttpErrorKind::Tls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto r = engine::http().get(c.url);
    waitFor(*r);
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->errorKind(), c.kind) << r->error();
    EXPECT_EQ(r->error().empty(), c.kind == HttpErrorKind::None);
    if (c.kind == HttpErrorKind::None) {
      EXPECT_EQ(r->body(), R"({"status":1})");
    }
  }
  EXPECT_EQ(engine::http().inFlight(), 0u);
}

TEST_F(HttpTest, AnUntrustedCertificateIsRefused) {
  GameServerStandin server([](const std::string&) { return StandinReply{}; }, GameServerStandin::UntrustedTls{});
  auto r = engine::http().get(server.base() + "/ok");
  waitFor(*r);
  ASSERT_TRUE(r->isDone());
  EXPECT_EQ(r->errorKind(), HttpErrorKind::Tls) << r->error();
  EXPECT_EQ(server.count("<tls request>"), 0);  // nothing was asked over it
}

TEST_F(HttpTest, TheRequestTimeoutRunsInRealTime) {
  GameServerStandin server([](const std::string&) {
    StandinReply reply;
    reply.delayMs = 3000;
    return reply;
  });
  engine::HttpLimits limits;
  limits.requestTimeoutMs = 200;
  engine::http().setLimits(limits);
  eng().time().setTimeScale(0);  // the game's clock stands still; the transport's does not
  auto r = engine::http().get(server.base() + "/slow");
  waitFor(*r);
  ASSERT_TRUE(r->isDone());
  EXPECT_EQ(r->errorKind(), HttpErrorKind::Timeout) << r->error();
}

TEST_F(HttpTest, AReleasedRequestIsAbandoned) {
  GameServerStandin server([](const std::string&) {
    StandinReply reply;
    reply.delayMs = 500;
    return reply;
  });
  auto r = engine::http().get(server.base() + "/slow");
  EXPECT_FALSE(r->isDone());
  EXPECT_EQ(engine::http().inFlight(), 1u);
  r->release();
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(engine::http().inFlight(), 0u);
  r->release();  // twice is harmless
  {
    auto dropped = engine::http().get(server.base() + "/slow");
  }  // the last holder going abandons it too
  EXPECT_EQ(engine::http().inFlight(), 0u);
}

}  // namespace
