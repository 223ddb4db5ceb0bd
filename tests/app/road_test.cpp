// The roads through the game as a player walks them, driven by clicks and pointers only (with keys,
// typed text and waits): each road is one script under scripts/roads/, played headless at three
// window sizes, where every click must land on what the screen draws at that size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ballgame/online/game_server.h"
#include "core/game_types.h"
#include "harness/game_server_standin.h"
#include "harness/game_server_world.h"
#include "support/script_run.h"

namespace {

struct Road {
  const char* script;                 // under scripts/roads/
  std::vector<std::string> options;   // the program's options besides the size
  std::vector<std::string> expected;  // lines of the account, in this order
  bool gameServer = false;            // played against a loopback stand-in of the game server
};

std::vector<Road> Roads() {
  // The carousel's picks in tile order: every game, the board game last; and every minigame's
  // scene entered from it, each followed by the menu again.
  std::vector<std::string> picks, launches;
  for (const game::GameIdRow& row : game::GameIdTable()) {
    const std::string name(game::GameTypeName(row.type));
    picks.push_back("pref gameType = " + name);
    if (row.type == game::GameType::PartyAdventure) continue;  // the board game has its own road
    launches.push_back("scene " + name + "\n");
    launches.push_back("scene Menu\n");
  }
  return {
      {"carousel", {}, picks},
      {"every_game", {}, launches},
      {"match", {}, {"scene Tanks", "Tanks: ", "scene Tanks", "Tanks: ", "scene Menu"}},
      {"championship",
       {},
       {"scene Tanks", "scene Sumos", "scene PushCars", "scene Reflex", "scene Combat", "Combat: ", "scene Menu"}},
      {"tournament", {"--developer"}, {"scene Tanks", "Tanks: ", "scene Menu", "pref is_in_tournament = 0"}},
      {"board", {}, {"scene PartyAdventure"}},
      {"ballgame", {"--scene", "BallGame"}, {"scene BallGame"}},
      {"pickers",
       {},
       {"pref customization3 = 1,2,3,4,5", "pref PlayerSelect21 = 1", "scene Tanks", "scene Menu"}},
      {"worldcup",
       {"--scene", "WorldCup"},
       {"scene WorldCup", "pref currentCountryIOC = NED", "pref isInTheCup = 1", "pref isInTheCup = 0"}},
      {"side_screens",
       {"--adverts", "finished"},
       {"pref currentGold_ = 200", "text settingsButton = SETTINGS", "pref currentCupsPage = 2",
        "pref Cups_2isReclaimed = 2", "pref currentSelectedBots_Status = 0", "pref Language = German",
        "pref playerBirthYear = 1960", "pref privacyPoliciyAccepted = 1", "text settingsButton = EINSTELLUNGEN",
        "pref sonXpDegeri = 0.75", "pref currentGold_ = 350", "pref currentGold_ = 450"}},
      {"game_view",
       {},
       {"pref gameType = Tanks", "pref tankMap_2LockStatus = 0", "pref tankGameMap = 2", "pref tankSettings_1LockStatus = 0",
        // Player 3's speed dragged to the end (1.0), then every speed reset to the middle (0.5): the
        // stored list of four floats.
        "pref tankForwardSpeed = AAAAAD8AAAA/AACAPwAAAD8=", "pref tankForwardSpeed = AAAAAD8AAAA/AAAAPwAAAD8=",
        "pref gameType = Combat", "pref gameType = Sumos"}},
      {"ballgame_screens", {"--scene", "BallGame", "--developer"}, {"scene BallGame"}},
      {"ballgame_online", {"--scene", "BallGame", "--developer"}, {"scene BallGame"}, true},
  };
}

std::string ReadRoad(const std::string& name) {
  std::ifstream in(std::string(PARTYGAME_SOURCE_DIR) + "/scripts/roads/" + name + ".script");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class RoadTest : public ::testing::TestWithParam<std::tuple<std::size_t, const char*>> {};

TEST_P(RoadTest, TheRoadIsWalkedByClicks) {
  const Road road = Roads()[std::get<0>(GetParam())];
  const std::string size = std::get<1>(GetParam());
  const std::string script = ReadRoad(road.script);
  ASSERT_FALSE(script.empty()) << road.script;
  // Clicks and pointers only: no line taps or presses a control by its name.
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);)
    EXPECT_TRUE(line.rfind("tap ", 0) != 0 && line.rfind("press ", 0) != 0 && line.rfind("release ", 0) != 0)
        << road.script << ": " << line;
  std::vector<std::string> options = road.options;
  for (const char* o : {"--summary", "--size"}) options.emplace_back(o);
  options.push_back(size);
  // The online road's game server: a world of its own for each run, named by the environment.
  std::unique_ptr<testing_support::GameServerWorld> world;
  std::unique_ptr<testing_support::GameServerStandin> server;
  if (road.gameServer) {
    world = std::make_unique<testing_support::GameServerWorld>();
    server = std::make_unique<testing_support::GameServerStandin>(world->script());
    setenv(game::online::kGameServerEnv, server->base().c_str(), 1);
  }
  const testing_support::ScriptRun run =
      testing_support::RunProgramScript(std::string("road-") + road.script + "-" + size, script, options);
  if (road.gameServer) unsetenv(game::online::kGameServerEnv);
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  std::size_t at = 0;
  for (const std::string& line : road.expected) {
    const std::size_t found = run.out.find(line, at);
    ASSERT_NE(found, std::string::npos) << road.script << " at " << size << ": \"" << line << "\" after what came before\n"
                                        << run.out;
    at = found + line.size();
  }
}

std::string RoadName(const ::testing::TestParamInfo<RoadTest::ParamType>& info) {
  std::string size = std::get<1>(info.param);
  for (char& c : size)
    if (c == 'x') c = '_';
  return std::string(Roads()[std::get<0>(info.param)].script) + "_" + size;
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Roads().size()),
                                            ::testing::Values("1280x720", "1920x1080", "1024x768")),
                         RoadName);

}  // namespace
