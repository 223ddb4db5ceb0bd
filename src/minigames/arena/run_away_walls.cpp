/*
 * Removes rocks that hit the named wall, loops a sound on walls of one layer, and times the
 * removal of particle effects. The two wall roles are chosen separately, by object name and by
 * layer, so one object can have both. The loop is a routine that starts itself again by name after
 * each clip.
 */
#include "minigames/arena/run_away_walls.h"

#include <cmath>

#include "core/feedback.h"
#include "core/fx.h"
#include "minigames/arena/run_away_controller.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RunAway_Walls);
ENGINE_REGISTER_COMPONENT(DestroyParticles);

namespace {
constexpr int kLoopingSoundLayer = 16;
}

void RunAway_Walls::Start() {
  if (gameObject()->layer() != kLoopingSoundLayer) return;
  if (st) st->playOnAwake = true;
  StartCoroutine("TankMoveSound");
}

void RunAway_Walls::OnCollisionEnter(const engine::Collision& collision) {
  if (gameObject()->name() != "wallCollider_" || !collision.gameObject) return;
  if (collision.name() != RunAwayController::kRockName) return;
  // The hit sounds through the first player, at the volume that its controller reads from the
  // settings. The rock is destroyed even when that player is not found.
  if (auto* first = engine::FindComponent<RunAwayController>("RunAway_1")) first->sumoHitObjectPlay();
  else engine::log().error("wallCollider_: no RunAway_1 to sound the rock's hit");
  engine::Destroy(collision.gameObject.get());
}

engine::Routine RunAway_Walls::TankMoveSound() {
  if (SoundEffectsOn()) fx::PlayOneShot(st, tankWalkSound, 0.1f);
  const float length = tankWalkSound.length;
  // A clip without a usable length waits 0.1 s, which keeps the loop from restarting with no
  // pause. The sound setting is read on each turn, so the loop goes on silently while effects are
  // off.
  co_await engine::WaitForSeconds(std::isfinite(length) && length > 0 ? length : 0.1f);
  StartCoroutine("TankMoveSound");
  co_await engine::NextFrame();
}

void DestroyParticles::Start() {
  auto* ps = GetComponent<engine::ParticleSystem>();
  if (!ps) {
    engine::log().error(describe() + ": no particle system to time its removal");
    return;
  }
  // A duration of 3 removes the object after 3 s; one that is zero, negative or not finite removes
  // it with no delay.
  engine::Destroy(gameObject(), std::isfinite(ps->duration) && ps->duration > 0 ? ps->duration : 0.0f);
}

}  // namespace game
