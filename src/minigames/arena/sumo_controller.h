// SumoController: the per-player controller of Sumos, on each player object "Sumo_1" to "Sumo_4".
//
// The character spins on the spot while the player's button is up and walks forward, pushing,
// while it is held; a character whose collider leaves the ring "ColSphere" is out until the next
// round, when the match controller respawns every player at its start pose with a fresh model.
// Bots spin for a moment, then push straight on until a "SumoAIStopFlag" trigger stops them.
// The calls of the match controller are virtual so that its tests can stand in for a player.
#pragma once

#include <optional>
#include <string>

#include "minigames/arena/ring_player.h"
#include "minigames/player_shape.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {

class GameController;

class SumoController : public RingPlayer<SumoController> {
  ENGINE_COMPONENT(SumoController)
 public:
  using ShapeTraits = shape::OnlineSumoLayer<SumoController>;

  engine::Ref<engine::GameObject> shadowIndicatorObj;  // not used by Sumos

  // The bots' pushing force at each difficulty (easy, normal, hard).
  static constexpr float kBotForce[3] = {45.0f, 50.0f, 55.0f};
  // A release stops the character dead; the walk sound plays while the button is held.
  static constexpr bool kReleaseStopsDead = true;
  static constexpr bool kWalkSoundNeedsHold = true;

  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  void DestroyTank();
  void sumoHitObjectPlay();
  // The respawn in the ring for the next round.
  virtual void resetSumoPlayer();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<SumoController>& d) {
    DescribeRingFields(d);
    d.field("shadowIndicatorObj", &SumoController::shadowIndicatorObj);
  }
};

}  // namespace game
