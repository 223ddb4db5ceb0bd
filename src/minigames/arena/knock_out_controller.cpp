/*
 * Turns a rock strike into a throw and a short loss of control, and gives a bot its opening push.
 * OnCollisionEnter pushes the body with knockForce, then starts hitAiSetter by name to release the
 * button, wait and press again. The two share canAiSetterWorks, which marks a waiting reaction.
 */
#include "minigames/arena/knock_out_controller.h"

#include "core/match_port.h"
#include "platform/rigidbody.h"

namespace game {

ENGINE_REGISTER_COMPONENT(KnockOutController);

void KnockOutController::Awake() { canAiSetterWorks = true; }

engine::Vector3 KnockOutController::knockForce(engine::Vector3 f) const {
  // With the default factor of 350 a forward of (0.6, 0, 0.8) gives (420, 0, 560). The height is
  // dropped, so a tilted rock adds no lift.
  return {f.x * addKnockForceFactor * 2.0f, 0.0f, f.z * addKnockForceFactor * 2.0f};
}

void KnockOutController::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject) return;
  if (collision.name() != kRockName) {
    SumoRingPlayer<KnockOutController>::OnCollisionEnter(collision);
    return;
  }
  if (character::MultiplayerValue() != 0) return;
  engine::GameObject* rock = collision.gameObject.get();
  const engine::Vector3 f = rock->transform()->forward();
  rock->SetActive(false);
  character::StopDead(*this);
  if (m_Rigidbody) m_Rigidbody->AddForce(knockForce(f));
  character::ContactSound(*this, character::kSumosHitVolume);
  // A new strike restarts a waiting reaction rather than leaving the player without one.
  StopCoroutine("hitAiSetter");
  // The stopped routine may have left this false, and the new one would then end after a frame
  // without reacting.
  canAiSetterWorks = true;
  StartCoroutine("hitAiSetter");
}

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

engine::Routine KnockOutController::AI_() {
  engine::Random& r = random();
  if (sumoActive && botSlot() && GM->GAMESTARTED_ && !GM->over(Family::KnockOut)) {
    const int level = shape::BotDifficulty();
    // A level outside the table keeps the current force and skips the opening wait, but the bot
    // still presses.
    if (level >= 0 && level <= 2) {
      SumoForwardSpeed = kBotForce[level];
      co_await engine::WaitForSeconds(shape::BotOpeningWait(*this, *GM, level, "0_15", "1_25"));
    }
    moveTank();
  }
  co_await engine::WaitForSeconds(r.range(0.1f, 0.4f));
}

}  // namespace game
