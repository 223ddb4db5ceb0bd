// The menu's championship and tournament components: the championship's keys at a menu start,
// the mapping of a game id to the next game, the chosen games, the tournament badges.
#include <set>

#include "menu/menu_shop_fixture.h"

namespace {

using namespace menu_shop_test;

class Modes : public MenuShopTest {
 protected:
  void SetUp() override {
    load([this] {
      prefs().setInt("championshipMode", 2);
      prefs().setInt("championShip_Player3_CurrentScore", 15);
      prefs().setInt("championShipSelectableGamesMode", 1);
    });
  }
  game::TournamentMode& tournament() { return on<game::TournamentMode>(); }
  game::ChampionshipMode& championship() { return on<game::ChampionshipMode>(); }
};

TEST_F(Modes, AMenuStartEndsTheChampionship) {
  for (const char* key : {"championshipMode", "championShip_Player3_CurrentScore", "championShipSelectableGamesMode"})
    EXPECT_EQ(prefs().getInt(key), 0) << key;
}

TEST_F(Modes, TheNextStageMapsIdsOneToThirtyThree) {
  prefs().setString("gameType", "Tanks");
  for (int id : {0, 34, -3, 99}) EXPECT_FALSE(game::ChampionshipNextStage(id)) << id;
  EXPECT_EQ(prefs().getString("gameType"), "Tanks");
  EXPECT_EQ(game::ChampionshipNextStage(1), "Sumos");
  EXPECT_EQ(game::ChampionshipNextStage(33), "JumpUp");
  EXPECT_EQ(prefs().getString("gameType"), "JumpUp");
}

TEST_F(Modes, TheTournamentBadgesShowTheTierInPlay) {
  struct Case {
    int inTournament, tier;
    std::array<bool, 4> shown;
  } cases[] = {{1, 1, {true, false, false, true}},
               {1, 2, {false, true, false, true}},
               {1, 3, {false, false, true, true}},
               {1, 7, {false, false, true, true}},  // another tier changes nothing
               {0, 2, {false, false, false, false}}};
  for (const Case& c : cases) {
    prefs().setInt("is_in_tournament", c.inTournament);
    prefs().setInt("whichTournament", c.tier);
    tournament().tournamentCheck();
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(tournament().inProgressTournament[i]->activeSelf(), c.shown[i]) << c.tier << " badge " << i;
  }
}

TEST_F(Modes, TheTournamentPanelsOpenAndCloseWithTheirFlagsAndMode) {
  prefs().setString("lastSelectedTournamentGameName", "Sumos");
  tournament().tournamentModePanelIn();
  EXPECT_TRUE(flag("tournamentModePanelOpenFlag"));
  EXPECT_EQ(text(tournament().tournamentModeCurrentGameName.get()), "Sumos");
  EXPECT_EQ(text(tournament().tournamentModeCurrentGameName->transform()->Find("tournamentheaderLeftPartShad")->gameObject()),
            "Sumos");
  tournament().tournamentModePanelOut();
  EXPECT_FALSE(flag("tournamentModePanelOpenFlag"));
  tournament().FixturStarting();
  EXPECT_TRUE(flag("inFixtureOpenFlag"));
  EXPECT_EQ(prefs().getInt("tournamentMode"), 1);
  tournament().FixturClose();
  EXPECT_FALSE(flag("inFixtureOpenFlag"));
  EXPECT_EQ(prefs().getInt("tournamentMode"), 0);
}

TEST_F(Modes, TheFiveChosenGamesAreRecordedInTheirOrder) {
  championship().selectableBlockIds = {5, 1, 22, 9, 33};
  championship().startingSelectablePicking();
  seconds(1.3);
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(prefs().getInt("championShip_Game" + std::to_string(k) + "_Id"), championship().selectableBlockIds[static_cast<std::size_t>(k - 1)]);
  EXPECT_TRUE(log().contains("Player Count is = "));
  seconds(1.1);
  EXPECT_TRUE(championship().championShipStartingObj->activeSelf());
  // No menu controller here: the load is refused with a line.
  seconds(1.6);
  EXPECT_TRUE(log().containsError("no menu controller to load the first game"));

  championship().startingRandomPicking();
  std::set<int> drawn;
  for (int k = 1; k <= 3; ++k) drawn.insert(prefs().getInt("championShip_Game" + std::to_string(k) + "_Id"));
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_GE(*drawn.begin(), 1);
  EXPECT_LE(*drawn.rbegin(), 33);
}

}  // namespace
