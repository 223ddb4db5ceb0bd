// SoccerController: the per-player controller of Soccer and Hockey, on each player object
// "Soccer_1" to "Soccer_4".
//
// For now it holds only what the match controller reads, writes and calls; its behaviour comes
// with its own minigame, which fills this class in place. The calls of the match controller are
// virtual so that the match controller's tests can stand in for a player.
#pragma once

#include <string>

#include "core/slot_player.h"
#include "platform/engine.h"

namespace game {

class GameController;

class SoccerController : public SlotPlayer {
  ENGINE_COMPONENT(SoccerController)
 public:
  engine::Ref<GameController> GM;  // the scene's match controller

  // The start and score sound.
  virtual void scoreSumo();
  // The whistle.
  virtual void scoreSoccerWistle();
  // The net sound of a goal.
  virtual void scoreGoalNet();
  // The respawn for the kick-off.
  virtual void resetSumoPlayer();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<SoccerController>& d) {
    d.field("GM", &SoccerController::GM)
        .field("thisPlayerColor", &SoccerController::thisPlayerColor)
        .method("scoreSumo", &SoccerController::scoreSumo)
        .method("scoreSoccerWistle", &SoccerController::scoreSoccerWistle)
        .method("scoreGoalNet", &SoccerController::scoreGoalNet)
        .method("resetSumoPlayer", &SoccerController::resetSumoPlayer)
        .method("AI_", &SoccerController::AI_);
  }
};

}  // namespace game
