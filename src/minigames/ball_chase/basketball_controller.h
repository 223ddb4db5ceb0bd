// BasketballController: the per-player controller of Basketball, on each player object
// "Basketball_1" to "Basketball_4".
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

class BasketballController : public SlotPlayer {
  ENGINE_COMPONENT(BasketballController)
 public:
  engine::Ref<GameController> GM;   // the scene's match controller
  engine::Ref<fx::AudioSource> st;  // the controller's sound source

  // The start and score sound.
  virtual void scoreSumo();
  // The sound of a throw.
  virtual void BasketballerBasketSound();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<BasketballController>& d) {
    d.field("GM", &BasketballController::GM)
        .field("thisPlayerColor", &BasketballController::thisPlayerColor)
        .field("st", &BasketballController::st)
        .method("scoreSumo", &BasketballController::scoreSumo)
        .method("BasketballerBasketSound", &BasketballController::BasketballerBasketSound)
        .method("AI_", &BasketballController::AI_);
  }
};

}  // namespace game
