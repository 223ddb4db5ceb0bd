// The world cup's screen against a loopback stand-in of its service: joining reads every
// endpoint, the league's labels, the current match by its status, the score upload's form; bad
// replies (no JSON, too short, a status that is no integer, HTTP 500, past the time-out, a closed
// port) change nothing and log one line naming the request.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "platform/audio.h"
#include "platform/http.h"
#include "platform/scene_manager.h"
#include "platform/ui_widget.h"
#include "progression/reward_clock.h"
#include "progression/world_cup.h"
#include "support/engine_fixture.h"
#include "harness/game_server_standin.h"
#include "support/world_cup_standin.h"

namespace {

using testing_support::WorldCupReply;

std::string Dump(const engine::Log& log) {
  std::string out;
  for (const auto& line : log.lines()) out += line.text + "\n";
  return out;
}
using testing_support::WorldCupStandin;

class WorldCup : public testing_support::EngineTest {
 protected:
  // Loads the scene "WorldCup" with the service at `base` (as the environment names it).
  game::globalWorldCup& open(const std::string& base) {
    ::setenv("PARTYGAME_WORLDCUP_URL", base.c_str(), 1);
    EXPECT_TRUE(eng().scenes().loadNow("WorldCup"));
    ::unsetenv("PARTYGAME_WORLDCUP_URL");
    frames(1);
    cup_ = engine::FindComponent<game::globalWorldCup>("WorldCup");
    return *cup_;
  }
  // Frames until the service has answered what was sent (real time passes for the replies).
  void settle() {
    for (int i = 0; i < 400 && engine::http().inFlight() > 0; ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    frames(2);
  }
  std::string text(const engine::Ref<engine::GameObject>& o) {
    auto* l = o ? o->GetComponent<engine::Label>() : nullptr;
    return l ? l->text() : "<none>";
  }
  std::string childText(const engine::Ref<engine::GameObject>& o, const char* child) {
    engine::Transform* t = o ? o->transform()->Find(child) : nullptr;
    auto* l = t ? t->gameObject()->GetComponent<engine::Label>() : nullptr;
    return l ? l->text() : "<none>";
  }
  engine::Preferences& prefs() { return eng().prefs(); }
  void seconds(double s) {
    const double end = eng().time().time() + s;
    while (eng().time().time() < end) frames(1);
  }
  game::globalWorldCup* cup_ = nullptr;
};

TEST_F(WorldCup, JoiningReadsEveryEndpointAndShowsTheLeague) {
  WorldCupStandin service;
  prefs().setString("currentCountryIOC", "C1");
  game::globalWorldCup& cup = open(service.base());
  settle();
  // The start asked for the countries and the league; the buttons took the codes.
  EXPECT_EQ(service.count("countries"), 1);
  EXPECT_EQ(cup.countriesIOC.size(), 48u);
  EXPECT_EQ(cup.countries[47], "Country 48");
  EXPECT_EQ(cup.countryButtons6[7]->name(), "C48");
  EXPECT_EQ(childText(cup.countryButtons1[0], "CountryName"), "C1");
  // The league: ten lines with a break each; eleven rows without a final break.
  std::string top;
  for (int k = 1; k <= 10; ++k) top += std::to_string(k) + ". C" + std::to_string(k) + "\n";
  EXPECT_EQ(text(cup.top10List), top);
  const std::string table = childText(cup.fullFixtureWidget, "Table");
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 10);
  EXPECT_TRUE(table.ends_with("11. C11"));
  EXPECT_EQ(childText(cup.fullFixtureWidget, "Points").substr(0, 3), "99\n");
  EXPECT_EQ(cup.scoreBoardCountryScores[47], "52");

  cup.joinToCup();
  cup.joinToCup();  // the second join does nothing
  settle();
  EXPECT_EQ(prefs().getInt("isInTheCup"), 1);
  EXPECT_EQ(service.count("start_match"), 1);
  EXPECT_EQ(service.count("now_playing"), 1);
  EXPECT_EQ(service.count("my_matches"), 1);
  EXPECT_EQ(service.count("league"), 2);
  EXPECT_EQ(prefs().getString("sessionID"), "sess-42");
  EXPECT_EQ(prefs().getInt("isTodayMatchAvailable"), 1);
  EXPECT_EQ(text(cup.yourStatusBar), "C1 Vs. C2\n18:30");
  EXPECT_EQ(cup.getOpponentTeam(), "C2");
  EXPECT_EQ(cup.currentCountryFlag->GetComponent<engine::Sprite>()->spriteName, "C1");
  EXPECT_EQ(cup.opponentCountryFlag->GetComponent<engine::Sprite>()->spriteName, "C2");
  EXPECT_EQ(cup.todayFixtureMyMatchTimes.size(), 7u);
  EXPECT_EQ(cup.todayFixtureMyOpponents[6], "C8");

  // Status 1: the sentences of tomorrow's match.
  service.set("now_playing", {200, WorldCupStandin::NowPlaying(1)});
  cup.getCurrentMatch();
  settle();
  EXPECT_EQ(text(cup.yourStatusBar), "You're next match is tomorrow Vs. C2");
  EXPECT_EQ(text(cup.currentMatchTimeonMenu), "You have not more match today. Your next match is : 18:30");
  EXPECT_EQ(prefs().getInt("isTodayMatchAvailable"), 0);

  // Leaving tells the service nothing and keeps the league.
  const int asked = static_cast<int>(service.targets().size());
  cup.leaveToCup();
  settle();
  EXPECT_EQ(text(cup.yourStatusBar), "Choose Your Team !");
  EXPECT_EQ(text(cup.top10List), top);
  EXPECT_EQ(static_cast<int>(service.targets().size()), asked);
}

TEST_F(WorldCup, TheCountryCodeIsEscapedAndTheScoreIsPostedAsAForm) {
  WorldCupStandin service;
  game::globalWorldCup& cup = open(service.base());
  settle();
  cup.joinLeague("T R&team=X");
  settle();
  bool escaped = false;
  for (const std::string& t : service.targets()) escaped = escaped || t == "/export.php?now_playing&team=T%20R%26team%3DX";
  EXPECT_TRUE(escaped);
  prefs().setString("sessionID", "s 1");
  cup.sendScore(2, 3);
  settle();
  EXPECT_EQ(service.lastBody("send_score"), "team=T%20R%26team%3DX&score=2-3&sess_id=s%201");
  EXPECT_TRUE(log().contains("saved"));
}

TEST_F(WorldCup, ABadReplyChangesNothingAndNamesItsRequest) {
  WorldCupStandin service;
  prefs().setString("currentCountryIOC", "C1");
  game::globalWorldCup& cup = open(service.base());
  settle();
  cup.joinToCup();
  settle();
  engine::HttpLimits limits;
  limits.requestTimeoutMs = 300;
  engine::http().setLimits(limits);
  const std::string top = text(cup.top10List), status = text(cup.yourStatusBar);
  const std::string table = childText(cup.fullFixtureWidget, "Table");
  const std::vector<std::string> fixtures = cup.todayFixtureMyOpponents;
  const WorldCupStandin fresh;  // its replies are the good ones
  std::map<std::string, WorldCupReply> good;
  for (const char* op : {"countries", "league", "start_match", "now_playing", "my_matches"}) good[op] = fresh.reply(op);
  std::string short47 = WorldCupStandin::Countries();
  short47 = short47.substr(0, short47.rfind(",[")) + "]";
  struct Case {
    const char* op;
    WorldCupReply reply;
    const char* line;
  } cases[] = {
      {"league", {200, "{not json"}, "the league reply is no JSON"},
      {"league", {200, "[[\"C1\",3],[\"C2\",2]]"}, "the league reply holds 2 elements of 48"},
      {"league", {500, "[]"}, "the league request failed"},
      {"league", {200, WorldCupStandin::League(), 900}, "the league request failed (timeout"},
      {"countries", {200, short47}, "the countries reply holds 47 elements of 48"},
      {"now_playing", {200, "[\"C2\",\"C1\",\"18:30\",\"0\"]"}, "the now_playing reply has a status that is no integer"},
      {"now_playing", {200, "[\"C2\",\"C1\",\"18:30\",7]"}, "the now_playing status 7 is neither 0 nor 1"},
      {"now_playing", {200, "[\"C2\",\"C1\"]"}, "the now_playing reply holds 2 elements of 4"},
      {"my_matches", {200, "[[\"C2\",\"C1\"]]"}, "the my_matches reply element 0 holds 2 fields of 3"},
      {"start_match", {200, "[]"}, "the start_match reply holds 0 elements of 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    service.set(c.op, c.reply);
    log().clear();
    if (std::string(c.op) == "countries") cup.getAllCountries();
    else if (std::string(c.op) == "league") cup.getScoreBoard();
    else if (std::string(c.op) == "now_playing") cup.getCurrentMatch();
    else if (std::string(c.op) == "my_matches") cup.getMyTodayFixture();
    else cup.getAllData();
    settle();
    EXPECT_TRUE(log().containsError(c.line)) << Dump(log());
    EXPECT_EQ(text(cup.top10List), top);
    EXPECT_EQ(childText(cup.fullFixtureWidget, "Table"), table);
    EXPECT_EQ(text(cup.yourStatusBar), status);
    EXPECT_EQ(cup.todayFixtureMyOpponents, fixtures);
    EXPECT_EQ(cup.countriesIOC.size(), 48u);
    EXPECT_EQ(cup.countryButtons1[0]->name(), "C1");
    EXPECT_EQ(prefs().getString("sessionID"), "sess-42");
    EXPECT_EQ(prefs().getInt("isTodayMatchAvailable"), 1);
    service.set(c.op, good.at(c.op));
  }
  engine::http().setLimits({});

  // A closed port: every request fails with its line, nothing changes, and the screen says that
  // its service cannot be reached until a reply is used again.
  cup.getScoreBoard();
  settle();
  ASSERT_FALSE(cup.serviceNotice->activeSelf());
  const std::string reachable = cup.serviceBase;
  cup.serviceBase = "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort());
  log().clear();
  cup.getScoreBoard();
  settle();
  EXPECT_TRUE(log().containsError("the league request failed"));
  EXPECT_EQ(text(cup.top10List), top);
  EXPECT_TRUE(cup.serviceNotice->activeSelf());
  cup.serviceBase = reachable;
  cup.getScoreBoard();
  settle();
  EXPECT_FALSE(cup.serviceNotice->activeSelf());
}

TEST_F(WorldCup, WithoutAnAddressNothingIsSentAndRefreshWaitsTenSeconds) {
  game::globalWorldCup& cup = open("");
  EXPECT_TRUE(cup.serviceBase.empty());
  EXPECT_TRUE(log().contains("no service address; countries not sent"));
  EXPECT_EQ(log().errorCount(), 0u);
  EXPECT_EQ(engine::http().started(), 0u);
  cup.joinToCup();
  EXPECT_EQ(prefs().getInt("isInTheCup"), 1);
  cup.refreshAllLists();
  EXPECT_FALSE(cup.refreshClick);
  cup.refreshAllLists();
  seconds(9.9);
  EXPECT_FALSE(cup.refreshClick);
  seconds(0.2);
  EXPECT_TRUE(cup.refreshClick);
  EXPECT_EQ(engine::http().started(), 0u);
  EXPECT_TRUE(cup.serviceNotice->activeSelf()) << "the screen says that its service cannot be reached";
  // An address that is not allowed is refused at once.
  ::setenv("PARTYGAME_WORLDCUP_URL", "http://example.org", 1);
  EXPECT_FALSE(game::WorldCupBaseFromEnvironment());
  ::unsetenv("PARTYGAME_WORLDCUP_URL");
  EXPECT_TRUE(log().containsError("PARTYGAME_WORLDCUP_URL is refused"));
}

}  // namespace

namespace {

// The reward clock's world-time request on the platform's HTTP client, against a loopback service.
class WorldTime : public testing_support::EngineTest {
 protected:
  void SetUp() override { game::CloudClockBuilder::ResetForTests(); }
  void TearDown() override { game::CloudClockBuilder::ResetForTests(); }
  game::CloudClockBuilder::State ask(const std::string& url) {
    auto* host = engine::CreateObject("clockHost")->AddComponent<engine::AudioSource>();
    engine::Routine asking =
        game::CloudClockBuilder::InitializeCloudClock({{"loopback", url, game::CloudClock{}.timeFormat}}, 2);
    host->StartCoroutine(std::move(asking));
    for (int i = 0; i < 600 && game::CloudClockBuilder::currentState == game::CloudClockBuilder::State::Initializing; ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return game::CloudClockBuilder::currentState;
  }
};

// The world-time services come from one setting that lists them in order; an address that is not
// https (or http on this machine) is left out and named in the log.
TEST_F(WorldTime, TheSettingListsTheServicesInOrderAndOnlySafeOnes) {
  const struct {
    const char* setting;  // nullptr: unset
    std::vector<std::string> urls;
    bool logged;
  } cases[] = {
      {nullptr, {}, false},
      {"", {}, false},
      {"https://a.example/now", {"https://a.example/now"}, false},
      {" https://a.example/now, https://b.example/t  http://127.0.0.1:8080/x ",
       {"https://a.example/now", "https://b.example/t", "http://127.0.0.1:8080/x"}, false},
      {"http://time.example/now,https://b.example/t", {"https://b.example/t"}, true},
      {"ftp://a https://", {}, true},
      {"https://user:secret@a.example/now https://b.example/t", {"https://b.example/t"}, true},
      {"http://127.0.0.1:secret@time.example/now", {}, true},  // a user part, not a loopback host
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "(unset)");
    if (c.setting)
      ::setenv("PARTYGAME_WORLDTIME_URLS", c.setting, 1);
    else
      ::unsetenv("PARTYGAME_WORLDTIME_URLS");
    const std::size_t errorsBefore = engine::log().errorCount();
    std::vector<std::string> urls;
    for (const game::CloudClock& clock : game::CloudClocksFromEnvironment()) urls.push_back(clock.url);
    EXPECT_EQ(urls, c.urls);
    EXPECT_EQ(engine::log().errorCount() > errorsBefore, c.logged);
    EXPECT_FALSE(engine::log().contains("secret")) << "a password reached the log";
  }
  ::unsetenv("PARTYGAME_WORLDTIME_URLS");
}

// Each failed try is a warning, the failure of the service an error; neither shows the address's
// user part.
TEST_F(WorldTime, RetriesAreWarningsAndNoLineShowsTheUserPart) {
  EXPECT_EQ(ask("https://clock:secret@127.0.0.1:9/now"), game::CloudClockBuilder::State::FailedToInitialize);
  EXPECT_TRUE(engine::log().containsWarning("Error Loading Cloud Clock https://***@127.0.0.1:9/now. Retrying connection 1"));
  EXPECT_TRUE(engine::log().containsWarning("Retrying connection 2"));
  EXPECT_FALSE(engine::log().containsError("Retrying"));
  EXPECT_TRUE(engine::log().containsError("Error Loading Cloud Clock: https://***@127.0.0.1:9/now Error:"));
  EXPECT_FALSE(engine::log().contains("secret"));
}

TEST_F(WorldTime, TheClockAsksThroughThePlatformClient) {
  using State = game::CloudClockBuilder::State;
  struct Case {
    int status;
    std::string body;
    State state;
  } cases[] = {{200, R"({"datetime": "2026-12-27T05:00:00.000000+00:00"})", State::Initialized},
               {200, R"({"datetime": "yesterday"})", State::FailedToInitialize},
               {500, R"({"datetime": "2026-12-27T05:00:00.000000+00:00"})", State::FailedToInitialize}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    game::CloudClockBuilder::ResetForTests();
    testing_support::GameServerStandin service([&](const std::string&) {
      testing_support::StandinReply r;
      r.status = c.status;
      r.body = c.body;
      return r;
    });
    EXPECT_EQ(ask(service.base() + "/now"), c.state);
    EXPECT_GE(service.requestCount(), 1);
    if (c.state == State::Initialized) {
      EXPECT_EQ(game::CloudClockBuilder::cloudClockDate.hour(), 5);
    }
  }
  game::CloudClockBuilder::ResetForTests();
  EXPECT_EQ(ask("http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()) + "/now"),
            State::FailedToInitialize);
}

}  // namespace
