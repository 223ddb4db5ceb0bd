// KnockOutController: the per-player controller of KnockOut, on each player object "KnockOut_1" to
// "KnockOut_4".
//
// For now it holds only what the match controller reads, writes and calls; its behaviour comes
// with its own minigame, which fills this class in place. The calls of the match controller are
// virtual so that the match controller's tests can stand in for a player.
#pragma once

#include <string>

#include "platform/engine.h"

namespace game {

class GameController;

class KnockOutController : public engine::Component {
  ENGINE_COMPONENT(KnockOutController)
 public:
  engine::Ref<GameController> GM;  // the scene's match controller
  std::string thisPlayerColor;     // the player's colour string, "Blue" to "Yellow"
  bool sumoActive = true;          // the alive flag: in the ring

  // The start and score sound.
  virtual void scoreSumo();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<KnockOutController>& d) {
    d.field("GM", &KnockOutController::GM)
        .field("thisPlayerColor", &KnockOutController::thisPlayerColor)
        .field("sumoActive", &KnockOutController::sumoActive)
        .method("scoreSumo", &KnockOutController::scoreSumo)
        .method("AI_", &KnockOutController::AI_);
  }
};

}  // namespace game
