// The per-player customization screen on the real menu scene: the defaults and the owned lists
// seeded once, the keys a choice writes, purchases through the level gate, the colour swap, every
// showing starting afresh, bad stored data; and a script from scene 0 that plays the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include <random>
#include <set>

#include "cosmetics/customization.h"
#include "cosmetics/customization_controller.h"
#include "menu/menu_controller.h"
#include "menu/menu_fixture.h"
#include "platform/ui_button.h"
#include "platform/ui_widget.h"
#include "scenes/customization_screen_kit.h"
#include "scenes/menu_shop_kit.h"
#include "support/script_run.h"

namespace {

using game::customizationType;
using game::MenuController;
using T = customizationType;

// The tests match this text against the error log, so it must stay letter for letter what
// ParseIdList logs, grammar included.
constexpr const char* kBadIdLine = "Input has an value that cannot be parsed to int. Check ID's";

// Players are counted from 1 in the helpers, the object names and the PlayerSelect keys, but from
// 0 in the screen's vectors: player(3) reads playerControllers[2]. The helpers go through mc_ and
// the scene, so openMenu() has to come first in a test.
class CustScreen : public menu_test::MenuTest {
 protected:
  // ASSERT_NE can be used only in a function that returns void, and on failure it leaves this
  // function alone: the calling test runs on.
  void openMenu() { ASSERT_NE(open(), nullptr); }
  game::CustomizationScreenController& screen() {
    return *mc_->CustomizationScreenController->GetComponent<game::CustomizationScreenController>();
  }
  // The uniform picker of the same scene. Tests set its lockStatus to steer what the screen seeds,
  // and read it to see what a purchase leaves alone.
  game::Customization& uniforms() { return *find("Scene")->GetComponent<game::Customization>(); }
  void show() { mc_->openNewCustomizationSystem(); }
  void hide() { mc_->openNewCustomizationSystemClose(); }
  game::CustomizationController& player(int p) { return *screen().playerControllers[static_cast<std::size_t>(p - 1)]; }
  // A reference has to be returned, so an unknown type records a failure and falls back to the
  // first category. Messages that follow such a failure concern the wrong category.
  game::CustomizationCategory& category(int p, T t) {
    for (const auto& c : player(p).categoryList)
      if (c->categoryType == t) return *c;
    ADD_FAILURE() << "player " << p << " has no category " << game::TypeNumber(t);
    return *player(p).categoryList.front();
  }
  // IDs start at 1. The lists are empty until the first show(), so an item can be looked up only
  // after it.
  game::CustomizationItem& item(int p, T t, int id) {
    game::CustomizationItem* it = category(p, t).findByID(id);
    EXPECT_NE(it, nullptr) << p << "/" << game::TypeNumber(t) << "/" << id;
    return *it;
  }
  // A tap on an item of player p's strip of type t, as the screen's controls do it.
  void tap(int p, T t, int id) {
    // The player goes first, because openSlider takes only a type and opens the strip of the
    // player then active. The screen stays on that player and type afterwards. An owned item is
    // chosen by the tap, a locked one goes through the purchase.
    screen().openPlayerSlider(player(p));
    screen().openSlider(t);
    item(p, t, id).buttonUse();
  }
  std::string text(const std::string& key) { return prefs().getString(key); }
  int number(const std::string& key) { return prefs().getInt(key); }
  engine::Color buttonTint(int p) {
    return screen().playerSelectionButtons[static_cast<std::size_t>(p - 1)]->color;
  }
};

// Palette channels are bytes divided by 255, so two different values lie at least 0.0039 apart. A
// tolerance of 0.00001 absorbs float rounding and still tells neighbouring shades apart.
bool Near(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
         std::abs(a.a - b.a) < 1e-5f;
}

// Parsing, key building and the palette need the engine and its log but no scene, so the menu is
// not loaded here.
class CustIdLists : public testing_support::EngineTest {};

TEST_F(CustIdLists, StoredListsReadTheirGoodPiecesAndWriteBackJoined) {
  // Pieces are cut at commas and a bad one is dropped without losing the rest. "1,2," ends in an
  // empty piece, the space spoils " 1" in " 1,2", and 99999999999 is beyond the int limit of
  // 2147483647. The empty string counts as one bad piece: no IDs, but a logged line.
  struct Case {
    const char* stored;
    std::vector<int> ids;
    bool logged;
  } cases[] = {{"", {}, true},            {"1,2,3,4", {1, 2, 3, 4}, false}, {"7", {7}, false},
               {"1,,3", {1, 3}, true},    {"1,2,", {1, 2}, true},           {" 1,2", {2}, true},
               {"1,x,12", {1, 12}, true}, {"99999999999,5", {5}, true}};
  for (const Case& c : cases) {
    // Without this an error line from an earlier case would satisfy a later one, and the cases
    // that expect no line would fail.
    log().clear();
    EXPECT_EQ(game::ParseIdList(c.stored), c.ids) << c.stored;
    EXPECT_EQ(log().containsError(kBadIdLine), c.logged) << c.stored;
  }
  // IDs are written in the order given, not sorted. An empty list becomes "", which ParseIdList
  // accepts as empty but reports as an error.
  EXPECT_EQ(game::CustomizationController::formatSetter({}), "");
  EXPECT_EQ(game::CustomizationController::formatSetter({1, 20, 3}), "1,20,3");
  // The selection key ends in the player number and then the type number, so 1 and precustoms (4)
  // give "14". The owned list key has the type alone, because what is owned is shared by all
  // players.
  EXPECT_EQ(game::PlayerSelectKey(1, T::precustoms), "PlayerSelect14");
  EXPECT_EQ(game::UnlockedListKey(T::shoes), "customization6");
  // The palette: ID k is row k - 1; outside 1..20 there is none.
  EXPECT_TRUE(Near(*game::CustomizationColorData::getColorData(1), {0, 130 / 255.0f, 1, 1}));
  EXPECT_TRUE(Near(*game::CustomizationColorData::getColorData(20), {0, 0, 0, 1}));
  for (int id : {0, 21, -3}) EXPECT_FALSE(game::CustomizationColorData::getColorData(id)) << id;
}

TEST_F(CustScreen, AFreshInstallWritesTheDefaultsAndShowsPlayerOneOnUniforms) {
  prefs().setInt("sira_redguard", 6);  // player 4's uniform, chosen in the legacy picker
  prefs().setInt("sira2_blueguard", 2);
  openMenu();
  show();
  // The legacy keys count uniforms and hats from 0, the screen's IDs from 1: 6 in sira_redguard
  // becomes "7" for player 4, and 2 in sira2_blueguard becomes "3" for player 2. Each player's
  // default colour is the player's own number, so the four start out different.
  for (auto [key, value] : {std::pair{"customization1", "1"}, std::pair{"customization2", "1"},
                            std::pair{"customization3", "1,2,3,4"}, std::pair{"customization4", "1"},
                            std::pair{"customization5", "1"}, std::pair{"customization6", "1"},
                            std::pair{"PlayerSelect41", "7"}, std::pair{"PlayerSelect22", "3"},
                            std::pair{"PlayerSelect11", "1"}, std::pair{"PlayerSelect33", "3"},
                            std::pair{"PlayerSelect13", "1"}, std::pair{"PlayerSelect14", "1"},
                            std::pair{"PlayerSelect46", "1"}})
    EXPECT_EQ(text(key), value) << key;
  EXPECT_EQ(screen().activePlayerID, 1);
  EXPECT_EQ(screen().activeType, T::forms);
  // The size is asserted because the next line indexes the list.
  ASSERT_EQ(screen().openSliders.size(), 1u);
  EXPECT_EQ(screen().openSliders[0]->name(), "custSlider_P1_T1");
  EXPECT_TRUE(screen().playerButtonIndicators[0]->activeSelf());
  EXPECT_FALSE(screen().playerButtonIndicators[1]->activeSelf());
  EXPECT_TRUE(screen().typeButtonIndicators[0]->activeSelf());
  // The owned first items carry no lock mark, the others do; the saved ones are marked.
  EXPECT_FALSE(item(1, T::forms, 1).lockStatus);
  EXPECT_TRUE(item(1, T::forms, 2).lockStatus);
  EXPECT_TRUE(item(1, T::forms, 1).selectUI->activeSelf());
  // Colour items show their palette colour at once; the player buttons wear the players' colours.
  for (int id : {1, 7, 20}) {
    auto* swatch = item(2, T::color, id).colorSprite.get();
    ASSERT_NE(swatch, nullptr);
    EXPECT_TRUE(Near(swatch->color, *game::CustomizationColorData::getColorData(id))) << id;
  }
  for (int p = 1; p <= 4; ++p)
    EXPECT_TRUE(Near(buttonTint(p), *game::CustomizationColorData::getColorData(p))) << p;
  EXPECT_TRUE(log().contains("New Cust Initing"));
}

// What counts is whether the key is present, not what it holds: an empty list is kept like any
// other value. The saved ID 12 also returns to the legacy key as index 11.
TEST_F(CustScreen, AKeyThatExistsIsNeverReplacedByADefault) {
  prefs().setString("customization4", "");
  prefs().setString("PlayerSelect21", "12");
  prefs().setString("customization3", "1,2,3,4,9");
  openMenu();
  show();
  EXPECT_EQ(text("customization4"), "");
  EXPECT_EQ(text("PlayerSelect21"), "12");
  EXPECT_EQ(text("customization3"), "1,2,3,4,9");
  EXPECT_EQ(number("sira_blueguard"), 11);  // the saved choice applied again
  EXPECT_TRUE(log().containsError(kBadIdLine));  // the empty list reads as no owned item, and says so
  // With no readable ID in the list even the first item is locked, although a fresh install owns
  // it.
  EXPECT_TRUE(item(1, T::precustoms, 1).lockStatus);
}

TEST_F(CustScreen, OwnedListsAreSeededOnceFromTheFirstSlotFlagsThenKeptApart) {
  prefs().setInt("FirstLogin_Hats", 1);
  // In these flags 0 means owned and 1 locked, and index i belongs to ID i + 1. Indexes 0 and 4
  // are owned here, which gives the list "1,5".
  for (int i = 0; i < 20; ++i) prefs().setInt("sapkalarLockStatusBluePivot" + std::to_string(i), i == 0 || i == 4 ? 0 : 1);
  openMenu();
  // The change falls between openMenu() and show(): the picker exists once the scene is open, and
  // the first showing writes the list. Index 5 adds ID 6 to the first uniform, hence "1,6".
  uniforms().lockStatus[0][5] = false;  // owned in the uniform picker's memory only
  uniforms().lockStatus[1][8] = false;  // another slot's flag is not read
  show();
  EXPECT_EQ(text("customization1"), "1,6");
  EXPECT_EQ(text("customization2"), "1,5");
  EXPECT_TRUE(std::any_of(log().lines().begin(), log().lines().end(), [](const auto& l) { return l.text == "1,5"; }))
      << "the seeded hats are logged";
  hide();
  // The key exists by now, so this unlock is not picked up. Seeding again would give "1,6,8".
  uniforms().lockStatus[0][7] = false;
  show();
  EXPECT_EQ(text("customization1"), "1,6");
  // An item bought here stays locked in the legacy pickers, and counts no legacy purchase.
  prefs().setInt("sonLevelDegeri", 10);
  // Level and gold are ample for both items, so each tap below is a purchase and not a refusal.
  prefs().setInt("currentGold_", 5000);
  tap(2, T::forms, 3);
  tap(4, T::hat, 2);
  // A bought ID is appended, so the list keeps the order of purchase: 3 stands after 6.
  EXPECT_EQ(text("customization1"), "1,6,3");
  EXPECT_EQ(text("customization2"), "1,5,2");
  // ID 3 is index 2 in the uniform picker, still locked there. The next two lines look at the
  // stored flags of the same uniform and of hat 2.
  EXPECT_TRUE(uniforms().lockStatus[0][2]);
  EXPECT_EQ(number("formalarLockStatusBlueGuard2"), 1);
  EXPECT_EQ(number("sapkalarLockStatusBluePivot1"), 1);
  EXPECT_EQ(number("customizeUniformBoughtCount"), 0);
}

TEST_F(CustScreen, EveryFlagLockedSeedsAnEmptyList) {
  openMenu();
  // One flag for each of the 40 uniforms, the first included, which is otherwise owned from the
  // start. The seeded list has nothing to name, and "" is what gets stored.
  uniforms().lockStatus[0].assign(40, true);
  show();
  EXPECT_EQ(text("customization1"), "");
  EXPECT_TRUE(log().containsError(kBadIdLine));  // read as the empty list it is
  EXPECT_TRUE(item(1, T::forms, 1).lockStatus);
  EXPECT_TRUE(item(1, T::forms, 1).selectUI->activeSelf());  // the saved uniform is still shown chosen
}

TEST_F(CustScreen, AChoiceWritesItsSelectionAndMirrorsUniformsAndHats) {
  // The items tapped below are owned beforehand, so each tap chooses at once. Otherwise the first
  // tap would try to buy the item and write no selection.
  prefs().setString("customization1", "1,5");
  prefs().setString("customization2", "1,7");
  prefs().setString("customization6", "1,3");
  openMenu();
  show();
  // A uniform or hat choice writes ID - 1 to both legacy keys of the player's slot, the applied
  // one and the browsed one ending in 2: uniform 5 of player 3 puts 4 in sira_redpivot and
  // sira_redpivot2. Precustoms and shoes have no legacy key listed, so those rows check only the
  // selection and the mark.
  struct Case {
    int player;
    T type;
    int id;
    std::vector<std::pair<const char*, int>> legacy;  // integer keys the choice writes
  } cases[] = {
      {3, T::forms, 5, {{"sira_redpivot", 4}, {"sira_redpivot2", 4}}},
      {2, T::hat, 1, {{"sira2_blueguard", 0}, {"sira2_blueguard2", 0}}},
      {4, T::hat, 7, {{"sira2_redguard", 6}, {"sira2_redguard2", 6}}},
      {1, T::precustoms, 1, {}},
      {4, T::shoes, 3, {}},
  };
  for (const Case& c : cases) {
    tap(c.player, c.type, c.id);
    EXPECT_EQ(text(game::PlayerSelectKey(c.player, c.type)), std::to_string(c.id)) << c.player;
    for (auto [key, value] : c.legacy) EXPECT_EQ(number(key), value) << key;
    // The mark moves to the chosen item alone.
    for (const auto& it : category(c.player, c.type).itemList)
      EXPECT_EQ(it->selectUI->activeSelf(), it->itemID == c.id) << c.player << "/" << it->itemID;
  }
  // The chosen uniform is on the legacy picker's previews.
  EXPECT_EQ(uniforms().counters[2]->GetComponentInChildren<engine::Label>(true)->text(), "5 / 40");
}

TEST_F(CustScreen, APurchasePaysThroughTheLevelGateAndSelectsNothing) {
  openMenu();
  show();
  // The cases below are built around 200 gold and level 2. These asserts stop the test if the
  // kit's figures move, before the gold amounts lose their meaning.
  const int price = scenes::CustomizationItemPrice(4, 3);
  const int level = scenes::CustomizationItemLevel(4, 3);
  ASSERT_EQ(price, 200);
  ASSERT_EQ(level, 2);
  // The rows build on one store and their order matters: the item must still be locked when the
  // third row pays. The level is tested before the gold, so level 1 with 1000 gold raises the
  // level panel, and 199 gold at level 2 falls one short.
  struct Case {
    int level, gold;
    bool paid;
    // A pointer to a member lets each row name the flag it expects to be raised. A null pointer
    // means that no flag is checked.
    bool MenuController::*panel;  // the gate panel that tells the player, or none
  } cases[] = {{1, 1000, false, &MenuController::inInsuffLevelOpenFlag},
               {2, 199, false, &MenuController::inClickGoldOpenFlag},
               {2, 200, true, nullptr}};
  for (const Case& c : cases) {
    // A flag raised by the row before would otherwise still be set and let this row pass without
    // its own panel.
    mc_->inInsuffLevelOpenFlag = mc_->inClickGoldOpenFlag = false;
    prefs().setInt("sonLevelDegeri", c.level);
    prefs().setInt("currentGold_", c.gold);
    tap(1, T::precustoms, 3);
    EXPECT_EQ(number("currentGold_"), c.paid ? c.gold - price : c.gold) << c.level << "/" << c.gold;
    EXPECT_EQ(text("customization4"), c.paid ? "1,3" : "1");
    EXPECT_EQ(item(1, T::precustoms, 3).lockStatus, !c.paid);
    EXPECT_EQ(item(1, T::precustoms, 3).lockUI->activeSelf(), !c.paid);
    if (c.panel) {
      EXPECT_TRUE(mc_->*c.panel) << c.level << "/" << c.gold;
    }
    EXPECT_EQ(text("PlayerSelect14"), "1");  // bought, not chosen
  }
  // The price labels show what is charged; another player finds the item owned.
  frames(1);  // the items' start
  // The labels get their text in the items' start, so they are read a frame later. Item 4 is one
  // step above item 3 in both figures: 300 gold and level 3.
  EXPECT_EQ(item(1, T::precustoms, 4).priceTexts[0]->GetComponent<engine::Label>()->text(), "300");
  EXPECT_EQ(item(1, T::precustoms, 4).levelTexts[0]->GetComponent<engine::Label>()->text(), "3");
  // The owned list has no player in its key, so player 1's purchase must show as unlocked on
  // player 2's strip too.
  screen().openPlayerSlider(player(2));
  screen().openSlider(T::precustoms);
  EXPECT_FALSE(item(2, T::precustoms, 3).lockStatus);
  // A further tap chooses it.
  tap(1, T::precustoms, 3);
  // The purchase left 0 gold, and the choice still goes through: choosing an owned item costs
  // nothing.
  EXPECT_EQ(text("PlayerSelect14"), "3");
  EXPECT_EQ(number("currentGold_"), 0);
}

TEST_F(CustScreen, TheScreenItemsCarryThePickersLevelsAndPrices) {
  // IDs count from 1 and the kit's tables from 0, so ID 40 is checked against entry 39. For hat 20
  // the integer division 19 / 2 gives 9, hence level 10, at 1900 gold. Colour 4 is the last free
  // one, and colour 5 starts the paid ones at 100.
  struct Case {
    int type, id, level, price, count;
  } cases[] = {{1, 1, scenes::UniformLevel(0), scenes::UniformPrice(0), 40},
               {1, 40, scenes::UniformLevel(39), scenes::UniformPrice(39), 40},
               {2, 20, 1 + 19 / 2, 100 * 19, 20},
               {3, 4, 1, 0, 20},
               {3, 5, 1, 100, 20},
               {5, 6, 5, 500, 6},
               {6, 2, 1, 100, 6}};
  openMenu();
  EXPECT_TRUE(category(3, T::forms).itemList.empty());  // the items are laid at the first showing
  show();
  for (const Case& c : cases) {
    auto t = static_cast<T>(c.type);
    game::CustomizationItem& it = item(3, t, c.id);
    EXPECT_EQ(it.levelTag, c.level) << c.type << "/" << c.id;
    EXPECT_EQ(it.priceTag, c.price) << c.type << "/" << c.id;
    EXPECT_EQ(category(3, t).itemList.size(), static_cast<std::size_t>(c.count));
    // The script test at the end taps items by these object names, so renaming them breaks it as
    // well.
    EXPECT_EQ(it.gameObject()->name(), "custItem_P3_T" + std::to_string(c.type) + "_" + std::to_string(c.id));
  }
}

TEST_F(CustScreen, AColourChoiceSwapsWithItsHolderAndRetintsTheButtons) {
  openMenu();
  show();
  // Colours 1 to 4 are owned by default, so this is a choice. Player 3 holds colour 3 and must
  // receive player 1's old colour 1 in exchange.
  tap(1, T::color, 3);
  EXPECT_EQ(text("PlayerSelect13"), "3");
  EXPECT_EQ(text("PlayerSelect33"), "1");
  EXPECT_TRUE(Near(buttonTint(1), *game::CustomizationColorData::getColorData(3)));
  EXPECT_TRUE(Near(buttonTint(3), *game::CustomizationColorData::getColorData(1)));
  // The type bar's background takes the active player's new colour at half opacity, while the
  // player's button shows it in full.
  engine::Color c3 = *game::CustomizationColorData::getColorData(3);
  EXPECT_TRUE(Near(screen().custTypeChangerBackgrounds[0]->color, {c3.r, c3.g, c3.b, 0.5f}));
  // The colour one already has changes nothing.
  tap(1, T::color, 3);
  for (auto [key, value] : {std::pair{"PlayerSelect13", "3"}, std::pair{"PlayerSelect23", "2"},
                            std::pair{"PlayerSelect33", "1"}, std::pair{"PlayerSelect43", "4"}})
    EXPECT_EQ(text(key), value) << key;
  // Over a fixed run of choices, bought colours among them, no two players share a colour.
  prefs().setString("customization3", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
  // The C++ standard fixes the output of mt19937 for a given seed, and the plain remainder keeps
  // it so. A standard distribution could give another run of choices with another library.
  std::mt19937 rng(1234);
  // The owned list was replaced while the screen was open, with no gold to buy anything. Colours
  // above 4 can be chosen only because ownership is read again after the first showing.
  for (int step = 0; step < 60; ++step) {
    const int p = 1 + static_cast<int>(rng() % 4);
    const int id = 1 + static_cast<int>(rng() % 20);
    tap(p, T::color, id);
    // A set drops duplicates, so four entries mean that all four players differ. This must hold
    // after every step, not just at the end.
    std::set<std::string> colours;
    for (int q = 1; q <= 4; ++q) colours.insert(text(game::PlayerSelectKey(q, T::color)));
    ASSERT_EQ(colours.size(), 4u) << "step " << step;
    EXPECT_EQ(text(game::PlayerSelectKey(p, T::color)), std::to_string(id));
  }
}

TEST_F(CustScreen, EachShowingStartsAtPlayerOneOnUniformsAndSavesEverySelectionAgain) {
  prefs().setString("customization1", "1,3");
  openMenu();
  show();
  tap(1, T::forms, 3);
  screen().openPlayerSlider(player(3));
  // The screen is left on another player and another type, so that a showing that merely resumed
  // would be noticed.
  screen().openSlider(T::hat);
  EXPECT_EQ(screen().openSliders[0]->name(), "custSlider_P3_T2");
  hide();
  EXPECT_TRUE(screen().openSliders.empty());
  EXPECT_FALSE(find("Scene") == nullptr);
  prefs().setInt("sira_bluepivot", 9);  // changed behind the screen's back
  prefs().setInt("sira_bluepivot2", 9);
  show();
  EXPECT_EQ(screen().activePlayerID, 1);
  EXPECT_EQ(screen().activeType, T::forms);
  ASSERT_EQ(screen().openSliders.size(), 1u);
  EXPECT_EQ(screen().openSliders[0]->name(), "custSlider_P1_T1");
  // The saved ID 3 is index 2. Showing the screen writes it over the 9 in both keys, so the
  // screen's own selection wins over the legacy one.
  EXPECT_EQ(number("sira_bluepivot"), 2);
  EXPECT_EQ(number("sira_bluepivot2"), 2);
  // The controls: a type choice moves the highlight; switching players keeps the type shown.
  ASSERT_TRUE(engine::SimulateClick(find("custType_5")));
  // Type 5 lights the indicator at index 4, and the other five must be off.
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(screen().typeButtonIndicators[k]->activeSelf(), k == 4) << k;
  ASSERT_TRUE(engine::SimulateClick(find("custPlayer_4")));
  ASSERT_EQ(screen().openSliders.size(), 1u);
  EXPECT_EQ(screen().openSliders[0]->name(), "custSlider_P4_T5");
  EXPECT_TRUE(screen().playerButtonIndicators[3]->activeSelf());
  EXPECT_FALSE(screen().playerButtonIndicators[0]->activeSelf());
}

TEST_F(CustScreen, TwoItemsOfOneIdAreSelectedInTurnAndTheLastKeepsTheMark) {
  prefs().setString("customization5", "1,2");
  prefs().setString("PlayerSelect15", "2");
  openMenu();
  show();
  // The first showing lays the items. It has to happen before an ID can be altered, and the screen
  // is closed so that the next showing runs the selection afresh.
  hide();
  auto& items = category(1, T::glasses).itemList;
  // The third item now shares ID 2 with the second. Each match takes the mark from the one before,
  // so the later of the two ends up with it.
  items[2]->itemID = 2;
  show();
  screen().openSlider(T::glasses);
  EXPECT_FALSE(items[1]->selectUI->activeSelf());
  EXPECT_TRUE(items[2]->selectUI->activeSelf());
  EXPECT_FALSE(items[2]->lockStatus);  // owned by its ID
  EXPECT_EQ(text("PlayerSelect15"), "2");
}

TEST_F(CustScreen, OnePlayerShowsTheBotsNamesOnTheOtherTabs) {
  for (int count : {1, 3}) {
    openMenu();
    prefs().setString("localUsername_Player1", "Ada");
    prefs().setString("localBotname_Player2", "Ivy");
    // The count and the names are stored before show(), which decides from them whether the other
    // tabs carry player names or bot names.
    prefs().setInt("playerCount", count);
    show();
    auto& names = screen().playerNameInputs;
    auto& bots = screen().botNameInputs;
    EXPECT_TRUE(names[0]->activeSelf());
    EXPECT_EQ(names[0]->GetComponent<engine::Label>()->text(), "Ada");
    // The loop starts at 1 because the first tab shows the player's own name whatever the count.
    for (std::size_t k = 1; k < 4; ++k) {
      EXPECT_EQ(names[k]->activeSelf(), count != 1) << count << "/" << k;
      EXPECT_EQ(bots[k]->activeSelf(), count == 1) << count << "/" << k;
    }
    if (count == 1) {
      // Index 2 is the tab of player 3, yet it shows localBotname_Player2: the bot's number is one
      // less than the player's.
      EXPECT_EQ(bots[2]->GetComponent<engine::Label>()->text(), "Ivy");
    }
    hide();
  }
}

TEST_F(CustScreen, BadStoredDataIsLoggedAndLosesNothing) {
  struct Case {
    const char* key;
    const char* stored;
    const char* line;  // the error line
  } cases[] = {{"customization4", "1,,3", kBadIdLine},
               {"customization5", "1,x2", kBadIdLine},
               {"PlayerSelect14", "x", "is no item ID"},
               {"PlayerSelect13", "25", "colour 25"}};
  for (const Case& c : cases) {
    log().clear();
    // Each row starts from an empty store, so the defaults fill the other keys and the row's key
    // is the one bad value.
    prefs().deleteAll();
    prefs().setString(c.key, c.stored);
    openMenu();
    show();
    EXPECT_TRUE(log().containsError(c.line)) << c.key;
    // The bad text stays in the store as it was. Loading reads around it and does not write a
    // repaired value back.
    EXPECT_EQ(text(c.key), c.stored) << c.key;
    hide();
  }
  // What survived of each: the good pieces are owned, nothing is chosen, the tint stays.
  prefs().deleteAll();
  prefs().setString("customization4", "1,,3");
  prefs().setString("PlayerSelect15", "x");
  prefs().setString("PlayerSelect13", "25");
  openMenu();
  show();
  // "1,,3" still yields 1 and 3, so item 3 is owned while item 2, which it does not name, stays
  // locked.
  EXPECT_FALSE(item(1, T::precustoms, 3).lockStatus);
  EXPECT_TRUE(item(1, T::precustoms, 2).lockStatus);
  for (const auto& it : category(1, T::glasses).itemList) EXPECT_FALSE(it->selectUI->activeSelf());
  // Colour 25 has no palette row, so the first button keeps its white. Player 2's default colour
  // is applied regardless.
  EXPECT_TRUE(Near(buttonTint(1), engine::Color::white()));
  EXPECT_TRUE(Near(buttonTint(2), *game::CustomizationColorData::getColorData(2)));
}

TEST_F(CustScreen, AStripListWithoutTheTypeOpensNothing) {
  openMenu();
  auto& strips = screen().playerSliders[1];
  // The strips lie in type order, so index 4 is type 5. The removal comes before show(), while the
  // menu is already built.
  strips.erase(strips.begin() + 4);  // player 2's glasses
  show();
  screen().openPlayerSlider(player(2));
  screen().openSlider(T::glasses);
  // The strip that was open is closed even though none replaces it, and the active type still
  // moves on to glasses.
  EXPECT_TRUE(screen().openSliders.empty());
  EXPECT_EQ(screen().activeType, T::glasses);
  EXPECT_TRUE(log().containsError("player 2 has no slider of type 5"));
  // Shoes have slid down to index 4 by the removal. The right strip opens all the same, so strips
  // are found by type and not by position.
  screen().openSlider(T::shoes);
  ASSERT_EQ(screen().openSliders.size(), 1u);
  EXPECT_EQ(screen().openSliders[0]->name(), "custSlider_P2_T6");
}

TEST(CustScreenRoad, AScriptOpensTheScreenSwitchesSelectsBuysAndSwapsColours) {
  // Player 3's first tap on hat 3 pays 200 of the 1000 gold and leaves PlayerSelect32 at 1; the
  // second sets it to 3 and sira2_redpivot to 2. The refused shoes leave customization6 at 1. Two
  // Escapes are needed, because the level panel lies over the screen and takes the first.
  const testing_support::ScriptRun run = testing_support::RunProgramScript(
      "custscreen", "frames 5\n"
          "pref set int currentGold_ 1000\npref set int sonLevelDegeri 3\n"
          "tap customizeButton\nwait 0.5\ntap tutorialHatsCloseButton\nwait 1\ntap openNewCustomizationButton\nwait 0.5\n"
          // Player 3's hats: hat 3 bought (level 2, 200 gold), then chosen.
          "tap custPlayer_3\ntap custType_2\ntap custItem_P3_T2_3\n"
          "pref get currentGold_\npref get customization2\npref get PlayerSelect32\n"
          "tap custItem_P3_T2_3\npref get sira2_redpivot\npref get PlayerSelect32\n"
          // Player 3 takes colour 1 from player 1.
          "tap custType_3\ntap custItem_P3_T3_1\npref get PlayerSelect13\npref get PlayerSelect33\n"
          // Player 2's shoes: too dear at level 3 for item 5 (level 4).
          "tap custPlayer_2\ntap custType_6\ntap custItem_P2_T6_5\npref get customization6\n"
          // The Back key closes the level panel, then the screen.
          "key Escape\nwait 0.5\nkey Escape\nwait 0.5\n"
          // Shown again: player 1 on the uniforms.
          "tap openNewCustomizationButton\nwait 0.5\ntap custItem_P1_T1_1\npref get sira_bluepivot\n");
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  // Each expected line includes its line end, so "= 1" cannot match a longer number such as 12.
  // The search ignores order, so the two PlayerSelect32 lines show that both values were printed,
  // not which came first.
  for (const char* line :
       {"pref currentGold_ = 800\n", "pref customization2 = 1,3\n", "pref PlayerSelect32 = 1\n",
        "pref sira2_redpivot = 2\n", "pref PlayerSelect32 = 3\n", "pref PlayerSelect13 = 3\n",
        "pref PlayerSelect33 = 1\n", "pref customization6 = 1\n", "pref sira_bluepivot = 0\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;
}

}  // namespace
