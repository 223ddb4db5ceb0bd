// CombatController: the per-player controller of Combat and ShootingRange, on each player object
// "Combat_1" to "Combat_4".
//
// For now it holds only what the match controller reads, writes and calls; its behaviour comes
// with its own minigame, which fills this class in place. The calls of the match controller are
// virtual so that the match controller's tests can stand in for a player.
#pragma once

#include <string>

#include "match/match_fx.h"
#include "platform/engine.h"

namespace game {

class GameController;

class CombatController : public engine::Component {
  ENGINE_COMPONENT(CombatController)
 public:
  engine::Ref<GameController> GM;                           // the scene's match controller
  std::string thisPlayerColor;                              // the player's colour string, "Blue" to "Yellow"
  bool tankActive = true;                                   // the alive flag
  float TankForwardSpeed = 10.0f;                           // walking speed, units per second
  engine::Vector3 TankRotationSpeed = {0.0f, 75.0f, 0.0f};  // spin speed, degrees per second
  float tankAmmoReloadSpeed = 0.5f;                         // seconds per reloaded bullet
  engine::Ref<fx::Animator> a;                              // the animator of the player's body
  engine::Ref<fx::AudioSource> st;                          // the source of the walk, start-signal and death sounds
  fx::AudioClip scoreTankSound;                             // the start signal

  // The score sound of a ShootingRange hit.
  virtual void scoreTank();
  // The bot's routine, started by name "AI_" with its first state 1.
  virtual engine::Routine AI_(int state);

  static void Describe(engine::Describer<CombatController>& d) {
    d.field("GM", &CombatController::GM)
        .field("thisPlayerColor", &CombatController::thisPlayerColor)
        .field("tankActive", &CombatController::tankActive)
        .field("TankForwardSpeed", &CombatController::TankForwardSpeed)
        .field("TankRotationSpeed", &CombatController::TankRotationSpeed)
        .field("tankAmmoReloadSpeed", &CombatController::tankAmmoReloadSpeed)
        .field("a", &CombatController::a)
        .field("st", &CombatController::st)
        .field("scoreTankSound", &CombatController::scoreTankSound)
        .method("scoreTank", &CombatController::scoreTank)
        .method("AI_", &CombatController::AI_);
  }
};

}  // namespace game
