// The tank layer's own behaviour, shared by TankController and WarShipController: the press that
// fires a bullet from the magazine (minigames/magazine.h) and the wreck.
// The two classes keep the same field names, so these templates read them by name; the rotate-
// and-go control, death and walk sound come from the per-player shape.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/feedback.h"
#include "core/fx.h"
#include "minigames/magazine.h"
#include "minigames/player_shape.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"

namespace game::tank {

inline constexpr std::string_view kBulletName = "TankBullet";
inline constexpr engine::Vector3 kParkedBulletAt{0.0f, 0.0f, -5.75f};
inline constexpr engine::Vector3 kMuzzleFlashAt{0.0f, 0.0f, -5.5f};
inline constexpr float kBotForwardSpeed = 13.0f;
// A bot's reload per difficulty: easy, normal, hard.
inline constexpr std::array<float, 3> kBotReload{1.25f, 1.0f, 0.25f};

// A shot from the barrel: the parked bullet is activated, a copy of it is parked in its place at
// `parkAt` (local to the barrel), a muzzle flash is copied to `flashAt`, and the released bullet,
// detached into the world, gets the force P − forward × `TankBulletShootPower` (the shooter's
// position P is part of the force). False, logged, without a parked bullet or barrel.
template <class C>
bool Launch(C& c, engine::Vector3 parkAt, engine::Vector3 flashAt) {
  engine::Transform& t = *c.transform();
  const engine::Vector3 p = t.position();
  const engine::Vector3 forward = t.forward();
  engine::GameObject* bullet = c.bulletPrefab.get();
  engine::GameObject* barrel = c.tankBarrel.get();
  if (!bullet || !barrel) {
    engine::log().error(c.describe() + ": no parked bullet or barrel to fire from");
    return false;
  }
  bullet->SetActive(true);
  engine::GameObject* next = engine::Instantiate(*bullet, barrel->transform());
  next->setName(std::string(kBulletName));
  next->transform()->setLocalScale(c.tankBulletScale);
  next->transform()->setLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  next->transform()->setLocalPosition(parkAt);
  next->SetActive(false);
  if (engine::GameObject* flashTemplate = c.shootParticle.get()) {
    engine::GameObject* flash = engine::Instantiate(*flashTemplate, barrel->transform());
    flash->transform()->setLocalRotation(engine::Quaternion::identity());
    flash->transform()->setLocalPosition(flashAt);
    flash->SetActive(true);
  }
  bullet->transform()->SetParent(nullptr, true);
  if (auto* body = bullet->GetComponent<engine::Rigidbody>())
    body->AddForce(p - forward * c.TankBulletShootPower);
  else
    engine::log().error(c.describe() + ": the fired bullet has no rigid body");
  c.bulletPrefab = next;
  return true;
}

// The recoil of a press: the force P + forward × `TankShootBackForce` on the player's body.
template <class C>
void Recoil(C& c) {
  const engine::Transform& t = *c.transform();
  engine::need(c.m_Rigidbody, "m_Rigidbody").AddForce(t.position() + t.forward() * c.TankShootBackForce);
}

// The press's own action, after shape::Press: the parked bullet is launched when one is loaded
// and a copy is parked in its place; in every case the player recoils.
template <class C>
void FireAndRecoil(C& c) {
  const engine::Vector3 p = c.transform()->position(), forward = c.transform()->forward();
  if (c.currentAmmoCount > 0 && Launch(c, kParkedBulletAt, kMuzzleFlashAt)) {
    shape::PlaySound(c.s, c.tankFiring);
    c.updateAmmoUI();
    c.StartCoroutine(shape::kWalkSoundRoutine);
  }
  engine::need(c.m_Rigidbody, "m_Rigidbody").AddForce(p + forward * c.TankShootBackForce);
}

// The death effects of the tank layer: the wreck thrown up and spun, its effects on, the death
// sounds. `afterSounds` runs right after the sounds (the ship's collider goes off there).
template <class C, class After>
void Wreck(C& c, After&& afterSounds) {
  engine::Random& r = engine::random();
  const int a = r.range(-200, 200), b = r.range(-200, 200);
  const int x = r.range(-200, 200), y = r.range(-200, 200), z = r.range(-200, 200);
  if (engine::Rigidbody* body = c.m_Rigidbody.get()) {
    body->AddForce(engine::Vector3{static_cast<float>(a), 350.0f, static_cast<float>(b)});
    body->AddTorque(engine::Vector3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
  }
  for (auto* fxObject : {c.destroyedParticle_1.get(), c.destroyedParticle_2.get(), c.deathParticleFX.get()})
    if (fxObject) fxObject->SetActive(true);
  shape::PlaySound(c.s, c.tankBlownUp);
  shape::PlaySound(c.st, c.scoreTankSound);
  afterSounds();
  for (int i = 0; i < static_cast<int>(c.ammoUIs.size()); ++i) magazine::ShowIcon(c, i, false);
}

// The end of a projectile: its effect left in the world, the projectile removed.
template <class B>
void Vanish(B& b) {
  if (engine::GameObject* effect = b.shootParticle.get()) {
    effect->SetActive(true);
    effect->transform()->SetParent(nullptr, true);
  }
  engine::Destroy(b.gameObject());
}

// A projectile's explosion: its sound (whatever the sound setting says), then its end. A
// projectile with a sound of its own choosing (Combat's bullets) explodes by its `blowUp`.
template <class B>
void Explode(B& b) {
  if constexpr (requires { b.blowUp(); }) {
    b.blowUp();
  } else {
    fx::PlayOneShot(b.s, b.bulletBlownUp, 1.0f);
    Vanish(b);
  }
}

// A projectile's hit, the same for the tank bullet, the ship cannon and Combat's bullets: a wall or
// another projectile (and, where `sawsStop`, a chainsaw) explodes it, a breakable block goes with
// it, and the player of `players` it strikes gets `strike` (`verb` says how, in the log of a
// missing one).
template <class Player, class B, std::size_t N, class Strike>
void ProjectileHit(B& b, const engine::Collision& collision, const std::array<std::string_view, N>& players,
                   bool sawsStop, std::string_view verb, Strike&& strike) {
  engine::GameObject* other = collision.gameObject.get();
  if (!other) return;
  const std::string tag = other->tag(), name = other->name();  // copies: the other may go
  if (tag == "TankMapCollider") Explode(b);
  if (tag == "TankMapDestroyable") {
    Explode(b);
    engine::Destroy(other);
  }
  if (name == kBulletName) Explode(b);
  if (sawsStop && name == "Chainsaw") Explode(b);
  for (std::string_view playerName : players) {
    if (name != playerName) continue;
    Explode(b);
    engine::GameObject* found = engine::Find(playerName);
    auto* c = found ? found->template GetComponent<Player>() : nullptr;
    if (!c) {
      engine::log().error(b.type().name + ": no active \"" + name + "\" with a " + Player::staticType().name +
                          " to " + std::string(verb));
      return;
    }
    strike(*c);
  }
}

// The tank layer's hit: the player struck is destroyed.
template <class Player, class B, std::size_t N>
void ProjectileHit(B& b, const engine::Collision& collision, const std::array<std::string_view, N>& players,
                   bool sawsStop, std::string_view verb) {
  ProjectileHit<Player>(b, collision, players, sawsStop, verb, [](Player& c) { c.DestroyTank(); });
}

// One cycle of a tank-layer bot (Tanks, WarShips): the difficulty's speed and reload, the opening
// wait, then a drive and one of three press patterns; `spinFirst` adds a spell of spinning before
// the drive (WarShips). The cycle starts the next one by name.
template <class C>
engine::Routine BotCycle(C& c, bool spinFirst) {
  engine::Random& r = engine::random();
  if (shape::BotMayAct(c)) {
    for (int level = 0; level < 3; ++level) {
      if (shape::BotDifficulty() != level) continue;
      c.TankForwardSpeed = tank::kBotForwardSpeed;
      c.tankAmmoReloadSpeed = tank::kBotReload[static_cast<std::size_t>(level)];
      co_await engine::WaitForSeconds(shape::BotOpeningWait(c, *c.GM, level, "0_5", "1_25"));
    }
    if (spinFirst) co_await engine::WaitForSeconds(r.range(0.5f, 1.5f));  // still spinning
    c.moveTank();
    co_await engine::WaitForSeconds(r.range(0.5f, 2.5f));
    c.stopTank();
    const int pattern = r.range(0, 3);
    if (pattern == 0) {
      c.moveTank();
      co_await engine::WaitForSeconds(r.range(0.2f, 0.5f));
      c.stopTank();
      c.moveTank();
      co_await engine::WaitForSeconds(r.range(0.1f, 0.25f));
      c.stopTank();
    } else if (pattern == 1) {
      const int n = r.range(0, 100);
      if (n >= 1 && n <= 35) {
        c.moveTank();
        co_await engine::WaitForSeconds(r.range(0.5f, 2.5f));
        c.stopTank();
      }
    } else {
      const int n = r.range(0, 100);
      if (n >= 1 && n <= 65) {
        for (int i = 0; i < 3; ++i) {
          c.moveTank();
          co_await engine::WaitForSeconds(r.range(0.1f, 0.5f));
          c.stopTank();
        }
      }
    }
    co_await engine::WaitForSeconds(r.range(0.25f, 1.5f));
    co_await engine::WaitForSeconds(r.range(0.1f, 0.4f));
  } else {
    co_await engine::WaitForSeconds(shape::IdleBotWait(c));
  }
  c.StartCoroutine("AI_");
}

}  // namespace game::tank
