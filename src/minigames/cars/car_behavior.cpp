/*
 * Turns input into a pedal and a steering value each frame, and turns those into force and torque
 * on the 2D body each physics step. The two halves feed each other: FixedUpdate measures the speed
 * and signs it with the reverse flag, and the next Update works out the pedal from that speed and
 * sets the flag again. Start has to find the body first, or FixedUpdate does nothing. The boost
 * acts by rewriting the power fields that the gas step reads.
 */
#include "minigames/cars/car_behavior.h"

#include <cmath>

#include "platform/input.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CarBehavior);

namespace {

constexpr float kCameraBack = -8.0f;
constexpr float kCameraPull = 0.15f;
constexpr float kBump = 100.0f;
constexpr float kSkidSpeed = 25.0f;
constexpr float kSkidRate = 5.0f;
constexpr float kBoostSeconds = 2.0f;

bool IsBumper(const std::string& name) { return name == "WallCollider" || name == "Car1" || name == "Car2"; }

}  // namespace

void CarBehavior::Describe(engine::Describer<CarBehavior>& d) {
  d.field("OnlyKeyboard_setFalseToTouchControl", &CarBehavior::OnlyKeyboard_setFalseToTouchControl)
      .field("moveCamera", &CarBehavior::moveCamera)
      .field("tankControl", &CarBehavior::tankControl)
      .field("power1", &CarBehavior::power1)
      .field("power2", &CarBehavior::power2)
      .field("power3", &CarBehavior::power3)
      .field("min_power", &CarBehavior::min_power)
      .field("maxsteer", &CarBehavior::maxsteer)
      .field("destabilization", &CarBehavior::destabilization)
      .field("maxGasPedalThrottle", &CarBehavior::maxGasPedalThrottle)
      .field("curdestab", &CarBehavior::curdestab)
      .field("speedometer", &CarBehavior::speedometer)
      .method("Gas", &CarBehavior::Gas)
      .method("Tormoz", &CarBehavior::Tormoz)
      .method("Left", &CarBehavior::Left)
      .method("Right", &CarBehavior::Right)
      .method("Straight", &CarBehavior::Straight)
      .method("goLeftHmm", &CarBehavior::goLeftHmm)
      .method("goRightHmm", &CarBehavior::goRightHmm)
      .method("goStraightHmm", &CarBehavior::goStraightHmm)
      .method("speedIncreaser", &CarBehavior::speedIncreaser);
}

int CarBehavior::Speedometer(float speed) {
  // A speed of 0.5 gives 2.5 and shows 2, while 1.5 gives 7.5 and shows 8.
  const float v = std::nearbyint(speed * 5.0f);  // the default rounding: halves to even
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::fmax(std::fmin(v, 2e9f), -2e9f));
}

void CarBehavior::Start() {
  invesion = false;
  Camera = engine::FindWithTag("MainCamera");
  Car_Body = GetComponent<engine::Rigidbody2D>();
  if (!Car_Body) engine::log().error(describe() + ": no Rigidbody2D on the car; it does not move");
  // A car with tankControl leaves the skid emitters alone, so it needs none of the look-ups below.
  if (tankControl) return;
  auto emitter = [this](const char* name) -> engine::ParticleSystem* {
    engine::Transform* t = transform()->Find(name);
    engine::ParticleSystem* p = t ? t->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!p) engine::log().error(describe() + ": no particle emitter \"" + name + "\" below the car");
    return p;
  };
  // Looked up only so that a missing child is logged; the result is not kept.
  emitter("smokeRB");
  emitter("smokeLB");
  sledLB = emitter("sledLB");
  sledRB = emitter("sledRB");
  sledLF = emitter("sledLF");
  sledRF = emitter("sledRF");
  for (const char* wheel : {"wheel L", "wheel R"})
    if (!transform()->Find(wheel)) engine::log().error(describe() + ": no child \"" + wheel + "\" below the car");
}

// ---- the steps ----

void CarBehavior::gas(float dt) {
  // A negative pedal first climbs back at 100 a second, so from -50 the formula below takes over
  // after half a second.
  if (gas_pedal < 0.0f) {
    gas_pedal += 100.0f * dt;
    return;
  }
  float drop = 0.0f;
  if (power3 != 0.0f && std::isfinite(power3)) {
    drop = 0.008f * speed_ * speed_ / power3;
  } else if (!toldPower3_) {
    toldPower3_ = true;
    engine::log().error(describe() + ": power3 is 0 (or not a number); the pedal's speed term that divides by it is left out");
  }
  // With speed 10 and powers 5, 1 and 1 this is 50 + 50 - 0.8 = 99.2, which FixedUpdate then cuts
  // to maxGasPedalThrottle if that is lower.
  gas_pedal = 5.0f * speed_ * power2 + 10.0f * power1 - drop;
  if (!std::isfinite(gas_pedal)) gas_pedal = 0.0f;
  if (speed_ > 10.0f && curdestab > 0.0f) curdestab -= 2.0f * destabilization * dt;
  else curdestab = 0.0f;
  // Comes after the decay so that it wins while starting off: with power1 at 5 the wobble stays
  // full below speed 25.
  if (power1 > 1.0f && speed_ < 5.0f * power1) curdestab = destabilization;
}

void CarBehavior::neutral(float dt) {
  // Within 3 of zero the pedal snaps to 0, so it does not keep swinging around zero.
  if (gas_pedal > 3.0f) gas_pedal -= 125.0f * dt;
  else if (gas_pedal < -3.0f) gas_pedal += 300.0f * dt;
  else gas_pedal = 0.0f;
  if (curdestab > 0.0f) curdestab -= destabilization * dt;
  else curdestab = 0.0f;
}

void CarBehavior::brake(float dt) {
  // A positive pedal is released first, 60 taking half a second, and the wobble builds up only
  // above speed 15; after that the pedal sinks towards min_power.
  if (gas_pedal > 0.0f) {
    gas_pedal -= 120.0f * dt;
    if (speed_ > 15.0f) {
      if (curdestab < destabilization) curdestab += 0.6f * destabilization * dt;
      else curdestab = destabilization;
    }
    return;
  }
  curdestab = 0.0f;
  if (gas_pedal > min_power) gas_pedal -= 30.0f * dt;
  else gas_pedal = min_power;
}

void CarBehavior::steerStep(float dt, float side) {
  // Mirrored for the right: the same steps on −cursteer.
  float s = cursteer * side;
  // Coming back from the other side is faster, 70 a second instead of 20: with dt 0.02, Left takes
  // -5 to -3.6.
  if (s < -1.0f) s += 50.0f * dt;
  if (s < maxsteer) {
    cursteer = (s + 20.0f * dt) * side;
    return;
  }
  cursteer = maxsteer * side;
  skidAtFullLock();
}

void CarBehavior::skidAtFullLock() {
  if (tankControl) return;
  if (speed_ > kSkidSpeed) {
    for (const auto* e : {&sledLB, &sledRB, &sledLF, &sledRF}) SetRate(*e, kSkidRate);
  } else {
    SetRate(sledLF, 0.0f);
    SetRate(sledRF, 0.0f);
  }
}

void CarBehavior::SetRate(const engine::Ref<engine::ParticleSystem>& emitter, float rate) {
  if (engine::ParticleSystem* p = emitter.get()) p->setEmissionRate(rate);
}

void CarBehavior::straighten(float dt) {
  if (cursteer < -1.0f) cursteer += 40.0f * dt;
  else if (cursteer > 1.0f) cursteer -= 40.0f * dt;
  else cursteer = 0.0f;
}

void CarBehavior::Gas() { gas(engine::time().deltaTime()); }
void CarBehavior::Tormoz() { brake(engine::time().deltaTime()); }
void CarBehavior::Left() { steerStep(engine::time().deltaTime(), 1.0f); }
void CarBehavior::Right() { steerStep(engine::time().deltaTime(), -1.0f); }
void CarBehavior::Straight() { straighten(engine::time().deltaTime()); }

void CarBehavior::goLeftHmm() {
  goleftHmm_ = true;
  // Clearing the other side keeps both flags from being set together, a case in which Update would
  // not steer at all.
  gorightHmm_ = false;
}

void CarBehavior::goRightHmm() {
  goleftHmm_ = false;
  gorightHmm_ = true;
}

void CarBehavior::goStraightHmm() { goleftHmm_ = gorightHmm_ = false; }

// ---- every frame ----

void CarBehavior::Update() {
  const float dt = engine::time().deltaTime();
  if (moveCamera)
    if (engine::GameObject* cam = Camera.get()) {
      const engine::Vector3 p = transform()->position();
      // At speed 20 the camera sits at z = -8 - 3 = -11; reversing pulls it back just as far.
      cam->transform()->setPosition({p.x, p.y, kCameraBack - kCameraPull * std::fabs(speed_)});
    }
  if (OnlyKeyboard_setFalseToTouchControl) {
    const engine::Input& in = engine::input();
    const bool w = in.getKey(engine::Key::W), s = in.getKey(engine::Key::S);
    if (w) gas(dt);
    if (!w && !s) neutral(dt);
    if (s) brake(dt);
    const bool a = in.getKey(engine::Key::A), d = in.getKey(engine::Key::D);
    if (a && !d) steerStep(dt, 1.0f);
    else if (d) steerStep(dt, -1.0f);
    else straighten(dt);
  }
  gas(dt);
  if (goleftHmm_ && !gorightHmm_) steerStep(dt, 1.0f);
  else if (gorightHmm_ && !goleftHmm_) steerStep(dt, -1.0f);
  else if (!goleftHmm_ && !gorightHmm_) straighten(dt);
  invesion = gas_pedal < 0.0f;
}

// ---- every physics step ----

void CarBehavior::FixedUpdate() {
  engine::Rigidbody2D* body = Car_Body.get();
  if (!body) return;
  // The magnitude has no sign, so the pedal's flag supplies it, whichever way the body is really
  // moving.
  speed_ = body->velocity().magnitude() * (invesion ? -1.0f : 1.0f);
  const float m = body->mass();
  float torque = 0.0f;
  if (tankControl) {
    torque = cursteer * m * 20.0f * (invesion ? -1.0f : 1.0f);
  } else {
    // The divisor makes the torque peak near speed 32 and fall beyond it: speeds 10 and 100 both
    // give a factor of about 9.1. A negative speed reverses the turn.
    torque = cursteer * m * speed_ / (1.0f + 0.001f * speed_ * speed_);
    // A decay step can take curdestab just below zero; the absolute value keeps the range's lower
    // bound from passing its upper one.
    const float wobble = std::fabs(curdestab);
    if (!invesion) torque += speed_ * random().range(-wobble, wobble) * m;
  }
  body->AddTorque(torque);
  if (gas_pedal > 0.0f && gas_pedal > maxGasPedalThrottle) gas_pedal = maxGasPedalThrottle;
  speedometer = Speedometer(speed_);
  // Scaled by the mass, so heavy and light cars accelerate alike.
  body->AddRelativeForce({0.0f, gas_pedal * m});
}

// ---- contacts ----

void CarBehavior::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.gameObject || !IsBumper(collision.name())) return;
  const engine::ContactPoint2D* first = collision.GetContact(0);
  engine::Rigidbody2D* body = Car_Body.get();
  if (!first || !body) return;
  const engine::Vector3 local =
      transform()->InverseTransformPoint({first->point.x, first->point.y, transform()->position().z});
  body->AddForce({kBump * local.x, kBump * local.y});
}

void CarBehavior::OnTriggerEnter2D(engine::Collider2D& other) {
  const std::string& name = other.gameObject()->name();
  if (name != "speedUpperCol") return;
  engine::log().info(name);
  // Stopping a running boost first restarts the 2 s; otherwise the older routine would end the new
  // boost early.
  StopCoroutine("speedIncreaser");
  StartCoroutine("speedIncreaser");
}

engine::Routine CarBehavior::speedIncreaser() {
  power1 = 25.0f;
  power2 = 5.0f;
  power3 = 5.0f;
  maxGasPedalThrottle = 150.0f;
  co_await engine::WaitForSeconds(kBoostSeconds);
  // The boost ends on these fixed numbers, not on what the fields held before it.
  power1 = 5.0f;
  power2 = 1.0f;
  power3 = 1.0f;
  maxGasPedalThrottle = 85.0f;
  engine::log().info("take speed");
}

}  // namespace game
