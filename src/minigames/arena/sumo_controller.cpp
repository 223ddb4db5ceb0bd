#include "minigames/arena/sumo_controller.h"

#include "minigames/sumo_layer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SumoController);

namespace {
constexpr std::string_view kPrefix = "Sumo";
}

// The visible character is copied from the template at the start, after the scene set-up has
// hung the outfits and hats on it and the count-down has given it its uniform.
void SumoController::Start() { sumo::Create(*this); }

void SumoController::FixedUpdate() {
  if (!m_Rigidbody) return;
  shape::RotateAndGoStep(*this, [this](float) { shape::SumoPush(*this); });
}

void SumoController::OnCollisionEnter(const engine::Collision& collision) {
  sumo::OnContact(*this, collision, kPrefix, sumo::kSumosHitVolume);
}

void SumoController::OnTriggerEnter(engine::Collider& other) {
  if (sumo::MultiplayerValue() != 0 || other.gameObject()->name() != sumo::kStopFlagName) return;
  if (!sumoActive || !GM->isAI || !sumo::IsBotSlotName(tankName, kPrefix)) return;
  stopTank();
  StartCoroutine("AI_");
}

void SumoController::OnTriggerExit(engine::Collider& other) { sumo::OnRingExit(*this, other); }

void SumoController::moveTank() { sumo::Press(*this); }

void SumoController::stopTank() { sumo::Release(*this, true); }

void SumoController::DestroyTank() { sumo::Destroy(*this); }

void SumoController::sumoHitObjectPlay() { sumo::ContactSound(*this, sumo::kSumosHitVolume); }

engine::Routine SumoController::TankMoveSound() { return sumo::WalkSoundTurn(*this, true); }

void SumoController::scoreSumo() { shape::PlaySound(st, scoreSumoSound); }

void SumoController::resetSumoPlayer() {
  if (!sumo::Respawn(*this, kPrefix, SumoStartPosition)) return;
  if (GM->isAI && sumo::IsBotSlotName(tankName, kPrefix)) StartCoroutine("AI_");
}

engine::Routine SumoController::AI_() {
  engine::Random& r = random();
  if (sumoActive && GM->isAI && sumo::IsBotSlotName(tankName, kPrefix) && GM->GAMESTARTED_ && !GM->sumoGameOver) {
    SumoForwardSpeed = sumo::ForceForDifficulty(shape::BotDifficulty(), kBotForce, SumoForwardSpeed);
    co_await engine::WaitForSeconds(r.range(0.6f, 1.25f));
    moveTank();
  }
  co_await engine::WaitForSeconds(r.range(0.1f, 0.4f));
}

}  // namespace game
