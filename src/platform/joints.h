// Joints between a body and another body (or the world).
//
// A joint sits on an object that has a Rigidbody and holds that body to `connectedBody` (empty: to
// a fixed point of the world). The joint frame is at `anchor` (local space of the joint's object)
// with its first axis along `axis`; the rest pose is the two bodies' relative pose when the joint
// first goes into the world. Angles are those of the joint's own body relative to the connected
// body (or the world), in degrees. With `autoConfigureConnectedAnchor` the connected anchor is
// worked out when the joint goes into the world (and written into `connectedAnchor`).
//
// Every field can change at run time; limits, motors and springs are read again at every physics
// step, and a changed limit wakes both bodies. A joint breaks when the force or torque it needs in
// a step exceeds breakForce/breakTorque: it is then destroyed (logged as info).
//
// Bullet's generic six-degree joint carries fixed, hinge, character and configurable joints; the
// spring joint is a force the physics adds itself each step:
//   F = spring * stretch + damper * (rate of stretch), along the line between the anchors,
// where stretch is how far the anchors' distance lies outside [minDistance, maxDistance] (0
// inside, so no damping there either).
#pragma once

#include <cmath>
#include <string>

#include "platform/game_object.h"
#include "platform/rigidbody.h"

namespace engine {

namespace physics_detail {
struct JointProxy;
class PhysicsWorld;
}  // namespace physics_detail

// A soft limit: `limit` in degrees (metres for a linear limit); `bounciness` 0..1.
struct SoftJointLimit {
  float limit = 0;
  float bounciness = 0;
  float contactDistance = 0;  // kept for game code
  bool operator==(const SoftJointLimit&) const = default;
};
// Kept for game code: Bullet's limits are hard.
struct SoftJointLimitSpring {
  float spring = 0;
  float damper = 0;
  bool operator==(const SoftJointLimitSpring&) const = default;
};
struct JointLimits {
  float min = 0;  // degrees
  float max = 0;
  float bounciness = 0;
  bool operator==(const JointLimits&) const = default;
};
struct JointMotor {
  float targetVelocity = 0;  // degrees per second
  float force = 0;           // the most torque the motor may use
  bool freeSpin = false;     // kept for game code
  bool operator==(const JointMotor&) const = default;
};
struct JointSpring {
  float spring = 0;
  float damper = 0;
  float targetPosition = 0;  // degrees
  bool operator==(const JointSpring&) const = default;
};
enum class ConfigurableJointMotion { Locked, Limited, Free };

template <>
struct FieldTraits<SoftJointLimit> {
  static void copy(SoftJointLimit& d, const SoftJointLimit& s, const RefRemap&) { d = s; }
  static std::string dump(const SoftJointLimit& v);
};
template <>
struct FieldTraits<SoftJointLimitSpring> {
  static void copy(SoftJointLimitSpring& d, const SoftJointLimitSpring& s, const RefRemap&) { d = s; }
  static std::string dump(const SoftJointLimitSpring& v);
};
template <>
struct FieldTraits<JointLimits> {
  static void copy(JointLimits& d, const JointLimits& s, const RefRemap&) { d = s; }
  static std::string dump(const JointLimits& v);
};
template <>
struct FieldTraits<JointMotor> {
  static void copy(JointMotor& d, const JointMotor& s, const RefRemap&) { d = s; }
  static std::string dump(const JointMotor& v);
};
template <>
struct FieldTraits<JointSpring> {
  static void copy(JointSpring& d, const JointSpring& s, const RefRemap&) { d = s; }
  static std::string dump(const JointSpring& v);
};

class Joint : public Component {
 public:
  enum class Kind { Fixed, Hinge, Spring, Character, Configurable };

  Ref<Rigidbody> connectedBody;
  Vector3 anchor;
  Vector3 axis = Vector3::right();
  bool autoConfigureConnectedAnchor = true;
  Vector3 connectedAnchor;
  float breakForce = INFINITY;
  float breakTorque = INFINITY;
  bool enableCollision = false;  // whether the two bodies still collide with each other

  ~Joint() override;
  virtual Kind kind() const = 0;
  // The world position of the anchor.
  Vector3 worldAnchor() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Joint() = default;
  // The secondary axis of the joint frame (local space); hinge and fixed joints pick one.
  virtual Vector3 secondaryAxisOf() const { return Vector3::up(); }
  template <class J>
  static void DescribeBase(Describer<J>& d) {
    d.field("connectedBody", &J::connectedBody)
        .field("anchor", &J::anchor)
        .field("axis", &J::axis)
        .field("autoConfigureConnectedAnchor", &J::autoConfigureConnectedAnchor)
        .field("connectedAnchor", &J::connectedAnchor)
        .field("breakForce", &J::breakForce)
        .field("breakTorque", &J::breakTorque)
        .field("enableCollision", &J::enableCollision);
  }

 protected:
  physics_detail::JointProxy* proxy_ = nullptr;

 private:
  friend class physics_detail::PhysicsWorld;
};

// Holds the two bodies in their relative pose.
class FixedJoint final : public Joint {
  ENGINE_COMPONENT(FixedJoint)
 public:
  Kind kind() const override { return Kind::Fixed; }
  static void Describe(Describer<FixedJoint>& d) { DescribeBase(d); }
};

// Turns about `axis` only; optionally limited, driven by a motor, or pulled by a spring.
class HingeJoint final : public Joint {
  ENGINE_COMPONENT(HingeJoint)
 public:
  bool useMotor = false;
  JointMotor motor;
  bool useLimits = false;
  JointLimits limits;
  bool useSpring = false;
  JointSpring spring;
  Kind kind() const override { return Kind::Hinge; }
  // The current angle about the axis (degrees) and its rate (degrees per second).
  float angle() const;
  float velocity() const;
  static void Describe(Describer<HingeJoint>& d) {
    DescribeBase(d);
    d.field("useMotor", &HingeJoint::useMotor)
        .field("motor", &HingeJoint::motor)
        .field("useLimits", &HingeJoint::useLimits)
        .field("limits", &HingeJoint::limits)
        .field("useSpring", &HingeJoint::useSpring)
        .field("spring", &HingeJoint::spring);
  }
};

// Pulls the anchors together (see the law at the top); rotation stays free.
class SpringJoint final : public Joint {
  ENGINE_COMPONENT(SpringJoint)
 public:
  float spring = 10;
  float damper = 0.2f;
  float minDistance = 0;
  float maxDistance = 0;
  float tolerance = 0.025f;  // kept for game code
  Kind kind() const override { return Kind::Spring; }
  static void Describe(Describer<SpringJoint>& d) {
    DescribeBase(d);
    d.field("spring", &SpringJoint::spring)
        .field("damper", &SpringJoint::damper)
        .field("minDistance", &SpringJoint::minDistance)
        .field("maxDistance", &SpringJoint::maxDistance)
        .field("tolerance", &SpringJoint::tolerance);
  }
};

// A ragdoll joint: twist about `axis` between lowTwistLimit and highTwistLimit; swing about
// `swingAxis` up to swing1Limit and about the third axis up to swing2Limit (each swing limit is
// at most 89 degrees in Bullet's joint). No linear motion.
class CharacterJoint final : public Joint {
  ENGINE_COMPONENT(CharacterJoint)
 public:
  Vector3 swingAxis = Vector3::up();
  SoftJointLimit lowTwistLimit{-20};
  SoftJointLimit highTwistLimit{70};
  SoftJointLimit swing1Limit{40};
  SoftJointLimit swing2Limit{40};
  SoftJointLimitSpring twistLimitSpring;
  SoftJointLimitSpring swingLimitSpring;
  Kind kind() const override { return Kind::Character; }
  // The current twist angle (degrees).
  float twistAngle() const;
  static void Describe(Describer<CharacterJoint>& d) {
    DescribeBase(d);
    d.field("swingAxis", &CharacterJoint::swingAxis)
        .field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .field("swing1Limit", &CharacterJoint::swing1Limit)
        .field("swing2Limit", &CharacterJoint::swing2Limit)
        .field("twistLimitSpring", &CharacterJoint::twistLimitSpring)
        .field("swingLimitSpring", &CharacterJoint::swingLimitSpring);
  }

 protected:
  Vector3 secondaryAxisOf() const override { return swingAxis; }
};

// Each linear and angular axis of the joint frame (axis, secondaryAxis, their cross product) is
// locked, limited or free. The angular x range is [lowAngularXLimit, highAngularXLimit]; y and z
// are symmetric (+-angularYLimit, at most 89 degrees; +-angularZLimit); linear limits are
// +-linearLimit.limit metres on every limited axis.
class ConfigurableJoint final : public Joint {
  ENGINE_COMPONENT(ConfigurableJoint)
 public:
  Vector3 secondaryAxis = Vector3::up();
  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
  SoftJointLimit linearLimit;
  SoftJointLimit lowAngularXLimit;
  SoftJointLimit highAngularXLimit;
  SoftJointLimit angularYLimit;
  SoftJointLimit angularZLimit;
  Kind kind() const override { return Kind::Configurable; }
  static void Describe(Describer<ConfigurableJoint>& d) {
    DescribeBase(d);
    d.field("secondaryAxis", &ConfigurableJoint::secondaryAxis)
        .field("xMotion", &ConfigurableJoint::xMotion)
        .field("yMotion", &ConfigurableJoint::yMotion)
        .field("zMotion", &ConfigurableJoint::zMotion)
        .field("angularXMotion", &ConfigurableJoint::angularXMotion)
        .field("angularYMotion", &ConfigurableJoint::angularYMotion)
        .field("angularZMotion", &ConfigurableJoint::angularZMotion)
        .field("linearLimit", &ConfigurableJoint::linearLimit)
        .field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit)
        .field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit)
        .field("angularYLimit", &ConfigurableJoint::angularYLimit)
        .field("angularZLimit", &ConfigurableJoint::angularZLimit);
  }

 protected:
  Vector3 secondaryAxisOf() const override { return secondaryAxis; }
};

}  // namespace engine
