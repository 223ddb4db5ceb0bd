// The physics world: joints, their Bullet constraints, limits and breaking.
#include "platform/physics.h"

#include "platform/physics_internal.h"

namespace engine::physics_detail {

// Registering a joint twice is harmless, since an existing proxy ends the call. The constraint is
// not made here: syncJoints builds it once the bodies it needs are in the world. The world owns
// the proxy through joints_, while the joint holds a plain pointer to it.
void PhysicsWorld::addJoint(Joint& j) {
  if (j.proxy_) return;
  auto p = std::make_unique<JointProxy>();
  p->world = this;
  p->joint = &j;
  p->id = j.id();
  p->serial = ++g_serial;
  // The raw pointer is taken before the move below empties p; moving the unique_ptr does not
  // change the proxy's address.
  j.proxy_ = p.get();
  joints_.push_back(std::move(p));
}

void PhysicsWorld::removeJoint(Joint& j) {
  JointProxy* p = j.proxy_;
  if (!p) return;
  // The constraint has to leave the Bullet world before the erase below frees its proxy, or the
  // world would keep a dangling pointer.
  tearDownJoint(*p);
  j.proxy_ = nullptr;
  auto it = std::find_if(joints_.begin(), joints_.end(), [&](const auto& u) { return u.get() == p; });
  if (it != joints_.end()) joints_.erase(it);
}

// Turns collision between two bodies off or on again. Bullet keeps the ignore list on each object
// separately, so both directions are set. Bodies that have no broadphase handle yet get their
// lists changed and nothing more.
void PhysicsWorld::setIgnore(btRigidBody* a, btRigidBody* b, bool ignore) {
  if (!a || !b) return;
  a->setIgnoreCollisionCheck(b, ignore);
  b->setIgnoreCollisionCheck(a, ignore);
  btBroadphaseProxy* pa = a->getBroadphaseHandle();
  btBroadphaseProxy* pb = b->getBroadphaseHandle();
  if (!pa || !pb) return;
  if (ignore) {
    // Drop the pair and its contact points at once.
    world_->getPairCache()->removeOverlappingPair(pa, pb, dispatcher_);
  } else if (a->checkCollideWith(b) && b->checkCollideWith(a) &&
             TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax) &&
             !world_->getPairCache()->findPair(pa, pb)) {
    // Ignoring took the pair out of the cache, and two boxes that went on overlapping need not be
    // reported as a new pair. It is therefore put back by hand, unless the bodies still refuse
    // each other, their boxes are apart or the pair is already there.
    world_->getPairCache()->addOverlappingPair(pa, pb);
  }
}

// Undoes what buildJoint made and does nothing to a joint that is not built. Both bodies must
// still be alive, because removing the constraint and lifting the ignore reach into them. The
// configured flag, the rest rotation and the built values stay, so that a rebuild can keep the old
// rest pose.
void PhysicsWorld::tearDownJoint(JointProxy& j) {
  if (j.constraint) {
    world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
  }
  if (j.ignoredA) setIgnore(j.ignoredA, j.ignoredB, false);
  j.ignoredA = j.ignoredB = nullptr;
  j.own = j.conn = nullptr;
  j.built = false;
  j.limitsApplied = false;
}

// Builds the joint from scratch; a null conn ties it to the world. The caller must have checked
// that own, and conn if given, have a Bullet body. The constraint is made without its limits,
// which applyJointLimits sets afterwards.
void PhysicsWorld::buildJoint(JointProxy& j, BodyProxy* own, BodyProxy* conn) {
  tearDownJoint(j);
  Joint& jt = *j.joint;
  Transform* ot = jt.transform();
  Transform* ct = conn ? conn->rb->transform() : nullptr;
  Vector3 secondary = jt.secondaryAxisOf();
  // Tells a changed setup from a body that was merely made anew. Only the former measures the rest
  // pose again: a hinge standing at 30 degrees when its body is rebuilt must still read 30, not
  // start again from 0.
  bool reconfigure = !j.configured || jt.connectedBody.id() != j.builtConnectedId || !Same(jt.anchor, j.builtAnchor) ||
                     !Same(jt.axis, j.builtAxis) || !Same(secondary, j.builtSecondary) ||
                     jt.autoConfigureConnectedAnchor != j.builtAuto;
  // Returning here leaves the joint unbuilt, so syncJoints tries again on its next pass and picks
  // up corrected values. The warned flag keeps those repeated tries from filling the log.
  if (!Finite(jt.anchor) || !Finite(jt.axis) || !Finite(secondary) || !Finite(jt.connectedAnchor)) {
    if (!j.warned) log_.error("physics: " + jt.describe() + " has an anchor or axis that is not finite; it does nothing");
    j.warned = true;
    return;
  }
  if (reconfigure) {
    Quaternion ownRotation = ot->rotation();
    // The own rotation as seen from the connected body. With the connected body turned 30 degrees
    // about y and the own one 50 about y, this is 20 about y.
    j.restRotation = ct ? (Quaternion::Inverse(ct->rotation()) * ownRotation).normalized() : ownRotation;
    if (jt.autoConfigureConnectedAnchor) {
      // Places the connected anchor where the own anchor is now, so the joint starts without a
      // pull. For unturned, unscaled objects at x = 2 and x = 5, an own anchor of x = 1 lies at
      // world x = 3 and becomes x = -2 on the connected one.
      Vector3 worldAnchor = ot->TransformPoint(jt.anchor);
      jt.connectedAnchor = ct ? ct->InverseTransformPoint(worldAnchor) : worldAnchor;
    }
    j.configured = true;
  }
  // syncJoints compares the joint with these values to find changes, so they are taken after the
  // connected anchor may have been rewritten above.
  j.builtAnchor = jt.anchor;
  j.builtAxis = jt.axis;
  j.builtSecondary = secondary;
  j.builtConnectedAnchor = jt.connectedAnchor;
  j.builtAuto = jt.autoConfigureConnectedAnchor;
  j.builtEnableCollision = jt.enableCollision;
  j.builtConnectedId = jt.connectedBody.id();

  if (jt.kind() != Joint::Kind::Spring) {
    Quaternion basis = BasisOf(jt.axis, secondary);
    // Both joint frames are worked out in world space and then brought into the space of their
    // Bullet body. In the rest pose the connected rotation times restRotation equals the own
    // rotation, so the two frames line up and all angles read zero.
    btTransform ownJoint = MakePose(ot->TransformPoint(jt.anchor), ot->rotation() * basis);
    btTransform connJoint = ct ? MakePose(ct->TransformPoint(jt.connectedAnchor), ct->rotation() * j.restRotation * basis)
                               : MakePose(jt.connectedAnchor, j.restRotation * basis);
    btTransform frameOwn = own->body->getWorldTransform().inverse() * ownJoint;
    btTransform frameConn = conn ? conn->body->getWorldTransform().inverse() * connJoint : connJoint;
    btRigidBody& other = conn ? *conn->body : btTypedConstraint::getFixedBody();
    // Bullet's angles turn the second frame back onto the first one; with the joint's own body
    // first they are those of the own body relative to the connected one (or the world).
    j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*own->body, other, frameOwn, frameConn, RO_XYZ);
    // Bullet has a single threshold, and it is an impulse: the smaller of the two limits times the
    // step time. A force of 500 and a torque of 200 with a step of 0.02 give 4. An infinite limit
    // leaves the constraint unbreakable.
    float breakAt = std::min(jt.breakForce, jt.breakTorque);
    if (std::isfinite(breakAt) && breakAt >= 0) j.constraint->setBreakingImpulseThreshold(breakAt * lastDt_);
    // False leaves collisions between the linked bodies alone; setIgnore below handles them, also
    // for a Spring, which has no constraint.
    world_->addConstraint(j.constraint.get(), false);
  }
  if (!jt.enableCollision && conn) {
    setIgnore(own->body.get(), conn->body.get(), true);
    j.ignoredA = own->body.get();
    j.ignoredB = conn->body.get();
  }
  j.own = own;
  j.conn = conn;
  // A body can be replaced behind the same proxy; the differing generation then makes syncJoints
  // rebuild.
  j.ownGeneration = own->generation;
  j.connGeneration = conn ? conn->generation : 0;
  j.built = true;
  j.limitsApplied = false;
  if (!own->rb->isKinematic()) own->body->activate(true);
  if (conn && !conn->rb->isKinematic()) conn->body->activate(true);
}

// Works out the wanted limits on each call but writes them only when they differ from those
// applied last, so an unchanged joint does not keep waking its bodies. A joint without a
// constraint, such as a Spring, is left at once.
void PhysicsWorld::applyJointLimits(JointProxy& j) {
  btGeneric6DofSpring2Constraint* c = j.constraint.get();
  if (!c) return;
  const Joint& jt = *j.joint;
  constexpr float kFreeLow = 1, kFreeHigh = -1;  // a low limit above the high one leaves the axis free
  // Two numbers per axis, low then high: axes 0 to 2 are linear, 3 to 5 angular. Equal limits of
  // zero lock an axis, so the cases below need to touch only what may move.
  std::array<float, 12> lim{};  // all locked
  std::array<float, 8> extra{};
  auto angular = [&](int axis, float lowDeg, float highDeg) {
    float lo = Rad(SafeDeg(lowDeg)), hi = Rad(SafeDeg(highDeg));
    // Limits given the wrong way round, such as 30 and -10, would otherwise mean a free axis;
    // swapped they allow -10 to 30.
    if (lo > hi) std::swap(lo, hi);
    lim[static_cast<std::size_t>(6 + axis * 2)] = lo;
    lim[static_cast<std::size_t>(7 + axis * 2)] = hi;
  };
  auto freeAxis = [&](int index) {
    lim[static_cast<std::size_t>(index * 2)] = kFreeLow;
    lim[static_cast<std::size_t>(index * 2 + 1)] = kFreeHigh;
  };
  switch (jt.kind()) {
    case Joint::Kind::Fixed:
    case Joint::Kind::Spring: break;
    case Joint::Kind::Hinge: {
      const auto& h = static_cast<const HingeJoint&>(jt);
      if (h.useLimits) angular(0, h.limits.min, h.limits.max);
      else freeAxis(3);
      // Slots 0 to 6 serve the hinge alone and are read in this order further down, with the
      // angles still in degrees. Slot 7, the bounce, is applied for the other kinds too.
      extra = {h.useMotor ? 1.0f : 0.0f, SafeDeg(h.motor.targetVelocity), NonNegative(h.motor.force),
               h.useSpring ? 1.0f : 0.0f, NonNegative(h.spring.spring), NonNegative(h.spring.damper),
               SafeDeg(h.spring.targetPosition), Unit(h.limits.bounciness)};
      break;
    }
    case Joint::Kind::Character: {
      const auto& k = static_cast<const CharacterJoint&>(jt);
      angular(0, k.lowTwistLimit.limit, k.highTwistLimit.limit);
      // The middle angle of an XYZ rotation is unique only within 90 degrees either way, and the
      // last within 180, so both stay just short of that. A swing1 limit of 120 becomes 89.
      float s1 = std::min(std::fabs(SafeDeg(k.swing1Limit.limit)), 89.0f);
      float s2 = std::min(std::fabs(SafeDeg(k.swing2Limit.limit)), 179.0f);
      angular(1, -s1, s1);
      angular(2, -s2, s2);
      extra[7] = Unit(k.highTwistLimit.bounciness);
      break;
    }
    case Joint::Kind::Configurable: {
      const auto& k = static_cast<const ConfigurableJoint&>(jt);
      float lin = NonNegative(k.linearLimit.limit);
      const ConfigurableJointMotion linear[3] = {k.xMotion, k.yMotion, k.zMotion};
      for (int i = 0; i < 3; ++i) {
        if (linear[i] == ConfigurableJointMotion::Free) freeAxis(i);
        else if (linear[i] == ConfigurableJointMotion::Limited) {
          lim[static_cast<std::size_t>(i * 2)] = -lin;
          lim[static_cast<std::size_t>(i * 2 + 1)] = lin;
        }
      }
      if (k.angularXMotion == ConfigurableJointMotion::Free) freeAxis(3);
      else if (k.angularXMotion == ConfigurableJointMotion::Limited)
        angular(0, k.lowAngularXLimit.limit, k.highAngularXLimit.limit);
      float ay = std::min(std::fabs(SafeDeg(k.angularYLimit.limit)), 89.0f);
      float az = std::min(std::fabs(SafeDeg(k.angularZLimit.limit)), 179.0f);
      if (k.angularYMotion == ConfigurableJointMotion::Free) freeAxis(4);
      else if (k.angularYMotion == ConfigurableJointMotion::Limited) angular(1, -ay, ay);
      if (k.angularZMotion == ConfigurableJointMotion::Free) freeAxis(5);
      else if (k.angularZMotion == ConfigurableJointMotion::Limited) angular(2, -az, az);
      extra[7] = Unit(k.highAngularXLimit.bounciness);
      break;
    }
  }
  if (j.limitsApplied && lim == j.appliedLimits && extra == j.appliedExtras) return;
  for (int i = 0; i < 6; ++i) c->setLimit(i, lim[static_cast<std::size_t>(i * 2)], lim[static_cast<std::size_t>(i * 2 + 1)]);
  if (jt.kind() == Joint::Kind::Hinge) {
    c->enableMotor(3, extra[0] != 0);
    c->setTargetVelocity(3, extra[1] * kDeg2Rad);
    c->setMaxMotorForce(3, extra[2]);
    c->enableSpring(3, extra[3] != 0);
    c->setStiffness(3, extra[4]);
    c->setDamping(3, extra[5]);
    c->setEquilibriumPoint(3, Rad(extra[6]));
  }
  c->setBounce(3, extra[7]);
  j.appliedLimits = lim;
  j.appliedExtras = extra;
  j.limitsApplied = true;
  // A changed limit wakes both bodies.
  if (j.own && !j.own->rb->isKinematic()) j.own->body->activate(true);
  if (j.conn && !j.conn->rb->isKinematic()) j.conn->body->activate(true);
}

// Brings the constraints in line with the joints' present settings. Changes of bodies, anchors or
// axes cost a rebuild; limits, motors and springs are updated in place.
void PhysicsWorld::syncJoints() {
  for (auto& jp : joints_) {
    JointProxy& j = *jp;
    if (j.broken) continue;
    Joint& jt = *j.joint;
    Rigidbody* ownRb = jt.GetComponent<Rigidbody>();
    Rigidbody* connRb = jt.connectedBody.get();
    if (!ownRb || ownRb == connRb) {
      if (!j.warned)
        log_.error("physics: " + jt.describe() +
                   (ownRb ? " is connected to its own body" : " needs a Rigidbody on its object") + "; it does nothing");
      j.warned = true;
      tearDownJoint(j);
      continue;
    }
    BodyProxy* own = ownRb->proxy_;
    BodyProxy* conn = connRb ? connRb->proxy_ : nullptr;
    if (!own || !own->body || (connRb && (!conn || !conn->body))) {
      tearDownJoint(j);  // waits for its bodies to be in the world
      continue;
    }
    // The connected anchor is compared only when it is set by hand, because buildJoint writes the
    // automatic one itself.
    bool structural = !j.built || j.own != own || j.conn != conn || j.ownGeneration != own->generation ||
                      (conn && j.connGeneration != conn->generation) || !Same(jt.anchor, j.builtAnchor) ||
                      !Same(jt.axis, j.builtAxis) || !Same(jt.secondaryAxisOf(), j.builtSecondary) ||
                      jt.autoConfigureConnectedAnchor != j.builtAuto ||
                      (!jt.autoConfigureConnectedAnchor && !Same(jt.connectedAnchor, j.builtConnectedAnchor)) ||
                      jt.enableCollision != j.builtEnableCollision || jt.connectedBody.id() != j.builtConnectedId;
    if (structural) buildJoint(j, own, conn);
    applyJointLimits(j);
  }
}

// Gives the hinge's angle in degrees or, with rate, its speed in degrees per second; 0 while there
// is no constraint.
float PhysicsWorld::hingeAngle(const Joint& jt, bool rate) const {
  const JointProxy* j = jt.proxy_;
  if (!j || !j->constraint) return 0;
  btGeneric6DofSpring2Constraint& c = *j->constraint;
  // Bullet returns stored angles, so they are refreshed from the present body poses first.
  c.calculateTransforms();
  if (!rate) return c.getAngle(0) * kRad2Deg;
  btVector3 axis = ToBt((jt.transform()->rotation() * jt.axis).normalized());
  // The speed is the relative spin along the hinge's axis: 3 rad/s on the own body and 1 on the
  // connected one leave 2, about 114.6 degrees per second.
  btVector3 w = j->own->body->getAngularVelocity();
  if (j->conn) w -= j->conn->body->getAngularVelocity();
  return w.dot(axis) * kRad2Deg;
}

// Bullet disables a constraint whose impulse passes its threshold, and that is how a break is
// recognised. Disabling one for another reason would destroy its joint here.
void PhysicsWorld::checkBrokenJoints(float) {
  for (auto& jp : joints_) {
    JointProxy& j = *jp;
    if (!j.constraint || j.constraint->isEnabled()) continue;
    log_.info("physics: " + j.joint->describe() + " broke");
    tearDownJoint(j);
    // The teardown leaves the joint unbuilt, so without this mark a syncJoints pass that still
    // finds it would build it again.
    j.broken = true;
    engine_.world().destroy(j.joint);
  }
}

}  // namespace engine::physics_detail
