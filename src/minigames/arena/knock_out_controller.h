// KnockOutController: the per-player controller of KnockOut, on each player object "KnockOut_1" to
// "KnockOut_4".
//
// The one-button control of Sumos (spin while up, push while held; SumoRingPlayer) in a ring
// crossed by rocks "Rock__": a rock that strikes a player is removed and throws the player back
// along its direction; the struck player spins for a moment and then pushes on by itself. Leaving
// the ring is out for the rest of the match (the body stays under physics, three times heavier).
// A released character slides on while it spins.
#pragma once

#include <string_view>

#include "minigames/arena/sumo_ring_player.h"

namespace game {

class KnockOutController : public SumoRingPlayer<KnockOutController> {
  ENGINE_COMPONENT(KnockOutController)
 public:
  using ShapeTraits = shape::OnlineCharacterLayer<KnockOutController>;

  float addKnockForceFactor = 350.0f;  // half a rock's knock-back force
  bool thisKnockOutPlayerCanHitRocks = true;
  bool thisKnockOutPlayerCanForceApply = true;
  bool canAiSetterWorks = true;  // no hit reaction is waiting

  static constexpr std::string_view kPrefix = "KnockOut";
  // The bots' pushing force at each difficulty (easy, normal, hard).
  static constexpr float kBotForce[3] = {50.0f, 56.0f, 60.0f};
  static constexpr const char* kRockName = "Rock__";
  // A released character slides on while it spins; the walk sound plays while the button is held;
  // a dead body stays under physics, three times heavier.
  static constexpr bool kReleaseStopsDead = false;
  static constexpr bool kWalkSoundNeedsHold = true;
  static constexpr character::DeadBody kDeadBody = character::DeadBody::TripleMass;

  void Awake() override;
  // A rock's strike; any other collision as in Sumos.
  void OnCollisionEnter(const engine::Collision& collision) override;

  // A struck player's reaction: released, a moment's spin, then a press.
  engine::Routine hitAiSetter();
  // The rock's throw-back force, from its forward direction.
  engine::Vector3 knockForce(engine::Vector3 rockForward) const;
  engine::Routine AI_() override;

  static void Describe(engine::Describer<KnockOutController>& d) {
    DescribeSumoRing(d);
    d.field("addKnockForceFactor", &KnockOutController::addKnockForceFactor)
        .field("thisKnockOutPlayerCanHitRocks", &KnockOutController::thisKnockOutPlayerCanHitRocks)
        .field("thisKnockOutPlayerCanForceApply", &KnockOutController::thisKnockOutPlayerCanForceApply)
        .method("hitAiSetter", &KnockOutController::hitAiSetter);
  }
};

}  // namespace game
