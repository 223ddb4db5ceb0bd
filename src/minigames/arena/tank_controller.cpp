/*
 * Adds what Tanks has of its own to the shared tank layer. A chainsaw, the key and a bullet's hit
 * all end in DestroyTank, which passes the wreck through DestroyOnce.
 */
#include "minigames/arena/tank_controller.h"

#include "minigames/arena/tank_layer.h"
#include "platform/input.h"
#include "platform/physics.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TankController);
ENGINE_REGISTER_COMPONENT(TankBullet);

namespace {
constexpr std::array<std::string_view, 4> kTankNames{"Tank_1", "Tank_2", "Tank_3", "Tank_4"};
}

void TankController::Start() { shape::StartTankLayer(*this, "Tanks_JoystickController"); }

void TankController::Update() {
  if (tankName == "Tank_1" && engine::input().getKeyDown(engine::Key::A)) DestroyTank();
}

void TankController::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject && collision.name() == "Chainsaw") DestroyTank();
}

void TankController::DestroyTank() {
  // The empty callback leaves the wreck's collider as it is.
  shape::DestroyOnce(*this, [this] { tank::Wreck(*this, [] {}); });
}

engine::Routine TankController::TankMoveSound() { return shape::WalkSoundTurn(*this, {tankWalkSound, 0.5f}); }

// With false the cycle drives right after its opening wait, with no extra spell of spinning.
engine::Routine TankController::AI_() { return tank::BotCycle(*this, false); }

void TankBullet::OnCollisionEnter(const engine::Collision& collision) {
  // True makes a chainsaw explode the bullet too; "destroy" only words the log.
  tank::ProjectileHit<TankController>(*this, collision, kTankNames, true, "destroy");
}

}  // namespace game
