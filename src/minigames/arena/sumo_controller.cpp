#include "minigames/arena/sumo_controller.h"

#include "minigames/sumo_layer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SumoController);

namespace {
constexpr std::string_view kPrefix = "Sumo";
}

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

void SumoController::DestroyTank() { sumo::Destroy(*this); }

void SumoController::sumoHitObjectPlay() { sumo::ContactSound(*this, sumo::kSumosHitVolume); }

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
