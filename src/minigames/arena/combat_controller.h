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

#include "core/match_port.h"
#include "minigames/arena/tank_fields.h"
#include "core/fx.h"
#include "minigames/player_shape.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {


class CombatController : public TankFields {
  ENGINE_COMPONENT(CombatController)
 public:
  struct ShapeTraits : shape::TankLayer<CombatController> {
    static constexpr float deadButtonAlpha = 0.35f;
    static constexpr bool botsTickTutorial = false;
    static constexpr bool tutorialDeadAtDeath = false;
  };

  int combatPlayerLife = 3;
  bool currentImmun = false;
  std::vector<engine::Ref<engine::GameObject>> lifeBars;  // three bars, each with a BarMesh
  engine::Ref<engine::GameObject> playerShadow, playerArrow;
  fx::AudioClip tankNoAmmo, tankHurtSound;
  engine::Vector3 playerStartPosition;
  engine::Vector3 SumoRotationSpeed = {0.0f, 75.0f, 0.0f};
  float combatPlayerForceFactor = 0.0f;
  std::string lookingObjectName;  // what the sight line meets
  engine::Ref<fx::Animator> a;    // the character's animator
  std::string lifeBarGreen = "lifeBarGreen", lifeBarRed = "lifeBarRed";  // material names

  // The start signal of Combat and ShootingRange: the score clip on the step source.
  void slotStartSound() override;
  engine::Ref<engine::Animator> slotAnimator() const override { return a; }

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
    DescribeTankFields(d);
    d.field("combatPlayerLife", &C::combatPlayerLife)
        .field("currentImmun", &C::currentImmun)
        .field("lifeBars", &C::lifeBars)
        .field("playerShadow", &C::playerShadow)
        .field("playerArrow", &C::playerArrow)
        .field("tankNoAmmo", &C::tankNoAmmo)
        .field("tankHurtSound", &C::tankHurtSound)
        .field("playerStartPosition", &C::playerStartPosition)
        .field("SumoRotationSpeed", &C::SumoRotationSpeed)
        .field("combatPlayerForceFactor", &C::combatPlayerForceFactor)
        .field("lookingObjectName", &C::lookingObjectName)
        .field("a", &C::a)
        .field("lifeBarGreen", &C::lifeBarGreen)
        .field("lifeBarRed", &C::lifeBarRed)
        .method("HurtTank", &C::HurtTank)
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
  // The explosion: ShootingRange's bullets sound one of the impact sounds, the others the blow-up.
  void blowUp();

  static void Describe(engine::Describer<CombatBullet>& d) {
    d.field("shootParticle", &CombatBullet::shootParticle)
        .field("s", &CombatBullet::s)
        .field("bulletBlownUp", &CombatBullet::bulletBlownUp)
        .field("impactSounds", &CombatBullet::impactSounds);
  }

};

class GunnerController : public engine::Component {
  ENGINE_COMPONENT(GunnerController)
 public:
  engine::Ref<MatchPort> GM;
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
