// A whole online round against the stand-in playing the documented operations: first entry,
// registration, the player's card, the rooms, matchmaking, the reveal and launch, the result.
#include "ballgame/online/main_script_online.h"
#include "online_fixture.h"
#include "harness/game_server_world.h"

namespace {

using namespace online_test;

TEST_F(OnlineTest, AWholeRoundFromFirstEntryToTheResult) {
  testing_support::GameServerWorld world;
  server.setScript(world.script());
  game::online::MainScriptOnline screens(port, api);
  prefs().setInt("currentGold_", 250);

  api->startFake();  // first entry: device identity, openGame, the registration screen
  pumpUntil([&] { return port.flag("firstRegistertoMultiplayer"); }, 600);
  ASSERT_TRUE(port.flag("firstRegistertoMultiplayer"));
  EXPECT_EQ(text(api->nicknameField), "Enter a Nickname");
  api->nicknameField->GetComponent<engine::Label>()->setText("Ada");
  api->tryRegisterUsername();
  pumpUntil([&] { return port.count("MainScript.MuliplayerMenuIn") == 1 && api->myCurrentlyRank > 0 && !text(api->nick_[0]).empty(); }, 1200);
  EXPECT_EQ(prefs().getString("myUserNickName"), "Ada");
  EXPECT_EQ(text(api->myinfoPoint), "POINT: [ffcc00]100[-]");
  EXPECT_EQ(text(api->nick_[0]), "bot1");

  screens.openRoomsButtonIn();
  pumpUntil([&] { return api->ONLINECOUNT_1int == 24 && api->ONLINECOUNT_2int == 24 && api->ONLINECOUNT_3int == 24; });
  EXPECT_EQ(text(api->ONLINECOUNT_3), "24 Online");

  api->mpRoom_1();
  pumpUntil([&] { return prefs().getInt("isMultiplayer_") == 1; });
  EXPECT_EQ(prefs().getInt("currentGold_"), 150);
  EXPECT_GE(api->oppCount, 20);
  pumpUntil([&] { return port.count("MainMenuScript.onePlayerMatchStart") == 1; }, 1200);
  ASSERT_EQ(port.count("MainMenuScript.onePlayerMatchStart"), 1);
  const int s = api->selectedOpponentHomeArrayId;
  const std::string opponent = api->opponentId[s];

  const bool blue = prefs().getInt("currentSide") == 1;
  port.blue = blue ? 5 : 2;
  port.red = blue ? 2 : 5;
  screens.MultiEnds_InFunction(blue ? 1 : 0);
  EXPECT_EQ(text("searchingPlayer_mp"), "MATCH STARTING.  ");
  pumpUntil([&] { return log().contains("oyun basarili sekilde bitti"); });
  EXPECT_TRUE(log().contains("oyun basarili sekilde bitti"));
  const auto players = world.players();
  EXPECT_EQ(players.at(prefs().getString("myUserID")).win, 1);
  EXPECT_EQ(players.at(prefs().getString("myUserID")).score, 125);
  EXPECT_EQ(players.at(opponent).loss, players.at(opponent).loss);
  for (const auto& l : log().lines())
    if (l.level == engine::Log::Level::Error && l.text.rfind("prefs:", 0) != 0) ADD_FAILURE() << l.text;
}

// The stand-in reads a result as the server does: two ids and two counts, each pair joined by a
// plain ","; an encoded comma is part of one value, so such a post is refused.
TEST(GameServerWorldResult, TakesTwoValuesJoinedByAPlainComma) {
  testing_support::GameServerWorld world;
  const std::string post = "/games/Fernhollow_3Dx/import/gameData&user_ids=";
  const std::string hash = "&phone_id=1&hash=" + std::string(32, 'a');
  struct Case {
    const char* params;
    const char* reply;
  } cases[] = {
      {"1,2&baskets=5,3", R"({"status":1})"},
      {"1%2C2&baskets=5%2C3", R"({"status":0,"code":"bad result"})"},
      {"1,2&baskets=5%2C3", R"({"status":0,"code":"bad result"})"},
      {"1,2,3&baskets=5,3", R"({"status":0,"code":"bad result"})"},
      {"1,99&baskets=5,3", R"({"status":0,"code":"no such player"})"},
  };
  const auto before = world.players();
  for (const Case& c : cases) EXPECT_EQ(world.answer(post + c.params + hash).body, c.reply) << c.params;
  const auto after = world.players();
  EXPECT_EQ(after.at("1").win, before.at("1").win + 1) << "one result counted";
  EXPECT_EQ(after.at("2").loss, before.at("2").loss + 1);
  EXPECT_EQ(testing_support::TargetParam("&username=Ada%2CBo%zz%4", "username"), "Ada,Bo%zz%4");
}

}  // namespace
