// One whole match of a minigame scene, headless, from its load to its decided end: one idle human
// (Blue, who never touches the screen) against three bots, or any number of idle humans. Shared by
// the benchmarks and by the tests that measure how the bots play over a fixed set of seeds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/float_array_pref.h"
#include "match/game_controller.h"
#include "menu/bot_timing_keys.h"
#include "platform/engine.h"

namespace whole_match {

struct Setup {
  std::string game;          // the scene and game type: "Sumos", "KnockOut", ...
  int players = 1;           // human players; with 1 the three other slots are bots
  int difficulty = 1;        // "currentSelectedBots_Status"
  std::uint64_t seed = 1;    // the engine's random source
  double maxSeconds = 300;   // scaled seconds before giving up on an end
};

struct Outcome {
  bool ended = false;
  std::string result;        // "Blue" .. "Yellow" or "Draw"
  double scaledAtGo = -1;    // scaled time of GO (the start of play)
  double scaledAtEnd = 0;    // scaled time of the end call
  double realAtGo = -1, realAtEnd = 0;
  int frames = 0;
  int rounds = 0;            // Sumos: rounds played
  // Real seconds of play, from GO to the end.
  double playSeconds() const { return scaledAtGo < 0 ? 0.0 : realAtEnd - realAtGo; }
};

// The preferences the menu writes before a match (walk and hit volumes, the bots' wait bounds, the
// match settings of Sumos, Tanks and Combat at their middle value).
inline void MenuDefaults(engine::Preferences& p, const Setup& s) {
  p.setString("gameType", s.game);
  p.setInt("playerCount", s.players);
  p.setInt("currentSelectedBots_Status", s.difficulty);
  p.setFloat("globalSound_playerWalkSoundPlayFactor", 0.65f);
  p.setFloat("globalSound_sumoHitObjectPlayFactor", 0.25f);
  game::WriteBotTimingKeys(p);
  const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
  for (const char* key : {"sumoForwardSpeed", "sumoRotateSpeed", "sumoSize", "tankForwardSpeed", "tankRotateSpeed",
                          "tankSize", "tankReloadTime", "combatForwardSpeed", "combatRotateSpeed", "combatSize",
                          "combatReloadTime"})
    game::writeFloatArray(p, key, half);
}

// Plays the match in a fresh engine of its own (the caller must have none running).
inline Outcome Play(const Setup& s) {
  Outcome out;
  engine::EngineOptions options;
  options.seed = s.seed;
  engine::Engine eng(options);
  MenuDefaults(eng.prefs(), s);
  if (!eng.scenes().loadNow(s.game)) return out;
  eng.runFrames(1);
  auto* gc = engine::FindComponent<game::GameController>("_Scene");
  if (!gc) return out;
  const int maxFrames = static_cast<int>(s.maxSeconds * 60.0 / 1.4) + 600;
  for (; out.frames < maxFrames && !gc->matchEnded(); ++out.frames) {
    eng.runFrames(1);
    if (out.scaledAtGo < 0 && gc->GAMESTARTED_) {
      out.scaledAtGo = eng.time().time();
      out.realAtGo = eng.time().unscaledTime();
    }
  }
  out.ended = gc->matchEnded();
  out.result = gc->matchResult();
  out.scaledAtEnd = eng.time().time();
  out.realAtEnd = eng.time().unscaledTime();
  out.rounds = gc->sumoRoundCount;
  return out;
}

// One idle human against three bots on the seeds 1 to `seeds`.
inline std::vector<Outcome> PlaySeeds(const std::string& game, int difficulty, int seeds) {
  std::vector<Outcome> outcomes;
  for (int seed = 1; seed <= seeds; ++seed) {
    Setup s;
    s.game = game;
    s.difficulty = difficulty;
    s.seed = static_cast<std::uint64_t>(seed);
    outcomes.push_back(Play(s));
  }
  return outcomes;
}

// The figures of a set of matches.
struct Figures {
  int matches = 0, ended = 0, humanWins = 0, draws = 0;
  double medianPlaySeconds = 0, shortestPlaySeconds = 0;
};

inline Figures Summarise(const std::vector<Outcome>& outcomes) {
  Figures f;
  std::vector<double> seconds;
  for (const Outcome& o : outcomes) {
    ++f.matches;
    f.ended += o.ended;
    f.humanWins += o.ended && o.result == "Blue";
    f.draws += o.ended && o.result == "Draw";
    seconds.push_back(o.playSeconds());
  }
  if (!seconds.empty()) {
    std::sort(seconds.begin(), seconds.end());
    const std::size_t n = seconds.size();
    f.medianPlaySeconds = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2.0;
    f.shortestPlaySeconds = seconds.front();
  }
  return f;
}

}  // namespace whole_match
