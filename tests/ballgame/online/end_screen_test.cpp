// The online end screen, leaving a running online match, the next match and the rematch panel.
#include "ballgame/online/main_script_online.h"
#include "online_fixture.h"

namespace {

using namespace online_test;
using game::online::MainScriptOnline;

class EndScreen : public OnlineTest {
 protected:
  EndScreen() : screens(port, api) {
    prefs().setString("myUserID", "42");
    prefs().setString("phone_id", "123456");
    prefs().setString("myUserNickName", "Ali");
    // The opponent sits in slot 2 of three parallel lists. The selected index set below must be
    // the same slot, or the end screen would show and post another entry.
    api->opponentId[2] = "77";
    api->opponentName[2] = "Opp";
    api->opponentScores[2] = "310";
    api->selectedOpponentHomeArrayId = 2;
    api->myCurrentlyScore = 250;
  }
  MainScriptOnline screens;
};

TEST_F(EndScreen, TheResultLooksAndTheSidesOfTheScreen) {
  // Side 1 has the player on the left as blue, side 0 on the right as red. winner names the
  // winning side and not the player's result: 0 is a defeat for side 1 and a victory for side 0.
  // baskets puts the player's goals first, so side 0 at blue 4, red 5 posts 5,4.
  struct Case {
    int side, blue, red, winner;
    const char* word;
    const char* left;
    const char* right;
    const char* baskets;
  } cases[] = {
      {1, 5, 3, 1, "VICTORY", "250[00ff00] + 25[-]", "310[ff0000] - 25[-]", "5,3"},
      {1, 2, 5, 0, "DEFEAT", "250[ff0000] - 25[-]", "310[00ff00] + 25[-]", "2,5"},
      {0, 4, 5, 0, "VICTORY", "310[ff0000] - 25[-]", "250[00ff00] + 25[-]", "5,4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baskets);
    prefs().setInt("currentSide", c.side);
    port.blue = c.blue;
    port.red = c.red;
    screens.MultiEnds_InFunction(c.winner);
    EXPECT_EQ(text("MpEndStatusText_"), c.word);
    EXPECT_EQ(text("MpEndStatusText_S"), c.word);
    EXPECT_EQ(text("LeftLastStatusEndMatch"), std::to_string(c.blue));
    EXPECT_EQ(text("RightLastStatusEndMatch"), std::to_string(c.red));
    EXPECT_EQ(text("EndMultiLeftRank_mp"), c.left);
    EXPECT_EQ(text("EndMultiRightRank_mpS"), c.right);
    EXPECT_EQ(text(c.side == 1 ? "EndMultiLeftNickSearchingPlayer_mp" : "EndMultiRightNickSearchingPlayer_mp"), "Ali");
    const engine::Color green = engine::Find("MpEndStatusText_")->GetComponent<engine::Label>()->color;
    EXPECT_EQ(green.g, std::string(c.word) == "VICTORY" ? 1.0f : 0.0f);
  }
  EXPECT_TRUE(port.objects["MultiEndGamePanel"]->activeSelf());
  // The results go out as requests, so they are counted after all three have had time to arrive.
  // The ids stay 42,77 whichever side the player had.
  settle(3);
  for (const Case& c : cases)
    EXPECT_EQ(server.count(std::string("gameData&user_ids=42,77&baskets=") + c.baskets), 1) << c.baskets;
}

TEST_F(EndScreen, LeavingPostsALossUnlessAGoalWasJustScored) {
  prefs().setInt("currentSide", 1);
  port.blue = 4;
  // With canGoal false a goal has just been scored, and leaving is refused. The single click sound
  // and the single post below show that this first try did neither.
  port.flags["canGoal"] = false;
  screens.quitInMultiplayerGame();
  EXPECT_EQ(port.count("MainScript.returnMenuinGame"), 0);
  port.flags["canGoal"] = true;
  screens.quitInMultiplayerGame();
  EXPECT_EQ(port.count("MainScript.returnMenuinGame"), 1);
  EXPECT_EQ(port.count("sound.PlayClick"), 1);
  settle(1);
  // The player had 4 goals, yet the post says 0,5: leaving counts as a full loss whatever the
  // score.
  EXPECT_EQ(server.count("baskets=0,5"), 1);
}

TEST_F(EndScreen, TheConnectionLossBackButtonLeavesTheFrozenMatch) {
  prefs().setInt("currentSide", 0);
  port.flags["canGoal"] = false;  // no goal lock for a frozen match
  // A frozen match has its time scale at 0. The back button must restore it, or anything that
  // waits on game time would stand still after the match.
  eng().time().setTimeScale(0);
  screens.netProblemBackButton();
  EXPECT_EQ(port.count("MainScript.returnMenuinGame"), 1);
  EXPECT_FALSE(port.flag("netProblemDetectFlag"));
  EXPECT_FLOAT_EQ(eng().time().timeScale(), MainScriptOnline::kMatchTimeScale);
  settle(1);
  EXPECT_EQ(server.count("baskets=0,5"), 1);
}

TEST_F(EndScreen, TheNextMatchNeedsTheRoomsGold) {
  prefs().setString("lastJoinedRoomId", "2");
  // Room 2 asks for 300 gold. One less opens the gold panel and leaves the end screen in place;
  // exactly 300 goes on.
  prefs().setInt("currentGold_", 299);
  screens.MultiGoNextMatch();
  EXPECT_EQ(port.count("MainScript.inGoldPanelOpen"), 1);
  EXPECT_EQ(port.count("MainScript.returnMenuinGame"), 0);
  prefs().setInt("currentGold_", 300);
  screens.MultiGoNextMatch();
  EXPECT_EQ(port.count("MainScript.returnMenuinGame"), 1);
  EXPECT_FALSE(port.endDummies[0]->activeSelf());
  settle(3);
  EXPECT_EQ(server.count("getUsers2&user_id=42"), 1);  // the same room again
  EXPECT_EQ(server.count("getMyInfo"), 1);
}

TEST_F(EndScreen, OneRematchRequestPerEndScreen) {
  // This flag is the permission for one request. Opening the panel uses it up and closing does not
  // give it back, so the second opening leaves the request flag false.
  port.flags["multiRematchSpamFlag"] = true;
  screens.RematchRequestMenuIn();
  EXPECT_TRUE(port.flag("multiRematchRequestFlag"));
  EXPECT_FALSE(port.flag("multiRematchSpamFlag"));
  EXPECT_FALSE(port.endDummies[0]->activeSelf());
  screens.RematchRequestMenuOut();
  screens.RematchRequestMenuIn();  // a second tap does nothing
  EXPECT_FALSE(port.flag("multiRematchRequestFlag"));
  runScaled(0.35);
  EXPECT_FALSE(port.objects["MultiRematchRequestPanel"]->activeSelf());
}

}  // namespace
