#include "minigames/arena/knock_out_controller.h"

#include "minigames/sumo_layer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(KnockOutController);

namespace {
constexpr std::string_view kPrefix = "KnockOut";
}

void KnockOutController::Awake() { canAiSetterWorks = true; }

void KnockOutController::FixedUpdate() {
  if (!m_Rigidbody) return;
  shape::RotateAndGoStep(*this, [this](float) { shape::SumoPush(*this); });
}

engine::Vector3 KnockOutController::knockForce(engine::Vector3 f) const {
  return {f.x * addKnockForceFactor * 2.0f, 0.0f, f.z * addKnockForceFactor * 2.0f};
}

void KnockOutController::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject) return;
  if (collision.name() != kRockName) {
    sumo::OnContact(*this, collision, kPrefix, sumo::kSumosHitVolume);
    return;
  }
  if (sumo::MultiplayerValue() != 0) return;
  engine::GameObject* rock = collision.gameObject.get();
  const engine::Vector3 f = rock->transform()->forward();
  rock->SetActive(false);
  sumo::StopDead(*this);
  if (m_Rigidbody) m_Rigidbody->AddForce(knockForce(f));
  sumo::ContactSound(*this, sumo::kSumosHitVolume);
  // A new strike restarts a waiting reaction rather than leaving the player without one.
  StopCoroutine("hitAiSetter");
  canAiSetterWorks = true;
  StartCoroutine("hitAiSetter");
}

void KnockOutController::OnTriggerEnter(engine::Collider& other) {
  if (sumo::MultiplayerValue() != 0 || other.gameObject()->name() != sumo::kStopFlagName) return;
  if (!sumoActive || !GM->isAI || !sumo::IsBotSlotName(tankName, kPrefix)) return;
  stopTank();
  StartCoroutine("AI_");
}

void KnockOutController::DestroyTank() { sumo::Destroy(*this, sumo::DeadBody::TripleMass); }

void KnockOutController::sumoHitObjectPlay() { sumo::ContactSound(*this, sumo::kSumosHitVolume); }

engine::Routine KnockOutController::hitAiSetter() {
  if (!canAiSetterWorks) {
    co_await engine::NextFrame();
    co_return;
  }
  canAiSetterWorks = false;
  stopTank();
  co_await engine::WaitForSeconds(random().range(0.75f, 2.5f));
  moveTank();
  canAiSetterWorks = true;
  co_await engine::NextFrame();
}

void KnockOutController::resetSumoPlayer() {
  if (!sumo::Respawn(*this, kPrefix, SumoStartPosition)) return;
  if (GM->isAI && sumo::IsBotSlotName(tankName, kPrefix)) StartCoroutine("AI_");
}

engine::Routine KnockOutController::AI_() {
  engine::Random& r = random();
  if (sumoActive && GM->isAI && sumo::IsBotSlotName(tankName, kPrefix) && GM->GAMESTARTED_ && !GM->knockOutGameOver) {
    const int level = shape::BotDifficulty();
    if (level >= 0 && level <= 2) {
      SumoForwardSpeed = kBotForce[level];
      co_await engine::WaitForSeconds(shape::BotOpeningWait(*this, *GM, level, "0_15", "1_25"));
    }
    moveTank();
  }
  co_await engine::WaitForSeconds(r.range(0.1f, 0.4f));
}

}  // namespace game
