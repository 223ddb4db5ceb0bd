// ballStart, on the ball "SoccerBall": keeps the ball's motion playable (speed caps, a minimum
// speed along the pitch in open play, bounciness by height), blinks it after each reset, tells
// touches apart by team, counts consecutive blue touches, plays the contact sounds, boosts it on
// goalkeeper and striker crit contacts, stuns a player hit hard on the head and hands the kick-off
// to the bot at the first contact.
#pragma once

#include <string>

#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {

class BallMatchState;
class Player_AI;
class powerUps_;

class ballStart : public engine::Component {
  ENGINE_COMPONENT(ballStart)
 public:
  std::string balllastHitTagName;
  bool ilkVurus = true;
  bool ilkCarpis = true;
  bool topYereCarpti = false;
  bool cezaSahasiIcinde = false;
  float maxBallYVelo = 12.5f;
  float minBallYVelo = 3.5f;
  float maxBallZVelo = 12.5f;
  float minBallZVelo = 5.5f;
  float kafaPunchForce = 7;
  float ballShowTorque = 400;
  bool externalEffectsStriker = false;
  bool externalEffectsGK = true;
  bool goalEnable = true;
  float ballStartMass = 1.55f;
  float ballGamePlayMass = 1.25f;
  int sektirmeSayac = 0;
  engine::Ref<engine::Rigidbody> r;
  engine::Ref<BallMatchState> m;
  engine::Ref<Player_AI> p;
  engine::Ref<powerUps_> u;
  engine::Vector3 forceVector, externalShootVectorUp, externalShootVectorDown;
  engine::Vector3 gkCritShootVector;
  engine::Vector3 strikerCritShootVector;
  float ballMinYForceDist = 0.85f;
  engine::Ref<engine::GameObject> _ballShadow;
  engine::Ref<engine::GameObject> blue1, blue2, red1, red2;
  engine::PhysicMaterialPtr pmat;
  bool ballMinZSync = true;
  bool ballCanMinZSync = true;
  bool ballCanMinYSync = true;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void startFade();
  void stopFade();
  void ballMinZSyncFunc();
  engine::Routine startFading();
  engine::Routine ballMinZSyncNum();

  static void Describe(engine::Describer<ballStart>& d);

 private:
  void critContacts(const std::string& tag, const std::string& name, engine::Vector3 colliderPos);
};

}  // namespace game
