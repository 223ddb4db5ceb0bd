/*
 * Fits the shared tank layer to ships, which differ in their wreck, bot cycle and projectile
 * rules.
 */
#include "minigames/arena/war_ship_controller.h"

#include "minigames/arena/tank_layer.h"
#include "platform/collider.h"
#include "platform/physics.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WarShipController);
ENGINE_REGISTER_COMPONENT(WarShipCannon);

namespace {
constexpr std::array<std::string_view, 4> kShipNames{"WarShips_1", "WarShips_2", "WarShips_3", "WarShips_4"};
}

void WarShipController::Start() { shape::StartTankLayer(*this, "WarShips_JoystickController"); }

void WarShipController::DestroyTank() {
  shape::DestroyOnce(*this, [this] { tank::Wreck(*this, [this] {
      // Runs after the death sounds and before the magazine icons are hidden; a ship without a box
      // collider skips it.
      if (auto* box = GetComponent<engine::BoxCollider>()) box->setEnabled(false);
    }); });
}

engine::Routine WarShipController::TankMoveSound() { return shape::WalkSoundTurn(*this, {tankWalkSound, 0.15f}); }

// True adds 0.5 to 1.5 seconds of spinning before the drive.
engine::Routine WarShipController::AI_() { return tank::BotCycle(*this, true); }

void WarShipCannon::OnCollisionEnter(const engine::Collision& collision) {
  // False lets a ball survive touching a chainsaw.
  tank::ProjectileHit<WarShipController>(*this, collision, kShipNames, false, "sink");
}

}  // namespace game
