// The rules by which the match controller picks a winner, as pure functions of the scores and
// the alive flags of the four slots (index 0 Blue .. 3 Yellow).
//
// Slots in play: with one human player all four (the human and three bots); with 2 to 4 players
// the first that many; with any other count none. Slots not in play are never looked at.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game::rules {

using Scores = std::array<int, 4>;
using Alive = std::array<bool, 4>;

// The slot in play whose score is strictly greater than every other slot's in play; "Draw" when
// the top score is shared. nullopt when no slot is in play.
std::optional<std::string_view> HighestScore(const Scores& scores, int playerCount);

// Blue's score against Red's for every player count from 1 to 4: the higher wins, equal is
// "Draw". nullopt when no slot is in play.
std::optional<std::string_view> TwoTeams(int blue, int red, int playerCount);

// At time-out: exactly one slot in play alive gives its colour; none or several give "Draw".
// nullopt when no slot is in play.
std::optional<std::string_view> LastAliveOrDraw(const Alive& alive, int playerCount);

// What the per-frame check decides when every slot in play is out at once.
enum class NobodyLeft { NoDecision, Draw };

// The per-frame last-player-standing decision: exactly one slot in play alive gives its colour;
// several alive give no decision; nobody alive gives "Draw" with two players, and by `nobodyLeft`
// with one, three or four. nullopt is no decision.
std::optional<std::string_view> LastStanding(const Alive& alive, int playerCount, NobodyLeft nobodyLeft);

// The one slot index whose score equals `score`; nullopt when none or several do.
std::optional<int> SoleSlotAt(const Scores& scores, int score);

}  // namespace game::rules
