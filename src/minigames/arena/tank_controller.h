// TankController: the per-player controller of Tanks, on each player object "Tank_1" (Blue) to
// "Tank_4" (Red, Green, Yellow). One button: while it is up the tank turns on the spot, each press
// fires a bullet from a magazine of five and kicks the tank back, and while it is held the tank
// drives forward (its front is its −z). A bullet, a chainsaw or the developer key A (for
// "Tank_1") destroys it; the wreck stays in the arena. The match controller referees on
// `tankActive`.
//
// TankBullet sits on every bullet: it explodes on the map's walls, on other bullets, on chainsaws
// and on tanks, breaking destructible blocks and destroying the tank it touches.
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

class TankController : public SlotPlayer {
  ENGINE_COMPONENT(TankController)
 public:
  std::optional<bool> slotInPlay() const override { return tankActive; }
  using ShapeTraits = shape::TankLayer<TankController>;

  engine::Ref<GameController> GM;  // the scene's match controller
  std::string tankName;            // the object's name, "Tank_1" .. "Tank_4"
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
  float lastButtonClick = 0.0f;
  float lastButtonClick3 = 0.0f;  // a bot's last walk sound
  engine::Vector3 SumoRotationSpeed;
  float tankPlayerForceFactor = 0.0f;
  float lastTankShootTime = 0.0f;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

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

  static void Describe(engine::Describer<TankController>& d) {
    d.field("GM", &TankController::GM)
        .field("tankName", &TankController::tankName)
        .field("thisPlayerColor", &TankController::thisPlayerColor)
        .field("tankActive", &TankController::tankActive)
        .field("rotateAvailable", &TankController::rotateAvailable)
        .field("rotateDirection", &TankController::rotateDirection)
        .field("currentAmmoCount", &TankController::currentAmmoCount)
        .field("m_Rigidbody", &TankController::m_Rigidbody)
        .field("ammoUIs", &TankController::ammoUIs)
        .field("bulletPrefab", &TankController::bulletPrefab)
        .field("deathParticleFX", &TankController::deathParticleFX)
        .field("tankBarrel", &TankController::tankBarrel)
        .field("shootParticle", &TankController::shootParticle)
        .field("destroyedParticle_1", &TankController::destroyedParticle_1)
        .field("destroyedParticle_2", &TankController::destroyedParticle_2)
        .field("tankTurretNormal", &TankController::tankTurretNormal)
        .field("tankTurretRigid", &TankController::tankTurretRigid)
        .field("tankControlButton", &TankController::tankControlButton)
        .field("tankAmmoReloadSpeed", &TankController::tankAmmoReloadSpeed)
        .field("TankShootBackForce", &TankController::TankShootBackForce)
        .field("TankBulletShootPower", &TankController::TankBulletShootPower)
        .field("TankForwardSpeed", &TankController::TankForwardSpeed)
        .field("TankRotationSpeed", &TankController::TankRotationSpeed)
        .field("tankBulletScale", &TankController::tankBulletScale)
        .field("s", &TankController::s)
        .field("st", &TankController::st)
        .field("scoreTankSound", &TankController::scoreTankSound)
        .field("tankFiring", &TankController::tankFiring)
        .field("tankBlownUp", &TankController::tankBlownUp)
        .field("tankWalkSound", &TankController::tankWalkSound)
        .field("lastButtonClick", &TankController::lastButtonClick)
        .field("lastButtonClick3", &TankController::lastButtonClick3)
        .field("SumoRotationSpeed", &TankController::SumoRotationSpeed)
        .field("tankPlayerForceFactor", &TankController::tankPlayerForceFactor)
        .field("lastTankShootTime", &TankController::lastTankShootTime)
        .method("moveTank", &TankController::moveTank)
        .method("stopTank", &TankController::stopTank)
        .method("DestroyTank", &TankController::DestroyTank)
        .method("updateAmmoUI", &TankController::updateAmmoUI)
        .method("scoreTank", &TankController::scoreTank)
        .method("AI_", &TankController::AI_)
        .method("TankMoveSound", &TankController::TankMoveSound)
        .method("tankAmmoReload", &TankController::tankAmmoReload);
  }
};

class TankBullet : public engine::Component {
  ENGINE_COMPONENT(TankBullet)
 public:
  engine::Ref<engine::GameObject> shootParticle;  // the explosion effect, a child of the bullet
  engine::Ref<engine::AudioSource> s;
  engine::AudioClip bulletBlownUp;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void bulletBlownUpPlay();

  static void Describe(engine::Describer<TankBullet>& d) {
    d.field("shootParticle", &TankBullet::shootParticle)
        .field("s", &TankBullet::s)
        .field("bulletBlownUp", &TankBullet::bulletBlownUp)
        .method("bulletBlownUpPlay", &TankBullet::bulletBlownUpPlay);
  }
};

}  // namespace game
