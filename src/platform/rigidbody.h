// Rigid bodies and the constant-force component.
//
// A Rigidbody puts its object (and the colliders on it and below it that have no nearer body) under
// the physics: each fixed step (0.02 s of scaled time) the physics world
//   1. takes over what game code did to transforms since the last step (a moved dynamic body is
//      teleported and keeps its velocity; a moved kinematic body is placed there),
//   2. applies the pending MovePosition/MoveRotation,
//   3. adds the forces of the step and gravity to the velocities, then the drag law:
//          v <- (v + a * dt) / (1 + drag * dt)        w <- (w + alpha * dt) / (1 + angularDrag * dt)
//      where a and alpha sum the accelerations of the step (gravity when used, Force / mass,
//      Acceleration as given); Impulse / mass and VelocityChange are added to v (and w) as they
//      are, before the division; then w is clamped to maxAngularVelocity,
//   4. runs one Bullet step (contacts, joints, positions),
//   5. writes the bodies back into their transforms and delivers the contact callbacks.
//
// Forces: everything added between two steps (from FixedUpdate, Update, contact callbacks, button
// taps, routines) acts on exactly the next step, once, and adds up. A kinematic body ignores
// forces and velocity changes; it moves only by MovePosition/MoveRotation or by its transform.
// A body whose object is inactive takes no forces either: what is added then is dropped, and what
// was pending when the object went is dropped with it.
// Switching isKinematic either way drops all motion (velocities and pending forces).
//
// Axes: world axes, y up; rotations and angular velocities (radians per second) follow the
// engine's Quaternion maths.
#pragma once

#include <cstdint>

#include "platform/game_object.h"

namespace engine {

namespace physics_detail {
struct BodyProxy;
class PhysicsWorld;
}  // namespace physics_detail

enum class ForceMode {
  Force,           // mass-dependent, over the step (N)
  Acceleration,    // mass-independent, over the step (m/s^2)
  Impulse,         // mass-dependent, at once (N*s)
  VelocityChange,  // mass-independent, at once (m/s)
};

// Freezing of world axes (position and rotation), combined as bits.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool Has(RigidbodyConstraints set, RigidbodyConstraints bits) {
  return (static_cast<int>(set) & static_cast<int>(bits)) == static_cast<int>(bits);
}

// Kept for game code; a headless run has no render frames between steps, so the transform is
// always the simulated pose.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// Anything but Discrete turns on Bullet's swept-sphere test for fast bodies (balls).
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

class Rigidbody final : public Component {
  ENGINE_COMPONENT(Rigidbody)
 public:
  Rigidbody();
  ~Rigidbody() override;

  // ---- settings (refused with a log line when not finite or out of range) ----
  float mass() const { return mass_; }
  void setMass(float m);  // > 0
  float drag() const { return drag_; }
  void setDrag(float d);  // >= 0
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);  // >= 0
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool on);
  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints c);
  bool freezeRotation() const { return Has(constraints_, RigidbodyConstraints::FreezeRotation); }
  void setFreezeRotation(bool on);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float w);  // >= 0, radians per second (default 7)
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void setInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetection_; }
  void setCollisionDetectionMode(CollisionDetectionMode m);
  // Centre of mass in the object's local space (scaled with it). By default it is worked out from
  // the colliders (volume-weighted); setting it fixes it until ResetCenterOfMass.
  Vector3 centerOfMass() const;
  void setCenterOfMass(Vector3 local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;

  // ---- motion ----
  Vector3 velocity() const;
  void setVelocity(Vector3 v);  // at once (ignored while kinematic)
  Vector3 angularVelocity() const;
  void setAngularVelocity(Vector3 w);
  // Velocity of a world point moving with the body.
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  // The body's pose (its object's world pose). Setting it teleports the body and its transform.
  Vector3 position() const;
  void setPosition(Vector3 p);
  Quaternion rotation() const;
  void setRotation(Quaternion q);
  // Moves the body at the next step: a kinematic body sweeps there (pushing what it meets); a
  // dynamic one is placed there and keeps its velocity. The last call before a step wins.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);

  void AddForce(Vector3 f, ForceMode mode = ForceMode::Force);
  void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce({x, y, z}, mode); }
  void AddRelativeForce(Vector3 f, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 t, ForceMode mode = ForceMode::Force);
  void AddTorque(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddTorque({x, y, z}, mode); }
  void AddRelativeTorque(Vector3 t, ForceMode mode = ForceMode::Force);
  // The force at a world point: also turns the body about its centre of mass.
  void AddForceAtPosition(Vector3 f, Vector3 worldPoint, ForceMode mode = ForceMode::Force);

  // A sleeping body does not move until something wakes it (a force, a velocity, a contact, a
  // joint limit change, WakeUp).
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Describer<Rigidbody>& d) {
    d.field("mass", &Rigidbody::mass_)
        .field("drag", &Rigidbody::drag_)
        .field("angularDrag", &Rigidbody::angularDrag_)
        .field("useGravity", &Rigidbody::useGravity_)
        .field("isKinematic", &Rigidbody::isKinematic_)
        .field("constraints", &Rigidbody::constraints_)
        .field("maxAngularVelocity", &Rigidbody::maxAngularVelocity_)
        .field("interpolation", &Rigidbody::interpolation_)
        .field("collisionDetectionMode", &Rigidbody::collisionDetection_)
        .field("customCenterOfMass", &Rigidbody::customCenterOfMass_)
        .field("centerOfMass", &Rigidbody::centerOfMass_);
  }

 private:
  friend class physics_detail::PhysicsWorld;
  bool refuse(float v, bool ok, const char* what);
  void dropMotion();
  void dropForces();
  // Forces count only on a dynamic body whose object is active: what is added to a kinematic or
  // inactive body is dropped, not kept for later.
  bool takesForces() const;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  float maxAngularVelocity_ = 7.0f;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
  bool customCenterOfMass_ = false;
  Vector3 centerOfMass_;
  // Velocities while the body is not in the physics world (kept across disable and enable; a
  // clone starts at rest).
  Vector3 storedVelocity_;
  Vector3 storedAngularVelocity_;

  // What the next step applies (world space).
  Vector3 force_, acceleration_, impulse_, velocityChange_;
  Vector3 torque_, angularAcceleration_, angularImpulse_, angularVelocityChange_;
  bool pendingForces_ = false;
  bool movePositionPending_ = false, moveRotationPending_ = false;
  Vector3 movePosition_;
  Quaternion moveRotation_;
  bool settingsDirty_ = true;  // mass, constraints, detection mode... to hand to Bullet

  physics_detail::BodyProxy* proxy_ = nullptr;
};

// Adds its forces to the Rigidbody on its object at every physics step while enabled, in force
// mode (world and body axes).
class ConstantForce final : public Component {
  ENGINE_COMPONENT(ConstantForce)
 public:
  Vector3 force;
  Vector3 relativeForce;
  Vector3 torque;
  Vector3 relativeTorque;
  ~ConstantForce() override;
  void OnEnable() override;
  void OnDisable() override;
  static void Describe(Describer<ConstantForce>& d) {
    d.field("force", &ConstantForce::force)
        .field("relativeForce", &ConstantForce::relativeForce)
        .field("torque", &ConstantForce::torque)
        .field("relativeTorque", &ConstantForce::relativeTorque);
  }

 private:
  friend class physics_detail::PhysicsWorld;
  physics_detail::PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
