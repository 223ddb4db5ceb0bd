#include "platform/joints.h"

#include "platform/physics_internal.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(FixedJoint);
ENGINE_REGISTER_COMPONENT(HingeJoint);
ENGINE_REGISTER_COMPONENT(SpringJoint);
ENGINE_REGISTER_COMPONENT(CharacterJoint);
ENGINE_REGISTER_COMPONENT(ConfigurableJoint);

namespace {
physics_detail::PhysicsWorld* CurrentWorld() {
  if (!Engine::exists()) return nullptr;
  Physics* p = Engine::current().service<Physics>();
  return p ? &p->impl() : nullptr;
}
}  // namespace

std::string FieldTraits<SoftJointLimit>::dump(const SoftJointLimit& v) {
  return "(limit " + FormatFloat(v.limit) + ", bounciness " + FormatFloat(v.bounciness) + ")";
}
std::string FieldTraits<SoftJointLimitSpring>::dump(const SoftJointLimitSpring& v) {
  return "(spring " + FormatFloat(v.spring) + ", damper " + FormatFloat(v.damper) + ")";
}
std::string FieldTraits<JointLimits>::dump(const JointLimits& v) {
  return "(min " + FormatFloat(v.min) + ", max " + FormatFloat(v.max) + ", bounciness " + FormatFloat(v.bounciness) + ")";
}
std::string FieldTraits<JointMotor>::dump(const JointMotor& v) {
  return "(targetVelocity " + FormatFloat(v.targetVelocity) + ", force " + FormatFloat(v.force) +
         (v.freeSpin ? ", free spin)" : ")");
}
std::string FieldTraits<JointSpring>::dump(const JointSpring& v) {
  return "(spring " + FormatFloat(v.spring) + ", damper " + FormatFloat(v.damper) + ", targetPosition " +
         FormatFloat(v.targetPosition) + ")";
}

Joint::~Joint() {
  if (proxy_) proxy_->world->removeJoint(*this);
}

void Joint::OnEnable() {
  if (auto* w = CurrentWorld()) w->addJoint(*this);
}

void Joint::OnDisable() {
  if (proxy_) proxy_->world->removeJoint(*this);
}

Vector3 Joint::worldAnchor() const { return transform()->TransformPoint(anchor); }

float HingeJoint::angle() const { return proxy_ ? proxy_->world->hingeAngle(*this, false) : 0.0f; }
float HingeJoint::velocity() const { return proxy_ ? proxy_->world->hingeAngle(*this, true) : 0.0f; }
float CharacterJoint::twistAngle() const { return proxy_ ? proxy_->world->hingeAngle(*this, false) : 0.0f; }

}  // namespace engine
