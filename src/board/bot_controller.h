// The board game's bot steering, as far as the walking pawns use it: the board moves one way-point
// follower per bot pawn along its way-points, and a bot pawn walks after its follower's position.
// The board game fills these classes in place when it comes.
#pragma once

#include "platform/engine.h"

namespace game {

// One bot pawn's way-point follower; a pawn reads only the position of its object.
class WaypointFollower : public engine::Component {
  ENGINE_COMPONENT(WaypointFollower)
};

// The followers of the bot pawns of slots 2, 3 and 4.
class BotController : public engine::Component {
  ENGINE_COMPONENT(BotController)
 public:
  engine::Ref<WaypointFollower> redFollower, greenFollower, yellowFollower;

  static void Describe(engine::Describer<BotController>& d) {
    d.field("redFollower", &BotController::redFollower)
        .field("greenFollower", &BotController::greenFollower)
        .field("yellowFollower", &BotController::yellowFollower);
  }
};

}  // namespace game
