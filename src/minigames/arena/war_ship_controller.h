// WarShipController: the per-player controller of WarShips, on each player object "WarShips_1" to
// "WarShips_4".
//
// For now it holds only what the match controller reads, writes and calls; its behaviour comes
// with its own minigame, which fills this class in place. The calls of the match controller are
// virtual so that the match controller's tests can stand in for a player.
#pragma once

#include <string>

#include "platform/engine.h"

namespace game {

class GameController;

class WarShipController : public engine::Component {
  ENGINE_COMPONENT(WarShipController)
 public:
  engine::Ref<GameController> GM;  // the scene's match controller
  std::string thisPlayerColor;     // the player's colour string, "Blue" to "Yellow"
  bool tankActive = true;          // the alive flag

  // The start-signal sound at GO.
  virtual void scoreTank();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<WarShipController>& d) {
    d.field("GM", &WarShipController::GM)
        .field("thisPlayerColor", &WarShipController::thisPlayerColor)
        .field("tankActive", &WarShipController::tankActive)
        .method("scoreTank", &WarShipController::scoreTank)
        .method("AI_", &WarShipController::AI_);
  }
};

}  // namespace game
