/*
 * Eases the camera towards a goal by two routes that share one step and one velocity. Update
 * chases the followed target frame by frame, while the two routines drive to fixed goals and then
 * run their callback. Update also runs while a routine waits, so a routine has the camera to
 * itself only while isFollowing is false.
 */
#include "board/adventure_camera_controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdventureCameraController);

// The goal takes the camera's own height, so offset.y plays no part. With offset.x at 2, a point
// at x 5 gives a goal at x 3.
engine::Vector3 AdventureCameraController::camMovePosition(engine::Vector3 p) const {
  return {p.x - offset.x, transform()->position().y, p.z - offset.z};
}

void AdventureCameraController::step(engine::Vector3 goal) {
  const engine::Vector3 next = engine::Vector3::SmoothDamp(transform()->position(), goal, velocity, speed,
                                                           engine::time().deltaTime());
  transform()->setPosition(next);
}

void AdventureCameraController::followCharacter(engine::GameObject* _target) {
  target = _target;
  isFollowing = true;
}

void AdventureCameraController::Update() {
  if (!isFollowing) return;
  engine::GameObject* t = target.get();
  if (!t) return;
  step(camMovePosition(t->transform()->position()));
}

engine::Routine AdventureCameraController::showChests(std::vector<engine::Ref<engine::GameObject>> _chestPos,
                                                      cameraCallback _callback) {
  for (const auto& chest : _chestPos) {
    engine::GameObject* c = chest.get();
    if (!c) {
      engine::log().error("board camera: a chest of the tour is missing");
      continue;
    }
    const engine::Vector3 goal = camMovePosition(c->transform()->position());
    // Damping may never land exactly on the goal, so within 0.1 counts as arrived.
    while (engine::Vector3::Distance(transform()->position(), goal) > 0.1f) {
      step(goal);
      co_await engine::WaitForEndOfFrame();
    }
    co_await engine::WaitForSeconds(2.0);
  }
  // Reached even with an empty list, so whatever waits for the tour still goes on.
  if (_callback) _callback();
  co_await engine::WaitForEndOfFrame();
}

engine::Routine AdventureCameraController::cameraMovement(engine::Vector3 _movePos, cameraCallback _callback) {
  const engine::Vector3 goal = camMovePosition(_movePos);
  while (true) {
    if (engine::Vector3::Distance(transform()->position(), goal) > 0.1f) {
      step(goal);
      co_await engine::WaitForEndOfFrame();
      continue;
    }
    // Closes the last 0.1 that the damped steps leave open.
    transform()->setPosition(goal);
    if (_callback) _callback();
    co_await engine::WaitForEndOfFrame();
    break;
  }
}

}  // namespace game
