// The physics world: bodies joining and leaving, their Bullet bodies, settings and teleports, and
// constant forces.
#include "platform/physics.h"

#include "platform/physics_internal.h"

namespace engine::physics_detail {

// Only the bookkeeping is made here. The proxy has no Bullet body yet, and the next syncBodies
// pass sees that and calls rebuildBody. A set rb.proxy_ marks the body as already joined, so a
// second call does nothing.
void PhysicsWorld::addBody(Rigidbody& rb) {
  if (rb.proxy_) return;
  auto b = std::make_unique<BodyProxy>();
  b->world = this;
  b->rb = &rb;
  b->id = rb.id();
  b->serial = ++g_serial;
  b->transform = rb.transform();
  b->tag.kind = ObjectTag::BodySolid;
  b->tag.body = b.get();
  b->empty = std::make_unique<btEmptyShape>();
  // The proxy lives on the heap behind a unique_ptr, so this raw pointer and the tag's stay valid
  // when bodies_ grows or is reordered.
  rb.proxy_ = b.get();
  rb.settingsDirty_ = true;
  bodies_.push_back(std::move(b));
  orderStale_ = true;
  // Colliders on this object and below may now belong to it.
  for (Collider* c : rb.gameObject()->GetComponentsInChildren<Collider>())
    if (c->proxy_) c->proxy_->ownerDirty = true;
  ownersDirty_ = true;
}

// Undoes addBody and does nothing for a body that has no proxy. Everything that points at the
// proxy or its Bullet body is detached first, because the erase near the end frees both.
void PhysicsWorld::removeBody(Rigidbody& rb) {
  BodyProxy* b = rb.proxy_;
  if (!b) return;
  ++removals_;
  // The velocities outlive the proxy in the component. rebuildBody starts from them when the body
  // joins again and has no Bullet body to read.
  if (b->body && !rb.isKinematic()) {
    rb.storedVelocity_ = FromBt(b->body->getLinearVelocity());
    rb.storedAngularVelocity_ = FromBt(b->body->getAngularVelocity());
  }
  // A Bullet constraint holds references to its bodies, so the joints must go while both bodies
  // still exist.
  for (auto& j : joints_)
    if (j->own == b || j->conn == b) tearDownJoint(*j);
  // Solids have no place of their own in the world while owned; they are part of the body's shape.
  // They are left without an owner and marked so that a new one is looked for.
  for (ColliderProxy* c : b->solids) {
    c->owner = nullptr;
    c->childIndex = -1;
    c->ownerDirty = true;
    c->keyValid = false;
  }
  for (ColliderProxy* c : b->triggers) {
    c->owner = nullptr;
    c->tag.body = nullptr;
    c->ownerDirty = true;
    c->keyValid = false;
    removeOwnObject(*c);  // added again by the next sync, its pairs made anew
  }
  ownersDirty_ = true;
  removeBodyFromWorld(*b);
  // A manifold can outlive the pair it came from by a step; empty those that name this body so
  // that no later pass reads the body once it is freed (the passes skip empty manifolds).
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    if (m->getBody0() == b->body.get() || m->getBody1() == b->body.get()) m->clearManifold();
  }
  rb.proxy_ = nullptr;
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& u) { return u.get() == b; });
  // This destroys the proxy and its Bullet body; b dangles from here on.
  if (it != bodies_.end()) bodies_.erase(it);
  orderStale_ = true;
}

// The list holds plain pointers, so a force has to be taken out with removeConstantForce before it
// is destroyed. world_ doubles as the membership mark and prevents a double entry.
void PhysicsWorld::addConstantForce(ConstantForce& f) {
  if (f.world_) return;
  f.world_ = this;
  constantForces_.push_back(&f);
}

void PhysicsWorld::removeConstantForce(ConstantForce& f) {
  if (f.world_ != this) return;
  f.world_ = nullptr;
  constantForces_.erase(std::remove(constantForces_.begin(), constantForces_.end(), &f), constantForces_.end());
}

// Takes the body out of the Bullet world but keeps it alive, so rebuildBody can change its shape
// and add it again.
void PhysicsWorld::removeBodyFromWorld(BodyProxy& b) {
  if (!b.inWorld) return;
  world_->removeRigidBody(b.body.get());
  b.inWorld = false;
}

// Makes the body's shape, centre of mass and inertia anew from its solids, then adds it to the
// world again. Bullet puts the centre of mass at the body's origin, so localFrame holds that frame
// relative to the object: Bullet pose = object pose * localFrame, and fromFrame goes back.
void PhysicsWorld::rebuildBody(BodyProxy& b) {
  Rigidbody& rb = *b.rb;
  Transform* tr = rb.transform();
  btVector3 linear = ToBt(rb.storedVelocity_), angular = ToBt(rb.storedAngularVelocity_);
  // A live body's present velocity wins over the stored one, so a rebuild in mid-motion does not
  // stop it.
  if (b.body) {
    linear = b.body->getLinearVelocity();
    angular = b.body->getAngularVelocity();
  }
  removeBodyFromWorld(b);
  // The old shape may be the compound freed on the next line or a collider shape remade below. The
  // empty shape stands in so the body never points at freed memory.
  if (b.body) b.body->setCollisionShape(b.empty.get());
  b.compound.reset();
  b.children.clear();
  b.scale = tr->lossyScale();
  btTransform bodyPose = PoseOf(*tr);
  btTransform inverse = bodyPose.inverse();

  float totalVolume = 0;
  btVector3 weighted(0, 0, 0), plain(0, 0, 0);
  std::uint32_t layers = 0;
  for (ColliderProxy* c : b.solids) {
    Transform* ct = c->collider->transform();
    if (!c->shape || c->shapeDirty) {
      ReadParams(*c->collider, c->params);
      c->scale = ct->lossyScale();
      buildShape(*c);
    }
    // The shape's pose relative to the object, free of where the object stands in the world.
    c->localPose = inverse * ShapePose(*c->collider);
    c->key = KeyOf(ct, tr);
    c->keyValid = true;
    totalVolume += c->volume;
    // Solids count by volume: volume 1 at x = 0 and volume 3 at x = 4 give 12 / 4 = 3. The plain
    // sum is the fallback when the total volume is zero.
    weighted += c->localPose.getOrigin() * c->volume;
    plain += c->localPose.getOrigin();
    layers |= 1u << c->layer;
  }
  btVector3 com(0, 0, 0);
  // A custom centre is given in the object's unscaled units, so it is multiplied by the scale; it
  // replaces the computed one.
  if (rb.customCenterOfMass_) com = ToBt(Vector3::Scale(b.scale, rb.centerOfMass_));
  else if (!b.solids.empty())
    com = totalVolume > 0 ? weighted / totalVolume : plain / static_cast<btScalar>(b.solids.size());
  if (!std::isfinite(com.x()) || !std::isfinite(com.y()) || !std::isfinite(com.z())) com.setZero();

  btCollisionShape* shape = nullptr;
  btVector3 inertia(0, 0, 0);
  const float unit = 1.0f;  // inertia is worked out per unit mass and scaled by the mass
  // A lone solid needs no compound. Its own pose becomes the body frame, rotation included, so its
  // inertia is already along the frame's axes. A custom centre would not coincide with the shape's
  // origin and takes the compound path.
  if (b.solids.size() == 1 && !rb.customCenterOfMass_) {
    ColliderProxy* c = b.solids.front();
    b.localFrame = c->localPose;
    b.fromFrame = b.localFrame.inverse();
    shape = c->shape.get();
    c->childIndex = -1;
    shape->calculateLocalInertia(unit, inertia);
  } else if (b.solids.empty()) {
    b.localFrame = btTransform(btQuaternion::getIdentity(), com);
    b.fromFrame = b.localFrame.inverse();
    shape = b.empty.get();
    inertia = btVector3(0.1f, 0.1f, 0.1f);  // a solid ball of radius 0.5
  } else {
    b.localFrame = btTransform(btQuaternion::getIdentity(), com);
    b.fromFrame = b.localFrame.inverse();
    // The flag turns on the compound's bounding volume tree, which is used only above 8 children.
    b.compound = std::make_unique<btCompoundShape>(b.solids.size() > 8);
    btTransform toFrame = b.fromFrame;
    btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
      ColliderProxy* c = b.solids[i];
      btTransform child = toFrame * c->localPose;
      b.compound->addChildShape(child, c->shape.get());
      // childIndex, the position in children and the compound's child index must agree, so all
      // three are filled in the same order.
      c->childIndex = static_cast<int>(i);
      b.children.push_back(c);
      // The shares add up to the unit mass: volumes 1 and 3 get 0.25 and 0.75.
      float m = totalVolume > 0 ? unit * c->volume / totalVolume : unit / static_cast<float>(b.solids.size());
      btVector3 li;
      c->shape->calculateLocalInertia(m, li);
      btMatrix3x3 r(child.getRotation());
      btMatrix3x3 d(li.x(), 0, 0, 0, li.y(), 0, 0, 0, li.z());
      // Turns the child's diagonal inertia from its own axes to those of the body frame.
      btMatrix3x3 ic = r * d * r.transpose();
      btVector3 o = child.getOrigin();
      float oo = o.dot(o);
      // The parallel axis theorem moves the inertia to the body's origin. With m = 0.25 and o =
      // (2, 0, 0), xx gains 0.25 * (4 - 4) = 0 while yy and zz gain 0.25 * 4 = 1 each.
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
          ic[row][col] += m * ((row == col ? oo : 0.0f) - o[row] * o[col]);
      sum = btMatrix3x3(sum[0][0] + ic[0][0], sum[0][1] + ic[0][1], sum[0][2] + ic[0][2], sum[1][0] + ic[1][0],
                        sum[1][1] + ic[1][1], sum[1][2] + ic[1][2], sum[2][0] + ic[2][0], sum[2][1] + ic[2][1],
                        sum[2][2] + ic[2][2]);
    }
    inertia = btVector3(sum[0][0], sum[1][1], sum[2][2]);
    shape = b.compound.get();
  }
  // Bullet works with the inverse of each component. The negated comparison also catches NaN,
  // which a plain "<=" would let through.
  for (int i = 0; i < 3; ++i)
    if (!(inertia[i] > 1e-6f) || !std::isfinite(inertia[i])) inertia[i] = 1e-6f;
  // Kept per unit mass so that a new mass needs only applyBodySettings, not a rebuild: 0.1 at mass
  // 5 gives 0.5.
  b.inertiaPerMass = inertia;

  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, shape, inertia * rb.mass());
    b.body = std::make_unique<btRigidBody>(info);
    orderStale_ = true;
    b.body->setUserPointer(&b.tag);
  } else {
    b.body->setCollisionShape(shape);
  }
  b.tag.layers = layers;
  btTransform pose = bodyPose * b.localFrame;
  b.body->setWorldTransform(pose);
  // Bullet derives a kinematic body's velocity from the gap between these two transforms. Setting
  // both keeps the placement from counting as motion.
  b.body->setInterpolationWorldTransform(pose);
  // Must run before the velocities are set, since it fills in the factors they are multiplied by.
  // With Y frozen, (3, 4, 0) becomes (3, 0, 0).
  applyBodySettings(b);
  if (rb.isKinematic()) {
    linear.setZero();
    angular.setZero();
  }
  b.body->setLinearVelocity(linear * b.body->getLinearFactor());
  b.body->setAngularVelocity(angular * b.body->getAngularFactor());
  b.body->setInterpolationLinearVelocity(b.body->getLinearVelocity());
  b.body->setInterpolationAngularVelocity(b.body->getAngularVelocity());
  // The pair filter reads the kinematic state as Bullet adds the body and pairs it.
  b.kinematicInWorld = rb.isKinematic();
  // The groups are given explicitly because Bullet's defaults put kinematic bodies in the static
  // group, whose members never pair with each other.
  world_->addRigidBody(b.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  b.inWorld = true;
  ++b.generation;
  b.shapeDirty = false;
  b.key = KeyOf(tr);
  if (!rb.isKinematic()) b.body->activate(true);
}

// Copies the component's settings to an existing Bullet body. It reads the current shape and
// inertiaPerMass, so rebuildBody calls it after setting both.
void PhysicsWorld::applyBodySettings(BodyProxy& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  bool kinematic = rb.isKinematic();
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  if (kinematic) body.setMassProps(0, btVector3(0, 0, 0));
  else body.setMassProps(rb.mass(), b.inertiaPerMass * rb.mass());
  body.setDamping(0, 0);  // the drag law is applied before each step
  // Without this flag Bullet would give a dynamic body the world's gravity when it is added.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(btVector3(0, 0, 0));
  RigidbodyConstraints c = rb.constraints();
  auto free = [&](RigidbodyConstraints bit) { return Has(c, bit) ? 0.0f : 1.0f; };
  body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                 free(RigidbodyConstraints::FreezePositionZ)));
  body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                  free(RigidbodyConstraints::FreezeRotationY),
                                  free(RigidbodyConstraints::FreezeRotationZ)));
  body.setSleepingThresholds(kSleepLinear, kSleepAngular);
  // Bullet sweeps a sphere when one step's motion exceeds the threshold. Both sizes come from the
  // thinnest half extent: bounds of 2 by 1 by 0.4 give a threshold of 0.2 and a radius of 0.18, if
  // kMinExtent is smaller.
  if (rb.collisionDetectionMode() != CollisionDetectionMode::Discrete && body.getCollisionShape()) {
    btVector3 mn, mx;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 half = (mx - mn) * 0.5f;
    float r = std::max(std::min({half.x(), half.y(), half.z()}), kMinExtent);
    body.setCcdMotionThreshold(r);
    body.setCcdSweptSphereRadius(0.9f * r);
  } else {
    body.setCcdMotionThreshold(0);
    body.setCcdSweptSphereRadius(0);
  }
  // The state is forced because Bullet's ordinary setter refuses to leave DISABLE_DEACTIVATION,
  // which would keep a body that turned dynamic awake for good.
  if (kinematic) body.forceActivationState(DISABLE_DEACTIVATION);
  else if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
  body.updateInertiaTensor();
  rb.settingsDirty_ = false;
}

// Places an existing body at its transform and leaves its velocity alone. Both transforms are set
// so that the jump is not read as movement.
void PhysicsWorld::teleportBody(BodyProxy& b) {
  btTransform pose = PoseOf(*b.rb->transform()) * b.localFrame;
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  b.body->updateInertiaTensor();
  // A body without a solid meets nothing: its bounds are never asked for.
  if (b.inWorld && !b.solids.empty()) world_->updateSingleAabb(b.body.get());
  if (!b.rb->isKinematic()) b.body->activate(true);
}

// Triggers are collision objects of their own, outside the body's shape, so they have to be moved
// along separately.
void PhysicsWorld::placeBodyTriggers(BodyProxy& b) {
  for (ColliderProxy* c : b.triggers) {
    if (!c->objectInWorld) continue;
    btTransform pose = ShapePose(*c->collider);
    const btTransform& was = c->object->getWorldTransform();
    if (pose.getOrigin() == was.getOrigin() && pose.getBasis() == was.getBasis()) continue;
    c->object->setWorldTransform(pose);
    c->object->setInterpolationWorldTransform(pose);
    if (!layerMeetsNothing(c->layer)) {
      world_->updateSingleAabb(c->object.get());
    } else if (!c->boundsLater) {
      // The flag keeps a collider from entering the list twice, however often it moves before its
      // bounds are brought up to date.
      c->boundsLater = true;
      boundsLater_.push_back(c);
    }
  }
}

// True only for a kinematic body with no solids, no pending move and no joint, whose triggers are
// all on layers that meet nothing. syncBodies uses it to skip work.
bool PhysicsWorld::meetsNothing(const BodyProxy& b) const {
  if (!b.rb->isKinematic() || !b.solids.empty() || b.rb->movePositionPending_ || b.rb->moveRotationPending_) return false;
  for (const ColliderProxy* c : b.triggers)
    if (!layerMeetsNothing(c->layer)) return false;
  for (const auto& j : joints_)
    if (j->own == &b || j->conn == &b) return false;
  return true;
}

// Brings each body in line with its component and transform: rebuild if the shape is stale,
// otherwise teleport if the transform changed, then settings, pending moves and triggers. With
// applyMoves false, pending moves stay pending and no body is set aside, so placements put off
// earlier are carried out.
void PhysicsWorld::syncBodies(bool applyMoves) {
  for (auto& bp : bodies_) {
    BodyProxy& b = *bp;
    Rigidbody& rb = *b.rb;
    Transform* tr = rb.transform();
    // The kinematic state matters when Bullet pairs the body, so a change needs the body removed
    // and added again, which the rebuild does.
    if (b.body && rb.isKinematic() != b.kinematicInWorld) b.shapeDirty = true;
    ChainKey key = KeyOf(tr);
    bool moved = !(key == b.key);
    if (key.parents != b.key.parents) orderStale_ = true;  // a new parent on the chain
    if (applyMoves && b.body && !b.shapeDirty && !rb.settingsDirty_ && meetsNothing(b)) {
      // Nothing can meet it, so only a query needs it where it is (it is placed before one).
      b.placeLater = b.placeLater || moved;
      // The key is brought up to date although the body was not moved, so placeLater is the only
      // record that it still has to be.
      b.key = key;
      if (b.body->getActivationState() != ISLAND_SLEEPING) {
        b.body->forceActivationState(ISLAND_SLEEPING);
        b.sleptAside = true;
        orderStale_ = true;
      }
      continue;
    }
    if (b.placeLater) {
      b.placeLater = false;
      moved = true;
    }
    if (b.sleptAside) {
      b.sleptAside = false;
      orderStale_ = true;
      // Only a body still kinematic is woken here. One that turned dynamic was marked for a
      // rebuild above, and that activates it.
      if (b.body && rb.isKinematic() && b.body->getActivationState() == ISLAND_SLEEPING)
        b.body->forceActivationState(DISABLE_DEACTIVATION);
    }
    if (moved && b.body) {
      Vector3 s = tr->lossyScale();
      // Scale is built into the shapes, so a change of scale needs new ones; a change of position
      // or rotation alone only needs a teleport.
      if (!Same(s, b.scale)) {
        for (ColliderProxy* c : b.solids) c->shapeDirty = true;
        b.shapeDirty = true;
      }
    }
    if (b.shapeDirty || !b.body) rebuildBody(b);
    else if (moved) teleportBody(b);
    b.key = key;
    if (rb.settingsDirty_) applyBodySettings(b);
    if (applyMoves && (rb.movePositionPending_ || rb.moveRotationPending_)) {
      // A part without a pending move keeps the transform's present value, so moving the position
      // alone does not turn the body.
      Vector3 p = rb.movePositionPending_ ? rb.movePosition_ : tr->position();
      Quaternion q = rb.moveRotationPending_ ? rb.moveRotation_ : tr->rotation();
      btTransform pose = BulletPoseOf(b, p, q);
      b.body->setWorldTransform(pose);
      // For a kinematic body the interpolation transform stays behind, and Bullet reads the gap as
      // velocity: 0.1 units in a step of 0.02 s is 5 units per second, which pushes what it
      // touches.
      if (!rb.isKinematic()) {
        // A dynamic body is placed there and keeps its velocity; a kinematic one sweeps there.
        b.body->setInterpolationWorldTransform(pose);
        b.body->activate(true);
      }
      b.body->updateInertiaTensor();
      if (!b.solids.empty()) world_->updateSingleAabb(b.body.get());
      b.movedThisStep = true;
      rb.movePositionPending_ = rb.moveRotationPending_ = false;
    }
    placeBodyTriggers(b);
  }
}

}  // namespace engine::physics_detail
