/*
 * Hands this player's engine callbacks and match calls to the shared sumo and shape functions,
 * passing along its own prefix, dead body and release rule. The bot's script `AI_` is started from
 * two places, the stop-flag trigger and a successful respawn, and both ask botSlot() first.
 */
#include "minigames/arena/sumo_ring_player.h"

#include "match/game_controller.h"

namespace game {

bool SumoRingPlayer::botSlot() const { return GM->isAI && sumo::IsBotSlotName(tankName, prefix_); }

void SumoRingPlayer::Start() { sumo::Create(*this); }

void SumoRingPlayer::FixedUpdate() {
  if (!m_Rigidbody) return;
  shape::RotateAndGoStep(*this, [this](float) { shape::SumoPush(*this); });
}

void SumoRingPlayer::OnCollisionEnter(const engine::Collision& collision) {
  sumo::OnContact(*this, collision, prefix_, sumo::kSumosHitVolume);
}

void SumoRingPlayer::OnTriggerEnter(engine::Collider& other) {
  // The flag counts only while the multiplayer value is 0; other triggers are dropped by name.
  if (sumo::MultiplayerValue() != 0 || other.gameObject()->name() != sumo::kStopFlagName) return;
  if (!sumoActive || !botSlot()) return;
  // Release comes first, so the script starts with the button up.
  stopTank();
  StartCoroutine("AI_");
}

void SumoRingPlayer::OnTriggerExit(engine::Collider& other) { sumo::OnRingExit(*this, other); }

void SumoRingPlayer::moveTank() { sumo::Press(*this); }

void SumoRingPlayer::stopTank() { sumo::Release(*this, releaseStopsDead_); }

void SumoRingPlayer::DestroyTank() { sumo::Destroy(*this, deadBody_); }

void SumoRingPlayer::sumoHitObjectPlay() { sumo::ContactSound(*this, sumo::kSumosHitVolume); }

engine::Routine SumoRingPlayer::TankMoveSound() { return sumo::WalkSoundTurn(*this, true); }

void SumoRingPlayer::scoreSumo() { shape::PlaySound(st, scoreSumoSound); }

void SumoRingPlayer::resetSumoPlayer() {
  // A refused respawn ends here, so no script starts for that player.
  if (!sumo::Respawn(*this, prefix_, SumoStartPosition)) return;
  if (botSlot()) StartCoroutine("AI_");
}

}  // namespace game
