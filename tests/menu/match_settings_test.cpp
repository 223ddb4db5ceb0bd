// The menu's match settings of Tanks, Combat and Sumos and the maps of Tanks and Combat.
#include "core/float_array_pref.h"
#include "menu/menu_shop_fixture.h"
#include "platform/tween_widget.h"

namespace {

using namespace menu_shop_test;
using game::kSettingsColumns;

// Each test starts from the same stored state: every column holds 0.5 for all four players and is
// locked, so a test writes only what it needs to differ. Helpers take the column as a zero-based
// index into kSettingsColumns and the player as 1 to 4.
class MatchSettings : public MenuShopTest {
 protected:
  void SetUp() override {
    load([this] {
      for (const auto& c : kSettingsColumns) {
        game::writeFloatArray(prefs(), c.key, std::array<float, 4>{0.5f, 0.5f, 0.5f, 0.5f});
        prefs().setInt(c.lockKey, 1);
      }
    });
  }
  engine::Slider* slider(std::size_t column, int p) {
    return settings().barOf(column, p)->GetComponent<engine::Slider>();
  }
  // Reads the saved list and not the sliders, so a test can tell a slider that merely moved from
  // one whose value was stored.
  std::vector<float> stored(std::size_t column) { return game::readFloatArray(kSettingsColumns[column].key); }
  bool rowShown(std::size_t column, int p) {
    return settings().rowsOf(column)[static_cast<std::size_t>(p - 1)]->activeInHierarchy();
  }
  // Looks at the row's own switch and ignores its parents, so the column view can be checked
  // without first opening the panel around it. Rows are kept from index 0, hence p - 1.
  bool rowActive(std::size_t column, int p) { return settings().rowsOf(column)[static_cast<std::size_t>(p - 1)]->activeSelf(); }
  bool spinning(engine::GameObject* o) { return o->GetComponent<engine::TweenRotation>()->enabled(); }
};

TEST_F(MatchSettings, TheKitHasTheFortyFourRowsByNameEachWithItsSlider) {
  int rows = 0;
  for (std::size_t c = 0; c < kSettingsColumns.size(); ++c)
    for (int p = 1; p <= 4; ++p) {
      engine::GameObject* row = settings().rowsOf(c)[static_cast<std::size_t>(p - 1)].get();
      // Must stop the test on a missing row, because the next line reads the row's name through
      // the pointer.
      ASSERT_NE(row, nullptr) << game::SettingsRowName(kSettingsColumns[c], p);
      EXPECT_EQ(row->name(), game::SettingsRowName(kSettingsColumns[c], p));
      EXPECT_NE(settings().barOf(c, p), nullptr);
      ++rows;
    }
  // Eleven columns times four players. The loop bounds come from the table itself, so this fixed
  // number is what notices a column added or dropped.
  EXPECT_EQ(rows, 44);
  // The loop compares rows with SettingsRowName's own result; these literals pin the format. The
  // player number stands inside the name: column 7 with player 4 gives setCombat4ReloadTime.
  EXPECT_EQ(game::SettingsRowName(kSettingsColumns[0], 3), "setTank3Speed");
  EXPECT_EQ(game::SettingsRowName(kSettingsColumns[7], 4), "setCombat4ReloadTime");
}

// A plain TEST without the fixture, since it reads only the constant table and needs no loaded
// menu.
TEST(MatchSettingsNames, TheElevenColumnsCarryTheNamesOfTheSettingsTable) {
  struct Names {
    const char *key, *row3, *bar, *button, *lock, *handler;
  };
  // The order matters as much as the names, because other tests address columns by index: 0 to 3
  // are Tanks, 4 to 7 Combat and 8 to 10 Sumos, which has no reload time.
  const Names expected[] = {
      {"tankForwardSpeed", "setTank3Speed", "tankSpeedBar", "setTankSpeedButton", "tankSettings_1LockStatus",
       "setSaveTankSpeed"},
      {"tankRotateSpeed", "setTank3Rotate", "tankRotateBar", "setTankRotateButton", "tankSettings_2LockStatus",
       "setSaveTankRotate"},
      {"tankSize", "setTank3Size", "tankSizeBar", "setTankSizeButton", "tankSettings_3LockStatus", "setSaveTankSize"},
      {"tankReloadTime", "setTank3ReloadTime", "tankReloadTimeBar", "setTankReloadButton", "tankSettings_4LockStatus",
       "setSaveTankReloadTime"},
      {"combatForwardSpeed", "setCombat3Speed", "combatSpeedBar", "setCombatSpeedButton", "combatSettings_1LockStatus",
       "setSaveCombatSpeed"},
      {"combatRotateSpeed", "setCombat3Rotate", "combatRotateBar", "setCombatRotateButton",
       "combatSettings_2LockStatus", "setSaveCombatRotate"},
      {"combatSize", "setCombat3Size", "combatSizeBar", "setCombatSizeButton", "combatSettings_3LockStatus",
       "setSaveCombatSize"},
      {"combatReloadTime", "setCombat3ReloadTime", "combatReloadTimeBar", "setCombatReloadButton",
       "combatSettings_4LockStatus", "setSaveCombatReloadTime"},
      {"sumoForwardSpeed", "setSumo3Speed", "sumoSpeedBar", "setSumoSpeedButton", "sumoSettings_1LockStatus",
       "setSaveSumoSpeed"},
      {"sumoRotateSpeed", "setSumo3Rotate", "sumoRotateBar", "setSumoRotateButton", "sumoSettings_2LockStatus",
       "setSaveSumoRotate"},
      {"sumoSize", "setSumo3Size", "sumoSizeBar", "setSumoSizeButton", "sumoSettings_3LockStatus", "setSaveSumoSize"},
  };
  // Fatal on purpose: the loop runs to the table's size and would read past expected if the two
  // lengths differed.
  ASSERT_EQ(std::size(expected), kSettingsColumns.size());
  for (std::size_t c = 0; c < kSettingsColumns.size(); ++c) {
    const game::SettingsColumnRow& column = kSettingsColumns[c];
    EXPECT_EQ(column.key, expected[c].key) << c;
    EXPECT_EQ(game::SettingsRowName(column, 3), expected[c].row3) << c;
    EXPECT_EQ(column.bar, expected[c].bar) << c;
    EXPECT_EQ(column.button, expected[c].button) << c;
    EXPECT_EQ(column.lockKey, expected[c].lock) << c;
    EXPECT_EQ(column.handler, expected[c].handler) << c;
  }
}

TEST_F(MatchSettings, TheColumnViewShowsOneColumnOfTheMenusGameWithItsLock) {
  menu().gameType = "Tanks";
  // The argument is the column number as text, counted from 1, so "2" shows index 1, the rotate
  // speed.
  settings().UpdateTankMatchSettings("2");
  for (int p = 1; p <= 4; ++p) {
    EXPECT_FALSE(rowActive(0, p));
    EXPECT_TRUE(rowActive(1, p));
  }
  // The picked column's button grows to 3.0 and spins; the others rest at 2.75. Both values are
  // exact in a float, so plain equality works.
  EXPECT_EQ(settings().setTankRotateButton->transform()->localScale().x, 3.0f);
  EXPECT_TRUE(spinning(settings().setTankRotateButton.get()));
  EXPECT_EQ(settings().setTankSpeedButton->transform()->localScale().x, 2.75f);
  EXPECT_FALSE(spinning(settings().setTankSpeedButton.get()));
  EXPECT_TRUE(settings().tankSettings_LockObjects[1]->activeSelf());  // locked column: its lock shows
  EXPECT_FALSE(settings().tankSettings_LockObjects[0]->activeSelf());

  // An unlocked column hides every lock; a column outside the game's shows none.
  prefs().setInt("tankSettings_3LockStatus", 0);
  // Lock 2 was showing from the call before, so checking all the locks also proves that the
  // earlier one is cleared.
  settings().UpdateTankMatchSettings("3");
  for (const auto& lock : settings().tankSettings_LockObjects) EXPECT_FALSE(lock->activeSelf());
  EXPECT_TRUE(rowActive(2, 1));
  // "5" is a valid number, but Tanks has only columns 1 to 4. The old view is still cleared:
  // column 3's rows go off and its button shrinks back.
  settings().UpdateTankMatchSettings("5");
  for (int p = 1; p <= 4; ++p) EXPECT_FALSE(rowActive(2, p));
  EXPECT_EQ(settings().setTankSizeButton->transform()->localScale().x, 2.75f);

  // Another game picked in the menu: only the reset column buttons.
  menu().gameType = "Sumos";
  settings().UpdateTankMatchSettings("1");
  for (std::size_t c = 0; c < 4; ++c)
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(rowActive(c, p));
  for (const auto& lock : settings().tankSettings_LockObjects) EXPECT_FALSE(lock->activeSelf());

  // A column that is no number changes nothing and says so.
  menu().gameType = "Tanks";
  // Puts column 1 on view first; otherwise the check after the bad text could not tell a view left
  // alone from one already empty.
  settings().UpdateTankMatchSettings("1");
  settings().UpdateTankMatchSettings("one");
  EXPECT_TRUE(rowActive(0, 1));
  EXPECT_TRUE(log().containsError("\"one\" is no number"));
}

TEST_F(MatchSettings, ASliderStoresItsPlayersValueAndKeepsTheOtherThree) {
  menu().gameType = "Tanks";
  // Four different values, so that a mix-up between players would show in the stored list.
  game::writeFloatArray(prefs(), "tankForwardSpeed", std::array<float, 4>{0.1f, 0.2f, 0.3f, 0.4f});
  settings().TankMatchSettingsPanelOpen();
  // Opening ran the column view before the flag was set: nothing was stored.
  EXPECT_EQ(stored(0), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_TRUE(flag("tankMatchSettingsPanelOpenFlag"));
  EXPECT_FLOAT_EQ(slider(0, 3)->value(), 0.3f);

  // Moving the slider is enough to store the value, with no separate save call. 0.8 also lies in
  // the fast band, which the label checks below rely on.
  slider(0, 3)->setValue(0.8f);
  EXPECT_EQ(stored(0), (std::vector<float>{0.1f, 0.2f, 0.8f, 0.4f}));
  engine::Transform* fast = settings().barOf(0, 3)->transform()->Find("fastText");
  EXPECT_EQ(fast->GetComponent<engine::Label>()->color, engine::Color::white());
  EXPECT_TRUE(spinning(fast->gameObject()));

  // A closed panel's sliders store nothing.
  settings().TankMatchSettingsPanelClose();
  EXPECT_FALSE(flag("tankMatchSettingsPanelOpenFlag"));
  // The panel's flag is now false, so the new 0.9 must not reach the saved list, which keeps
  // player 1's 0.1.
  slider(0, 1)->setValue(0.9f);
  EXPECT_EQ(stored(0), (std::vector<float>{0.1f, 0.2f, 0.8f, 0.4f}));
}

TEST_F(MatchSettings, TheSpeedLabelFollowsTheValueBands) {
  engine::GameObject* bar = settings().barOf(8, 1);
  struct Case {
    float value;
    // The values sit on both sides of each edge: 0.39 is slow and 0.4 normal, 0.59 is normal and
    // 0.6 fast. A band therefore includes its lower edge, and the ends 0 and 1 are both valid.
    const char* lit;
  } cases[] = {{0.0f, "slowText"}, {0.39f, "slowText"}, {0.4f, "normalText"}, {0.59f, "normalText"},
               {0.6f, "fastText"}, {1.0f, "fastText"}};
  for (const Case& c : cases) {
    settings().SetGameSettingsLabel(bar, c.value);
    for (const char* name : {"slowText", "normalText", "fastText"}) {
      engine::Transform* t = bar->transform()->Find(name);
      // Made a std::string so that the text is compared and not two pointers.
      bool lit = std::string(name) == c.lit;
      EXPECT_EQ(t->GetComponent<engine::Label>()->color, lit ? engine::Color::white() : game::kSettingsLabelDimmed)
          << c.value << " " << name;
      EXPECT_EQ(spinning(t->gameObject()), lit) << c.value << " " << name;
    }
  }
  // Outside 0..1 nothing changes.
  settings().SetGameSettingsLabel(bar, 1.5f);
  settings().SetGameSettingsLabel(bar, -0.1f);
  // The last case, 1.0, left fastText lit. It still spins after 1.5 and -0.1, so neither value
  // moved the highlight.
  EXPECT_TRUE(spinning(bar->transform()->Find("fastText")->gameObject()));
}

TEST_F(MatchSettings, AShortListReadsTheMiddleForMissingPlayersAndIsWrittenWhole) {
  menu().gameType = "Combat";
  // Only players 1 and 2 have a value here; 3 and 4 are the missing ones.
  game::writeFloatArray(prefs(), "combatSize", std::array<float, 2>{0.2f, 0.7f});
  settings().CombatMatchSettingsPanelOpen();
  settings().UpdateCombatMatchSettings("3");
  EXPECT_FLOAT_EQ(slider(6, 2)->value(), 0.7f);
  EXPECT_FLOAT_EQ(slider(6, 4)->value(), 0.5f);
  slider(6, 4)->setValue(0.9f);
  // Storing player 4's value fills the gap as well: player 3 gets the 0.5 that was read for the
  // missing entry, and the list grows from two values to four.
  EXPECT_EQ(stored(6), (std::vector<float>{0.2f, 0.7f, 0.5f, 0.9f}));
  std::size_t lines = 0;
  // Each matching line adds one, as the comparison yields true or false. The short list has been
  // shown and then changed by now, yet it may be reported only once.
  for (const auto& l : log().lines()) lines += l.text.find("\"combatSize\" holds") != std::string::npos;
  EXPECT_EQ(lines, 1u);  // logged once
}

TEST_F(MatchSettings, AColumnCostsTwoHundredGold) {
  struct Case {
    const char* game;
    int gold;
    bool dailyOpen;
    bool panelOpen;
    bool bought;
    bool goldPanel;
  } cases[] = {
      {"Tanks", 200, false, true, true, false},  {"Tanks", 199, false, true, false, true},
      {"Combat", 1000, false, true, true, false}, {"Combat", 10, true, true, false, false},
      {"Sumos", 199, false, true, false, true},   {"Sumos", 500, false, false, false, false},
  };
  for (const Case& c : cases) {
    std::string type = c.game;
    std::string lockKey = type == "Tanks" ? "tankSettings_2LockStatus" : type == "Combat" ? "combatSettings_2LockStatus"
                                                                                             : "sumoSettings_2LockStatus";
    std::string openFlag = type == "Tanks" ? "tankMatchSettingsPanelOpenFlag"
                           : type == "Combat" ? "combatMatchSettingsPanelOpenFlag"
                                              : "sumoMatchSettingsPanelOpenFlag";
    // Lock, gold and flags are set anew for each case, because a purchase or an opened gold panel
    // would otherwise carry over into the next one.
    prefs().setInt(lockKey, 1);
    prefs().setInt("currentGold_", c.gold);
    flag("inClickGoldOpenFlag") = false;
    flag("dailyRewardOpenFlag") = c.dailyOpen;
    flag(openFlag.c_str()) = c.panelOpen;
    // The count runs on through all the cases, so only its rise during this purchase is compared.
    int bought = heard("buttonBuy");
    if (type == "Tanks") settings().buyTankGameSettings("2");
    if (type == "Combat") settings().buyCombatGameSettings("2");
    if (type == "Sumos") settings().buySumoGameSettings("2");
    EXPECT_EQ(prefs().getInt(lockKey), c.bought ? 0 : 1) << type << " " << c.gold;
    // A purchase takes exactly 200, so 1000 becomes 800; a refused one leaves the gold as it was.
    EXPECT_EQ(prefs().getInt("currentGold_"), c.bought ? c.gold - 200 : c.gold) << type << " " << c.gold;
    EXPECT_EQ(heard("buttonBuy") - bought, c.bought ? 10 : 0) << type;
    EXPECT_EQ(flag("inClickGoldOpenFlag"), c.goldPanel) << type << " " << c.gold;
  }
  EXPECT_TRUE(log().contains("ye2"));
}

TEST_F(MatchSettings, TheTanksResetPutsEverySliderInTheMiddle) {
  menu().gameType = "Tanks";
  prefs().setInt("currentGold_", 77);
  game::writeFloatArray(prefs(), "tankReloadTime", std::array<float, 4>{0.9f, 0.1f, 0.3f, 0.2f});
  // A column of another game with values off the middle, to show that the Tanks reset leaves it
  // alone.
  game::writeFloatArray(prefs(), "combatSize", std::array<float, 4>{0.9f, 0.9f, 0.9f, 0.9f});
  settings().resetTankGameSettings();
  for (std::size_t c = 0; c < 4; ++c) {
    EXPECT_EQ(stored(c), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}));
    for (int p = 1; p <= 4; ++p) {
      EXPECT_FLOAT_EQ(slider(c, p)->value(), 0.5f);
      EXPECT_EQ(settings().barOf(c, p)->transform()->Find("Label")->GetComponent<engine::Label>()->text(), "50%");
    }
  }
  EXPECT_EQ(stored(6), (std::vector<float>{0.9f, 0.9f, 0.9f, 0.9f}));
  // The reset is free and unlocks nothing: the gold stays at 77 and column 1 stays locked.
  EXPECT_EQ(prefs().getInt("currentGold_"), 77);
  EXPECT_EQ(prefs().getInt("tankSettings_1LockStatus"), 1);
}

// Both games start on map 1 with maps 2 to 6 locked. Map 1 gets no lock entry, and the choice is
// stored as text under a key for each game.
class Maps : public MenuShopTest {
 protected:
  void SetUp() override {
    load([this] {
      prefs().setString("tankGameMap", "1");
      prefs().setString("combatGameMap", "1");
      for (int m = 2; m <= 6; ++m) {
        prefs().setInt("tankMap_" + std::to_string(m) + "LockStatus", 1);
        prefs().setInt("combatMap_" + std::to_string(m) + "LockStatus", 1);
      }
    });
  }
  // Returns where the button's marker stands. The marker shows the choice by its position, so
  // tests compare places and not an active switch. Maps count from 1, the buttons from 0.
  engine::Vector3 marker(const std::vector<engine::Ref<engine::GameObject>>& buttons, int m) {
    return buttons[static_cast<std::size_t>(m - 1)]->transform()->Find("selectedSprite")->localPosition();
  }
};

TEST_F(Maps, ChoosingAMapStoresItAndMarksItsButton) {
  const auto& buttons = settings().tankMapButtons;
  // Has to be read before the choice, since an unchosen button's marker is checked by its shift
  // from this place.
  engine::Vector3 before = marker(buttons, 2);
  // The text is read as a number and stored in plain form, so "04" becomes "4".
  settings().SelectTankMap("04");
  EXPECT_EQ(prefs().getString("tankGameMap"), "4");
  EXPECT_EQ(settings().gameMap, "4");
  EXPECT_EQ(marker(buttons, 4), game::kSelectedMapMarker);
  EXPECT_EQ(buttons[3]->transform()->localScale().x, 3.18f);
  // Markers of maps not chosen are moved 5000 along each axis from where they stood, and their
  // buttons go to scale 3.0 against 3.18 for the chosen one.
  EXPECT_EQ(marker(buttons, 2), (before + engine::Vector3{5000, 5000, 5000}));
  EXPECT_EQ(buttons[1]->transform()->localScale().x, 3.0f);
  EXPECT_EQ(prefs().getString("combatGameMap"), "1");  // the other game's map stays

  // No number, or no such map: nothing changes, one line.
  settings().SelectTankMap("x");
  settings().SelectTankMap("9");
  EXPECT_EQ(prefs().getString("tankGameMap"), "4");
  EXPECT_TRUE(log().containsError("has no map 9"));
}

TEST_F(Maps, OpeningAMapPanelShowsTheStoredMapOfTheGamePicked) {
  prefs().setString("tankGameMap", "3");
  prefs().setString("gameType", "Tanks");
  settings().updateLocalGameMapSets();
  EXPECT_EQ(settings().gameMap, "3");
  prefs().setString("gameType", "Sumos");
  // Sumos has no map of its own here, so the call must leave the "3" taken from Tanks.
  settings().updateLocalGameMapSets();
  EXPECT_EQ(settings().gameMap, "3");  // another game keeps it
  settings().tankMapPanelOpen();
  EXPECT_TRUE(flag("tankMapSelectOpenFlag"));
  EXPECT_TRUE(settings().tankMapSelectPanel->activeSelf());
  EXPECT_EQ(marker(settings().tankMapButtons, 3), game::kSelectedMapMarker);
  settings().tankMapPanelClose();
  EXPECT_FALSE(flag("tankMapSelectOpenFlag"));
  // The flag drops at once, but the panel object is checked only after this wait, which gives the
  // closing time to finish.
  seconds(0.35);
  EXPECT_FALSE(settings().tankMapSelectPanel->activeSelf());

  // Before any game is picked the map is no number: nothing is highlighted, one line.
  settings().gameMap.clear();
  settings().combatMapPanelOpen();
  // Opening goes ahead even though the map could not be read; only the highlight is skipped.
  EXPECT_TRUE(flag("combatMapSelectOpenFlag"));
  EXPECT_TRUE(log().containsError("\"\" is no number"));
}

TEST_F(Maps, AMapPurchaseChargesTheSharedPriceListAndCounts) {
  // Combat maps are charged from the Tanks list too. Map m costs the entry at m - 1, so map 3
  // costs prices[2].
  const std::vector<int>& prices = settings().tankMapGoldList;
  flag("combatMapSelectOpenFlag") = true;
  // Exactly the price: it must be enough and leave 0.
  prefs().setInt("currentGold_", prices[2]);
  settings().buyCombatGameMaps("3");
  EXPECT_EQ(prefs().getInt("currentGold_"), 0);
  EXPECT_EQ(prefs().getInt("combatMapBoughtCount"), 1);
  EXPECT_EQ(prefs().getInt("combatMap_3LockStatus"), 0);
  // Lock buttons begin with map 2, so map 3 is at index 1, one less than its index among the
  // prices.
  EXPECT_FALSE(settings().combatMapLockButtons[1]->activeSelf());
  // Buying a map does not choose it; map 1 stays selected.
  EXPECT_EQ(prefs().getString("combatGameMap"), "1");

  // One short: the gold panel and "ye2"; a closed panel: nothing; map 1 or 7: no price.
  prefs().setInt("currentGold_", prices[3] - 1);
  settings().buyCombatGameMaps("4");
  EXPECT_EQ(prefs().getInt("combatMap_4LockStatus"), 1);
  EXPECT_TRUE(flag("inClickGoldOpenFlag"));
  EXPECT_TRUE(log().contains("ye2"));
  prefs().setInt("currentGold_", 100000);
  // Gold is plentiful now, so only the Tanks panel, not opened yet, can stop this. The Combat flag
  // set above does not count for it.
  settings().buyTankGameMaps("2");
  EXPECT_EQ(prefs().getInt("tankMap_2LockStatus"), 1);
  // With the panel open, the missing price is the one reason left for refusing maps 7 and 1.
  flag("tankMapSelectOpenFlag") = true;
  settings().buyTankGameMaps("7");
  settings().buyTankGameMaps("1");
  EXPECT_EQ(prefs().getInt("currentGold_"), 100000);
  EXPECT_EQ(prefs().getInt("tankMapBoughtCount"), 0);
}

TEST_F(Maps, TheSetUpHidesTheLocksOfWhatWasBought) {
  prefs().setInt("tankMap_3LockStatus", 0);
  prefs().setInt("combatSettings_1LockStatus", 1);
  prefs().setInt("combatSettings_2LockStatus", 0);
  // Switched on first, so that a lock found hidden afterwards was hidden by the call under test.
  for (auto& l : settings().combatSettings_LockObjects) l->SetActive(true);
  settings().hideBoughtLocks();
  // The five buttons stand for maps 2 to 6, so index 1 is map 3, the one marked as bought.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(settings().tankMapLockButtons[static_cast<std::size_t>(i)]->activeSelf(), i != 1);
  EXPECT_FALSE(settings().combatSettings_LockObjects[1]->activeSelf());
  EXPECT_TRUE(settings().combatSettings_LockObjects[0]->activeSelf());
}

}  // namespace
