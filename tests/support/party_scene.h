// The party minigames' scenes as their tests load them: the bots' timing keys as the menu writes
// them, a scene loaded by name with a player count and a difficulty, and the fixture's helpers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "harness/whole_match.h"
#include "match/game_controller.h"
#include "minigames/touch_joystick.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "support/engine_fixture.h"

namespace party_match {

// The seeds the play tests measure their figures over.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kPlaySeeds = 2;  // the sanitizer build checks the road, not the figures
#else
inline constexpr int kPlaySeeds = 8;
#endif

// Whole matches as these tests play them: the bots' timing keys only, no match settings.
inline whole_match::Setup PartySetup(const std::string& scene, int players, int difficulty, std::uint64_t seed,
                                     double maxSeconds = 200.0) {
  whole_match::Setup s;
  s.game = scene;
  s.players = players;
  s.difficulty = difficulty;
  s.seed = seed;
  s.maxSeconds = maxSeconds;
  s.keys = whole_match::Keys::BotTiming;
  return s;
}

// A party minigame's scene loaded for a test: the timing keys, the player count and difficulty,
// the recorded sounds cleared, the first frame run.
class PartyScene : public testing_support::EngineTest {
 protected:
  game::GameController& start(const std::string& scene, int players, int difficulty = 2) {
    whole_match::WriteBotTimingKeys(eng().prefs());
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
