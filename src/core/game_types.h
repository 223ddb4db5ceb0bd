// Game ids and game types.
//
// The game type is the string stored under "gameType": it names the minigame and its scene and is
// compared by exact equality wherever the game branches per minigame. Ids 1 to 34 are the
// carousel's game ids (scene list indices 1 to 30 are the minigame scenes in id order); RugbyRun
// has no id and is reached only by the match controller's test mode.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class GameType : unsigned char {
  Unknown = 0,
  Sumos = 1,
  Run,
  PushCars,
  Combat,
  Tanks,
  Reflex,
  Racing,
  Soccer,
  Steal,
  Chicken,
  KnockOut,
  RunAway,
  WarShips,
  MotoCross,
  Basketball,
  MonsterTrucks,
  Street,
  Camping,
  WreckedShip,
  Parking,
  Seed,
  ShootingRange,
  Taxi,
  PopABalloon,
  PumpUp,
  Hockey,
  GiftPack,
  Derby,
  Restaurant,
  PullTheRope,
  Tractor,
  ZombieRun,
  JumpUp,
  PartyAdventure,  // 34
  RugbyRun,        // no game id
};

inline constexpr int kFirstGameId = 1;
inline constexpr int kLastGameId = 34;
inline constexpr int kGameTypeCount = 35;  // the 34 ids and RugbyRun

// "Sumos" ... "PartyAdventure", "RugbyRun"; "" for Unknown.
std::string_view GameTypeName(GameType type);
// Exact, case-sensitive; Unknown for any other text.
GameType GameTypeFromName(std::string_view name);
// The game type of a game id 1..34; nullopt outside.
std::optional<GameType> GameTypeFromId(int id);
// The game id of a game type; nullopt for RugbyRun and Unknown.
std::optional<int> GameIdOf(GameType type);

// Every known game type in id order, RugbyRun last.
const std::array<GameType, kGameTypeCount>& AllGameTypes();

}  // namespace game
