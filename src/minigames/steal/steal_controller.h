// StealController: the per-player controller of the eleven steal-family game types and of the board
// game's pawns, on each player object "Steal_1" to "Steal_4".
//
// For now it holds only what the match controller reads, writes and calls; its behaviour comes
// with its own minigame, which fills this class in place. The calls of the match controller are
// virtual so that the match controller's tests can stand in for a player.
#pragma once

#include <optional>
#include <string>

#include "core/slot_player.h"
#include "match/match_fx.h"
#include "platform/engine.h"

namespace game {

class GameController;

class StealController : public SlotPlayer {
  ENGINE_COMPONENT(StealController)
 public:
  std::optional<bool> slotInPlay() const override { return !isStealDead; }
  engine::Ref<GameController> GM;                   // the scene's match controller
  bool isStealDead = false;                         // true once the player has died
  engine::Ref<fx::AudioSource> st;                  // the controller's sound source
  fx::AudioClip cashSound;                          // the cash clip of a point
  engine::Ref<engine::GameObject> blueScorePoint;   // Blue's home (slot 1)
  engine::Ref<engine::GameObject> redScorePoint;    // Red's home (slot 2)
  engine::Ref<engine::GameObject> greenScorePoint;  // Green's home (slot 3)

  // The start and score sound.
  virtual void scoreSumo();
  // The sound of a wrong meal.
  virtual void playScoreRestaurantNeg();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<StealController>& d) {
    d.field("GM", &StealController::GM)
        .field("thisPlayerColor", &StealController::thisPlayerColor)
        .field("isStealDead", &StealController::isStealDead)
        .field("st", &StealController::st)
        .field("cashSound", &StealController::cashSound)
        .field("blueScorePoint", &StealController::blueScorePoint)
        .field("redScorePoint", &StealController::redScorePoint)
        .field("greenScorePoint", &StealController::greenScorePoint)
        .method("scoreSumo", &StealController::scoreSumo)
        .method("playScoreRestaurantNeg", &StealController::playScoreRestaurantNeg)
        .method("AI_", &StealController::AI_);
  }
};

}  // namespace game
