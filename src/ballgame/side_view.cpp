/*
 * Drives two physics ragdolls, the sensors that feed them, and the zones and pads that act on the
 * ball. Sensors write foot flags into a ragdoll; the ragdoll reads them to decide whether a key
 * press may also push it off the ground and whether a righting torque applies. Limbs move through
 * motor values that are filled in first and then copied into hinge joints, so changing a motor
 * field alone moves nothing. Cooldowns are a flag plus a coroutine started by name, and the names
 * are those listed in the class's Describe.
 */
#include "ballgame/side_view.h"

#include <algorithm>
#include <cmath>

#include "ballgame/ball_sounds.h"
#include "ballgame/ball_table.h"
#include "platform/input.h"
#include "platform/ui_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlayerController);
ENGINE_REGISTER_COMPONENT(PlayerScript);
ENGINE_REGISTER_COMPONENT(GroundCheck);
ENGINE_REGISTER_COMPONENT(LegGraundCheck);
ENGINE_REGISTER_COMPONENT(HeadCollider);
ENGINE_REGISTER_COMPONENT(areaEffector);
ENGINE_REGISTER_COMPONENT(shooterShoot);

namespace {

// The tilt about the viewer's axis, from 0 up to 360.
float Tilt(const engine::Transform& t) {
  // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 below;
  // SideRightingTorque relies on that range to tell the two leaning directions apart.
  float z = std::fmod(t.eulerAngles().z, 360.0f);
  return z < 0 ? z + 360.0f : z;
}

// Limits the spin in both directions, so repeated righting torques cannot build up an ever faster
// rotation.
void ClampSpin(engine::Rigidbody2D& body, float limit) {
  body.setAngularVelocity(std::clamp(body.angularVelocity(), -limit, limit));
}

}  // namespace

float SideRightingTorque(float z, float gain) {
  // The callers pass a negative gain, which makes the torque oppose the tilt: gain -50 at z = 30
  // gives -150, and at z = 330 the next line gives +150. The pull grows with the lean and drops to
  // nothing at 100.
  if (z > 0 && z < 100) return gain * z / 10;
  if (z > 260 && z < 360) return -gain * (360 - z) / 10;
  return 0;
}

// ---- the kicking ragdoll ----

engine::Rigidbody2D* PlayerController::body() const { return GetComponent<engine::Rigidbody2D>(); }

// Looks the child up on every call and gives nullptr when the child or its 2D body is missing;
// callers test for that and pass over the limb.
engine::Rigidbody2D* PlayerController::limb(const char* name) const {
  engine::Transform* t = transform()->Find(name);
  return t ? t->gameObject()->GetComponent<engine::Rigidbody2D>() : nullptr;
}

void PlayerController::OnEnable() {
  // A centre of mass below the body's origin helps the ragdoll stay upright; it is set again on
  // every enable.
  if (engine::Rigidbody2D* b = body()) b->setCenterOfMass({0.3f, -1});
}

void PlayerController::Start() {
  // The torque limits must be in place before startfixer runs, because setMotors changes only the
  // speeds and hands the whole motor to the joint.
  motor2d.maxMotorTorque = 400;
  motor2del1.maxMotorTorque = 70;
  motor2del2.maxMotorTorque = 70;
  StartCoroutine("startfixer");
}

// Plays a press and a release 0.05 s apart, so the joints carry the released motor speeds before
// the first key is touched. The press goes through KickHold and can therefore also hop if a foot
// flag is already set.
engine::Routine PlayerController::startfixer() {
  KickHold();
  co_await engine::WaitForSeconds(0.05);
  KickRelease();
}

void PlayerController::Update() {
  if (engine::input().getKeyDown(engine::Key::Space)) KickHold();
  if (engine::input().getKeyUp(engine::Key::Space)) KickRelease();
}

void PlayerController::FixedUpdate() { balance_to_balance(); }

void PlayerController::KickHold() {
  // The hop needs a foot on the ground and no running cooldown; the leg and arm motors below
  // switch on every press, in the air too.
  if (!jumpOnCD && (leftOnGround || rightOnGround))
    if (engine::Rigidbody2D* b = body()) {
      const engine::Vector2 up = b->up();
      // Pushes along the body's own up direction, with |up.y| so that a ragdoll lying upside down
      // is still pushed upward. Leaning 30 degrees, up is about (-0.5, 0.87), and a factor of 1000
      // gives a force of (-550, 870).
      b->AddForce({up.x * 1.1f * ziplama_factor, std::fabs(up.y) * ziplama_factor});
      jumpOnCD = true;
      if (effectController* fx = ballgame::EffectSource()) fx->PlayJump();
      StartCoroutine("PlayerControllerCD");
    }
  setMotors(true);
}

void PlayerController::KickRelease() { setMotors(false); }

// Blue kicks one way and red the other: a press drives the leg at ±`guc_factor` and the arms of
// players 1 at 1.4 times it the other way; a release swaps both. Other names keep their speeds.
void PlayerController::setMotors(bool press) {
  const ballgame::PlayerRow* me = ballgame::PlayerByName(gameObject()->name());
  if (me) {
    // With guc_factor -1100, a blue press gives s = 1, leg -1100 and arms 1540; the release gives
    // 1100 and -1540. Red has the same numbers with the signs swapped.
    const float s = (me->side == ballgame::kBlue ? 1.0f : -1.0f) * (press ? 1.0f : -1.0f);
    motor2d.motorSpeed = s * guc_factor;
    motor2del1.motorSpeed = motor2del2.motorSpeed = -s * 1.4f * guc_factor;
  }
  // The list is rebuilt on every call, so it holds the joints the object has now.
  hingeJoints.clear();
  for (engine::HingeJoint2D* j : gameObject()->GetComponents<engine::HingeJoint2D>()) hingeJoints.emplace_back(j);
  const bool keeper = me && me->role == 1;
  for (const engine::Ref<engine::HingeJoint2D>& ref : hingeJoints) {
    engine::HingeJoint2D* j = ref.get();
    engine::Rigidbody2D* other = j ? j->connectedBody.get() : nullptr;
    // An arm is recognised by the body its joint connects to, so joints without one are passed
    // over. Only a table player with role 1 gets arm motors; the leg below is driven for any name.
    if (!other || !keeper) continue;
    if (other->gameObject()->name() == "LeftArm") j->setMotor(motor2del1);
    else if (other->gameObject()->name() == "RightArm") j->setMotor(motor2del2);
  }
  engine::GameObject* leg = tekmebacak.get();
  engine::HingeJoint2D* legJoint = leg ? leg->GetComponent<engine::HingeJoint2D>() : nullptr;
  // Without a leg joint the arms have already been set and only the kick is dropped. The flag
  // keeps this to one log line per player, since every press and release comes through here.
  if (!legJoint) {
    if (!warnedLeg_) engine::log().error("PlayerController: " + gameObject()->name() + " has no kicking leg with a hinge joint");
    warnedLeg_ = true;
    return;
  }
  legJoint->setMotor(motor2d);
}

// Keeps quick presses from adding several hop forces while a foot flag is still set from the first
// one.
engine::Routine PlayerController::PlayerControllerCD() {
  co_await engine::WaitForSeconds(0.1);
  jumpOnCD = false;
}

void PlayerController::balance_to_balance() {
  engine::Rigidbody2D* b = body();
  if (!b) return;
  // The torque is applied only while a foot is on the ground, so a player in the air keeps
  // tumbling; the spin limit of 7 holds in both cases.
  if (leftOnGround || rightOnGround) {
    const float t = SideRightingTorque(Tilt(*transform()), balance_factor);
    if (t != 0) b->AddTorque(t);
  }
  ClampSpin(*b, 7);
}

// Zeroes the body and four limbs ("RightLeg" keeps its motion), then makes all six kinematic or
// dynamic.
void PlayerController::setFrozen(bool frozen) {
  // Velocities are cleared on both calls: before freezing because a kinematic body ignores forces
  // but keeps moving at its velocity, and before release so that these parts start again from
  // rest.
  for (const char* part : {"LeftLeg", "LeftArm", "RightArm", "Head"})
    if (engine::Rigidbody2D* l = limb(part)) {
      l->setVelocity({});
      l->setAngularVelocity(0);
    }
  engine::Rigidbody2D* b = body();
  if (b) {
    b->setVelocity({});
    b->setAngularVelocity(0);
  }
  const auto type = frozen ? engine::RigidbodyType2D::Kinematic : engine::RigidbodyType2D::Dynamic;
  for (const char* part : {"LeftLeg", "RightLeg", "LeftArm", "RightArm", "Head"})
    if (engine::Rigidbody2D* l = limb(part)) l->setBodyType(type);
  if (b) b->setBodyType(type);
}

void PlayerController::freezePlayer() { setFrozen(true); }
void PlayerController::unfreezePlayer() { setFrozen(false); }

// Straightens the listed limbs relative to their parent and stands the body upright at rotation 0,
// all without motion. Position and body type stay as they are, so this neither moves a player nor
// unfreezes one.
void PlayerController::resetPlayerPhysicsValues() {
  for (const char* part : {"LeftLeg", "LeftArm", "RightArm", "Head"})
    if (engine::Rigidbody2D* l = limb(part)) {
      l->transform()->setLocalRotation(engine::Quaternion::identity());
      l->setVelocity({});
      l->setAngularVelocity(0);
    }
  if (engine::Rigidbody2D* b = body()) {
    b->setVelocity({});
    b->setAngularVelocity(0);
    b->setRotation(0);
  }
}

void PlayerController::Describe(engine::Describer<PlayerController>& d) {
  using P = PlayerController;
  // "startfixer" and "PlayerControllerCD" are also the strings passed to StartCoroutine above;
  // rename them in both places.
  d.field("balance_factor", &P::balance_factor)
      .field("ziplama_factor", &P::ziplama_factor)
      .field("guc_factor", &P::guc_factor)
      .field("tekmebacak", &P::tekmebacak)
      .field("jumpOnCD", &P::jumpOnCD)
      .field("leftOnGround", &P::leftOnGround)
      .field("rightOnGround", &P::rightOnGround)
      .method("KickHold", &P::KickHold)
      .method("KickRelease", &P::KickRelease)
      .method("freezePlayer", &P::freezePlayer)
      .method("unfreezePlayer", &P::unfreezePlayer)
      .method("resetPlayerPhysicsValues", &P::resetPlayerPhysicsValues)
      .method("startfixer", &P::startfixer)
      .method("PlayerControllerCD", &P::PlayerControllerCD);
}

// ---- the punching ragdoll ----

namespace {

// The arm strokes: lower and upper arm joint speeds, times `sign`.
struct Stroke {
  // Pointers to members let the constants below name an arm part without an object; PlayStroke
  // supplies the PlayerScript they are applied to.
  engine::Ref<engine::GameObject> PlayerScript::*lower;
  engine::Ref<engine::GameObject> PlayerScript::*upper;
  float lowerSpeed, upperSpeed;
};
constexpr Stroke kLeftHit{&PlayerScript::leftDownArm, &PlayerScript::leftUpperArm, 900, -1000};
constexpr Stroke kRightHit{&PlayerScript::rightDownArm, &PlayerScript::rightUpperArm, 900, -1000};
constexpr Stroke kLeftPull{&PlayerScript::leftDownArm, &PlayerScript::leftUpperArm, -1000, 1000};
constexpr Stroke kRightPull{&PlayerScript::rightDownArm, &PlayerScript::rightUpperArm, -1000, 1000};

}  // namespace

void PlayerScript::Start() {
  if (engine::Rigidbody2D* b = GetComponent<engine::Rigidbody2D>()) b->setCenterOfMass({0, -3});
  // Set before the first drive call, since drive changes only the speed and every joint receives
  // this torque limit with it.
  normalMotor.maxMotorTorque = 100;
  // A missing part is logged and stored as an empty reference; drive and showMouth skip those, so
  // the rest of the ragdoll still works.
  auto find = [this](const char* path) {
    engine::Transform* t = transform()->Find(path);
    if (!t) engine::log().error("PlayerScript: " + gameObject()->name() + " has no part \"" + path + "\"");
    return engine::Ref<engine::GameObject>(t ? t->gameObject() : nullptr);
  };
  rightUpperArm = find("RightArm");
  rightDownArm = find("RightArm/Leg1");
  leftUpperArm = find("LeftArm");
  leftDownArm = find("LeftArm/Leg1");
  mouth = find("Head/Mouth");
  for (engine::GameObject* part : {rightUpperArm.get(), rightDownArm.get()})
    if (auto* j = part ? part->GetComponent<engine::HingeJoint2D>() : nullptr) j->setUseMotor(true);
  // The starting speeds turn the joints the same way as a pull stroke, at a tenth of its speed.
  drive(rightDownArm, sign * -100.0f);
  drive(leftDownArm, sign * -100.0f);
  drive(rightUpperArm, sign * 100.0f);
  drive(leftUpperArm, sign * 100.0f);
}

// One motor value serves all four arm joints: it is overwritten for each part and then copied in,
// so afterwards normalMotor holds just the last speed asked for, not the state of a given joint.
void PlayerScript::drive(const engine::Ref<engine::GameObject>& part, float speed) {
  normalMotor.motorSpeed = speed;
  engine::GameObject* g = part.get();
  if (auto* j = g ? g->GetComponent<engine::HingeJoint2D>() : nullptr) j->setMotor(normalMotor);
}

void PlayerScript::showMouth(std::size_t index) {
  // Guards callers that pass a fixed index, such as the 1 shown on release, which needs at least
  // two pictures. The complaint is logged once per ragdoll.
  if (index >= mouths.size()) {
    if (!warnedMouths_)
      engine::log().error("PlayerScript: " + gameObject()->name() + " has " + std::to_string(mouths.size()) +
                          " mouth pictures; picture " + std::to_string(index) + " is not shown");
    warnedMouths_ = true;
    return;
  }
  engine::GameObject* m = mouth.get();
  if (auto* sprite = m ? m->GetComponent<engine::Sprite>() : nullptr) sprite->setSprite(mouths[index]);
}

void PlayerScript::Update() {
  // While the sleep flag is set, both the righting torque and the spin limit are off, so a punched
  // ragdoll can fall over; the keys still work.
  if (!sleepOnGraund) HaciYatmaz();
  if (engine::input().getKeyDown(engine::Key::RightArrow)) {
    if (!mouths.empty()) showMouth(static_cast<std::size_t>(random().range(0, static_cast<int>(mouths.size()))));
    LeftHit();
    RightHit();
    // onGraound is worked out in LateUpdate, so this reads the result of the previous frame.
    if (onGraound)
      if (engine::Rigidbody2D* b = GetComponent<engine::Rigidbody2D>()) {
        const engine::Vector2 up = b->up();
        b->AddForce({up.x * 3000, std::fabs(up.y) * 3000});
      }
  }
  if (engine::input().getKeyUp(engine::Key::RightArrow)) {
    RightPull();
    LeftPull();
    showMouth(1);
  }
}

// Merges the two foot flags after Update, so lifting one foot does not count as leaving the ground
// while the other still stands.
void PlayerScript::LateUpdate() { onGraound = leftOnGraund || rightOnGraound; }

void PlayerScript::HaciYatmaz() {
  engine::Rigidbody2D* b = GetComponent<engine::Rigidbody2D>();
  if (!b) return;
  if (onGraound) {
    // With gain -70 a tilt of 20 gives a torque of -140, and a tilt of 340 gives +140.
    const float t = SideRightingTorque(Tilt(*transform()), -70);
    if (t != 0) b->AddTorque(t);
  }
  ClampSpin(*b, 20);
}

namespace {
// drive is private, so the member functions below hand it over as a pointer; this free function
// could not name it. With sign -1, kLeftHit drives the lower arm at -900 and the upper at 1000,
// mirroring the stroke.
void PlayStroke(PlayerScript& p, const Stroke& s, void (PlayerScript::*drive)(const engine::Ref<engine::GameObject>&, float)) {
  (p.*drive)(p.*s.lower, p.sign * s.lowerSpeed);
  (p.*drive)(p.*s.upper, p.sign * s.upperSpeed);
}
}  // namespace

void PlayerScript::LeftHit() { PlayStroke(*this, kLeftHit, &PlayerScript::drive); }
void PlayerScript::RightHit() { PlayStroke(*this, kRightHit, &PlayerScript::drive); }
void PlayerScript::LeftPull() { PlayStroke(*this, kLeftPull, &PlayerScript::drive); }
void PlayerScript::RightPull() { PlayStroke(*this, kRightPull, &PlayerScript::drive); }

// The arm movement of the key press alone, without the mouth picture or the push off the ground.
void PlayerScript::PunchIt() {
  LeftHit();
  RightHit();
}

void PlayerScript::PullIt() {
  RightPull();
  LeftPull();
}

// Switches self-righting off at once; SleepCD switches it back on after a random 1 to 3 s.
void PlayerScript::PunchArrived() {
  sleepOnGraund = true;
  StartCoroutine("SleepCD");
}

engine::Routine PlayerScript::SleepCD() {
  co_await engine::WaitForSeconds(random().range(1.0f, 3.0f));
  sleepOnGraund = false;
}

void PlayerScript::Describe(engine::Describer<PlayerScript>& d) {
  using P = PlayerScript;
  d.field("rightUpperArm", &P::rightUpperArm)
      .field("rightDownArm", &P::rightDownArm)
      .field("leftUpperArm", &P::leftUpperArm)
      .field("leftDownArm", &P::leftDownArm)
      .field("mouth", &P::mouth)
      .field("sign", &P::sign)
      .field("leftOnGraund", &P::leftOnGraund)
      .field("rightOnGraound", &P::rightOnGraound)
      .field("onGraound", &P::onGraound)
      .field("sleepOnGraund", &P::sleepOnGraund)
      .method("PunchIt", &P::PunchIt)
      .method("PullIt", &P::PullIt)
      .method("PunchArrived", &P::PunchArrived)
      .method("SleepCD", &P::SleepCD);
}

// ---- sensors ----

void GroundCheck::set(bool on) {
  // Looks at the direct parent only, so the sensor must be an immediate child of the object that
  // carries the PlayerController.
  engine::Transform* parent = transform()->parent();
  PlayerController* pc = parent ? parent->gameObject()->GetComponent<PlayerController>() : nullptr;
  if (!pc) {
    if (!warned_) engine::log().error("GroundCheck: " + gameObject()->name() + " has no PlayerController on its parent");
    warned_ = true;
    return;
  }
  (isLeft ? pc->leftOnGround : pc->rightOnGround) = on;
}

// The trigger's stay: every step a ground collider is inside, the flag is set again.
void GroundCheck::FixedUpdate() {
  // Colliders that were destroyed or left the world are dropped first; otherwise a vanished piece
  // of ground would go on setting the flag every step.
  std::erase_if(inside_, [](const engine::Ref<engine::Collider2D>& c) { return !c || !c->inWorld(); });
  if (!inside_.empty()) set(true);
}

void GroundCheck::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject()->CompareTag("Ground")) return;
  inside_.emplace_back(&other);
  set(true);
}

void GroundCheck::OnTriggerExit2D(engine::Collider2D& other) {
  if (!other.gameObject()->CompareTag("Ground")) return;
  // With two ground colliders inside, the exit of one clears the flag, and the next FixedUpdate
  // sets it again because the other is still listed.
  std::erase_if(inside_, [&](const engine::Ref<engine::Collider2D>& c) { return c.get() == &other; });
  set(false);
}

void LegGraundCheck::set(bool on) {
  PlayerScript* ps = GetComponentInParent<PlayerScript>();
  if (!ps) {
    if (!warned_) engine::log().error("LegGraundCheck: " + gameObject()->name() + " has no PlayerScript on or above it");
    warned_ = true;
    return;
  }
  // LeftOrLeg true selects the left foot's flag, false the right one.
  if (LeftOrLeg) ps->LeftOnGraund(on);
  else ps->RightOnGraound(on);
}

void LegGraundCheck::OnCollisionEnter2D(const engine::Collision2D& c) {
  if (c.gameObject && c.gameObject->CompareTag("ground")) set(true);
}

void LegGraundCheck::OnCollisionExit2D(const engine::Collision2D& c) {
  if (c.gameObject && c.gameObject->CompareTag("ground")) set(false);
}

void HeadCollider::OnCollisionEnter2D(const engine::Collision2D& c) {
  // A contact without an object leaves the previous result in place.
  if (c.gameObject) lastMatch = c.gameObject->CompareTag(tag) ? 1 : 0;
}

// ---- slowing zones ----

void areaEffector::Awake() {
  // Each zone object carries both pairs of flags but uses only the pair that its own name selects.
  rightEffect = leftEffect = true;
  rightFirstHit_inNewRound = leftFirstHit_inNewRound = false;
}

void areaEffector::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject()->name() != "Top") return;
  const std::string& zone = gameObject()->name();
  const bool right = zone == "areaEffectorRight";
  if (!right && zone != "areaEffectorLeft") return;
  bool& armed = right ? rightEffect : leftEffect;
  bool& first = right ? rightFirstHit_inNewRound : leftFirstHit_inNewRound;
  // An armed zone lets the first entry through and only notes it. The next entry starts the lock
  // and slows the ball, for example from (18, 7.2) to (5, 2). An entry while the zone is locked
  // matches neither branch and changes nothing.
  if (armed && first) {
    StartCoroutine(right ? "rightHit" : "leftHit");
    engine::GameObject* top = engine::Find("Top");
    engine::Rigidbody2D* ball = top ? top->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (!ball) {
      engine::log().error("areaEffector: no \"Top\" with a 2D body to slow");
      return;
    }
    ball->setVelocity(ball->velocity() / 3.6f);
  } else if (armed) {
    first = true;
  }
}

engine::Routine areaEffector::lockZone(bool right) {
  (right ? rightEffect : leftEffect) = false;
  co_await engine::WaitForSeconds(1);
  (right ? rightEffect : leftEffect) = true;
}

// Wrappers without a parameter, because the trigger starts the lock by name alone.
engine::Routine areaEffector::rightHit() { return lockZone(true); }
engine::Routine areaEffector::leftHit() { return lockZone(false); }

void areaEffector::Describe(engine::Describer<areaEffector>& d) {
  using A = areaEffector;
  d.field("rightEffect", &A::rightEffect)
      .field("leftEffect", &A::leftEffect)
      .field("rightFirstHit_inNewRound", &A::rightFirstHit_inNewRound)
      .field("leftFirstHit_inNewRound", &A::leftFirstHit_inNewRound)
      .method("rightHit", &A::rightHit)
      .method("leftHit", &A::leftHit);
}

// ---- launch pads ----

void shooterShoot::paint(const engine::Color& c) {
  engine::Transform* t = transform()->Find("New Sprite");
  auto* sprite = t ? t->gameObject()->GetComponent<engine::Sprite>() : nullptr;
  if (!sprite) {
    // Logged on every call, but only the colour is lost: the pad still throws and rests.
    engine::log().error("shooterShoot: " + gameObject()->name() + " has no sprite \"New Sprite\"");
    return;
  }
  sprite->color = c;
}

void shooterShoot::Awake() {
  canShoot = true;
  paint(greenColor);
}

void shooterShoot::OnCollisionEnter2D(const engine::Collision2D& c) {
  if (!canShoot || !c.gameObject || c.gameObject->name() != "Top") return;
  if (effectController* fx = ballgame::EffectSource())
    for (int i = 0; i < 4; ++i) fx->PotayaCarpma();
  // Both pads push up by 350 and sideways by 260, about 53 degrees above the horizontal. If the
  // contact has no body nothing is thrown, yet the pad still turns red and rests.
  if (engine::Rigidbody2D* ball = c.rigidbody.get())
    ball->AddForce({gameObject()->name() == "shooterLeft" ? 260.0f : -260.0f, 350.0f});
  paint(redColor);
  StartCoroutine("shoot");
}

// canShoot stays false for the whole wait, so further touches by the ball are ignored; the colour
// returns just before the pad is ready again.
engine::Routine shooterShoot::shoot() {
  canShoot = false;
  co_await engine::WaitForSeconds(1);
  paint(greenColor);
  canShoot = true;
}

void shooterShoot::Describe(engine::Describer<shooterShoot>& d) {
  using S = shooterShoot;
  d.field("greenColor", &S::greenColor).field("redColor", &S::redColor).field("canShoot", &S::canShoot).method("shoot", &S::shoot);
}

}  // namespace game
