/*
 * A ragdoll player is moved here by forces and joint limits rather than by animation. KickHold
 * adds a hop when a leg is on the ground and swings the kicking leg by tweening the twist limits
 * of its joint; KickRelease tweens them back. Each physics step balance_to_balance rights the body
 * and caps its spin and speed, while Update refreshes masses, lean flags and the shadow. Short
 * routines lower a flag, wait and raise it, which is how hops, hits and knockdowns pause balancing
 * or block repeats. The row's attack sign lets both sides share the same formulas.
 */
#include "ballgame/player_controller2.h"

#include <cmath>

#include "ballgame/ball_rules.h"
#include "ballgame/ball_sounds.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlayerController2);

namespace {
}  // namespace

// OnEnable, Start and the kick code read this reference, so it has to be filled before them.
void PlayerController2::Awake() { r = GetComponent<engine::Rigidbody>(); }

void PlayerController2::OnEnable() {
  // Puts the centre of mass at the body's origin for players that have a row; Update replaces it
  // each frame while centerOffMassChange is set.
  if (row())
    if (engine::Rigidbody* body = r.get()) body->setCenterOfMass({0, 0, 0});
}

void PlayerController2::Start() {
  if (engine::Transform* shadow = transform()->Find("playerShadow_")) shadowProjector = shadow->gameObject();
  if (engine::Transform* ref = transform()->Find("shadowReference")) shadowRef = ref->gameObject();
  if (engine::GameObject* shadow = shadowProjector.get()) {
    // The shadow takes the player's name, as in "playerShadow_BluePlayer1", so that shadows stay
    // distinct once they leave their players. Detached, it no longer tilts with the body, and
    // Update has to place it.
    shadow->setName("playerShadow_" + gameObject()->name());
    shadow->transform()->SetParent(nullptr);
    shadowFollowEnabled = true;
  }
  // Same indexes as physicsParts_. A part without a body leaves an empty entry, which keeps the
  // lists aligned and is skipped in Update.
  partsBodies_.assign(physicsParts_.size(), {});
  for (std::size_t i = 0; i < physicsParts_.size(); ++i)
    if (engine::GameObject* part = physicsParts_[i].get()) partsBodies_[i] = part->GetComponent<engine::Rigidbody>();
  if (partsMassChange) {
    // Records the starting masses as the base for massMultiplier; a part without a body keeps 1.
    // With partsMassChange off, the values already in the list are used.
    partsMassValue.assign(physicsParts_.size(), 1.0f);
    for (std::size_t i = 0; i < physicsParts_.size(); ++i)
      if (engine::GameObject* part = physicsParts_[i].get())
        if (auto* body = part->GetComponent<engine::Rigidbody>()) partsMassValue[i] = body->mass();
  }
  // Interpolation smooths the drawn motion between physics steps, for the root here and for the
  // limbs below.
  if (engine::Rigidbody* body = r.get()) body->setInterpolation(engine::RigidbodyInterpolation::Interpolate);
  for (auto& part : physicsParts_)
    if (engine::GameObject* p = part.get())
      if (auto* body = p->GetComponent<engine::Rigidbody>()) body->setInterpolation(engine::RigidbodyInterpolation::Interpolate);
}

float PlayerController2::pitch() const { return transform()->eulerAngles().x; }

engine::CharacterJoint* PlayerController2::legJoint() const {
  engine::GameObject* leg = shooterLeg.get();
  return leg ? leg->GetComponent<engine::CharacterJoint>() : nullptr;
}

// Moves the upper twist limit, LegMethodShoot2 the lower one. The swing tweens call them with each
// new value, so a joint that is gone is ignored.
void PlayerController2::LegMethodShoot1(float deger) {
  if (engine::CharacterJoint* j = legJoint()) j->highTwistLimit.limit = deger;
}

void PlayerController2::LegMethodShoot2(float deger) {
  if (engine::CharacterJoint* j = legJoint()) j->lowTwistLimit.limit = deger;
}

// Must run before a new swing starts, or an old tween and a new one would write the same limit in
// turn.
void PlayerController2::stopLegTweens() {
  legShootTween1.kill();
  legShootTween2.kill();
  legReleaseTween1.kill();
  legReleaseTween2.kill();
}

// Slides both limits from their present values to a narrow band, and the joint pulls the leg along
// to stay inside it. No force is applied to the leg itself. The band needs low below high, as in
// 98 to 100.
void PlayerController2::swingLeg(float low, float high, float seconds, bool shoot) {
  engine::CharacterJoint* j = legJoint();
  if (!j) {
    engine::log().error("PlayerController2: " + gameObject()->name() + " has no kicking leg with a character joint");
    return;
  }
  engine::Ref<engine::CharacterJoint> joint = j;
  // The getters hold a checked reference and not the raw pointer, so a joint that is gone reads as
  // 0.
  auto lowGet = [joint] { return joint ? joint->lowTwistLimit.limit : 0.0f; };
  auto highGet = [joint] { return joint ? joint->highTwistLimit.limit : 0.0f; };
  engine::Tween lowT = engine::tweens().value(this, lowGet, [this](float v) { LegMethodShoot2(v); }, low, seconds);
  engine::Tween highT = engine::tweens().value(this, highGet, [this](float v) { LegMethodShoot1(v); }, high, seconds);
  if (shoot) {
    // In each pair number 2 holds the lower limit and number 1 the upper; stopLegTweens needs
    // these handles to end the swing.
    legShootTween2 = lowT;
    legShootTween1 = highT;
  } else {
    legReleaseTween2 = lowT;
    legReleaseTween1 = highT;
  }
}

// Works in three steps: count the press for spam detection, hop if allowed, then swing the leg.
// The swing does not depend on the hop, so a player in the air can still kick.
void PlayerController2::KickHold() {
  const ballgame::PlayerRow* me = row();
  engine::Rigidbody& body = engine::need(r, "the root body of " + gameObject()->name());
  // Presses within the 0.1 second cooldown do not count towards spamming.
  if (!jumpOnCD) {
    ballgame::SpamState s{isSpammingTime1, isSpammingTime2, isSpammingTurn1, isSpammingTurn2, isSpamControlStarted,
                          isSpamming};
    ballgame::CountPress(s, static_cast<float>(engine::time().time()));
    // CountPress works on a local copy, so each of its six values has to be written back, or the
    // count would start afresh at the next press.
    isSpammingTime1 = s.time1;
    isSpammingTime2 = s.time2;
    isSpammingTurn1 = s.turn1;
    isSpammingTurn2 = s.turn2;
    isSpamControlStarted = s.started;
    isSpamming = s.spamming;
  }
  // One leg on the ground is enough. The cooldown and the jump sound below follow from this test
  // alone, even when HopForce gives no force or the player has no row.
  if (!jumpOnCD && (leftLegOnGround || rightLegOnGround) && !isStunnedKafaPunch) {
    if (me) {
      ballgame::HopInput in;
      // The body's own up direction, so HopForce sees the present tilt.
      in.up = transform()->rotation() * engine::Vector3::up();
      in.z = transform()->position().z;
      in.ball = engine::need(Top_, "the ball of " + gameObject()->name()).transform()->position();
      in.spamming = isSpamming;
      in.F = ziplama_factor;
      in.G = ziplama_factorGK_;
      in.goalOut = playerGoalAuterForce;
      in.upY = vector3UpY;
      in.powerZ = transformPower.z;
      if (std::optional<engine::Vector3> f = ballgame::HopForce(*me, in)) {
        // Balancing is paused only when a force was really added.
        body.AddForce(*f, engine::ForceMode::Force);
        groundController();
      }
    }
    // Raised before the routine starts. Without it, quick presses would stack hop forces while the
    // foot still touches the ground.
    jumpOnCD = true;
    if (effectController* fx = ballgame::EffectSource()) fx->PlayJump();
    StartCoroutine("PlayerControllerCD");
  }
  if (!me) return;
  if (isStunnedKafaPunch) {
    // A knocked-down player's leg limits stop where they are, and no new swing begins until a
    // later press.
    stopLegTweens();
    return;
  }
  stopLegTweens();
  // The short swing goes to 36 to 38 in half the time: a legShootTime of 0.2 gives 0.1 seconds.
  // The full swing goes to 98 to 100 and also plays the jump-up sound.
  if (ballgame::ShortSwing(*me, pitch())) {
    swingLeg(36, 38, legShootTime * 0.5f, true);
    isShootingNow = true;
  } else {
    swingLeg(98, 100, legShootTime, true);
    isShootingNow = true;
    if (effectController* fx = ballgame::EffectSource()) fx->playJumpUp();
  }
}

// Takes no account of ground, cooldown or stun, so the leg returns to the band from -5 to 5 around
// zero in any of those states.
void PlayerController2::KickRelease() {
  stopLegTweens();
  swingLeg(-5, 5, legReleaseTime, false);
  isShootingNow = false;
}

void PlayerController2::groundController() {
  isOnGroundCertainlyFlag = true;
  isOnGroundCertainly = false;
  // Turns the righting torque off for 0.3 seconds so that it does not fight the hop. A player
  // already leaning too far keeps the torque. The test of balanceToBalance3 prevents a second
  // overlapping pause, and balanceToBalance4 blocks pauses just after a reset.
  if (!oneYatik && !arkayaYatik && balanceToBalance3 && balanceToBalance4) StartCoroutine("balanceFlagNumChanger");
}

void PlayerController2::balanceFlagFuncChanger() {
  if (balanceToBalance3 && balanceToBalance4 && !oneYatik && !arkayaYatik) StartCoroutine("balanceFlagNumChanger");
}

void PlayerController2::balanceToKickFuncChanger() {
  if (balanceToBalance2) StartCoroutine("balanceToKickNumChanger");
}

void PlayerController2::shootSoundFuncChanger() {
  // Guards the whole hit and not just its sound: further contacts within 0.2 seconds add no push
  // and no balance pause.
  if (!kickSoundEnableFlag) return;
  StartCoroutine("shootSoundNumChanger");
  if (balanceToBalance2) StartCoroutine("balanceToKickNumChanger");
  tekmeYedi(tekmeYemeFactor, 1, 1);
}

void PlayerController2::shootFriendSoundFuncChanger() {
  if (!kickFriendSoundEnableFlag) return;
  StartCoroutine("shootFriendSoundNumChanger");
  // Direction -1 gives a push along z without torque, and unlike the hit above it leaves balancing
  // on.
  tekmeYedi(tekmeYemeFactor, 1, -1);
}

// The percent value divides, so 2 halves the effect, and 0 is refused to avoid dividing by zero.
// For Direction 1 with force z 300 and percent 2, blue (+1) gets -150 and red (-1) gets +150: each
// is driven back from its attacking direction and tipped about x. Direction -1 pushes towards the
// attacking direction along z alone, and other values do nothing.
void PlayerController2::tekmeYedi(engine::Vector3 force, float percent, int Direction) {
  const ballgame::PlayerRow* me = row();
  if (!me || percent == 0) return;
  engine::Rigidbody& body = engine::need(r, "the root body of " + gameObject()->name());
  const float s = me->attack;  // blue +1, red -1
  if (Direction == 1) {
    body.AddForce(force * (-s / percent), engine::ForceMode::Force);
    body.AddTorque(-s * tekmeTorque / percent, 0, 0, engine::ForceMode::Force);
  } else if (Direction == -1) {
    body.AddForce(0, 0, s * force.z / percent, engine::ForceMode::Force);
  }
}

void PlayerController2::shootForceFuncChanger() {
  // Starts the 1.5 second lockout and applies no force itself; callers can read
  // shootForceEnableFlag to space out their own.
  if (shootForceEnableFlag) StartCoroutine("shootForceNumChanger");
}

void PlayerController2::yikilFunc() {
  // A hit on a player who is already down is ignored, so it cannot lengthen the stun.
  if (isStunnedKafaPunch) return;
  StopCoroutine("yikilNumerator");
  StartCoroutine("yikilNumerator");
}

engine::Routine PlayerController2::yikilNumerator() {
  if (effectController* fx = ballgame::EffectSource()) {
    fx->PlaykafaPunch();
    fx->PlaykafaPunch();
  }
  // Righting goes off before the torque is added, or it would work against the fall.
  balanceToBalance = false;
  isStunnedKafaPunch = true;
  maxAngular = 5;
  // The sign tips blue and red in opposite directions about x, each away from its attack. Impulse
  // mode delivers the whole torque at once.
  if (const ballgame::PlayerRow* me = row())
    if (engine::Rigidbody* body = r.get()) body->AddTorque(-me->attack * kafaHeadShotTorq, 0, 0, engine::ForceMode::Impulse);
  co_await engine::WaitForSeconds(2);
  // These lines run only if the 2 seconds pass undisturbed. When resetPlayerPhysicsValues stops
  // the routine, it has to restore the same three values itself.
  balanceToBalance = true;
  maxAngular = 1.85f;
  isStunnedKafaPunch = false;
}

void PlayerController2::freezePlayer() {
  // Kinematic bodies do not answer to forces, so limbs and root must all be switched; a root left
  // out would pull on the held limbs through the joints.
  for (auto& part : physicsParts_)
    if (engine::GameObject* p = part.get())
      if (auto* body = p->GetComponent<engine::Rigidbody>()) body->setIsKinematic(true);
  if (engine::Rigidbody* body = r.get()) body->setIsKinematic(true);
}

void PlayerController2::unfreezePlayer() {
  for (auto& part : physicsParts_)
    if (engine::GameObject* p = part.get())
      if (auto* body = p->GetComponent<engine::Rigidbody>()) body->setIsKinematic(false);
  if (engine::Rigidbody* body = r.get()) body->setIsKinematic(false);
}

// Stands the player upright at rest and clears stun and spam state. The position is not changed,
// so the caller has to place the player. Since each body ends up non-kinematic, this also undoes
// freezePlayer.
void PlayerController2::resetPlayerPhysicsValues() {
  for (auto& part : physicsParts_)
    if (engine::GameObject* p = part.get())
      if (auto* body = p->GetComponent<engine::Rigidbody>()) {
        body->setIsKinematic(true);
        body->setIsKinematic(false);
      }
  engine::Rigidbody& body = engine::need(r, "the root body of " + gameObject()->name());
  body.setIsKinematic(true);
  body.setIsKinematic(false);
  // Set after kinematic is switched off, so that the zero speeds apply to a body that is moving
  // freely again.
  body.setVelocity({0, 0, 0});
  body.setAngularVelocity({0, 0, 0});
  transform()->setEulerAngles({0, 0, 0});
  // Otherwise a knockdown from before the reset would finish later and write its end values into
  // the new play.
  StopCoroutine("yikilNumerator");
  // Has to read the stun flag before it is cleared below. Without a stun, maxAngular keeps
  // whatever value the component was given.
  if (isStunnedKafaPunch) maxAngular = 1.85f;
  isSpammingTime1 = isSpammingTime2 = 0;
  isSpammingTurn1 = true;
  isSpammingTurn2 = false;
  isSpamControlStarted = false;
  isSpamming = false;
  isStunnedKafaPunch = false;
  balanceToBalance = true;
  // For the next 0.3 seconds a hop cannot pause balancing, which keeps the righting torque
  // available while the player settles.
  StartCoroutine("balanceFlag4NumChanger");
}

void PlayerController2::Update() {
  engine::Rigidbody* body = r.get();
  if (!body) return;
  if (centerOffMassChange) body->setCenterOfMass(centerOffMass_);
  if (partsMassChange2 || partsMassChange3) {
    for (std::size_t i = 0; i < partsMassValue.size(); ++i) {
      // The mass list is a settable field and may be longer than the list of bodies, so the index
      // is checked.
      engine::Rigidbody* limb = i < partsBodies_.size() ? partsBodies_[i].get() : nullptr;
      if (!limb) continue;
      // Multiplies the recorded base and not the current mass, so repeating it each frame does not
      // compound: a base of 2 with a multiplier of 1.5 stays at 3. Entries of 0 or less leave the
      // mass alone.
      if (partsMassChange2 && partsMassValue[i] > 0) limb->setMass(partsMassValue[i] * massMultiplier);
      if (partsMassChange3) limb->setMaxAngularVelocity(maxAng);
    }
  }
  body->setMaxAngularVelocity(maxAng);
  const ballgame::PlayerRow* me = row();
  // Developer keys tip the second blue player by hand, Q and W in opposite directions.
  if (me && me->side == ballgame::kBlue && me->role == 2 && engine::app().developerKeys()) {
    if (engine::input().getKeyDown(engine::Key::Q)) body->AddTorque(-16500, 0, 0, engine::ForceMode::Force);
    if (engine::input().getKeyDown(engine::Key::W)) body->AddTorque(16500, 0, 0, engine::ForceMode::Force);
  }
  if (me) {
    ballgame::Lean lean = ballgame::LeanOf(*me, pitch());
    // Kept in fields because groundController and balanceFlagFuncChanger read them between frames
    // to decide whether balancing may pause.
    oneYatik = lean.forward;
    arkayaYatik = lean.backward;
  }
  if (shadowFollowEnabled)
    if (engine::GameObject* shadow = shadowProjector.get()) {
      // The shadow lies just above height 0 and slides along both axes as the player rises, like a
      // slanting light. With a zero follow vector, a player at (2, 1, 5) has its shadow at (1,
      // 0.01, 4).
      engine::Vector3 p = transform()->position();
      shadow->transform()->setPosition(
          {p.x - p.y - shadowProjectorFollowVector.x, 0.01f, p.z - p.y - shadowProjectorFollowVector.z});
    }
}

// Torque in Force mode acts over a physics step, so the balancing belongs here; in Update its
// strength would vary with the frame rate.
void PlayerController2::FixedUpdate() { balance_to_balance(); }

void PlayerController2::balance_to_balance() {
  engine::Rigidbody* body = r.get();
  if (!body) return;
  const float p = pitch();
  const bool onGround = leftLegOnGround || rightLegOnGround;
  // Each flag stands for one reason to stay limp: balanceToBalance for a knockdown,
  // balanceToBalance2 for a received kick, balanceToBalance3 for a hop.
  if (onGround && balanceToBalance && balanceToBalance2 && balanceToBalance3) {
    float t = ballgame::RightingTorque(p, balanceUpLimits, balanceDownLimits, balance_factor, balancePercentFactor);
    if (t != 0) body->AddTorque(t, 0, 0, engine::ForceMode::Force);
  }
  const ballgame::PlayerRow* me = row();
  if (me && isSpamming && Top_) {
    const float ballZ = Top_->transform()->position().z;
    const float z = transform()->position().z;
    // The attack sign turns this into "the ball is ahead" for both sides. With the player at z 3
    // and the ball at 5, blue compares 5 > 3 and passes, red compares -5 > -3 and fails. The
    // torque adds to the one above and needs neither ground contact nor the balance flags.
    if (me->attack * ballZ > me->attack * z) {
      float t = ballgame::RightingTorque(p, balanceUpLimits, balanceDownLimits, balance_factor, balancePercentFactor);
      if (t != 0) body->AddTorque(t * spammingBalanceForce, 0, 0, engine::ForceMode::Force);
    }
  }
  // A stunned player skips the caps below, so the knockdown torque can spin the body faster than
  // maxAngular.
  if (isStunnedKafaPunch) return;
  engine::Vector3 w = body->angularVelocity();
  // Capping replaces the whole spin: with a maximum of 1.85, (3, 1, 0) becomes (1.85, 0, 0), so
  // spin about y and z is dropped as well.
  if (w.x > maxAngular) body->setAngularVelocity({maxAngular, 0, 0});
  w = body->angularVelocity();
  if (w.x < -maxAngular) body->setAngularVelocity({-maxAngular, 0, 0});
  engine::Vector3 v = body->velocity();
  // Unlike the spin cap, this one touches z alone and keeps sideways and vertical speed.
  if (v.z > maxVelocity) body->setVelocity({v.x, v.y, maxVelocity});
  v = body->velocity();
  if (v.z < -maxVelocity) body->setVelocity({v.x, v.y, -maxVelocity});
}

engine::Routine PlayerController2::PlayerControllerCD() {
  // Long enough to keep one take-off from counting as several, short enough for the next press to
  // hop again.
  co_await engine::WaitForSeconds(0.1);
  jumpOnCD = false;
}

engine::Routine PlayerController2::balanceToKickNumChanger() {
  // Both callers test this flag first, so a running pause is not restarted or extended by another
  // hit.
  balanceToBalance2 = false;
  co_await engine::WaitForSeconds(0.5);
  balanceToBalance2 = true;
}

engine::Routine PlayerController2::balanceFlagNumChanger() {
  balanceToBalance3 = false;
  co_await engine::WaitForSeconds(0.3);
  balanceToBalance3 = true;
}

engine::Routine PlayerController2::balanceFlag4NumChanger() {
  // Started by a reset; while the flag is down, groundController and balanceFlagFuncChanger start
  // no pause.
  balanceToBalance4 = false;
  co_await engine::WaitForSeconds(0.3);
  balanceToBalance4 = true;
}

engine::Routine PlayerController2::shootSoundNumChanger() {
  kickSoundEnableFlag = false;
  co_await engine::WaitForSeconds(0.2);
  kickSoundEnableFlag = true;
}

engine::Routine PlayerController2::shootFriendSoundNumChanger() {
  kickFriendSoundEnableFlag = false;
  co_await engine::WaitForSeconds(0.2);
  kickFriendSoundEnableFlag = true;
}

engine::Routine PlayerController2::shootForceNumChanger() {
  shootForceEnableFlag = false;
  co_await engine::WaitForSeconds(1.5);
  shootForceEnableFlag = true;
}

void PlayerController2::Describe(engine::Describer<PlayerController2>& d) {
  using P = PlayerController2;
  // The method names below are the strings passed to StartCoroutine and StopCoroutine above, so
  // renaming a routine means changing both places.
  d.field("physicsParts_", &P::physicsParts_)
      .field("partsMassValue", &P::partsMassValue)
      .field("massMultiplier", &P::massMultiplier)
      .field("balanceUpLimits", &P::balanceUpLimits)
      .field("balanceDownLimits", &P::balanceDownLimits)
      .field("tekmeYemeFactor", &P::tekmeYemeFactor)
      .field("transformPower", &P::transformPower)
      .field("playerGoalAuterForce", &P::playerGoalAuterForce)
      .field("vector3UpY", &P::vector3UpY)
      .field("balance_factor", &P::balance_factor)
      .field("balanceAngleLimit", &P::balanceAngleLimit)
      .field("ziplama_factor", &P::ziplama_factor)
      .field("ziplama_factorGK_", &P::ziplama_factorGK_)
      .field("ziplama_factorStrikerNear", &P::ziplama_factorStrikerNear)
      .field("ziplama_factorStrikerNearY", &P::ziplama_factorStrikerNearY)
      .field("balancePercentFactor", &P::balancePercentFactor)
      .field("maxAngular", &P::maxAngular)
      .field("maxVelocity", &P::maxVelocity)
      .field("TekmeGucFactor", &P::TekmeGucFactor)
      .field("legShootTime", &P::legShootTime)
      .field("legReleaseTime", &P::legReleaseTime)
      .field("kafaHeadShotTorq", &P::kafaHeadShotTorq)
      .field("spammingBalanceForce", &P::spammingBalanceForce)
      .field("isOnGroundCertainlyFlag", &P::isOnGroundCertainlyFlag)
      .field("isOnGroundCertainly", &P::isOnGroundCertainly)
      .field("centerOffMassChange", &P::centerOffMassChange)
      .field("partsMassChange", &P::partsMassChange)
      .field("partsMassChange2", &P::partsMassChange2)
      .field("partsMassChange3", &P::partsMassChange3)
      .field("shadowFollowEnabled", &P::shadowFollowEnabled)
      .field("jumpOnCD", &P::jumpOnCD)
      .field("leftArmOnGround", &P::leftArmOnGround)
      .field("rightArmOnGround", &P::rightArmOnGround)
      .field("spineOnGround", &P::spineOnGround)
      .field("headOnGround", &P::headOnGround)
      .field("leftLegOnGround", &P::leftLegOnGround)
      .field("rightLegOnGround", &P::rightLegOnGround)
      .field("balanceToBalance", &P::balanceToBalance)
      .field("balanceToBalance2", &P::balanceToBalance2)
      .field("balanceToBalance3", &P::balanceToBalance3)
      .field("balanceToBalance4", &P::balanceToBalance4)
      .field("shootForceEnableFlag", &P::shootForceEnableFlag)
      .field("isShootingNow", &P::isShootingNow)
      .field("isStunnedKafaPunch", &P::isStunnedKafaPunch)
      .field("kickSoundEnableFlag", &P::kickSoundEnableFlag)
      .field("kickFriendSoundEnableFlag", &P::kickFriendSoundEnableFlag)
      .field("oneYatik", &P::oneYatik)
      .field("arkayaYatik", &P::arkayaYatik)
      .field("oneCokYatik", &P::oneCokYatik)
      .field("arkayaCokYatik", &P::arkayaCokYatik)
      .field("oneAzYatik", &P::oneAzYatik)
      .field("arkayaAzYatik", &P::arkayaAzYatik)
      .field("shooterLeg", &P::shooterLeg)
      .field("shadowRef", &P::shadowRef)
      .field("shadowProjector", &P::shadowProjector)
      .field("shadowProjectorFollowVector", &P::shadowProjectorFollowVector)
      .field("centerOffMass_", &P::centerOffMass_)
      .field("r", &P::r)
      .field("legShootTween1", &P::legShootTween1)
      .field("legShootTween2", &P::legShootTween2)
      .field("legReleaseTween1", &P::legReleaseTween1)
      .field("legReleaseTween2", &P::legReleaseTween2)
      .field("FriendlyFireTekme", &P::FriendlyFireTekme)
      .field("Top_", &P::Top_)
      .field("isSpammingTime1", &P::isSpammingTime1)
      .field("isSpammingTime2", &P::isSpammingTime2)
      .field("isSpammingTurn1", &P::isSpammingTurn1)
      .field("isSpammingTurn2", &P::isSpammingTurn2)
      .field("isSpamControlStarted", &P::isSpamControlStarted)
      .field("isSpamming", &P::isSpamming)
      .field("maxAng", &P::maxAng)
      .field("tekmeTorque", &P::tekmeTorque)
      .method("KickHold", &P::KickHold)
      .method("KickRelease", &P::KickRelease)
      .method("groundController", &P::groundController)
      .method("balanceFlagFuncChanger", &P::balanceFlagFuncChanger)
      .method("balanceToKickFuncChanger", &P::balanceToKickFuncChanger)
      .method("shootSoundFuncChanger", &P::shootSoundFuncChanger)
      .method("shootFriendSoundFuncChanger", &P::shootFriendSoundFuncChanger)
      .method("shootForceFuncChanger", &P::shootForceFuncChanger)
      .method("yikilFunc", &P::yikilFunc)
      .method("freezePlayer", &P::freezePlayer)
      .method("unfreezePlayer", &P::unfreezePlayer)
      .method("resetPlayerPhysicsValues", &P::resetPlayerPhysicsValues)
      .method("LegMethodShoot1", &P::LegMethodShoot1)
      .method("LegMethodShoot2", &P::LegMethodShoot2)
      .method("LegMethodRelease1", &P::LegMethodRelease1)
      .method("LegMethodRelease2", &P::LegMethodRelease2)
      .method("PlayerControllerCD", &P::PlayerControllerCD)
      .method("balanceToKickNumChanger", &P::balanceToKickNumChanger)
      .method("balanceFlagNumChanger", &P::balanceFlagNumChanger)
      .method("balanceFlag4NumChanger", &P::balanceFlag4NumChanger)
      .method("shootSoundNumChanger", &P::shootSoundNumChanger)
      .method("shootFriendSoundNumChanger", &P::shootFriendSoundNumChanger)
      .method("shootForceNumChanger", &P::shootForceNumChanger)
      .method("yikilNumerator", &P::yikilNumerator);
}

}  // namespace game
