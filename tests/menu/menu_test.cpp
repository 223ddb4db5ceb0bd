// The main menu: start-up tables, the carousel, the player count and the launch, the Back key
// chain, the first-run gate, the prompts and bad input, on the real menu scene.
#include <gtest/gtest.h>

#include <string>

#include "core/adventure_game_data.h"
#include "core/float_array_pref.h"
#include "core/game_types.h"
#include "menu/bot_timing_keys.h"
#include "menu/match_settings.h"
#include "menu/menu_components.h"
#include "menu/menu_controller.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/localization.h"
#include "platform/renderer.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "progression/championship_mode.h"
#include "progression/level_complete_controller.h"
#include "menu/menu_fixture.h"

namespace {

using engine::Vector3;
using game::MenuController;

using menu_test::MenuTest;

// Drives the real menu scene through the controller's methods, taps and keys, and reads back the
// stored preferences, the controller's flags, the log and the active scene. Preferences written
// before open() are what start-up finds. A second open() within a test acts as the next start with
// the preferences kept, while replacing engine_ begins again with none stored. Many effects come
// after a fade or a delay, so the waits between a call and its expectations are part of what is
// tested.
std::string Label(const char* name) {
  engine::GameObject* o = engine::Find(name);
  auto* l = o ? o->GetComponent<engine::Label>() : nullptr;
  return l ? l->text() : "<none>";
}

TEST_F(MenuTest, AFreshInstallRunsTheFirstRunBlockAndEveryVersionStep) {
  ASSERT_NE(open(), nullptr);
  engine::Preferences& p = prefs();
  EXPECT_EQ(p.getInt("currentGold_"), 50);
  EXPECT_EQ(p.getInt("playerCount"), 2);
  EXPECT_EQ(p.getString("gameType"), "Sumos");
  EXPECT_EQ(p.getString("localUsername_Player2"), "玩家-2");
  // The three bot names are fixed defaults here; the random draw from the name lists is a separate
  // step, made when one player is chosen.
  EXPECT_EQ(p.getString("localBotname_Player1"), "Alex");
  EXPECT_EQ(p.getString("localBotname_Player2"), "Angel");
  EXPECT_EQ(p.getString("localBotname_Player3"), "George");
  EXPECT_EQ(p.getInt("currentSelectedBots_Status"), 1);
  EXPECT_EQ(p.getInt("currentSelectedHaptic_Status"), 1);
  EXPECT_EQ(p.getInt("currentHaptic_Factor"), 10);
  EXPECT_EQ(p.getString("gameVersion"), "ver_1_2");
  EXPECT_EQ(p.getInt("tournament_3_RunnerUp"), 350);
  EXPECT_FLOAT_EQ(p.getFloat("const_Bot_RandomFactor_1_25"), 1.25f);
  // The keys and values come from the same table the game code publishes, so a changed timing
  // needs no second edit here.
  for (const game::BotTimingKey& k : game::kBotTimingKeys) EXPECT_FLOAT_EQ(p.getFloat(k.key), k.value) << k.key;
  EXPECT_FLOAT_EQ(p.getFloat("globalSound_playerWalkSoundPlayFactor"), 0.65f);
  // Each upgrade step leaves a 1 under its own key, and that mark is what keeps it from running at
  // the next start. A fresh install has to pass through the whole chain.
  for (const char* step : {"ver_1_0_1", "ver_1_2", "ver_1_8", "ver_1_9_7", "ver_1_9_9", "ver_1_9_9_5",
                           "ver_1_9_9_7", "ver_1_9_9_9", "firstOpenforDailyRew"})
    EXPECT_EQ(p.getInt(step), 1) << step;
  // These settings are stored as arrays of four floats under one key, and each slot starts at 0.5.
  for (const char* key : {"tankForwardSpeed", "tankReloadTime", "sumoSize", "combatRotateSpeed"})
    EXPECT_EQ(game::readFloatArray(key), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f})) << key;
  // In the lock keys 0 means open and 1 locked, so a new player has the first tank map and still
  // has to unlock the sixth.
  EXPECT_EQ(p.getInt("tankMap_1LockStatus"), 0);
  EXPECT_EQ(p.getInt("tankMap_6LockStatus"), 1);
  EXPECT_EQ(p.getInt("partyMode"), 0);
  EXPECT_TRUE(log().contains("Android"));
  EXPECT_TRUE(eng().app().keepScreenAwake());
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.4f);
  EXPECT_EQ(eng().time().targetFrameRate(), 60);
}

// The platform is an option of the engine's constructor, so it can't be switched on a running
// engine and each case builds its own.
TEST_F(MenuTest, PlatformsDecideTheStartGoldAndTheVibrationLength) {
  struct Case {
    const char* platform;
    bool hasGold;
    int haptic;
    const char* line;
  };
  for (const Case& c : {Case{"android", true, 10, "Android"}, Case{"ios", true, 2, "IPhone"},
                        Case{"desktop", false, 5, "Editor"}}) {
    // The old engine is destroyed before the new one is made. A plain assignment would construct
    // the second while the first still lived.
    engine_.reset();
    engine::EngineOptions o;
    o.platform = c.platform;
    engine_ = std::make_unique<engine::Engine>(o);
    ASSERT_NE(open(), nullptr);
    // The key's presence is tested, not its value, because on the desktop no starting gold is
    // stored at all, which differs from a stored 0.
    EXPECT_EQ(prefs().hasKey("currentGold_"), c.hasGold) << c.platform;
    EXPECT_EQ(prefs().getInt("currentHaptic_Factor"), c.haptic) << c.platform;
    EXPECT_TRUE(log().contains(c.line)) << c.platform;
  }
}

// The ball game's record of its daily panel, written by an older ball game at its first start,
// does not stand for the menu's first run: the defaults are written, and gold the ball game paid
// stays in the wallet beside the starting gold.
TEST_F(MenuTest, TheFirstRunDoesNotWaitOnTheBallGamesDailyKey) {
  // The starting gold is added to what is there: with nothing stored the wallet holds 50, with 120
  // it holds 120 + 50 = 170.
  const struct {
    int ballGold;  // -1: no gold stored
    int gold;
  } cases[] = {{-1, 50}, {120, 170}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ballGold);
    engine_.reset();
    engine::EngineOptions o;
    o.platform = "android";
    engine_ = std::make_unique<engine::Engine>(o);
    // Only the daily key is set, with no version mark beside it. That is the state in which the
    // menu must still count as not having run.
    prefs().setInt("firstOpenforDailyRew", 1);
    if (c.ballGold >= 0) prefs().setInt("currentGold_", c.ballGold);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(prefs().getInt("playerCount"), 2);
    EXPECT_EQ(prefs().getString("gameType"), "Sumos");
    EXPECT_EQ(prefs().getInt("currentGold_"), c.gold);
    EXPECT_EQ(game::readFloatArray("tankSize"), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(mc_->playerCount, 2);
    EXPECT_FALSE(log().containsError("player count"));
    EXPECT_EQ(prefs().getInt("menuFirstRunIcinBirKezCalisanPref"), 1);
    // The next start writes no default again.
    prefs().setInt("playerCount", 3);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(prefs().getInt("playerCount"), 3);
    // The starting gold is credited once too: a wallet of 170 stays at 170 on the second start and
    // does not grow to 220.
    EXPECT_EQ(prefs().getInt("currentGold_"), c.gold);
  }
}

// Here the older version marks stand beside the daily key, which tells a real earlier install from
// the ball game's lone key. The first-run defaults are then skipped, and only the steps without a
// mark run.
TEST_F(MenuTest, AnUpgradeRunsOnlyTheMissingStepsAndKeepsWhatIsStored) {
  engine::Preferences& p = prefs();
  p.setInt("firstOpenforDailyRew", 1);
  // Five marks are set, which leaves ver_1_9_9_5, ver_1_9_9_7 and ver_1_9_9_9 to run.
  for (const char* step : {"ver_1_0_1", "ver_1_2", "ver_1_8", "ver_1_9_7", "ver_1_9_9"}) p.setInt(step, 1);
  p.setInt("currentGold_", 777);
  p.setString("localBotname_Player1", "Kept");
  p.setInt("currentSelectedBots_Status", 2);
  p.setInt("currentSelectedHaptic_Status", 0);
  p.setString("gameType", "Tanks");
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(p.getInt("currentGold_"), 777);
  EXPECT_EQ(p.getString("localBotname_Player1"), "Kept");
  EXPECT_EQ(p.getString("gameType"), "Tanks");
  // Not everything stored survives: the missing steps reset the bot mode from 2 to 1 and the
  // vibration from 0 to 1. The second start below shows that this happens once.
  EXPECT_EQ(p.getInt("currentSelectedBots_Status"), 1);
  EXPECT_EQ(p.getInt("currentSelectedHaptic_Status"), 1);
  // These keys are written on a fresh install but not here, so their absence shows that the steps
  // already marked were really skipped.
  EXPECT_FALSE(p.hasKey("gameVersion"));
  EXPECT_FALSE(p.hasKey("tankForwardSpeed"));
  for (const char* step : {"ver_1_9_9_5", "ver_1_9_9_7", "ver_1_9_9_9"}) EXPECT_EQ(p.getInt(step), 1) << step;
  EXPECT_EQ(p.getInt("menuFirstRunIcinBirKezCalisanPref"), 1) << "the store's first run was behind it";
  // A second start changes no once-only key; every flag starts false again.
  p.setInt("currentSelectedBots_Status", 0);
  // The settings are opened so that a flag is true before the restart; without it the check for
  // false below would prove nothing.
  mc_->SettingsMenuIn();
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(p.getInt("currentSelectedBots_Status"), 0);
  EXPECT_FALSE(mc_->gameSettingsOpenFlag);
  EXPECT_TRUE(mc_->dailyRewardcanClosable);
}

TEST_F(MenuTest, EmptyBotNameListsKeepTheKeysAndLogOnce) {
  ASSERT_NE(open(), nullptr);
  // Only the second list is emptied, so the draw for the other bots must go on after the error.
  mc_->nameList_2.clear();
  prefs().setString("localBotname_Player2", "Before");
  // Clearing the log after start-up ties the error found below to this one call.
  log().clear();
  mc_->setBotNames_onePlayerGames();
  EXPECT_EQ(prefs().getString("localBotname_Player2"), "Before");
  EXPECT_TRUE(log().containsError("nameList_2 is empty"));
  EXPECT_FALSE(prefs().getString("localBotname_Player1").empty());
}

// ---- carousel ----

TEST_F(MenuTest, APlainPickWritesTheModeAtOnceAndTheGameAfterTheFade) {
  ASSERT_NE(open(), nullptr);
  prefs().setInt("championshipMode", 2);
  // The tile is an object named after its game id, and the press travels through the input queue,
  // so it takes effect in the next frame.
  eng().input().queuePress(find("27"), true);
  frames(1);
  EXPECT_EQ(prefs().getInt("championshipMode"), 0);
  // For now the old game id 1 is still stored. Code that runs during the fade sees the new mode
  // together with the previous game.
  EXPECT_EQ(prefs().getInt("currentGameId"), 1);
  EXPECT_TRUE(mc_->inSpecificMenuUI);
  // The change falls between the two checks: at 0.45 s after the tap the type is still "Sumos", at
  // 0.55 s it is "GiftPack".
  seconds(0.45);
  EXPECT_EQ(prefs().getString("gameType"), "Sumos");
  seconds(0.1);
  EXPECT_EQ(prefs().getInt("currentGameId"), 27);
  EXPECT_EQ(prefs().getString("gameType"), "GiftPack");
  EXPECT_EQ(Label("currentMiniGameName"), "GIFT PACK");
  EXPECT_TRUE(find("STARTMATCH_MiniGamesSingle") != nullptr);
  // The object can't be found while one game's own view is up, and it is found again once the
  // reset has gone through.
  EXPECT_EQ(find("camSelect"), nullptr);
  // The reset is refused until 0.6 s after the tap.
  mc_->resetSelectGame();
  EXPECT_TRUE(mc_->inSpecificMenuUI);
  // The refused reset came at 0.55 s; this wait brings the time since the tap to 0.65 s, just past
  // the limit.
  seconds(0.1);
  mc_->resetSelectGame();
  seconds(0.6);
  EXPECT_FALSE(mc_->inSpecificMenuUI);
  EXPECT_NE(find("camSelect"), nullptr);
  // Leaving the game's view undoes only the view; the picked game stays stored.
  EXPECT_EQ(prefs().getString("gameType"), "GiftPack");
}

TEST_F(MenuTest, DioramasAndTheLightFollowTheGameIdTable) {
  ASSERT_NE(open(), nullptr);
  // A diorama's local x tells whether it is on stage: 0 is shown, while 100 and 5000 are places
  // out of view.
  auto at = [this](const char* name) { return find(name)->transform()->localPosition().x; };
  auto light = [this] { return find("Directional Light")->GetComponent<engine::Light>()->intensity; };
  struct Case {
    int id;
    const char* picked;
    float lightIntensity;
    float parking, adventure;
  };
  // The order of these cases counts. The adventure diorama is at 5000 until case 34 brings it to
  // 0, and it is still at 0 in the tank case after it, because another game's pick leaves it
  // alone.
  for (const Case& c : {Case{4, "Combat_Scale", 1.5f, 5000, 5000}, Case{1, "Sumo_Scale", 1.0f, 100, 5000},
                        Case{20, "Parking_Scale", 1.0f, 0, 5000}, Case{2, "Run_Scale", 1.15f, 5000, 5000},
                        Case{34, "AdventureParty_Scale", 1.0f, 5000, 0}, Case{5, "Tank_Scale", 1.5f, 5000, 0}}) {
    mc_->StartCoroutine("selectGameNum", engine::MethodArg(c.id));
    seconds(0.55);
    EXPECT_EQ(at(c.picked), 0) << c.id;
    EXPECT_FLOAT_EQ(light(), c.lightIntensity) << c.id;
    EXPECT_EQ(at("Parking_Scale"), c.parking) << c.id;
    EXPECT_EQ(at("AdventureParty_Scale"), c.adventure) << c.id;  // moved only by its own pick
    // Sumo serves as the example of an unpicked diorama, waiting at 100. In case 1 it is the
    // picked one, so the run diorama is read instead.
    EXPECT_EQ(at(c.id == 1 ? "Run_Scale" : "Sumo_Scale"), 100) << c.id;
  }
  // Every id from 1 to 33 maps to the same game type on both sides.
  for (int id = 1; id <= 33; ++id) {
    // This compares the menu's own id table with the shared one, so adding or renumbering a game
    // in only one of them fails here with the id in the message.
    mc_->checkAndSetChampionShipNextStage(id);
    EXPECT_EQ(mc_->lastTounamentGameSceneName, game::GameTypeName(*game::GameTypeFromId(id))) << id;
  }
  // Both 34 and 0 lie just outside this method's range and must leave the stored type alone,
  // although 34 is a valid id for the carousel's pick.
  std::string before = prefs().getString("gameType");
  mc_->checkAndSetChampionShipNextStage(34);
  mc_->checkAndSetChampionShipNextStage(0);
  EXPECT_EQ(prefs().getString("gameType"), before);
}

TEST_F(MenuTest, BadTilesAndIdsLogAndKeepTheMenu) {
  ASSERT_NE(open(), nullptr);
  engine::GameObject* notATile = engine::CreateObject("NotANumber");
  prefs().setInt("championshipMode", 1);
  mc_->selectGame(notATile);
  EXPECT_EQ(prefs().getInt("championshipMode"), 0);  // written before the name is read
  EXPECT_TRUE(log().containsError("\"NotANumber\" is not named by a game id"));
  EXPECT_FALSE(mc_->inSpecificMenuUI);
  // Starting the coroutine directly gets past the check of the tile's name and reaches the one on
  // the number.
  mc_->StartCoroutine("selectGameNum", engine::MethodArg(99));
  seconds(0.55);
  // The number is stored even though it names no game, so after a bad id the stored id and the
  // stored game type no longer belong together.
  EXPECT_EQ(prefs().getInt("currentGameId"), 99);
  EXPECT_EQ(prefs().getString("gameType"), "Sumos");
  EXPECT_TRUE(log().containsError("99 is not 1 to 34"));
}

TEST_F(MenuTest, TournamentSetUpPicksTheTournamentsGameOnly) {
  ASSERT_NE(open(), nullptr);
  // With this mode on, a tile tap chooses the tournament's game and opens its panel; it does not
  // enter the game's own view.
  prefs().setInt("tournamentMode", 1);
  mc_->selectGame(find("13"));
  EXPECT_EQ(prefs().getString("lastSelectedTournamentGameName"), "WarShips");
  EXPECT_EQ(prefs().getInt("tournament_Game_Id"), 13);
  EXPECT_TRUE(mc_->tournamentModePanelOpenFlag);
  // The wait goes past the 0.55 s in which a plain pick would have stored its id, so the old id 1
  // below proves that no pick was under way.
  seconds(0.6);
  EXPECT_EQ(prefs().getInt("currentGameId"), 1);
  EXPECT_FALSE(mc_->inSpecificMenuUI);
}

TEST_F(MenuTest, ComposingAChampionshipMarksAndUnmarksTiles) {
  ASSERT_NE(open(), nullptr);
  auto* cs = find("Scene")->GetComponent<game::ChampionshipMode>();
  // This switch turns a tile tap into a toggle on the list of championship games.
  prefs().setInt("championShipSelectableGamesMode", 1);
  mc_->selectGame(find("3"));
  mc_->selectGame(find("7"));
  mc_->selectGame(find("3"));  // unmarked again
  // Three taps on 3, 7 and 3 leave one game, and 7 moves up to first place in the list.
  EXPECT_EQ(cs->currentSelectableSelectedGameCounter, 1);
  EXPECT_EQ(cs->selectableBlockIds, (std::vector<int>{7}));
  mc_->selectGame(find("9"));
  // The number on the tile is its place in the list, not its id: with 7 still marked, 9 is the
  // second pick.
  EXPECT_EQ(find("9")->transform()->Find("selectedCsGameRow")->gameObject()->GetComponent<engine::Label>()->text(),
            "2");
  // With 7 and 9 already marked, these three make five, which is the full set and opens the next
  // panel.
  for (const char* tile : {"10", "11", "12"}) mc_->selectGame(find(tile));
  EXPECT_EQ(cs->currentSelectableSelectedGameCounter, 5);
  EXPECT_TRUE(mc_->championShipModeSelectableGamesOpenFlag);
  EXPECT_TRUE(log().contains("Ready to Cs Trigger Start"));
  mc_->selectGame(find("13"));  // a sixth does nothing
  EXPECT_EQ(cs->selectableBlockIds, (std::vector<int>{7, 9, 10, 11, 12}));
  seconds(1.3);  // the five picks are shown and stored one after another
  // The fifth slot holds the fifth id in the order of picking. It is checked because it is the
  // last to be written.
  EXPECT_EQ(prefs().getInt("championShip_Game5_Id"), 12);
}

// ---- player count and launch ----

TEST_F(MenuTest, ThePlayerCountPanelHighlightsAndShowsTheGamesFigures) {
  ASSERT_NE(open(), nullptr);
  // The figures are held in the order of kFigureGroups, so a group's place in that array is also
  // its first index here. The first figure of a group stands for the group.
  auto figureShown = [this](const std::string& group) {
    for (std::size_t g = 0; g < game::kFigureGroups.size(); ++g)
      if (game::kFigureGroups[g] == group) return mc_->PlayerCountFigures[g][0]->activeSelf();
    return false;
  };
  struct Case {
    const char* gameType;
    const char* group;  // nullptr: none shown
  };
  // Several games share a set of figures: derby uses the sumo ones, for instance. A game type with
  // no group shows none and must also hide the set of the case before.
  for (const Case& c : {Case{"Parking", "Reflex"}, Case{"RunAway", "KnockOut"}, Case{"Tanks", "Tank"},
                        Case{"Derby", "Sumo"}, Case{"Nothing", nullptr}}) {
    mc_->gameType = c.gameType;
    mc_->UpdatePlayerCount("3");
    if (c.group) {
      EXPECT_TRUE(figureShown(c.group)) << c.gameType;
    }
    int shown = 0;
    // Each true adds one, so a sum of 1 proves that the previous case's group was hidden when the
    // new one came up.
    for (std::string_view g : game::kFigureGroups) shown += figureShown(std::string(g));
    EXPECT_EQ(shown, c.group ? 1 : 0) << c.gameType;
  }
  mc_->PlayerCountPanelOpen();
  EXPECT_TRUE(mc_->playerCountPanelOpenFlag);
  // The highlight is a matter of size: the button of the fresh install's count 2 stands at 3.35
  // and the others at 3.0.
  EXPECT_FLOAT_EQ(find("selectPlayer_2Button")->transform()->localScale().x, 3.35f);
  EXPECT_FLOAT_EQ(find("selectPlayer_1Button")->transform()->localScale().x, 3.0f);
  // Opening again changes nothing; a stored count that is no count highlights nothing.
  mc_->playerCount = 9;
  mc_->PlayerCountPanelOpen();
  EXPECT_FLOAT_EQ(find("selectPlayer_2Button")->transform()->localScale().x, 3.35f);
  // A direct update with a count outside 1 to 4 takes the highlight away from the 2 and logs the
  // text it was given.
  mc_->UpdatePlayerCount("9");
  EXPECT_FLOAT_EQ(find("selectPlayer_2Button")->transform()->localScale().x, 3.0f);
  EXPECT_TRUE(log().containsError("\"9\" is not 1 to 4"));
}

TEST_F(MenuTest, ChoosingOnePlayerDrawsBotNamesAndOpensThePickerLater) {
  ASSERT_NE(open(), nullptr);
  // With one name in the list the random draw can only give that name, which makes the result
  // testable.
  mc_->nameList_1 = {"OnlyOne"};
  // Leftovers of an earlier visit to the picker. Choosing a count must clear the type and the
  // input mode, or the picker would begin in the wrong state.
  prefs().setInt("customizationType", 3);
  prefs().setInt("customizeInputMode", 1);
  prefs().setInt("sira_redguard", 7);
  mc_->startGameFULL();
  mc_->SelectPlayerCount("1");
  EXPECT_EQ(prefs().getInt("customizeInputMode"), 0);
  EXPECT_EQ(prefs().getInt("customizationType"), 0);
  EXPECT_EQ(prefs().getString("localBotname_Player1"), "OnlyOne");
  EXPECT_EQ(prefs().getInt("playerCount"), 1);
  EXPECT_FALSE(mc_->playerCountPanelOpenFlag);
  EXPECT_FALSE(mc_->blueCostimizeEnable);
  // The picker opens about 0.3 s after the choice, which is why its flag is still false just above
  // and true after this wait.
  seconds(0.31);
  EXPECT_TRUE(mc_->blueCostimizeEnable);
  // The stored 7 has by now been copied to a second key.
  EXPECT_EQ(prefs().getInt("sira_redguard2"), 7);
  EXPECT_EQ(prefs().getInt("cameLocalGamePlay"), 1);
  // Two players keep the bots' names.
  mc_->nameList_1 = {"Other"};
  mc_->SelectPlayerCount("2");
  EXPECT_EQ(prefs().getString("localBotname_Player1"), "OnlyOne");
}

TEST_F(MenuTest, EveryLaunchPathLoadsWhatItShould) {
  // Each case is a set of stored modes and the scene they should lead to. The party column is 0
  // throughout, since the board game's launch has a test of its own below.
  struct Case {
    const char* name;
    int input, tournament, championship, party, row;
    const char* scene;  // "" stays in the menu
  };
  const Case cases[] = {
      {"plain", 0, 0, 0, 0, 0, "Tanks"},
      {"tournament semi-final", 0, 1, 0, 0, 1, "WarShips"},
      {"tournament odd row", 0, 1, 0, 0, 7, "WarShips"},
      {"direct customization", 1, 0, 0, 0, 0, ""},
      {"championship mode 3", 0, 0, 3, 0, 0, ""},
      {"input mode 2", 2, 0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    // A launch may leave the menu, and its keys would carry over into the next case, so each case
    // gets a new engine and a new menu.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    ASSERT_NE(open(), nullptr);
    engine::Preferences& p = prefs();
    // The stored type is the same for each case, so a tournament that loads "WarShips" shows that
    // its game id 13 wins over the plain choice.
    p.setString("gameType", "Tanks");
    p.setInt("customizeInputMode", c.input);
    p.setInt("tournamentMode", c.tournament);
    p.setInt("tournament_Game_Id", 13);
    p.setInt("tournamentLastClickedGameRow", c.row);
    p.setInt("championshipMode", c.championship);
    p.setInt("partyMode", c.party);
    mc_->startGameFULL2();
    // The launch only asks for the scene; the frames let the load happen before the active scene
    // is read.
    frames(2);
    EXPECT_EQ(eng().scenes().activeSceneName(), *c.scene ? c.scene : "Menu") << c.name;
    if (c.tournament) {
      // Row 1 is the semi-final, which marks the match and stores the key below. Row 7 launches
      // the same game but must leave both untouched.
      EXPECT_EQ(p.getInt("tournamentMatchStatus"), c.row == 1 ? 1 : 0) << c.name;
      EXPECT_EQ(p.hasKey("sagAltKazanan"), c.row == 1) << c.name;
    }
  }
}

TEST_F(MenuTest, TheBoardGameLaunchAndAGameTypeWithoutAScene) {
  ASSERT_NE(open(), nullptr);
  prefs().setInt("partyMode", 1);
  // One player is stored, yet the board game below is set up for four with bots.
  prefs().setInt("playerCount", 1);
  mc_->startGameFULL2();
  EXPECT_EQ(prefs().getString("gameType"), "PartyAdventure");
  EXPECT_TRUE(log().contains("Adventure Mode Starting - Scene Loading"));
  frames(2);
  EXPECT_EQ(eng().scenes().activeSceneName(), "PartyAdventure");
  EXPECT_EQ(game::AdventureGameData::playerCount, 4);
  EXPECT_TRUE(game::AdventureGameData::hasBots);
  // The launch left the menu, so it is opened again before the next part uses the controller.
  ASSERT_NE(open(), nullptr);
  prefs().setInt("partyMode", 0);
  // An unknown type must not leave the player in an empty scene: the error is logged and the menu
  // stays active.
  prefs().setString("gameType", "NoSuchGame");
  mc_->startGameFULL2();
  frames(2);
  EXPECT_EQ(eng().scenes().activeSceneName(), "Menu");
  EXPECT_TRUE(log().containsError("\"NoSuchGame\" names no scene"));
  prefs().setInt("customizationType", 9);
  mc_->startGameFULL2();
  EXPECT_TRUE(log().containsError("\"customizationType\" 9 is no picker; nothing to commit"));
}

TEST_F(MenuTest, ClickSoundsAtMostEveryTenthOfASecondAndOnlyWithEffectsOn) {
  ASSERT_NE(open(), nullptr);
  engine::audio().clear();
  mc_->ButtonClickPlay();
  mc_->ButtonClickPlay();
  // The second click falls in the same instant as the first and is dropped; after 0.12 s the next
  // one is heard.
  EXPECT_EQ(engine::audio().playsOf("buttonClick").size(), 1u);
  seconds(0.12);
  mc_->ButtonClickPlay();
  EXPECT_EQ(engine::audio().playsOf("buttonClick").size(), 2u);
  prefs().setInt("effectToggleStatus", 1);
  // This wait rules out the tenth-of-a-second limit, so the silence that follows can only come
  // from the effects switch, where 1 means off.
  seconds(0.12);
  mc_->ButtonClickPlay();
  mc_->ButtonBuyPlay();
  mc_->SwooshSoundPlay();
  // The count covers plays of any clip: the two clicks from before, and nothing from the click,
  // the purchase or the swoosh.
  EXPECT_EQ(engine::audio().plays().size(), 2u);
}

// ---- Back key ----

TEST_F(MenuTest, TheBackKeyClosesTheTopmostPanelFirst) {
  ASSERT_NE(open(), nullptr);
  // The player count is opened first and the settings over it, so two presses of Back must close
  // them in the reverse order.
  mc_->startGameFULL();
  mc_->SettingsMenuIn();
  back();
  EXPECT_FALSE(mc_->gameSettingsOpenFlag);
  EXPECT_TRUE(mc_->playerCountPanelOpenFlag);
  back();
  EXPECT_FALSE(mc_->playerCountPanelOpenFlag);
  // A daily screen that cannot be closed now falls through; the first-run date panel too.
  mc_->dailyRewardOpenFlag = true;
  mc_->dailyRewardcanClosable = false;
  mc_->selectAgeSetFlag = true;
  back();
  // With nothing closable above it, Back reaches the end of its chain and raises the quit prompt.
  EXPECT_TRUE(mc_->quitFlag);
  EXPECT_EQ(Label("quittimercounter"), "3");
  EXPECT_FALSE(prefs().hasKey("dailyRewCloseTrigger"));
  mc_->dailyRewardcanClosable = true;
  back();  // the trigger "1", which the daily screen answers by closing and writing "0"
  frames(1);
  EXPECT_FALSE(mc_->dailyRewardOpenFlag);
  EXPECT_EQ(prefs().getString("dailyRewCloseTrigger"), "0");
  // The quit prompt was already up when Back was pressed, yet the program did not quit: a closable
  // daily screen comes before the prompt in the chain.
  EXPECT_FALSE(eng().app().quitRequested());
}

TEST_F(MenuTest, QuitCountsDownAndASecondBackQuits) {
  ASSERT_NE(open(), nullptr);
  back();
  EXPECT_TRUE(mc_->quitFlag);
  // The count-down shows 3 at first, 2 after 1.5 s and 1 after 3.5 s, and by 6.5 s it has run out
  // and the prompt is gone.
  seconds(1.5);
  EXPECT_EQ(Label("quittimercounter"), "2");
  seconds(2.0);
  EXPECT_EQ(Label("quittimercounter"), "1");
  seconds(3.0);
  EXPECT_FALSE(mc_->quitFlag);
  back();  // a new count-down
  EXPECT_TRUE(mc_->quitFlag);
  // A Back after the count-down ran out does not count as the second press; only one made while
  // the prompt is up quits.
  EXPECT_FALSE(eng().app().quitRequested());
  back();
  EXPECT_TRUE(eng().app().quitRequested());
  EXPECT_TRUE(log().contains("App quit"));
  // With the random-games championship panel open Back does nothing at all.
  engine_.reset();
  // The first engine has been asked to quit, so the last case starts on a new one.
  engine_ = std::make_unique<engine::Engine>();
  ASSERT_NE(open(), nullptr);
  mc_->championShipModeRandomGamesOpenFlag = true;
  back();
  EXPECT_FALSE(mc_->quitFlag);
}

TEST_F(MenuTest, APanelOpenedAgainWhileItsCloseWaitsStaysOpen) {
  ASSERT_NE(open(), nullptr);
  mc_->startGameFULL();
  mc_->PlayerCountPanelClose();
  // The close hides the panel only after a delay. At 0.1 s that hide is still pending, and the
  // opening must cancel it.
  seconds(0.1);
  mc_->PlayerCountPanelOpen();
  // By now 0.5 s have passed since the close, long enough for a hide that was not cancelled to
  // take the panel away.
  seconds(0.4);
  EXPECT_TRUE(mc_->playerCountPanelOpenFlag);
  EXPECT_NE(find("PlayerCountPanel"), nullptr);
  mc_->PlayerCountPanelClose();
  // The same wait after an undisturbed close does hide the panel, which shows that the check above
  // was not made too early.
  seconds(0.4);
  EXPECT_EQ(find("PlayerCountPanel"), nullptr);
}

TEST_F(MenuTest, TheOnlineShadeCoversTheMenuAndATapAnywhereOnItClosesIt) {
  ASSERT_NE(open(), nullptr);
  eng().prefs().setString("gameType", "Sumos");
  mc_->startGameMultiFULL();
  seconds(0.4);
  engine::GameObject* shade = mc_->fakeShadDailyNMulti.get();
  // A fatal check, because the lines below go through this pointer.
  ASSERT_TRUE(shade && shade->activeInHierarchy());
  // A finger anywhere finds the shade's close area, not the menu's buttons under it.
  engine::GameObject* area = shade->transform()->Find("multiUiCloseArea")->gameObject();
  // Three points spread over the screen must hit the same object. A button of the menu found at
  // one of them would mean that taps pass through the shade.
  for (engine::Vector2 at : {engine::Vector2{960, 540}, engine::Vector2{100, 1000}, engine::Vector2{1800, 80}})
    EXPECT_EQ(eng().input().tapTargetAt(at), area) << at.x << "," << at.y;
  eng().input().queueTap(area);
  frames(1);
  seconds(0.4);
  EXPECT_FALSE(shade->activeInHierarchy());
}

TEST_F(MenuTest, TheLevelCompletePanelStandsInTheMenuAndKeypadOneShowsIt) {
  ASSERT_NE(open(), nullptr);
  auto* panel = engine::FindComponent<game::LevelCompleteController>("levelCompletePanel");
  ASSERT_NE(panel, nullptr);
  // The panel's object is active from the start and is hidden by empty fills and zero opacity, so
  // being active does not mean that it can be seen.
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
  auto groupAlpha = [](const engine::Ref<engine::GameObject>& g) {
    // A missing object gives -1, which can't pass for the 0 of a hidden one.
    return g ? g->GetComponent<engine::OpacityGroup>()->alpha : -1.0f;
  };
  // Nothing of it shows, nor takes a tap, until it is shown.
  EXPECT_EQ(panel->completeOutline->fillAmount(), 0.0f);
  EXPECT_EQ(panel->completeBody->fillAmount(), 0.0f);
  EXPECT_FALSE(panel->completeText->gameObject()->activeSelf());
  for (const auto* g : {&panel->nextButton, &panel->uiBackground, &panel->completeReward, &panel->baitsContainer})
    EXPECT_EQ(groupAlpha(*g), 0.0f);
  // Zero opacity alone would not stop a tap, so the panel must also hold no collider that could
  // cover the menu.
  EXPECT_TRUE(panel->gameObject()->GetComponentsInChildren<engine::BoxCollider>(true).empty());

  eng().input().pressKey(engine::Key::Keypad1);
  seconds(1.5);
  EXPECT_EQ(panel->completeOutline->fillAmount(), 1.0f);
  EXPECT_EQ(panel->completeBody->fillAmount(), 1.0f);
  EXPECT_TRUE(panel->completeText->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(groupAlpha(panel->nextButton), 1.0f);
  EXPECT_LT(panel->nextButtonFill->fillAmount(), 1.0f);  // the countdown runs
  // This key hides the panel by switching its object off, unlike the transparent but active state
  // it started in.
  eng().input().pressKey(engine::Key::Keypad2);
  seconds(1.5);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(MenuTest, DeveloperKeysActOnlyWhenTheProgramAllowsThem) {
  ASSERT_NE(open(), nullptr);
  prefs().setInt("adsFree", 1);
  eng().input().pressKey(engine::Key::C);
  frames(2);
  EXPECT_EQ(prefs().getInt("adsFree"), 1);
  // The amount is read before the key is pressed, so the test does not depend on how much gold a
  // new player gets.
  const int gold = prefs().getInt("currentGold_");
  eng().input().pressKey(engine::Key::G);
  frames(2);
  EXPECT_EQ(prefs().getInt("currentGold_"), gold);
  // From here the same key press that did nothing above must pay out.
  eng().app().setDeveloperKeys(true);
  eng().input().pressKey(engine::Key::G);
  frames(2);
  seconds(0.3);  // the coins' flight credits the wallet a quarter second after it begins
  EXPECT_EQ(prefs().getInt("currentGold_"), gold + 1000);
}

// ---- settings ----

TEST_F(MenuTest, TheHardBotsNeedLevelEight) {
  ASSERT_NE(open(), nullptr);
  mc_->SettingsMenuIn();
  // Level 7 is one below the limit: the mode stays at 1 and the notice names the level that is
  // needed.
  prefs().setInt("sonLevelDegeri", 7);
  mc_->changeBotModeStatus(find("hardText"));
  EXPECT_EQ(prefs().getInt("currentSelectedBots_Status"), 1);
  EXPECT_TRUE(mc_->inInsuffLevelOpenFlag);
  EXPECT_EQ(Label("LevelLevelAmounth"), "等级 8");
  prefs().setInt("sonLevelDegeri", 8);
  mc_->changeBotModeStatus(find("hardText"));
  EXPECT_EQ(prefs().getInt("currentSelectedBots_Status"), 2);
  // Two ticks belong to the hard mode, at 2 and at 8, and both must follow the choice while the
  // tick of the old mode goes out.
  EXPECT_TRUE(mc_->botStatusTicks[2]->activeSelf());
  EXPECT_FALSE(mc_->botStatusTicks[1]->activeSelf());
  EXPECT_TRUE(mc_->botStatusTicks[8]->activeSelf());
  mc_->changeBotModeStatus(find("easyText"));
  EXPECT_EQ(prefs().getInt("currentSelectedBots_Status"), 0);
  // Two taps on the effects switch bring it back.
  mc_->effectToggleFunction();
  // The stored value is inverted: 1 means that the effects are off, and a new install starts at 0
  // with them on.
  EXPECT_EQ(prefs().getInt("effectToggleStatus"), 1);
  mc_->effectToggleFunction();
  EXPECT_EQ(prefs().getInt("effectToggleStatus"), 0);
}

// ---- first-run gate ----

TEST_F(MenuTest, TheDateOfBirthStaysInItsBounds) {
  ASSERT_NE(open(), nullptr);
  mc_->monthDecrease();
  mc_->dayDecrease();
  mc_->yearDecrease();
  // Zero stands for a part not chosen yet, and stepping down from it stays there without wrapping
  // round to the top.
  EXPECT_EQ(mc_->ageMonth, 0);
  EXPECT_EQ(mc_->ageYear, 0);
  mc_->yearIncrease();
  // The first step up jumps from the unset 0 to 1960, which is from then on the lowest year;
  // stepping down does not go back to unset.
  EXPECT_EQ(mc_->ageYear, 1960);
  mc_->yearDecrease();
  EXPECT_EQ(mc_->ageYear, 1960);
  // A hundred steps are more than any of the three needs, the longest being 59 from 1960 to 2019,
  // so each ends at its upper bound.
  for (int k = 0; k < 100; ++k) {
    mc_->monthIncrease();
    mc_->dayIncrease();
    mc_->yearIncrease();
  }
  EXPECT_EQ(mc_->ageMonth, 12);
  EXPECT_EQ(mc_->ageDay, 31);
  EXPECT_EQ(mc_->ageYear, 2019);
}

TEST_F(MenuTest, TheGateLeadsFromLanguageToDateToPrivacyOnce) {
  ASSERT_NE(open(), nullptr);
  mc_->inFirstLanguageOpen();
  back();  // on the first pass Back does not close the language panel
  EXPECT_TRUE(mc_->inFirstLanguageOpenFlag);
  EXPECT_TRUE(mc_->quitFlag);
  // The press of Back raised the quit prompt, which is dismissed before the gate goes on.
  mc_->quitBackFunction();
  mc_->inFirstLanguageClose();
  EXPECT_TRUE(mc_->selectAgeSetFlag);
  // The confirm button is brought up to date once a frame, so its state can be read only after a
  // frame has run.
  frames(1);
  EXPECT_FALSE(find("AgeSettingsConfirmButton")->GetComponent<engine::BoxCollider>()->enabled());
  mc_->ageMonth = 7;
  mc_->ageDay = 31;
  mc_->ageYear = 1990;
  frames(1);
  EXPECT_TRUE(find("AgeSettingsConfirmButton")->GetComponent<engine::BoxCollider>()->enabled());
  mc_->selectAgeSetClose();
  // The parts are numbers in the controller but the month is stored as text.
  EXPECT_EQ(prefs().getString("playerBirthMonth"), "7");
  EXPECT_EQ(prefs().getInt("ageFirstSelected"), 1);
  EXPECT_TRUE(mc_->setPrivacyPolicyFlag);
  mc_->setPrivacyPolicyPanelClose();  // the box is not ticked
  EXPECT_FALSE(prefs().hasKey("privacyPoliciyAccepted"));
  // Ticking the box is what lets the second close go through, and that close stores the mark that
  // the gate is done.
  find("privacyPolicyCheckbox")->GetComponent<engine::Toggle>()->set(true);
  mc_->setPrivacyPolicyPanelClose();
  EXPECT_EQ(prefs().getInt("readyToPlayFull"), 1);
  EXPECT_FALSE(mc_->setPrivacyPolicyFlag);
  // Back to the language panel and closing it again leads nowhere now.
  seconds(0.4);
  mc_->selectAgeSetOpen();
  mc_->selectAgeBack();
  EXPECT_TRUE(mc_->inFirstLanguageOpenFlag);
  // Closing the language panel led on to the date before; with the gate passed it only closes.
  mc_->inFirstLanguageClose();
  EXPECT_FALSE(mc_->selectAgeSetFlag);
  mc_->clickPrivacyPolicyPage();
  ASSERT_FALSE(eng().app().openedLinks().empty());
  // Only the end of the address is compared, so the page may move to another host without breaking
  // the test.
  EXPECT_NE(eng().app().openedLinks().back().find("/privacypolicy.html"), std::string::npos);
}

// ---- prompts ----

TEST_F(MenuTest, RateUsOverStartsFourToTwelve) {
  struct Start {
    int played;
    bool opens;
  };
  // "Later" at 4; 6, 8 and 10 count down; 12 asks again; 7 is odd and counts nothing.
  const Start starts[] = {{4, true}, {6, false}, {7, false}, {8, false}, {10, false}, {12, true}};
  for (const Start& s : starts) {
    // The count is stored before each start because the prompt is decided while the menu opens.
    prefs().setInt("playedGameCount", s.played);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(mc_->rateUsOpenFlag, s.opens) << s.played;
    // "Later" is answered once, at the first prompt. The three even starts after it bring the
    // stored counter down to 0, which lets the start at 12 ask again.
    if (s.played == 4) mc_->rateUsPanelOutLater();
  }
  EXPECT_EQ(prefs().getInt("rateUs_Call"), 0);
  mc_->rateUsPanelOutNever();
  // The number is even and the counter was at 0, the state that opened the prompt at 12, so only
  // the answer "never" can be holding it back.
  prefs().setInt("playedGameCount", 14);
  ASSERT_NE(open(), nullptr);
  EXPECT_FALSE(mc_->rateUsOpenFlag);
  prefs().setInt("playedGameCount", 5);
  ASSERT_NE(open(), nullptr);
  EXPECT_FALSE(mc_->rateUsOpenFlag);
}

TEST_F(MenuTest, CrossPromotionRefusalsAndDownload) {
  prefs().setInt("adsBrambleduck", 3);
  ASSERT_NE(open(), nullptr);
  EXPECT_TRUE(mc_->adsBrambleduckFlag);
  // Back counts as a refusal of its own kind. It stores -10, where "no thanks" stores -25 and the
  // download -50, and it raises the count of refusals.
  back();
  EXPECT_EQ(prefs().getInt("adsBrambleduck"), -10);
  EXPECT_EQ(prefs().getInt("adsBrambleduck_RejectIndex"), 1);
  mc_->adsBrambleduckPanelOut_NoThanks();
  EXPECT_EQ(prefs().getInt("adsBrambleduck"), -25);
  mc_->adsBrambleduckPanelOut_Download();
  EXPECT_EQ(prefs().getInt("adsBrambleduck"), -50);
  // With the value at -50 the next start must not show the panel.
  ASSERT_NE(open(), nullptr);
  EXPECT_FALSE(mc_->adsBrambleduckFlag);
}

TEST_F(MenuTest, TheSetUpShowsStoredState) {
  prefs().setInt("adsFree", 1);
  prefs().setInt("effectToggleStatus", 1);
  // The first run is marked as done, so start-up treats the other keys as the state of an existing
  // player.
  prefs().setInt("menuFirstRunIcinBirKezCalisanPref", 1);
  prefs().setInt("tankMap_2LockStatus", 1);
  prefs().setInt("tankMap_3LockStatus", 0);
  prefs().setInt("isItAlreadyDone_aTournamentModeGame", 1);
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(find("removeAdsUIButton"), nullptr);
  engine::Transform* sw = mc_->settingsPanel->transform()->Find("effectsToggleButton/effectsToggleSprite");
  EXPECT_FLOAT_EQ(sw->localScale().x, 2.0f);  // the off look
  EXPECT_FLOAT_EQ(sw->gameObject()->GetComponent<engine::Sprite>()->alpha(), 0.0f);
  auto* settings = find("Scene")->GetComponent<game::MenuMatchSettings>();
  ASSERT_NE(settings, nullptr);
  // Map 1 has no lock button, so the index is the map's number less two: map 3, which is open, is
  // at 1, and map 2, still locked, is at 0.
  EXPECT_FALSE(settings->tankMapLockButtons[1]->activeSelf());
  EXPECT_TRUE(settings->tankMapLockButtons[0]->activeSelf());
  // The stored 1 sends the player back to the fixture when the menu opens. It is used up in doing
  // so, or each later start would open the fixture again.
  EXPECT_TRUE(mc_->inFixtureOpenFlag);
  EXPECT_EQ(prefs().getInt("isItAlreadyDone_aTournamentModeGame"), 0);
  // Every one of the 44 sliders was found.
  for (std::size_t c = 0; c < game::kSettingsColumns.size(); ++c)
    for (const auto& slider : settings->rowsOf(c)) EXPECT_TRUE(slider.get() != nullptr) << c;
  // One figure is checked as a sample of the poses that start-up gives the menu's fighters through
  // their animators.
  auto* anim = mc_->menuCombatPlayers[26]->GetComponent<engine::Animator>();
  EXPECT_EQ(anim->GetInteger("WeaponType_int"), 4);
  EXPECT_TRUE(anim->GetBool("Crouch_b"));
}

}  // namespace

namespace {

TEST_F(MenuTest, TheLanguageFollowsTheDeviceWhenItIsOneOfTheGames) {
  struct Case {
    const char* device;
    const char* expected;
  };
  // A device language may map to a more general name, as with Chinese. Dutch is not among the
  // game's languages, so the German set beforehand stays.
  for (const Case& c : {Case{"ChineseTraditional", "Chinese"}, Case{"Turkish", "Turkish"}, Case{"Dutch", "German"}}) {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    engine::localization().addLanguage("English", {{"k", "a"}});
    engine::localization().addLanguage("German", {{"k", "b"}});
    // German is set and not the first language in the list, so that a fallback to the first would
    // be noticed.
    engine::localization().setLanguage("German");
    eng().app().setSystemLanguage(c.device);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(engine::localization().language(), c.expected) << c.device;
    // The list stands in the language panel, hidden once the menu has started.
    auto* list = mc_->inFirstLanguagePanel->transform()->Find("LanguageList")->gameObject()->GetComponent<engine::PopupList>();
    EXPECT_EQ(list->items, (std::vector<std::string>{"English", "German"})) << c.device;
  }
  // A pick in the list, on its open panel, becomes the language.
  mc_->inFirstLanguageOpen();
  frames(1);
  mc_->inFirstLanguagePanel->transform()->Find("LanguageList")->gameObject()->GetComponent<engine::PopupList>()->choose(0);
  EXPECT_EQ(engine::localization().language(), "English");
}

TEST_F(MenuTest, TheLoadingSceneLoadsSceneOneWhenReady) {
  ASSERT_TRUE(eng().scenes().loadNow("Loading"));
  // The name is looked up by build index, so the test holds for whichever scene is registered as
  // number 1.
  const std::string first = engine::SceneList::find(1) ? engine::SceneList::find(1)->name : "";
  ASSERT_FALSE(first.empty());
  seconds(1.0);
  EXPECT_EQ(eng().scenes().activeSceneName(), first);
}

TEST_F(MenuTest, ADropShadowSitsAtItsOffsetAndATenthLower) {
  engine::GameObject* parent = engine::CreateObject("parent");
  // A moved, doubled and turned parent keeps the two parts of the shadow's position apart: the
  // offset turns and grows with the parent, while the drop of 0.1 is straight down in the world.
  parent->transform()->setPosition({5, 5, 5});
  parent->transform()->setLocalScale({2, 2, 2});
  parent->transform()->setEulerAngles({0, 0, 90});
  engine::GameObject* shadow = engine::CreateObject("shadow", parent->transform());
  shadow->AddComponent<game::DropShadow>();
  frames(2);
  shadow->transform()->setLocalPosition({40, 40, 40});  // moved by other means: back next frame
  frames(1);
  // In numbers: the offset (-0.1, 0.2) doubles to (-0.2, 0.4), turns by 90 degrees to (-0.4, -0.2)
  // and lands at (4.6, 4.8, 5); the drop then gives (4.6, 4.7, 5).
  const Vector3 expected = parent->transform()->TransformPoint({-0.1f, 0.2f, 0}) - Vector3{0, 0.1f, 0};
  const Vector3 at = shadow->transform()->position();
  EXPECT_NEAR(at.x, expected.x, 1e-4f);
  EXPECT_NEAR(at.y, expected.y, 1e-4f);
  EXPECT_NEAR(at.z, expected.z, 1e-4f);
}

}  // namespace
