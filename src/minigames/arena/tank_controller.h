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

#include "minigames/arena/tank_fields.h"
#include "minigames/player_shape.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {

class GameController;

class TankController : public TankFields {
  ENGINE_COMPONENT(TankController)
 public:
  using ShapeTraits = shape::TankLayer<TankController>;

  float lastButtonClick = 0.0f;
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
    DescribeTankFields(d);
    d.field("lastButtonClick", &TankController::lastButtonClick)
        .field("SumoRotationSpeed", &TankController::SumoRotationSpeed)
        .field("tankPlayerForceFactor", &TankController::tankPlayerForceFactor)
        .field("lastTankShootTime", &TankController::lastTankShootTime);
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
