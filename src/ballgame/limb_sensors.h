// CheckOnGorund: the limb sensor of a ragdoll player (on each leg, arm, spine and head body). It
// turns contacts into the player's ground flags and landing latch, and detects kicks by an
// opponent's or a team-mate's kicking leg. shooterScript: a launch pad that throws a ball or a
// grabbable object away when it touches the pad, then rests.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/rigidbody.h"

namespace game {

class PlayerController2;
class BallMatchState;

class CheckOnGorund : public engine::Component {
  ENGINE_COMPONENT(CheckOnGorund)
 public:
  engine::Ref<engine::GameObject> thisParent;
  engine::Ref<engine::Rigidbody> r;
  engine::Ref<PlayerController2> pc;
  engine::Ref<BallMatchState> m;
  bool isThisLeg = false;
  std::string thisLegName;
  bool isThisArm = false;
  std::string thisArmName;
  bool isThisSpine = false;
  bool isThisHead = false;
  engine::Ref<engine::GameObject> blue1, blue2, red1, red2;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  static void Describe(engine::Describer<CheckOnGorund>& d);

 private:
  void ground(bool on);
};

class shooterScript : public engine::Component {
  ENGINE_COMPONENT(shooterScript)
 public:
  float shootForce = 17500;
  float jumpCooldown = 1.5f;
  bool isActive = true;
  bool rightSide = true;
  bool wontWork = false;

  void OnCollisionEnter(const engine::Collision& collision) override;
  engine::Routine coolDown();

  static void Describe(engine::Describer<shooterScript>& d);
};

}  // namespace game
