// ReflexController: the per-player controller of Reflex, on each player object "Reflex_1" to
// "Reflex_4".
//
// For now it holds only what the match controller reads, writes and calls; its behaviour comes
// with its own minigame, which fills this class in place. The calls of the match controller are
// virtual so that the match controller's tests can stand in for a player.
#pragma once

#include <optional>
#include <string>

#include "core/slot_player.h"
#include "platform/engine.h"

namespace game {

class GameController;

class ReflexController : public SlotPlayer {
  ENGINE_COMPONENT(ReflexController)
 public:
  std::optional<bool> slotInPlay() const override { return reflexActive; }
  engine::Ref<GameController> GM;  // the scene's match controller
  bool reflexActive = true;        // the alive flag

  // The start and score sound.
  virtual void scoreSumo();
  // The sound of a good catch.
  virtual void playScoreReflexPos();
  // The sound of a bad catch.
  virtual void playScoreReflexNeg();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<ReflexController>& d) {
    d.field("GM", &ReflexController::GM)
        .field("thisPlayerColor", &ReflexController::thisPlayerColor)
        .field("reflexActive", &ReflexController::reflexActive)
        .method("scoreSumo", &ReflexController::scoreSumo)
        .method("playScoreReflexPos", &ReflexController::playScoreReflexPos)
        .method("playScoreReflexNeg", &ReflexController::playScoreReflexNeg)
        .method("AI_", &ReflexController::AI_);
  }
};

}  // namespace game
