// One whole match of a minigame scene, headless, from its load to its decided end: one idle human
// (Blue, who never touches the screen) against three bots, or any number of idle humans. The one
// driver of whole matches: the tests that measure how the bots play over fixed seeds, the test
// that plays every game type and the benchmarks all play their matches here.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/float_array_pref.h"
#include "match/game_controller.h"
#include "menu/bot_timing_keys.h"
#include "platform/engine.h"

namespace whole_match {

// The preferences written before the load.
enum class Keys {
  Menu,       // all that the menu writes before a match: the bots' timing keys, the walk and hit
              // volumes and the match settings of Sumos, Tanks and Combat at their middle value
  BotTiming,  // only the bots' timing keys and the walk volume
};

struct Setup {
  std::string game;          // the scene and game type: "Sumos", "KnockOut", ...
  int players = 1;           // human players; with 1 the three other slots are bots
  int difficulty = 1;        // "currentSelectedBots_Status"
  std::uint64_t seed = 1;    // the engine's random source
  double maxSeconds = 300;   // scaled seconds of game time before giving up on an end
  Keys keys = Keys::Menu;
  // Changes the preferences last, before the load (a bad setting, a mode).
  std::function<void(engine::Preferences&)> adjust;
};

struct Outcome {
  bool ended = false;
  std::string entry;         // the end entry that ended it: "pushCarsGameEnd" ...
  std::string result;        // "Blue" .. "Yellow" or "Draw"
  double scaledAtGo = -1;    // scaled time of GO (the start of play)
  double scaledAtEnd = 0;    // scaled time of the end call (or of giving up)
  double realAtGo = -1, realAtEnd = 0;
  int frames = 0;
  int rounds = 0;            // Sumos: rounds played
  // Every error line the game logged from the load to the end.
  std::vector<std::string> errors;
  // Real seconds of play, from GO to the end.
  double playSeconds() const { return scaledAtGo < 0 ? 0.0 : realAtEnd - realAtGo; }
};

// The bots' timing keys "const_Bot_RandomFactor_<value>" with the menu's values, and the walk volume.
inline void WriteBotTimingKeys(engine::Preferences& p) {
  game::WriteBotTimingKeys(p);
  p.setFloat("globalSound_playerWalkSoundPlayFactor", 0.65f);
}

// The launch keys of `s` and the preferences its `keys` name.
inline void WriteLaunchKeys(engine::Preferences& p, const Setup& s) {
  p.setString("gameType", s.game);
  p.setInt("playerCount", s.players);
  p.setInt("currentSelectedBots_Status", s.difficulty);
  WriteBotTimingKeys(p);
  if (s.keys == Keys::Menu) {
    p.setFloat("globalSound_sumoHitObjectPlayFactor", 0.25f);
    const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    for (const char* key : {"sumoForwardSpeed", "sumoRotateSpeed", "sumoSize", "tankForwardSpeed", "tankRotateSpeed",
                            "tankSize", "tankReloadTime", "combatForwardSpeed", "combatRotateSpeed", "combatSize",
                            "combatReloadTime"})
      game::writeFloatArray(p, key, half);
  }
  if (s.adjust) s.adjust(p);
}

// Says the one line of a store without a file (at its first save) now, so that it comes before
// what is measured; returns the log's error count after it.
inline std::size_t QuietStore(engine::Engine& eng) {
  eng.prefs().flush(0);
  return eng.log().errorCount();
}

// The error lines logged since the log's error count was `before` (as far as the log still keeps
// them: the last ones it counted).
inline std::vector<std::string> ErrorLinesSince(const engine::Log& log, std::size_t before) {
  std::vector<std::string> errors;
  const std::size_t count = log.errorCount();
  const std::size_t added = count >= before ? count - before : count;  // the log was cleared since
  const auto& lines = log.lines();
  for (auto it = lines.rbegin(); it != lines.rend() && errors.size() < added; ++it)
    if (it->level == engine::Log::Level::Error) errors.push_back(it->text);
  std::reverse(errors.begin(), errors.end());
  return errors;
}

// Plays the match in `eng`, which the caller made (the scene replaces whatever it holds).
inline Outcome Play(engine::Engine& eng, const Setup& s) {
  Outcome out;
  WriteLaunchKeys(eng.prefs(), s);
  const std::size_t errorsBefore = QuietStore(eng);
  eng.random().setSeed(s.seed);
  if (!eng.scenes().loadNow(s.game)) return out;
  eng.runFrames(1);
  auto* gc = engine::FindComponent<game::GameController>("_Scene");
  if (gc) {
    while (!gc->matchEnded() && eng.time().time() < s.maxSeconds) {
      eng.runFrames(1);
      ++out.frames;
      if (out.scaledAtGo < 0 && gc->GAMESTARTED_) {
        out.scaledAtGo = eng.time().time();
        out.realAtGo = eng.time().unscaledTime();
      }
    }
    out.ended = gc->matchEnded();
    out.entry = gc->matchEndEntry();
    out.result = gc->matchResult();
    out.rounds = gc->sumoRoundCount;
  }
  out.scaledAtEnd = eng.time().time();
  out.realAtEnd = eng.time().unscaledTime();
  out.errors = ErrorLinesSince(eng.log(), errorsBefore);
  return out;
}

// Plays the match in a fresh engine of its own (the caller must have none running).
inline Outcome Play(const Setup& s) {
  engine::EngineOptions options;
  options.seed = s.seed;
  engine::Engine eng(options);
  return Play(eng, s);
}

// `base` on the seeds 1 to `seeds`, each match in a fresh engine.
inline std::vector<Outcome> PlaySeeds(Setup base, int seeds) {
  std::vector<Outcome> outcomes;
  for (int seed = 1; seed <= seeds; ++seed) {
    base.seed = static_cast<std::uint64_t>(seed);
    outcomes.push_back(Play(base));
  }
  return outcomes;
}

// One idle human against three bots of `game` at `difficulty` on the seeds 1 to `seeds`.
inline std::vector<Outcome> PlaySeeds(const std::string& game, int difficulty, int seeds) {
  Setup s;
  s.game = game;
  s.difficulty = difficulty;
  return PlaySeeds(s, seeds);
}

// The figures of a set of matches.
struct Figures {
  int matches = 0, ended = 0, humanWins = 0, draws = 0;
  double medianPlaySeconds = 0, shortestPlaySeconds = 0;
  double longestScaledSeconds = 0;    // game time from the load to the end
  std::map<std::string, int> winners;  // result ("Blue" .. "Draw", "none" unended) to count
  std::map<std::string, int> results;  // "<result>/<end entry>" ("none" unended) to count
  std::string tally() const {
    std::string t;
    for (const auto& [r, n] : results) t += r + " " + std::to_string(n) + "; ";
    return t;
  }
};

inline Figures Summarise(const std::vector<Outcome>& outcomes) {
  Figures f;
  std::vector<double> seconds;
  for (const Outcome& o : outcomes) {
    ++f.matches;
    f.ended += o.ended;
    f.humanWins += o.ended && o.result == "Blue";
    f.draws += o.ended && o.result == "Draw";
    f.longestScaledSeconds = std::max(f.longestScaledSeconds, o.scaledAtEnd);
    ++f.winners[o.ended ? o.result : "none"];
    ++f.results[o.ended ? o.result + "/" + o.entry : "none"];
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
