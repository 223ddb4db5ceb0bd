// The tournament on the shop kit's menu: the tier gates and fees, the opponents' draw, the
// fixture's branches with their prizes and buttons, the claim, the cancel and the reset.
#include <set>

#include "menu/menu_shop_fixture.h"
#include "platform/ui_widget.h"

namespace {

using namespace menu_shop_test;

class Tournament : public MenuShopTest {
 protected:
  void SetUp() override {
    load([this] {
      // What the menu's version step writes, and a tournament left half-way by the last run.
      const std::pair<const char*, int> defaults[] = {
          {"tournament_1_Fee", 250},          {"tournament_2_Fee", 500},          {"tournament_3_Fee", 1000},
          {"tournament_1_WinningAward", 400}, {"tournament_2_WinningAward", 800}, {"tournament_3_WinningAward", 2000},
          {"tournament_1_RunnerUp", 100},     {"tournament_2_RunnerUp", 200},     {"tournament_3_RunnerUp", 350},
          {"tournamentMode", 1},              {"tournamentLastClickedGameRow", 2}, {"turnuvaReadymatch2Start", 1}};
      for (auto [key, value] : defaults) prefs().setInt(key, value);
    });
  }
  game::TournamentMode& t() { return on<game::TournamentMode>(); }
  std::string label(const engine::Ref<engine::GameObject>& o) { return text(o.get()); }
  bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(Tournament, TheResetRunsAsTheMenuLoads) {
  for (const char* key : {"tournamentMode", "tournamentLastClickedGameRow", "turnuvaReadymatch2Start"})
    EXPECT_EQ(prefs().getInt(key), 0) << key;
}

TEST_F(Tournament, TheTierGatesTakeTheFeeOnceAndReopenARunningTournamentFree) {
  struct Case {
    const char* what;
    int level, gold, running, runningTier, country, tier;
    // expected
    int goldAfter, tierAfter;
    const char* caption;  // the insufficient-level caption, "" when the gate passes
    bool getGold, countryPanel, fixture;
  } cases[] = {
      {"level 3 on tier 2", 3, 1000, 0, 0, 0, 2, 1000, 0, "等级 4", false, false, false},
      {"level 7 on tier 3", 7, 5000, 1, 1, 1, 3, 5000, 1, "等级 8", false, false, false},
      {"gold equal to the fee", 1, 250, 0, 0, 0, 1, 0, 1, "", false, true, false},
      {"gold one short", 4, 499, 0, 0, 0, 2, 499, 0, "", true, false, false},
      {"level 8 opens tier 3", 8, 1200, 0, 0, 0, 3, 200, 3, "", false, true, false},
      {"tier 3 during tier 1, country chosen", 9, 3000, 1, 1, 1, 3, 3000, 1, "", false, false, true},
      {"tier 2 during tier 1, no country", 9, 3000, 1, 1, 0, 2, 3000, 1, "", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs().setInt("sonLevelDegeri", c.level);
    prefs().setInt("currentGold_", c.gold);
    prefs().setInt("is_in_tournament", c.running);
    prefs().setInt("whichTournament", c.runningTier);
    prefs().setInt("CountrySelected", c.country);
    for (const char* f : {"inInsuffLevelOpenFlag", "inClickGoldOpenFlag", "inSelectCountryOpenFlag", "inFixtureOpenFlag"})
      flag(f) = false;
    economy().setLevelCaption("");
    if (c.tier == 1) t().Tournament_1();
    if (c.tier == 2) t().Tournament_2();
    if (c.tier == 3) t().Tournament_3();
    EXPECT_EQ(prefs().getInt("currentGold_"), c.goldAfter);
    EXPECT_EQ(prefs().getInt("whichTournament"), c.tierAfter);
    EXPECT_EQ(flag("inInsuffLevelOpenFlag"), *c.caption != '\0');
    EXPECT_EQ(label(economy().LevelLevelAmounth), c.caption);
    EXPECT_EQ(flag("inClickGoldOpenFlag"), c.getGold);
    EXPECT_EQ(flag("inSelectCountryOpenFlag"), c.countryPanel);
    EXPECT_EQ(flag("inFixtureOpenFlag"), c.fixture);
    if (c.goldAfter < c.gold) {
      EXPECT_EQ(prefs().getInt("is_in_tournament"), 1);
      EXPECT_TRUE(shown(t().inProgressTournament[static_cast<std::size_t>(c.tier - 1)]));
      EXPECT_TRUE(shown(t().inProgressTournament[3]));
      for (const auto& l : picker().goldBarLabels) EXPECT_EQ(label(l), std::to_string(c.goldAfter));
    }
    seconds(0.4);
  }
}

TEST_F(Tournament, TheOpponentsAreThreeDistinctCodesOfTheFirstSixteenNeverThePlayers) {
  engine::GameObject* pool = t().countrypickPanel.get();
  ASSERT_NE(pool, nullptr);
  ASSERT_GE(t().countriesIOC.size(), 17u);
  for (std::size_t player : {std::size_t{0}, std::size_t{7}, std::size_t{15}, std::size_t{16}}) {
    engine::GameObject* button = pool->transform()->Find(t().countriesIOC[player])->gameObject();
    for (int draw = 0; draw < 40; ++draw) {
      t().pickCountry(button);
      EXPECT_EQ(prefs().getString("currentCountry"), t().countriesIOC[player]);
      EXPECT_EQ(prefs().getInt("currentCountry_id"), static_cast<int>(player));
      std::set<int> opponents;
      for (const char* key : {"oppCountry_id1", "oppCountry_id2", "oppCountry_id3"}) {
        const int id = prefs().getInt(key);
        EXPECT_GE(id, 0);
        EXPECT_LT(id, 16);
        EXPECT_NE(id, static_cast<int>(player));
        opponents.insert(id);
      }
      EXPECT_EQ(opponents.size(), 3u);
    }
  }
  EXPECT_EQ(prefs().getInt("CountrySelected"), 1);
  EXPECT_TRUE(flag("inFixtureOpenFlag"));
  EXPECT_EQ(prefs().getInt("tournamentMode"), 1);
}

TEST_F(Tournament, TheFixtureShowsTheButtonAndPrizeOfEachBranch) {
  struct Case {
    const char* what;
    int tier, status, first, second;
    const char* reward;        // getRewardText after the opening ("" untouched)
    int buttonAt;              // 1 the semi-final's, 2 the final's, 3 the reward's, 0 none
    double shownAfter;         // seconds after the opening
    int completed;             // "tournament_<tier>completed_1time" after
  } cases[] = {
      {"before the semi-final", 1, 0, 0, 0, "", 1, 1.0, 0},
      {"semi-final won", 2, 1, 1, 0, "", 2, 2.5, 0},
      {"semi-final lost, tier 3", 3, 1, 0, 0, "87", 3, 7.0, 0},
      {"final won, tier 2", 2, 2, 0, 1, "800", 3, 7.0, 1},
      {"final lost, tier 1", 1, 2, 0, 0, "100", 3, 7.0, 0},
      {"tier outside 1 to 3", 5, 2, 0, 1, "", 3, 7.0, 0},
      {"status outside 0 to 2", 1, 3, 1, 1, "", 0, 8.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto* l : {&t().getRewardText, &t().tounamentChampLabel, &t().getRewardText_afterEndTournamentFirstLoss})
      l->get()->GetComponent<engine::Label>()->setText("");
    for (int k = 1; k <= 3; ++k) prefs().setInt("tournament_" + std::to_string(k) + "completed_1time", 0);
    prefs().setInt("whichTournament", c.tier);
    prefs().setInt("tournamentMatchStatus", c.status);
    prefs().setInt("tournament_firstMatch_Status", c.first);
    prefs().setInt("tournament_secondMatch_Status", c.second);
    prefs().setString("currentCountry", "TUR");
    prefs().setInt("oppCountry_id1", 3);
    log().clear();
    t().FixturStarting();
    EXPECT_TRUE(flag("inFixtureOpenFlag"));
    EXPECT_EQ(label(t().getRewardText), c.reward);
    if (c.status == 1 && c.first == 0) {
      EXPECT_EQ(label(t().getRewardText_afterEndTournamentFirstLoss), c.reward);
    }
    if (c.tier >= 1 && c.tier <= 3) {
      EXPECT_EQ(label(t().tounamentChampLabel),
                std::to_string(prefs().getInt("tournament_" + std::to_string(c.tier) + "_WinningAward")));
    } else {
      EXPECT_TRUE(log().containsError("\"whichTournament\" 5"));
    }
    if (c.status > 2) {
      EXPECT_TRUE(log().containsError("\"tournamentMatchStatus\" 3"));
    }
    EXPECT_EQ(prefs().getInt("tournament_" + std::to_string(std::clamp(c.tier, 1, 3)) + "completed_1time"), c.completed);
    EXPECT_EQ(t().cflag_rows[0]->GetComponent<engine::Sprite>()->spriteName, "TUR");
    EXPECT_EQ(t().cflag_rows[1]->GetComponent<engine::Sprite>()->spriteName, t().countriesIOC[3]);
    const engine::Ref<engine::GameObject>* buttons[3] = {&t().fiksturStartbuttonMatch1, &t().fiksturStartbuttonMatch2,
                                                         &t().getRewardButton};
    seconds(c.shownAfter - 0.1);
    for (auto* b : buttons) EXPECT_FALSE(shown(*b));
    seconds(0.2);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(shown(*buttons[k]), c.buttonAt == k + 1) << "button " << k;
    if (c.status == 2 && c.second == 1) {
      seconds(1.0);  // the champion's row rests at the top
      const engine::Vector3 at = t().cflag_rows[0]->transform()->localPosition();
      EXPECT_NEAR(at.x, 127, 0.01);
      EXPECT_NEAR(at.y, 80, 0.01);
    }
    t().FixturClose();
    EXPECT_EQ(prefs().getInt("tournamentMode"), 0);
    seconds(0.4);
  }
}

// The tier panel shows each tier's fee and champion's award as the keys hold them when it opens,
// and its lock while the player's level is below the tier's.
TEST_F(Tournament, TheTierPanelShowsEachTiersFeeAwardAndLockAsItOpens) {
  prefs().setInt("tournament_2_Fee", 650);  // a stored value holds, not the scene's default
  prefs().setString("lastSelectedTournamentGameName", "Tanks");
  struct Case {
    int level;
    bool locked[3];
  } cases[] = {{0, {true, true, true}}, {1, {false, true, true}}, {4, {false, false, true}},
               {7, {false, false, true}}, {8, {false, false, false}}, {30, {false, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    prefs().setInt("sonLevelDegeri", c.level);
    t().tournamentModePanelIn();
    EXPECT_EQ(label(t().tournamentModeCurrentGameName), "Tanks");
    const char* fees[3] = {"250", "650", "1000"};
    const char* awards[3] = {"400", "800", "2000"};
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(label(t().tierFeeLabels[k]), fees[k]) << "tier " << k + 1;
      EXPECT_EQ(label(t().tierPrizeLabels[k]), awards[k]) << "tier " << k + 1;
      EXPECT_EQ(shown(t().tierLockBadges[k]), c.locked[k]) << "tier " << k + 1;
    }
    t().tournamentModePanelOut();
    seconds(0.4);
  }
}

// Every flag carries its country's code, and of the three results of a tournament's end only the
// one of this opening shows: a result written by an earlier tournament never stands beside it.
TEST_F(Tournament, TheFixtureNamesItsFlagsAndShowsOnlyThisEndsResult) {
  const engine::Ref<engine::GameObject>* results[3] = {&t().getRewardText_afterEndTournamentFirstLoss,
                                                       &t().getRewardText_afterEndTournamentSecLoss,
                                                       &t().getRewardText_afterEndTournament};
  struct Case {
    const char* what;
    int status, first, second;
    int result;  // index into `results`, -1 none
  } cases[] = {{"semi-final lost", 1, 0, 0, 0}, {"final lost", 2, 0, 0, 1}, {"final won", 2, 0, 1, 2},
               {"before the semi-final", 0, 0, 0, -1}, {"semi-final won", 1, 1, 0, -1}};
  prefs().setInt("whichTournament", 2);
  prefs().setString("currentCountry", "TUR");
  for (auto [key, id] : {std::pair{"oppCountry_id1", 3}, {"oppCountry_id2", 5}, {"oppCountry_id3", 9}})
    prefs().setInt(key, id);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs().setInt("tournamentMatchStatus", c.status);
    prefs().setInt("tournament_firstMatch_Status", c.first);
    prefs().setInt("tournament_secondMatch_Status", c.second);
    t().FixturStarting();
    const std::string codes[4] = {"TUR", t().countriesIOC[3], t().countriesIOC[5], t().countriesIOC[9]};
    for (std::size_t i = 0; i < 4; ++i) {
      engine::Transform* name = t().cflag_rows[i]->transform()->Find("flagName");
      ASSERT_NE(name, nullptr);
      EXPECT_EQ(name->gameObject()->GetComponent<engine::Label>()->text(), codes[i]) << "row " << i;
    }
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(shown(*results[k]), c.result == k) << "result " << k;
      if (c.result == k) {
        EXPECT_FALSE(label(*results[k]).empty());
      }
    }
    t().FixturClose();
    seconds(0.4);
  }
}

TEST_F(Tournament, TheClaimPaysTheLabelThenClearsEveryKeyOfTheRun) {
  prefs().setInt("currentGold_", 10);
  prefs().setInt("is_in_tournament", 1);
  prefs().setInt("whichTournament", 3);
  prefs().setInt("CountrySelected", 1);
  prefs().setString("currentCountry", "GER");
  prefs().setInt("tournamentMatchStatus", 1);
  prefs().setInt("tournament_firstMatch_Status", 0);
  prefs().setInt("tournament_Game_Id", 5);
  t().tournamentCheck();
  t().FixturStarting();
  ASSERT_EQ(label(t().getRewardText), "87");
  seconds(7.1);
  ASSERT_TRUE(shown(t().getRewardButton));
  const float xp = prefs().getFloat("sonXpDegeri");
  t().getRewardClaimTournament();
  seconds(0.5);
  EXPECT_EQ(prefs().getInt("currentGold_"), 97);
  EXPECT_NEAR(prefs().getFloat("sonXpDegeri"), xp + 0.05f, 1e-4);
  EXPECT_EQ(prefs().getInt("is_in_tournament"), 1);  // the keys wait a second
  seconds(0.6);
  for (const char* key : {"is_in_tournament", "tournamentMode", "whichTournament", "CountrySelected",
                          "tournamentMatchStatus", "sagAltKazanan", "oppCountry_id1", "tournament_firstMatch_Status"})
    EXPECT_EQ(prefs().getInt(key), 0) << key;
  EXPECT_EQ(prefs().getString("currentCountry"), "");
  EXPECT_EQ(prefs().getInt("tournament_3_Fee"), 1000);
  EXPECT_EQ(prefs().getInt("tournament_Game_Id"), 5);
  for (const auto& b : t().inProgressTournament) EXPECT_FALSE(shown(b));
  EXPECT_FALSE(flag("inFixtureOpenFlag"));
  EXPECT_FALSE(shown(t().getRewardButton));

  // A label that holds no prize pays nothing and clears nothing.
  prefs().setInt("is_in_tournament", 1);
  t().getRewardText->GetComponent<engine::Label>()->setText("8 7");
  t().getRewardClaimTournament();
  seconds(1.5);
  EXPECT_EQ(prefs().getInt("currentGold_"), 97);
  EXPECT_EQ(prefs().getInt("is_in_tournament"), 1);
  EXPECT_TRUE(log().containsError("is no prize"));
}

TEST_F(Tournament, TheChooserAndItsCancelSwapTheModeButtons) {
  t().tournamentModePanel->SetActive(true);
  t().tournamentModeButton = find("Tournament_1");  // stand-ins of the menu's mode buttons
  t().championShipModeButton = find("Tournament_2");
  t().partyModeButton = find("Tournament_3");
  ASSERT_TRUE(t().tournamentModeButton && t().championShipModeButton && t().partyModeButton);
  t().startTournament();
  EXPECT_EQ(prefs().getInt("tournamentMode"), 1);
  EXPECT_TRUE(shown(t().tournamentMode_CancelButton));
  EXPECT_TRUE(shown(t().tournamentMode_SelectAGamesText));
  for (auto* b : {&t().tournamentModeButton, &t().championShipModeButton, &t().partyModeButton}) EXPECT_FALSE(shown(*b));
  t().cancelTournamentMode();
  EXPECT_EQ(prefs().getInt("tournamentMode"), 0);
  EXPECT_FALSE(shown(t().tournamentModeButton));
  seconds(0.1);
  for (auto* b : {&t().tournamentModeButton, &t().championShipModeButton, &t().partyModeButton}) EXPECT_TRUE(shown(*b));
  EXPECT_FALSE(shown(t().tournamentMode_CancelButton));

  // With a paid tournament the button reopens it: the country choice, then the fixture.
  prefs().setInt("is_in_tournament", 1);
  t().startTournament();
  EXPECT_TRUE(flag("inSelectCountryOpenFlag"));
  prefs().setInt("CountrySelected", 1);
  t().startTournament();
  EXPECT_TRUE(flag("inFixtureOpenFlag"));
}

}  // namespace
