// The port through which a board pawn that the board steers as a bot finds what it walks after:
// the board's bot controller implements it, and the board scene wires it into each pawn.
#pragma once

#include "platform/engine.h"

namespace game {

class PawnGuide : public engine::Component {
 public:
  // The object the bot pawn of player index 1..3 walks after; nullptr for another index or when
  // the board has none for it.
  virtual engine::GameObject* leaderOf(int playerIndex) const = 0;
};

}  // namespace game
