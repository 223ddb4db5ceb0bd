// The online road in the "BallGame" scene against the loopback stand-in of the game server:
// entry, registration, the online menu, a room, matchmaking, the match against the bot under the
// opponent's name, the result and the way back; and the scene's answers when offline.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "ball_menu_fixture.h"
#include "ballgame/online/api_class.h"
#include "ballgame/online/game_server.h"
#include "platform/http.h"
#include "harness/game_server_standin.h"
#include "harness/game_server_world.h"
#include "platform/ui_controls.h"
#include "platform/ui_layout.h"
#include "support/script_lines.h"

namespace ball_menu_test {
namespace {

class BallOnlineSceneTest : public BallMenuTest {
 protected:
  BallOnlineSceneTest() : server(world.script()) { setenv(game::online::kGameServerEnv, server.base().c_str(), 1); }
  ~BallOnlineSceneTest() override { unsetenv(game::online::kGameServerEnv); }

  // Frames with a short real pause each, so the stand-in gets real time, until `done` holds.
  template <class F>
  bool pumpUntil(F done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
  }
  // Entry, registration as "Ada", the rooms and the first room's match, to its kick-off.
  void toOnlineMatch() {
    prefs().setInt("currentGold_", 250);
    load();
    ASSERT_TRUE(pumpUntil([&] { return prefs().getString("netStatus_") == "NetVerified"; }));
    ASSERT_TRUE(tap("startFake"));
    ASSERT_TRUE(pumpUntil([&] { return ms->firstRegistertoMultiplayer; }));
    EXPECT_FALSE(ms->escCanClickable) << "no quit prompt while connecting";
    api()->nicknameField->GetComponent<engine::Label>()->setText("Ada");
    frames(1);
    ASSERT_TRUE(tap("tryRegisterUsername"));
    ASSERT_TRUE(pumpUntil([&] { return ms->multiplayerOpenFlag && !text("nick_0").empty(); }));
    EXPECT_EQ(prefs().getString("myUserNickName"), "Ada");
    EXPECT_FALSE(ms->firstRegistertoMultiplayer);
    EXPECT_TRUE(ms->escCanClickable);
    ASSERT_TRUE(tap("openRoomsButtonIn"));
    EXPECT_TRUE(ms->joinRoomFlag);
    EXPECT_FALSE(ms->multiplayerOpenFlag);
    ASSERT_TRUE(pumpUntil([&] { return api()->ONLINECOUNT_1int == 24; }));
    ASSERT_TRUE(tap("mpRoom_1"));
    ASSERT_TRUE(pumpUntil([&] { return ms->_1player; }, 5000)) << errorLines();
  }

  // The player's side scores the fifth goal; returns once the result is posted.
  void winOnlineMatch() {
    seconds(2);
    const bool blue = prefs().getInt("currentSide") == 1;
    (blue ? ms->blueTeamScore : ms->redTeamScore) = 4;
    ms->StartCoroutine(blue ? "blueGoal_InFunction" : "redGoal_InFunction");
    const std::size_t posted = linesWith("oyun basarili sekilde bitti");
    ASSERT_TRUE(pumpUntil([&] { return linesWith("oyun basarili sekilde bitti") > posted; }));
    ASSERT_TRUE(ms->MultiEndGamePanel->activeSelf());
  }

  std::size_t linesWith(std::string_view part) const {
    std::size_t n = 0;
    for (const auto& l : eng_->log().lines()) n += l.text.find(part) != std::string::npos;
    return n;
  }

  game::online::ApiClass_* api() { return engine::FindComponent<game::online::ApiClass_>("Online Root"); }

  // The texts a player reads now: labels drawn at half their strength or more and not under a
  // nearly opaque plate drawn after them.
  std::vector<std::string> shownTexts() const {
    const engine::UiLayout layout = engine::UiLayout::Of(eng_->world());
    const auto& entries = layout.entries();
    std::vector<std::string> out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const auto* label = dynamic_cast<const engine::Label*>(entries[i].source);
      if (entries[i].kind != engine::UiEntry::Kind::Label || !label || label->finalAlpha() < 0.5f) continue;
      const engine::Vector2 centre = entries[i].quad.center();
      bool hidden = false;
      for (std::size_t j = i + 1; j < entries.size() && !hidden; ++j) {
        const auto* plate = dynamic_cast<const engine::Widget*>(entries[j].source);
        hidden = entries[j].kind == engine::UiEntry::Kind::Plate && plate && plate->finalAlpha() >= 0.9f &&
                 entries[j].at(centre);
      }
      if (!hidden) out.push_back(label->plainText());
    }
    return out;
  }
  bool shows(std::string_view part) const {
    for (const std::string& t : shownTexts())
      if (t.find(part) != std::string::npos) return true;
    return false;
  }

  testing_support::GameServerWorld world;
  testing_support::GameServerStandin server;
};

TEST_F(BallOnlineSceneTest, ARegisteredPlayerPlaysAnOnlineMatchAndComesBackToTheOnlineMenu) {
  toOnlineMatch();
  EXPECT_EQ(prefs().getInt("isMultiplayer_"), 1);
  EXPECT_EQ(prefs().getInt("currentGold_"), 150) << "the first room's fee";
  EXPECT_FALSE(ms->inMultiOppSearching);
  const bool blue = prefs().getInt("currentSide") == 1;
  // The player's group: 7 (one button, blue) or 5 (one button, red).
  EXPECT_TRUE(ms->controlButtons[blue ? 7u : 5u]->activeSelf());
  EXPECT_FALSE(text("playerinfo_Red").empty());
  EXPECT_TRUE(ms->cpuMode);

  // The player's side scores the fifth goal.
  seconds(2);
  (blue ? ms->blueTeamScore : ms->redTeamScore) = 4;
  ms->StartCoroutine(blue ? "blueGoal_InFunction" : "redGoal_InFunction");
  ASSERT_TRUE(pumpUntil([&] { return eng_->log().contains("oyun basarili sekilde bitti"); }));
  EXPECT_TRUE(ms->MultiEndGamePanel->activeSelf());
  EXPECT_EQ(text("MpEndStatusText_"), "VICTORY");
  EXPECT_EQ(text("MpEndStatusText_S"), "VICTORY");
  EXPECT_EQ(world.players().at(prefs().getString("myUserID")).win, 1);

  ASSERT_TRUE(tap("MultiEnds_OutFunction"));
  ASSERT_TRUE(pumpUntil([&] { return ms->multiplayerOpenFlag; })) << "logged in again, back on the online menu";
  EXPECT_FALSE(ms->_1player);
  EXPECT_EQ(prefs().getInt("isMultiplayer_"), 0);
  for (const auto& l : eng_->log().lines())
    if (l.level == engine::Log::Level::Error && l.text.rfind("prefs:", 0) != 0 && l.text.find("Goal") == std::string::npos &&
        l.text.find("goal") == std::string::npos)
      ADD_FAILURE() << l.text;
}

// A new player registers from the screen with the mouse and the keyboard: a click on the
// nickname gives it the focus, what is typed shows there (the caret is no part of the nickname),
// the OK control follows the rule as the player types, and its click registers what was typed.
TEST_F(BallOnlineSceneTest, ANewPlayerTypesANicknameAndRegistersByClicks) {
  prefs().setInt("currentGold_", 250);
  load();
  ASSERT_TRUE(pumpUntil([&] { return prefs().getString("netStatus_") == "NetVerified"; }));
  test_support::ScriptLines script(*eng_);
  ASSERT_TRUE(script.run("click startFake"));
  ASSERT_TRUE(pumpUntil([&] { return ms->firstRegistertoMultiplayer; }));
  frames(30);  // the screen fades in
  ASSERT_TRUE(script.run("click nicknameField"));
  auto* field = api()->nicknameField->GetComponent<engine::InputField>();
  ASSERT_TRUE(field && field->isSelected());
  EXPECT_EQ(text("nicknameField"), "|");
  EXPECT_TRUE(api()->okButtonRed->activeSelf()) << "nothing typed yet";

  ASSERT_TRUE(script.run("type nicknameField abcdefghijklmnop"));
  EXPECT_EQ(text("nicknameField"), "abcdefghijklmnop|");
  EXPECT_TRUE(api()->okButtonGreen->activeSelf()) << "16 characters: the caret does not count";
  ASSERT_TRUE(script.run("type nicknameField q"));
  EXPECT_TRUE(api()->okButtonRed->activeSelf()) << "17 characters";
  for (int i = 0; i < 17; ++i) ASSERT_TRUE(script.run("key Backspace"));
  EXPECT_TRUE(api()->okButtonRed->activeSelf()) << "all deleted";
  ASSERT_TRUE(script.run("type nicknameField Zo\xc3\xab"));
  EXPECT_TRUE(api()->okButtonGreen->activeSelf());

  ASSERT_TRUE(script.run("click tryRegisterUsername"));
  EXPECT_FALSE(field->isSelected()) << "the click elsewhere takes the focus away";
  EXPECT_EQ(text("nicknameField"), "Zo\xc3\xab");
  ASSERT_TRUE(pumpUntil([&] { return ms->multiplayerOpenFlag; })) << errorLines();
  EXPECT_EQ(prefs().getString("myUserNickName"), "Zo\xc3\xab");
  EXPECT_EQ(world.players().at(prefs().getString("myUserID")).name, "Zo\xc3\xab");
}

// The way back to the menu ends the online state whole: the next match of the room, a room
// entered from the online menu and the rematch request all work again in the same session.
TEST_F(BallOnlineSceneTest, OnlineMatchesFollowOneAnotherInOneSession) {
  prefs().setInt("currentGold_", 1000);
  toOnlineMatch();
  prefs().setInt("currentGold_", 1000);
  winOnlineMatch();
  ASSERT_TRUE(tap("RematchRequestMenuIn"));
  EXPECT_TRUE(ms->multiRematchRequestFlag);
  ASSERT_TRUE(tap("RematchRequestCanceledButton"));
  EXPECT_FALSE(ms->multiRematchSpamFlag) << "one rematch request per end screen";

  // The next match in the same room.
  ASSERT_TRUE(tap("MultiGoNextMatch"));
  ASSERT_TRUE(pumpUntil([&] { return ms->_1player && prefs().getInt("isMultiplayer_") == 1; }, 5000))
      << "the second match of the room starts" << errorLines();
  EXPECT_EQ(prefs().getInt("currentGold_"), 900) << "the room's fee once more";
  winOnlineMatch();
  EXPECT_TRUE(ms->multiRematchSpamFlag) << "the new match brought the rematch request back";
  ASSERT_TRUE(tap("RematchRequestMenuIn"));
  EXPECT_TRUE(ms->multiRematchRequestFlag);
  ASSERT_TRUE(tap("RematchRequestCanceledButton"));

  // Back to the online menu, and a room entered from there.
  ASSERT_TRUE(tap("MultiEnds_OutFunction"));
  EXPECT_FALSE(ms->multiRematchRequestFlag);
  EXPECT_TRUE(ms->mpRoomEnterSpamFlag);
  EXPECT_TRUE(ms->multiRematchSpamFlag);
  for (int i = 0; i < game::online::ApiClass_::kOpponentSlots; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    EXPECT_TRUE(api()->opponentName[k].empty() && api()->opponentId[k].empty() && api()->opponentScores[k].empty())
        << "candidate " << i << " of the last draw is forgotten";
  }
  ASSERT_TRUE(pumpUntil([&] { return ms->multiplayerOpenFlag; }));
  ASSERT_TRUE(tap("openRoomsButtonIn"));
  ASSERT_TRUE(pumpUntil([&] { return api()->ONLINECOUNT_2int > 0; }));
  ASSERT_TRUE(tap("mpRoom_2"));
  ASSERT_TRUE(pumpUntil([&] { return ms->_1player && prefs().getInt("isMultiplayer_") == 1; }, 5000))
      << "a third match, from the rooms screen" << errorLines();
  EXPECT_EQ(prefs().getInt("currentGold_"), 600);
  // No error line along the way (those of the goal steps that the forced goals skip aside).
  for (const auto& l : eng_->log().lines())
    if (l.level == engine::Log::Level::Error && l.text.rfind("prefs:", 0) != 0 && l.text.find("Goal") == std::string::npos &&
        l.text.find("goal") == std::string::npos)
      ADD_FAILURE() << l.text;
}

// The connecting and the login screens say what they do, over their plates, and leave nothing
// drawn once they have faded: not over the online menu, the menu, its screens or a match.
TEST_F(BallOnlineSceneTest, TheConnectingAndLoginScreensSayWhatTheyDoAndLeaveNothingBehind) {
  prefs().setInt("currentGold_", 250);
  load();
  ASSERT_TRUE(pumpUntil([&] { return prefs().getString("netStatus_") == "NetVerified"; }));
  ASSERT_TRUE(tap("startFake"));
  frames(12);
  EXPECT_TRUE(shows("CONNECTING TO SERVER")) << ::testing::PrintToString(shownTexts());
  ASSERT_TRUE(pumpUntil([&] { return ms->firstRegistertoMultiplayer; }));
  api()->nicknameField->GetComponent<engine::Label>()->setText("Ada");
  frames(1);
  ASSERT_TRUE(tap("tryRegisterUsername"));
  ASSERT_TRUE(pumpUntil([&] { return ms->multiplayerOpenFlag; }));
  EXPECT_FALSE(shows("CONNECT")) << ::testing::PrintToString(shownTexts());

  // The next entry of the registered player logs in.
  ASSERT_TRUE(tap("MuliplayerMenuOut"));
  seconds(1);
  ASSERT_TRUE(tap("startFake"));
  ASSERT_TRUE(pumpUntil([&] { return shows("LOGGING IN"); })) << ::testing::PrintToString(shownTexts());
  ASSERT_TRUE(pumpUntil([&] { return ms->multiplayerOpenFlag; }));
  seconds(1);
  for (const char* gone : {"LOGGING IN", "SUCCEDD", "CONNECT"}) EXPECT_FALSE(shows(gone)) << gone << " on the online menu";

  // An online match, its end screen's way out (which logs in again), the menu, the cups screen
  // and an offline match.
  ASSERT_TRUE(tap("openRoomsButtonIn"));
  ASSERT_TRUE(pumpUntil([&] { return api()->ONLINECOUNT_1int > 0; }));
  ASSERT_TRUE(tap("mpRoom_1"));
  ASSERT_TRUE(pumpUntil([&] { return ms->_1player; }, 5000)) << errorLines();
  winOnlineMatch();
  ASSERT_TRUE(tap("MultiEnds_OutFunction"));
  ASSERT_TRUE(pumpUntil([&] { return ms->multiplayerOpenFlag; }));
  seconds(1);
  EXPECT_FALSE(shows("LOGGING IN")) << "on the online menu";
  ASSERT_TRUE(tap("MuliplayerMenuOut"));
  seconds(1);
  EXPECT_FALSE(shows("LOGGING IN")) << "on the menu";
  ASSERT_TRUE(tap("playerCupsMode"));
  seconds(1);
  EXPECT_FALSE(shows("LOGGING IN")) << "on the cups screen";
  ASSERT_TRUE(tap("closeCupsModeScreen"));
  seconds(1);
  ASSERT_TRUE(tap("onePlayergo"));
  seconds(2);
  EXPECT_FALSE(shows("LOGGING IN")) << "in a match";
}

// With too little gold for the room, the end screen's next match opens the gold panel over the
// end screen, where its close can be clicked; the end screen is there again after it.
TEST_F(BallOnlineSceneTest, WithTooLittleGoldTheNextMatchOpensTheGoldPanelOverTheEndScreen) {
  toOnlineMatch();
  winOnlineMatch();
  prefs().setInt("currentGold_", 10);
  test_support::ScriptLines script(*eng_);
  seconds(1);
  ASSERT_TRUE(script.run("click MultiGoNextMatch"));
  EXPECT_TRUE(ms->inClickGoldOpenFlag);
  seconds(0.5);
  ASSERT_TRUE(script.run("click inGoldPanelClose")) << "the gold panel lies over the end screen";
  seconds(0.5);
  EXPECT_FALSE(ms->inClickGoldOpenFlag);
  EXPECT_TRUE(script.run("click MultiEnds_OutFunction")) << "the end screen takes clicks again";
}

TEST_F(BallOnlineSceneTest, TheConnectionLossPanelsBackButtonLeavesTheMatchAsAQuitterDoes) {
  toOnlineMatch();
  seconds(2);
  ms->canGoal = false;  // a goal sequence runs: leaving is still possible from the frozen match
  prefs().setString("netStatus_", "Offline");
  ASSERT_TRUE(pumpUntil([&] { return ms->netProblemDetectFlag; }));
  EXPECT_EQ(eng_->time().timeScale(), 0.0f) << "the match freezes";
  back();
  EXPECT_TRUE(ms->netProblemDetectFlag) << "Back does nothing while the panel shows";
  frames(11 * 60 + 30);  // eleven real seconds of tests, then the way out
  ASSERT_TRUE(active("netProblemBackButton"));
  EXPECT_EQ(eng_->time().timeScale(), 0.0f);
  prefs().setString("netStatus_", "NetVerified");
  ASSERT_TRUE(tap("netProblemBackButton"));
  EXPECT_FALSE(ms->netProblemDetectFlag);
  EXPECT_FALSE(ms->_1player);
  EXPECT_EQ(eng_->time().timeScale(), 1.4f);
  ASSERT_TRUE(pumpUntil([&] { return world.players().at(prefs().getString("myUserID")).loss == 1; }))
      << "the leave is posted as a lost match";
}

TEST_F(BallOnlineSceneTest, OfflineTheOnlineScreensGiveWayToTheConnectionErrorPanel) {
  load();
  prefs().setString("netStatus_", "Offline");
  ms->openStartMatchButtonIn();
  EXPECT_FALSE(ms->inMultiOppSearching);
  EXPECT_TRUE(ms->connectionErrorOpenFlag);
  EXPECT_TRUE(ms->networkErrorPanelObj->activeSelf());
  // Its close starts the scene again.
  const int loads = eng_->scenes().loadCount();
  back();
  frames(2);
  EXPECT_GT(eng_->scenes().loadCount(), loads);
  ms = engine::FindComponent<game::MainScript>("MainObj");
  ASSERT_NE(ms, nullptr);
  EXPECT_FALSE(ms->connectionErrorOpenFlag);
  // The reload keeps one client: the new scene's.
  int roots = 0;
  eng_->world().forEachObject([&](engine::GameObject& o) { roots += o.name() == "Online Root"; });
  EXPECT_EQ(roots, 1);
  EXPECT_EQ(engine::FindComponent<game::online::ApiClass_>("Online Root")->port().flag("escCanClickable"), true)
      << "the kept client speaks to the new scene";
}

}  // namespace
}  // namespace ball_menu_test
