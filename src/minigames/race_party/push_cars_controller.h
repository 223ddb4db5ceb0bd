// PushCarsController: the per-player controller of PushCars, PullTheRope, PumpUp and JumpUp, on
// each player object "PushCars_1" to "PushCars_4".
//
// For now it holds only what the match controller reads, writes and calls; its behaviour comes
// with its own minigame, which fills this class in place. The calls of the match controller are
// virtual so that the match controller's tests can stand in for a player.
#pragma once

#include <string>

#include "platform/engine.h"

namespace game {

class GameController;

class PushCarsController : public engine::Component {
  ENGINE_COMPONENT(PushCarsController)
 public:
  engine::Ref<GameController> GM;               // the scene's match controller
  std::string thisPlayerColor;                  // the player's colour string, "Blue" to "Yellow"
  bool sumoActive = true;                       // the alive flag (JumpUp: not fallen)
  engine::Ref<engine::GameObject> thisBalloon;  // the PumpUp balloon; its local scale x is its size

  // The start and score sound.
  virtual void scoreSumo();
  // The burst of a PumpUp balloon.
  virtual void boomBalloonSoundPlay();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<PushCarsController>& d) {
    d.field("GM", &PushCarsController::GM)
        .field("thisPlayerColor", &PushCarsController::thisPlayerColor)
        .field("sumoActive", &PushCarsController::sumoActive)
        .field("thisBalloon", &PushCarsController::thisBalloon)
        .method("scoreSumo", &PushCarsController::scoreSumo)
        .method("boomBalloonSoundPlay", &PushCarsController::boomBalloonSoundPlay)
        .method("AI_", &PushCarsController::AI_);
  }
};

}  // namespace game
