// The uniform picker of the menu (slots, browsing, badge, purchase, endings) and the least forms of
// the hat picker and its twins.
#include "menu/menu_shop_fixture.h"
#include "platform/renderer.h"
#include "platform/tween_widget.h"

namespace {

using namespace menu_shop_test;
using game::kPickerSlots;

// Slots are counted from 0 in the order of kPickerSlots: bluepivot, blueguard, redpivot, redguard.
// A slot has two stored indexes, the uniform applied and the one being browsed, and most tests
// check when the second is copied to the first.
class Picker : public MenuShopTest {
 protected:
  void SetUp() override {
    load([this] {
      prefs().setInt("sonLevelDegeri", 1);
      prefs().setInt("playerCount", 2);
    });
  }
  std::string applied(int k) { return "sira_" + std::string(kPickerSlots[static_cast<std::size_t>(k)].slot); }
  // The browsed key is the applied key with a 2 added: sira_bluepivot2 beside sira_bluepivot.
  std::string browsed(int k) { return applied(k) + "2"; }
  // The uniform a preview model of slot k wears (the second model's when `second`).
  std::string worn(int k, bool second = false) {
    // The preview models follow the browsed index, the second models the applied one.
    const auto& models = second ? picker().secondModels : picker().previewModels;
    return models[static_cast<std::size_t>(k)]->transform()->Find("Base_mesh")->GetComponent<engine::SkinnedMeshRenderer>()->mainTexture;
  }
  bool shown(const engine::Ref<engine::GameObject>& o) { return o->activeSelf(); }
  // Seeds the lock keys the way a second start finds them and loads them.
  void restart() {
    // Start is called again on the same object, so the stored keys are read anew while the scene
    // and everything else in it stay as they are.
    picker().Start();
    frames(1);
  }
};

TEST_F(Picker, TheFirstRunSeedsTheLockKeysOnce) {
  // Uniform 0 is owned (0) and 1 to 39 are locked (1) in each slot. Index 40 must have no key,
  // which catches a seeding loop that runs one too far.
  for (const auto& slot : kPickerSlots) {
    EXPECT_EQ(prefs().getInt("formalarLockStatus" + std::string(slot.lockSlot) + "0"), 0);
    for (int i = 1; i < 40; ++i) EXPECT_EQ(prefs().getInt("formalarLockStatus" + std::string(slot.lockSlot) + std::to_string(i)), 1);
    EXPECT_FALSE(prefs().hasKey("formalarLockStatus" + std::string(slot.lockSlot) + "40"));
  }
  EXPECT_EQ(prefs().getInt("FirstLogin"), 1);
  EXPECT_EQ(prefs().getInt("sira_customizePanel"), 0);
  // A later start loads the keys: an unlock stored meanwhile is seen, and nothing is seeded again.
  prefs().setInt("formalarLockStatusRedPivot7", 0);
  prefs().setInt("formalarLockStatusBluePivot3", 0);
  restart();
  // Only redpivot's key was changed, so slot 2 owns uniform 7 and slot 1 does not: the flags are
  // loaded slot by slot.
  EXPECT_FALSE(picker().locked(2, 7));
  EXPECT_TRUE(picker().locked(1, 7));
  EXPECT_EQ(prefs().getInt("formalarLockStatusBluePivot3"), 0);
}

TEST_F(Picker, BrowsingWrapsAndShowsTheCounterAndTheUniform) {
  EXPECT_EQ(picker().customizeRange, 40);
  EXPECT_EQ(text(picker().counters[0].get()), "1 / 40");
  EXPECT_EQ(worn(0), "Uniform_0");
  EXPECT_EQ(worn(1), "Uniform_0_Red");  // uniform 0 is the player's own colour
  // A step left from index 0 wraps to 39. The label counts from 1, so it reads "40 / 40".
  picker().bluepivotLeft();
  EXPECT_EQ(prefs().getInt(browsed(0)), 39);
  EXPECT_EQ(text(picker().counters[0].get()), "40 / 40");
  EXPECT_EQ(worn(0), "Uniform_39");
  EXPECT_EQ(worn(0, true), "Uniform_0");  // the second model keeps the applied one
  picker().bluepivotRight();
  EXPECT_EQ(prefs().getInt(browsed(0)), 0);
  picker().redguardRight();
  // Uniform 1 has no colour suffix on this slot, unlike uniform 0, which comes in the player's
  // colour.
  EXPECT_EQ(worn(3), "Uniform_1");
  // The player models of the menu put on the browsed uniform as well, though the applied index is
  // still 0.
  EXPECT_EQ(picker().menuPlayers[3][0]->GetComponent<engine::SkinnedMeshRenderer>()->mainTexture, "Uniform_1");
  EXPECT_EQ(prefs().getInt(applied(3)), 0);
}

TEST_F(Picker, ALockedUniformShowsItsSlotsBuyButtonAndTheBadgeBelowItsLevel) {
  picker().currentStartStatus = "1";
  // One level short of uniform 5, so the badge must appear once five steps right have reached it.
  prefs().setInt("sonLevelDegeri", scenes::UniformLevel(5) - 1);
  for (int i = 0; i < 5; ++i) picker().blueguardRight();
  EXPECT_TRUE(shown(picker().buyButtons[1]));
  EXPECT_FALSE(shown(picker().buyButtons[0]));
  EXPECT_FALSE(shown(picker()._1playerStartButton));
  EXPECT_EQ(text(picker().priceLabels[1].get()), std::to_string(scenes::UniformPrice(5)));
  EXPECT_TRUE(shown(picker().levelLockObj));
  EXPECT_EQ(text(picker().levelLockObj.get()), "等级" + std::to_string(scenes::UniformLevel(5)));
  // The badge appears at twice its resting scale of 1.292364 and shrinks to it. The first value is
  // read before any time passes, the second after half a second, with a tolerance for the end of
  // the tween.
  EXPECT_FLOAT_EQ(picker().levelLockObj->transform()->localScale().x, 2 * 1.292364f);
  seconds(0.5);
  EXPECT_NEAR(picker().levelLockObj->transform()->localScale().x, 1.292364f, 1e-4);

  // At the level the badge goes; an owned uniform hides the buy buttons and shows the start button.
  prefs().setInt("sonLevelDegeri", scenes::UniformLevel(5));
  // One step away and one back land on uniform 5 again. The badge is judged while browsing, so the
  // new level shows only after a move.
  picker().blueguardRight();
  picker().blueguardLeft();
  EXPECT_FALSE(shown(picker().levelLockObj));
  // Five steps left lead from 5 to 0, the uniform that is owned from the start.
  for (int i = 0; i < 5; ++i) picker().blueguardLeft();
  EXPECT_EQ(prefs().getInt(browsed(1)), 0);
  for (const auto& b : picker().buyButtons) EXPECT_FALSE(shown(b));
  EXPECT_TRUE(shown(picker()._1playerStartButton));
}

TEST_F(Picker, BuyingTestsTheLevelThenTheGoldAndUnlocksForAllFourSlots) {
  const int item = 7;
  const int price = scenes::UniformPrice(item);
  for (int i = 0; i < item; ++i) picker().blueguardRight();
  // The rows share one store and the purchase comes last, since it unlocks the item. With 100000
  // gold but one level too few it is the level flag that rises, so the level is tested first. The
  // exact price is enough and leaves 0.
  struct Case {
    int level, gold;
    bool bought;
    const char* flag;
  } cases[] = {
      {scenes::UniformLevel(item) - 1, 100000, false, "inInsuffLevelOpenFlag"},
      {scenes::UniformLevel(item), price - 1, false, "inClickGoldOpenFlag"},
      {scenes::UniformLevel(item), price, true, ""},
  };
  for (const Case& c : cases) {
    prefs().setInt("sonLevelDegeri", c.level);
    prefs().setInt("currentGold_", c.gold);
    // Cleared for each row, since the flags are compared both ways: the expected one must be up
    // and the other down.
    flag("inInsuffLevelOpenFlag") = flag("inClickGoldOpenFlag") = false;
    picker().BuyFormblueguard();
    EXPECT_EQ(prefs().getInt("currentGold_"), c.bought ? 0 : c.gold) << c.level << " " << c.gold;
    EXPECT_EQ(prefs().getInt("customizeUniformBoughtCount"), c.bought ? 1 : 0);
    for (const char* f : {"inInsuffLevelOpenFlag", "inClickGoldOpenFlag"}) EXPECT_EQ(flag(f), std::string(f) == c.flag);
  }
  // This label was filled by the first refusal and still holds the required level after the later
  // attempts.
  EXPECT_EQ(text(find("LevelLevelAmounth")), "等级" + std::to_string(scenes::UniformLevel(item)));
  EXPECT_TRUE(log().contains("no money"));
  EXPECT_TRUE(log().contains("buy with gold"));
  EXPECT_EQ(prefs().getInt(applied(1)), item);  // worn at once
  // Bought through blueguard, the uniform is unlocked for each slot, in the stored key and in the
  // picker's memory. A slot left out would find it locked.
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(prefs().getInt("formalarLockStatus" + std::string(kPickerSlots[static_cast<std::size_t>(k)].lockSlot) + "7"), 0);
    EXPECT_FALSE(picker().locked(k, item));
  }
  // Three attempts but one sound: the two refusals play none.
  EXPECT_EQ(heard("coinSpending"), 1);
}

TEST_F(Picker, ClosingKeepsOwnedUniformsAndLeadsBackByTheMenusKeys) {
  picker().bluepivotRight();  // uniform 1, locked
  picker().redpivotRight();
  picker().redpivot_StatusBuy();  // nothing applied to unlock: uniform 0
  // The stored flag alone does not reach the running picker; the restart below loads it.
  // Bluepivot's flag stays locked, which gives one slot of each kind to close with.
  prefs().setInt("formalarLockStatusRedPivot1", 0);
  restart();  // uniform 1 is owned by redpivot now, and browsed
  // The fixture screen follows when the input mode is 0, the tournament is on and the type is 0.
  // The other rows must leave its flag down.
  struct Case {
    int inputMode, tournament, type;
    const char* expect;  // which screen of the menu the close leads to
  } cases[] = {{0, 0, 0, "count"}, {0, 1, 0, "fixture"}, {1, 0, 0, ""}, {0, 0, 2, ""}};
  int counts = 0;
  for (const Case& c : cases) {
    prefs().setInt("customizeInputMode", c.inputMode);
    prefs().setInt("tournamentMode", c.tournament);
    prefs().setInt("customizationType", c.type);
    flag("inFixtureOpenFlag") = false;
    flag("blueCostimizeEnable") = true;
    picker().customizeMainPanelObj->SetActive(true);
    picker().closeCustomize();
    EXPECT_FALSE(flag("blueCostimizeEnable"));
    // The panel is switched off some time after the call, not within it, so the test lets 0.35
    // seconds pass before looking.
    seconds(0.35);
    EXPECT_FALSE(picker().customizeMainPanelObj->activeSelf());
    EXPECT_EQ(flag("inFixtureOpenFlag"), std::string(c.expect) == "fixture");
    (void)counts;
  }
  // Bluepivot browsed the locked uniform 1, so closing sets the browsed index back to the applied
  // 0. Redpivot owned its uniform 1, so there the browsed index becomes the applied one.
  EXPECT_EQ(prefs().getInt(applied(0)), 0);  // the locked uniform was dropped
  EXPECT_EQ(prefs().getInt(browsed(0)), 0);
  EXPECT_EQ(prefs().getInt(applied(2)), 1);  // the owned one adopted
}

TEST_F(Picker, TheCommitBeforeAMatchAdoptsWhatWasBrowsedLockedOrNot) {
  picker().bluepivotRight();
  picker().bluepivotRight();
  prefs().setInt("sira2_redguard2", 6);
  // Two steps right put bluepivot on uniform 2, which is locked. Unlike closeCustomize, this call
  // copies the browsed index without looking at the lock.
  picker().closeCustomizeStartGame();
  EXPECT_EQ(prefs().getInt(applied(0)), 2);
  EXPECT_EQ(prefs().getInt("sira2_redguard"), 0);  // the uniform picker commits uniforms only
  // The hats have keys of their own, starting with sira2_, and it takes the second picker to
  // commit them.
  on<game::Customization_2>().closeCustomizeStartGame();
  EXPECT_EQ(prefs().getInt("sira2_redguard"), 6);
  // The third and fourth pickers commit the hat keys too, never the uniforms.
  prefs().setInt("sira_blueguard2", 9);
  prefs().setInt("sira2_blueguard2", 11);
  on<game::Customization_4>().closeCustomizeStartGame();
  EXPECT_EQ(prefs().getInt("sira_blueguard"), 0);
  EXPECT_EQ(prefs().getInt("sira2_blueguard"), 11);
  EXPECT_EQ(game::PickerOfType(*kit_.scene, 3), &on<game::Customization_4>());
  // A type without a picker gives null, so a caller has to test the result.
  EXPECT_EQ(game::PickerOfType(*kit_.scene, 7), nullptr);
}

TEST_F(Picker, TheHatTwinsCloseOnTheHatKeysAndReopenTheCountOnTypeOne) {
  // Slot 3 owns hat 3 in memory alone, with no key written. Closing must go by the flags held in
  // the picker for it to be adopted.
  on<game::Customization_3>().lockStatus[3][3] = false;  // bought this visit
  prefs().setInt("sira2_bluepivot2", 4);  // locked: dropped
  prefs().setInt("sira2_redguard2", 3);   // owned: adopted
  prefs().setInt("customizeInputMode", 0);
  prefs().setInt("tournamentMode", 1);    // the twins have no tournament branch
  prefs().setInt("customizationType", 1);
  on<game::Customization_3>().closeCustomize();
  EXPECT_EQ(prefs().getInt("sira2_bluepivot2"), 0);
  EXPECT_EQ(prefs().getInt("sira2_redguard"), 3);
  seconds(0.35);
  EXPECT_FALSE(flag("inFixtureOpenFlag"));
}

TEST_F(Picker, OpeningChoosesTheCaptionTheTabAndThePlayers) {
  picker().customizeMainPanelObj->SetActive(true);
  // The first row sets all three modes and input mode wins. With input mode 0 the tournament
  // decides, then the championship, and the normal label is what remains.
  struct Case {
    int inputMode, tournament, championship;
    const char* caption;
  } cases[] = {{1, 1, 1, "custLabel_DoneCust"},
               {0, 1, 0, "startTournamentLabel"},
               {0, 0, 0, "startNormalLabel"},
               {0, 0, 2, "startChampionshipLabel"}};
  for (const Case& c : cases) {
    prefs().setInt("customizeInputMode", c.inputMode);
    prefs().setInt("tournamentMode", c.tournament);
    prefs().setInt("championshipMode", c.championship);
    picker().openCustomize();
    for (const engine::Ref<engine::GameObject>* label : {&picker().custLabel_DoneCust, &picker().startTournamentLabel,
                                                          &picker().startNormalLabel, &picker().startChampionshipLabel})
      EXPECT_EQ((*label)->activeSelf(), (*label)->name() == c.caption) << (*label)->name();
  }
  EXPECT_TRUE(flag("blueCostimizeEnable"));
  EXPECT_TRUE(log().contains("Cs Open Cust Status : 2"));
  // Two players: the first two cards, the tab of "sira_customizePanel" enlarged with its inputs.
  prefs().setInt("sira_customizePanel", 2);
  picker().openCustomize();
  EXPECT_TRUE(shown(picker().playerLocalCustObjs[1]));
  EXPECT_FALSE(shown(picker().playerLocalCustObjs[2]));
  // Tab 2 is enlarged although its card is hidden with two players: the stored tab and the player
  // count act independently.
  EXPECT_FLOAT_EQ(picker().playerLocalCustObjs[2]->transform()->localScale().x, 3.8f);
  EXPECT_TRUE(shown(picker().previewRoots[2]));
  EXPECT_FALSE(shown(picker().previewRoots[0]));
  EXPECT_TRUE(shown(picker().playerNamesInputObj[2]));
  // One player: the bots' name inputs; no tab for 4.
  menu().playerCount = 1;
  picker().blueguard();
  // The bot inputs have no entry for player one, so the second slot uses index 0 here and index 1
  // among the player inputs.
  EXPECT_TRUE(shown(picker().playerBotNamesInputObj[0]));
  EXPECT_FALSE(shown(picker().playerNamesInputObj[1]));
  // The tabs are 0 to 3, so 4 is the first value without one.
  prefs().setInt("sira_customizePanel", 4);
  picker().openCustomize();
  EXPECT_TRUE(log().containsError("names no tab"));
}

TEST_F(Picker, TheTypeButtonOfTheOpenPickerIsLit) {
  picker().customizeMainPanelObj->SetActive(true);  // the openers show the panel first
  for (int type : {0, 1, 2, 3, 9}) {
    prefs().setInt("customizationType", type);
    picker().checkCustTypeButtons();
    // Types 1 and 2 share button 1, while 0 and 3 have the button of their own number. Type 9 has
    // none, and -1 matches no index, so no button may be lit.
    int lit = type == 0 ? 0 : type <= 2 ? 1 : type == 3 ? 3 : -1;
    for (std::size_t i = 0; i < game::kCustTypeKinds.size(); ++i) {
      engine::GameObject* b = find(game::TypeButtonName(picker().row(), i));
      bool on = static_cast<int>(i) == lit;
      EXPECT_FLOAT_EQ(b->transform()->localScale().x, on ? 4.3f : 3.860473f) << type << " " << i;
      EXPECT_EQ(b->transform()->Find("Sprite")->GetComponent<engine::TweenRotation>()->enabled(), on);
    }
  }
}

TEST_F(Picker, AStoredIndexOutsideTheUniformsShowsNoneAndBrowsesBackIn) {
  picker().bluepivotRight();
  picker().bluepivotStart();
  // Valid indexes are 0 to 39, so 57 is out of range in both keys. The applied one is named in the
  // error line, and the counter falls back to "1 / 40".
  prefs().setInt(applied(0), 57);
  prefs().setInt(browsed(0), 57);
  picker().bluepivotStart();
  EXPECT_EQ(worn(0, true), "Uniform_0");  // the last uniform shown stays
  EXPECT_EQ(text(picker().counters[0].get()), "1 / 40");
  EXPECT_TRUE(log().containsError("applied item 57 of bluepivot"));
  // A step right from 57 gives 0, not 58, and a step left from -3 gives 39: browsing from either
  // side of the range lands on a valid uniform.
  picker().bluepivotRight();
  EXPECT_EQ(prefs().getInt(browsed(0)), 0);
  prefs().setInt(browsed(0), -3);
  picker().bluepivotLeft();
  EXPECT_EQ(prefs().getInt(browsed(0)), 39);
}

}  // namespace
