// Arena builders shared by the tank-layer scenes (Tanks, WarShips, Combat, ShootingRange): the
// static pieces of a map (ground, walls, blocks, chainsaws) and the rig of a tank-layer player
// (its barrel, the parked first bullet with its explosion, the muzzle flash, the death effects
// and the five magazine icons).
#pragma once

#include <array>
#include <string>

#include "core/player_slots.h"
#include "core/timed_removal.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/particles.h"
#include "platform/rigidbody.h"
#include "platform/ui_widget.h"
#include "scenes/builders.h"
#include "scenes/dressing_kit.h"
#include "scenes/minigame_kit.h"
#include "scenes/player_kit.h"

namespace scenes::arena {

inline constexpr const char* kWallTag = "TankMapCollider";
inline constexpr const char* kBreakableTag = "TankMapDestroyable";

// A static box collider of `size` centred at `position` (local to `parent`), tagged `tag`.
engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                        engine::Vector3 size, const std::string& tag = "Untagged");
// A wall the projectiles explode on.
engine::GameObject* Wall(engine::Transform* parent, engine::Vector3 position, engine::Vector3 size);
// A block the projectiles break.
engine::GameObject* Breakable(engine::Transform* parent, engine::Vector3 position, engine::Vector3 size);
// A chainsaw hazard "Chainsaw" (a static box standing on the ground).
engine::GameObject* Chainsaw(engine::Transform* parent, engine::Vector3 position, float width = 2.5f);
// Four walls round the rectangle of half extents `half` (x, z) about `center`, standing on y = 0.
void Border(engine::Transform* parent, engine::Vector3 center, engine::Vector2 half, float height = 4.0f,
            float thickness = 2.0f);

// A one-burst particle effect that removes itself after `removeAfter` s (0: never), inactive.
engine::GameObject* Effect(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                           int burst = 12, float removeAfter = 1.5f);

// The rig of one tank-layer player. B is the projectile's component (TankBullet, WarShipCannon).
struct TankRig {
  float barrelHeight = 1.2f;
  engine::Vector3 parkAt{0.0f, 0.0f, -5.75f};  // the parked bullet, local to the barrel
  float bulletRadius = 0.3f;  // before the bullet's scale
  float bulletMass = 1.0f;
  engine::Vector3 iconsAt;    // the magazine's place on the 2D UI
};

template <class C, class B>
engine::GameObject* RigTankLayer(C& c, MinigameKit& kit, int slot, const TankRig& rig) {
  using engine::Vector3;
  engine::Transform* body = c.transform();
  engine::GameObject* barrel = Object("tankBarrel", body, {0.0f, rig.barrelHeight, 0.0f});
  c.tankBarrel = barrel;

  engine::GameObject* bullet = Object("TankBullet", barrel->transform());
  bullet->transform()->setLocalScale(c.tankBulletScale);
  bullet->transform()->setLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  bullet->transform()->setLocalPosition(rig.parkAt);
  auto* rb = bullet->AddComponent<engine::Rigidbody>();
  rb->setMass(rig.bulletMass);
  rb->setUseGravity(false);
  rb->setCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  bullet->AddComponent<engine::SphereCollider>()->radius = rig.bulletRadius;
  auto* bulletSound = bullet->AddComponent<engine::AudioSource>();
  bulletSound->playOnAwake = false;
  B* projectile = bullet->AddComponent<B>();
  projectile->s = bulletSound;
  projectile->bulletBlownUp = engine::AudioClip("bulletBlownUp", 0.6f);
  projectile->shootParticle = Effect("bulletExplosion", bullet->transform(), {}, 16, 1.5f);
  bullet->SetActive(false);
  c.bulletPrefab = bullet;

  c.shootParticle = Effect("muzzleFlash", body, {0.0f, rig.barrelHeight, rig.parkAt.z + 0.25f}, 6, 0.5f);
  c.destroyedParticle_1 = Effect("destroyedParticle_1", body, {0.0f, 1.0f, 0.0f}, 20, 0.0f);
  c.destroyedParticle_2 = Effect("destroyedParticle_2", body, {0.0f, 2.0f, 0.0f}, 20, 0.0f);
  c.deathParticleFX = Effect("deathParticleFX", body, {0.0f, 1.5f, 0.0f}, 30, 0.0f);

  auto* s = body->gameObject()->template AddComponent<engine::AudioSource>();
  s->playOnAwake = false;
  c.s = s;
  c.scoreTankSound = engine::AudioClip("scoreTankSound", 0.5f);
  c.tankFiring = engine::AudioClip("tankFiring", 0.4f);
  c.tankBlownUp = engine::AudioClip("tankBlownUp", 1.2f);
  c.tankWalkSound = engine::AudioClip("tankWalkSound", 0.35f);

  // The magazine: five icons in a row on the 2D UI.
  engine::GameObject* icons = Object("AmmoUI_" + std::to_string(slot), kit.ui->transform(), rig.iconsAt);
  c.ammoUIs.clear();
  for (int i = 0; i < 5; ++i) {
    engine::GameObject* icon = Object("ammo_" + std::to_string(i + 1), icons->transform(), {36.0f * i, 0.0f, 0.0f});
    auto* image = icon->AddComponent<engine::Image>();
    image->spriteName = "tankAmmo";
    image->size = {28.0f, 28.0f};
    image->color = game::PlayerColour(slot - 1);
    c.ammoUIs.emplace_back(icon);
  }
  return icons;
}

// The magazine's place on the 2D UI for a slot: beside the slot's button, towards the middle.
engine::Vector3 IconsCorner(int slot);

// The opening every tank-arena scene shares: the minigame kit (controls in TankObjects) and the
// root "Arena" the scene lays its map under.
struct TankArenaOptions {
  MinigameKitOptions kit;  // its controls go into the arrays of the opener
};

using TankArenaScene = ArenaScene;

TankArenaScene OpenTankArena(const TankArenaOptions& options);

// One tank-layer player: "<prefix>_<slot>" at `offset + starts[slot - 1]`, facing away from the
// middle (its front, -z, toward it) unless `faceOut` is off, its box standing `colliderCenterY` up,
// its body dragged (or standing still: kinematic), rigged, its object in the TankObjects row of
// the slot, and its magazine "AmmoUI_<slot>" under the slot's button (so the set-up hides it with
// the button: with the slot absent, or a bot's in a one-player match) or where `magazineAt` says.
struct TankPlayer {
  std::string prefix;
  std::array<engine::Vector3, 4> starts{};
  engine::Vector3 offset;
  bool faceOut = true;
  engine::Vector3 colliderSize{3.5f, 2.0f, 5.0f};
  float colliderCenterY = 1.0f;
  float mass = 10.0f;
  bool standing = false;  // kinematic: pushes and recoil do not turn or move it
  TankRig rig;
  std::array<int, 4> magazineAt{-1, -1, -1, -1};  // TankObjects index per slot; -1: under the button
};

PlayerDesc TankPlayerPlace(const TankArenaScene& scene, const TankPlayer& p, int slot);
void FitTankBody(const TankPlayer& p, engine::GameObject* o);
void PutTankPlayer(TankArenaScene& scene, const TankPlayer& p, int slot, engine::GameObject* o,
                   engine::GameObject* icons);

// `dress(C&)` runs between the body and the rig (a character's own objects come first).
template <class C, class B, class Dress>
C* AddTankPlayer(TankArenaScene& scene, const TankPlayer& p, int slot, Dress&& dress) {
  C* c = AddPlayer<C>(scene.kit, TankPlayerPlace(scene, p, slot));
  if (!c) return nullptr;
  FitTankBody(p, c->gameObject());
  dress(*c);
  TankRig rig = p.rig;
  rig.iconsAt = IconsCorner(slot);
  engine::GameObject* icons = RigTankLayer<C, B>(*c, scene.kit, slot, rig);
  PutTankPlayer(scene, p, slot, c->gameObject(), icons);
  return c;
}

// With the driver in its seat: a character rig "SumoGuy" (no collider) that the hat fitter dresses.
template <class C, class B>
C* AddTankPlayer(TankArenaScene& scene, const TankPlayer& p, int slot) {
  return AddTankPlayer<C, B>(scene, p, slot, [](C& c) {
    CharacterRig(c.transform())->transform()->setLocalPosition({0.0f, 0.8f, 0.0f});
  });
}

}  // namespace scenes::arena
