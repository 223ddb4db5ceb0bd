// CombatController: the per-player controller of Combat (and of ShootingRange, where the players
// stand still), on each player object "Tank_1" to "Tank_4". One button, rotate-and-go: while it
// is up the character spins, each press fires a shot from five of ammo and the character walks
// forward while the button is held. Three lives: a hit costs one and makes the player immune for
// a second while the model blinks; a hit on the last life kills. The match controller referees
// on `tankActive`. With one human, the bot routine "AI_" plays slots 2 to 4, steered by the
// sight line `Laser_`.
//
// CombatBullet sits on every bullet (the players' and the turret's); GunnerController is the
// turret of map 4 that fires every two seconds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/slot_player.h"
#include "match/match_fx.h"
#include "minigames/player_shape.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {

class GameController;

class CombatController : public SlotPlayer {
  ENGINE_COMPONENT(CombatController)
 public:
  std::optional<bool> slotInPlay() const override { return tankActive; }
  struct ShapeTraits : shape::TankLayer<CombatController> {
    static constexpr float deadButtonAlpha = 0.35f;
    static constexpr bool botsTickTutorial = false;
    static constexpr bool tutorialDeadAtDeath = false;
  };

  engine::Ref<GameController> GM;  // the scene's match controller
  std::string tankName;            // "Tank_1" .. "Tank_4": chooses the bullet's spawn point
  bool tankActive = true;          // the alive flag
  bool rotateAvailable = true;
  bool rotateDirection = true;
  int combatPlayerLife = 3;
  int currentAmmoCount = 5;
  bool currentImmun = false;
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  std::vector<engine::Ref<engine::GameObject>> ammoUIs;   // five icons
  std::vector<engine::Ref<engine::GameObject>> lifeBars;  // three bars, each with a BarMesh
  engine::Ref<engine::GameObject> playerShadow, playerArrow;
  engine::Ref<engine::GameObject> bulletPrefab;
  engine::Ref<engine::GameObject> deathParticleFX;
  engine::Ref<engine::GameObject> tankBarrel;
  engine::Ref<engine::GameObject> shootParticle;
  engine::Ref<engine::GameObject> destroyedParticle_1, destroyedParticle_2;
  engine::Ref<engine::GameObject> tankTurretNormal, tankTurretRigid;
  engine::Ref<engine::GameObject> tankControlButton;
  float tankAmmoReloadSpeed = 0.5f;                         // seconds per returned shot
  float TankShootBackForce = 750.0f;
  float TankBulletShootPower = 2500.0f;
  float TankForwardSpeed = 10.0f;                           // walking speed, units per second
  engine::Vector3 TankRotationSpeed = {0.0f, 75.0f, 0.0f};  // spin speed, degrees per second
  engine::Vector3 tankBulletScale = {2.5f, 2.5f, 2.5f};
  engine::Ref<fx::AudioSource> s;   // shots, hurts and blasts
  engine::Ref<fx::AudioSource> st;  // steps and the score sound
  fx::AudioClip scoreTankSound, tankFiring, tankNoAmmo, tankBlownUp, tankHurtSound, tankWalkSound;
  engine::Vector3 playerStartPosition;
  engine::Vector3 SumoRotationSpeed = {0.0f, 75.0f, 0.0f};
  float combatPlayerForceFactor = 0.0f;
  std::string lookingObjectName;  // what the sight line meets
  float lastButtonClick3 = 0.0f;
  engine::Ref<fx::Animator> a;    // the character's animator
  std::string lifeBarGreen = "lifeBarGreen", lifeBarRed = "lifeBarRed";  // material names

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

  void moveTank();
  void stopTank();
  void HurtTank();
  void DestroyTank();
  void updateAmmoUI();
  // The score sound of a ShootingRange hit (and the start signal's clip).
  virtual void scoreTank();
  // The bot's routine, started by name "AI_" with its state: 1 patrol, 2 opponent in sight.
  virtual engine::Routine AI_(int state);
  engine::Routine TankMoveSound();
  engine::Routine tankAmmoReload();
  engine::Routine hurtTankImmunNum();

  static void Describe(engine::Describer<CombatController>& d) {
    using C = CombatController;
    d.field("GM", &C::GM)
        .field("tankName", &C::tankName)
        .field("thisPlayerColor", &C::thisPlayerColor)
        .field("tankActive", &C::tankActive)
        .field("rotateAvailable", &C::rotateAvailable)
        .field("rotateDirection", &C::rotateDirection)
        .field("combatPlayerLife", &C::combatPlayerLife)
        .field("currentAmmoCount", &C::currentAmmoCount)
        .field("currentImmun", &C::currentImmun)
        .field("m_Rigidbody", &C::m_Rigidbody)
        .field("ammoUIs", &C::ammoUIs)
        .field("lifeBars", &C::lifeBars)
        .field("playerShadow", &C::playerShadow)
        .field("playerArrow", &C::playerArrow)
        .field("bulletPrefab", &C::bulletPrefab)
        .field("deathParticleFX", &C::deathParticleFX)
        .field("tankBarrel", &C::tankBarrel)
        .field("shootParticle", &C::shootParticle)
        .field("destroyedParticle_1", &C::destroyedParticle_1)
        .field("destroyedParticle_2", &C::destroyedParticle_2)
        .field("tankTurretNormal", &C::tankTurretNormal)
        .field("tankTurretRigid", &C::tankTurretRigid)
        .field("tankControlButton", &C::tankControlButton)
        .field("tankAmmoReloadSpeed", &C::tankAmmoReloadSpeed)
        .field("TankShootBackForce", &C::TankShootBackForce)
        .field("TankBulletShootPower", &C::TankBulletShootPower)
        .field("TankForwardSpeed", &C::TankForwardSpeed)
        .field("TankRotationSpeed", &C::TankRotationSpeed)
        .field("tankBulletScale", &C::tankBulletScale)
        .field("s", &C::s)
        .field("st", &C::st)
        .field("scoreTankSound", &C::scoreTankSound)
        .field("tankFiring", &C::tankFiring)
        .field("tankNoAmmo", &C::tankNoAmmo)
        .field("tankBlownUp", &C::tankBlownUp)
        .field("tankHurtSound", &C::tankHurtSound)
        .field("tankWalkSound", &C::tankWalkSound)
        .field("playerStartPosition", &C::playerStartPosition)
        .field("SumoRotationSpeed", &C::SumoRotationSpeed)
        .field("combatPlayerForceFactor", &C::combatPlayerForceFactor)
        .field("lookingObjectName", &C::lookingObjectName)
        .field("lastButtonClick3", &C::lastButtonClick3)
        .field("a", &C::a)
        .field("lifeBarGreen", &C::lifeBarGreen)
        .field("lifeBarRed", &C::lifeBarRed)
        .method("moveTank", &C::moveTank)
        .method("stopTank", &C::stopTank)
        .method("HurtTank", &C::HurtTank)
        .method("DestroyTank", &C::DestroyTank)
        .method("updateAmmoUI", &C::updateAmmoUI)
        .method("scoreTank", &C::scoreTank)
        .method("AI_", &C::AI_)
        .method("TankMoveSound", &C::TankMoveSound)
        .method("tankAmmoReload", &C::tankAmmoReload)
        .method("hurtTankImmunNum", &C::hurtTankImmunNum);
  }
};

class CombatBullet : public engine::Component {
  ENGINE_COMPONENT(CombatBullet)
 public:
  engine::Ref<engine::GameObject> shootParticle;
  engine::Ref<fx::AudioSource> s;
  fx::AudioClip bulletBlownUp;
  std::vector<fx::AudioClip> impactSounds;  // ShootingRange's blow-up sounds

  void OnCollisionEnter(const engine::Collision& collision) override;

  static void Describe(engine::Describer<CombatBullet>& d) {
    d.field("shootParticle", &CombatBullet::shootParticle)
        .field("s", &CombatBullet::s)
        .field("bulletBlownUp", &CombatBullet::bulletBlownUp)
        .field("impactSounds", &CombatBullet::impactSounds);
  }

 private:
  void blowUp();
};

class GunnerController : public engine::Component {
  ENGINE_COMPONENT(GunnerController)
 public:
  engine::Ref<GameController> GM;
  engine::Ref<engine::GameObject> bulletPrefab, tankBarrel, shootParticle;
  float TankBulletShootPower = 2500.0f;
  engine::Vector3 TankRotationSpeed = {0.0f, 75.0f, 0.0f};
  engine::Vector3 tankBulletScale = {2.5f, 2.5f, 2.5f};
  engine::Ref<fx::AudioSource> s, st;
  fx::AudioClip scoreTankSound, tankFiring, tankNoAmmo, tankBlownUp;
  engine::Vector3 SumoRotationSpeed = {0.0f, 75.0f, 0.0f};
  float combatPlayerForceFactor = 0.0f;
  float lastButtonClick3 = 0.0f;

  void Start() override;
  void Update() override;
  void shoot();
  engine::Routine gunnerShootNum();

  static void Describe(engine::Describer<GunnerController>& d) {
    using G = GunnerController;
    d.field("GM", &G::GM)
        .field("bulletPrefab", &G::bulletPrefab)
        .field("tankBarrel", &G::tankBarrel)
        .field("shootParticle", &G::shootParticle)
        .field("TankBulletShootPower", &G::TankBulletShootPower)
        .field("TankRotationSpeed", &G::TankRotationSpeed)
        .field("tankBulletScale", &G::tankBulletScale)
        .field("s", &G::s)
        .field("st", &G::st)
        .field("scoreTankSound", &G::scoreTankSound)
        .field("tankFiring", &G::tankFiring)
        .field("tankNoAmmo", &G::tankNoAmmo)
        .field("tankBlownUp", &G::tankBlownUp)
        .field("SumoRotationSpeed", &G::SumoRotationSpeed)
        .field("combatPlayerForceFactor", &G::combatPlayerForceFactor)
        .field("lastButtonClick3", &G::lastButtonClick3)
        .method("shoot", &G::shoot)
        .method("gunnerShootNum", &G::gunnerShootNum);
  }
};

}  // namespace game
