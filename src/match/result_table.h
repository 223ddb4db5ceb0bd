// What the result routines share: how a routine departs from the common result sequence (each
// family's end entries say which, match/family.h), the experience and championship gold of a
// match, and the keys and orders the result screens read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// How a result routine departs from the common sequence.
enum ResultDeparture : unsigned {
  kControlsOut = 1u << 0,      // the touch controls leave before the time scale is restored
  kTimerOff = 1u << 1,         // the match timer stops after a colour's headline
  kTwoHeadlines = 1u << 2,     // only "Blue", "Red" and "Draw" have a headline
  kBasketballSound = 1u << 3,  // the basketball end sound
  kRunners = 1u << 4,          // the runners stop (the winner's plays its win) and the camera stops
  kSideFalls = 1u << 5,        // the losing side's figures fall (slots 1+3 against 2+4)
  kOthersFall = 1u << 6,       // every figure but the winner's falls, after the headline
  kVibration = 1u << 7,        // the phone vibrates with the end sound
};

inline constexpr float kResultExperience = 0.05f;
inline constexpr int kChampionshipGold = 20;

// The board game's finishing order after a minigame: the winner first, then the others in slot
// order ("Draw" keeps slot order); four players with one human. nullopt where the order is not
// written (a colour outside the match, a player count outside 1..4, another text).
std::optional<std::vector<int>> BoardOrder(int playerCount, const std::string& Winner);

// The key of the next championship game's id by mode and games left ("championShip_Game2_Id");
// "" when no game follows.
std::string ChampionshipNextGameKey(int mode, int left);

// The key of a player's name: "localUsername_Player<n>", or for players 2..4 of a one-player
// match "localBotname_Player<n-1>".
std::string NameKeyOf(int slotIndex, int playerCount);

}  // namespace game
