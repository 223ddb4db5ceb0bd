// Companions of RunAway: the walls that remove the rocks and the effect that removes itself.
#pragma once

#include "core/match_port.h"
#include "platform/audio.h"
#include "platform/engine.h"

namespace game {


// Walls of the RunAway arena: the one named "wallCollider_" removes the rocks that reach it
// (with the contact sound of "RunAway_1"); one on layer 16 loops its sound.
class RunAway_Walls : public engine::Component {
  ENGINE_COMPONENT(RunAway_Walls)
 public:
  engine::Ref<MatchPort> GM;  // not used
  engine::Ref<engine::AudioSource> st;
  engine::AudioClip tankWalkSound;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  engine::Routine TankMoveSound();

  static void Describe(engine::Describer<RunAway_Walls>& d) {
    d.field("GM", &RunAway_Walls::GM)
        .field("st", &RunAway_Walls::st)
        .field("tankWalkSound", &RunAway_Walls::tankWalkSound)
        .method("TankMoveSound", &RunAway_Walls::TankMoveSound);
  }
};

// An effect that removes its object once its particle system's duration has passed.
class DestroyParticles : public engine::Component {
  ENGINE_COMPONENT(DestroyParticles)
 public:
  void Start() override;
  static void Describe(engine::Describer<DestroyParticles>&) {}
};

}  // namespace game
