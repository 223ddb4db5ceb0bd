// TankFields: the fields every tank-shaped player holds (Tanks, WarShips, Combat), declared once. One
// button: spinning while it is up, a shot from a magazine of five and a kick back at each press,
// driving while it is held. A named controller derives from it and describes the block with
// `DescribeTankFields`, then its own fields.
//
// TankPlayer<Self>: the calls Tanks and WarShips answer alike, written once over the tank layer;
// the named class (Self) keeps its start, death, walk sound and bot.
//
// ProjectileFields: what the tank bullet and the ship's cannon ball hold.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/match_port.h"
#include "core/slot_player.h"
#include "minigames/arena/tank_layer.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {


class TankFields : public SlotPlayer {
 public:
  std::optional<bool> slotInPlay() const override { return tankActive; }
  bool slotSetting(SlotSetting setting, float value) override {
    switch (setting) {
      case SlotSetting::ForwardSpeed: TankForwardSpeed = value; return true;
      case SlotSetting::SpinSpeed: TankRotationSpeed = {0.0f, value, 0.0f}; return true;
      case SlotSetting::ReloadDivisor: tankAmmoReloadSpeed /= value; return true;
    }
    return false;
  }

  engine::Ref<MatchPort> GM;  // the scene's match controller
  std::string tankName;            // the object's name, "<Game>_1" .. "<Game>_4"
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
  float lastButtonClick3 = 0.0f;  // a bot's last walk sound

 protected:
  // The block's fields and the calls every tank player answers by name.
  template <class C>
  static void DescribeTankFields(engine::Describer<C>& d) {
    d.field("GM", &C::GM)
        .field("tankName", &C::tankName)
        .field("thisPlayerColor", &C::thisPlayerColor)
        .field("tankActive", &C::tankActive)
        .field("rotateAvailable", &C::rotateAvailable)
        .field("rotateDirection", &C::rotateDirection)
        .field("currentAmmoCount", &C::currentAmmoCount)
        .field("m_Rigidbody", &C::m_Rigidbody)
        .field("ammoUIs", &C::ammoUIs)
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
        .field("tankBlownUp", &C::tankBlownUp)
        .field("tankWalkSound", &C::tankWalkSound)
        .field("lastButtonClick3", &C::lastButtonClick3)
        .method("moveTank", &C::moveTank)
        .method("stopTank", &C::stopTank)
        .method("DestroyTank", &C::DestroyTank)
        .method("updateAmmoUI", &C::updateAmmoUI)
        .method("scoreTank", &C::scoreTank)
        .method("AI_", &C::AI_)
        .method("TankMoveSound", &C::TankMoveSound)
        .method("tankAmmoReload", &C::tankAmmoReload);
  }
};

template <class Self>
class TankPlayer : public TankFields {
 public:
  void FixedUpdate() override {
    if (!m_Rigidbody) return;  // logged at the start
    shape::RotateAndGoStep(self(), [this](float dt) { shape::TankDrive(self(), dt); });
  }
  void LateUpdate() override { shape::KeepFlat(self()); }

  // Press: fires when loaded, recoils, drives while held.
  void moveTank() {
    if (!shape::Press(self())) return;
    tank::FireAndRecoil(self());
  }
  // Release: spins again.
  void stopTank() { shape::Release(self()); }
  // Spends one bullet and restarts the reload.
  void updateAmmoUI() { magazine::Spend(self()); }
  // The start-signal sound at GO.
  virtual void scoreTank() { shape::PlaySound(st, scoreTankSound); }
  engine::Routine tankAmmoReload() { return magazine::ReloadTurn(self()); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class ProjectileFields : public engine::Component {
 public:
  engine::Ref<engine::GameObject> shootParticle;  // the explosion effect, a child of the bullet
  engine::Ref<engine::AudioSource> s;
  engine::AudioClip bulletBlownUp;

  void bulletBlownUpPlay() { fx::PlayOneShot(s, bulletBlownUp, 1.0f); }

 protected:
  template <class C>
  static void DescribeProjectileFields(engine::Describer<C>& d) {
    d.field("shootParticle", &C::shootParticle)
        .field("s", &C::s)
        .field("bulletBlownUp", &C::bulletBlownUp)
        .method("bulletBlownUpPlay", &C::bulletBlownUpPlay);
  }
};

}  // namespace game
