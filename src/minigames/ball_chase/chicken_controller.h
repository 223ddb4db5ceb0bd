// ChickenController: the per-player controller of Chicken, on each player object "Chicken_1" to
// "Chicken_4".
//
// For now it holds only what the match controller reads, writes and calls; its behaviour comes
// with its own minigame, which fills this class in place. The calls of the match controller are
// virtual so that the match controller's tests can stand in for a player.
#pragma once

#include <string>

#include "core/slot_player.h"
#include "match/match_fx.h"
#include "platform/engine.h"

namespace game {

class GameController;

class ChickenController : public SlotPlayer {
  ENGINE_COMPONENT(ChickenController)
 public:
  engine::Ref<GameController> GM;   // the scene's match controller
  engine::Ref<fx::AudioSource> st;  // the controller's sound source

  // The start and score sound.
  virtual void scoreSumo();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<ChickenController>& d) {
    d.field("GM", &ChickenController::GM)
        .field("thisPlayerColor", &ChickenController::thisPlayerColor)
        .field("st", &ChickenController::st)
        .method("scoreSumo", &ChickenController::scoreSumo)
        .method("AI_", &ChickenController::AI_);
  }
};

}  // namespace game
