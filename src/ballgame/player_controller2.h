// PlayerController2: one ragdoll player of the two-a-side ball game ("BluePlayer1", "BluePlayer2",
// "RedPlayer1", "RedPlayer2"). The component's own object is the root body; the limbs in
// `physicsParts_` hang on it by joints, the kicking leg `shooterLeg` on a character joint whose
// twist limits the component tweens to swing the leg (98/100 full, 36/38 short, -5/5 back).
//
// A press (`KickHold`) hops by the hop table (ball_rules.h) and swings the leg; a release brings
// it back. Every physics step a righting torque about world x keeps the body up, and the spin and
// the speed along the pitch are clamped; every frame the limb masses are rewritten from the base
// recorded at start times `massMultiplier` (never compounding).
#pragma once

#include <string>
#include <vector>

#include "ballgame/ball_table.h"
#include "platform/engine.h"
#include "platform/joints.h"
#include "platform/rigidbody.h"
#include "platform/tween.h"

namespace game {

class PlayerController2 : public engine::Component {
  ENGINE_COMPONENT(PlayerController2)
 public:
  std::vector<engine::Ref<engine::GameObject>> physicsParts_;
  std::vector<float> partsMassValue;
  // The limbs' bodies, looked up once at start (the per-frame rewrite walks them with
  // partsMassValue's index); an entry without a body, or whose body was destroyed, is skipped.
  std::vector<engine::Ref<engine::Rigidbody>> partsBodies_;
  float massMultiplier = 2;
  engine::Vector2 balanceUpLimits;
  engine::Vector2 balanceDownLimits;
  engine::Vector3 tekmeYemeFactor;
  engine::Vector3 transformPower;
  float playerGoalAuterForce = 1.06f;
  float vector3UpY = 1.16f;
  float balance_factor = -50;
  float balanceAngleLimit = 85;
  float ziplama_factor = 0;
  float ziplama_factorGK_ = 0;
  float ziplama_factorStrikerNear = 0;
  float ziplama_factorStrikerNearY = 0;
  float balancePercentFactor = 10;
  float maxAngular = 1.4f;
  float maxVelocity = 8.2f;
  float TekmeGucFactor = -1100;
  float legShootTime = 0.35f;
  float legReleaseTime = 0.35f;
  float kafaHeadShotTorq = 4000;
  float spammingBalanceForce = 0;
  bool isOnGroundCertainlyFlag = true;
  bool isOnGroundCertainly = false;
  bool centerOffMassChange = true;
  bool partsMassChange = true;
  bool partsMassChange2 = true;
  bool partsMassChange3 = true;
  bool shadowFollowEnabled = false;
  bool jumpOnCD = false;
  bool leftArmOnGround = false, rightArmOnGround = false, spineOnGround = false, headOnGround = false;
  bool leftLegOnGround = false, rightLegOnGround = false;
  bool balanceToBalance = true;
  bool balanceToBalance2 = true;
  bool balanceToBalance3 = true;
  bool balanceToBalance4 = true;
  bool shootForceEnableFlag = true;
  bool isShootingNow = false;
  bool isStunnedKafaPunch = false;
  bool kickSoundEnableFlag = true;
  bool kickFriendSoundEnableFlag = true;
  bool oneYatik = false, arkayaYatik = false;
  bool oneCokYatik = false, arkayaCokYatik = false, oneAzYatik = false, arkayaAzYatik = false;
  engine::Ref<engine::GameObject> shooterLeg;
  engine::Ref<engine::GameObject> shadowRef;
  engine::Ref<engine::GameObject> shadowProjector;
  engine::Vector3 shadowProjectorFollowVector;
  engine::Vector3 centerOffMass_;
  engine::Ref<engine::Rigidbody> r;
  engine::Tween legShootTween1, legShootTween2, legReleaseTween1, legReleaseTween2;
  bool FriendlyFireTekme = true;
  engine::Ref<engine::GameObject> Top_;
  float isSpammingTime1 = 0, isSpammingTime2 = 0;
  bool isSpammingTurn1 = true;
  bool isSpammingTurn2 = false;
  bool isSpamControlStarted = false;
  bool isSpamming = false;
  float maxAng = 70;
  float tekmeTorque = 1000;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void KickHold();
  void KickRelease();
  void groundController();
  void balanceFlagFuncChanger();
  void balanceToKickFuncChanger();
  void shootSoundFuncChanger();
  void shootFriendSoundFuncChanger();
  void tekmeYedi(engine::Vector3 force, float percent, int Direction);
  void shootForceFuncChanger();
  void yikilFunc();
  void freezePlayer();
  void unfreezePlayer();
  void resetPlayerPhysicsValues();
  void LegMethodShoot1(float deger);
  void LegMethodShoot2(float deger);
  void LegMethodRelease1(float deger) { LegMethodShoot1(deger); }
  void LegMethodRelease2(float deger) { LegMethodShoot2(deger); }
  // The pitch angle of the root, degrees in [0, 360).
  float pitch() const;

  engine::Routine PlayerControllerCD();
  engine::Routine balanceToKickNumChanger();
  engine::Routine balanceFlagNumChanger();
  engine::Routine balanceFlag4NumChanger();
  engine::Routine shootSoundNumChanger();
  engine::Routine shootFriendSoundNumChanger();
  engine::Routine shootForceNumChanger();
  engine::Routine yikilNumerator();

  static void Describe(engine::Describer<PlayerController2>& d);

 private:
  const ballgame::PlayerRow* row() const { return ballgame::PlayerByName(gameObject()->name()); }
  engine::CharacterJoint* legJoint() const;
  void stopLegTweens();
  void swingLeg(float low, float high, float seconds, bool shoot);
  void balance_to_balance();
};

}  // namespace game
