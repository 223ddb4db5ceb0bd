// RunAwayController: the per-player controller of RunAway, on each player object "RunAway_1" to
// "RunAway_4".
//
// For now it holds only what the match controller reads, writes and calls; its behaviour comes
// with its own minigame, which fills this class in place. The calls of the match controller are
// virtual so that the match controller's tests can stand in for a player.
#pragma once

#include <string>

#include "platform/engine.h"

namespace game {

class GameController;

class RunAwayController : public engine::Component {
  ENGINE_COMPONENT(RunAwayController)
 public:
  engine::Ref<GameController> GM;  // the scene's match controller
  std::string thisPlayerColor;     // the player's colour string, "Blue" to "Yellow"
  bool sumoActive = true;          // the alive flag: not hit by a rock

  // The start and score sound.
  virtual void scoreSumo();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<RunAwayController>& d) {
    d.field("GM", &RunAwayController::GM)
        .field("thisPlayerColor", &RunAwayController::thisPlayerColor)
        .field("sumoActive", &RunAwayController::sumoActive)
        .method("scoreSumo", &RunAwayController::scoreSumo)
        .method("AI_", &RunAwayController::AI_);
  }
};

}  // namespace game
