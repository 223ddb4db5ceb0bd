// A family's own point rules: what a colour's point does in the family's games. Each family gives
// its rules with its description (match/family.h); the match controller's point handlers
// ("reflexGameRoundPos", "stealGameRoundNum" ...) keep their names and apply the family's rule.
#pragma once

#include <array>
#include <string_view>

#include "core/match_port.h"

namespace game {

// The score labels a point punches and rewrites.
enum class ScoreLabels : unsigned char { Sumo, Reflex, Racing };

// What the match does around a counted point, in this order after the scorer's calls.
enum PointReaction : unsigned {
  kShakeFirst = 1u << 0,  // the camera shakes before the point, counted or not
  kPenaltyFlash = 1u << 1,  // the label flashes red (a penalty) instead of green
  kCashSound = 1u << 2,   // the row's cash sound on the scorer, at the row's cash volume (Blue's clip)
  kEndSound = 1u << 3,    // the match's end-game sound on the scorer
  kFailMark = 1u << 4,    // the scorer's fail mark
  kTaunt = 1u << 5,       // a taunt floats over the scorer
  kSadFace = 1u << 6,     // ":(" floats over the scorer
  kVibrate = 1u << 7,     // the device vibrates by the haptic setting
};

struct PointRule {
  MatchRound round = MatchRound::ReflexPos;  // the report the rule answers
  int change = +1;                           // added to the scorer's score
  ScoreLabels labels = ScoreLabels::Sumo;
  // Called by name on the scorer's controller; "" ends the list. The sounds of a reaction play
  // only when the scorer's slot has a player.
  std::array<std::string_view, 2> calls{};
  std::string_view what;  // the log's name of the point: "Reflex point"
  unsigned reactions = 0;
};

}  // namespace game
