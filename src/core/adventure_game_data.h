// AdventureGameData: the board game's state between its scene and the minigames it sends the
// players to. Class-level and in memory only: it survives scene loads, never the application, and
// nothing of it is written to the preferences store.
//
// Also the small types the whole board shares: the tile kinds (TileType), the address of a tile
// (pathCode) and the callback types with which the board's parts hand control to one another.
//
// Player index: 0 Blue, 1 Red, 2 Green, 3 Yellow. Every per-player array is indexed by player
// index, except playerOrder, which is indexed by place (element 0 the winner) and holds player
// indices. A minigame played from the board writes playerOrder (see GameController's party-mode
// continuation); the board reads it when its scene loads again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace game {

class MapTile;

// The kind of a board tile: what happens when a move ends on it.
enum class TileType : int { standart = 0, key = 1, trophy = 2, doubleRoll = 3, kill = 4 };

// The address of one tile: the pathway, which of its tile lists (0 its single list, 1 forkOne,
// 2 forkTwo), and the tile's position in that list. Stored codes are read by their three values.
struct pathCode {
  int listID = 0;
  int forkID = 0;
  int tileID = 0;
  pathCode() = default;
  pathCode(int _listID, int _forkID, int _tileID) : listID(_listID), forkID(_forkID), tileID(_tileID) {}
  bool operator==(const pathCode&) const = default;
  std::string text() const;  // "(list, fork, tile)"
};

// The board's callback types; each holds one bound operation.
using waitCallback = std::function<void()>;
using diceRollCallback = std::function<void()>;
using diceSequenceCallback = std::function<void()>;  // declared for the dice; nothing binds it
using cameraCallback = std::function<void()>;
using tileTrigger = std::function<void(MapTile&)>;
using waypointUpdateMethod = std::function<engine::Vector3()>;

class AdventureGameData {
 public:
  AdventureGameData() = default;  // exists; no instance is ever made

  static inline bool isNewGame = true;
  static inline int playerCount = 2;
  // Empty vectors stand for "no array" (the application's start, or after resetData).
  static inline std::vector<engine::Vector3> playerCoords;
  // An empty entry: the pawn stands at the start (it has not finished a move yet, or was killed).
  static inline std::vector<std::optional<pathCode>> playerPathCodes;
  static inline std::vector<int> playerKeys;
  static inline std::vector<int> playerTropies;
  static inline std::vector<int> playerOrder;
  static inline std::vector<int> diceDatas;
  static inline bool hasBots = false;

  // A new board game. 1 means one human with three bots (four pawns); 2 to 4 that many humans.
  // A count outside 1..4 is logged and taken as 1. Every pawn starts at the start with 5 keys.
  static void initialize(int _playerCount);
  // playerCount 0, isNewGame true, every array gone; hasBots keeps its value.
  static void resetData();

  // True when the six arrays exist with playerCount (2..4) elements each (playerOrder aside,
  // which the minigame's end may write at another length).
  static bool ready();
  // True when `order` holds each player index 0 .. count-1 exactly once.
  static bool isCompleteOrder(const std::vector<int>& order, int count);
};

}  // namespace game
