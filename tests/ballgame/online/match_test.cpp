// Rooms and matchmaking, the reveal and the online launch, the result post, the rematch request
// and the connection watch.
#include "online_fixture.h"

namespace {

using namespace online_test;
using engine::Json;

// Builds an accepted reply whose rows are id, name and score. Users(2) lists [100,"opp0","500"]
// and [101,"opp1","501"], so a row's index can be read back from each of its fields. The id is a
// JSON number and the score is text, which makes the reader handle both.
std::string Users(int n) {
  std::string users;
  for (int i = 0; i < n; ++i)
    users += std::string(i ? "," : "") + "[" + std::to_string(100 + i) + ",\"opp" + std::to_string(i) + "\",\"" +
             std::to_string(500 + i) + "\"]";
  return R"({"status":1,"users":[)" + users + "]}";
}

class Matchmaking : public OnlineTest {
 protected:
  // The two uniform numbers differ, 0 and 5, so the tests can tell which stored key dressed which
  // figure.
  Matchmaking() {
    prefs().setString("myUserID", "42");
    prefs().setString("phone_id", "123456");
    prefs().setString("myUserNickName", "Ali");
    prefs().setString("myCurrentMultiplayerScore", "250");
    prefs().setInt("sira_bluepivot", 0);
    prefs().setInt("sira_blueguard", 5);
  }
  void reply(const std::string& routine, const std::string& json) {
    ASSERT_TRUE(api->startReply(routine, Json::parse(json)));
    frames(1);
  }
};

// A stored uniform number past the uniform set (or below it) dresses nothing: the figure keeps
// what it wears, one line names the number, and the rest of the reveal goes on.
class MatchmakingStoredUniform : public Matchmaking, public testing::WithParamInterface<int> {};

// The three numbers lie on both sides of the set. The second figure still gets red5, which shows
// that one bad number does not stop the dressing of the others.
TEST_P(MatchmakingStoredUniform, PastTheSetTheFigureKeepsItsUniformWithOneLine) {
  const int stored = GetParam();
  prefs().setString("lastJoinedRoomId", "1");
  prefs().setInt("currentGold_", 150);
  prefs().setInt("sira_bluepivot", stored);
  // The side is drawn when the reply arrives, so both possible figures are marked "worn"
  // beforehand.
  for (const char* figureName : {"mpBluePlayer1Dummy", "mpRedPlayer1Dummy"})
    engine::Find(figureName)->transform()->Find("Base_mesh")->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()->mainTexture = "worn";
  api->ONLINECOUNT_1int = 3;
  reply("getOpponentUsers", Users(3));
  // The drawn side has to be read back, because the figure and label names depend on it.
  const std::string side = prefs().getInt("currentSide") == 1 ? "Blue" : "Red";
  EXPECT_EQ(uniform("mp" + side + "Player1Dummy"), "worn");
  EXPECT_EQ(uniform("mp" + side + "Player2Dummy"), "red5");
  EXPECT_EQ(logCount("no uniform " + std::to_string(stored) + " in the red set"), 1);
  EXPECT_EQ(text(side + "NickSearchingPlayer_mp"), "Ali");
  EXPECT_EQ(port.count("MainScript.openStartMatchButtonIn"), 1);
}
INSTANTIATE_TEST_SUITE_P(Numbers, MatchmakingStoredUniform, testing::Values(40, -1, 1000));

// The fees are 100, 300 and 1000. Each room is tried with one gold too few and with exactly the
// fee, which must be enough.
TEST_F(Matchmaking, TheRoomGatesAndTheFeeWhenCandidatesArrive) {
  struct Case {
    int room, gold;
    bool enters;
  } cases[] = {{1, 99, false}, {1, 100, true}, {2, 299, false}, {2, 300, true}, {3, 999, false}, {3, 1000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room * 10000 + c.gold);
    port.calls.clear();
    // The flag is up while rooms can be tapped. An accepted tap takes it down, which blocks a
    // second one, and a refused tap leaves it up, so it has to be raised again for each case.
    port.flags["mpRoomEnterSpamFlag"] = true;
    prefs().setInt("isMultiplayer_", 0);
    prefs().setInt("currentGold_", c.gold);
    prefs().deleteKey("lastJoinedRoomId");
    api->CallMethod("mpRoom_" + std::to_string(c.room));
    EXPECT_EQ(port.count("MainScript.insuffGoldOpen"), c.enters ? 0 : 1);
    EXPECT_EQ(prefs().getString("lastJoinedRoomId"), c.enters ? std::to_string(c.room) : "");
    EXPECT_EQ(port.flag("mpRoomEnterSpamFlag"), !c.enters);
    EXPECT_EQ(prefs().getInt("currentGold_"), c.gold);  // nothing paid at the tap
  }
  // Three of the six taps could pay, and those three each send a candidates request; the refused
  // ones send none.
  settle(3);
  EXPECT_EQ(server.count("getUsers2&user_id=42&score_limit=200&hash="), 3);
}

// Three separate conditions block a tap: a connection that is not verified, a match already
// arranged, and the lowered tap flag. Each is put right before the next is tried, and 5000 gold
// covers the largest fee, so the wallet cannot be the cause.
TEST_F(Matchmaking, RoomsDoNothingOfflineOrWhileAMatchIsArranged) {
  prefs().setInt("currentGold_", 5000);
  prefs().setString("netStatus_", "Mismatch");
  api->mpRoom_1();
  prefs().setString("netStatus_", "NetVerified");
  prefs().setInt("isMultiplayer_", 1);
  api->mpRoom_1();
  prefs().setInt("isMultiplayer_", 0);
  port.flags["mpRoomEnterSpamFlag"] = false;
  api->mpRoom_1();
  // The frames give a wrongly queued request time to start before the counts are read.
  frames(3);
  EXPECT_EQ(engine::http().started(), 0u);
  EXPECT_TRUE(port.calls.empty());
}

// Up to 20 online, the count is taken as it is. Above that it may land between 20 and the number
// of users in the reply, hence the range for 37 online and 24 users. The reply is the upper limit
// throughout: 12 online with 5 users gives 5.
TEST_F(Matchmaking, TheCandidateCountComesFromTheRoomAndIsCutToTheReply) {
  struct Case {
    int online, users;
    int low, high;
  } cases[] = {{20, 24, 20, 20}, {37, 24, 20, 24}, {0, 24, 0, 0}, {12, 5, 5, 5}, {37, 3, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.online * 100 + c.users);
    prefs().setString("lastJoinedRoomId", "2");
    prefs().setInt("currentGold_", 1000);
    prefs().setInt("isMultiplayer_", 0);
    api->ONLINECOUNT_2int = c.online;
    reply("getOpponentUsers", Users(c.users));
    EXPECT_GE(api->oppCount, c.low);
    EXPECT_LE(api->oppCount, c.high);
    EXPECT_EQ(prefs().getInt("WhichOppFound_"), api->oppCount);
    EXPECT_GE(api->selectedOpponentHomeArrayId, 0);
    // With no candidates the index must still be 0, and max() keeps the upper bound from becoming
    // -1.
    EXPECT_LE(api->selectedOpponentHomeArrayId, std::max(0, api->oppCount - 1));
    // Room 2 costs 300, so 1000 becomes 700. That holds for the case with no candidates as well.
    EXPECT_EQ(prefs().getInt("currentGold_"), 700);
    EXPECT_EQ(port.gold, 700);
    EXPECT_EQ(prefs().getInt("isMultiplayer_"), 1);
    if (api->oppCount > 0) {
      EXPECT_EQ(api->opponentId[0], "100");
      EXPECT_EQ(api->opponentName[api->oppCount - 1], "opp" + std::to_string(api->oppCount - 1));
    }
  }
}

// The drawn side decides which labels and figures are filled, so the names are built from it and
// the test passes for either draw.
TEST_F(Matchmaking, TheCandidatesFillThePlayersSideAndDrawASide) {
  prefs().setString("lastJoinedRoomId", "1");
  prefs().setInt("currentGold_", 150);
  api->ONLINECOUNT_1int = 3;
  reply("getOpponentUsers", Users(3));
  const bool blue = prefs().getInt("currentSide") == 1;
  const std::string side = blue ? "Blue" : "Red";
  EXPECT_EQ(text(side + "NickSearchingPlayer_mp"), "Ali");
  EXPECT_EQ(text(side + "NickSearchingPlayer_mpS"), "Ali");
  EXPECT_EQ(text(side + "Rank_mpS"), "250");
  EXPECT_EQ(text("playerinfo_" + side), "Ali");
  EXPECT_EQ(uniform("mp" + side + "Player1Dummy"), "red0");  // the red set on either side
  EXPECT_EQ(uniform("mp" + side + "Player2Dummy"), "red5");
  EXPECT_EQ(text("searchingPlayer_mp"), "SEARCHING A PLAYER.  ");
  EXPECT_EQ(port.count("MainScript.openRoomsButtonOutMulti"), 1);
  EXPECT_EQ(port.count("MainScript.openStartMatchButtonIn"), 1);
  EXPECT_EQ(port.count("sound.coin_spending"), 1);
  // The start request follows from the reply without another tap, and names the candidate that the
  // index points to.
  settle(1);
  EXPECT_EQ(server.count("startGame&user_id=42&other_user=" + api->opponentId[api->selectedOpponentHomeArrayId] +
                         "&phone_id=123456&hash="),
            1);
}

// The four replies are a refusal, users as an object in place of a list, a row of two fields, and
// a row with an object where the name belongs. The whole reply has to be checked before the fee is
// taken, or a bad row would cost the player gold.
TEST_F(Matchmaking, ABadCandidatesReplyTakesNoFeeAndOpensTheRooms) {
  for (std::string bad : {std::string(R"({"status":0})"), std::string(R"({"status":1,"users":{}})"),
                          std::string(R"({"status":1,"users":[[1,"a"]]})"), std::string(R"({"status":1,"users":[[1,{},3]]})")}) {
    SCOPED_TRACE(bad);
    prefs().setString("lastJoinedRoomId", "1");
    prefs().setInt("currentGold_", 150);
    api->ONLINECOUNT_1int = 1;
    // This is the state an accepted tap leaves behind. Without raising the flag again on failure,
    // the rooms would stay closed.
    port.flags["mpRoomEnterSpamFlag"] = false;
    reply("getOpponentUsers", bad);
    EXPECT_EQ(prefs().getInt("currentGold_"), 150);
    EXPECT_EQ(prefs().getInt("isMultiplayer_"), 0);
    EXPECT_TRUE(port.flag("mpRoomEnterSpamFlag"));
    EXPECT_EQ(port.count("MainScript.openStartMatchButtonIn"), 0);
  }
}

// The wallet spent below the room's fee between the room's tap and the candidates' reply: the fee
// is not taken, the wallet never goes below 0, and the rooms open again.
TEST_F(Matchmaking, AWalletShortOfTheFeeWhenCandidatesArriveTakesNothing) {
  // Room 2 costs 300 and the wallet holds 120. The check at the tap is not enough, since gold can
  // be spent while the request is under way.
  prefs().setString("lastJoinedRoomId", "2");
  prefs().setInt("currentGold_", 120);
  api->ONLINECOUNT_2int = 1;
  port.flags["mpRoomEnterSpamFlag"] = false;
  reply("getOpponentUsers", Users(1));
  EXPECT_EQ(prefs().getInt("currentGold_"), 120);
  EXPECT_EQ(prefs().getInt("isMultiplayer_"), 0);
  EXPECT_EQ(port.count("MainScript.insuffGoldOpen"), 1);
  EXPECT_EQ(port.count("MainScript.openStartMatchButtonIn"), 0);
  EXPECT_TRUE(port.flag("mpRoomEnterSpamFlag"));
}

// The request is tried three times before it is given up. The fee is taken on a good reply, so
// there is nothing to give back here and the wallet stays at 150.
TEST_F(Matchmaking, ACandidatesRequestThatNeverSucceedsOpensTheRoomsAgain) {
  server.setScript([](const std::string&) { return StandinReply{500, ""}; });
  prefs().setInt("currentGold_", 150);
  api->mpRoom_1();
  EXPECT_FALSE(port.flag("mpRoomEnterSpamFlag"));
  settle(3);
  EXPECT_TRUE(port.flag("mpRoomEnterSpamFlag"));
  EXPECT_EQ(prefs().getInt("currentGold_"), 150);
}

// The first pass is a refusal by the server, which is final after one request. The second is an
// HTTP 502, which is tried three times before it counts as failed. Both must end with the same
// refund and the same return to the menu.
TEST_F(Matchmaking, ARefusedOrFailedStartGivesTheFeeBackOnce) {
  for (bool transport : {false, true}) {
    SCOPED_TRACE(transport);
    port.calls.clear();
    server.setScript([transport](const std::string& target) {
      if (target.find("startGame") != std::string::npos)
        return transport ? StandinReply{502, ""} : StandinReply{200, R"({"status":0,"code":"full"})"};
      return StandinReply{};
    });
    prefs().setString("lastJoinedRoomId", "2");
    prefs().setInt("currentGold_", 400);
    prefs().setInt("isMultiplayer_", 0);
    api->ONLINECOUNT_2int = 2;
    // The server's count runs on over both passes, so the wait is measured from here.
    const int before = server.requestCount();
    reply("getOpponentUsers", Users(2));
    // The fee of 300 is already gone at this point, before the start request has an answer.
    EXPECT_EQ(prefs().getInt("currentGold_"), 100);
    settle(before + (transport ? 3 : 1));
    // The extra frames let a second refund show itself, as 700 in place of 400.
    frames(3);
    EXPECT_EQ(prefs().getInt("currentGold_"), 400);
    EXPECT_EQ(port.gold, 400);
    EXPECT_EQ(port.count("MainScript.resetAllVariablesForQuit"), 1);
    EXPECT_EQ(port.count("MainScript.MuliplayerMenuIn"), 1);
  }
  // The line comes from the refusal pass, with the reply's code at its end.
  EXPECT_TRUE(log().contains("oyun baslarken sorun olustu + Error = full"));
}

// The state that a candidates reply would leave is set by hand, so both sides are tested without
// depending on the draw. With three candidates the names change at about 0.2, 0.4 and 0.6 s, and
// the drawn one is settled at about 0.85 s; the checks at 0.25 and 0.9 s fall between these steps.
TEST_F(Matchmaking, TheRevealFlashesTheCandidatesThenLaunchesTheMatch) {
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    port.calls.clear();
    prefs().setInt("isMultiplayer_", 1);
    prefs().setInt("currentSide", side);
    prefs().setInt("WhichOppFound_", 3);
    for (int i = 0; i < 3; ++i) {
      api->opponentName[i] = "opp" + std::to_string(i);
      api->opponentScores[i] = std::to_string(500 + i);
      api->opponentId[i] = std::to_string(100 + i);
    }
    api->selectedOpponentHomeArrayId = 1;
    const std::string theirs = side == 1 ? "Red" : "Blue";
    reply("startGameApi", R"({"status":1})");
    // The flag drops as soon as the reveal begins and not when the match starts.
    EXPECT_FALSE(port.flag("escCanClickable"));
    runScaled(0.25);
    EXPECT_EQ(text(theirs + "NickSearchingPlayer_mp"), "opp0");
    EXPECT_EQ(uniform("mp" + theirs + "Player1Dummy"), "blue0");  // flashing: the blue set
    runScaled(0.65);  // 0.2 s before and between the flashes, 0.25 s after the last
    EXPECT_EQ(text(theirs + "NickSearchingPlayer_mp"), "opp1");  // found: the drawn one stays
    EXPECT_EQ(text("searchingPlayer_mp"), "玩家找到!");
    // Once found, the opponent changes from the blue set of the flashes to the set of the side
    // they play on.
    EXPECT_EQ(uniform("mp" + theirs + "Player1Dummy"), side == 1 ? "red1" : "blue1");
    // Three flashes and the final choice make four clicks.
    EXPECT_EQ(port.count("sound.playMultiClick"), 4);
    runScaled(6.05);
    EXPECT_EQ(text("searchingPlayer_mp"), "MATCH STARTING.  ");
    EXPECT_EQ(port.count("MainScript.openStartMatchButtonOut"), 1);
    EXPECT_EQ(port.count(side == 1 ? "MainScript.multiplayer_blue_onebuttonIn" : "MainScript.multiplayer_red_onebuttonIn"), 1);
    EXPECT_EQ(port.count("Customization.successcloseCustomize"), side == 0 ? 1 : 0);
    EXPECT_EQ(port.count("MainMenuScript.onePlayerMatchStart"), 1);
    EXPECT_EQ(port.count("arrowActivatorTrig " + std::to_string(side)), 1);
    // Match players wear their own colour's set; end-screen figures the red set for the player.
    EXPECT_EQ(uniform("RedPlayer1"), side == 0 ? "red0" : "red1");
    EXPECT_EQ(uniform("BluePlayer1"), side == 0 ? "blue1" : "blue0");
    EXPECT_EQ(uniform(side == 1 ? "endDummyBlue1" : "endDummyRed1"), "red0");
    EXPECT_EQ(uniform(side == 1 ? "endDummyRed2" : "endDummyBlue2"), "blue38");
    // The connection watch must not run on into the next side's pass.
    api->stopnetworkControl();
  }
}

// Both stored numbers are far past the lists. Used as they stand, they would index outside them,
// so the count and the drawn index have to be limited before the reveal reads a name.
TEST_F(Matchmaking, AStoredCountPastTheListsIsHeldToThem) {
  prefs().setInt("isMultiplayer_", 1);
  prefs().setInt("currentSide", 1);
  prefs().setInt("WhichOppFound_", 999);
  api->selectedOpponentHomeArrayId = 77;
  reply("startGameApi", R"({"status":1})");
  // A count cut to the lists can still mean more flashes than the three-candidate reveal, which is
  // over within about 7 s, so the wait is longer.
  runScaled(12);
  EXPECT_EQ(port.count("MainMenuScript.onePlayerMatchStart"), 1);
  api->stopnetworkControl();
}

// The two values of "user_ids" and of "baskets" are joined by a plain ","; the hash is the stored
// one, last.
TEST_F(Matchmaking, TheResultPostPutsThePlayersSideFirst) {
  // The blue and red scores are put in the player's order: side 0 with blue 4 and red 5 posts
  // "5,4". With isnormal at 1 the scores are ignored and "0,5" is posted, although the player
  // leads 4 to 1.
  struct Case {
    int side, blue, red, isnormal;
    const char* baskets;
  } cases[] = {{1, 5, 3, 0, "5,3"}, {1, 2, 5, 0, "2,5"}, {0, 4, 5, 0, "5,4"}, {1, 4, 1, 1, "0,5"}};
  api->opponentId[0] = "77";
  prefs().setString("currentHash", game::online::RequestHash("42_123456"));
  for (const Case& c : cases) {
    prefs().setInt("currentSide", c.side);
    port.blue = c.blue;
    port.red = c.red;
    api->endGameFunction(c.isnormal);
  }
  // A side other than 0 or 1 gives no order for the scores. The exact count of 4 below would show
  // a fifth post.
  prefs().setInt("currentSide", 2);
  api->endGameFunction(0);  // no side: nothing is sent
  settle(4);
  EXPECT_EQ(server.requestCount(), 4);
  for (const Case& c : cases)
    EXPECT_EQ(server.count(std::string("/games/Fernhollow_3Dx/import/gameData&user_ids=42,77&baskets=") + c.baskets +
                           "&phone_id=123456&hash=" + game::online::RequestHash("42_123456")),
              1)
        << c.baskets;
  // An encoded comma would mean that the pair had been encoded as one value.
  EXPECT_EQ(server.count("%2C"), 0);
}

// The watch is running when the result is accepted, so the loss of connection afterwards would
// open the problem panel if the reply had not stopped it.
TEST_F(Matchmaking, AnAcceptedResultStopsTheWatch) {
  prefs().setInt("isMultiplayer_", 1);
  api->startnetworkControl();
  reply("endGameApi", R"({"status":1})");
  prefs().setString("netStatus_", "Offline");
  runScaled(1);
  EXPECT_EQ(port.count("MainScript.netProblemMenuIn"), 0);
  // A null code must still lead to the log line, with nothing put in its place.
  reply("endGameApi", R"({"status":0,"code":null})");
  EXPECT_TRUE(log().contains("oyun biterken sorun olustu. Error = "));
}

// The countdown starts at 10 and drops by one each scaled second: 8 after 2.05 s, and at 10.05 s
// the request counts as declined. The extra 0.05 s carries the checks safely past a tick. The
// button's alpha falls from 1 to 0.5 when the offer lapses.
TEST_F(Matchmaking, TheRematchIsDeclinedAfterItsSeconds) {
  api->MultiRematchRequestIncoming();
  EXPECT_EQ(text(api->RematchRequestCounter), "10.");
  EXPECT_TRUE(api->RematchRequestButton->GetComponent<engine::Sprite>()->color.a == 1.0f);
  runScaled(2.05);
  EXPECT_EQ(text(api->RematchRequestCounter), "8.");
  runScaled(8);
  EXPECT_FALSE(api->RematchRequestLabel->activeSelf());
  EXPECT_EQ(text(api->RematchResultLabel), "The opponent has declined your rematch request.");
  EXPECT_TRUE(api->RematchRequestBackButton->activeSelf());
  EXPECT_FLOAT_EQ(api->RematchRequestButton->GetComponent<engine::Sprite>()->color.a, 0.5f);
  EXPECT_EQ(engine::http().started(), 0u);  // no request goes to the server
}

class Watch : public OnlineTest {
 protected:
  // A time scale of 1.4 differs from the usual 1, so the tests can tell a restored scale from one
  // that was merely reset.
  Watch() {
    prefs().setInt("isMultiplayer_", 1);
    eng().time().setTimeScale(1.4f);
    api->startnetworkControl();
  }
  // Counts frames at 60 a second, rounded to the nearest: 0.25 s is 15 frames. The watch sets the
  // time scale to 0, where scaled time stands still, so its countdown has to be driven by real
  // time.
  void realSeconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
};

// The panel opens within four frames of the loss, and the counter goes from 10 to 7 in three real
// seconds.
TEST_F(Watch, AShortLossFreezesTheMatchAndRecovers) {
  runScaled(1);
  prefs().setString("netStatus_", "Offline");
  frames(4);
  EXPECT_EQ(port.count("MainScript.netProblemMenuIn"), 1);
  EXPECT_EQ(eng().time().timeScale(), 0.0f);
  EXPECT_EQ(text(api->netProblemDetectedCounter), "10.");
  realSeconds(3);
  EXPECT_EQ(text(api->netProblemDetectedCounter), "7.");
  prefs().setString("netStatus_", "NetVerified");
  realSeconds(1);
  EXPECT_EQ(port.count("MainScript.netProblemMenuOut"), 1);
  // The panel leaves first and the match stays frozen a little longer; the old scale is back a
  // quarter of a second later.
  EXPECT_EQ(eng().time().timeScale(), 0.0f);
  realSeconds(0.25);
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.4f);
  prefs().setString("netStatus_", "Offline");  // the watch does not re-arm
  runScaled(1);
  EXPECT_EQ(port.count("MainScript.netProblemMenuIn"), 1);
}

// A pending check counts as a loss just as "Offline" does. The counter reaches 0 before the limit:
// about 10.6 s in, it shows 0 and the back button is still hidden, and a second later the player
// is disconnected.
TEST_F(Watch, ALossPastElevenSecondsDisconnects) {
  prefs().setString("netStatus_", "PendingVerification");
  frames(4);
  realSeconds(10.5);
  EXPECT_EQ(text(api->netProblemDetectedCounter), "0.");
  EXPECT_FALSE(api->netProblemDetectedBackButton->activeSelf());
  realSeconds(1);
  EXPECT_EQ(text(api->netProblemResultLabel), "You have been disconnected from server.");
  EXPECT_TRUE(api->netProblemDetectedBackButton->activeSelf());
  EXPECT_FALSE(api->netProblemDetectedCounter->activeSelf());
  // Time stays frozen after the disconnection; nothing in the watch resumes the match by itself.
  EXPECT_EQ(eng().time().timeScale(), 0.0f);
}

// The fixture started the watch with the key at 1, so it is the running watch that has to look at
// the key when the loss comes.
TEST_F(Watch, OutsideAnOnlineMatchALossShowsNothing) {
  prefs().setInt("isMultiplayer_", 0);
  prefs().setString("netStatus_", "Error");
  runScaled(1);
  EXPECT_EQ(port.count("MainScript.netProblemMenuIn"), 0);
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.4f);
}

// The panel opens although the connection is not lost, and closing it restores the scale of 1.4 as
// a real recovery does.
TEST_F(Watch, TheDeveloperKeyShowsThePanelForOneSecond) {
  eng().app().setDeveloperKeys(true);
  eng().input().pressKey(engine::Key::K);
  frames(2);
  EXPECT_EQ(port.count("MainScript.netProblemMenuIn"), 1);
  realSeconds(1.3);
  EXPECT_EQ(port.count("MainScript.netProblemMenuOut"), 1);
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.4f);
}

}  // namespace
