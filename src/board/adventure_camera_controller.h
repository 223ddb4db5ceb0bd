// AdventureCameraController: the board camera. It keeps its height and slides over the board in x
// and z: every frame it eases towards the pawn whose turn it is, at the start of a new game it tours
// the chests (2 s at each), and it can glide to a point. Every move is one critically damped step
// with one shared velocity.
#pragma once

#include <vector>

#include "core/adventure_game_data.h"
#include "platform/engine.h"

namespace game {

class AdventureCameraController : public engine::Component {
  ENGINE_COMPONENT(AdventureCameraController)
 public:
  float speed = 10.0f;  // smoothing time of the damped step, seconds
  engine::Vector3 offset;
  engine::Vector3 velocity;
  bool isFollowing = false;
  engine::Ref<engine::GameObject> target;

  void followCharacter(engine::GameObject* _target);
  void stopFollowing() { isFollowing = false; }
  engine::Routine showChests(std::vector<engine::Ref<engine::GameObject>> _chestPos, cameraCallback _callback);
  engine::Routine cameraMovement(engine::Vector3 _movePos, cameraCallback _callback);
  engine::Vector3 camMovePosition(engine::Vector3 _itemPos) const;
  void Update() override;

  static void Describe(engine::Describer<AdventureCameraController>& d) {
    d.field("speed", &AdventureCameraController::speed)
        .field("offset", &AdventureCameraController::offset)
        .field("isFollowing", &AdventureCameraController::isFollowing)
        .field("target", &AdventureCameraController::target)
        .method("stopFollowing", &AdventureCameraController::stopFollowing);
  }

 private:
  void step(engine::Vector3 goal);
};

}  // namespace game
