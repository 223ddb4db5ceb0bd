// The modes played from scene 0: a tournament entered, both of its matches played and its prize
// claimed, each tier's gate, a championship of three games, every menu video, the developer grant,
// a cup claim and the removal of adverts (scripts through the program); championships of three random and of five chosen games played to the champion's
// label and back to the menu, which ends them; the choosing of five games.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/runner.h"
#include "menu/menu_fixture.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "progression/championship_mode.h"
#include "scenes/cup_shelf_kit.h"

namespace {

struct ScriptRun {
  int code = 0;
  std::string out, err;
};

// Runs `text` through the program from scene 0 with a fresh store, after `before` (when given) has
// run in the small "Boot" scene on the same store, so that what it writes is there when the menu
// starts. `extra` are further options.
ScriptRun RunScript(const std::string& name, const std::string& text, std::vector<std::string> extra = {},
                    const std::string& before = "") {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("partygame-" + name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string data = (dir / "data").string();
  auto run = [&](const std::string& scriptText, std::vector<std::string> args) {
    const std::string script = (dir / "s.script").string();
    std::ofstream(script) << scriptText;
    std::vector<std::string> all = {"partygame", "--data-dir", data, "--script", script, "--seed", "7"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<const char*> argv;
    for (const std::string& a : all) argv.push_back(a.c_str());
    std::ostringstream out, err;
    ScriptRun r;
    r.code = app::Main(static_cast<int>(argv.size()), argv.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
  };
  ScriptRun result;
  if (!before.empty()) result = run(before, {"--scene", "Boot"});
  if (result.code == 0) result = run(text, std::move(extra));
  std::filesystem::remove_all(dir);
  return result;
}

// The values a script's "pref get KEY" printed, in order.
std::vector<std::string> Values(const std::string& out, const std::string& key) {
  std::vector<std::string> values;
  const std::regex line("pref " + key + " = ([^\n]*)\n");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    values.push_back((*it)[1]);
  return values;
}

// One tournament match: the fixture's start button, the picker's start, the match (shortened by
// the match's Z key) and its menu button. `won` is written in the match (a Blue win writes it too).
std::string Match(int row, const char* wonKey) {
  return "tap fiksturStartbuttonMatch" + std::to_string(row) +
         "\nwait 0.6\npref get playerCount\ntap _1playerStartButton\nuntil-scene Tanks 3\n"
         "pref get tournamentMatchStatus\npref set int " + wonKey + " 1\n"
         "wait 4\nkey Z\nwait 14\ntap menuButtonEndGame\nuntil-scene Menu 5\n";
}

TEST(MenuModesRoad, ATournamentIsEnteredPlayedThroughBothMatchesAndClaimed) {
  const std::string script = std::string("frames 5\npref set int sonLevelDegeri 8\npref set int currentGold_ 5000\n") +
                             // The tournament's game on the carousel, tier 3, a country.
                             "tap tournamentModeButton\nwait 0.2\npress 5\nwait 0.3\ntap Tournament_3\nwait 0.5\n"
                             "pref get currentGold_\npref get whichTournament\ntap TUR\nwait 1.2\n" +
                             Match(1, "tournament_firstMatch_Status") +
                             // Back in the menu the fixture reopens; the final's button after 2.5 s.
                             "wait 3\npref get tournamentMode\n" + Match(2, "tournament_secondMatch_Status") +
                             "wait 7.5\npref get currentGold_\ntap getRewardButton\nwait 1.5\n"
                             "pref get currentGold_\npref get is_in_tournament\npref get whichTournament\n"
                             "pref get tournament_3completed_1time\npref get currentCountry\npref get tournamentMode\n";
  const ScriptRun run = RunScript("tournament", script);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  const std::vector<std::string> gold = Values(run.out, "currentGold_");
  ASSERT_EQ(gold.size(), 3u) << run.out;
  EXPECT_EQ(gold[0], "4000");  // the fee of tier 3
  EXPECT_EQ(std::stoi(gold[2]) - std::stoi(gold[1]), 2000) << "the champion's award";
  EXPECT_EQ(Values(run.out, "playerCount"), (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(Values(run.out, "tournamentMatchStatus"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Values(run.out, "whichTournament"), (std::vector<std::string>{"3", "0"}));
  EXPECT_EQ(Values(run.out, "tournamentMode"), (std::vector<std::string>{"1", "0"}));
  EXPECT_EQ(Values(run.out, "is_in_tournament"), std::vector<std::string>{"0"});
  EXPECT_EQ(Values(run.out, "tournament_3completed_1time"), std::vector<std::string>{"1"});
  EXPECT_EQ(Values(run.out, "currentCountry"), std::vector<std::string>{""});
}

// The text of the label `name` in a script's scene dump ("<none>" when the dump has no such label).
std::string DumpedLabel(const std::string& out, const std::string& name) {
  const std::size_t at = out.find(" " + name + " [");
  if (at == std::string::npos) return "<none>";
  const std::regex text("Label\\.text = \"([^\"]*)\"");
  std::smatch m;
  const std::string rest = out.substr(at, 2000);
  return std::regex_search(rest, m, text) ? m[1].str() : "<none>";
}

// One championship game in a script: its scene is up 12 s after the last one ended; the match's Z
// key ends it once the count-down is over, and the next game follows the scoring.
std::string ChampionshipGame(const std::string& before = "") {
  return "pref get gameType\npref get championshipMode_GameCount\n" + before + "wait 4.5\nkey Z\nwait 10\n";
}

// From scene 0 through the program: the first start's daily reward claimed, a championship of three
// random games, two players, played to the champion's label, and back to the menu, which ends it.
TEST(MenuModesRoad, AThreeGameChampionshipIsPlayedToTheChampionAndBackToTheMenu) {
  const std::string script =
      std::string("frames 5\ntap daily_buttonClaim\nwait 0.5\ntap daily_buttonCloseReward\nwait 0.5\n") +
      // The calendar stays open after a claim; its window's close button shuts it.
      "tap buttonCloseWindow\nwait 0.5\n" +
      "pref get currentGold_\ntap championShipUIButtonObj\nwait 0.5\ntap Cs_1_Random\nwait 0.5\n"
      "tap selectPlayer_2Button\nwait 1\ntap _1playerStartButton\nwait 12\n" + ChampionshipGame() +
      ChampionshipGame() +
      // Blue leads before the last game, so the last result names a champion.
      ChampionshipGame("pref set int championShip_Player1_CurrentScore 9\n") +
      "pref get championshipMode_GameCount\npref get championShip_Player1_CurrentScore\n"
      "pref get localUsername_Player1\ndump-scene\ntap menuButtonEndGame\nuntil-scene Menu 5\nframes 2\n"
      "pref get championshipMode\npref get championshipMode_GameCount\npref get championShip_Game1_Id\n"
      "pref get championShip_Player1_CurrentScore\n";
  const ScriptRun run = RunScript("championship", script);
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_EQ(run.out.find("[error]"), std::string::npos) << run.out;
  EXPECT_EQ(Values(run.out, "currentGold_"), std::vector<std::string>{"100"}) << "50 and the first day's 50";
  const std::vector<std::string> games = Values(run.out, "gameType");
  ASSERT_EQ(games.size(), 3u) << run.out;
  EXPECT_NE(games[0], games[1]);
  EXPECT_NE(games[1], games[2]);
  EXPECT_EQ(Values(run.out, "championshipMode_GameCount"), (std::vector<std::string>{"3", "2", "1", "0", "0"}));
  const std::vector<std::string> blue = Values(run.out, "championShip_Player1_CurrentScore");
  ASSERT_EQ(blue.size(), 2u);
  EXPECT_GE(std::stoi(blue[0]), 11) << "9 and at least the draw's 2";
  EXPECT_EQ(blue[1], "0");
  const std::vector<std::string> name = Values(run.out, "localUsername_Player1");
  ASSERT_EQ(name.size(), 1u);
  EXPECT_EQ(DumpedLabel(run.out, "lastChampWinner"), name[0] + " Wins");
  EXPECT_EQ(Values(run.out, "championshipMode"), std::vector<std::string>{"0"});
  EXPECT_EQ(Values(run.out, "championShip_Game1_Id"), std::vector<std::string>{"0"});
}

// Each tournament tier from the menu through the program: at its level the fee is taken and the
// tier is in play; below it the insufficient-level panel names the level and nothing is paid.
TEST(MenuModesRoad, EachTournamentTierIsEnteredAtItsLevelForItsFee) {
  const struct {
    int tier, level;
    const char* goldAfter;
    const char* which;
    const char* caption;  // the insufficient-level panel's, or "" when the tier opened
  } cases[] = {
      {1, 1, "4750", "1", ""},        {2, 4, "4500", "2", ""},        {3, 8, "4000", "3", ""},
      {2, 3, "5000", "", "等级 4"},   {3, 7, "5000", "", "等级 8"},  // no tier: the key stays absent
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("tier " + std::to_string(c.tier) + " at level " + std::to_string(c.level));
    const std::string script = "frames 5\npref set int sonLevelDegeri " + std::to_string(c.level) +
                               "\npref set int currentGold_ 5000\ntap tournamentModeButton\nwait 0.2\npress 5\n"
                               "wait 0.3\ntap Tournament_" + std::to_string(c.tier) +
                               "\nwait 0.5\npref get currentGold_\npref get whichTournament\ndump-scene\n";
    const ScriptRun run = RunScript("tier", script);
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(Values(run.out, "currentGold_"), std::vector<std::string>{c.goldAfter});
    EXPECT_EQ(Values(run.out, "whichTournament"), std::vector<std::string>{c.which});
    if (*c.caption) {
      EXPECT_EQ(DumpedLabel(run.out, "LevelLevelAmounth"), c.caption);
    }
  }
}

// Every rewarded video of the menu from its own button through its prompt's confirm, with each way
// a video can end: only a finished one pays, each its own reward (twice the day's 50, three times
// the timed 25, 100 gold, a quarter level), and nothing is left pending for a later video.
TEST(MenuModesRoad, EveryMenuVideoPaysOnlyWhenItIsWatchedToTheEnd) {
  // Step, then the wallet and the experience the step leaves.
  auto script = [](const char* afterDaily) {
    return std::string("frames 5\ntap daily_buttonClaim\nwait 0.5\n") +
           "tap areYouSureWatchVideoOpen_daily\nwait 0.5\ntap ShowDailyReward_2xAd\nwait 1.5\npref get currentGold_\n" +
           afterDaily +
           "tap timedRewardsUIClaimButton\nwait 1\n"
           "tap areYouSureWatchVideoOpen_timed\nwait 0.5\ntap ShowTimedReward_2xAd\nwait 1.5\npref get currentGold_\n"
           "tap inGoldPanelOpen\nwait 0.5\n"
           "tap areYouSureWatchVideoOpen\nwait 0.5\ntap ShowRewardedAd\nwait 1.5\npref get currentGold_\n"
           "tap levelExpandedPanelOpen\nwait 0.5\n"
           "tap areYouSureWatchVideoOpen_level\nwait 0.5\ntap WatchVideoXpReward_2Plus50\nwait 1.5\n"
           "pref get currentGold_\npref get sonXpDegeri\npref get isThisDailyReward2xGainer\n"
           "pref get isThisTimedReward2xGainer\npref get isThisReward_50PlusGold\n";
  };
  // The timed countdown ran out long ago.
  const std::string before = "pref set string TimedRewardsTime 2020-01-01T00:00:00Z\n";
  // The daily prompt hides the calendar; a paid daily bonus presses the reward panel's close, which
  // brings the calendar back (it stays open), and its window's close button shuts it.
  const struct {
    const char* adverts;
    const char* afterDaily;
    std::vector<std::string> gold;
    const char* xp;
  } cases[] = {
      {"finished", "tap buttonCloseWindow\nwait 0.5\n", {"200", "300", "400", "400"}, "0.5"},
      {"skipped", "", {"100", "125", "125", "125"}, "0.25"},
      {"failed", "", {"100", "125", "125", "125"}, "0.25"},
      {"none", "", {"100", "125", "125", "125"}, "0.25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.adverts);
    const ScriptRun run = RunScript("videos", script(c.afterDaily), {"--adverts", c.adverts}, before);
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(Values(run.out, "currentGold_"), c.gold) << run.out;
    EXPECT_EQ(Values(run.out, "sonXpDegeri"), std::vector<std::string>{c.xp});
    for (const char* key : {"isThisDailyReward2xGainer", "isThisTimedReward2xGainer", "isThisReward_50PlusGold"})
      EXPECT_EQ(Values(run.out, key), std::vector<std::string>{"0"}) << key;
    EXPECT_EQ(run.out.find("[error]"), std::string::npos) << run.out;
  }
}

// The economy from scene 0 through the program: the developer key G levels up (a quarter level and
// 1000 gold a press; the third reaches level 2, which pays 100), the cup earned at the first start
// is tapped on its shelf and claimed (its gold and experience), and the removal of adverts is
// bought. Without --developer the key does nothing.
TEST(MenuModesRoad, TheDeveloperGrantACupClaimAndTheRemovalOfAdverts) {
  const std::string script =
      "frames 5\ntap buttonCloseWindow\nwait 0.5\nkey G\nwait 0.5\nkey G\nwait 0.5\nkey G\nwait 1.5\n"
      "pref get sonLevelDegeri\npref get currentGold_\n"
      "tap openCupsModeScreen\nwait 0.5\ntap Cup_2BB\nwait 0.5\ntap claimReward\nwait 1.5\n"
      "pref get Cups_2isReclaimed\npref get currentGold_\npref get sonXpDegeri\nkey Escape\nwait 0.5\nkey Escape\n"
      "wait 0.5\npref set int currentGold_ 35000\ntap removeAdsUIButton\nwait 0.5\ntap buyNoAds\nwait 0.5\n"
      "pref get adsFree\npref get currentGold_\n";
  const ScriptRun run = RunScript("economy", script, {"--developer"});
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_EQ(run.out.find("[error]"), std::string::npos) << run.out;
  EXPECT_EQ(Values(run.out, "sonLevelDegeri"), std::vector<std::string>{"2"});
  const std::vector<std::string> gold = Values(run.out, "currentGold_");
  ASSERT_EQ(gold.size(), 3u) << run.out;
  EXPECT_EQ(gold[0], "3150") << "50, three grants of 1000 and the level-up's 100";
  EXPECT_EQ(std::stoi(gold[1]) - std::stoi(gold[0]), scenes::CupValuesOf(2).gold);
  EXPECT_EQ(Values(run.out, "Cups_2isReclaimed"), std::vector<std::string>{"2"});
  EXPECT_EQ(Values(run.out, "sonXpDegeri"), std::vector<std::string>{engine::FormatFloat(scenes::CupValuesOf(2).xp / 100.0f)});
  EXPECT_EQ(Values(run.out, "adsFree"), std::vector<std::string>{"1"});
  EXPECT_EQ(gold[2], "0");

  const ScriptRun plain = RunScript("economy-plain", "frames 5\nkey G\nwait 0.5\npref get currentGold_\n");
  ASSERT_EQ(plain.code, 0) << plain.out;
  EXPECT_EQ(Values(plain.out, "currentGold_"), std::vector<std::string>{"50"});
}

class ChampionshipRoad : public menu_test::MenuTest {
 protected:
  game::ChampionshipMode& championship() { return *find("Scene")->GetComponent<game::ChampionshipMode>(); }
  // Runs frames until `done` holds or `limit` seconds of game time have passed.
  bool until(const std::function<bool()>& done, double limit) {
    const double end = eng().time().time() + limit;
    while (!done() && eng().time().time() < end) frames(1);
    return done();
  }
  int key(const std::string& k) { return eng().prefs().getInt(k); }
  std::string label(const char* name) {
    engine::GameObject* o = engine::Find(name);
    auto* l = o ? o->GetComponent<engine::Label>() : nullptr;
    return l ? l->text() : "<none>";
  }

  // The mode chosen on its panel, two players, the picker's play button.
  void choose(const char* modeButton) {
    mc_->championShipPanelOpen();
    championship().CallMethod(modeButton);
    ASSERT_TRUE(mc_->playerCountPanelOpenFlag);
    mc_->SelectPlayerCount("2");
    seconds(0.5);
    mc_->startGameFULL2();
  }

  // Plays the championship's games (each shortened by the match's Z key) to its final result:
  // returns the scenes played.
  std::vector<std::string> playGames(int games) {
    std::vector<std::string> played;
    std::string last = "Menu";
    for (int g = 1; g <= games; ++g) {
      EXPECT_TRUE(until([&] { return eng().scenes().activeSceneName() != last; }, 12)) << "game " << g;
      played.push_back(eng().scenes().activeSceneName());
      EXPECT_EQ(eng().prefs().getString("gameType"), played.back());
      EXPECT_EQ(key("championshipMode_GameCount"), games - g + 1);
      seconds(4.5);
      eng().input().pressKey(engine::Key::Z);
      EXPECT_TRUE(until([&] { return key("championshipMode_GameCount") == games - g; }, 20)) << "game " << g;
      last = played.back();
    }
    return played;
  }

  // The final result: the champion beats each other total, else the top is shared.
  void expectFinalResult() {
    seconds(0.2);
    int totals[4];
    for (int n = 1; n <= 4; ++n) totals[n - 1] = key("championShip_Player" + std::to_string(n) + "_CurrentScore");
    int champion = -1;
    for (int i = 0; i < 4; ++i) {
      bool above = true;
      for (int j = 0; j < 4; ++j) above = above && (i == j || totals[i] > totals[j]);
      if (above) champion = i;
    }
    const std::string result = label("lastChampWinner");
    if (champion >= 0)
      EXPECT_EQ(result, label(("cs_Player" + std::to_string(champion + 1) + "_Name").c_str()) + " Wins");
    else
      EXPECT_EQ(result, "Draw");
  }

  void backToTheMenu() {
    eng().input().queueTap(engine::Find("menuButtonEndGame"));
    EXPECT_TRUE(until([&] { return eng().scenes().activeSceneName() == "Menu"; }, 5));
    frames(2);
    for (const char* k : {"championshipMode", "championshipMode_GameCount", "championShip_Game1_Id",
                          "championShip_Game5_Id", "championShip_Player1_CurrentScore",
                          "championShip_Player4_CurrentScore", "championShipSelectableGamesMode"})
      EXPECT_EQ(key(k), 0) << k;
  }
};

TEST_F(ChampionshipRoad, ThreeRandomGamesArePlayedToTheChampionAndTheMenuEndsThem) {
  ASSERT_NE(open(), nullptr);
  choose("Cs_1_Random");
  seconds(0.6);
  EXPECT_TRUE(mc_->championShipModeRandomGamesOpenFlag);
  EXPECT_FALSE(mc_->playerCountPanelOpenFlag);
  const std::vector<std::string> played = playGames(3);
  ASSERT_EQ(played.size(), 3u);
  EXPECT_NE(played[1], played[0]);
  EXPECT_NE(played[1], played[2]);
  expectFinalResult();
  backToTheMenu();
}

TEST_F(ChampionshipRoad, FiveChosenGamesArePlayedInTheOrderOfTheirChoice) {
  ASSERT_NE(open(), nullptr);
  choose("Cs_2_Selectable");
  seconds(0.6);
  ASSERT_EQ(key("championShipSelectableGamesMode"), 1);
  // A, B, C; B again clears it; D takes 3 while C still shows 3; then two more.
  for (const char* tile : {"5", "1", "4", "1", "13"}) mc_->selectGame(engine::Find(tile));
  EXPECT_EQ(championship().currentSelectableSelectedGameCounter, 3);
  EXPECT_EQ(championship().selectableBlockIds, (std::vector<int>{5, 4, 13}));
  engine::GameObject* c = engine::Find("4");
  engine::GameObject* d = engine::Find("13");
  EXPECT_EQ(c->transform()->Find("selectedCsGameRow")->gameObject()->GetComponent<engine::Label>()->text(), "3");
  EXPECT_EQ(d->transform()->Find("selectedCsGameRow")->gameObject()->GetComponent<engine::Label>()->text(), "3");
  for (const char* tile : {"11", "3", "7"}) mc_->selectGame(engine::Find(tile));  // the sixth is ignored
  EXPECT_EQ(championship().selectableBlockIds, (std::vector<int>{5, 4, 13, 11, 3}));
  EXPECT_TRUE(mc_->championShipModeSelectableGamesOpenFlag);
  const std::vector<std::string> played = playGames(5);
  EXPECT_EQ(played, (std::vector<std::string>{"Tanks", "Combat", "WarShips", "KnockOut", "PushCars"}));
  expectFinalResult();
  backToTheMenu();
}

TEST_F(ChampionshipRoad, ResetKeepsTheChoosingOpenAndCancelEndsIt) {
  ASSERT_NE(open(), nullptr);
  choose("Cs_2_Selectable");
  seconds(0.6);
  for (const char* tile : {"2", "9"}) mc_->selectGame(engine::Find(tile));
  eng().input().queueTap(engine::Find("championShipMode_ResetGamesButton"));
  frames(1);
  EXPECT_EQ(championship().currentSelectableSelectedGameCounter, 0);
  EXPECT_TRUE(championship().selectableBlockIds.empty());
  EXPECT_EQ(engine::Find("9")->transform()->Find("selectedCsGameRow")->gameObject()->GetComponent<engine::Label>()->text(), "");
  EXPECT_EQ(key("championshipMode"), 2);
  EXPECT_EQ(key("championShipSelectableGamesMode"), 1);
  mc_->selectGame(engine::Find("9"));
  EXPECT_EQ(championship().selectableBlockIds, std::vector<int>{9});
  eng().input().queueTap(engine::Find("championShipMode_SelectableCancelButton"));
  frames(1);
  EXPECT_EQ(key("championshipMode"), 0);
  EXPECT_EQ(key("championShipSelectableGamesMode"), 0);
  seconds(0.7);
  EXPECT_TRUE(mc_->championShipUIButtonObj->activeSelf());
  EXPECT_TRUE(mc_->tournamentModeButton->activeSelf());
  EXPECT_FALSE(mc_->championShipMode_SelectableCancelButton->activeSelf());
  EXPECT_NEAR(mc_->mainGamesScrollBar_->GetComponent<engine::ScrollBar>()->value(), 0.135f, 1e-3);
  // The next tile tap picks an ordinary game.
  mc_->selectGame(engine::Find("9"));
  seconds(0.6);
  EXPECT_EQ(eng().prefs().getString("gameType"), "Steal");
}

TEST_F(ChampionshipRoad, TheMenuStartsTheRunnerFigureOnItsLoop) {
  ASSERT_NE(open(), nullptr);
  engine::GameObject* runner = mc_->menuRunRunnerObj.get();
  ASSERT_NE(runner, nullptr);
  seconds(5.1);  // to x -535 over 5 s, then the turn
  EXPECT_NEAR(runner->transform()->localPosition().x, -535.0f, 0.5f);
  seconds(5.2);  // back at -430.4, before the next lap
  EXPECT_NEAR(runner->transform()->localPosition().x, -430.4f, 0.5f);
  EXPECT_FALSE(log().containsError("menuRunRunner"));
}

}  // namespace
