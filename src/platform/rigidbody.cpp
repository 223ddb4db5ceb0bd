/*
 * Keeps the game-side state of a rigid body and passes it to the physics world, which holds the
 * Bullet body behind proxy_. Enabling registers the component with that world; while a Bullet body
 * exists, velocities are read from and written to it, otherwise to the stored copies. Forces and
 * move targets are collected here for the next step, and dirty flags mark settings or shape data
 * that the world must pick up. Bad numbers are refused before any state changes.
 */
#include "platform/rigidbody.h"

#include <cmath>

#include "platform/physics_internal.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody);
ENGINE_REGISTER_COMPONENT(ConstantForce);

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
// Null when there is no engine or it has no Physics service. Enabling then does nothing, so the
// component works from its own fields.
physics_detail::PhysicsWorld* CurrentWorld() {
  if (!Engine::exists()) return nullptr;
  Physics* p = Engine::current().service<Physics>();
  return p ? &p->impl() : nullptr;
}
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Zeroes the frozen axes of v. The rotation bits lie three places above the position bits, so one
// set of tests serves both: for y, 4 << 0 is FreezePositionY (4) and 4 << 3 is FreezeRotationY
// (32).
Vector3 Mask(Vector3 v, RigidbodyConstraints c, bool rotation) {
  int shift = rotation ? 3 : 0;
  if (Has(c, static_cast<RigidbodyConstraints>(2 << shift))) v.x = 0;
  if (Has(c, static_cast<RigidbodyConstraints>(4 << shift))) v.y = 0;
  if (Has(c, static_cast<RigidbodyConstraints>(8 << shift))) v.z = 0;
  return v;
}
}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  // Uses the world recorded in the proxy, not CurrentWorld(), so removal does not depend on
  // looking up the engine.
  if (proxy_) proxy_->world->removeBody(*this);
}

void Rigidbody::OnEnable() {
  if (auto* w = CurrentWorld()) w->addBody(*this);
}

void Rigidbody::OnDisable() {
  // Forces given before the body leaves do not wait for its return.
  dropForces();
  if (proxy_) proxy_->world->removeBody(*this);
}

// Returns true when the value must be rejected, so callers can leave at once. Without an engine
// the rejection still holds but nothing is logged. Vector and quaternion setters do their own test
// and call this with NAN and false just for the message.
bool Rigidbody::refuse(float v, bool ok, const char* what) {
  if (ok) return false;
  if (Engine::exists())
    Engine::current().log().error(std::string("physics: ") + what + " " + FormatFloat(v) + " refused for " + describe());
  return true;
}

void Rigidbody::setMass(float m) {
  // The finite test matters for infinity, which would pass m > 0. An unchanged mass returns before
  // raising settingsDirty_.
  if (refuse(m, std::isfinite(m) && m > 0, "mass (it must be above 0)") || m == mass_) return;
  mass_ = m;
  settingsDirty_ = true;
}

void Rigidbody::setDrag(float d) {
  if (refuse(d, std::isfinite(d) && d >= 0, "drag (it must be 0 or more)")) return;
  drag_ = d;
}

void Rigidbody::setAngularDrag(float d) {
  if (refuse(d, std::isfinite(d) && d >= 0, "angular drag (it must be 0 or more)")) return;
  angularDrag_ = d;
}

void Rigidbody::setUseGravity(bool on) {
  useGravity_ = on;
  // A sleeping body would hang in place when gravity comes back, so it is woken here.
  if (on && proxy_ && proxy_->body && !isKinematic_) proxy_->body->activate(true);
}

void Rigidbody::setIsKinematic(bool on) {
  if (on == isKinematic_) return;
  isKinematic_ = on;
  dropMotion();
  settingsDirty_ = true;
}

void Rigidbody::dropForces() {
  force_ = acceleration_ = impulse_ = velocityChange_ = Vector3{};
  torque_ = angularAcceleration_ = angularImpulse_ = angularVelocityChange_ = Vector3{};
  pendingForces_ = false;
}

bool Rigidbody::takesForces() const { return !isKinematic_ && gameObject()->activeInHierarchy(); }

// Clears the stored velocities as well as Bullet's, so no old motion returns whether or not the
// body is in the world. Pending MovePosition and MoveRotation targets are left alone.
void Rigidbody::dropMotion() {
  storedVelocity_ = storedAngularVelocity_ = Vector3{};
  dropForces();
  if (proxy_ && proxy_->body) {
    proxy_->body->setLinearVelocity(btVector3(0, 0, 0));
    proxy_->body->setAngularVelocity(btVector3(0, 0, 0));
    proxy_->body->clearForces();
  }
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
  if (c == constraints_) return;
  constraints_ = c;
  settingsDirty_ = true;
}

void Rigidbody::setFreezeRotation(bool on) {
  // Clears the three rotation bits first so the position bits survive. With FreezePositionX and
  // FreezeRotationX set (18), turning it on gives 2 | 112 = 114 and turning it off gives 2.
  int bits = static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
  if (on) bits |= static_cast<int>(RigidbodyConstraints::FreezeRotation);
  setConstraints(static_cast<RigidbodyConstraints>(bits));
}

void Rigidbody::setMaxAngularVelocity(float w) {
  if (refuse(w, std::isfinite(w) && w >= 0, "maximum angular velocity (it must be 0 or more)")) return;
  maxAngularVelocity_ = w;
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode m) {
  if (m == collisionDetection_) return;
  collisionDetection_ = m;
  settingsDirty_ = true;
}

// Without a custom centre, the value is derived from the body's local frame, whose origin is
// divided by the object's scale to return to local units: an origin x of 1 under a scale of 2
// gives 0.5. An axis scaled to nearly zero gives 0 instead of dividing by it.
Vector3 Rigidbody::centerOfMass() const {
  if (customCenterOfMass_) return centerOfMass_;
  if (!proxy_ || !proxy_->body) return {};
  Vector3 s = transform()->lossyScale();
  Vector3 o = FromBt(proxy_->localFrame.getOrigin());
  auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
  return {div(o.x, s.x), div(o.y, s.y), div(o.z, s.z)};
}

void Rigidbody::setCenterOfMass(Vector3 local) {
  if (!Finite(local)) {
    refuse(NAN, false, "centre of mass");
    return;
  }
  // The flag is tested too, because setting a value equal to the stored one must still switch from
  // the computed centre to a fixed one.
  if (customCenterOfMass_ && local == centerOfMass_) return;
  customCenterOfMass_ = true;
  centerOfMass_ = local;
  // Marks the shape for the world to update; proxy_->localFrame is not changed by this call.
  if (proxy_) proxy_->shapeDirty = true;
}

void Rigidbody::ResetCenterOfMass() {
  if (!customCenterOfMass_) return;
  customCenterOfMass_ = false;
  if (proxy_) proxy_->shapeDirty = true;
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (proxy_ && proxy_->body)
    return FromBt((physics_detail::PoseOf(*transform()) * proxy_->localFrame).getOrigin());
  // With no Bullet body there is no computed centre, so the object's origin stands in unless a
  // custom one is set.
  return transform()->TransformPoint(customCenterOfMass_ ? centerOfMass_ : Vector3{});
}

Vector3 Rigidbody::velocity() const {
  if (proxy_ && proxy_->body) return FromBt(proxy_->body->getLinearVelocity());
  return storedVelocity_;
}

void Rigidbody::setVelocity(Vector3 v) {
  if (!Finite(v)) {
    refuse(NAN, false, "velocity");
    return;
  }
  if (isKinematic_) return;
  // Frozen axes are removed before the value is stored or sent, so velocity() does not report
  // motion along them right after this call.
  v = Mask(v, constraints_, false);
  if (proxy_ && proxy_->body) {
    proxy_->body->setLinearVelocity(ToBt(v));
    // Bullet does not move a sleeping body, so a non-zero velocity must wake it. Setting zero
    // leaves a sleeper asleep.
    if (!(v == Vector3::zero())) proxy_->body->activate(true);
  } else {
    storedVelocity_ = v;
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (proxy_ && proxy_->body) return FromBt(proxy_->body->getAngularVelocity());
  return storedAngularVelocity_;
}

void Rigidbody::setAngularVelocity(Vector3 w) {
  if (!Finite(w)) {
    refuse(NAN, false, "angular velocity");
    return;
  }
  if (isKinematic_) return;
  // Same path as setVelocity, but masked with the rotation bits.
  w = Mask(w, constraints_, true);
  if (proxy_ && proxy_->body) {
    proxy_->body->setAngularVelocity(ToBt(w));
    if (!(w == Vector3::zero())) proxy_->body->activate(true);
  } else {
    storedAngularVelocity_ = w;
  }
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  // Linear velocity plus spin cross the arm from the centre of mass. A body at rest but spinning
  // at (0, 2, 0) gives (0, 0, -2) at a point one unit along x from the centre.
  return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::setPosition(Vector3 p) {
  if (!Finite(p)) {
    refuse(NAN, false, "position");
    return;
  }
  // Writes just the transform; the physics world takes the new pose over at its next step.
  transform()->setPosition(p);
}

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::setRotation(Quaternion q) {
  if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) {
    refuse(NAN, false, "rotation");
    return;
  }
  transform()->setRotation(q);
}

void Rigidbody::MovePosition(Vector3 p) {
  if (!Finite(p)) {
    refuse(NAN, false, "MovePosition target");
    return;
  }
  // Stores the target without touching the transform, so position() still gives the old pose until
  // the step runs.
  movePosition_ = p;
  movePositionPending_ = true;
}

void Rigidbody::MoveRotation(Quaternion q) {
  if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) {
    refuse(NAN, false, "MoveRotation target");
    return;
  }
  moveRotation_ = q.normalized();
  moveRotationPending_ = true;
}

// Sums are kept apart by mode because mass and step length are applied later, in the step. With
// mass 2 and a 0.02 s step, a Force of 10 adds 10 / 2 * 0.02 = 0.1 to the speed before drag, while
// an Impulse of 10 adds 5.
void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
  if (!Finite(f)) {
    refuse(NAN, false, "force");
    return;
  }
  if (!takesForces()) return;
  switch (mode) {
    case ForceMode::Force: force_ += f; break;
    case ForceMode::Acceleration: acceleration_ += f; break;
    case ForceMode::Impulse: impulse_ += f; break;
    case ForceMode::VelocityChange: velocityChange_ += f; break;
  }
  pendingForces_ = true;
}

// The turn into world axes uses the rotation at the time of the call; rotating the object
// afterwards does not redirect the force.
void Rigidbody::AddRelativeForce(Vector3 f, ForceMode mode) { AddForce(transform()->rotation() * f, mode); }

void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
  if (!Finite(t)) {
    refuse(NAN, false, "torque");
    return;
  }
  if (!takesForces()) return;
  switch (mode) {
    case ForceMode::Force: torque_ += t; break;
    case ForceMode::Acceleration: angularAcceleration_ += t; break;
    case ForceMode::Impulse: angularImpulse_ += t; break;
    case ForceMode::VelocityChange: angularVelocityChange_ += t; break;
  }
  pendingForces_ = true;
}

void Rigidbody::AddRelativeTorque(Vector3 t, ForceMode mode) { AddTorque(transform()->rotation() * t, mode); }

void Rigidbody::AddForceAtPosition(Vector3 f, Vector3 worldPoint, ForceMode mode) {
  // Both inputs are checked before either half is added, so a bad point cannot leave the push
  // without its turn.
  if (!Finite(f) || !Finite(worldPoint)) {
    refuse(NAN, false, "force at a position");
    return;
  }
  AddForce(f, mode);
  // The torque is arm cross force, in the same mode as the push. A force of (0, 0, 10) applied one
  // unit along x from the centre gives (0, -10, 0); applied at the centre it gives none.
  AddTorque(Vector3::Cross(worldPoint - worldCenterOfMass(), f), mode);
}

void Rigidbody::Sleep() {
  if (!proxy_ || !proxy_->body || isKinematic_) return;
  btRigidBody& b = *proxy_->body;
  // Velocities are cleared before sleeping so that waking does not resume the old motion.
  b.setLinearVelocity(btVector3(0, 0, 0));
  b.setAngularVelocity(btVector3(0, 0, 0));
  b.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (proxy_ && proxy_->body && !isKinematic_) proxy_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  // A body outside the physics world counts as not sleeping.
  return proxy_ && proxy_->body && proxy_->body->getActivationState() == ISLAND_SLEEPING;
}

// ---- ConstantForce ----

ConstantForce::~ConstantForce() {
  // A null world_ means there is no registration to undo, as when enabling found no physics world.
  if (world_) world_->removeConstantForce(*this);
}

void ConstantForce::OnEnable() {
  if (auto* w = CurrentWorld()) w->addConstantForce(*this);
}

void ConstantForce::OnDisable() {
  if (world_) world_->removeConstantForce(*this);
}

}  // namespace engine
