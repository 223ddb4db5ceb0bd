/*
 * Decides winners from scores or alive flags without keeping any state. The four functions that
 * take a player count first turn it into a number of slots with SlotsInPlay and give nullopt when
 * that is 0, so "no decision" stays distinct from "Draw".
 */
#include "match/referee_rules.h"

#include "core/player_slots.h"

namespace game::rules {

std::optional<std::string_view> HighestScore(const Scores& scores, int playerCount) {
  int n = SlotsInPlay(playerCount);
  if (n == 0) return std::nullopt;
  int best = 0;
  bool shared = false;
  for (int i = 1; i < n; ++i) {
    if (scores[static_cast<std::size_t>(i)] > scores[static_cast<std::size_t>(best)]) {
      best = i;
      // A new leader clears an earlier tie: 3, 3, 5 first sets shared, then slot 2 wins alone.
      // With 3, 5, 5 the flag stays set and the result is a draw.
      shared = false;
    } else if (scores[static_cast<std::size_t>(i)] == scores[static_cast<std::size_t>(best)]) {
      shared = true;
    }
  }
  return shared ? kDraw : ColourOfSlot(best);
}

std::optional<std::string_view> TwoTeams(int blue, int red, int playerCount) {
  if (SlotsInPlay(playerCount) == 0) return std::nullopt;
  if (blue > red) return kBlue;
  if (red > blue) return kRed;
  return kDraw;
}

namespace {
// How many slots in play are alive, and the last of them.
int CountAlive(const Alive& alive, int n, int& which) {
  // With nobody alive `which` keeps the caller's value, so callers read it only when the count is
  // 1.
  int count = 0;
  for (int i = 0; i < n; ++i)
    if (alive[static_cast<std::size_t>(i)]) {
      ++count;
      which = i;
    }
  return count;
}
}  // namespace

std::optional<std::string_view> LastAliveOrDraw(const Alive& alive, int playerCount) {
  int n = SlotsInPlay(playerCount);
  if (n == 0) return std::nullopt;
  int which = -1;
  return CountAlive(alive, n, which) == 1 ? ColourOfSlot(which) : kDraw;
}

std::optional<std::string_view> LastStanding(const Alive& alive, int playerCount, NobodyLeft nobodyLeft) {
  int n = SlotsInPlay(playerCount);
  if (n == 0) return std::nullopt;
  int which = -1;
  int count = CountAlive(alive, n, which);
  if (count == 1) return ColourOfSlot(which);
  if (count > 1) return std::nullopt;
  // Everybody in play went out in the same frame: nobody is left to win.
  if (playerCount == 2 || nobodyLeft == NobodyLeft::Draw) return kDraw;
  return std::nullopt;
}

std::optional<int> SoleSlotAt(const Scores& scores, int score) {
  std::optional<int> found;
  // Goes through all four slots, since no player count is passed in; a second match ends the
  // search with nullopt.
  for (int i = 0; i < 4; ++i)
    if (scores[static_cast<std::size_t>(i)] == score) {
      if (found) return std::nullopt;
      found = i;
    }
  return found;
}

}  // namespace game::rules
