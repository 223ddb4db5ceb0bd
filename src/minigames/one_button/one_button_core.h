// The one-button core: what the push games (PushCars, PullTheRope, PumpUp, JumpUp) and Reflex
// share on top of the per-player shape: the idle stop that halts a player 0.4 s after its last
// press, the speed cap of the stage, the grip material while the button is up, the contact with
// the muscle cars (a sound, and the car slowed when the contact ends) and the winners' jump loop.
//
// A member's fields, read by name: GM, thisPlayerColor, the alive flag of its ShapeTraits,
// rotateAvailable, m_Rigidbody, pm, st, sumoHitSumo, a, lastHitSoundPlayed2, pushTimeFactor.
#pragma once

#include <array>
#include <cmath>
#include <string_view>

#include "minigames/player_shape.h"
#include "minigames/character_layer.h"
#include "platform/collider.h"
#include "platform/physics.h"

namespace game::onebutton {

inline constexpr std::string_view kIdleStopRoutine = "checkSpammerFalse";
inline constexpr std::string_view kWinRoutine = "winAnimation";
inline constexpr float kCapFromX = -125.0f;  // the cap holds while the player's x is above this
inline constexpr float kCapSpeed = -28.0f;   // ... and holds the x velocity at no less than this
inline constexpr float kCarSoundGap = 0.5f;  // seconds between two car contact sounds
inline constexpr std::array<std::string_view, 4> kCarNames = {"SR_Veh_MuscleCar_Red", "SR_Veh_MuscleCar_Blue",
                                                              "SR_Veh_MuscleCar_Green", "SR_Veh_MuscleCar_Yellow"};

// One of the four muscle cars "SR_Veh_MuscleCar_<Colour>".
bool IsMuscleCar(std::string_view name);

// The capped x velocity of a player at world x `x` moving at `vx`.
float CappedXVelocity(float x, float vx);

// A wait read from a scene value: a non-finite or negative one waits nothing (logged once by the
// caller's scene check, not here).
inline float SafeWait(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f; }

// Restarts the idle stop: any running `checkSpammerFalse` stopped, a new one started by name.
template <class C>
void RestartIdleStop(C& c) {
  c.StopCoroutine(kIdleStopRoutine);
  c.StartCoroutine(kIdleStopRoutine);
}

// The idle stop (return it from the member's `checkSpammerFalse`): after `pushTimeFactor` seconds
// "Speed_f" 0 and the body stopped dead.
template <class C>
engine::Routine IdleStop(C& c) {
  co_await engine::WaitForSeconds(SafeWait(c.pushTimeFactor));
  shape::SetSpeed(c, 0.0f);
  character::StopDead(c);
}

// The physics step of the stage, while alive and not blocked online: the x velocity capped, and
// the box collider on `pm` while the button is up, on no material while it is held.
template <class C>
void StageStep(C& c) {
  if (shape::Blocked(c) || !shape::Alive(c)) return;
  if (engine::Rigidbody* body = c.m_Rigidbody.get()) {
    const engine::Vector3 v = body->velocity();
    const float capped = CappedXVelocity(c.transform()->position().x, v.x);
    if (capped != v.x) body->setVelocity({capped, v.y, v.z});
  }
  if (auto* box = c.gameObject()->template GetComponent<engine::BoxCollider>())
    box->material = c.rotateAvailable ? c.pm : engine::PhysicMaterialPtr{};
}

// A collision begins: a muscle car plays the contact sound at `volume`, at most every 0.5 s.
template <class C>
void CarContactEnter(C& c, const engine::Collision& collision, float volume) {
  if (shape::Blocked(c) || !collision.gameObject || !IsMuscleCar(collision.name())) return;
  const float now = static_cast<float>(engine::time().time());
  if (now - c.lastHitSoundPlayed2 < kCarSoundGap) return;
  shape::PlaySound(c.st, c.sumoHitSumo, volume);
  c.lastHitSoundPlayed2 = now;
}

// A collision ends: a muscle car's velocity is halved.
template <class C>
void CarContactExit(C& c, const engine::Collision& collision) {
  if (shape::Blocked(c) || !collision.gameObject || !IsMuscleCar(collision.name())) return;
  if (engine::Rigidbody* body = collision.rigidbody.get()) body->setVelocity(body->velocity() * 0.5f);
}

// The winner's celebration: root motion off and the jump loop started.
template <class C>
void WinAnimationPlay(C& c) {
  if (engine::Animator* a = c.a.get()) a->applyRootMotion = false;
  c.StartCoroutine(kWinRoutine);
}

// One turn of the jump loop (return it from the member's `winAnimation`): "Jump_b" on for 1.75 s,
// off for 0.2 s, then again by name until the scene ends.
template <class C>
engine::Routine WinAnimationTurn(C& c) {
  fx::SetBool(c.a, "Jump_b", true);
  co_await engine::WaitForSeconds(1.75);
  fx::SetBool(c.a, "Jump_b", false);
  co_await engine::WaitForSeconds(0.2);
  c.StartCoroutine(kWinRoutine);
}

}  // namespace game::onebutton
