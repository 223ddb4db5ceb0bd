// The physics world and its step, and the service game code reaches it through. The parts of the
// world live beside it: physics_colliders.cpp, physics_bodies.cpp, physics_joints.cpp,
// physics_contacts.cpp and physics_queries.cpp, sharing physics_internal.h.
#include "platform/physics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <LinearMath/btPoolAllocator.h>

#include "platform/physics_internal.h"

namespace engine {

ENGINE_DEFAULT_SERVICE(Physics, 100);

namespace physics_detail {

ChainKey KeyOf(const Transform* t, const Transform* stop) {
  ChainKey k;
  for (; t && t != stop; t = t->parent()) {
    k.versions += t->version() + 1;
    k.parents = (k.parents ^ static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(t->parent()))) *
                1099511628211ull;
  }
  return k;
}

// ---- construction ----

BulletKit::BulletKit() {
  // Bullet's pools for contact manifolds and pair algorithms start smaller than its default of
  // 4,096 each (several megabytes zeroed for every world); past them it takes memory from the heap.
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 512;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  config = std::make_unique<btDefaultCollisionConfiguration>(pools);
  dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  sphereBox.solid = config->getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
  boxSphere.solid = config->getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE);
  boxSphere.overlap.m_swapped = true;
  dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
  dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
  boxBox.solid = config->getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
  dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &boxBox);
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
}

TriggerBoxBoxAlgorithm::TriggerBoxBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                               const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(ci, a, b) {
  // As Bullet's box-box algorithm: a manifold of its own for the pair, made with the algorithm.
  if (m_dispatcher->needsCollision(a->getCollisionObject(), b->getCollisionObject()))
    manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
}

TriggerBoxBoxAlgorithm::~TriggerBoxBoxAlgorithm() {
  if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void TriggerBoxBoxAlgorithm::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                              const btDispatcherInfo& info, btManifoldResult* out) {
  if (!manifold_) return;
  // The box-box test reports its points (all of them at or below zero distance) here; only the
  // deepest goes on to the manifold.
  struct Deepest final : btDiscreteCollisionDetectorInterface::Result {
    bool found = false;
    btVector3 normal, point;
    btScalar depth = 0;
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& n, const btVector3& p, btScalar d) override {
      if (found && !(d < depth)) return;
      found = true;
      normal = n;
      point = p;
      depth = d;
    }
  } deepest;
  out->setPersistentManifold(manifold_);
  btDiscreteCollisionDetectorInterface::ClosestPointInput input;
  input.m_maximumDistanceSquared = BT_LARGE_FLOAT;
  input.m_transformA = a->getWorldTransform();
  input.m_transformB = b->getWorldTransform();
  btBoxBoxDetector detector(static_cast<const btBoxShape*>(a->getCollisionShape()),
                            static_cast<const btBoxShape*>(b->getCollisionShape()));
  detector.getClosestPoints(input, deepest, info.m_debugDraw);
  if (deepest.found) out->addContactPoint(deepest.normal, deepest.point, deepest.depth);
  out->refreshContactPoints();
}

namespace {
std::mutex g_kitsMutex;
std::vector<std::unique_ptr<BulletKit>>& SpareKits() {
  static std::vector<std::unique_ptr<BulletKit>> spares;
  return spares;
}
}  // namespace

bool BulletKit::Clean() const {
  return dispatcher->getNumManifolds() == 0 && config->getPersistentManifoldPool()->getUsedCount() == 0 &&
         config->getCollisionAlgorithmPool()->getUsedCount() == 0;
}

std::unique_ptr<BulletKit> BulletKit::Take() {
  {
    std::lock_guard<std::mutex> lock(g_kitsMutex);
    auto& spares = SpareKits();
    if (!spares.empty()) {
      std::unique_ptr<BulletKit> kit = std::move(spares.back());
      spares.pop_back();
      return kit;
    }
  }
  return std::make_unique<BulletKit>();
}

bool BulletKit::Return(std::unique_ptr<BulletKit> kit) {
  if (!kit || !kit->Clean()) return false;
  // The solver's random rows start again from the same seed; its scratch keeps its room.
  kit->solver->reset();
  std::lock_guard<std::mutex> lock(g_kitsMutex);
  auto& spares = SpareKits();
  if (spares.size() >= kMaxSpares) return false;
  spares.push_back(std::move(kit));
  return true;
}

std::size_t BulletKit::Spares() {
  std::lock_guard<std::mutex> lock(g_kitsMutex);
  return SpareKits().size();
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), log_(engine.log()), kit_(BulletKit::Take()) {
  dispatcher_ = kit_->dispatcher.get();
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  // Pairs are found once a step, over the moved objects together, not as each one moves.
  broadphase_->m_deferedcollide = true;
  world_ = std::make_unique<StepWorld>(dispatcher_, broadphase_.get(), kit_->solver.get(), kit_->config.get());
  // Gravity, forces and drag are applied here, before each Bullet step.
  world_->setGravity(btVector3(0, 0, 0));
  // Static objects are refreshed when they move, not every step (see StepWorld).
  world_->setForceUpdateAllAabbs(false);
  auto filter = std::make_unique<PairFilter>();
  filter->world = this;
  world_->getPairCache()->setOverlapFilterCallback(filter.get());
  filter_ = std::move(filter);
  layerMasks_.fill(0xffffffffu);
  gContactAddedCallback = &OnContactAdded;
  gCompoundChildShapePairCallback = &ChildPairAllowed;
  gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& j : joints_) {
    tearDownJoint(*j);
    if (j->joint) j->joint->proxy_ = nullptr;
  }
  joints_.clear();
  for (ConstantForce* f : constantForces_) f->world_ = nullptr;
  constantForces_.clear();
  for (auto& b : bodies_) {
    removeBodyFromWorld(*b);
    if (b->rb) b->rb->proxy_ = nullptr;
  }
  for (auto& c : colliders_) {
    Transform::RemoveWatch(*c);
    removeOwnObject(*c);
    if (c->collider) c->collider->proxy_ = nullptr;
  }
  bodies_.clear();  // compounds only refer to the colliders' shapes
  colliders_.clear();
  world_.reset();
  filter_.reset();
  broadphase_.reset();  // frees its pairs' algorithms into the kit's pools
  dispatcher_ = nullptr;
  if (!kit_->Clean()) log_.error("physics: the world left contacts behind in Bullet; its pools are dropped, not reused");
  BulletKit::Return(std::move(kit_));
}

// ---- settings ----

void PhysicsWorld::setGravity(Vector3 g) {
  if (!Finite(g)) {
    log_.error("physics: gravity " + ToString(g) + " refused: it must be finite");
    return;
  }
  gravity_ = g;
  for (auto& b : bodies_)
    if (b->body && !b->rb->isKinematic()) b->body->activate(true);
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    log_.error("physics: IgnoreLayerCollision(" + std::to_string(a) + ", " + std::to_string(b) +
               ") refused: layers are 0 to 31");
    return;
  }
  std::uint32_t before = layerMasks_[static_cast<std::size_t>(a)];
  if (ignore) {
    layerMasks_[static_cast<std::size_t>(a)] &= ~(1u << b);
    layerMasks_[static_cast<std::size_t>(b)] &= ~(1u << a);
  } else {
    layerMasks_[static_cast<std::size_t>(a)] |= 1u << b;
    layerMasks_[static_cast<std::size_t>(b)] |= 1u << a;
  }
  if (layerMasks_[static_cast<std::size_t>(a)] != before) layersChanged_ = true;
}

bool PhysicsWorld::layersIgnored(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (layerMasks_[static_cast<std::size_t>(a)] & (1u << b)) == 0;
}

// ---- the step ----

void StepWorld::updateAabbs() {
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* o = m_collisionObjects[i];
    if (o->getInternalType() != btCollisionObject::CO_RIGID_BODY || !o->isActive()) continue;
    if (o->getCollisionShape()->getShapeType() == EMPTY_SHAPE_PROXYTYPE) continue;
    updateSingleAabb(o);
  }
}

void StepWorld::saveKinematicState(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) body->saveKinematicState(timeStep);
  }
}

namespace {
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void StepWorld::predictUnconstraintMotion(btScalar timeStep) {
  // Bullet's damping scales the velocities by (1 - damping) to the power of the step: by exactly
  // one for our bodies, which have none, nor its extra damping (their drag is applied before the
  // step).
  auto damp = [timeStep](btRigidBody* body) {
    if (body->getLinearDamping() != 0 || body->getAngularDamping() != 0) body->applyDamping(timeStep);
  };
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isStaticOrKinematicObject()) continue;
    const ObjectTag* tag = TagOf(body);
    BodyProxy* b = tag ? tag->body : nullptr;
    if (!b || body->isActive()) {
      damp(body);
      body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
      continue;
    }
    // Asleep: the prediction reads only the pose, the velocities and the step, so the same
    // inputs give the pose it wrote last time, which is still there.
    BodyProxy::Prediction& p = b->asleep;
    if (p.valid && SameBits(p.dt, timeStep) && SameBits(p.linear, body->getLinearVelocity()) &&
        SameBits(p.angular, body->getAngularVelocity()) && SameBits(p.from, body->getWorldTransform()) &&
        SameBits(p.to, body->getInterpolationWorldTransform()))
      continue;
    p.linear = body->getLinearVelocity();
    p.angular = body->getAngularVelocity();
    damp(body);
    body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    // Kept only where the drag left the velocities as they were.
    p.valid = SameBits(p.linear, body->getLinearVelocity()) && SameBits(p.angular, body->getAngularVelocity());
    p.dt = timeStep;
    p.from = body->getWorldTransform();
    p.to = body->getInterpolationWorldTransform();
  }
}

void StepWorld::createPredictiveContacts(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
    if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0) {
      btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
      return;
    }
  releasePredictiveContacts();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(1.f);
}

void PhysicsWorld::reAddEverything() {
  layersChanged_ = false;
  for (auto& c : colliders_) {
    const bool aside = !c->owner && layerMeetsNothing(c->layer);
    if (c->objectInWorld) {
      world_->removeCollisionObject(c->object.get());
      if (aside) {
        c->objectInWorld = false;
        c->asideFromWorld = true;
        continue;
      }
      world_->addCollisionObject(c->object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    } else if (c->asideFromWorld && !aside) {
      addOwnObject(*c);  // it meets something now
    }
  }
  for (auto& b : bodies_)
    if (b->inWorld) {
      world_->removeRigidBody(b->body.get());
      world_->addRigidBody(b->body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    }
}

void PhysicsWorld::syncForQuery() {
  if (layersChanged_) reAddEverything();
  syncColliders();
  syncBodies(false);  // also places the bodies the steps left aside
  for (ColliderProxy* c : boundsLater_) {
    c->boundsLater = false;
    if (c->objectInWorld) world_->updateSingleAabb(c->object.get());
  }
  boundsLater_.clear();
  if (aabbsStale_) {
    world_->updateAabbs();
    aabbsStale_ = false;
  }
}

void PhysicsWorld::applyConstantForces() {
  for (ConstantForce* f : constantForces_) {
    if (!f->isActiveAndEnabled()) continue;
    Rigidbody* rb = f->GetComponent<Rigidbody>();
    if (!rb || !rb->proxy_ || rb->isKinematic()) continue;
    if (!(f->force == Vector3::zero())) rb->AddForce(f->force);
    if (!(f->relativeForce == Vector3::zero())) rb->AddRelativeForce(f->relativeForce);
    if (!(f->torque == Vector3::zero())) rb->AddTorque(f->torque);
    if (!(f->relativeTorque == Vector3::zero())) rb->AddRelativeTorque(f->relativeTorque);
  }
}

void PhysicsWorld::applySpringJoints() {
  for (auto& jp : joints_) {
    JointProxy& j = *jp;
    if (!j.built || j.joint->kind() != Joint::Kind::Spring) continue;
    const auto& s = static_cast<const SpringJoint&>(*j.joint);
    Rigidbody* a = j.own->rb;
    Rigidbody* b = j.conn ? j.conn->rb : nullptr;
    Vector3 pa = a->transform()->TransformPoint(s.anchor);
    Vector3 pb = b ? b->transform()->TransformPoint(s.connectedAnchor) : s.connectedAnchor;
    Vector3 d = pb - pa;
    float dist = d.magnitude();
    float lo = NonNegative(s.minDistance), hi = std::max(lo, NonNegative(s.maxDistance));
    float stretch = dist > hi ? dist - hi : (dist < lo ? dist - lo : 0.0f);
    if (stretch == 0.0f || dist < 1e-6f) continue;
    Vector3 n = d / dist;
    Vector3 va = a->GetPointVelocity(pa);
    Vector3 vb = b ? b->GetPointVelocity(pb) : Vector3{};
    float rate = Vector3::Dot(vb - va, n);
    float magnitude = NonNegative(s.spring) * stretch + NonNegative(s.damper) * rate;
    if (!std::isfinite(magnitude)) continue;
    a->AddForceAtPosition(n * magnitude, pa);
    if (b) b->AddForceAtPosition(n * -magnitude, pb);
  }
}

void PhysicsWorld::integrate(float dt) {
  applyConstantForces();
  applySpringJoints();
  btVector3 g = ToBt(gravity_);
  for (auto& bp : bodies_) {
    BodyProxy& b = *bp;
    Rigidbody& rb = *b.rb;
    btRigidBody* body = b.body.get();
    auto clear = [&] {
      rb.force_ = rb.acceleration_ = rb.impulse_ = rb.velocityChange_ = Vector3{};
      rb.torque_ = rb.angularAcceleration_ = rb.angularImpulse_ = rb.angularVelocityChange_ = Vector3{};
      rb.pendingForces_ = false;
    };
    if (!body || rb.isKinematic()) {
      clear();
      continue;
    }
    if (rb.pendingForces_) body->activate(true);
    b.stepVelocity = body->getLinearVelocity();
    if (!body->isActive()) {
      clear();
      continue;
    }
    // The world inertia is current: Bullet refreshes it as it moves a body, and so does every
    // placing, teleport and settings change of ours.
    btVector3 lf = body->getLinearFactor(), af = body->getAngularFactor();
    float m = rb.mass();
    btVector3 dv = ToBt(rb.acceleration_) * dt + ToBt(rb.force_) * (dt / m) + ToBt(rb.impulse_) / m +
                   ToBt(rb.velocityChange_);
    if (rb.useGravity()) dv += g * dt;
    btVector3 momentum = ToBt(rb.torque_) * dt + ToBt(rb.angularImpulse_);
    btVector3 dw = body->getInvInertiaTensorWorld() * momentum + ToBt(rb.angularAcceleration_) * dt +
                   ToBt(rb.angularVelocityChange_);
    btVector3 v = (body->getLinearVelocity() + dv * lf) / (1.0f + rb.drag() * dt);
    btVector3 w = (body->getAngularVelocity() + dw * af) / (1.0f + rb.angularDrag() * dt);
    v *= lf;
    w *= af;
    float wl = w.length(), wmax = rb.maxAngularVelocity();
    if (wl > wmax) w *= wl > 0 ? wmax / wl : 0.0f;
    body->setLinearVelocity(v);
    body->setAngularVelocity(w);
    b.stepVelocity = v;
    clear();
  }
}

void PhysicsWorld::writeBack() {
  if (orderStale_) {
    orderStale_ = false;
    order_.clear();
    for (auto& bp : bodies_) {
      if (!bp->body || bp->sleptAside) continue;  // a body left aside neither moves nor is moved
      int depth = 0;
      for (const Transform* t = bp->rb->transform()->parent(); t; t = t->parent()) ++depth;
      bp->depth = depth;
      order_.push_back(bp.get());
    }
    // Parents first, so that a child body's pose is written last (a stable insertion sort: the
    // list is short and nearly always in order already).
    for (std::size_t i = 1; i < order_.size(); ++i)
      for (std::size_t j = i; j > 0 && order_[j - 1]->depth > order_[j]->depth; --j)
        std::swap(order_[j - 1], order_[j]);
  }
  // A body's key is taken once its pose is written: what is written after it belongs to bodies
  // that are not above it, so its chain no longer changes in this pass.
  for (BodyProxy* b : order_) {
    Transform* tr = b->transform;
    bool write;
    if (b->rb->isKinematic()) {
      write = b->movedThisStep;
    } else if (b->body->isActive() || b->movedThisStep) {
      write = true;
    } else {
      ChainKey key = KeyOf(tr);
      write = !(key == b->key);
      b->key = key;
    }
    b->movedThisStep = false;
    if (!write) continue;  // a kinematic body that did not move keeps its old key, to follow a moved parent
    btTransform t = b->body->getWorldTransform() * b->fromFrame;
    tr->setPosition(FromBt(t.getOrigin()));
    // The rotation written last time still stands while the body's basis, the transforms above
    // it and its own rotation are as they were then (a body that does not turn, mostly).
    // The chain above is read only once the basis is found unchanged, so a turning body pays
    // nothing more.
    BodyProxy::Written& w = b->written;
    bool same = w.valid && SameBits(w.basis, t.getBasis()) && SameBits(w.rotation, tr->localRotation());
    ChainKey above;
    if (same) above = KeyOf(tr->parent());
    if (!same || !w.aboveKnown || !(w.above == above)) {
      tr->setRotation(FromBt(t.getRotation()));
      w.basis = t.getBasis();
      w.rotation = tr->localRotation();
      w.valid = true;
      w.aboveKnown = same;
      w.above = above;
    }
    b->key = KeyOf(tr);
  }
}

void PhysicsWorld::step(float dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return;
  if (dispatching_) {
    log_.error("physics: a step was asked for from inside a contact callback; refused");
    return;
  }
  ++steps_;
  lastDt_ = dt;
  if (layersChanged_) reAddEverything();
  syncColliders();
  syncBodies(true);
  syncJoints();
  integrate(dt);
  forgetTriggerPoints();
  world_->stepSimulation(dt, 0, dt);
  aabbsStale_ = true;
  for (auto& b : bodies_)
    if (b->body && b->rb->isKinematic()) b->stepVelocity = b->body->getLinearVelocity();
  writeBack();
  checkBrokenJoints(dt);
  gatherContacts();
  buildEvents();
  dispatchContacts();
}

}  // namespace physics_detail

// ---- the service ----

using physics_detail::PhysicsWorld;

Physics::Physics(Engine& engine) : impl_(std::make_unique<PhysicsWorld>(engine)) {}
Physics::~Physics() = default;

void Physics::fixedStep(float dt) { impl_->step(dt); }

Vector3 Physics::gravity() const { return impl_->gravity(); }
void Physics::setGravity(Vector3 g) { impl_->setGravity(g); }
bool Physics::queriesHitTriggers() const { return impl_->queriesHitTriggers; }
void Physics::setQueriesHitTriggers(bool on) { impl_->queriesHitTriggers = on; }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { impl_->ignoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) const { return impl_->layersIgnored(a, b); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
  auto hits = impl_->raycast(origin, direction, maxDistance, layerMask, q, false);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
  return impl_->raycast(origin, direction, maxDistance, layerMask, q, true);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction q) {
  if (!physics_detail::Finite(center) || !std::isfinite(radius) || radius < 0) {
    impl_->log().error("physics: OverlapSphere at " + ToString(center) + " radius " + FormatFloat(radius) +
                       " refused: it needs a finite centre and a radius of 0 or more");
    return {};
  }
  btSphereShape sphere(std::max(radius, 1e-4f));
  return impl_->overlap(sphere, physics_detail::MakePose(center, {}), layerMask, q, false);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction q) {
  if (!physics_detail::Finite(center) || !physics_detail::Finite(halfExtents) || halfExtents.x < 0 ||
      halfExtents.y < 0 || halfExtents.z < 0) {
    impl_->log().error("physics: OverlapBox at " + ToString(center) + " half size " + ToString(halfExtents) +
                       " refused: it needs a finite centre and sizes of 0 or more");
    return {};
  }
  Vector3 h{std::max(halfExtents.x, 1e-4f), std::max(halfExtents.y, 1e-4f), std::max(halfExtents.z, 1e-4f)};
  btBoxShape box(physics_detail::ToBt(h));
  box.setMargin(std::min(0.04f, 0.25f * std::min({h.x, h.y, h.z})));
  return impl_->overlap(box, physics_detail::MakePose(center, orientation), layerMask, q, false);
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction q) {
  if (!physics_detail::Finite(center) || !std::isfinite(radius) || radius < 0) {
    impl_->log().error("physics: CheckSphere at " + ToString(center) + " radius " + FormatFloat(radius) +
                       " refused: it needs a finite centre and a radius of 0 or more");
    return false;
  }
  btSphereShape sphere(std::max(radius, 1e-4f));
  return !impl_->overlap(sphere, physics_detail::MakePose(center, {}), layerMask, q, true).empty();
}

std::uint64_t Physics::stepCount() const { return impl_->stepCount(); }
std::size_t Physics::bodyCount() const { return impl_->bodyCount(); }
std::size_t Physics::colliderCount() const { return impl_->colliderCount(); }
std::size_t Physics::jointCount() const { return impl_->jointCount(); }

Physics& physics() {
  Physics* p = Engine::current().service<Physics>();
  if (!p) throw MissingReferenceError("this engine has no physics service");
  return *p;
}

int LayerMask(std::initializer_list<int> layers) {
  std::uint32_t mask = 0;
  for (int l : layers) {
    if (l < 0 || l > 31) {
      if (Engine::exists()) log().error("physics: layer " + std::to_string(l) + " left out of a mask: layers are 0 to 31");
      continue;
    }
    mask |= 1u << l;
  }
  return static_cast<int>(mask);
}

const ContactPoint& Collision::GetContact(int index) const { return at(contacts, index); }

}  // namespace engine
