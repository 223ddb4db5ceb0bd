// RingPlayer<Self>: the calls the ring games (Sumos, KnockOut, RunAway) answer alike, written once
// over the character layer. Self says by `kReleaseStopsDead` whether a release stops the character where
// it is, and by `kWalkSoundNeedsHold` whether the walk sound plays only while the button is held;
// it keeps its physics step, contacts, death, contact sound, respawn and bot.
#pragma once

#include "minigames/character_fields.h"
#include "minigames/character_layer.h"
#include "platform/engine.h"

namespace game {

template <class Self>
class RingPlayer : public RingFields {
 public:
  // The visible character is copied from the template at the start, after the scene set-up has
  // hung the outfits and hats on it and the count-down has given it its uniform.
  void Start() override { character::Create(self()); }
  // Leaving the ring "ColSphere" is death.
  void OnTriggerExit(engine::Collider& other) override { character::OnRingExit(self(), other); }

  // Press: pushes forward while held.
  void moveTank() { character::Press(self()); }
  // Release: spins again (and, by Self's rule, stops dead).
  void stopTank() { character::Release(self(), Self::kReleaseStopsDead); }
  engine::Routine TankMoveSound() { return character::WalkSoundTurn(self(), Self::kWalkSoundNeedsHold); }
  // The start and score sound.
  virtual void scoreSumo() { shape::PlaySound(st, scoreSumoSound); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace game
