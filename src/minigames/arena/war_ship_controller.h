// WarShipController: the per-player controller of WarShips, on each ship object "WarShips_1"
// (Blue) to "WarShips_4" (Red, Green, Yellow): the tank game played with ships. One button,
// rotate-and-go; each press fires a cannon ball from a magazine of five and kicks the ship back.
// Only a cannon ball sinks a ship; the sunk ship's collider goes off. The match controller
// referees on `tankActive`.
//
// WarShipCannon sits on every cannon ball: it explodes on the map's walls, on other balls and on
// ships, breaking destructible blocks and sinking the ship it touches.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/slot_player.h"
#include "minigames/player_shape.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {

class GameController;

class WarShipController : public SlotPlayer {
  ENGINE_COMPONENT(WarShipController)
 public:
  std::optional<bool> slotInPlay() const override { return tankActive; }
  using ShapeTraits = shape::TankLayer<WarShipController>;

  engine::Ref<GameController> GM;  // the scene's match controller
  std::string tankName;            // the object's name, "WarShips_1" .. "WarShips_4"
  bool tankActive = true;          // the alive flag: false once, at death
  bool rotateAvailable = true;     // spinning (button up); false while driving
  bool rotateDirection = true;     // the spin's sense, flipped at each press
  int currentAmmoCount = 5;        // bullets in the magazine, 0..5
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  std::vector<engine::Ref<engine::GameObject>> ammoUIs;  // the five magazine icons
  engine::Ref<engine::GameObject> bulletPrefab;          // the next bullet, parked inactive under the barrel
  engine::Ref<engine::GameObject> deathParticleFX;
  engine::Ref<engine::GameObject> tankBarrel;
  engine::Ref<engine::GameObject> shootParticle;  // the muzzle-flash template
  engine::Ref<engine::GameObject> destroyedParticle_1;
  engine::Ref<engine::GameObject> destroyedParticle_2;
  engine::Ref<engine::GameObject> tankTurretNormal;
  engine::Ref<engine::GameObject> tankTurretRigid;
  engine::Ref<engine::GameObject> tankControlButton;
  float tankAmmoReloadSpeed = 0.5f;  // seconds per reloaded bullet
  float TankShootBackForce = 750.0f;
  float TankBulletShootPower = 2500.0f;
  float TankForwardSpeed = 10.0f;                           // units per second
  engine::Vector3 TankRotationSpeed = {0.0f, 75.0f, 0.0f};  // degrees per second
  engine::Vector3 tankBulletScale = {2.5f, 2.5f, 2.5f};
  engine::Ref<engine::AudioSource> s;   // firing and explosion sounds
  engine::Ref<engine::AudioSource> st;  // walk and start-signal sounds
  engine::AudioClip scoreTankSound;
  engine::AudioClip tankFiring;
  engine::AudioClip tankBlownUp;
  engine::AudioClip tankWalkSound;
  float warShipPlayerForceFactor = 425.0f;
  float lastButtonClick = 0.0f;
  float lastButtonClick3 = 0.0f;  // a bot's last walk sound
  engine::Vector3 SumoRotationSpeed;
  float lastWarShipShootTime = 0.0f;

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  // Press: fires when loaded, recoils, drives while held.
  void moveTank();
  // Release: spins again.
  void stopTank();
  void DestroyTank();
  // Spends one bullet and restarts the reload.
  void updateAmmoUI();
  // The start-signal sound at GO.
  virtual void scoreTank();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();
  engine::Routine TankMoveSound();
  engine::Routine tankAmmoReload();

  static void Describe(engine::Describer<WarShipController>& d) {
    d.field("GM", &WarShipController::GM)
        .field("tankName", &WarShipController::tankName)
        .field("thisPlayerColor", &WarShipController::thisPlayerColor)
        .field("tankActive", &WarShipController::tankActive)
        .field("rotateAvailable", &WarShipController::rotateAvailable)
        .field("rotateDirection", &WarShipController::rotateDirection)
        .field("currentAmmoCount", &WarShipController::currentAmmoCount)
        .field("m_Rigidbody", &WarShipController::m_Rigidbody)
        .field("ammoUIs", &WarShipController::ammoUIs)
        .field("bulletPrefab", &WarShipController::bulletPrefab)
        .field("deathParticleFX", &WarShipController::deathParticleFX)
        .field("tankBarrel", &WarShipController::tankBarrel)
        .field("shootParticle", &WarShipController::shootParticle)
        .field("destroyedParticle_1", &WarShipController::destroyedParticle_1)
        .field("destroyedParticle_2", &WarShipController::destroyedParticle_2)
        .field("tankTurretNormal", &WarShipController::tankTurretNormal)
        .field("tankTurretRigid", &WarShipController::tankTurretRigid)
        .field("tankControlButton", &WarShipController::tankControlButton)
        .field("tankAmmoReloadSpeed", &WarShipController::tankAmmoReloadSpeed)
        .field("TankShootBackForce", &WarShipController::TankShootBackForce)
        .field("TankBulletShootPower", &WarShipController::TankBulletShootPower)
        .field("TankForwardSpeed", &WarShipController::TankForwardSpeed)
        .field("TankRotationSpeed", &WarShipController::TankRotationSpeed)
        .field("tankBulletScale", &WarShipController::tankBulletScale)
        .field("s", &WarShipController::s)
        .field("st", &WarShipController::st)
        .field("scoreTankSound", &WarShipController::scoreTankSound)
        .field("tankFiring", &WarShipController::tankFiring)
        .field("tankBlownUp", &WarShipController::tankBlownUp)
        .field("tankWalkSound", &WarShipController::tankWalkSound)
        .field("warShipPlayerForceFactor", &WarShipController::warShipPlayerForceFactor)
        .field("lastButtonClick", &WarShipController::lastButtonClick)
        .field("lastButtonClick3", &WarShipController::lastButtonClick3)
        .field("SumoRotationSpeed", &WarShipController::SumoRotationSpeed)
        .field("lastWarShipShootTime", &WarShipController::lastWarShipShootTime)
        .method("moveTank", &WarShipController::moveTank)
        .method("stopTank", &WarShipController::stopTank)
        .method("DestroyTank", &WarShipController::DestroyTank)
        .method("updateAmmoUI", &WarShipController::updateAmmoUI)
        .method("scoreTank", &WarShipController::scoreTank)
        .method("AI_", &WarShipController::AI_)
        .method("TankMoveSound", &WarShipController::TankMoveSound)
        .method("tankAmmoReload", &WarShipController::tankAmmoReload);
  }
};

class WarShipCannon : public engine::Component {
  ENGINE_COMPONENT(WarShipCannon)
 public:
  engine::Ref<engine::GameObject> shootParticle;  // the explosion effect, a child of the bullet
  engine::Ref<engine::AudioSource> s;
  engine::AudioClip bulletBlownUp;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void bulletBlownUpPlay();

  static void Describe(engine::Describer<WarShipCannon>& d) {
    d.field("shootParticle", &WarShipCannon::shootParticle)
        .field("s", &WarShipCannon::s)
        .field("bulletBlownUp", &WarShipCannon::bulletBlownUp)
        .method("bulletBlownUpPlay", &WarShipCannon::bulletBlownUpPlay);
  }
};

}  // namespace game
