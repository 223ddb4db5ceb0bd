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

// Where a game's preview model stands in the menu: the eight first games near the carousel, the
// others far away, the board game apart.
enum class DioramaGroup : unsigned char { Near, Far, Apart };

// What the menu shows when a game id is picked on the carousel: its title (fixed texts, not
// localised), the name of its preview model in the menu scene and the intensity of the menu's
// light. One row per game id 1..34, in id order.
struct GameIdRow {
  int id;
  GameType type;
  std::string_view title;
  std::string_view diorama;
  float light;
  DioramaGroup group;
};
const std::array<GameIdRow, kLastGameId>& GameIdTable();
// The row of a game id 1..34; nullptr outside.
const GameIdRow* GameIdRowOf(int id);
// The game type of a next championship or tournament stage: ids 1..33 (the board game is never one).
std::optional<GameType> StageGameTypeFromId(int id);

}  // namespace game
