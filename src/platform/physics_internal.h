// Inside the physics service: the Bullet world, what it keeps per collider, body and joint, and the
// helpers its sources share (physics*.cpp and the physics components). Game code uses physics.h.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/collider.h"
#include "platform/joints.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"

namespace engine::physics_detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform MakePose(Vector3 p, Quaternion q) { return btTransform(ToBt(q.normalized()), ToBt(p)); }
// The world pose of a transform (position and rotation; scale is applied to shapes).
inline btTransform PoseOf(const Transform& t) { return MakePose(t.position(), t.rotation()); }

// Changes whenever a transform on the chain from `t` up to (not including) `stop` changes its
// local values or its parent: versions only grow, so their sum moves on any change; the parents
// are folded in to catch re-parenting.
struct ChainKey {
  std::uint64_t versions = 0;
  std::uint64_t parents = 0;
  bool operator==(const ChainKey&) const = default;
};
ChainKey KeyOf(const Transform* t, const Transform* stop = nullptr);

// Bullet's world, refreshing in a step only the bounds of bodies with a shape that are awake.
// Static solids and triggers (alone or moving with a body) are placed, bounds and all, whenever
// they move, and a body without a solid meets nothing: none of them costs a step anything, and
// unmoved ones settle in the broad phase's tree of fixed objects. A trigger still stays awake, so
// that it meets sleeping bodies.
class StepWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void updateAabbs() override;
  // Only bodies can be kinematic: the static objects are passed by.
  void saveKinematicState(btScalar timeStep) override;
  // Bullet predicts the pose of every moving body, sleeping ones too; a sleeping body whose pose,
  // velocities and step are what they were at its last prediction keeps the pose predicted then.
  void predictUnconstraintMotion(btScalar timeStep) override;
  // Bullet predicts every moving body's pose once more to find the fast ones that sweep
  // (continuous detection). While no body sweeps, all that pass leaves behind is each body's hit
  // fraction at one, which is set without the predictions.
  void createPredictiveContacts(btScalar timeStep) override;
};

// A sphere against a box where one of them is a trigger: only the overlap counts, which the
// sphere-box test tells exactly and cheaply (the general convex test works out how deep a box lies
// inside a large volume every step). Solid pairs keep Bullet's own algorithm.
struct TriggerSphereBox final : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithmCreateFunc* solid = nullptr;
  btSphereBoxCollisionAlgorithm::CreateFunc overlap;
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    const bool trigger = !a->getCollisionObject()->hasContactResponse() || !b->getCollisionObject()->hasContactResponse();
    return trigger ? overlap.CreateCollisionAlgorithm(ci, a, b) : solid->CreateCollisionAlgorithm(ci, a, b);
  }
};

// A box against a box where one of them is a trigger: only whether they overlap counts. The
// box-box test is Bullet's own, but of the points it finds only the deepest is kept: the trigger
// pair is told by that one point, and the rest (up to four points cached, merged and refreshed
// every step) would never be read. Solid pairs keep Bullet's own algorithm.
class TriggerBoxBoxAlgorithm final : public btActivatingCollisionAlgorithm {
 public:
  TriggerBoxBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                         const btCollisionObjectWrapper* b);
  ~TriggerBoxBoxAlgorithm() override;
  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo& info,
                        btManifoldResult* out) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_ = nullptr;
};

struct TriggerBoxBox final : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithmCreateFunc* solid = nullptr;
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    const bool trigger = !a->getCollisionObject()->hasContactResponse() || !b->getCollisionObject()->hasContactResponse();
    if (!trigger) return solid->CreateCollisionAlgorithm(ci, a, b);
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerBoxBoxAlgorithm));
    return new (memory) TriggerBoxBoxAlgorithm(ci, a, b);
  }
};

// What a world takes over from one that has gone: Bullet's collision configuration (its pools and
// algorithm table), the dispatcher wired to it, with the trigger sphere-box and box-box tests, and
// the solver.
// Building them costs a short match a few percent, so the worlds of a process share a few spares,
// each kit used by one world at a time. The broad phase and the world itself are built afresh for
// every world, so that no order of finding pairs carries over from one world to the next.
struct BulletKit {
  BulletKit();
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  TriggerSphereBox sphereBox, boxSphere;
  TriggerBoxBox boxBox;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  // A spare kit, or a new one when there is none.
  static std::unique_ptr<BulletKit> Take();
  // No manifold or pool entry is left in use: every object of its world was taken out.
  bool Clean() const;
  // Back to the spares once its world has gone; a kit that is not clean, or one past the spares
  // kept, is dropped instead (it returns false).
  static bool Return(std::unique_ptr<BulletKit> kit);
  // Spares kept (the rest are dropped), and how many there are now (for tests).
  static constexpr std::size_t kMaxSpares = 4;
  static std::size_t Spares();
};

class PhysicsWorld;
struct BodyProxy;
struct ColliderProxy;
struct JointProxy;

// The user pointer of every Bullet object of the world.
struct ObjectTag {
  enum Kind : std::uint8_t { StaticSolid, BodySolid, Trigger };
  Kind kind = StaticSolid;
  ColliderProxy* collider = nullptr;  // static solids and triggers
  BodyProxy* body = nullptr;          // body solids: the body; triggers: the body they move with
  std::uint32_t layers = 0;           // layer bits of the colliders in the object
};

// The values a collider's shape was built from.
struct ShapeParams {
  Collider::Kind kind = Collider::Kind::Box;
  Vector3 center;
  Vector3 dims;  // box/mesh size; (radius, height, direction) for spheres and capsules
  std::vector<Vector3> vertices;
  bool operator==(const ShapeParams&) const = default;
};

// A collider as the world keeps it. It watches its transform: moving it or anything above it, a
// new parent or a new layer put it on the world's list of moved colliders, and so does writing
// one of the component's own values (ColliderField). A mesh's points are plain values: a mesh
// collider is compared with what it was by every step.
struct ColliderProxy final : TransformWatch {
  ~ColliderProxy() { Transform::RemoveWatch(*this); }
  void TransformChanged(const Transform& origin) override;
  void LayerChanged() override;
  bool moved = false;  // on the world's list of moved colliders
  bool boundsLater = false;  // on the world's list of triggers whose bounds wait for a query
  bool unsettled = false;    // on the world's list of colliders the next sync visits
  std::size_t row = 0;  // index in the world's lists of colliders

  Collider* collider = nullptr;
  GameObject* object_ = nullptr;  // the collider's object and transform (they never change)
  Transform* transform = nullptr;
  int layer = 0;
  bool trigger = false;
  bool ownerDirty = true;
  bool shapeDirty = true;
  bool keyValid = false;
  bool objectInWorld = false;
  // A static collider on a layer that meets no layer: nothing can touch it, so it stays out of
  // Bullet's broad phase (where it would only reorder the pairs of the bodies) and the queries
  // test it on its own.
  bool asideFromWorld = false;
  bool warnedBadShape = false;
  bool warnedBadLayer = false;

  PhysicsWorld* world = nullptr;
  ObjectId id;
  std::uint64_t order = 0;   // creation order of the collider
  std::uint64_t serial = 0;  // this registration

  ShapeParams params;        // as last read from the component
  Vector3 scale = Vector3::one();  // lossy scale the shape was built with
  std::unique_ptr<btCollisionShape> shape;
  float volume = 0;

  std::unique_ptr<btCollisionObject> object;  // static solids and triggers
  ObjectTag tag;

  BodyProxy* owner = nullptr;
  btTransform localPose = btTransform::getIdentity();  // shape frame in the owner's transform frame
  int childIndex = -1;
  ChainKey key;
};

struct BodyProxy {
  PhysicsWorld* world = nullptr;
  Rigidbody* rb = nullptr;
  Transform* transform = nullptr;  // the body's transform
  ObjectId id;
  std::uint64_t serial = 0;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  ObjectTag tag;
  std::vector<ColliderProxy*> solids;    // in registration order
  std::vector<ColliderProxy*> triggers;
  std::vector<ColliderProxy*> children;  // compound child index -> collider
  btTransform localFrame = btTransform::getIdentity();  // Bullet body frame in the transform frame
  btTransform fromFrame = btTransform::getIdentity();   // its inverse, kept beside it
  Vector3 scale = Vector3::one();
  bool shapeDirty = true;
  bool inWorld = false;
  bool kinematicInWorld = false;
  ChainKey key;
  std::uint64_t generation = 0;  // grows when the body frame or the Bullet body changes
  btVector3 inertiaPerMass{1, 1, 1};  // local inertia divided by the mass
  btVector3 stepVelocity{0, 0, 0};    // the velocity entering the step (for contact records)
  bool movedThisStep = false;
  int depth = 0;
  // A kinematic body that can meet nothing (no solid, its triggers on layers that meet no layer,
  // no joint) is not placed in the steps; `placeLater` says it moved since it was last placed.
  bool placeLater = false;
  bool sleptAside = false;  // put to sleep while left aside (so Bullet skips it), woken when not
  // What the last prediction of this body's pose read and wrote while it slept (see StepWorld).
  struct Prediction {
    btTransform from, to;
    btVector3 linear, angular;
    btScalar dt = 0;
    bool valid = false;
  } asleep;
  // The rotation the write-back last gave the transform, and what it was worked out from.
  struct Written {
    btMatrix3x3 basis;
    Quaternion rotation;
    ChainKey above;  // of the transforms above the body's, when known
    bool valid = false, aboveKnown = false;
  } written;
};

struct JointProxy {
  PhysicsWorld* world = nullptr;
  Joint* joint = nullptr;
  ObjectId id;
  std::uint64_t serial = 0;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  BodyProxy* own = nullptr;
  BodyProxy* conn = nullptr;
  std::uint64_t ownGeneration = 0, connGeneration = 0;
  bool built = false;      // frames worked out (constraint made, or spring ready)
  bool configured = false;  // rest pose recorded
  Quaternion restRotation;  // own rotation relative to the connected body (or world) at rest
  // What the frames were built from.
  Vector3 builtAnchor, builtAxis, builtSecondary, builtConnectedAnchor;
  bool builtAuto = true, builtEnableCollision = false;
  ObjectId builtConnectedId;
  // Limits, motors and springs as handed to Bullet: 6 axes of (low, high), plus extras.
  std::array<float, 12> appliedLimits{};
  std::array<float, 8> appliedExtras{};
  bool limitsApplied = false;
  bool broken = false;
  btRigidBody* ignoredA = nullptr;
  btRigidBody* ignoredB = nullptr;
  bool warned = false;
};

// One contact point of a step, between two colliders ordered by (order, serial).
// Made in place for every point of every step and filled whole there, so it is left unset.
struct RawContact {
  RawContact() {}
  ColliderProxy* a;
  ColliderProxy* b;
  btVector3 onA, onB;  // points on each shape
  btVector3 normal;    // pointing from b toward a
  float distance;
  bool trigger;
};

// A touching pair as remembered from one step to the next.
struct PairRecord {
  std::uint64_t orderA = 0, serialA = 0, orderB = 0, serialB = 0;
  ObjectId idA, idB;
  std::uint32_t first = 0, count = 0;  // its contact points in the step's list (not compared)
  bool trigger = false;
  bool operator<(const PairRecord& o) const;
  bool sameKey(const PairRecord& o) const {
    return orderA == o.orderA && serialA == o.serialA && orderB == o.orderB && serialB == o.serialB &&
           trigger == o.trigger;
  }
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // ---- registration (from the components' OnEnable/OnDisable) ----
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void addBody(Rigidbody& rb);
  void removeBody(Rigidbody& rb);
  void addJoint(Joint& j);
  void removeJoint(Joint& j);
  void addConstantForce(ConstantForce& f);
  void removeConstantForce(ConstantForce& f);

  // ---- the step ----
  void step(float dt);
  // Brings Bullet up to date with the transforms (for queries between steps).
  void syncForQuery();

  // ---- settings ----
  Vector3 gravity() const { return gravity_; }
  void setGravity(Vector3 g);
  bool queriesHitTriggers = true;
  void ignoreLayerCollision(int a, int b, bool ignore);
  bool layersIgnored(int a, int b) const;
  bool layerMeetsNothing(int layer) const { return layerMasks_[static_cast<std::size_t>(layer & 31)] == 0; }
  bool layerBitsCollide(std::uint32_t a, std::uint32_t b) const {
    while (a) {
      int i = std::countr_zero(a);
      if (layerMasks_[static_cast<std::size_t>(i)] & b) return true;
      a &= a - 1;
    }
    return false;
  }
  // Whether two objects of the world may meet (the broad phase's filter, and the contacts').
  bool pairAllowed(const ObjectTag& a, const ObjectTag& b) const {
    if (a.body && a.body == b.body) return false;  // one body never meets itself
    if (!layerBitsCollide(a.layers, b.layers)) return false;
    if (a.kind == ObjectTag::Trigger || b.kind == ObjectTag::Trigger) return a.body || b.body;
    bool dynamicA = a.kind == ObjectTag::BodySolid && !a.body->kinematicInWorld;
    bool dynamicB = b.kind == ObjectTag::BodySolid && !b.body->kinematicInWorld;
    return dynamicA || dynamicB;
  }
  // The solver's settings (physics_solver.h sets its sweeps), read by Bullet at every step.
  btContactSolverInfo& solverInfo() { return world_->getSolverInfo(); }

  // ---- queries ----
  std::vector<RaycastHit> raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                  QueryTriggerInteraction q, bool all);
  std::vector<Collider*> overlap(btCollisionShape& shape, const btTransform& pose, int layerMask,
                                 QueryTriggerInteraction q, bool firstOnly);

  // ---- helpers for the components ----
  // The Bullet pose of a body for a pose of its transform.
  static btTransform BulletPoseOf(const BodyProxy& b, Vector3 p, Quaternion q) {
    return MakePose(p, q) * b.localFrame;
  }
  Bounds boundsOf(const ColliderProxy& c) const;
  // A collider's transform, one above it or its layer changed: it takes the full test next.
  void markMoved(ColliderProxy& c);
  float hingeAngle(const Joint& j, bool rate) const;
  Log& log() { return log_; }

  std::uint64_t stepCount() const { return steps_; }
  std::size_t bodyCount() const { return bodies_.size(); }
  bool dispatching() const { return dispatching_; }
  std::size_t colliderCount() const { return colliders_.size(); }
  std::size_t jointCount() const { return joints_.size(); }

 private:
  // Sync, before the step or a query.
  void syncColliders();
  void syncCollider(ColliderProxy& c);
  void syncBodies(bool applyMoves);
  void syncJoints();
  void resolveOwner(ColliderProxy& c);
  void detachFromOwner(ColliderProxy& c);
  void buildShape(ColliderProxy& c);
  void placeOwnObject(ColliderProxy& c, bool wake);
  void addOwnObject(ColliderProxy& c);
  void removeOwnObject(ColliderProxy& c);
  void rebuildBody(BodyProxy& b);
  void applyBodySettings(BodyProxy& b);
  void teleportBody(BodyProxy& b);
  void removeBodyFromWorld(BodyProxy& b);
  void wakeBodiesIn(const btVector3& aabbMin, const btVector3& aabbMax);
  void markBodyShape(BodyProxy& b);
  void releaseShapeUsers(ColliderProxy& c);
  void placeBodyTriggers(BodyProxy& b);
  bool meetsNothing(const BodyProxy& b) const;
  void setIgnore(btRigidBody* a, btRigidBody* b, bool ignore);
  void tearDownJoint(JointProxy& j);
  void buildJoint(JointProxy& j, BodyProxy* own, BodyProxy* conn);
  void applyJointLimits(JointProxy& j);
  void reAddEverything();

  // The step's parts.
  void applyConstantForces();
  void applySpringJoints();
  void integrate(float dt);
  void writeBack();
  void checkBrokenJoints(float dt);
  void forgetTriggerPoints();
  void gatherContacts();
  void buildEvents();
  void dispatchContacts();

  Engine& engine_;
  Log& log_;
  std::unique_ptr<BulletKit> kit_;
  btCollisionDispatcher* dispatcher_ = nullptr;  // the kit's
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<StepWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;

  Vector3 gravity_{0, -9.81f, 0};
  std::array<std::uint32_t, 32> layerMasks_;  // bit j of entry i: layer i meets layer j
  bool layersChanged_ = false;
  bool aabbsStale_ = false;
  // Triggers on a layer that meets no layer, moved without their bounds (no pair can come of
  // them): their bounds are brought up to date before a query.
  std::vector<ColliderProxy*> boundsLater_;
  std::uint64_t steps_ = 0;
  float lastDt_ = 0.02f;

  // Everything registered, in registration order (the order of every pass over them).
  std::vector<std::unique_ptr<ColliderProxy>> colliders_;
  // Per collider (same index): 1 when it was brought up to date and nothing was told since (its
  // transform, parents, layer or own values; see ColliderProxy), so that a step passes it by.
  // Kept apart and dense, as it is read for every collider in every step.
  std::vector<std::uint8_t> settled_;
  // The colliders with settled_ 0 (each once, marked `unsettled`): a sync visits only them.
  std::vector<ColliderProxy*> unsettled_, syncing_;
  void markUnsettled(ColliderProxy& c);
  std::vector<ColliderProxy*> moved_;  // told of a change since the last sync
  static bool Settles(const ColliderProxy& c);
  bool ownersDirty_ = false;  // some collider's owner must be worked out again
  std::vector<std::unique_ptr<BodyProxy>> bodies_;
  std::vector<std::unique_ptr<JointProxy>> joints_;
  std::vector<ConstantForce*> constantForces_;

  // Contacts of the last step.
  std::vector<RawContact> raw_, sorted_;
  // The touching pairs of this step (in order) and of the last one.
  std::vector<PairRecord> pairs_, previousPairs_, merged_;
  std::vector<std::uint32_t> runOrder_;  // scratch of the gathering's sort
  struct Receiver {
    Component* component;
    ObjectId id;
  };
  struct Event {
    // Made in place for every event of every step: its members start from their own values only
    // (value-initialising it would clear the whole of it first).
    Event() {}
    enum Phase : std::uint8_t { Exit, Enter, Stay };
    Phase phase = Stay;
    PairRecord pair;  // with its contact points in raw_ (none for an exit)
    Collider* colliderA = nullptr;  // known live when the dispatch starts
    Collider* colliderB = nullptr;
    // Who hears the event on each side: the collider's object and its body's, when another one;
    // and their components that hear it, as found when the event was made: from `listeners` on
    // in listeners_, so many per side and object, in that order.
    ObjectId receiverIds[2][2];
    std::uint32_t listeners = 0;
    std::uint32_t listenerCount[2][2] = {};
    std::uint32_t heard = 0;  // all of them (none: nothing would be called)
    Ref<Rigidbody> bodyA, bodyB;
    Vector3 velocityA, velocityB;
  };
  // The collider with this id if it still takes part under the same registration.
  static Collider* LiveCollider(ObjectId id, std::uint64_t serial);
  void addEvent(Event::Phase phase, const PairRecord& pair);
  std::vector<Event> events_;
  std::vector<std::size_t> enters_, stays_;  // scratch of buildEvents
  Collision record_;  // reused by every collision callback (its lists keep their room)
  std::vector<Receiver> receivers_, listeners_;
  std::vector<BodyProxy*> order_;  // the bodies written back, parents first
  // Made again when a body comes or goes, gets its Bullet body, is left aside or taken back, or
  // a transform above it gets another parent.
  bool orderStale_ = true;
  bool dispatching_ = false;
  // Grows whenever a collider or body leaves the world or a collider starts afresh (the contact
  // dispatch looks its pointers up again only then).
  std::uint64_t removals_ = 0;
};

// ---- shared helpers of the physics sources ----

// Solid pairs closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kContactOffset = 0.01f;
// Below these speeds (m/s, rad/s) for two seconds a body falls asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
constexpr float kMaxRayLength = 1e5f;
constexpr float kMinExtent = 1e-4f;
// How far ahead of a moved volume its place in the broad phase reaches, in half sizes of it.
constexpr float kTriggerLookAhead = 0.5f;

// Registrations are numbered in the order they happen.
inline std::uint64_t g_serial = 0;

inline bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Bitwise, so that a NaN compares equal to itself and is not taken for a change every step.
inline bool SameFloat(const float* a, const float* b) {
  std::uint32_t x, y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  return x == y;
}
inline bool Same(const Vector3& a, const Vector3& b) {
  return SameFloat(&a.x, &b.x) && SameFloat(&a.y, &b.y) && SameFloat(&a.z, &b.z);
}
inline std::uint32_t Bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}
inline Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

inline ObjectTag* TagOf(const btCollisionObject* o) { return o ? static_cast<ObjectTag*>(o->getUserPointer()) : nullptr; }
inline ColliderProxy* ProxyOfShape(const btCollisionShape* s) {
  return s ? static_cast<ColliderProxy*>(s->getUserPointer()) : nullptr;
}

// The collider of a Bullet object; `index` is the compound child for a body of several colliders.
inline ColliderProxy* ColliderAt(const ObjectTag& t, int index) {
  if (t.kind != ObjectTag::BodySolid) return t.collider;
  const BodyProxy* b = t.body;
  if (!b) return nullptr;
  if (b->compound) {
    if (index < 0 || static_cast<std::size_t>(index) >= b->children.size()) return nullptr;
    return b->children[static_cast<std::size_t>(index)];
  }
  return b->solids.empty() ? nullptr : b->solids.front();
}

inline bool Before(const ColliderProxy& a, const ColliderProxy& b) {
  return a.order != b.order ? a.order < b.order : a.serial < b.serial;
}

inline const PhysicMaterial& MaterialOf(const ColliderProxy* p) {
  static const PhysicMaterial kDefault;
  if (!p || !p->collider || !p->collider->material) return kDefault;
  return *p->collider->material;
}

inline float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }
inline float Unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

inline float Combine(float a, float b, PhysicMaterialCombine ra, PhysicMaterialCombine rb) {
  int r = std::clamp(std::max(static_cast<int>(ra), static_cast<int>(rb)), 0, 3);
  switch (static_cast<PhysicMaterialCombine>(r)) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

inline void CombineMaterials(btManifoldPoint& cp, const ColliderProxy* a, const ColliderProxy* b) {
  if ((!a || !a->collider->material) && (!b || !b->collider->material)) {
    // Two default materials: friction 0.6, no bounce.
    static const PhysicMaterial kDefault;
    cp.m_combinedFriction = kDefault.dynamicFriction;
    cp.m_combinedRestitution = kDefault.bounciness;
    return;
  }
  const PhysicMaterial& ma = MaterialOf(a);
  const PhysicMaterial& mb = MaterialOf(b);
  cp.m_combinedFriction =
      Combine(NonNegative(ma.dynamicFriction), NonNegative(mb.dynamicFriction), ma.frictionCombine, mb.frictionCombine);
  cp.m_combinedRestitution = Combine(Unit(ma.bounciness), Unit(mb.bounciness), ma.bounceCombine, mb.bounceCombine);
}

// Bullet calls this for every contact point its narrow phase makes or renews.
inline bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                    const btCollisionObjectWrapper* w1, int, int) {
  CombineMaterials(cp, ProxyOfShape(w0->getCollisionShape()), ProxyOfShape(w1->getCollisionShape()));
  return true;
}

// Children of a compound body keep their own layers.
inline bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
  ColliderProxy* a = ProxyOfShape(s0);
  ColliderProxy* b = ProxyOfShape(s1);
  if (!a || !b || !a->world) return true;
  return a->world->layerBitsCollide(1u << a->layer, 1u << b->layer);
}

struct PairFilter final : btOverlapFilterCallback {
  PhysicsWorld* world = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    ObjectTag* t0 = TagOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    ObjectTag* t1 = TagOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!t0 || !t1) return false;
    return world->pairAllowed(*t0, *t1);
  }
};

inline btTransform ShapePose(const Collider& c) {
  const Transform& t = *c.transform();
  return MakePose(t.TransformPoint(c.center), t.rotation());
}

inline void ReadParams(const Collider& c, ShapeParams& p) {
  p.kind = c.kind();
  p.center = c.center;
  p.vertices.clear();
  switch (p.kind) {
    case Collider::Kind::Box: p.dims = static_cast<const BoxCollider&>(c).size; break;
    case Collider::Kind::Sphere: p.dims = {static_cast<const SphereCollider&>(c).radius, 0, 0}; break;
    case Collider::Kind::Capsule: {
      const auto& k = static_cast<const CapsuleCollider&>(c);
      p.dims = {k.radius, k.height, static_cast<float>(k.direction)};
      break;
    }
    case Collider::Kind::Mesh: {
      const auto& m = static_cast<const MeshCollider&>(c);
      p.dims = m.size;
      p.vertices = m.vertices;
      break;
    }
  }
}

inline bool ParamsDiffer(const Collider& c, const ShapeParams& p) {
  if (!Same(c.center, p.center)) return true;
  switch (p.kind) {
    case Collider::Kind::Box: return !Same(static_cast<const BoxCollider&>(c).size, p.dims);
    case Collider::Kind::Sphere: return !Same({static_cast<const SphereCollider&>(c).radius, 0, 0}, p.dims);
    case Collider::Kind::Capsule: {
      const auto& k = static_cast<const CapsuleCollider&>(c);
      return !Same({k.radius, k.height, static_cast<float>(k.direction)}, p.dims);
    }
    case Collider::Kind::Mesh: {
      const auto& m = static_cast<const MeshCollider&>(c);
      if (!Same(m.size, p.dims) || m.vertices.size() != p.vertices.size()) return true;
      return !m.vertices.empty() &&
             std::memcmp(m.vertices.data(), p.vertices.data(), m.vertices.size() * sizeof(Vector3)) != 0;
    }
  }
  return true;
}

// A rotation whose x, y and z axes are `x`, `y` made perpendicular to it, and their cross product.
inline Quaternion BasisOf(Vector3 x, Vector3 y) {
  x = x.normalized();
  if (x.sqrMagnitude() < 0.5f) x = Vector3::right();
  y = y - x * Vector3::Dot(y, x);
  if (y.sqrMagnitude() < 1e-8f) {
    y = Vector3::Cross(x, std::fabs(x.y) < 0.9f ? Vector3::up() : Vector3::right());
    y = Vector3::Cross(y, x);
  }
  y = y.normalized();
  Vector3 z = Vector3::Cross(x, y);
  btMatrix3x3 m(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
  btQuaternion q;
  m.getRotation(q);
  return FromBt(q).normalized();
}

inline float Rad(float degrees) { return std::clamp(degrees, -180.0f, 180.0f) * kDeg2Rad; }
inline float SafeDeg(float v) { return std::isfinite(v) ? v : 0.0f; }

inline bool IsPhysicsPart(const Component& c) {
  static const TypeInfo* kParts[] = {
      &Transform::staticType(),      &BoxCollider::staticType(),    &Rigidbody::staticType(),
      &SphereCollider::staticType(), &CapsuleCollider::staticType(), &MeshCollider::staticType(),
      &ConstantForce::staticType(),  &FixedJoint::staticType(),     &HingeJoint::staticType(),
      &SpringJoint::staticType(),    &CharacterJoint::staticType(), &ConfigurableJoint::staticType(),
  };
  const TypeInfo* t = &c.type();
  for (const TypeInfo* p : kParts)
    if (p == t) return true;
  return false;
}

}  // namespace engine::physics_detail
