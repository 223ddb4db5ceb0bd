// SumoController: the per-player controller of Sumos, on each player object "Sumo_1" to "Sumo_4".
//
// The character spins on the spot while the player's button is up and walks forward, pushing,
// while it is held; a character whose collider leaves the ring "ColSphere" is out until the next
// round, when the match controller respawns every player at its start pose with a fresh model.
// Bots spin for a moment, then push straight on until a "SumoAIStopFlag" trigger stops them.
// What it shares with KnockOut is SumoRingPlayer's.
#pragma once

#include <string_view>

#include "minigames/arena/sumo_ring_player.h"

namespace game {

class SumoController : public SumoRingPlayer<SumoController> {
  ENGINE_COMPONENT(SumoController)
 public:
  using ShapeTraits = shape::OnlineCharacterLayer<SumoController>;

  static constexpr std::string_view kPrefix = "Sumo";
  // The bots' pushing force at each difficulty (easy, normal, hard).
  static constexpr float kBotForce[3] = {45.0f, 50.0f, 55.0f};
  // A release stops the character dead; the walk sound plays while the button is held; a dead body
  // stays where it died.
  static constexpr bool kReleaseStopsDead = true;
  static constexpr bool kWalkSoundNeedsHold = true;
  static constexpr character::DeadBody kDeadBody = character::DeadBody::Kinematic;

  engine::Routine AI_() override;

  static void Describe(engine::Describer<SumoController>& d) { DescribeSumoRing(d); }
};

}  // namespace game
