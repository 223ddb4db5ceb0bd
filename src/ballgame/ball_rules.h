// The ball game's rules that are plain arithmetic, kept apart from the components so that the
// tables of cases in the tests read them directly: the hop table, the spam count, the lean
// windows, the kick gate of the buttons, the ball's speed rules and the bot's near rule.
#pragma once

#include <optional>
#include <string>

#include "ballgame/ball_table.h"
#include "platform/math.h"

namespace game::ballgame {

// What a hop looks at. `up` is the root's local up axis in world space.
struct HopInput {
  engine::Vector3 up;
  float z = 0;                 // the root's position along the pitch
  engine::Vector3 ball;        // the ball's position
  bool spamming = false;       // the last two counted presses were at most 0.25 s apart
  float F = 0;                 // ziplama_factor
  float G = 0;                 // ziplama_factorGK_
  float goalOut = 1.06f;       // playerGoalAuterForce
  float upY = 1.16f;           // vector3UpY
  float powerZ = 0;            // transformPower.z
};

// The hop force of one press (force mode, on the root); nullopt for the spam exception (no force,
// no landing latch).
std::optional<engine::Vector3> HopForce(const PlayerRow& player, const HopInput& in);

// The spam count of one press, on the two times and turns of the player.
struct SpamState {
  float time1 = 0, time2 = 0;
  bool turn1 = true, turn2 = false;
  bool started = false;
  bool spamming = false;
};
void CountPress(SpamState& s, float now);

// Lean flags (forward, backward) of a player pitched `p` degrees.
struct Lean {
  bool forward = false, backward = false;
};
Lean LeanOf(const PlayerRow& player, float p);
// The short swing (leaning strongly forward) instead of the full one.
bool ShortSwing(const PlayerRow& player, float p);

// The righting torque about world x for pitch p (0 outside both windows).
float RightingTorque(float p, engine::Vector2 upLimits, engine::Vector2 downLimits, float gain, float divisor);

// Gate G of the offline hold handlers: "isMultiplayer_" 0, or 1 with play on and the match not over.
bool GateG(int isMultiplayer, bool canGoal, bool macBittimi);

// The ball's speed rules of one physics step.
struct BallStep {
  engine::Vector3 v;           // velocity
  float z = 0;                 // ball position z
  float playersZ[4] = {};      // the four players' z
  bool groundTouched = false;  // topYereCarpti
  bool firstKickPending = true;  // ilkVurus
  bool minZSync = true;        // ballMinZSync
  float maxY = 12.5f, maxZ = 12.5f, minZ = 5.5f;
};
struct BallStepResult {
  engine::Vector3 v;
  bool withinPlayers = true;   // ballCanMinZSync
  std::optional<bool> inPenaltyArea;  // cezaSahasiIcinde, when the minimum-speed rule was evaluated
};
BallStepResult BallSpeedRules(const BallStep& s);

// The bot's near rule: distance over x and y only, strictly below 5.5.
bool Near(engine::Vector3 player, engine::Vector3 ball);

}  // namespace game::ballgame
