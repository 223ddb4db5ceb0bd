// The menu with its screens joined: the road played by a script through the program (settings,
// a map, a match-settings panel, the uniform picker, a Tanks match and back), and the menu's link
// to the screens beside its controller on "Scene".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <tuple>

#include "app/runner.h"
#include "core/float_array_pref.h"
#include "cosmetics/customization.h"
#include "menu/match_settings.h"
#include "menu/menu_components.h"
#include "menu/menu_controller.h"
#include "platform/tween_widget.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "progression/championship_mode.h"
#include "progression/level.h"
#include "progression/menu_economy.h"
#include "progression/tournament_mode.h"
#include "menu/menu_fixture.h"

namespace {

using game::MenuController;

// Runs the whole program in-process through app::Main with one script and reads the results back
// from the text it prints, so the test needs no scene fixture. The script keeps the order a player
// would: what is chosen before the match must still be stored after the match returns to the menu.
TEST(MenuRoad, AScriptWalksTheSettingsAMapThePickerAMatchAndBack) {
  // The seed is the same for all tests of one run, so it is the fixed prefix that keeps this
  // folder apart from those of the other script tests.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("partygame-menu-road-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // A run that was stopped half-way may have left its store here. With it the first-start keys,
  // the 50 gold and the played count of 1 would no longer hold.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string script = (dir / "road.script").string();
  // The stream is a temporary, closed at the end of this statement, so the script is complete on
  // disk before app::Main opens it.
  std::ofstream(script) << "frames 5\n"
                           // The first start's keys of the level and of the uniform picker.
                           "pref get sonLevelDegeri\npref get sonXpDegeri\npref get FirstLogin\n"
                           "pref get formalarLockStatusBluePivot0\npref get formalarLockStatusRedGuard39\n"
                           "press 5\nwait 1\npref get gameType\n"
                           // The settings panel: the effects switch twice.
                           "tap settingsButton\ntap effectsToggleButton\nwait 0.2\npref get effectToggleStatus\n"
                           "tap effectsToggleButton\nwait 0.2\ntap settingsCloseButton\nwait 0.5\n"
                           // The Tanks maps: map 1 chosen; map 3 costs more than the 50 gold.
                           "tap tankMapButton\nwait 0.4\ntap tankMap_1\npref get tankGameMap\n"
                           "tap tankMapLockBuy_3\nwait 0.4\nkey Escape\nwait 0.4\ntap tankMapSelectPanelClose\nwait 0.4\n"
                           // The Tanks settings: the second column, closed by the Back key.
                           "tap tankMatchSettingsButton\nwait 0.4\ntap setTankRotateButton\nwait 0.2\n"
                           "key Escape\nwait 0.5\n"
                           // Two players, the uniform picker browsed there and back, the match.
                           "tap STARTMATCH_MiniGames\nwait 0.5\ntap selectPlayer_2Button\nwait 1\n"
                           "tap bluepivotRight\npref get sira_bluepivot2\ntap bluepivotLeft\n"
                           "tap _1playerStartButton\nuntil-scene Tanks 3\nwait 4\nkey Z\nwait 12\n"
                           "tap menuButtonEndGame\nuntil-scene Menu 5\n"
                           "pref get playedGameCount\npref get tankGameMap\npref get sira_bluepivot\n"
                           "pref get effectToggleStatus\npref get currentGold_\npref get tankMap_3LockStatus\n";
  // The data folder is named but not created, so the program begins with an empty store and writes
  // its first-start keys.
  const std::string data = (dir / "data").string();
  // These pointers reach into `data` and `script`, which must stay alive and unchanged until
  // app::Main returns. The 5 passed to it is the length of this array.
  const char* argv[] = {"partygame", "--data-dir", data.c_str(), "--script", script.c_str()};
  std::ostringstream out, err;
  const int code = app::Main(5, argv, out, err);
  // The folder can go before the checks because they read the two string streams and nothing on
  // disk. Removing it here clears it when a check fails as well.
  std::filesystem::remove_all(dir);
  EXPECT_EQ(code, 0) << out.str() << err.str();
  // Each text is looked for anywhere in the output, so the order is not checked. The effects
  // switch is expected both ways: 1 is printed after its first tap, 0 by the last read, after the
  // second tap. The gold is 75 at the end, 25 more than the 50 that could not buy map 3, whose
  // lock therefore still reads 1.
  for (const char* line : {"pref sonLevelDegeri = 1\n", "pref sonXpDegeri = 0.25\n", "pref FirstLogin = 1\n",
                           "pref formalarLockStatusBluePivot0 = 0\n", "pref formalarLockStatusRedGuard39 = 1\n",
                           "pref gameType = Tanks\n", "pref effectToggleStatus = 1\n", "pref tankGameMap = 1\n",
                           "ye2", "pref sira_bluepivot2 = 1\n", "pref playedGameCount = 1\n",
                           "pref sira_bluepivot = 0\n", "pref effectToggleStatus = 0\n", "pref currentGold_ = 75\n",
                           "pref tankMap_3LockStatus = 1\n"})
    EXPECT_NE(out.str().find(line), std::string::npos) << line << "\n" << out.str();
  // The script must also run without an error line; a zero exit code alone would not show one.
  EXPECT_EQ(err.str().find("error"), std::string::npos) << err.str();
}

// Plants a file that is no database under the store's name and expects the program to keep it
// under another name, start with a new store and still reach the menu with exit code 0.
TEST(MenuRoad, ACorruptStoreIsMovedAsideAndTheMenuStartsAfresh) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("partygame-menu-corrupt-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  // Unlike in the script test above, the data folder is made here, because the bad file must lie
  // in it before the program opens its store.
  std::filesystem::create_directories(dir / "data");
  // A SQLite file begins with a fixed header, which this text lacks, so opening it as a database
  // has to fail.
  std::ofstream(dir / "data" / "prefs.sqlite3") << "this is not a database, only some text that is long enough";
  const std::string script = (dir / "s.script").string();
  // Both keys are read without being set by the script, so the values expected below can come only
  // from the menu's own start on the new store.
  std::ofstream(script) << "frames 3\nexpect-scene Menu\npref get gameType\npref get ver_1_9_9_9\n";
  const std::string data = (dir / "data").string();
  const char* argv[] = {"partygame", "--data-dir", data.c_str(), "--script", script.c_str()};
  std::ostringstream out, err;
  const int code = app::Main(5, argv, out, err);
  // Looks for the renamed file by the start of its name, since what follows "bad-" is not fixed by
  // this test. The folder can hold other files too, so one match among the entries is enough. This
  // has to run before the folder is removed.
  bool movedAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "data"))
    movedAside = movedAside || entry.path().filename().string().starts_with("prefs.sqlite3.bad-");
  std::filesystem::remove_all(dir);
  // A corrupt store is reported on the error stream but does not count as a failure of the
  // program.
  EXPECT_EQ(code, 0) << out.str() << err.str();
  EXPECT_TRUE(movedAside);
  EXPECT_NE(out.str().find("pref gameType = Sumos\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("pref ver_1_9_9_9 = 1\n"), std::string::npos) << out.str();
  EXPECT_FALSE(err.str().empty());  // the store's line
}

// Fixture for the tests that join the menu's controller with the screens that stand beside it on
// the "Scene" object.
class MenuJoin : public menu_test::MenuTest {
 protected:
  // Looks the component up afresh at each call and dereferences it unchecked, so the scene must be
  // open and must hold a C. A reference taken from it belongs to the scene loaded at that moment:
  // after another open() it has to be fetched again, as the mode-button test does inside its loop.
  template <class C>
  C& on() {
    return *find("Scene")->GetComponent<C>();
  }
};

TEST_F(MenuJoin, SceneHoldsTheControllerAndEveryScreenBesideIt) {
  ASSERT_NE(open(), nullptr);
  engine::GameObject* scene = engine::Find("Scene");
  // The components are compared by their registered type name, so a class that is renamed or no
  // longer attached to "Scene" shows up here by name and not as a null pointer in a later test.
  for (const char* type : {"MenuController", "MenuMatchSettings", "MenuEconomy", "Level", "Customization",
                           "Customization_2", "Customization_3", "Customization_4", "ChampionshipMode",
                           "TournamentMode", "AdManager_RewardedVideo", "AdManager_Video"}) {
    bool found = false;
    for (const auto& c : scene->components()) found = found || c->type().name == type;
    EXPECT_TRUE(found) << type;
  }
  // The controller is the screens' menu: no stand-in was needed.
  EXPECT_EQ(scene->GetComponent<game::MenuStandIn>(), nullptr);
  // The cast turns the controller into its MenuLink base, so the comparison is between pointers of
  // one type. It proves that the screens find this very controller when they ask for their menu.
  EXPECT_EQ(game::FindMenuLink(*scene), static_cast<game::MenuLink*>(mc_));
  EXPECT_EQ(game::MenuPickerOf(*scene, 0), static_cast<game::MenuPicker*>(&on<game::Customization>()));
  // An unknown flag name gives null, so a mistyped name can be told from a flag that is false.
  EXPECT_EQ(mc_->menuFlag("noSuchFlag"), nullptr);
}

// Opens one panel after another through the component that owns it and checks the flag on the
// controller. This is the link that lets a single Back handler close panels belonging to different
// components.
TEST_F(MenuJoin, TheScreensSetTheControllersFlagsAndTheBackKeyClosesTheirPanels) {
  ASSERT_NE(open(), nullptr);
  // Picks game 5, which is Tanks, before the tank panels are opened; the 0.6 s give the coroutine
  // time to finish.
  mc_->StartCoroutine("selectGameNum", engine::MethodArg(5));
  seconds(0.6);
  auto& settings = on<game::MenuMatchSettings>();
  auto& economy = on<game::MenuEconomy>();
  struct Case {
    const char* what;
    std::function<void()> open;
    // A pointer to member lets one loop read a different flag of the same controller for each
    // case.
    bool MenuController::*flag;
  };
  const Case cases[] = {
      {"tank map", [&] { settings.tankMapPanelOpen(); }, &MenuController::tankMapSelectOpenFlag},
      {"tank settings", [&] { settings.TankMatchSettingsPanelOpen(); }, &MenuController::tankMatchSettingsPanelOpenFlag},
      {"settings help", [&] { settings.infoMatchSettingsPanelOpen(); }, &MenuController::infoMatchSettingsOpenFlag},
      {"get gold", [&] { economy.inGoldPanelOpen(); }, &MenuController::inClickGoldOpenFlag},
      {"experience", [&] { economy.inXpPanelOpen(); }, &MenuController::inClickXpOpenFlag},
      {"cups", [&] { economy.openCupsModeScreen(); }, &MenuController::cupsOpenFlag},
      {"tournament tier", [&] { mc_->tournamentModePanelIn(); }, &MenuController::tournamentModePanelOpenFlag},
      {"fixture", [&] { mc_->FixturStarting(); }, &MenuController::inFixtureOpenFlag},
      {"championship", [&] { mc_->championShipPanelOpen(); }, &MenuController::championShipModeOpenFlag},
  };
  for (const Case& c : cases) {
    c.open();
    EXPECT_TRUE(mc_->*c.flag) << c.what;
    // back() runs a single frame, so the flag must fall in the frame that sees the key, not at the
    // end of the closing animation. The quit flag staying false shows that the panel used up the
    // key press.
    back();
    EXPECT_FALSE(mc_->*c.flag) << c.what;
    EXPECT_FALSE(mc_->quitFlag) << c.what;
    // Gives the closing panel time to finish before the next case opens another one on the same
    // screen.
    seconds(0.35);
  }
  // The insufficient-level panel's close leads to the level detail, as its own button does.
  economy.inInsuffLevelPanelOpen();
  back();
  EXPECT_FALSE(mc_->inInsuffLevelOpenFlag);
  EXPECT_TRUE(mc_->levelExpandedOpenFlag);
  // The first press only swapped the insufficient-level panel for the level detail, so a second is
  // needed to close that one.
  back();
  EXPECT_FALSE(mc_->levelExpandedOpenFlag);
}

TEST_F(MenuJoin, TheSetUpMarksEverySliderAndShowsTheFirstColumnOfThePickedGame) {
  // These keys are written before open() because the set-up under test runs during the menu's
  // start; written later they would not affect it.
  engine::Preferences& p = eng().prefs();
  p.setString("gameType", "Combat");
  p.setInt("menuFirstRunIcinBirKezCalisanPref", 1);
  // A lock status of 1 means locked and 0 means bought, so the first Combat column must come up
  // with its lock showing.
  p.setInt("combatSettings_1LockStatus", 1);
  ASSERT_NE(open(), nullptr);
  auto& settings = on<game::MenuMatchSettings>();
  // The labels are children of the slider's bar and share their names from bar to bar, so they are
  // looked up under the bar and not by a scene-wide search.
  auto labelOf = [](engine::GameObject* bar, const char* name) {
    return bar->transform()->Find(name)->gameObject()->GetComponent<engine::Label>();
  };
  // Columns count from 0 and players from 1, as barOf expects. The walk covers the columns of all
  // games, including those whose rows are hidden.
  for (std::size_t c = 0; c < game::kSettingsColumns.size(); ++c)
    for (int player = 1; player <= 4; ++player) {
      engine::GameObject* bar = settings.barOf(c, player);
      ASSERT_NE(bar, nullptr);
      // White is the marked label and the dimmed colour an unmarked one, so this pair says that
      // the slider stands at its normal setting.
      EXPECT_EQ(labelOf(bar, "normalText")->color, engine::Color::white()) << c << " " << player;
      EXPECT_EQ(labelOf(bar, "fastText")->color, game::kSettingsLabelDimmed) << c << " " << player;
    }
  // The picked game's first column is up with its lock; the other games' rows are down.
  EXPECT_TRUE(settings.setCombatSpeed[0]->activeSelf());
  EXPECT_FALSE(settings.setCombatRotate[0]->activeSelf());
  EXPECT_FALSE(settings.setTankSpeed[0]->activeSelf());
  EXPECT_TRUE(settings.combatSettings_LockObjects[0]->activeSelf());
  // 3 is the scale of the chosen column's button; an unchosen one stands at 2.75, as the test of
  // tapped buttons below shows for Tanks.
  EXPECT_FLOAT_EQ(settings.setCombatSpeedButton->transform()->localScale().x, 3.0f);
}

TEST_F(MenuJoin, ThePickerOpeningsReachTheRealPickers) {
  ASSERT_NE(open(), nullptr);
  auto& uniforms = on<game::Customization>();
  mc_->startGameFULL();
  mc_->SelectPlayerCount("3");
  // The picker opens a little after the count is chosen; checked at once, its flag and panel could
  // still be down.
  seconds(0.35);
  EXPECT_TRUE(mc_->blueCostimizeEnable);
  EXPECT_EQ(uniforms.currentStartStatus, "1");
  EXPECT_TRUE(uniforms.customizeMainPanelObj->activeSelf());
  EXPECT_TRUE(uniforms.changeArrows[0]->activeSelf());
  // The array counts from 0, so index 2 is the third player and index 3 the fourth. With three
  // players chosen the third is shown and the fourth is not.
  EXPECT_TRUE(uniforms.playerLocalCustObjs[2]->activeSelf());
  EXPECT_FALSE(uniforms.playerLocalCustObjs[3]->activeSelf());
  EXPECT_TRUE(engine::Find("startNormalLabel") != nullptr);
  // The bot-difficulty ticks of the picker screen show for one player only.
  EXPECT_FALSE(mc_->botStatusTicks[9]->activeSelf());
  // Type switch 3 closes the uniform picker and opens the hat picker under type 2; Back closes
  // it through the third picker, which leads back to nothing on the way to a match.
  mc_->spcToCustNumExecute_3();
  EXPECT_EQ(eng().prefs().getInt("customizationType"), 2);
  EXPECT_TRUE(mc_->blueCostimizeEnable);
  EXPECT_EQ(on<game::Customization_2>().currentStartStatus, "1");
  // The uniform picker's close runs on, but the panel it shares with the hat picker, opened again
  // in the same call, stays.
  seconds(0.4);
  EXPECT_TRUE(on<game::Customization_2>().customizeMainPanelObj->activeSelf());
  EXPECT_TRUE(mc_->blueCostimizeEnable);
  back();
  // The flag falls with the key press, while the check of the player-count panel waits 0.4 s more,
  // so that a panel reopened by the end of the closing would be caught.
  EXPECT_FALSE(mc_->blueCostimizeEnable);
  seconds(0.4);
  EXPECT_FALSE(mc_->playerCountPanelOpenFlag);
  // A bare picker type logs and opens nothing.
  eng().prefs().setInt("customizationType", 7);
  mc_->closeCurrentPicker();
  EXPECT_TRUE(log().containsError("\"customizationType\" 7 is no picker"));
}

// Follows one wallet and one experience value through the controller: 500 gold less a fee of 100
// is 400, and 60 more make 460; the first start's 0.25 experience and another 0.25 make 0.5, shown
// as 50/100.
TEST_F(MenuJoin, TheControllersEconomyEntriesReachTheEconomy) {
  ASSERT_NE(open(), nullptr);
  engine::Preferences& p = eng().prefs();
  p.setInt("sonLevelDegeri", 3);
  p.setInt("currentGold_", 500);
  // Level 3 is below the required 5, so the call refuses, opens the insufficient-level panel and
  // takes nothing. Had it charged 100, the 400 checked after the next call would be 300.
  EXPECT_FALSE(mc_->checkLevel(5, 100));
  EXPECT_TRUE(mc_->inInsuffLevelOpenFlag);
  // A level equal to the required one is enough, and the fee is taken in the same call.
  EXPECT_TRUE(mc_->checkLevel(3, 100));
  EXPECT_EQ(p.getInt("currentGold_"), 400);
  mc_->goldVerExternal(60);
  mc_->xpVerExternal(0.25f);
  // The totals are read after a short wait, not straight after the two calls.
  seconds(0.3);
  EXPECT_EQ(p.getInt("currentGold_"), 460);
  EXPECT_FLOAT_EQ(p.getFloat("sonXpDegeri"), 0.5f);
  // Every display set follows, those on closed panels too (set 2 stands on the experience panel).
  auto& level = on<game::Level>();
  EXPECT_EQ(level.levelXpAmounth->text(), "50/100");
  EXPECT_EQ(level.levelXpAmounths[1]->text(), "50/100");
  // With one player the picker screen's bot ticks show.
  mc_->startGameFULL();
  mc_->SelectPlayerCount("1");
  seconds(0.35);
  EXPECT_TRUE(mc_->botStatusTicks[9]->activeSelf());
  EXPECT_TRUE(mc_->botStatusTicks[10]->activeSelf());
}

TEST_F(MenuJoin, ACorruptSettingsListReadsTheMiddleAndIsWrittenWholeAgain) {
  engine::Preferences& p = eng().prefs();
  p.setInt("menuFirstRunIcinBirKezCalisanPref", 1);
  p.setString("tankForwardSpeed", "AAAA");  // three bytes: no whole float
  p.setString("gameType", "Tanks");
  ASSERT_NE(open(), nullptr);
  // The bad list is noticed during the menu's start, before its panel is opened, and is logged
  // without stopping the start.
  EXPECT_TRUE(log().containsError("Corrupt preference file for tankForwardSpeed"));
  auto& settings = on<game::MenuMatchSettings>();
  settings.TankMatchSettingsPanelOpen();
  // One unreadable list serves all four players, so each of them falls back to the middle, 0.5.
  for (int player = 1; player <= 4; ++player)
    EXPECT_FLOAT_EQ(settings.barOf(0, player)->GetComponent<engine::Slider>()->value(), 0.5f) << player;
  // Moving one slider must store the whole list again. Player 2 is index 1, so 0.9 lands in the
  // second place and the other three are written with the 0.5 they fell back to; the stored text
  // is then readable again.
  settings.barOf(0, 2)->GetComponent<engine::Slider>()->setValue(0.9f, engine::Notify::Always);
  EXPECT_EQ(game::readFloatArray("tankForwardSpeed"), (std::vector<float>{0.5f, 0.9f, 0.5f, 0.5f}));
}

// A tap does two things to a button's scale: the press effect shrinks or grows it and then
// returns, and the button's operation sets a new scale. The return must end on the new scale, not
// on the one the button had when it was pressed.
TEST_F(MenuJoin, ATappedButtonKeepsTheScaleItsOperationGivesIt) {
  ASSERT_NE(open(), nullptr);
  mc_->selectGame(find("5"));  // Tanks
  seconds(1.0);
  auto& settings = on<game::MenuMatchSettings>();
  struct Case {
    const char* button;
    std::function<void()> open;
    float scale;  // after its tap, the press effect's return included
    // A neighbour that was not tapped, which must stand at the unchosen scale; it shows that the
    // choice marks a single button.
    const char* other;
    float otherScale;
  };
  const Case cases[] = {
      {"tankMap_2", [&] { settings.tankMapPanelOpen(); }, 3.18f, "tankMap_1", 3.0f},
      {"setTankRotateButton", [&] { settings.TankMatchSettingsPanelOpen(); }, 3.0f, "setTankSpeedButton", 2.75f},
      {"selectPlayer_3Button", [&] { mc_->startGameFULL(); }, 3.35f, "selectPlayer_2Button", 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    c.open();
    // The panel has to be open before the tap, and its own opening must not be mistaken for the
    // press effect.
    seconds(0.4);
    ASSERT_NE(find(c.button), nullptr);
    eng().input().queueTap(find(c.button));
    seconds(0.25);  // short of the picker the player count opens
    EXPECT_FLOAT_EQ(find(c.button)->transform()->localScale().x, c.scale);
    ASSERT_NE(find(c.other), nullptr);
    EXPECT_FLOAT_EQ(find(c.other)->transform()->localScale().x, c.otherScale);
    back();
    seconds(0.4);
  }
}

TEST_F(MenuJoin, ThePerPlayerScreenOpensAndClosesOverEitherScreen) {
  ASSERT_NE(open(), nullptr);
  auto& uniforms = on<game::Customization>();
  struct Case {
    bool matchStart;  // reached on the way to a match
    bool adsFree;
  };
  // The screen can be reached from two places, and which no-adverts button it hides depends on
  // that. From the match-start screen it hides newCust_DisNoAds, from the main menu
  // newCust_DisNoAds_MainMenu. Once adverts are removed, as in the third case, both are left as
  // they were.
  for (const Case& c : {Case{true, false}, Case{false, false}, Case{false, true}}) {
    eng().prefs().setInt("adsFree", c.adsFree ? 1 : 0);
    // Whether this object is active is what tells the two ways in apart, so the test sets it
    // directly and does not walk through the menu.
    mc_->STARTMATCH_MiniGamesSingle->SetActive(c.matchStart);
    // Both buttons and the picker's panel are switched on first, so that a later inactive state
    // can only come from the opening.
    mc_->newCust_DisNoAds->SetActive(true);
    mc_->newCust_DisNoAds_MainMenu->SetActive(true);
    uniforms.customizeMainPanelObj->SetActive(true);
    mc_->openNewCustomizationSystem();
    EXPECT_TRUE(mc_->newCustomizationPanelFlag);
    EXPECT_TRUE(mc_->CustomizationScreenController->activeSelf());
    EXPECT_TRUE(mc_->NewCust_Canvas->activeSelf());
    EXPECT_FALSE(uniforms.customizeMainPanelObj->activeSelf());
    EXPECT_EQ(mc_->newCust_DisNoAds->activeSelf(), !(c.matchStart && !c.adsFree));
    EXPECT_EQ(mc_->newCust_DisNoAds_MainMenu->activeSelf(), !(!c.matchStart && !c.adsFree));
    if (c.matchStart) {
      // The start button is hidden by sending its pulse to scale 0, not by deactivating it. The
      // target is checked here because the tween has had no frame to run yet.
      auto* pulse = engine::Find("STARTMATCH_MiniGames")->GetComponent<engine::TweenScale>();
      EXPECT_EQ(pulse->to, (engine::Vector3{0, 0, 0}));
      EXPECT_FALSE(mc_->STARTMATCH_MiniGamesMulti->activeSelf());
    }
    back();  // the Back key closes it
    EXPECT_FALSE(mc_->newCustomizationPanelFlag);
    EXPECT_FALSE(mc_->CustomizationScreenController->activeSelf());
    EXPECT_FALSE(mc_->NewCust_Canvas->activeSelf());
    EXPECT_FALSE(mc_->newCustomizationPanel->activeSelf());
    // Closing brings the picker's panel and both no-adverts buttons back, whichever of them the
    // opening had hidden.
    EXPECT_TRUE(uniforms.customizeMainPanelObj->activeSelf());
    EXPECT_TRUE(mc_->newCust_DisNoAds->activeSelf());
    EXPECT_TRUE(mc_->newCust_DisNoAds_MainMenu->activeSelf());
    if (c.matchStart) {
      auto* pulse = engine::Find("STARTMATCH_MiniGames")->GetComponent<engine::TweenScale>();
      EXPECT_EQ(pulse->to, (engine::Vector3{3.1f, 3.1f, 3.1f}));
      EXPECT_TRUE(mc_->STARTMATCH_MiniGamesMulti->activeSelf());
    }
  }
}

TEST_F(MenuJoin, TheStartButtonPulsesOnAfterATapAndThePerPlayerScreenShrinksIt) {
  ASSERT_NE(open(), nullptr);
  mc_->selectGame(find("5"));  // Tanks: the match-start screen
  seconds(1.0);
  engine::GameObject* start = find("STARTMATCH_MiniGames");
  ASSERT_NE(start, nullptr);
  // The lowest and highest scale of the button over 1.5 s, longer than a leg of its pulse.
  auto range = [&] {
    // The bounds start far outside any real scale, so the first frame replaces both. 90 frames for
    // 1.5 s means 60 frames a second; a window shorter than a leg of the pulse could miss its
    // highest or lowest point.
    float lo = 1e9f, hi = -1e9f;
    for (int f = 0; f < 90; ++f) {
      frames(1);
      lo = std::min(lo, start->transform()->localScale().x);
      hi = std::max(hi, start->transform()->localScale().x);
    }
    return std::pair{lo, hi};
  };
  eng().input().queueTap(start);  // pressed and let go: the player-count panel opens
  seconds(0.5);
  auto [lo, hi] = range();
  EXPECT_NEAR(lo, 3.0f, 0.01f);
  EXPECT_NEAR(hi, 3.1f, 0.01f) << "the pulse goes on after the press";
  // The face must be back at scale one after the press; a leftover there would change the drawn
  // size even with the pulse correct.
  ASSERT_NE(find("STARTMATCH_MiniGamesFace"), nullptr);
  EXPECT_EQ(find("STARTMATCH_MiniGamesFace")->transform()->localScale(), engine::Vector3::one());

  // The per-player screen over the match-start screen shrinks it to nothing; its close gives the
  // pulse back.
  mc_->openNewCustomizationSystem();
  std::tie(lo, hi) = range();
  // `hi` is the greatest of 90 samples, so 0 means that the button was already gone in the first
  // frame after the opening and never came back during the window.
  EXPECT_EQ(hi, 0.0f);
  back();
  std::tie(lo, hi) = range();
  EXPECT_NEAR(lo, 3.0f, 0.01f);
  EXPECT_NEAR(hi, 3.1f, 0.01f);
}

TEST_F(MenuJoin, AChampionshipOfChosenGamesGoesFromTheCountToTheCarousel) {
  ASSERT_NE(open(), nullptr);
  auto& championship = on<game::ChampionshipMode>();
  // The mode is stored directly, without its button, which leaves the path from the player count
  // onwards as the thing tested.
  eng().prefs().setInt("championshipMode", 2);
  mc_->championShipPanelOpen();
  mc_->PlayerCountPanelOpen();
  mc_->SelectPlayerCount("2");
  // The count's close reopens the mode panel, which the choice closes again at once.
  EXPECT_FALSE(mc_->championShipModeOpenFlag);
  EXPECT_EQ(eng().prefs().getInt("championShipSelectableGamesMode"), 1);
  seconds(0.4);
  EXPECT_FALSE(championship.championShipModePanel->activeSelf());
  EXPECT_TRUE(mc_->blueCostimizeEnable);
  engine::ScrollBar* bar = mc_->mainGamesScrollBar_->GetComponent<engine::ScrollBar>();
  // Moves the carousel away from its start, so that the 0 checked at the end proves a scroll back
  // and not a bar that never moved.
  bar->setValue(0.8f);
  // In an ordinary game this call leads to the match. With chosen games still to be picked it must
  // close the pickers and return to the carousel, which is why the scene is still "Menu" at the
  // end.
  mc_->startGameFULL2();
  seconds(0.6);
  EXPECT_FALSE(mc_->blueCostimizeEnable);
  EXPECT_FALSE(mc_->playerCountPanelOpenFlag);
  EXPECT_FALSE(mc_->championShipModeOpenFlag);
  EXPECT_FALSE(mc_->tournamentModeButton->activeSelf());
  EXPECT_TRUE(mc_->championShipMode_ResetGamesButton->activeSelf());
  EXPECT_TRUE(mc_->championShipMode_SelectableSelectGamesText->activeSelf());
  // The scroll takes its own time after the panels have closed, so it gets a second wait.
  seconds(0.6);
  EXPECT_FLOAT_EQ(bar->value(), 0.0f);
  EXPECT_EQ(eng().scenes().activeSceneName(), "Menu");
}

TEST_F(MenuJoin, TheModeButtonsStoreTheModeAndOpenThePlayerCount) {
  struct Case {
    const char* button;
    int mode, games;
  };
  for (const Case c : {Case{"Cs_1_Random", 1, 3}, Case{"Cs_2_Selectable", 2, 5}}) {
    SCOPED_TRACE(c.button);
    // The menu is loaded anew for each mode. The first turn leaves mode 1 stored, yet the second
    // expects 0 before its tap, so this also relies on the menu's start clearing a championship.
    ASSERT_NE(open(), nullptr);
    auto& championship = on<game::ChampionshipMode>();
    // Closed panel: the mode button does nothing.
    championship.CallMethod(c.button);
    EXPECT_EQ(eng().prefs().getInt("championshipMode"), 0);
    eng().input().queueTap(find("championShipUIButtonObj"));
    frames(1);
    ASSERT_TRUE(mc_->championShipModeOpenFlag);
    eng().input().queueTap(find(c.button));
    frames(1);
    // Mode 1 stands for three random games and mode 2 for five chosen ones; the count stored here
    // is what the later games count down from.
    EXPECT_EQ(eng().prefs().getInt("championshipMode"), c.mode);
    EXPECT_EQ(eng().prefs().getInt("championshipMode_GameCount"), c.games);
    EXPECT_EQ(eng().prefs().getInt("cameLocalGamePlay"), 1);
    EXPECT_FALSE(mc_->championShipModeOpenFlag);
    EXPECT_TRUE(mc_->playerCountPanelOpenFlag);
  }
  // The mode panel's close button ends the championship.
  mc_->championShipPanelOpen();
  on<game::ChampionshipMode>().championShipClose2();
  EXPECT_EQ(eng().prefs().getInt("championshipMode"), 0);
  EXPECT_EQ(eng().prefs().getInt("championshipMode_GameCount"), 0);
}

TEST_F(MenuJoin, AFinishedChoiceOfFiveGamesLoadsTheFirst) {
  ASSERT_NE(open(), nullptr);
  eng().prefs().setInt("championshipMode", 2);
  eng().prefs().setInt("championShipSelectableGamesMode", 1);
  // The order of the taps is the order of play: tile 5, Tanks, comes first, and 13 is the fourth,
  // which is why championShip_Game4_Id must hold 13.
  for (const char* tile : {"5", "1", "4", "13", "11"}) mc_->selectGame(engine::Find(tile));
  EXPECT_TRUE(mc_->championShipModeSelectableGamesOpenFlag);
  seconds(1.4);
  // The five copies stand in the chosen-games panel, not in the carousel.
  auto& championship = on<game::ChampionshipMode>();
  for (const auto& slot : championship.selectableGameList) {
    // One child per slot: none would mean a copy that never arrived, two a copy placed twice. The
    // childCount check also guards the GetChild(0) that follows.
    ASSERT_EQ(slot->transform()->childCount(), 1);
    EXPECT_EQ(slot->transform()->GetChild(0)->gameObject()->GetComponent<game::H_ScrollListMenu>(), nullptr);
  }
  // rfind with position 0 tests only the start of the name, so this holds when the copy's name
  // carries something after the tile's "5".
  EXPECT_EQ(championship.selectableGameList[0]->transform()->GetChild(0)->gameObject()->name().rfind("5", 0), 0u);
  // With the 1.4 s above this makes 4 s after the fifth choice, by which time the first game must
  // be loaded.
  seconds(2.6);  // the five shown one by one, the caption, then the load
  EXPECT_EQ(eng().scenes().activeSceneName(), "Tanks");
  EXPECT_EQ(eng().prefs().getString("gameType"), "Tanks");
  EXPECT_EQ(eng().prefs().getInt("championShip_Game4_Id"), 13);
}

}  // namespace

// What is locked lies under its lock: a click on a locked map or on a locked column's sliders is
// stopped there, and only the lock's own button (which buys it) takes one. Bought, the map and the
// sliders take clicks. A locked map that took the click would be chosen without being paid for.
TEST_F(MenuJoin, ALockedMapOrColumnTakesNoClickButTheUnlockButtonOnItDoes) {
  ASSERT_NE(open(), nullptr);
  // Enough for both purchases of this test, the map and the settings column; a refused purchase
  // would leave its lock at 1.
  eng().prefs().setInt("currentGold_", 2000);
  mc_->selectGame(find("5"));  // Tanks
  seconds(1.0);
  auto& settings = on<game::MenuMatchSettings>();
  // The layout is built anew at each call because opening panels and buying move or hide what is
  // drawn. On a missing object the lambda records the failure and returns the zero point; ASSERT
  // cannot be used in a lambda that returns a value.
  auto centre = [&](const char* name) {
    const engine::UiLayout layout = engine::UiLayout::Of(eng().world());
    engine::GameObject* o = find(name);
    EXPECT_NE(o, nullptr) << name;
    const auto quad = o ? layout.drawnQuad(*o) : std::nullopt;
    EXPECT_TRUE(quad) << name;
    return quad ? quad->center() : engine::Vector2{};
  };
  // Asks the layout what a tap at this point would reach without tapping, so the check itself
  // neither buys nor chooses anything.
  auto tapTarget = [&](engine::Vector2 at) {
    const engine::UiLayout layout = engine::UiLayout::Of(eng().world());
    return layout.tapAt(at).target;
  };
  // Sliders are looked up by the pointer and not by the tap, so the locked column needs its own
  // query.
  auto pointerTarget = [&](engine::Vector2 at) {
    const engine::UiLayout layout = engine::UiLayout::Of(eng().world());
    return layout.pointerAt(at).target;
  };

  settings.tankMapPanelOpen();
  seconds(0.4);
  EXPECT_EQ(tapTarget(centre("tankMap_1")), find("tankMap_1"));
  // The point is kept from before the purchase. The same spot must give nothing while the map is
  // locked and the map itself once it is bought.
  const engine::Vector2 map3 = centre("tankMap_3");
  EXPECT_EQ(tapTarget(map3), nullptr) << "a click on the locked map is taken";
  EXPECT_EQ(tapTarget(centre("tankMapLockBuy_3")), find("tankMapLockBuy_3"));
  eng().input().queueTap(find("tankMapLockBuy_3"));
  seconds(0.2);
  // The default of 1 makes an absent key read as locked, so the check passes only if the purchase
  // really wrote 0.
  EXPECT_EQ(eng().prefs().getInt("tankMap_3LockStatus", 1), 0);
  EXPECT_EQ(tapTarget(map3), find("tankMap_3"));
  back();
  seconds(0.4);

  settings.TankMatchSettingsPanelOpen();
  seconds(0.4);
  engine::GameObject* bar = settings.barOf(0, 3);
  ASSERT_NE(bar, nullptr);
  // Player 3's slider in column 0, the same one as `bar`. Its thumb is measured once, before the
  // purchase, and the point is used again after it.
  const engine::Vector2 slider = centre("setTank3SpeedThumb");
  EXPECT_EQ(pointerTarget(slider), nullptr);
  // The buy button is found under this column's own lock object, so a button of the same name on
  // another lock cannot be taken for it.
  engine::GameObject* buy = settings.tankSettings_LockObjects[0]->transform()->Find("buyColumn")->gameObject();
  const engine::UiLayout layout = engine::UiLayout::Of(eng().world());
  const auto buyQuad = layout.drawnQuad(*buy);
  ASSERT_TRUE(buyQuad);
  EXPECT_EQ(tapTarget(buyQuad->center()), buy);
  eng().input().queueTap(buy);
  seconds(0.2);
  EXPECT_EQ(eng().prefs().getInt("tankSettings_1LockStatus", 1), 0);
  // The pointer query answers with the slider component, where the tap query answers with an
  // object, so the comparison is with the component on the bar.
  EXPECT_EQ(pointerTarget(slider), bar->GetComponent<engine::Slider>());
}
