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

void TankController::FixedUpdate() {
  if (!m_Rigidbody) return;  // logged at the start
  shape::RotateAndGoStep(*this, [this](float dt) { shape::TankDrive(*this, dt); });
}

void TankController::Update() {
  if (tankName == "Tank_1" && engine::input().getKeyDown(engine::Key::A)) DestroyTank();
}

void TankController::LateUpdate() { shape::KeepFlat(*this); }

void TankController::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject && collision.name() == "Chainsaw") DestroyTank();
}

void TankController::moveTank() {
  if (!shape::Press(*this)) return;
  tank::FireAndRecoil(*this);
}

void TankController::stopTank() { shape::Release(*this); }

void TankController::DestroyTank() {
  shape::DestroyOnce(*this, [this] { tank::Wreck(*this, [] {}); });
}

void TankController::updateAmmoUI() { tank::Spend(*this); }

void TankController::scoreTank() { shape::PlaySound(st, scoreTankSound); }

engine::Routine TankController::TankMoveSound() { return shape::WalkSoundTurn(*this, {tankWalkSound, 0.5f}); }

engine::Routine TankController::tankAmmoReload() { return tank::ReloadTurn(*this); }

engine::Routine TankController::AI_() { return tank::BotCycle(*this, false); }

void TankBullet::OnCollisionEnter(const engine::Collision& collision) {
  tank::ProjectileHit<TankController>(*this, collision, kTankNames, true, "destroy");
}

void TankBullet::bulletBlownUpPlay() { fx::PlayOneShot(s, bulletBlownUp, 1.0f); }

}  // namespace game
