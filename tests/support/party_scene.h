// Whole matches of the party minigames, headless: the bot timing keys as the menu writes them,
// a scene loaded by name with a player count, a difficulty and a seed, and the match played to
// its end. Shared by the minigames' tests and benchmarks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "match/game_controller.h"
#include "menu/bot_timing_keys.h"
#include "minigames/arena/touch_joystick.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "support/engine_fixture.h"

namespace party_match {

// The bot timing floats "const_Bot_RandomFactor_<value>" with the menu's values.
inline void SeedBotTimingKeys(engine::Preferences& p) {
  game::WriteBotTimingKeys(p);
  p.setFloat("globalSound_playerWalkSoundPlayFactor", 0.65f);
}

struct Outcome {
  bool ended = false;
  std::string entry;   // "pushCarsGameEnd" ...
  std::string result;  // "Blue" .. "Yellow" or "Draw"
  double seconds = 0;  // scaled game time at the end
  int frames = 0;
};

// Loads `scene` for `players` humans at `difficulty` with the random source seeded, and runs
// frames until the match has ended (or `maxSeconds` of game time have passed). `adjust`, when
// given, changes the preferences last, before the load.
inline Outcome Play(engine::Engine& eng, const std::string& scene, int players, int difficulty, std::uint64_t seed,
                    double maxSeconds = 200.0, const std::function<void(engine::Preferences&)>& adjust = {}) {
  Outcome out;
  engine::Preferences& p = eng.prefs();
  SeedBotTimingKeys(p);
  p.setString("gameType", scene);
  p.setInt("playerCount", players);
  p.setInt("currentSelectedBots_Status", difficulty);
  if (adjust) adjust(p);
  eng.random().setSeed(seed);
  if (!eng.scenes().loadNow(scene)) return out;
  eng.runFrames(1);
  auto* gc = engine::FindComponent<game::GameController>("_Scene");
  if (!gc) return out;
  while (!gc->matchEnded() && eng.time().time() < maxSeconds) {
    eng.runFrames(1);
    ++out.frames;
  }
  out.ended = gc->matchEnded();
  out.entry = gc->matchEndEntry();
  out.result = gc->matchResult();
  out.seconds = eng.time().time();
  return out;
}

// The seeds the play tests measure their figures over.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kPlaySeeds = 2;  // the sanitizer build checks the road, not the figures
#else
inline constexpr int kPlaySeeds = 8;
#endif

// The figures of whole matches of `game`, one idle human (Blue) against the bots at `difficulty`,
// over the seeds 1 to `seeds`, each given `maxSeconds` of game time.
struct SeedFigures {
  int ended = 0, humanWins = 0, draws = 0;
  double longest = 0;                   // scaled seconds
  std::map<std::string, int> results;   // "<result>/<end entry>" ("none" unended) to count
  std::string tally() const {
    std::string t;
    for (const auto& [r, n] : results) t += r + " " + std::to_string(n) + "; ";
    return t;
  }
};

inline SeedFigures PlaySeeds(const std::string& game, int difficulty, int seeds, double maxSeconds) {
  SeedFigures f;
  for (int seed = 1; seed <= seeds; ++seed) {
    engine::Engine eng;
    const Outcome o = Play(eng, game, 1, difficulty, static_cast<std::uint64_t>(seed), maxSeconds);
    f.ended += o.ended;
    f.humanWins += o.ended && o.result == "Blue";
    f.draws += o.ended && o.result == "Draw";
    f.longest = std::max(f.longest, o.seconds);
    ++f.results[o.ended ? o.result + "/" + o.entry : "none"];
  }
  return f;
}

// The results of whole matches of `scene`, one idle human (Blue) against three bots at
// `difficulty`, over the seeds 1 to `seeds`: result ("Blue" .. "Draw", or "none" unended) to count.
inline std::map<std::string, int> Tally(const std::string& scene, int difficulty, int seeds) {
  std::map<std::string, int> results;
  for (int seed = 1; seed <= seeds; ++seed) {
    engine::Engine eng;
    const Outcome o = Play(eng, scene, 1, difficulty, static_cast<std::uint64_t>(seed));
    ++results[o.ended ? o.result : "none"];
  }
  return results;
}

// A party minigame's scene loaded for a test: the timing keys, the player count and difficulty,
// the recorded sounds cleared, the first frame run.
class PartyScene : public testing_support::EngineTest {
 protected:
  game::GameController& start(const std::string& scene, int players, int difficulty = 2) {
    SeedBotTimingKeys(eng().prefs());
    eng().prefs().setString("gameType", scene);
    eng().prefs().setInt("playerCount", players);
    eng().prefs().setInt("currentSelectedBots_Status", difficulty);
    EXPECT_TRUE(eng().scenes().loadNow(scene));
    eng().service<engine::AudioService>()->clear();
    frames(1);
    gc_ = engine::FindComponent<game::GameController>("_Scene");
    EXPECT_NE(gc_, nullptr);
    return *gc_;
  }
  // The controller C of the player object "<prefix>_<slot>".
  template <class C>
  C& player(const std::string& prefix, int slot) {
    auto* p = engine::FindComponent<C>(prefix + "_" + std::to_string(slot));
    EXPECT_NE(p, nullptr) << prefix << slot;
    return *p;
  }
  void runScaled(double seconds) {
    const double until = eng().time().time() + seconds;
    while (eng().time().time() < until - 1e-9) frames(1);
  }
  void pastCountdown() {
    while (!gc_->GAMESTARTED_) frames(1);
  }
  // A collision with `other` as a player's or prop's callback would see it.
  static engine::Collision Touch(engine::GameObject* other) {
    engine::Collision c;
    c.gameObject = other;
    c.collider = other->GetComponent<engine::Collider>();
    c.rigidbody = other->GetComponent<engine::Rigidbody>();
    c.transform = other->transform();
    return c;
  }
  // The on-screen sticks stop writing their keys, so that the test writes them as a finger would.
  static void QuietSticks() {
    for (const char* colour : {"Blue", "Red", "Green", "Yellow"})
      if (auto* stick = engine::FindComponent<game::TouchJoystick>(std::string("Joystick_") + colour))
        stick->setEnabled(false);
  }
  // How often a clip was heard since the scene's load.
  std::size_t played(const std::string& clip) { return eng().service<engine::AudioService>()->count(clip); }
  // A list of flags as "1" and "0".
  static std::string Flags(const std::vector<bool>& f) {
    std::string s;
    for (bool b : f) s += b ? '1' : '0';
    return s;
  }
  game::GameController* gc_ = nullptr;
};

}  // namespace party_match
