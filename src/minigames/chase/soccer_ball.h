// soccerBall: the ball "soccerBall_" of Soccer and Hockey. It keeps its fake shadow under it,
// reports the goals through the match controller's goal gate ("redGoalTrigger" is a goal for Blue,
// "blueGoalTrigger" for Red), kicks itself along the facing of a player who touches it while facing
// it (and holding its stick, unless a bot), and is pushed off the walls "wallCollider_".
#pragma once

#include "core/match_port.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace game {


class soccerBall : public engine::Component {
  ENGINE_COMPONENT(soccerBall)
 public:
  engine::Ref<engine::GameObject> _ballShadow;
  engine::Ref<MatchPort> GM;
  float angle = 120.0f;  // the view cone of a kicking player

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  bool IsLookingAtObject(engine::Transform* looker, engine::Vector3 targetPos, float FOVAngle) const;

  static void Describe(engine::Describer<soccerBall>& d) {
    d.field("_ballShadow", &soccerBall::_ballShadow).field("GM", &soccerBall::GM).field("angle", &soccerBall::angle);
  }
};

}  // namespace game
