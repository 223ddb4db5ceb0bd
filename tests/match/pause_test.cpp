// Pause, resume, the back buttons and controls, and the rematch with its allowance.
#include "match/match_fixture.h"
#include "platform/ui_button.h"

namespace {

using namespace match_test;

class Pause : public MatchTest {
 protected:
  void started(const char* type, int players) {
    loadToGo(type, players);
    runScaled(1.0);
  }
  engine::GameObject* pauseChild(const char* name) { return gc().ingamePanel->transform()->Find(name)->gameObject(); }
  bool greyed(engine::GameObject* b) {
    auto* box = b->GetComponent<engine::BoxCollider>();
    return (!box || !box->enabled()) && b->GetComponent<engine::Sprite>()->color.a < 0.5f;
  }
  int reloads() { return eng().scenes().loadCount(); }
  // After a reload, the controller of the new scene.
  game::GameController& current() {
    frames(2);  // the load at the end of one frame, the new scene's set-up in the next
    return *engine::FindComponent<game::GameController>("_Scene");
  }
};

TEST_F(Pause, PausingLeavesTheMatchRunning) {
  started("Soccer", 2);
  int before = gc().gameTime;
  gc().stopFunction();
  EXPECT_TRUE(gc().ingamePanel->activeSelf());
  EXPECT_TRUE(gc().stoppedFlag);
  EXPECT_FALSE(gc().canClickBack);
  EXPECT_FALSE(gc().backButtons[0]->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.4f);
  frames(40);
  EXPECT_NEAR(gc().ingamePanel->GetComponent<engine::OpacityGroup>()->alpha, 1.0f, 1e-5);
  EXPECT_EQ(pauseChild("resumeButton")->transform()->localPosition(), (engine::Vector3{0, 97, 0}));
  EXPECT_EQ(pauseChild("menuButton")->transform()->localPosition(), (engine::Vector3{0, -100, 0}));
  EXPECT_NEAR(engine::Find("playerControlButtons")->GetComponent<engine::OpacityGroup>()->alpha, 0.0f, 1e-5);
  EXPECT_NEAR(gc().controlButtons[1]->GetComponent<engine::OpacityGroup>()->alpha, 0.0f, 1e-5);
  EXPECT_FALSE(greyed(pauseChild("rematchButton")));
  // The clock runs on behind the pause screen.
  runScaled(3.0);
  EXPECT_LT(gc().gameTime, before - 1);

  // Resume: the time scale comes back whatever set it, the panel goes 0.3 s later.
  eng().time().setTimeScale(0);
  gc().contiuneFunction();
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.4f);
  EXPECT_FALSE(gc().stoppedFlag);
  EXPECT_TRUE(gc().canClickBack);
  EXPECT_TRUE(gc().ingamePanel->activeSelf());
  runScaled(0.32);
  EXPECT_FALSE(gc().ingamePanel->activeSelf());
  // The panel goes before its buttons' 0.4 s slides are over: they land where they were going,
  // and the next pause slides them from there.
  const std::pair<const char*, float> rests[] = {{"resumeButton", 537}, {"rematchButton", 638}, {"menuButton", 740}};
  for (const auto& [name, y] : rests) EXPECT_EQ(pauseChild(name)->transform()->localPosition(), (engine::Vector3{0, y, 0})) << name;
  EXPECT_NEAR(engine::Find("playerControlButtons")->GetComponent<engine::OpacityGroup>()->alpha, 1.0f, 1e-5);
  gc().stopFunction();
  frames(1);
  EXPECT_GT(pauseChild("resumeButton")->transform()->localPosition().y, 400.0f) << "from its rest";
  frames(40);
  EXPECT_EQ(pauseChild("resumeButton")->transform()->localPosition(), (engine::Vector3{0, 97, 0}));
  EXPECT_EQ(pauseChild("menuButton")->transform()->localPosition(), (engine::Vector3{0, -100, 0}));
}

TEST_F(Pause, TheRematchIsGreyedInEveryModeOfSeveralGames) {
  struct Case {
    int championship, tournament, party;
    bool greyed;
  } cases[] = {{0, 0, 0, false}, {1, 0, 0, true}, {2, 0, 0, true}, {0, 1, 0, true},
               {0, 0, 1, true},  {1, 0, 1, true}, {3, 0, 1, false}};
  for (const auto& c : cases) {
    prefs().setInt("championshipMode", c.championship);
    prefs().setInt("tournamentMode", c.tournament);
    prefs().setInt("partyMode", c.party);
    started("Tanks", 2);
    gc().stopFunction();
    frames(1);
    engine::GameObject* rematch = pauseChild("rematchButton");
    EXPECT_EQ(greyed(rematch), c.greyed) << c.championship << c.tournament << c.party;
    if (c.greyed) {
      EXPECT_EQ(rematch->GetComponent<engine::Button>(), nullptr);
      // Pausing again greys nothing new and fails nothing.
      gc().stopFunction();
      frames(1);
      EXPECT_TRUE(greyed(rematch));
    }
  }
}

TEST_F(Pause, OnlineThePanelOnlyComesUp) {
  prefs().setInt("isMultiplayer_", 1);
  started("Tanks", 2);
  gc().stopFunction();
  frames(40);
  EXPECT_TRUE(gc().ingamePanel->activeSelf());
  EXPECT_FALSE(gc().stoppedFlag);
  EXPECT_TRUE(gc().canClickBack);
  EXPECT_NEAR(gc().ingamePanel->GetComponent<engine::OpacityGroup>()->alpha, 0.0f, 1e-5);
}

TEST_F(Pause, TheRematchAllowanceOfASingleHuman) {
  prefs().setInt("localPlayer_RematchAvailableCount", 2);
  started("Sumos", 1);
  int loads = reloads();
  gc().RestartRound();
  game::GameController* g = &current();
  EXPECT_EQ(reloads(), loads + 1);
  EXPECT_EQ(prefs().getInt("localPlayer_RematchAvailableCount"), 1);
  g->RestartRound();
  g = &current();
  EXPECT_EQ(reloads(), loads + 2);
  EXPECT_EQ(prefs().getInt("localPlayer_RematchAvailableCount"), 0);
  // None left: the rematch video is offered, the scene stays.
  g->RestartRound();
  frames(20);
  EXPECT_EQ(reloads(), loads + 2);
  EXPECT_TRUE(g->rematchVideoOpenFlag);
  EXPECT_TRUE(g->rematchVideoPanel->activeSelf());
  EXPECT_NEAR(g->rematchVideoPanel->GetComponent<engine::OpacityGroup>()->alpha, 1.0f, 1e-5);
  g->RestartRound();  // while the offer is open: nothing
  frames(1);
  EXPECT_EQ(reloads(), loads + 2);
  g->rematchVideoPanelClose();
  EXPECT_FALSE(g->rematchVideoOpenFlag);
  runScaled(0.35);
  EXPECT_FALSE(g->rematchVideoPanel->activeSelf());
  g->RestartRound();  // closed: the next tap offers it again
  EXPECT_TRUE(g->rematchVideoOpenFlag);
  EXPECT_TRUE(g->rematchVideoPanel->activeSelf());
  EXPECT_EQ(prefs().getInt("localPlayer_RematchAvailableCount"), 0);
}

TEST_F(Pause, ARematchAfterTheEndOrWithSeveralHumansIsFree) {
  prefs().setInt("localPlayer_RematchAvailableCount", 0);
  started("Sumos", 1);
  gc().EndMatch("sumoGameEnd", "Blue");
  int loads = reloads();
  gc().RestartRound();
  current();
  EXPECT_EQ(reloads(), loads + 1);
  EXPECT_EQ(prefs().getInt("localPlayer_RematchAvailableCount"), 0);

  prefs().setInt("localPlayer_RematchAvailableCount", 5);
  started("Tanks", 3);
  gc().RestartRound();
  current();
  EXPECT_EQ(prefs().getInt("localPlayer_RematchAvailableCount"), 5);

  // The board game has no over flag: its single-player rematch always costs one.
  started("PartyAdventure", 1);
  gc().RestartRound();
  current();
  EXPECT_EQ(prefs().getInt("localPlayer_RematchAvailableCount"), 4);

  // The reload after a watched video touches nothing.
  started("Tanks", 1);
  loads = reloads();
  gc().externalRestartGame();
  current();
  EXPECT_EQ(reloads(), loads + 1);
  EXPECT_EQ(prefs().getInt("localPlayer_RematchAvailableCount"), 4);
}

TEST_F(Pause, ARematchStartsAgainFromTheDefaults) {
  prefs().setInt("localPlayer_RematchAvailableCount", 3);
  started("Racing", 1);
  gc().racingGameRound("Blue");
  gc().racingWinScore = 8;
  gc().sumoRoundCount = 5;
  gc().RestartRound();
  game::GameController& again = current();
  EXPECT_EQ(again.scores(game::Family::Race)[0], 0);
  EXPECT_EQ(again.racingWinScore, 4);
  EXPECT_EQ(again.sumoRoundCount, 1);
  EXPECT_FALSE(again.GAMESTARTED_);
  EXPECT_FLOAT_EQ(again.constBot_Easy_MultipleFactor, 1.75f);
}

TEST_F(Pause, TheMenuButton) {
  started("Tanks", 2);
  prefs().setInt("tournamentMode", 1);
  gc().ReturnMenuFunction();  // a tournament match not yet over asks first
  EXPECT_TRUE(gc().areyouSureReturnFlag);
  EXPECT_TRUE(gc().areYouSureExit_TounamentPanel->activeSelf());
  int loads = reloads();
  gc().EndMatch("tankGameEnd", "Red");
  gc().ReturnMenuFunction();
  frames(1);
  EXPECT_EQ(reloads(), loads + 1);
  EXPECT_EQ(eng().scenes().activeSceneIndex(), 0);
}

}  // namespace

namespace {

using namespace match_test;

TEST_F(MatchTest, TheMenuCanBeLoadedBesideTheMatch) {
  match("Tanks", 2);
  load();
  std::size_t scenesBefore = eng().world().scenes().size();
  gc().StartCoroutine("loadScene");
  frames(5);
  EXPECT_EQ(eng().world().scenes().size(), scenesBefore + 1);
  EXPECT_NE(engine::Find("_Scene"), nullptr);  // the match stays
  EXPECT_FALSE(log().containsError("loading the menu"));
}

}  // namespace
