/*
 * Binds the MotoCross rider to the shared vehicle code: Start, Update and OnTriggerEnter hand this
 * rider and kTrack on to it. What is decided here is which crash sound a hit gets and where a
 * rider who went down is remembered.
 */
#include "minigames/vehicles/moto_cross_controller.h"

#include "core/match_port.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MotoCrossController);

// The prefix also tells the riders apart from other objects in OnCollisionEnter, so it has to
// match the names of the rider objects.
const vehicle::Track MotoCrossController::kTrack{
    .prefix = "MotoCross",
    .soundSource = "MotoCross_SoundSource",
    .model = "Car_",
    .wheelParticle = "MotoCrossWheelParticle",
    .checkpoints = 10,
    .lapRule = vehicle::LapRule::EveryFlag,
    .family = Family::MotoCross,
    .round = MatchRound::MotoCross,
    .botForces = {38.0f, 42.0f, 46.0f},
    .botWaitLow = "0_15",
    .botWaitHigh = "0_5",
};

void MotoCrossController::Describe(engine::Describer<MotoCrossController>& d) {
  DescribeRider(d);
  d.method("DestroyTank", &MotoCrossController::DestroyTank)
      .method("deadSteal", &MotoCrossController::deadSteal)
      .method("resetSumoPlayer", &MotoCrossController::resetSumoPlayer)
      .method("deadStealNum", &MotoCrossController::deadStealNum);
}

void MotoCrossController::Start() {
  vehicle::SetUp(*this, kTrack, vehicle::ListEntry(*this, checkpointObjList, 0, "checkpointObjList"));
}

void MotoCrossController::Update() { vehicle::EngineFrame(*this, kTrack); }

void MotoCrossController::OnCollisionEnter(const engine::Collision& collision) {
  if (shape::Blocked(*this) || !collision.gameObject) return;
  const std::string& other = collision.name();
  // Riders are tested before the obstacle; a hit on anything else makes no sound here.
  if (character::SlotOfName(other, kTrack.prefix) != 0) sumoHitObjectPlay();
  else if (other == vehicle::kObstacleName) sumoHitObjectPlayCollider();
}

void MotoCrossController::OnTriggerEnter(engine::Collider& other) {
  vehicle::OnLapTrigger(*this, kTrack, other.gameObject()->name());
}

void MotoCrossController::DestroyTank() {
  // The position is stored only when Destroy reports true, so a refused call leaves the earlier
  // one in place.
  if (character::Destroy(*this, character::DeadBody::Kinematic)) SumoLastPosition = transform()->position();
}

void MotoCrossController::deadSteal() { vehicle::CrashOut(*this); }

// Its `resetSumoPlayer` is empty: the bike comes back where it fell.
engine::Routine MotoCrossController::deadStealNum() { return vehicle::CrashOutTurn(*this); }

// Describe registers this method by name, so it has to exist even with nothing to do.
void MotoCrossController::resetSumoPlayer() {}

}  // namespace game
