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

#include "core/match_port.h"
#include "minigames/arena/tank_fields.h"
#include "minigames/player_shape.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {


class WarShipController : public TankPlayer<WarShipController> {
  ENGINE_COMPONENT(WarShipController)
 public:
  using ShapeTraits = shape::TankLayer<WarShipController>;

  float lastButtonClick = 0.0f;
  engine::Vector3 SumoRotationSpeed;
  float warShipPlayerForceFactor = 425.0f;
  float lastWarShipShootTime = 0.0f;

  void Start() override;

  void DestroyTank();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();
  engine::Routine TankMoveSound();

  static void Describe(engine::Describer<WarShipController>& d) {
    DescribeTankFields(d);
    d.field("lastButtonClick", &WarShipController::lastButtonClick)
        .field("SumoRotationSpeed", &WarShipController::SumoRotationSpeed)
        .field("warShipPlayerForceFactor", &WarShipController::warShipPlayerForceFactor)
        .field("lastWarShipShootTime", &WarShipController::lastWarShipShootTime);
  }
};

class WarShipCannon : public ProjectileFields {
  ENGINE_COMPONENT(WarShipCannon)
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;

  static void Describe(engine::Describer<WarShipCannon>& d) { DescribeProjectileFields(d); }
};

}  // namespace game
