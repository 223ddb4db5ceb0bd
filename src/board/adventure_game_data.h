// AdventureGameData: the board game's state between its scene and the minigames it sends the
// players to. Static and in memory only: it survives scene loads, not the application.
//
// A board-game minigame writes its finishing order into playerOrder (element 0 first place, each a
// player index 0 Blue .. 3 Yellow); the board reads it when its scene loads.
#pragma once

#include <vector>

namespace game {

class AdventureGameData {
 public:
  static inline std::vector<int> playerOrder;
  static inline int playerCount = 0;  // players on the board (4 when one human plays with bots)
  static inline bool bots = false;
  static inline bool newGame = true;
  static inline std::vector<int> keys;  // per player

  // A new board game: four players with bots for one human, else `humans` players without; each
  // starts with 5 keys. A count outside 1..4 is logged and starts nothing.
  static void initialize(int humans);
};

}  // namespace game
