/*
 * Works out hop forces, press counting, lean windows, righting torque, button gating and ball
 * speed limits as plain functions of their arguments, without touching the scene. Only CountPress
 * changes its input, so its SpamState must persist between presses. The rules that depend on a
 * team take a PlayerRow, whose attack sign or side mirrors one rule for both.
 */
#include "ballgame/ball_rules.h"

#include <cmath>

namespace game::ballgame {

std::optional<engine::Vector3> HopForce(const PlayerRow& p, const HopInput& in) {
  const float s = p.attack;  // +1 blue, -1 red
  const float upY = std::fabs(in.up.y);
  // Multiplying by s measures z towards the attacked goal: red at z = 9 gives -9, below -8.6, so
  // it stands in its own goal area.
  const bool inOwnGoalArea = s * in.z < -8.6f;
  const bool ballAhead = s * in.ball.z > s * in.z;
  const bool spamException =
      in.spamming && ballAhead && std::fabs(in.ball.z - in.z) <= 5.0f && in.ball.y < 2.5f;
  if (p.role == 1) {
    if (inOwnGoalArea) return engine::Vector3{0, upY * in.G, s * in.goalOut * in.G};
    if (!ballAhead) return engine::Vector3{0, upY * in.F, -s * in.F * std::fabs(in.up.z * in.upY)};
    if (spamException) return std::nullopt;
    return engine::Vector3{0, upY * in.F, in.up.z * in.upY * in.F};
  }
  if (inOwnGoalArea) return engine::Vector3{0, upY * in.F, s * in.goalOut * in.F};
  if (spamException) return std::nullopt;
  return engine::Vector3{0, upY * in.F, in.up.z * in.powerZ * in.F};
}

void CountPress(SpamState& s, float now) {
  if (s.turn1 && !s.turn2) {
    s.time1 = now;
    s.turn1 = false;
    s.turn2 = true;
    // The first press has no earlier time2 to compare with, so spamming is left alone until the
    // second press sets started.
    if (s.started) s.spamming = (s.time1 - s.time2) <= 0.25f;
  } else if (s.turn2 && !s.turn1) {
    s.time2 = now;
    s.started = true;
    s.turn1 = true;
    s.turn2 = false;
    s.spamming = (s.time2 - s.time1) <= 0.25f;
  }
}

Lean LeanOf(const PlayerRow& player, float p) {
  const bool front = Inside(10, p, 90), back = Inside(270, p, 350);
  if (player.side == kBlue) return {front, back};
  return {back, front};
}

bool ShortSwing(const PlayerRow& player, float p) {
  return player.side == kBlue ? Inside(65, p, 90) : Inside(270, p, 295);
}

float RightingTorque(float p, engine::Vector2 up, engine::Vector2 down, float gain, float divisor) {
  if (divisor == 0) return 0;
  float t = 0;
  if (Inside(up.x, p, up.y)) t += gain * (p / divisor);
  // A pitch in this window counts as a tilt the other way: 350 gives -gain * 10 / divisor.
  if (Inside(down.x, p, down.y)) t += -(gain * ((360.0f - p) / divisor));
  return t;
}

bool GateG(int isMultiplayer, bool canGoal, bool macBittimi) {
  if (isMultiplayer == 0) return true;
  return isMultiplayer == 1 && canGoal && !macBittimi;
}

BallStepResult BallSpeedRules(const BallStep& s) {
  BallStepResult out;
  engine::Vector3 v = s.v;
  if (v.y >= s.maxY) v.y = s.maxY;
  if (v.z >= s.maxZ) v.z = s.maxZ;
  if (v.z <= -s.maxZ) v.z = -s.maxZ;
  bool aboveAll = true, belowAll = true;
  for (float pz : s.playersZ) {
    aboveAll = aboveAll && s.z > pz;
    belowAll = belowAll && s.z < pz;
  }
  out.withinPlayers = !(aboveAll || belowAll);
  if (s.groundTouched && !s.firstKickPending && out.withinPlayers) {
    const bool penalty = s.z <= -4.5f || s.z >= 4.5f;
    out.inPenaltyArea = penalty;
    // A slow ball keeps its direction: -2 becomes -5.5 with the default minZ, and exactly 0 is
    // pushed towards positive z.
    if (std::fabs(v.z) <= s.minZ && !penalty && s.minZSync) v.z = v.z < 0 ? -s.minZ : s.minZ;
  }
  out.v = v;
  return out;
}

bool Near(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy) < 5.5f;
}

}  // namespace game::ballgame
