// The ball game seen from the side, on 2D physics: a kicking ragdoll (PlayerController), a
// punching ragdoll (PlayerScript), their ground sensors (GroundCheck, LegGraundCheck), a head
// sensor (HeadCollider), two zones that slow the ball (areaEffector) and two pads that throw it
// (shooterShoot). The ball is the object named "Top". Nothing in the game's menus or match reaches
// these; only the developer scene "BallSideView" places them.
//
// Angles are degrees, the tilt of a body its rotation about the axis facing the viewer read from
// 0 up to 360; angular speeds are degrees per second; every wait is in scaled time.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics2d.h"

namespace game {

// The self-righting of the side view's ragdolls: a torque pushing the tilt `z` back toward 0,
// `gain` × z / 10 for 0 < z < 100 and −`gain` × (360 − z) / 10 for 260 < z < 360, none otherwise
// (upright, exactly 100, or lying on the back).
float SideRightingTorque(float z, float gain);

class PlayerController : public engine::Component {
  ENGINE_COMPONENT(PlayerController)
 public:
  float balance_factor = -50;
  float ziplama_factor = 0;
  float guc_factor = -1100;
  engine::JointMotor2D motor2d;     // the kicking leg's
  engine::JointMotor2D motor2del1;  // the left arm's
  engine::JointMotor2D motor2del2;  // the right arm's
  std::vector<engine::Ref<engine::HingeJoint2D>> hingeJoints;
  engine::Ref<engine::GameObject> tekmebacak;
  bool jumpOnCD = false;
  bool leftOnGround = false, rightOnGround = false;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

  void KickHold();
  void KickRelease();
  void balance_to_balance();
  void freezePlayer();
  void unfreezePlayer();
  void resetPlayerPhysicsValues();
  engine::Routine startfixer();
  engine::Routine PlayerControllerCD();

  static void Describe(engine::Describer<PlayerController>& d);

 private:
  engine::Rigidbody2D* body() const;
  void setMotors(bool press);
  void setFrozen(bool frozen);
  // The limb bodies by child name ("LeftLeg", "RightLeg", "LeftArm", "RightArm", "Head").
  engine::Rigidbody2D* limb(const char* name) const;
  bool warnedLeg_ = false;
};

class PlayerScript : public engine::Component {
  ENGINE_COMPONENT(PlayerScript)
 public:
  engine::Ref<engine::GameObject> rightUpperArm, rightDownArm, leftUpperArm, leftDownArm;
  engine::Ref<engine::GameObject> mouth;
  engine::JointMotor2D normalMotor;
  int sign = 1;
  std::vector<std::string> mouths;  // the mouth pictures (sprite names)
  bool leftOnGraund = false, rightOnGraound = false;
  bool onGraound = false;
  bool sleepOnGraund = false;

  bool LeftOnGraund() const { return leftOnGraund; }
  void LeftOnGraund(bool on) { leftOnGraund = on; }
  bool RightOnGraound() const { return rightOnGraound; }
  void RightOnGraound(bool on) { rightOnGraound = on; }

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void HaciYatmaz();
  void LeftHit();
  void RightHit();
  void LeftPull();
  void RightPull();
  void PunchIt();
  void PullIt();
  void PunchArrived();
  engine::Routine SleepCD();

  static void Describe(engine::Describer<PlayerScript>& d);

 private:
  // Sets the motor's speed and copies it into the hinge joint on `part`.
  void drive(const engine::Ref<engine::GameObject>& part, float speed);
  void showMouth(std::size_t index);
  bool warnedMouths_ = false;
};

// Drives its parent PlayerController's ground flag while a collider tagged "Ground" stays in its
// trigger.
class GroundCheck : public engine::Component, public engine::Contact2DReceiver {
  ENGINE_COMPONENT(GroundCheck)
 public:
  bool isLeft = false;

  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  static void Describe(engine::Describer<GroundCheck>& d) { d.field("isLeft", &GroundCheck::isLeft); }

 private:
  void set(bool on);
  std::vector<engine::Ref<engine::Collider2D>> inside_;  // the ground colliders in the trigger
  bool warned_ = false;
};

// Drives the ground flags of the nearest PlayerScript on its object or above from its contacts
// with colliders tagged "ground".
class LegGraundCheck : public engine::Component, public engine::Contact2DReceiver {
  ENGINE_COMPONENT(LegGraundCheck)
 public:
  bool LeftOrLeg = false;

  void OnCollisionEnter2D(const engine::Collision2D& c) override;
  void OnCollisionExit2D(const engine::Collision2D& c) override;

  static void Describe(engine::Describer<LegGraundCheck>& d) { d.field("LeftOrLeg", &LegGraundCheck::LeftOrLeg); }

 private:
  void set(bool on);
  bool warned_ = false;
};

// Compares what touches the head with its tag; it takes no action either way.
class HeadCollider : public engine::Component, public engine::Contact2DReceiver {
  ENGINE_COMPONENT(HeadCollider)
 public:
  std::string tag;
  int lastMatch = -1;  // 1 when the last contact's tag was `tag`, 0 when not, -1 before any

  void OnCollisionEnter2D(const engine::Collision2D& c) override;

  static void Describe(engine::Describer<HeadCollider>& d) { d.field("tag", &HeadCollider::tag); }
};

// The two slowing zones ("areaEffectorRight", "areaEffectorLeft"): the ball's first entry into
// each passes; later entries, one second or more after the zone last slowed it, divide the ball's
// velocity by 3.6.
class areaEffector : public engine::Component, public engine::Contact2DReceiver {
  ENGINE_COMPONENT(areaEffector)
 public:
  bool rightEffect = true, leftEffect = true;
  bool rightFirstHit_inNewRound = false, leftFirstHit_inNewRound = false;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  engine::Routine rightHit();
  engine::Routine leftHit();

  static void Describe(engine::Describer<areaEffector>& d);

 private:
  engine::Routine lockZone(bool right);
};

// A launch pad ("shooterLeft" throws to +x, any other to -x): the ball's touch while the pad is
// ready throws it up and sideways, and the pad rests a second, its sprite red meanwhile.
class shooterShoot : public engine::Component, public engine::Contact2DReceiver {
  ENGINE_COMPONENT(shooterShoot)
 public:
  engine::Color greenColor{1, 1, 1, 1};
  engine::Color redColor{1, 0, 0, 1};
  bool canShoot = true;

  void Awake() override;
  void OnCollisionEnter2D(const engine::Collision2D& c) override;
  engine::Routine shoot();

  static void Describe(engine::Describer<shooterShoot>& d);

 private:
  void paint(const engine::Color& c);
};

}  // namespace game
