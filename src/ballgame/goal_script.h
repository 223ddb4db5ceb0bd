// goalScript, on the ball "SoccerBall": sees the ball enter the goal and out triggers and starts
// the match core's goal or out sequence behind its gates; counts the mission contacts with the
// red goal box and the ground.
#pragma once

#include "platform/engine.h"

namespace game {

class powerUps_;
class ballStart;
class BallMatchState;

class goalScript : public engine::Component {
  ENGINE_COMPONENT(goalScript)
 public:
  engine::Ref<powerUps_> u;
  engine::Ref<ballStart> bs;
  int sayac = 0;
  bool yereDegdimi = false;
  engine::Ref<BallMatchState> m;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  // The mission counters of a contact of the ball with the object named `name`.
  void missionContact(const std::string& name);
  engine::Routine externalFactorChanger();

  static void Describe(engine::Describer<goalScript>& d);
};

}  // namespace game
