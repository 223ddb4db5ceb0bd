// The ball game's tournament of countries: the three tiers, the fixture's states and the flag
// routines as tables. The record's keys are the party game's tournament record: one tournament
// runs across both games.
#pragma once

#include <array>

#include "platform/math.h"

namespace game {
class MainScript;
}

namespace game::ballgame {

struct TournamentTier {
  int fee;
  const char* gateKey;  // nullptr: no gate
  const char* gateLog;
  engine::Color cup, fixtureCup;
  const char* champion;
  const char* runnerUp;
  const char* firstLoss;
  const char* completedKey;
  const char* winLog;
  // The after-match prizes: semi-final lost, final won, final lost.
  std::array<const char*, 3> afterMatch;
};

// Tier 1 to 3 at index 0 to 2.
const std::array<TournamentTier, 3>& TournamentTiers();
// The tier of "whichTournament" (1 to 3), or null.
const TournamentTier* RunningTier();

// The tier buttons: all tappable and opaque with no tournament, only the running tier's while one
// runs (the others at alpha 0.3); unchanged for a running tier outside 1 to 3.
void ApplyCupStates(MainScript& ms);

// The state of the fixture read from the record.
enum class FixtureState { BeforeSemiFinal, SemiFinalWon, SemiFinalLost, FinalWon, FinalLost, Unknown };
FixtureState ReadFixtureState();

}  // namespace game::ballgame
