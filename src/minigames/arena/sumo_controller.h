// SumoController: the per-player controller of Sumos, on each player object "Sumo_1" to "Sumo_4".
//
// For now it holds only what the match controller reads, writes and calls; its behaviour comes
// with its own minigame, which fills this class in place. The calls of the match controller are
// virtual so that the match controller's tests can stand in for a player.
#pragma once

#include <string>

#include "platform/engine.h"

namespace game {

class GameController;

class SumoController : public engine::Component {
  ENGINE_COMPONENT(SumoController)
 public:
  engine::Ref<GameController> GM;                           // the scene's match controller
  std::string thisPlayerColor;                              // the player's colour string, "Blue" to "Yellow"
  bool sumoActive = true;                                   // the alive flag: in the ring
  float SumoForwardSpeed = 10.0f;                           // pushing speed
  engine::Vector3 SumoRotationSpeed = {0.0f, 75.0f, 0.0f};  // spin speed, degrees per second

  // The start and score sound.
  virtual void scoreSumo();
  // The respawn in the ring for the next round.
  virtual void resetSumoPlayer();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<SumoController>& d) {
    d.field("GM", &SumoController::GM)
        .field("thisPlayerColor", &SumoController::thisPlayerColor)
        .field("sumoActive", &SumoController::sumoActive)
        .field("SumoForwardSpeed", &SumoController::SumoForwardSpeed)
        .field("SumoRotationSpeed", &SumoController::SumoRotationSpeed)
        .method("scoreSumo", &SumoController::scoreSumo)
        .method("resetSumoPlayer", &SumoController::resetSumoPlayer)
        .method("AI_", &SumoController::AI_);
  }
};

}  // namespace game
