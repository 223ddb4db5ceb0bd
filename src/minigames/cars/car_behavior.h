// CarBehavior: a self-contained top-down car on the 2D physics, which no game type selects; it acts
// where a scene places it on an object with a Rigidbody2D.
//
// The gas step runs every frame, so the car drives by itself: the pedal is worked out from the
// speed (5 × speed × power2 + 10 × power1 − 0.008 × speed² / power3), capped at
// `maxGasPedalThrottle` while positive, and pushes along the body's own up axis every physics step.
// The steering value `cursteer` (left positive, up to `maxsteer`) turns it by torque, growing with
// the speed (or fixed, with `tankControl`); while starting off and when braking hard a random torque
// scaled by `curdestab` makes it wobble. W, A, S, D drive it with `OnlyKeyboard_setFalseToTouchControl`;
// otherwise buttons bound to `goLeftHmm`, `goRightHmm` and `goStraightHmm` (and the one-step
// methods) steer it. Walls "WallCollider" and the cars "Car1" and "Car2" bump it off; a trigger
// "speedUpperCol" boosts it for 2 s. With `moveCamera` the camera tagged "MainCamera" follows it,
// pulling back as it speeds up.
//
// A `power3` of 0 (the default) would divide by zero: the car logs it once and drops that term of
// the pedal, so no value that is not a number reaches the 2D world.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/physics2d.h"

namespace game {

class CarBehavior : public engine::Component, public engine::Contact2DReceiver {
  ENGINE_COMPONENT(CarBehavior)
 public:
  bool OnlyKeyboard_setFalseToTouchControl = false;
  bool moveCamera = false;
  bool tankControl = false;
  float power1 = 0.0f, power2 = 0.0f, power3 = 0.0f;
  float min_power = 0.0f;
  float maxsteer = 0.0f;
  float destabilization = 0.0f;
  float maxGasPedalThrottle = 60.0f;
  float curdestab = 0.0f;
  int speedometer = 0;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void Gas();
  void Tormoz();
  void Left();
  void Right();
  void Straight();
  void goLeftHmm();
  void goRightHmm();
  void goStraightHmm();
  engine::Routine speedIncreaser();

  // Read-outs for tests and tools.
  float speed() const { return speed_; }
  float gasPedal() const { return gas_pedal; }
  float steer() const { return cursteer; }
  bool reversing() const { return invesion; }
  void setGasPedal(float g) { gas_pedal = g; }
  void setSteer(float s) { cursteer = s; }

  // `speed` × 5 to the nearest whole number, halves to the even neighbour.
  static int Speedometer(float speed);

  static void Describe(engine::Describer<CarBehavior>& d);

 private:
  void neutral(float dt);
  void gas(float dt);
  void brake(float dt);
  void steerStep(float dt, float side);  // side +1 left, -1 right
  void straighten(float dt);
  void skidAtFullLock();
  static void SetRate(const engine::Ref<engine::ParticleSystem>& emitter, float rate);

  engine::Ref<engine::Rigidbody2D> Car_Body;
  engine::Ref<engine::GameObject> Camera;
  float speed_ = 0.0f;
  float gas_pedal = 0.0f;
  float cursteer = 0.0f;
  bool invesion = false;
  bool goleftHmm_ = false, gorightHmm_ = false;
  engine::Ref<engine::ParticleSystem> sledLB, sledRB, sledLF, sledRF;
  bool toldPower3_ = false;
};

}  // namespace game
