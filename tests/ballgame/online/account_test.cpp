// Registration and login, the player's record and season, the leaver penalty and the
// leaderboards: each reply routine with good and bad replies.
#include "online_fixture.h"

namespace {

using namespace online_test;
using engine::Json;
using game::online::RequestHash;

// The cases reach the reply routines in two ways: reply() hands one routine a JSON text directly,
// while a server script answers the requests that the code sends itself. The second way is needed
// where one reply leads to the next request.
class Account : public OnlineTest {
 protected:
  void reply(const std::string& routine, const char* json) {
    // startReply() must accept the routine's name, which catches a misspelt one. The frame that
    // follows lets the started routine act on the reply before the test looks at the result.
    ASSERT_TRUE(api->startReply(routine, Json::parse(json)));
    frames(1);
  }
  // Writes the prefs of a finished registration. The values depend on each other: myRUserID is the
  // user id and the phone id joined by an underscore, and currentHash is made from that joined id.
  // A change to one id has to be carried into both.
  void registered() {
    prefs().setString("phone_id", "123456");
    prefs().setString("myUserID", "42");
    prefs().setString("myRUserID", "42_123456");
    prefs().setString("currentHash", RequestHash("42_123456"));
    prefs().setInt("firstTimeOpen", 1);
    prefs().setInt("alreadyRegisteredAsUser", 1);
    prefs().setString("myUserNickName", "Ali");
  }
};

TEST_F(Account, TheOkButtonFollowsTheNicknameRule) {
  // The length limit counts characters, not bytes: sixteen letters pass and seventeen fail, while
  // the row of ç passes although each takes two bytes in UTF-8. The prompt text is refused like an
  // empty field, but three spaces are accepted.
  struct Case {
    const char* text;
    bool green;
  } cases[] = {{"", false}, {"Enter a Nickname", false}, {"abcdefghijklmnop", true}, {"abcdefghijklmnopq", false},
               {"   ", true}, {"çççççççççççççççç", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    api->nicknameField->GetComponent<engine::Label>()->setText(c.text);
    // The buttons follow the text when a frame runs, so one has to pass between setting the label
    // and checking them.
    frames(1);
    EXPECT_EQ(api->okButtonGreen->activeSelf(), c.green);
    EXPECT_EQ(api->okButtonRed->activeSelf(), !c.green);
  }
}

TEST_F(Account, ARegistrationStoresTheIdsAndTheNewHashAndLogsNoId) {
  prefs().setString("phone_id", "123456");
  prefs().setInt("firstTimeOpen", 1);
  // The saveName reply alone carries a user_id. Registration cannot do without it: a bare status 1
  // counts as a failed reply, as the next test shows.
  server.setScript([](const std::string& target) {
    if (target.find("saveName") != std::string::npos) return StandinReply{200, R"({"status":1,"user_id":4242})"};
    return StandinReply{200, R"({"status":1})"};
  });
  api->nicknameField->GetComponent<engine::Label>()->setText("Ali & Co");
  api->tryRegisterUsername();
  api->tryRegisterUsername();  // a second tap while one is pending sends nothing
  runScaled(5.2);
  settle(1);
  // A successful registration goes on to log in by itself, so the test waits for that openGame
  // request before counting what was sent.
  pumpUntil([&] { return server.count("openGame") == 1; });
  settle(server.requestCount());
  EXPECT_EQ(server.count("saveName"), 1);
  // The name is percent-encoded, so "Ali & Co" travels as Ali%20%26%20Co. A raw & would end the
  // username parameter and turn the rest into another one.
  EXPECT_NE(server.targets().at(0).find("saveName&username=Ali%20%26%20Co&hash="), std::string::npos);
  EXPECT_EQ(prefs().getString("myUserID"), "4242");
  // The new id joins 4242 from the reply with 123456 from phone_id. The hash is made from the
  // joined id, and the login that follows must already use both.
  EXPECT_EQ(prefs().getString("myRUserID"), "4242_123456");
  EXPECT_EQ(prefs().getString("myUserNickName"), "Ali & Co");
  EXPECT_EQ(prefs().getInt("alreadyRegisteredAsUser"), 1);
  EXPECT_EQ(prefs().getString("currentHash"), RequestHash("4242_123456"));
  EXPECT_EQ(server.count("openGame&phone_id=4242_123456&hash=" + RequestHash("4242_123456")), 1);
  // Searching for 4242 also finds the joined id, so one check covers both forms; the second keeps
  // the nickname out of the log.
  for (const auto& l : log().lines()) {
    EXPECT_EQ(l.text.find("4242"), std::string::npos) << l.text;
    EXPECT_EQ(l.text.find("Ali"), std::string::npos) << l.text;
  }
  api->tryRegisterUsername();  // a confirmed registration accepts no further submit
  runScaled(6);
  EXPECT_EQ(server.count("saveName"), 1);
}

TEST_F(Account, ARefusedOrUnreadableRegistrationLetsThePlayerTryAgain) {
  // Each reply fails in its own way: a status of 0, a missing user_id, a user_id whose & would
  // split a later request, and a status sent as text where a number is needed.
  for (const char* bad : {R"({"status":0})", R"({"status":1})", R"({"status":1,"user_id":"4&x"})", R"({"status":"1"})"}) {
    SCOPED_TRACE(bad);
    // The flag is cleared first, so that finding it true afterwards shows the routine itself
    // allowed another try.
    api->permissionFlag = false;
    reply("userNickNameRegistration", bad);
    EXPECT_TRUE(api->permissionFlag);
    EXPECT_EQ(prefs().getInt("alreadyRegisteredAsUser"), 0);
    EXPECT_FALSE(prefs().hasKey("myUserID"));
  }
  EXPECT_EQ(text("statusregLabel_"), "An error occurred. Please try again.");
}

TEST_F(Account, ARegisteredEntryLogsInAndAsksForTheCard) {
  registered();
  server.setScript([](const std::string&) { return StandinReply{200, R"({"status":1})"}; });
  api->startFake();
  settle(3);
  // The requests name the player differently: openGame sends the joined id with its hash,
  // getMyInfo sends the two parts separately, and getBoard sends the user id alone.
  EXPECT_EQ(server.count("openGame&phone_id=42_123456&hash=" + RequestHash("42_123456")), 1);
  EXPECT_EQ(server.count("getBoard&user_id=42&page=1"), 1);
  EXPECT_EQ(server.count("getMyInfo&user_id=42&phone_id=123456"), 1);
  runScaled(3.1);
  // The replies are in by now, yet the login screen has to be there after 3.1 seconds. The step
  // into the menu is looked for 4.6 seconds later, 7.7 in all.
  EXPECT_TRUE(engine::Find("LoggingScreen"));
  runScaled(4.6);
  EXPECT_TRUE(log().contains("login done"));
  EXPECT_EQ(port.count("MainScript.MuliplayerMenuIn"), 1);
  EXPECT_TRUE(port.flag("escCanClickable"));
}

TEST_F(Account, TheRecordReadsNumbersOrTextsAlike) {
  registered();
  // The second reply swaps the types of the first, so win, loss, score and position are each read
  // once as a number and once as text. user_status stays a number; sent as text it makes the
  // record bad, as the next test shows.
  for (const char* json : {R"({"status":1,"user_status":0,"win":3,"loss":"4","score":"120","position":"11"})",
                           R"({"status":1,"user_status":0,"win":"3","loss":4,"score":120,"position":11})"}) {
    SCOPED_TRACE(json);
    reply("getMyInfo", json);
    EXPECT_EQ(text(api->myWinCount), "WIN: [ffcc00]3[-]");
    EXPECT_EQ(text(api->myLossCount), "LOSS: [ffcc00]4[-]");
    EXPECT_EQ(text(api->myinfoPoint), "POINT: [ffcc00]120[-]");
    EXPECT_EQ(text(api->myinfoRanking), "RANK: [ffcc00]11[-]");
    EXPECT_EQ(prefs().getString("myCurrentMultiplayerScore"), "120");
    EXPECT_EQ(api->myCurrentlyScore, 120);
    EXPECT_EQ(api->myCurrentlyRank, 11);
  }
}

TEST_F(Account, ABadRecordChangesNothing) {
  registered();
  server.setScript([](const std::string&) { return StandinReply{200, R"({"status":1,"season":"1","days_left":3})"}; });
  // A good record comes first, so that the bad ones have the score 120 to leave alone.
  reply("getMyInfo", R"({"status":1,"user_status":0,"win":3,"loss":4,"score":120,"position":11})");
  // Four of these replies carry a readable score of 99 with the fault in another field. A routine
  // that stored fields as it read them would turn 120 into 99, so the whole record has to be
  // checked before any of it is used.
  for (const char* bad : {R"({"status":1,"user_status":0,"win":3,"loss":4,"score":"12x","position":11})",
                          R"({"status":1,"user_status":0,"win":3,"loss":4,"score":99,"position":1.5})",
                          R"({"status":1,"user_status":"0","win":3,"loss":4,"score":99,"position":1})",
                          R"({"status":1,"user_status":0,"win":[],"loss":4,"score":99,"position":1})",
                          R"({"status":1,"user_status":0,"loss":4,"score":99,"position":1})"}) {
    SCOPED_TRACE(bad);
    // Clearing the log for each row makes an error count of 1 mean one error for this reply.
    log().clear();
    reply("getMyInfo", bad);
    EXPECT_EQ(api->myCurrentlyScore, 120);
    EXPECT_EQ(text(api->myinfoPoint), "POINT: [ffcc00]120[-]");
    EXPECT_EQ(log().errorCount(), 1u);
    EXPECT_TRUE(log().containsError("bad reply to getMyInfo"));
  }
}

TEST_F(Account, ALeaverOwesThePenaltyBeforeTheRecordIsShown) {
  registered();
  server.setScript([](const std::string& target) {
    if (target.find("getSeasonInfo") != std::string::npos) return StandinReply{200, R"({"status":1,"season":"7","days_left":0})"};
    if (target.find("getMyInfo") != std::string::npos)
      return StandinReply{200, R"({"status":1,"user_status":1,"win":1,"loss":9,"score":75,"position":300})"};
    if (target.find("getBoard") != std::string::npos) return StandinReply{200, R"({"status":0})"};
    return StandinReply{200, R"({"status":1})"};
  });
  // This first record, with the score 100, comes straight from reply(); the one with 75 comes from
  // the server after the penalty. Both say user_status 1, so the single penalty request counted
  // below shows that the second does not start another round.
  reply("getMyInfo", R"({"status":1,"user_status":1,"win":1,"loss":8,"score":100,"position":200})");
  EXPECT_EQ(text(api->myinfoPoint), "");  // not filled while the penalty is owed
  settle(4);
  EXPECT_EQ(server.count("penalty&user_id=42&phone_id=123456"), 1);
  EXPECT_EQ(text(api->whichSeason), "SEASON [ffcc00]7[-]");
  // The reply gives 0 days left and the label shows 1.
  EXPECT_EQ(text(api->howManyDaysLeft), "[ffcc00]1[-]");
  EXPECT_TRUE(log().contains("ceza başarıyla verildi."));
  EXPECT_EQ(api->myCurrentlyScore, 75);  // from the second record, whatever its user_status
  EXPECT_EQ(server.count("getSeasonInfo"), 1);
}

TEST_F(Account, TheTopListAndTheFullBoard) {
  registered();
  std::string users;
  // Ten users with scores from 100 down to 91. Only k = 3 is marked is_me, so index 3 is the row
  // to be coloured as the player's own, and index 6 has the score 100 - 6 = 94.
  for (int k = 0; k < 10; ++k)
    users += std::string(k ? "," : "") + R"({"username":"p)" + std::to_string(k) + R"(","score":)" + std::to_string(100 - k) +
             R"(,"win":1,"loss":2,"is_me":)" + (k == 3 ? "1" : "0") + "}";
  reply("leaderBoard", (R"({"status":1,"page_count":"5","users":[)" + users + "]}").c_str());
  EXPECT_EQ(text(api->nick_[0]), "p0");
  EXPECT_EQ(text(api->puan_[6]), "94");
  EXPECT_EQ(api->lastPage, 5);
  struct Position {
    int rank, page;
  } positions[] = {{10, 1}, {11, 2}, {25, 3}, {0, 0}};
  // The full board opens at the page that holds the player's rank, ten rows to a page: rank 10 is
  // the last on page 1, 11 the first on page 2, and 25 falls on page 3. Rank 0 gives page 0.
  for (auto [rank, page] : positions) {
    api->myCurrentlyRank = rank;
    api->LeaderBoardFullStart();
    EXPECT_EQ(api->currentPage, page);
  }
  api->currentPage = 3;
  reply("FullleaderBoard", (R"({"status":1,"users":[)" + users + "]}").c_str());
  EXPECT_EQ(text(api->LPage), "PAGE [FBC000FF]3.[-]");
  // Row numbers continue across pages: page 3 starts at (3 - 1) * 10 + 1 = 21, so index 3 is
  // number 24. It is green because that user is marked is_me.
  EXPECT_EQ(text(api->Lobjs[0]), "[ffffff]21.[-]");
  EXPECT_EQ(text(api->Lobjs[3]), "[00ff00]24.[-]");
  EXPECT_EQ(text(api->LNobjs[3]), "[00ff00]p3[-]");
  EXPECT_EQ(text(api->LSobjs[4]), "96");
  reply("FullleaderBoard", R"({"status":1,"users":[{"username":"a","score":1,"win":0,"loss":0,"is_me":0}]})");
  EXPECT_TRUE(api->LNobjs[0]->activeSelf());
  // One user came where ten stood before. The unused rows are hidden and their text is put back,
  // so that p1 from the earlier reply is not left in them.
  EXPECT_FALSE(api->LNobjs[1]->activeSelf());
  EXPECT_EQ(text(api->LNobjs[1]), "Loading...");
  // Paging stops only at equality.
  api->currentPage = 5;
  // lastPage is still 5 from the first reply, so page 5 is the end and the call must not move on.
  api->LeaderBoardFullStartNext();
  EXPECT_EQ(api->currentPage, 5);
  api->currentPage = 1;
  api->LeaderBoardFullStartPrev();
  EXPECT_EQ(api->currentPage, 1);
  api->LeaderBoardFullStartNext();
  EXPECT_EQ(api->currentPage, 2);
}

TEST_F(Account, ServerTextCannotColourTheLabels) {
  registered();
  reply("leaderBoard", R"({"status":1,"page_count":1,"users":[{"username":"[ff0000]x","score":1}]})");
  // Stripping colour markup leaves the label unchanged only if it holds none. Had [ff0000] been
  // shown as sent, the stripped text would be shorter and the two would differ.
  EXPECT_EQ(engine::StripColourMarkup(text(api->nick_[0])), text(api->nick_[0]));
  EXPECT_EQ(text(api->nick_[1]), "");  // a short first page fills what it has
}

TEST_F(Account, RoomCounts) {
  reply("getHourlyOnlineCountNum_2", R"({"status":1,"online_count":"37"})");
  // The number that ends the routine's name picks the room, so this reply fills the label and the
  // counter of room 2.
  EXPECT_EQ(text(api->ONLINECOUNT_2), "37 Online");
  EXPECT_EQ(api->ONLINECOUNT_2int, 37);
  reply("getHourlyOnlineCountNum_1", R"({"status":0,"code":"busy"})");
  EXPECT_TRUE(log().contains("Room Online Root sayıları gelirken olustu. Error = busy"));
  reply("getHourlyOnlineCountNum_3", R"({"status":1,"online_count":"many"})");
  // A count that is no number leaves the counter at 0, and the error names both the routine and
  // the field.
  EXPECT_EQ(api->ONLINECOUNT_3int, 0);
  EXPECT_TRUE(log().containsError("getHourlyOnlineCountNum_3: \"online_count\""));
}

}  // namespace
