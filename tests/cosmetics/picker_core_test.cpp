// The four legacy pickers on their shared core, as tables of cases per picker: first run, browsing
// and its wrap, the badge rules, purchases, the endings, the openings' differences and stored
// indices outside a picker's items.
#include <algorithm>

#include "menu/menu_shop_fixture.h"
#include "platform/tween_widget.h"
#include "scenes/builders.h"
#include "scenes/customization_kit.h"

namespace {

using namespace menu_shop_test;
using game::kPickerSlots;
using game::LegacyPicker;

// What a table row needs of a picker.
struct Kind {
  // Doubles as the row's index in kKinds, since tests look a row up as kKinds[c.type], and as the
  // number PickerOfType takes.
  int type;
  const char* prefix;  // "sira_" / "sira2_"
  const char* lock;    // the lock key prefix
  // The preference that reads 1 once the picker's first start has seeded its lock keys. The shoe
  // and glove rows name the same one, so either start can set it for both.
  const char* firstRun;
  int items;
};
// Row order must match the type numbers. The last three rows share both key prefixes, so a test
// that leaves a sira2_ key or a hat lock key changed hands that value to the next row it loops
// over.
constexpr Kind kKinds[] = {
    {0, "sira_", "formalarLockStatus", "FirstLogin", 40},
    {1, "sira2_", "sapkalarLockStatus", "FirstLogin_Hats", 20},
    {2, "sira2_", "sapkalarLockStatus", "FirstLogin_2", 13},
    {3, "sira2_", "sapkalarLockStatus", "FirstLogin_2", 13},
};

// Loads the scene before each test at level 1 with two players, and builds preference keys from a
// Kind row so that one test body can run over several pickers.
class Pickers : public MenuShopTest {
 protected:
  void SetUp() override {
    load([this] {
      prefs().setInt("sonLevelDegeri", 1);
      prefs().setInt("playerCount", 2);
    });
  }
  LegacyPicker& pick(int type) { return *game::PickerOfType(*kit_.scene, type); }
  // k indexes kPickerSlots: 0 bluepivot, 1 blueguard, 2 redpivot, 3 redguard. The applied item has
  // the bare key and the browsed one a trailing 2, so hats, slot 2, browsed gives
  // "sira2_redpivot2".
  static std::string key(const Kind& kind, int k, bool browsed) {
    return kind.prefix + std::string(kPickerSlots[static_cast<std::size_t>(k)].slot) + (browsed ? "2" : "");
  }
  // Lock keys spell the slot with lockSlot, not slot, and end in the item's index: hats, slot 3,
  // item 12 gives "sapkalarLockStatusRedGuard12".
  static std::string lockKey(const Kind& kind, int k, int item) {
    return kind.lock + std::string(kPickerSlots[static_cast<std::size_t>(k)].lockSlot) + std::to_string(item);
  }
  // The index of the one active object of a set, -1 for none, -2 for several.
  static int shownOf(const std::vector<engine::Ref<engine::GameObject>>& set) {
    int at = -1;
    // The first active object sets its index and a second turns the result into -2. A third keeps
    // -2, because only -1 lets an index in.
    for (std::size_t i = 0; i < set.size(); ++i)
      if (set[i]->activeSelf()) at = at == -1 ? static_cast<int>(i) : -2;
    return at;
  }
  // Counts over the whole log so far, so a test that may meet the same text twice has to subtract
  // an earlier count.
  int errorsWith(const std::string& part) {
    const auto& lines = log().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const engine::Log::Line& l) {
      return l.level == engine::Log::Level::Error && l.text.find(part) != std::string::npos;
    }));
  }
  // Counts lines of any level, errors included. Together with errorsWith it tells a plain line
  // from an error.
  int linesWith(const std::string& part) {
    const auto& lines = log().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const engine::Log::Line& l) { return l.text.find(part) != std::string::npos; }));
  }
  // Runs Start again on the live picker, so it reads preferences changed since the scene loaded,
  // without a reload that would replace the object.
  void restart(LegacyPicker& p) {
    p.Start();
    frames(1);
  }
};

TEST_F(Pickers, TheFirstRunSeedsEachPickersLockKeysAndLaterStartsLoadThem) {
  int keys = 0;
  for (const Kind& kind : kKinds) {
    EXPECT_EQ(prefs().getInt(kind.firstRun), 1) << kind.type;
    for (int k = 0; k < 4; ++k) {
      // Item 0 is owned from the start and the rest are locked, in each of the four slots.
      for (int i = 0; i < kind.items; ++i) EXPECT_EQ(prefs().getInt(lockKey(kind, k, i)), i == 0 ? 0 : 1) << kind.type;
      // The first index past the range must have no key. For the 13-item pickers that index is 20,
      // not 13, because the hat picker writes 13 to 19 under the same prefix.
      EXPECT_FALSE(prefs().hasKey(lockKey(kind, k, kind.type == 0 ? 40 : 20)));
    }
  }
  // Both prefixes are scanned up to 40, so hat keys written beyond index 19 would push the total
  // over 4 x 40 + 4 x 20.
  for (const auto& slot : kPickerSlots)
    for (const char* prefix : {"formalarLockStatus", "sapkalarLockStatus"})
      for (int i = 0; i < 40; ++i) keys += prefs().hasKey(prefix + std::string(slot.lockSlot) + std::to_string(i)) ? 1 : 0;
  EXPECT_EQ(keys, 160 + 80);  // the 13-item pickers' 52 are hat keys
  EXPECT_EQ(prefs().getInt("sira_customizePanel"), 0);
  // A later start loads what is stored: any value but 0 reads locked.
  for (const Kind& kind : kKinds) {
    LegacyPicker& p = pick(kind.type);
    // Three slots get three different values, so one start shows 0 read as owned and both 2 and -1
    // read as locked.
    prefs().setInt(lockKey(kind, 1, 4), 0);
    prefs().setInt(lockKey(kind, 2, 0), 2);
    prefs().setInt(lockKey(kind, 3, 0), -1);
    // A value other than 0, so that the check after the restart proves Start puts the selected
    // panel back to 0.
    prefs().setInt("sira_customizePanel", 3);
    restart(p);
    EXPECT_FALSE(p.locked(1, 4)) << kind.type;
    EXPECT_TRUE(p.locked(2, 0)) << kind.type;
    EXPECT_TRUE(p.locked(3, 0)) << kind.type;
    EXPECT_EQ(prefs().getInt("sira_customizePanel"), 0);
  }
}

TEST_F(Pickers, TheShoeAndGloveFirstRunWritesOnlyMissingLockKeys) {
  // An install whose hat keys predate "FirstLogin_2": hat 5 was bought, one key is missing.
  load([this] {
    // SetUp has already loaded the scene once and so seeded the keys. They must go before this
    // second load, or the first-run flags would make each picker load instead of seed.
    prefs().deleteAll();
    // With its own flag set, the hat picker loads what is stored. Only the shoe and glove first
    // run is left to write lock keys under the shared prefix.
    prefs().setInt("FirstLogin_Hats", 1);
    for (const auto& slot : kPickerSlots)
      for (int i = 0; i < 20; ++i) prefs().setInt("sapkalarLockStatus" + std::string(slot.lockSlot) + std::to_string(i), i == 5 || i == 0 ? 0 : 1);
    // Index 12 is the last item of a 13-item picker, so its first run has to fill this gap.
    prefs().deleteKey("sapkalarLockStatusRedGuard12");
  });
  EXPECT_EQ(prefs().getInt("FirstLogin_2"), 1);
  // A first run that wrote over existing keys would lock item 5 again and take away a hat already
  // bought.
  for (const auto& slot : kPickerSlots) EXPECT_EQ(prefs().getInt("sapkalarLockStatus" + std::string(slot.lockSlot) + "5"), 0);
  EXPECT_EQ(prefs().getInt("sapkalarLockStatusRedGuard12"), 1);
  EXPECT_FALSE(pick(1).locked(0, 5));  // the hat picker loaded them
}

TEST_F(Pickers, BrowsingWrapsAndMovesOnlyTheBrowsedItem) {
  const int k = 2;
  for (const Kind& kind : kKinds) {
    LegacyPicker& p = pick(kind.type);
    const std::string last = std::to_string(kind.items) + " / " + std::to_string(kind.items);
    // The steps run in order from browsed item 0: left wraps to the last, right wraps back to 0,
    // then on to 1 and back. Ending on 0 matters, as the next sira2_ picker starts from the same
    // key.
    struct Step {
      void (LegacyPicker::*op)();
      int browsed;
      std::string counter;
    } steps[] = {{&LegacyPicker::redpivotLeft, kind.items - 1, last},
                 {&LegacyPicker::redpivotRight, 0, "1 / " + std::to_string(kind.items)},
                 {&LegacyPicker::redpivotRight, 1, "2 / " + std::to_string(kind.items)},
                 {&LegacyPicker::redpivotLeft, 0, "1 / " + std::to_string(kind.items)}};
    for (const Step& s : steps) {
      (p.*s.op)();
      EXPECT_EQ(prefs().getInt(key(kind, k, true)), s.browsed) << kind.type;
      // The counter is one-based while the key is zero-based: with 13 items, index 12 reads "13 /
      // 13".
      EXPECT_EQ(text(p.counters[k].get()), s.counter) << kind.type;
      // The browsed key moves but the applied key stays at 0 through all four steps.
      EXPECT_EQ(prefs().getInt(key(kind, k, false)), 0) << kind.type;
      if (kind.type != 0) {
        EXPECT_EQ(shownOf(p.browseSets[k]), s.browsed) << kind.type;
        EXPECT_EQ(shownOf(p.appliedSets[k]), 0) << kind.type;
      }
    }
    EXPECT_EQ(p.customizeRange, kind.items);
  }
}

TEST_F(Pickers, TheBadgeFollowsEachPickersRule) {
  LegacyPicker& hats = pick(1);
  const int hat = 9;  // needs level 5
  // Guards the table below: at the player's level 1 a hat that needs 5 must show the badge. If the
  // level rule changes, the test stops here rather than failing row by row.
  ASSERT_EQ(scenes::HatLevel(hat), 5);
  struct Case {
    int applied, browsed;
    bool refresh;  // a slot refresh, else a browse step onto `browsed`
    bool shown;
  } cases[] = {
      {0, hat, true, false},      // the refresh weighs the applied hat's level (1)
      {hat, hat, true, true},     // applied hat 9 needs 5
      {0, hat - 1, false, true},  // a browse step weighs the browsed one
      {hat, 0, true, false},      // an owned browsed hat never shows the badge
      {25, hat, true, false},     // an applied hat outside the 20 (logged once) weighs nothing
      {25, hat, true, false},
  };
  for (const Case& c : cases) {
    // Both keys are written directly, so each row starts from its own state whatever the previous
    // row's browse step left behind.
    prefs().setInt("sira2_redguard", c.applied);
    prefs().setInt("sira2_redguard2", c.browsed);
    if (c.refresh)
      hats.redguardStart();
    else
      hats.redguardRight();
    // Two conditions meet here: the browsed hat must be locked, and the weighed hat must need more
    // than the player's level. For the row 0, 8 the step right lands on 9, which is locked and
    // needs 5.
    EXPECT_EQ(hats.levelLockObj->activeSelf(), c.shown) << c.applied << " " << c.browsed;
    if (c.shown) {
      EXPECT_EQ(text(hats.levelLockObj.get()), "等级5");
    }
  }
  // Two rows refresh with 25 applied, yet one error is expected, so a repeated refresh must not
  // fill the log.
  EXPECT_EQ(errorsWith("applied item 25 of redguard"), 1);
  EXPECT_EQ(errorsWith("has no level requirement"), 0);
  // One badge for the four slots: the last refresh (redguard) decides.
  prefs().setInt("sira2_bluepivot2", hat);
  prefs().setInt("sira2_bluepivot", hat);
  prefs().setInt("sira2_redguard2", 0);
  // Bluepivot has hat 9 both applied and browsed, which alone would show the badge. Redguard
  // browses the owned hat 0 and is refreshed last, so the badge ends hidden.
  hats.newCust_ScreenUpdate();
  EXPECT_FALSE(hats.levelLockObj->activeSelf());
  // The 13-item pickers have none.
  for (int type : {2, 3}) EXPECT_FALSE(pick(type).levelLockObj);
}

TEST_F(Pickers, PurchasesGateByLevelThenGoldAndUnlockForEverySlot) {
  struct Case {
    int type, item, level, gold;
    bool bought;
    const char* panel;  // the flag of the panel that opened
  } cases[] = {
      {1, 7, scenes::HatLevel(7) - 1, 100000, false, "inInsuffLevelOpenFlag"},
      {1, 7, scenes::HatLevel(7), scenes::HatPrice(7) - 1, false, "inClickGoldOpenFlag"},
      {1, 7, scenes::HatLevel(7), scenes::HatPrice(7), true, ""},
      {2, 5, 1, scenes::SmallItemPrice(5) - 1, false, "inClickGoldOpenFlag"},
      {2, 5, 1, scenes::SmallItemPrice(5), true, ""},  // no level gate
      {3, 12, 1, scenes::SmallItemPrice(12), true, ""},
  };
  // Running total of purchases. The bought-count preference and the coin sound accumulate over the
  // rows, so they are compared with this and not with a per-row value.
  int bought = 0;
  for (const Case& c : cases) {
    const Kind& kind = kKinds[c.type];
    LegacyPicker& p = pick(c.type);
    // Hat 7 needs level 4 and costs 700. Level 3 with 100000 gold can fail only on level, level 4
    // with 699 only on gold, and level 4 with 700 passes both.
    prefs().setInt("sonLevelDegeri", c.level);
    prefs().setInt("currentGold_", c.gold);
    prefs().setInt(key(kind, 1, true), c.item);
    prefs().setInt(key(kind, 1, false), 0);
    // Both flags are lowered first, so a panel opened by an earlier row can't be taken for this
    // row's.
    flag("inInsuffLevelOpenFlag") = flag("inClickGoldOpenFlag") = false;
    p.BuyFormblueguard();
    bought += c.bought ? 1 : 0;
    // Each successful row holds exactly the price, so the gold must end at 0. A refusal must leave
    // it untouched.
    EXPECT_EQ(prefs().getInt("currentGold_"), c.bought ? 0 : c.gold) << c.type << " " << c.item;
    EXPECT_EQ(prefs().getInt("customizeUniformBoughtCount"), bought);
    EXPECT_EQ(prefs().getInt(key(kind, 1, false)), c.bought ? c.item : 0);
    for (const char* f : {"inInsuffLevelOpenFlag", "inClickGoldOpenFlag"}) EXPECT_EQ(flag(f), std::string(f) == c.panel) << f;
    for (int k = 0; k < 4; ++k) {
      // Bought through blueguard, the item must be unlocked in all four slots, both in the stored
      // keys and in the picker's own lock state. The rows buy hat 7, shoe 5 and glove 12, so no
      // purchase on the shared keys makes a later row's item owned in advance.
      EXPECT_EQ(prefs().getInt(lockKey(kind, k, c.item)), c.bought ? 0 : 1) << c.type << " " << k;
      EXPECT_EQ(p.locked(k, c.item), !c.bought);
    }
  }
  EXPECT_TRUE(log().contains("no money"));
  // Filled in by the level refusal of the first row and still standing after the later ones.
  EXPECT_EQ(text(find("LevelLevelAmounth")), "等级" + std::to_string(scenes::HatLevel(7)));
  EXPECT_EQ(heard("coinSpending"), bought);
}

TEST_F(Pickers, TheEndingsKeepOwnedItemsOrAdoptWhatWasBrowsed) {
  enum Ending { Close, Confirm, Commit };
  for (const Kind& kind : kKinds) {
    for (Ending ending : {Close, Confirm, Commit}) {
      LegacyPicker& p = pick(kind.type);
      // Changes only the picker's memory, not the stored key, so the endings are seen to judge
      // ownership by lockStatus.
      p.lockStatus[1][2] = false;  // item 2 owned by blueguard, item 3 locked for bluepivot
      prefs().setInt(key(kind, 0, false), 0);
      prefs().setInt(key(kind, 0, true), 3);
      prefs().setInt(key(kind, 1, false), 0);
      prefs().setInt(key(kind, 1, true), 2);
      // The Close and Confirm endings switch this panel off, so it has to be on again for each
      // pass.
      p.customizeMainPanelObj->SetActive(true);
      flag("blueCostimizeEnable") = true;
      if (ending == Close) p.closeCustomize();
      if (ending == Confirm) p.successcloseCustomize();
      if (ending == Commit) p.closeCustomizeStartGame();
      // Read before time passes: Close and Confirm drop the flag at once, while Commit leaves it
      // up.
      EXPECT_EQ(flag("blueCostimizeEnable"), ending == Commit) << kind.type << " " << ending;
      seconds(0.35);
      // Bluepivot browsed the locked item 3. Close falls back to the applied 0, while Confirm and
      // Commit adopt 3 although it is not owned.
      EXPECT_EQ(prefs().getInt(key(kind, 0, false)), ending == Close ? 0 : 3) << kind.type << " " << ending;
      // Blueguard browsed an owned item, so each ending applies it, Close included.
      EXPECT_EQ(prefs().getInt(key(kind, 1, false)), 2) << kind.type << " " << ending;
      // Whichever way a slot settles, its applied and browsed keys must agree. After Close
      // bluepivot's browsed key is back at 0 too.
      for (int k = 0; k < 2; ++k)
        EXPECT_EQ(prefs().getInt(key(kind, k, false)), prefs().getInt(key(kind, k, true))) << kind.type << " " << ending;
      // Only Commit keeps the main panel on. The other two switch it off during the wait above.
      EXPECT_EQ(p.customizeMainPanelObj->activeSelf(), ending == Commit) << kind.type << " " << ending;
      if (ending != Commit) {
        EXPECT_FALSE(p.tabs[0]->activeSelf());
      }
    }
  }
}

TEST_F(Pickers, TheOpeningsDifferInCaptionsEntriesScalesAndTypeButtons) {
  struct Case {
    int type;
    float tabScale, plain, lit;
    int entriesForOne;   // player entries shown with one player
    bool tournamentCaption;
  } cases[] = {{0, 3.8f, 3.860473f, 4.3f, 1, true}, {1, 3.8f, 3.860473f, 4.3f, 1, true},
               {2, 3.65f, 3.0f, 3.65f, 4, false}, {3, 3.65f, 3.0f, 3.65f, 4, false}};
  menu().playerCount = 1;
  prefs().setInt("customizeInputMode", 0);
  prefs().setInt("tournamentMode", 1);
  prefs().setInt("championshipMode", 0);
  prefs().setInt("customizationType", 3);
  pick(1).customizeMainPanelObj->SetActive(true);  // the type buttons the 13-item pickers find are the hat screen's
  pick(0).customizeMainPanelObj->SetActive(true);
  for (const Case& c : cases) {
    LegacyPicker& p = pick(c.type);
    // Stored anew before each opening, because the entry measured below, index 1, is the one this
    // panel number selects.
    prefs().setInt("sira_customizePanel", 1);
    p.openCustomize();
    EXPECT_FLOAT_EQ(p.playerLocalCustObjs[1]->transform()->localScale().x, c.tabScale) << c.type;
    int entries = 0;
    for (const auto& e : p.playerLocalCustObjs) entries += e->activeSelf() ? 1 : 0;
    // With one player the uniform and hat pickers show a single entry, while the 13-item pickers
    // show all four regardless.
    EXPECT_EQ(entries, c.entriesForOne) << c.type;
    EXPECT_TRUE(p.playerBotNamesInputObj[0]->activeSelf());
    EXPECT_EQ(p.startNormalLabel->activeSelf(), !c.tournamentCaption) << c.type;
    if (c.tournamentCaption) {
      EXPECT_TRUE(p.startTournamentLabel->activeSelf());
    }
    for (std::size_t i = 0; i < game::kCustTypeKinds.size(); ++i) {
      engine::GameObject* b = find(game::TypeButtonName(p.row(), i));
      ASSERT_NE(b, nullptr) << c.type;
      // The lit button follows the stored customizationType, 3 here, and not the type of the
      // picker being opened.
      EXPECT_FLOAT_EQ(b->transform()->localScale().x, i == 3 ? c.lit : c.plain) << c.type << " " << i;
    }
  }
  // Only the uniform picker logs its opening.
  const auto& lines = log().lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const engine::Log::Line& l) { return l.text == "Cs Open Cust Status : 0"; }),
            1);
}

TEST_F(Pickers, AStoredIndexOutsideAPickersItemsIsShownAsNoneRefusedAndLeft) {
  // A hat of the 20-item picker is on the keys the 13-item pickers share by design: they show
  // none of theirs, with a plain line; a value no picker on the keys holds is an error.
  struct Case {
    int type, value;
    bool error;
  } cases[] = {{2, 13, false}, {2, 19, false}, {3, 15, false}, {2, 20, true},
               {3, -1, true},  {1, 20, true},  {1, -4, true}};
  for (const Case& c : cases) {
    const Kind& kind = kKinds[c.type];
    LegacyPicker& p = pick(c.type);
    const std::string what = "item " + std::to_string(c.value) + " of redpivot";
    // The hat and shoe rows both store 20 for redpivot and so log the same text. Without the count
    // taken beforehand, the later row would include the earlier row's line.
    const int errorsBefore = errorsWith("applied " + what);
    const int linesBefore = linesWith("applied " + what);
    prefs().setInt("currentGold_", 100000);
    prefs().setInt("sonLevelDegeri", 99);
    // A refresh with valid keys first, to record the counter text that the later refreshes must
    // leave as it is.
    p.redpivotStart();
    const std::string counter = text(p.counters[2].get());
    prefs().setInt(key(kind, 2, false), c.value);
    prefs().setInt(key(kind, 2, true), c.value);
    p.redpivotStart();
    // The second refresh with the same value proves that the line is logged once per value and not
    // once per refresh.
    p.redpivotStart();
    EXPECT_EQ(shownOf(p.browseSets[2]), -1) << c.type << " " << c.value;
    EXPECT_EQ(shownOf(p.appliedSets[2]), -1);
    EXPECT_EQ(text(p.counters[2].get()), counter);
    EXPECT_EQ(linesWith("applied " + what) - linesBefore, 1) << "one line for the value";
    EXPECT_EQ(errorsWith("applied " + what) - errorsBefore, c.error ? 1 : 0);
    // Refused for purchase; left by the settle; a close still completes.
    p.BuyFormredpivot();
    // Level 99 and 100000 gold would pass both gates, so only the index itself can have stopped
    // the purchase.
    EXPECT_EQ(prefs().getInt("currentGold_"), 100000);
    EXPECT_TRUE(log().containsError(what + " has no level or price"));
    p.customizeMainPanelObj->SetActive(true);
    flag("blueCostimizeEnable") = true;
    p.closeCustomize();
    // Closing normally makes the two keys agree by keeping or adopting an item. With an index
    // outside the range it must change neither, or a hat applied through the 20-item picker would
    // be lost by closing the shoe screen.
    EXPECT_EQ(prefs().getInt(key(kind, 2, true)), c.value);
    EXPECT_EQ(prefs().getInt(key(kind, 2, false)), c.value);
    EXPECT_FALSE(flag("blueCostimizeEnable"));
    seconds(0.35);
    EXPECT_FALSE(p.customizeMainPanelObj->activeSelf());
    // Browsing goes back in from either end.
    p.redpivotRight();
    // A step right from outside enters at the first item, even from 19 or -4, rather than adding
    // one to the stored value.
    EXPECT_EQ(prefs().getInt(key(kind, 2, true)), 0);
    // The step right has moved the key back into range, so it is set outside again before the left
    // step is tried.
    prefs().setInt(key(kind, 2, true), c.value);
    p.redpivotLeft();
    EXPECT_EQ(prefs().getInt(key(kind, 2, true)), kind.items - 1);
    // Pickers 1 to 3 share these keys, and the next row takes its counter baseline from them, so
    // they must be valid again.
    prefs().setInt(key(kind, 2, false), 0);
    prefs().setInt(key(kind, 2, true), 0);
  }
  EXPECT_EQ(prefs().getInt("customizeUniformBoughtCount"), 0);
}

// The menu closes a 13-item picker and, beside it, the hat screen it showed for that type.
TEST_F(Pickers, ClosingAThirteenItemPickerTakesTheHatScreenItShowedAway) {
  LegacyPicker& hats = pick(1);
  prefs().setInt("customizationType", 2);
  hats.customizeMainPanelObj->SetActive(true);
  hats.openCustomize();
  EXPECT_TRUE(hats.tabs[0]->activeSelf());
  prefs().setInt("sira2_bluepivot2", 5);  // a locked hat browsed: the screen's close settles nothing
  pick(2).closeCustomize();
  hats.closeScreen();
  // The flag, the tab and the preview go at once. The main panel stays on until the wait has
  // passed.
  EXPECT_FALSE(flag("blueCostimizeEnable"));
  EXPECT_FALSE(hats.tabs[0]->activeSelf());
  EXPECT_FALSE(hats.previewRoots[0]->activeSelf());
  seconds(0.35);
  EXPECT_FALSE(hats.customizeMainPanelObj->activeSelf());
  // Opened again while the close waits, the hat screen stays.
  hats.customizeMainPanelObj->SetActive(true);
  pick(3).closeCustomize();
  hats.closeScreen();
  // Reopening before the wait runs out must cancel the pending switch-off, or the screen would
  // vanish under the player.
  hats.openCustomize();
  seconds(0.35);
  EXPECT_TRUE(hats.customizeMainPanelObj->activeSelf());
  // A screen already away is left alone.
  hats.customizeMainPanelObj->SetActive(false);
  hats.closeScreen();
  seconds(0.35);
  EXPECT_FALSE(hats.customizeMainPanelObj->activeSelf());
}

TEST_F(Pickers, TheLockerControlRedrawsEverySlotAndPlayerThreeDecides) {
  LegacyPicker& hats = pick(1);
  const int hat = 9;  // locked, needs level 5
  struct Case {
    int redpivotBrowsed;
    bool badge;
  } cases[] = {{hat, true}, {0, false}};
  for (const Case& c : cases) {
    // Written again for each row so that both start alike. Bluepivot on hat 9 and redguard on 19
    // are locked in both rows, which leaves redpivot as the only difference.
    prefs().setInt("sira2_bluepivot2", hat);
    prefs().setInt("sira2_blueguard2", 3);
    prefs().setInt("sira2_redpivot2", c.redpivotBrowsed);
    prefs().setInt("sira2_redguard2", 19);
    hats.externalLockerControl();
    const int expected[] = {hat, 3, c.redpivotBrowsed, 19};
    // The redraw goes through browse steps, so each slot must come back to the item it had rather
    // than end one further.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(prefs().getInt(key(kKinds[1], k, true)), expected[k]);
    // The locked hats of bluepivot and redguard don't count: with redpivot on the owned hat 0,
    // both the badge and its buy button are off.
    EXPECT_EQ(hats.levelLockObj->activeSelf(), c.badge);
    EXPECT_EQ(hats.buyButtons[2]->activeSelf(), c.badge) << "the last browse step's buy state";
  }
}

TEST_F(Pickers, ThePanelSlidesInAndOut) {
  // The kit's slide panel, waiting out of sight.
  engine::GameObject* slide = engine::Find("BlueCustomizePanel");
  ASSERT_NE(slide, nullptr);
  EXPECT_NEAR(slide->transform()->localPosition().y, 1200, 1e-3);
  for (const Kind& kind : kKinds) {
    LegacyPicker& p = pick(kind.type);
    p.customizeMainPanelObj->SetActive(true);
    // Switched off first, so that finding it on after the slide in is the picker's doing.
    p.BackgroundBlue->SetActive(false);
    p.BlueCustomPanelIn();
    EXPECT_TRUE(flag("blueCostimizeEnable"));
    EXPECT_TRUE(p.BackgroundBlue->activeSelf());
    seconds(0.4);
    // The pickers move the same panel object, so each pass must bring it back to 1200 before the
    // next one starts.
    EXPECT_NEAR(slide->transform()->localPosition().y, 10, 1e-3) << kind.type;
    p.BlueCustomPanelOut();
    EXPECT_FALSE(flag("blueCostimizeEnable"));
    seconds(0.4);
    EXPECT_NEAR(slide->transform()->localPosition().y, 1200, 1e-3);
    EXPECT_FALSE(p.BackgroundBlue->activeSelf()) << "deactivated 0.3 s after the slide out began";
  }
}

// The shoe and glove pickers declare the fields their scenes bind though no operation reads them.
TEST_F(Pickers, TheShoeAndGlovePickersDeclareTheFieldsTheirScenesBind) {
  const char* names[] = {"dummybluepivot_", "dummyredguard_", "customizemainlabel", "customizemainlabel4",
                         "BackgroundRed", "blueColor", "redColor", "goldBarLabels", "oppFoundedForms1",
                         "oppFoundedForms2", "blueMenuPlayers", "yellowMenuPlayers", "sira2_redpivot"};
  for (int type : {2, 3}) {
    auto* small = dynamic_cast<game::SmallItemPicker*>(&pick(type));
    ASSERT_NE(small, nullptr) << type;
    const engine::TypeInfo* info = engine::TypeRegistry::find(std::string(game::kPickers[static_cast<std::size_t>(type)].name));
    ASSERT_NE(info, nullptr);
    for (const char* name : names) EXPECT_NE(info->findField(name), nullptr) << type << " " << name;
    // dump gives text, so the expected colour is put through ToString as well. The channels are
    // byte values divided by 255.
    EXPECT_EQ(info->findField("blueColor")->dump(*small), engine::ToString(engine::Color{52 / 255.0f, 164 / 255.0f, 201 / 255.0f, 1}));
    EXPECT_EQ(small->secondFigures[1]->name(), "dummyblueguard_") << "the kit binds the second figures";
    // The array counts from 0 and the object names from 1, so entry 3 is label 4.
    EXPECT_EQ(small->customizemainlabels[3]->name(), "customizemainlabel4");
  }
  EXPECT_EQ(engine::TypeRegistry::find("Customization_2")->findField("BackgroundRed"), nullptr)
      << "the hat picker declares only what its operations use";
}

TEST_F(Pickers, ThePerPlayerItemsShowOnTheUniformPreviewsWhenAllFourChose) {
  auto& uniforms = picker();
  struct Case {
    std::array<const char*, 4> glasses;  // "PlayerSelect<p>5"
    std::array<int, 4> shown;            // entry shown per player, -1 none
  } cases[] = {
      {{"3", "2", "1", "6"}, {1, 0, -1, 4}},
      {{"3", "2", "", "6"}, {-1, -1, -1, -1}},    // one player has no choice: nobody shows one
      {{"x", "9", "1", "2"}, {-1, -1, -1, 0}},    // not a number, no item 9: logged, none shown
  };
  for (const Case& c : cases) {
    // The key holds the one-based player number followed by the item category, so player 1's
    // glasses are under "PlayerSelect15".
    for (int p = 0; p < 4; ++p) prefs().setString("PlayerSelect" + std::to_string(p + 1) + "5", c.glasses[static_cast<std::size_t>(p)]);
    uniforms.newCust_ScreenUpdate();
    for (std::size_t p = 0; p < 4; ++p) {
      // A choice n shows entry n - 2: "2" gives 0, "6" gives 4, and "1" gives -1, which is
      // nothing. In the last row the unusable choices of players 1 and 2 don't stop player 4 from
      // showing entry 0.
      EXPECT_EQ(shownOf(uniforms.newCustGlasses[p]), c.shown[p]) << p;
      EXPECT_EQ(shownOf(uniforms.newCustOutfits[p]), -1);
    }
  }
  EXPECT_TRUE(log().containsError("has no item 9"));
  // Shoes show on both feet.
  for (int p = 1; p <= 4; ++p) prefs().setString("PlayerSelect" + std::to_string(p) + "6", "4");
  uniforms.newCust_ScreenUpdate2();
  // Choice "4" gives entry 2 by the same offset. The last player is checked, on the left and right
  // sets alike.
  EXPECT_EQ(shownOf(uniforms.newCustShoesLeft[3]), 2);
  EXPECT_EQ(shownOf(uniforms.newCustShoesRight[3]), 2);
}

}  // namespace
