// Bad settings in the one-button games (PushCars, PullTheRope, PumpUp, JumpUp, Reflex, Run): a
// difficulty no menu writes, bot timing keys that are absent or infinite, and the online
// switch. Each is told by one log line, nothing crashes, and the match still comes to its end
// (the bots' waits fall to zero but still yield a frame; online, the players stand and the clock
// decides: in Run, where no runner can then win or drop out, as a draw at 00:00).
#include <cmath>
#include <functional>

#include "support/party_scene.h"

namespace {

struct BadSetting {
  const char* what;
  std::function<void(engine::Preferences&)> set;
  const char* line;  // a part of the one error line that tells it
};

int ErrorLinesWith(const engine::Log& log, const std::string& part) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.level == engine::Log::Level::Error && line.text.find(part) != std::string::npos;
  return n;
}

TEST(PartyBadInput, EachBadSettingIsToldOnceAndTheMatchStillEnds) {
  const std::vector<BadSetting> settings = {
      {"difficulty 7", [](engine::Preferences& p) { p.setInt("currentSelectedBots_Status", 7); }, "difficulty 7"},
      {"difficulty -1", [](engine::Preferences& p) { p.setInt("currentSelectedBots_Status", -1); }, "difficulty -1"},
      {"absent timing keys",
       [](engine::Preferences& p) {
         for (const char* v : {"0_05", "0_1", "0_15", "0_25", "0_5", "1", "1_25"})
           p.deleteKey(std::string("const_Bot_RandomFactor_") + v);
       },
       "is not set"},
      {"timing key infinite",
       [](engine::Preferences& p) {
         for (const char* v : {"0_05", "0_15", "0_25", "0_5"})
           p.setFloat(std::string("const_Bot_RandomFactor_") + v, INFINITY);
       },
       "is not a finite number"},
      {"online switch", [](engine::Preferences& p) { p.setInt("isMultiplayer_", 1); }, "\"isMultiplayer_\" is not 0"},
  };
  for (const char* scene : {"PushCars", "PullTheRope", "PumpUp", "JumpUp", "Reflex", "Run"}) {
    for (const BadSetting& bad : settings) {
      engine::Engine eng;
      whole_match::Setup s = party_match::PartySetup(scene, 1, 1, 3, 200.0);
      s.adjust = bad.set;
      const whole_match::Outcome o = whole_match::Play(eng, s);
      EXPECT_TRUE(o.ended) << scene << ", " << bad.what;
      if (std::string(scene) == "Run" && std::string(bad.what) == "online switch") {
        EXPECT_EQ(o.result, "Draw") << "no runner can win or drop out online: the clock ends it";
        EXPECT_GT(o.scaledAtEnd, 90.0) << "not before the clock's 00:00";
      }
      const int lines = ErrorLinesWith(eng.log(), bad.line);
      EXPECT_GE(lines, 1) << scene << ", " << bad.what;
      // One line for each bot at most (each logs its own slot), not one a cycle.
      EXPECT_LE(lines, 3) << scene << ", " << bad.what;
    }
  }
}

}  // namespace
