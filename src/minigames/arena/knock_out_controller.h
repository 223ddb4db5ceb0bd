// KnockOutController: the per-player controller of KnockOut, on each player object "KnockOut_1" to
// "KnockOut_4".
//
// The one-button control of Sumos (spin while up, push while held) in a ring crossed by rocks
// "Rock__": a rock that strikes a player is removed and throws the player back along its
// direction; the struck player spins for a moment and then pushes on by itself. Leaving the ring
// is out for the rest of the match (the body stays under physics, three times heavier). A
// released character slides on while it spins. The calls of the match controller are virtual so
// that its tests can stand in for a player.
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

class KnockOutController : public RingPlayer<KnockOutController> {
  ENGINE_COMPONENT(KnockOutController)
 public:
  using ShapeTraits = shape::OnlineSumoLayer<KnockOutController>;

  engine::Ref<engine::GameObject> shadowIndicatorObj;  // hidden with the marker at death
  float addKnockForceFactor = 350.0f;  // half a rock's knock-back force
  bool thisKnockOutPlayerCanHitRocks = true;
  bool thisKnockOutPlayerCanForceApply = true;
  bool canAiSetterWorks = true;  // no hit reaction is waiting

  // The bots' pushing force at each difficulty (easy, normal, hard).
  static constexpr float kBotForce[3] = {50.0f, 56.0f, 60.0f};
  static constexpr const char* kRockName = "Rock__";
  // A released character slides on while it spins; the walk sound plays while the button is held.
  static constexpr bool kReleaseStopsDead = false;
  static constexpr bool kWalkSoundNeedsHold = true;

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  void DestroyTank();
  void sumoHitObjectPlay();
  // A struck player's reaction: released, a moment's spin, then a press.
  engine::Routine hitAiSetter();
  // The rock's throw-back force, from its forward direction.
  engine::Vector3 knockForce(engine::Vector3 rockForward) const;
  // The respawn in the ring for the next round.
  virtual void resetSumoPlayer();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<KnockOutController>& d) {
    DescribeRingFields(d);
    d.field("shadowIndicatorObj", &KnockOutController::shadowIndicatorObj)
        .field("addKnockForceFactor", &KnockOutController::addKnockForceFactor)
        .field("thisKnockOutPlayerCanHitRocks", &KnockOutController::thisKnockOutPlayerCanHitRocks)
        .field("thisKnockOutPlayerCanForceApply", &KnockOutController::thisKnockOutPlayerCanForceApply)
        .method("hitAiSetter", &KnockOutController::hitAiSetter);
  }
};

}  // namespace game
