// The modes played by a script through the program from scene 0: a tournament entered, both of
// its matches played and its prize claimed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/runner.h"

namespace {

struct ScriptRun {
  int code = 0;
  std::string out, err;
};

ScriptRun RunScript(const std::string& name, const std::string& text) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("partygame-" + name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string script = (dir / "s.script").string();
  std::ofstream(script) << text;
  const std::string data = (dir / "data").string();
  const char* argv[] = {"partygame", "--data-dir", data.c_str(), "--script", script.c_str(), "--seed", "7"};
  std::ostringstream out, err;
  ScriptRun run;
  run.code = app::Main(7, argv, out, err);
  run.out = out.str();
  run.err = err.str();
  std::filesystem::remove_all(dir);
  return run;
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

}  // namespace
