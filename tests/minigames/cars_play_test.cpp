// How the car games play against one idle human (Blue never touches the screen), over fixed seeds
// and every difficulty: each match ends decided within its clock, and the bots win most.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "match/game_controller.h"
#include "support/party_scene.h"

namespace {

constexpr int kSeeds = party_match::kPlaySeeds;

TEST(CarsPlay, EachGameEndsDecidedAndTheIdleHumanLosesToTheBots) {
  // Each game's clock in real seconds (the matches run at a time scale of 1.4).
  const std::pair<const char*, double> games[] = {{"Racing", 120}, {"Parking", 90}, {"Taxi", 90}};
  for (const auto& [game, clock] : games)
    for (int difficulty : {0, 1, 2}) {
      SCOPED_TRACE(std::string(game) + " at difficulty " + std::to_string(difficulty));
      const whole_match::Figures f =
          whole_match::Summarise(whole_match::PlaySeeds(party_match::PartySetup(game, 1, difficulty, 1, 250.0), kSeeds));
      EXPECT_EQ(f.ended, kSeeds) << f.tally();
      EXPECT_LT(f.longestScaledSeconds, (clock + 5.0) * 1.4) << f.tally();
      EXPECT_LE(f.humanWins + f.draws, difficulty == 2 ? kSeeds / 4 : kSeeds / 2) << f.tally();
    }
}

}  // namespace

namespace {

int ErrorLinesWith(const engine::Log& log, const std::string& part) {
  int n = 0;
  for (const auto& line : log.lines())
    n += line.level == engine::Log::Level::Error && line.text.find(part) != std::string::npos;
  return n;
}

// A difficulty no menu writes, bot timing keys absent or infinite, the online switch: each is told
// by a line (one a bot, and timing key, at most), nothing crashes and the match still comes to its end.
TEST(CarsPlay, EachBadSettingIsToldOnceAndTheMatchStillEnds) {
  const struct {
    const char* what;
    std::function<void(engine::Preferences&)> set;
    const char* line;
    int most;  // lines at the most: one a bot (and key)
  } settings[] = {
      {"difficulty 7", [](engine::Preferences& p) { p.setInt("currentSelectedBots_Status", 7); }, "difficulty 7", 3},
      {"absent timing keys",
       [](engine::Preferences& p) {
         for (const char* v : {"0_15", "0_5", "1_25"}) p.deleteKey(std::string("const_Bot_RandomFactor_") + v);
       },
       "is absent", 6},
      {"timing keys infinite",
       [](engine::Preferences& p) {
         for (const char* v : {"0_15", "0_5", "1_25"}) p.setFloat(std::string("const_Bot_RandomFactor_") + v, INFINITY);
       },
       "is not a finite number", 3},
      {"online switch", [](engine::Preferences& p) { p.setInt("isMultiplayer_", 1); }, "\"isMultiplayer_\" is not 0", 1},
  };
  for (const char* scene : {"Racing", "Parking", "Taxi"})
    for (const auto& bad : settings) {
      SCOPED_TRACE(std::string(scene) + ", " + bad.what);
      engine::Engine eng;
      whole_match::Setup s = party_match::PartySetup(scene, 1, 1, 3, 250.0);
      s.adjust = bad.set;
      const whole_match::Outcome o = whole_match::Play(eng, s);
      EXPECT_TRUE(o.ended);
      const int lines = ErrorLinesWith(eng.log(), bad.line);
      EXPECT_GE(lines, 1);
      EXPECT_LE(lines, bad.most);
    }
}

}  // namespace
