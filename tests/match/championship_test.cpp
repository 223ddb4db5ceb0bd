// The championship's match end, its scoring and the next game.
#include "match/match_fixture.h"
#include "match/result_table.h"
#include "platform/ui_button.h"

namespace {

using namespace match_test;

class Championship : public MatchTest {
 protected:
  // The championship state goes into the store before the load, so the match comes up with it in
  // place. By default three games are left in mode 1; passing left = 0 stands for no championship
  // under way.
  void started(const std::string& type, int players, int mode = 1, int left = 3) {
    prefs().setInt("championshipMode", mode);
    prefs().setInt("championshipMode_GameCount", left);
    loadToGo(type, players);
  }
  int score(int n) { return prefs().getInt("championShip_Player" + std::to_string(n) + "_CurrentScore"); }
  // A missing object gives "<missing>", so a comparison fails with a readable value instead of
  // dereferencing null. An object that is found must carry a Label.
  std::string text(const std::string& name) {
    engine::GameObject* o = engine::Find(name);
    return o ? o->GetComponent<engine::Label>()->text() : "<missing>";
  }
  // Nothing here is checked for null: call it only while the row's Player_n stands. After a
  // two-player match is scored, Player_4, for one, is gone.
  bool anim(int n, const char* p) {
    return engine::Find("Player_" + std::to_string(n))->transform()->Find("SumoGuy")->gameObject()->GetComponent<engine::Animator>()->GetBool(p);
  }
};

TEST_F(Championship, TheEndScreenOfTwoPlayersAndTheNextGame) {
  prefs().setString("localUsername_Player1", "Bo");
  prefs().setString("localUsername_Player2", "Cy");
  prefs().setInt("championShip_Player1_CurrentScore", 5);
  // The end takes one game off the 3 left, and mode 1 with 2 left reads the Game2 key, so the id
  // has to be here before the match ends.
  prefs().setInt("championShip_Game2_Id", 5);  // Tanks
  prefs().setInt("currentGold_", 0);
  started("Sumos", 2);
  gc().EndMatch("sumoGameEnd", "Red");
  runScaled(1.3);
  EXPECT_EQ(prefs().getInt("currentGold_"), 20);
  EXPECT_EQ(prefs().getInt("sumoPlayedCount"), 1);
  EXPECT_EQ(engine::Find("championShipEndGame")->transform()->localPosition(), (engine::Vector3{0, -116, 0}));
  EXPECT_EQ(text("cs_Player1_Name"), "Bo");
  EXPECT_EQ(text("cs_Player1_Score"), "5");  // before this match is scored
  // Unused rows go in two steps: at 1.3 s row 3 is only moved far out of view, and after the
  // scoring its objects can no longer be found.
  EXPECT_EQ(engine::Find("Player_3")->transform()->localPosition(), (engine::Vector3{10000, 10000, 10000}));
  runScaled(2.0);
  // Scored: 5 to Red; rows 3 and 4 gone; one game fewer.
  EXPECT_EQ(score(2), 5);
  EXPECT_EQ(text("cs_Player2_Score"), "5");
  // Red's 5 only draws level with Blue's 5, yet Red alone has the victory pose: with games still
  // to play, the poses follow this match's winner and not the totals.
  EXPECT_TRUE(anim(2, "Victory"));
  EXPECT_TRUE(anim(1, "Defeated"));
  EXPECT_EQ(engine::Find("cs_Player3_Name"), nullptr);
  EXPECT_EQ(engine::Find("Player_4"), nullptr);
  EXPECT_EQ(prefs().getInt("championshipMode_GameCount"), 2);
  // The next game, 0.5 + 3.5 s after the scoring.
  runScaled(3.2);
  // 1.3 + 2.0 + 3.2 = 6.5 s after the end the old scene must still be up; at 7.7 s the next one
  // is.
  EXPECT_EQ(eng().scenes().activeSceneName(), "MatchTestScene");
  runScaled(1.2);
  EXPECT_EQ(eng().scenes().activeSceneName(), "Tanks");
  EXPECT_EQ(prefs().getString("gameType"), "Tanks");
}

TEST_F(Championship, ADrawGivesTwoToAllFourAndTheLastGameCrownsOrShares) {
  // Mode 1, last game: Blue 5, Red 5 so far; a draw leaves 7, 7, 2, 2: a shared top.
  prefs().setInt("championShip_Player1_CurrentScore", 5);
  prefs().setInt("championShip_Player2_CurrentScore", 5);
  started("Tanks", 2, 1, 1);
  gc().EndMatch("tankGameEnd", "Draw");
  runScaled(3.3);
  // The draw pays 2 to the empty slots as well: 5 + 2 = 7 for the two who played and 0 + 2 = 2 for
  // slots 3 and 4.
  EXPECT_EQ((std::vector<int>{score(1), score(2), score(3), score(4)}), (std::vector<int>{7, 7, 2, 2}));
  EXPECT_EQ(prefs().getInt("championshipMode_GameCount"), 0);
  // On the last game the totals decide the poses: both sevens win and nobody at the top is shown
  // as defeated.
  EXPECT_TRUE(anim(1, "Victory"));
  EXPECT_TRUE(anim(2, "Victory"));
  EXPECT_FALSE(anim(1, "Defeated"));
  EXPECT_EQ(text("lastChampWinner"), "Draw");
  EXPECT_TRUE(engine::Find("lastChampWinner")->GetComponent<engine::Label>()->enabled());
  runScaled(1.0);
  engine::GameObject* menuButton = engine::Find("menuButtonEndGame");
  EXPECT_EQ(menuButton->transform()->localPosition(), (engine::Vector3{0, -254, 0}));
  // Larger, and it stays so: switching its press effect off keeps the scale just given.
  EXPECT_EQ(menuButton->transform()->localScale(), (engine::Vector3{1.32f, 1.32f, 1.32f}));
  ASSERT_NE(menuButton->GetComponent<engine::PressScale>(), nullptr);
  EXPECT_FALSE(menuButton->GetComponent<engine::PressScale>()->enabled());

  // A champion: Blue 15 in French.
  eng().app().setSystemLanguage("French");
  // The draw above left 7, 7, 2, 2 in the store. Resetting all four makes the win add up to 10 + 5
  // = 15, with no other score near it.
  prefs().setInt("championShip_Player1_CurrentScore", 10);
  prefs().setInt("championShip_Player2_CurrentScore", 0);
  prefs().setInt("championShip_Player3_CurrentScore", 0);
  prefs().setInt("championShip_Player4_CurrentScore", 0);
  prefs().setString("localUsername_Player1", "Bo");
  started("Tanks", 2, 1, 1);
  gc().EndMatch("tankGameEnd", "Blue");
  runScaled(3.3);
  EXPECT_EQ(score(1), 15);
  EXPECT_EQ(text("lastChampWinner"), "Bo gagner");
  // Nobody drew here; the word shows that the championship texts as a whole were loaded in French.
  EXPECT_EQ(gc().CSH->_Draw, "Égalité");
}

TEST_F(Championship, BadStateIsLoggedAndNothingIsLost) {
  // No championship under way: nothing is scored.
  started("Tanks", 2, 1, 0);
  gc().EndMatch("tankGameEnd", "Blue");
  runScaled(3.3);
  EXPECT_EQ(score(1), 0);
  EXPECT_TRUE(log().containsError("\"championshipMode_GameCount\" is 0"));
  // A next game id outside 1..33: back to the menu.
  prefs().setInt("championShip_Game2_Id", 99);
  started("Tanks", 2, 1, 3);
  gc().EndMatch("tankGameEnd", "Blue");
  runScaled(8.0);
  EXPECT_TRUE(log().containsError("next game id 99"));
  EXPECT_EQ(eng().scenes().activeSceneIndex(), 0);
  // A player count outside 1..4 fills no table.
  prefs().setInt("championshipMode", 1);
  // The games left are set again because the match before used one up. Here the handler and the
  // routine are called directly, without EndMatch and without waiting for GO.
  prefs().setInt("championshipMode_GameCount", 3);
  match("Tanks", 7);
  load();
  gc().championShipGameOverFlagHandler();
  gc().StartCoroutine("championShipGameEnd", std::string("Blue"));
  runScaled(1.2);
  EXPECT_TRUE(log().containsError("player count 7"));
}

TEST(ChampionshipKeys, NextGameKeysAndIds) {
  // The number in the key is the game to play next: 4 - left in mode 1 (2 left gives Game2) and 6
  // - left in mode 2 (1 left gives Game5). Three left in mode 1 would be the first game, which has
  // no key, and an unknown mode gives none either.
  EXPECT_EQ(game::ChampionshipNextGameKey(1, 2), "championShip_Game2_Id");
  EXPECT_EQ(game::ChampionshipNextGameKey(1, 1), "championShip_Game3_Id");
  EXPECT_EQ(game::ChampionshipNextGameKey(2, 4), "championShip_Game2_Id");
  EXPECT_EQ(game::ChampionshipNextGameKey(2, 1), "championShip_Game5_Id");
  EXPECT_EQ(game::ChampionshipNextGameKey(1, 3), "");
  EXPECT_EQ(game::ChampionshipNextGameKey(7, 2), "");
  EXPECT_EQ(game::InfoOf(game::GameType::Run).championshipCounter, "runPlayedCount");
  EXPECT_EQ(game::InfoOf(game::GameType::Parking).championshipCounter, "parkingPlayedCount");
  EXPECT_EQ(game::InfoOf(game::GameType::PartyAdventure).championshipCounter, "");
}

TEST_F(Championship, NextStageTakesOnlyGameIdsOneTo33) {
  started("Tanks", 2);
  // Both sides of the range and a negative id. The refused ids come first, while the type is still
  // Tanks and the scene name still empty, so any change would show.
  for (int id : {0, 34, -1}) {
    gc().checkAndSetChampionShipNextStage(id);
    EXPECT_EQ(prefs().getString("gameType"), "Tanks");
    EXPECT_EQ(gc().lastChampionshipGameSceneName, "");
  }
  // The upper bound is itself valid, and the stored type, the controller's type and the scene name
  // must change together.
  gc().checkAndSetChampionShipNextStage(33);
  EXPECT_EQ(prefs().getString("gameType"), "JumpUp");
  EXPECT_EQ(gc().gameType, "JumpUp");
  EXPECT_EQ(gc().lastChampionshipGameSceneName, "JumpUp");
}

}  // namespace
