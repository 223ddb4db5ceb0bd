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

#include "core/match_port.h"
#include "minigames/arena/tank_fields.h"
#include "minigames/player_shape.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {


class TankController : public TankPlayer<TankController> {
  ENGINE_COMPONENT(TankController)
 public:
  using ShapeTraits = shape::TankLayer<TankController>;

  float lastButtonClick = 0.0f;
  engine::Vector3 SumoRotationSpeed;
  float tankPlayerForceFactor = 0.0f;
  float lastTankShootTime = 0.0f;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void DestroyTank();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();
  engine::Routine TankMoveSound();

  static void Describe(engine::Describer<TankController>& d) {
    DescribeTankFields(d);
    d.field("lastButtonClick", &TankController::lastButtonClick)
        .field("SumoRotationSpeed", &TankController::SumoRotationSpeed)
        .field("tankPlayerForceFactor", &TankController::tankPlayerForceFactor)
        .field("lastTankShootTime", &TankController::lastTankShootTime);
  }
};

class TankBullet : public ProjectileFields {
  ENGINE_COMPONENT(TankBullet)
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;

  static void Describe(engine::Describer<TankBullet>& d) { DescribeProjectileFields(d); }
};

}  // namespace game
