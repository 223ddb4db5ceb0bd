#include "platform/physics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <tuple>

#include "platform/physics_internal.h"

namespace engine {

ENGINE_DEFAULT_SERVICE(Physics, 100);

namespace physics_detail {

namespace {

// Solid pairs closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kContactOffset = 0.01f;
// Below these speeds (m/s, rad/s) for two seconds a body falls asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
constexpr float kMaxRayLength = 1e5f;
constexpr float kMinExtent = 1e-4f;

// Registrations are numbered in the order they happen.
std::uint64_t g_serial = 0;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Bitwise, so that a NaN compares equal to itself and is not taken for a change every step.
bool SameFloat(const float* a, const float* b) {
  std::uint32_t x, y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  return x == y;
}
bool Same(const Vector3& a, const Vector3& b) {
  return SameFloat(&a.x, &b.x) && SameFloat(&a.y, &b.y) && SameFloat(&a.z, &b.z);
}
std::uint32_t Bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

ObjectTag* TagOf(const btCollisionObject* o) { return o ? static_cast<ObjectTag*>(o->getUserPointer()) : nullptr; }
ColliderProxy* ProxyOfShape(const btCollisionShape* s) {
  return s ? static_cast<ColliderProxy*>(s->getUserPointer()) : nullptr;
}

// The collider of a Bullet object; `index` is the compound child for a body of several colliders.
ColliderProxy* ColliderAt(const ObjectTag& t, int index) {
  if (t.kind != ObjectTag::BodySolid) return t.collider;
  const BodyProxy* b = t.body;
  if (!b) return nullptr;
  if (b->compound) {
    if (index < 0 || static_cast<std::size_t>(index) >= b->children.size()) return nullptr;
    return b->children[static_cast<std::size_t>(index)];
  }
  return b->solids.empty() ? nullptr : b->solids.front();
}

bool Before(const ColliderProxy& a, const ColliderProxy& b) {
  return a.order != b.order ? a.order < b.order : a.serial < b.serial;
}

const PhysicMaterial& MaterialOf(const ColliderProxy* p) {
  static const PhysicMaterial kDefault;
  if (!p || !p->collider || !p->collider->material) return kDefault;
  return *p->collider->material;
}

float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }
float Unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

float Combine(float a, float b, PhysicMaterialCombine ra, PhysicMaterialCombine rb) {
  int r = std::clamp(std::max(static_cast<int>(ra), static_cast<int>(rb)), 0, 3);
  switch (static_cast<PhysicMaterialCombine>(r)) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

void CombineMaterials(btManifoldPoint& cp, const ColliderProxy* a, const ColliderProxy* b) {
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
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                    const btCollisionObjectWrapper* w1, int, int) {
  CombineMaterials(cp, ProxyOfShape(w0->getCollisionShape()), ProxyOfShape(w1->getCollisionShape()));
  return true;
}

// Children of a compound body keep their own layers.
bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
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

btTransform ShapePose(const Collider& c) {
  const Transform& t = *c.transform();
  return MakePose(t.TransformPoint(c.center), t.rotation());
}

void ReadParams(const Collider& c, ShapeParams& p) {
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

bool ParamsDiffer(const Collider& c, const ShapeParams& p) {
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
Quaternion BasisOf(Vector3 x, Vector3 y) {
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

float Rad(float degrees) { return std::clamp(degrees, -180.0f, 180.0f) * kDeg2Rad; }
float SafeDeg(float v) { return std::isfinite(v) ? v : 0.0f; }

bool IsPhysicsPart(const Component& c) {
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

}  // namespace

Collider* PhysicsWorld::LiveCollider(ObjectId id, std::uint64_t serial) {
  // The id (index and generation) was taken from a collider, so a live object under it is that
  // collider.
  auto* c = static_cast<Collider*>(Object::resolve(id));
  if (!c) return nullptr;
  const ColliderProxy* p = c->proxy_;
  return p && p->serial == serial ? c : nullptr;
}

ChainKey KeyOf(const Transform* t, const Transform* stop) {
  ChainKey k;
  for (; t && t != stop; t = t->parent()) {
    k.versions += t->version() + 1;
    k.parents = (k.parents ^ static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(t->parent()))) *
                1099511628211ull;
  }
  return k;
}

bool PairRecord::operator<(const PairRecord& o) const {
  return std::tie(orderA, serialA, orderB, serialB, trigger) <
         std::tie(o.orderA, o.serialA, o.orderB, o.serialB, o.trigger);
}

// ---- construction ----

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), log_(engine.log()) {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  // Gravity, forces and drag are applied here, before each Bullet step.
  world_->setGravity(btVector3(0, 0, 0));
  // Static objects are refreshed when they move, not every step.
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
    removeOwnObject(*c);
    if (c->collider) c->collider->proxy_ = nullptr;
  }
  bodies_.clear();  // compounds only refer to the colliders' shapes
  colliders_.clear();
  world_.reset();
  filter_.reset();
  solver_.reset();
  broadphase_.reset();
  dispatcher_.reset();
  config_.reset();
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

bool PhysicsWorld::layerBitsCollide(std::uint32_t a, std::uint32_t b) const {
  while (a) {
    int i = std::countr_zero(a);
    if (layerMasks_[static_cast<std::size_t>(i)] & b) return true;
    a &= a - 1;
  }
  return false;
}

bool PhysicsWorld::pairAllowed(const ObjectTag& a, const ObjectTag& b) const {
  if (a.body && a.body == b.body) return false;  // one body never meets itself
  if (!layerBitsCollide(a.layers, b.layers)) return false;
  if (a.kind == ObjectTag::Trigger || b.kind == ObjectTag::Trigger) return a.body || b.body;
  bool dynamicA = a.kind == ObjectTag::BodySolid && !a.body->kinematicInWorld;
  bool dynamicB = b.kind == ObjectTag::BodySolid && !b.body->kinematicInWorld;
  return dynamicA || dynamicB;
}

// ---- registration ----

void PhysicsWorld::addCollider(Collider& c) {
  if (c.proxy_) return;
  auto p = std::make_unique<ColliderProxy>();
  p->world = this;
  p->collider = &c;
  p->id = c.id();
  p->order = c.order_;
  p->serial = ++g_serial;
  p->trigger = c.isTrigger;
  p->object_ = c.gameObject();
  p->transform = c.transform();
  p->params.kind = c.kind();
  int layer = c.gameObject()->layer();
  p->layer = layer >= 0 && layer <= 31 ? layer : 0;  // a bad layer is reported by the first sync
  p->tag.collider = p.get();
  c.proxy_ = p.get();
  QuickRow row;
  row.proxy = p.get();
  quick_.push_back(row);
  colliders_.push_back(std::move(p));
}

void PhysicsWorld::removeCollider(Collider& c) {
  ColliderProxy* p = c.proxy_;
  if (!p) return;
  detachFromOwner(*p);
  removeOwnObject(*p);
  c.proxy_ = nullptr;
  auto it = std::find_if(colliders_.begin(), colliders_.end(), [&](const auto& u) { return u.get() == p; });
  if (it != colliders_.end()) {
    quick_.erase(quick_.begin() + (it - colliders_.begin()));
    colliders_.erase(it);
  }
}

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
  rb.proxy_ = b.get();
  rb.settingsDirty_ = true;
  bodies_.push_back(std::move(b));
  // Colliders on this object and below may now belong to it.
  for (Collider* c : rb.gameObject()->GetComponentsInChildren<Collider>())
    if (c->proxy_) c->proxy_->ownerDirty = true;
  ownersDirty_ = true;
}

void PhysicsWorld::removeBody(Rigidbody& rb) {
  BodyProxy* b = rb.proxy_;
  if (!b) return;
  if (b->body && !rb.isKinematic()) {
    rb.storedVelocity_ = FromBt(b->body->getLinearVelocity());
    rb.storedAngularVelocity_ = FromBt(b->body->getAngularVelocity());
  }
  for (auto& j : joints_)
    if (j->own == b || j->conn == b) tearDownJoint(*j);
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
  if (it != bodies_.end()) bodies_.erase(it);
}

void PhysicsWorld::addJoint(Joint& j) {
  if (j.proxy_) return;
  auto p = std::make_unique<JointProxy>();
  p->world = this;
  p->joint = &j;
  p->id = j.id();
  p->serial = ++g_serial;
  j.proxy_ = p.get();
  joints_.push_back(std::move(p));
}

void PhysicsWorld::removeJoint(Joint& j) {
  JointProxy* p = j.proxy_;
  if (!p) return;
  tearDownJoint(*p);
  j.proxy_ = nullptr;
  auto it = std::find_if(joints_.begin(), joints_.end(), [&](const auto& u) { return u.get() == p; });
  if (it != joints_.end()) joints_.erase(it);
}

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

// ---- colliders ----

void PhysicsWorld::buildShape(ColliderProxy& c) {
  const ShapeParams& p = c.params;
  Vector3 s = Abs(c.scale);
  bool bad = !Finite(c.scale) || !Finite(p.center);
  if (!Finite(s)) s = Vector3::one();
  auto finite = [&](float v, float fallback) {
    if (std::isfinite(v)) return v;
    bad = true;
    return fallback;
  };
  std::unique_ptr<btCollisionShape> shape;
  float volume = 0;
  auto makeBox = [&](Vector3 size) {
    Vector3 half = Abs(Vector3::Scale(s, size)) * 0.5f;
    half = {std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), std::max(half.z, kMinExtent)};
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    box->setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
    volume = 8.0f * half.x * half.y * half.z;
    shape = std::move(box);
  };
  switch (p.kind) {
    case Collider::Kind::Box:
      makeBox({finite(p.dims.x, 1), finite(p.dims.y, 1), finite(p.dims.z, 1)});
      break;
    case Collider::Kind::Sphere: {
      float r = std::fabs(finite(p.dims.x, 0.5f)) * std::max({s.x, s.y, s.z});
      r = std::max(r, kMinExtent);
      shape = std::make_unique<btSphereShape>(r);
      volume = 4.0f / 3.0f * kPi * r * r * r;
      break;
    }
    case Collider::Kind::Capsule: {
      int dir = static_cast<int>(finite(p.dims.z, 1));
      if (dir < 0 || dir > 2) {
        bad = true;
        dir = 1;
      }
      float axisScale = s[dir];
      float radial = std::max(s[(dir + 1) % 3], s[(dir + 2) % 3]);
      float r = std::max(std::fabs(finite(p.dims.x, 0.5f)) * radial, kMinExtent);
      float h = std::max(std::fabs(finite(p.dims.y, 2)) * axisScale, 2 * r);
      float cylinder = h - 2 * r;
      if (dir == 0) shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      else if (dir == 1) shape = std::make_unique<btCapsuleShape>(r, cylinder);
      else shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
      break;
    }
    case Collider::Kind::Mesh: {
      std::vector<btVector3> points;
      points.reserve(p.vertices.size());
      for (Vector3 v : p.vertices) {
        if (!Finite(v)) {
          bad = true;
          continue;
        }
        points.push_back(ToBt(Vector3::Scale(s, v)));
      }
      if (points.size() >= 4) {
        auto hull = std::make_unique<btConvexHullShape>(&points[0].x(), static_cast<int>(points.size()),
                                                        static_cast<int>(sizeof(btVector3)));
        hull->setMargin(0.01f);
        btVector3 mn, mx;
        hull->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 e = mx - mn;
        volume = std::max(e.x() * e.y() * e.z(), 1e-9f);
        shape = std::move(hull);
      } else {
        makeBox({finite(p.dims.x, 1), finite(p.dims.y, 1), finite(p.dims.z, 1)});
      }
      break;
    }
  }
  if (bad && !c.warnedBadShape) {
    c.warnedBadShape = true;
    log_.error("physics: " + c.collider->describe() + " has a size, centre or scale that is not a finite number; " +
               "defaults are used");
  }
  shape->setUserPointer(&c);
  c.shape = std::move(shape);
  c.volume = volume;
  c.shapeDirty = false;
}

void PhysicsWorld::releaseShapeUsers(ColliderProxy& c) {
  removeOwnObject(c);
  if (c.owner && !c.trigger) markBodyShape(*c.owner);
}

void PhysicsWorld::markBodyShape(BodyProxy& b) {
  removeBodyFromWorld(b);
  if (b.body) b.body->setCollisionShape(b.empty.get());
  b.compound.reset();
  b.children.clear();
  b.shapeDirty = true;
}

void PhysicsWorld::addOwnObject(ColliderProxy& c) {
  if (c.objectInWorld) return;
  if (!c.shape) {
    ReadParams(*c.collider, c.params);
    c.scale = c.collider->transform()->lossyScale();
    buildShape(c);
  }
  if (!c.object) c.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.object;
  o.setCollisionShape(c.shape.get());
  o.setUserPointer(&c.tag);
  int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  c.tag.kind = c.trigger ? ObjectTag::Trigger : ObjectTag::StaticSolid;
  c.tag.collider = &c;
  c.tag.body = c.trigger ? c.owner : nullptr;
  c.tag.layers = 1u << c.layer;
  btTransform pose = ShapePose(*c.collider);
  o.setWorldTransform(pose);
  o.setInterpolationWorldTransform(pose);
  // Triggers stay awake so that they see sleeping bodies; static solids sleep.
  o.forceActivationState(c.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  world_->addCollisionObject(&o, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  c.objectInWorld = true;
  if (!c.trigger) {
    btVector3 mn, mx;
    o.getCollisionShape()->getAabb(pose, mn, mx);
    wakeBodiesIn(mn, mx);
  }
}

void PhysicsWorld::removeOwnObject(ColliderProxy& c) {
  if (!c.objectInWorld) return;
  world_->removeCollisionObject(c.object.get());
  c.objectInWorld = false;
}

void PhysicsWorld::placeOwnObject(ColliderProxy& c, bool wake) {
  btCollisionObject& o = *c.object;
  btVector3 oldMin(0, 0, 0), oldMax(0, 0, 0);
  if (wake && o.getBroadphaseHandle()) {
    oldMin = o.getBroadphaseHandle()->m_aabbMin;
    oldMax = o.getBroadphaseHandle()->m_aabbMax;
  }
  btTransform pose = ShapePose(*c.collider);
  o.setWorldTransform(pose);
  o.setInterpolationWorldTransform(pose);
  world_->updateSingleAabb(&o);
  if (wake) {
    // Bodies resting on it or in its way must notice it moved.
    wakeBodiesIn(oldMin, oldMax);
    btVector3 mn, mx;
    o.getCollisionShape()->getAabb(pose, mn, mx);
    wakeBodiesIn(mn, mx);
  }
}

void PhysicsWorld::wakeBodiesIn(const btVector3& aabbMin, const btVector3& aabbMax) {
  struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* p) override {
      if (auto* rb = btRigidBody::upcast(static_cast<btCollisionObject*>(p->m_clientObject)))
        if (!rb->isStaticOrKinematicObject()) rb->activate(true);
      return true;
    }
  } waker;
  broadphase_->aabbTest(aabbMin, aabbMax, waker);
}

void PhysicsWorld::detachFromOwner(ColliderProxy& c) {
  BodyProxy* o = c.owner;
  if (!o) return;
  auto& list = c.trigger ? o->triggers : o->solids;
  list.erase(std::remove(list.begin(), list.end(), &c), list.end());
  if (c.trigger) {
    c.tag.body = nullptr;
    removeOwnObject(c);  // without a body it meets fewer things: added again when needed
  } else {
    markBodyShape(*o);
  }
  c.owner = nullptr;
  c.childIndex = -1;
  c.keyValid = false;
}

void PhysicsWorld::resolveOwner(ColliderProxy& c) {
  c.ownerDirty = false;
  BodyProxy* found = nullptr;
  for (Transform* t = c.collider->transform(); t && !found; t = t->parent()) {
    Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
    if (rb && rb->proxy_) found = rb->proxy_;
  }
  if (found == c.owner) return;
  detachFromOwner(c);
  c.owner = found;
  c.keyValid = false;
  if (!found) return;
  auto bySerial = [](const ColliderProxy* a, const ColliderProxy* b) { return a->serial < b->serial; };
  if (c.trigger) {
    found->triggers.push_back(&c);
    std::sort(found->triggers.begin(), found->triggers.end(), bySerial);
    c.tag.body = found;
    removeOwnObject(c);  // with a body it meets other things: added again, its pairs made anew
  } else {
    removeOwnObject(c);
    found->solids.push_back(&c);
    std::sort(found->solids.begin(), found->solids.end(), bySerial);
    markBodyShape(*found);
  }
}

void PhysicsWorld::syncColliders() {
  bool checkOwners = ownersDirty_;
  ownersDirty_ = false;
  // syncCollider changes no lists, so the count holds for the whole pass.
  const std::size_t count = quick_.size();
  for (std::size_t i = 0; i < count; ++i) {
    QuickRow& r = quick_[i];
    // Most colliders did not change since the last step: a few compares tell.
    if (r.valid && !(checkOwners && r.proxy->ownerDirty)) {
      const Collider& col = *r.collider;
      std::uint32_t diff = (Bits(col.center.x) ^ r.center[0]) | (Bits(col.center.y) ^ r.center[1]) |
                           (Bits(col.center.z) ^ r.center[2]) | static_cast<std::uint32_t>(col.isTrigger != r.trigger) |
                           static_cast<std::uint32_t>(r.object->layer() != r.layer);
      if (r.dimsIsVector) {
        const Vector3& v = *static_cast<const Vector3*>(r.dims);
        diff |= (Bits(v.x) ^ r.size[0]) | (Bits(v.y) ^ r.size[1]) | (Bits(v.z) ^ r.size[2]);
      } else {
        diff |= Bits(*static_cast<const float*>(r.dims)) ^ r.size[0];
      }
      if (r.watchTransform)
        diff |= static_cast<std::uint32_t>(r.transform->version() != r.version) |
                static_cast<std::uint32_t>(r.transform->parent() != r.parent);
      if (diff == 0) continue;
    }
    ColliderProxy& c = *r.proxy;
    syncCollider(c);
    // The quick test serves colliders whose whole chain is their own transform (a root object,
    // or one on its body's object) with a box or sphere; the others take the full test.
    r.valid = false;
    bool ownChainOnly = c.owner ? c.transform == c.owner->transform : c.transform->parent() == nullptr;
    bool fixedSize = c.params.kind == Collider::Kind::Box || c.params.kind == Collider::Kind::Sphere;
    if (ownChainOnly && fixedSize && c.keyValid && c.shape && !c.ownerDirty && !c.shapeDirty &&
        (c.objectInWorld || (c.owner && !c.trigger))) {
      const Collider& col = *c.collider;
      r.collider = &col;
      r.transform = c.transform;
      r.object = c.object_;
      r.watchTransform = !c.owner;
      r.version = c.transform->version();
      r.parent = c.transform->parent();
      r.center[0] = Bits(c.params.center.x);
      r.center[1] = Bits(c.params.center.y);
      r.center[2] = Bits(c.params.center.z);
      r.size[0] = Bits(c.params.dims.x);
      r.size[1] = Bits(c.params.dims.y);
      r.size[2] = Bits(c.params.dims.z);
      r.layer = static_cast<std::int8_t>(c.layer);
      r.trigger = c.trigger;
      if (c.params.kind == Collider::Kind::Box) {
        r.dims = &static_cast<const BoxCollider&>(col).size;
        r.dimsIsVector = true;
      } else {
        r.dims = &static_cast<const SphereCollider&>(col).radius;
        r.dimsIsVector = false;
      }
      r.valid = true;
    }
  }
}

void PhysicsWorld::syncCollider(ColliderProxy& c) {
  Collider& col = *c.collider;
  if (col.isTrigger != c.trigger) {
    // A collider that turns into a trigger (or back) starts afresh: its pairs start again.
    detachFromOwner(c);
    removeOwnObject(c);
    c.trigger = col.isTrigger;
    c.serial = ++g_serial;
    c.ownerDirty = true;
  }
  int layer = c.object_->layer();
  if (layer < 0 || layer > 31) {
    if (!c.warnedBadLayer)
      log_.error("physics: " + col.describe() + " is on layer " + std::to_string(layer) +
                 ", not 0 to 31; it counts as layer 0");
    c.warnedBadLayer = true;
    layer = 0;
  }
  if (layer != c.layer) {
    c.layer = layer;
    if (c.objectInWorld) removeOwnObject(c);  // added again below, so its pairs are filtered anew
    else if (c.owner && !c.trigger) markBodyShape(*c.owner);
  }
  Transform* tr = c.transform;
  const Transform* stop = c.owner ? c.owner->transform : nullptr;
  ChainKey key = KeyOf(tr, stop);
  bool moved = !c.keyValid || !(key == c.key);
  if (c.keyValid && key.parents != c.key.parents) c.ownerDirty = true;
  if (c.ownerDirty) {
    BodyProxy* before = c.owner;
    resolveOwner(c);
    if (c.owner != before) {
      stop = c.owner ? c.owner->transform : nullptr;
      key = KeyOf(tr, stop);
      moved = true;
    }
  }
  bool rebuild = c.shapeDirty || !c.shape || ParamsDiffer(col, c.params);  // the kind never changes
  Vector3 scale = c.scale;
  if (moved && !rebuild) {
    scale = tr->lossyScale();
    if (!Same(scale, c.scale)) rebuild = true;
  }
  if (rebuild) {
    releaseShapeUsers(c);
    ReadParams(col, c.params);
    c.scale = tr->lossyScale();
    buildShape(c);
  }
  if (c.trigger || !c.owner) {
    if (!c.objectInWorld) addOwnObject(c);
    else if (moved && !c.owner) placeOwnObject(c, !c.trigger);
  } else if (moved) {
    markBodyShape(*c.owner);
  }
  c.key = key;
  c.keyValid = true;
}

Bounds PhysicsWorld::boundsOf(const ColliderProxy& c) const {
  btVector3 mn, mx;
  if (c.shape && c.objectInWorld) {
    c.shape->getAabb(c.object->getWorldTransform(), mn, mx);
  } else if (c.shape && c.owner && c.owner->body) {
    btTransform t = c.owner->body->getWorldTransform() * c.owner->localFrame.inverse() * c.localPose;
    c.shape->getAabb(t, mn, mx);
  } else {
    Vector3 centre = c.collider->transform()->TransformPoint(c.collider->center);
    return {centre, Abs(c.collider->transform()->lossyScale()) * 0.5f};
  }
  return {FromBt((mn + mx) * 0.5f), FromBt((mx - mn) * 0.5f)};
}

// ---- bodies ----

void PhysicsWorld::removeBodyFromWorld(BodyProxy& b) {
  if (!b.inWorld) return;
  world_->removeRigidBody(b.body.get());
  b.inWorld = false;
}

void PhysicsWorld::rebuildBody(BodyProxy& b) {
  Rigidbody& rb = *b.rb;
  Transform* tr = rb.transform();
  btVector3 linear = ToBt(rb.storedVelocity_), angular = ToBt(rb.storedAngularVelocity_);
  if (b.body) {
    linear = b.body->getLinearVelocity();
    angular = b.body->getAngularVelocity();
  }
  removeBodyFromWorld(b);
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
    c->localPose = inverse * ShapePose(*c->collider);
    c->key = KeyOf(ct, tr);
    c->keyValid = true;
    totalVolume += c->volume;
    weighted += c->localPose.getOrigin() * c->volume;
    plain += c->localPose.getOrigin();
    layers |= 1u << c->layer;
  }
  btVector3 com(0, 0, 0);
  if (rb.customCenterOfMass_) com = ToBt(Vector3::Scale(b.scale, rb.centerOfMass_));
  else if (!b.solids.empty())
    com = totalVolume > 0 ? weighted / totalVolume : plain / static_cast<btScalar>(b.solids.size());
  if (!std::isfinite(com.x()) || !std::isfinite(com.y()) || !std::isfinite(com.z())) com.setZero();

  btCollisionShape* shape = nullptr;
  btVector3 inertia(0, 0, 0);
  const float unit = 1.0f;  // inertia is worked out per unit mass and scaled by the mass
  if (b.solids.size() == 1 && !rb.customCenterOfMass_) {
    ColliderProxy* c = b.solids.front();
    b.localFrame = c->localPose;
    shape = c->shape.get();
    c->childIndex = -1;
    shape->calculateLocalInertia(unit, inertia);
  } else if (b.solids.empty()) {
    b.localFrame = btTransform(btQuaternion::getIdentity(), com);
    shape = b.empty.get();
    inertia = btVector3(0.1f, 0.1f, 0.1f);  // a solid ball of radius 0.5
  } else {
    b.localFrame = btTransform(btQuaternion::getIdentity(), com);
    b.compound = std::make_unique<btCompoundShape>(b.solids.size() > 8);
    btTransform toFrame = b.localFrame.inverse();
    btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
      ColliderProxy* c = b.solids[i];
      btTransform child = toFrame * c->localPose;
      b.compound->addChildShape(child, c->shape.get());
      c->childIndex = static_cast<int>(i);
      b.children.push_back(c);
      float m = totalVolume > 0 ? unit * c->volume / totalVolume : unit / static_cast<float>(b.solids.size());
      btVector3 li;
      c->shape->calculateLocalInertia(m, li);
      btMatrix3x3 r(child.getRotation());
      btMatrix3x3 d(li.x(), 0, 0, 0, li.y(), 0, 0, 0, li.z());
      btMatrix3x3 ic = r * d * r.transpose();
      btVector3 o = child.getOrigin();
      float oo = o.dot(o);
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
  for (int i = 0; i < 3; ++i)
    if (!(inertia[i] > 1e-6f) || !std::isfinite(inertia[i])) inertia[i] = 1e-6f;
  b.inertiaPerMass = inertia;

  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, shape, inertia * rb.mass());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b.tag);
  } else {
    b.body->setCollisionShape(shape);
  }
  b.tag.layers = layers;
  btTransform pose = bodyPose * b.localFrame;
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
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
  world_->addRigidBody(b.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  b.inWorld = true;
  ++b.generation;
  b.shapeDirty = false;
  b.key = KeyOf(tr);
  if (!rb.isKinematic()) b.body->activate(true);
}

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
  if (kinematic) body.forceActivationState(DISABLE_DEACTIVATION);
  else if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
  body.updateInertiaTensor();
  rb.settingsDirty_ = false;
}

void PhysicsWorld::teleportBody(BodyProxy& b) {
  btTransform pose = PoseOf(*b.rb->transform()) * b.localFrame;
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  b.body->updateInertiaTensor();
  if (b.inWorld) world_->updateSingleAabb(b.body.get());
  if (!b.rb->isKinematic()) b.body->activate(true);
}

void PhysicsWorld::placeBodyTriggers(BodyProxy& b) {
  for (ColliderProxy* c : b.triggers) {
    if (!c->objectInWorld) continue;
    btTransform pose = ShapePose(*c->collider);
    c->object->setWorldTransform(pose);
    c->object->setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(c->object.get());
  }
}

void PhysicsWorld::syncBodies(bool applyMoves) {
  for (auto& bp : bodies_) {
    BodyProxy& b = *bp;
    Rigidbody& rb = *b.rb;
    Transform* tr = rb.transform();
    if (b.body && rb.isKinematic() != b.kinematicInWorld) b.shapeDirty = true;
    ChainKey key = KeyOf(tr);
    bool moved = !(key == b.key);
    if (moved && b.body) {
      Vector3 s = tr->lossyScale();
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
      Vector3 p = rb.movePositionPending_ ? rb.movePosition_ : tr->position();
      Quaternion q = rb.moveRotationPending_ ? rb.moveRotation_ : tr->rotation();
      btTransform pose = BulletPoseOf(b, p, q);
      b.body->setWorldTransform(pose);
      if (!rb.isKinematic()) {
        // A dynamic body is placed there and keeps its velocity; a kinematic one sweeps there.
        b.body->setInterpolationWorldTransform(pose);
        b.body->activate(true);
      }
      b.body->updateInertiaTensor();
      world_->updateSingleAabb(b.body.get());
      b.movedThisStep = true;
      rb.movePositionPending_ = rb.moveRotationPending_ = false;
    }
    placeBodyTriggers(b);
  }
}

// ---- joints ----

void PhysicsWorld::setIgnore(btRigidBody* a, btRigidBody* b, bool ignore) {
  if (!a || !b) return;
  a->setIgnoreCollisionCheck(b, ignore);
  b->setIgnoreCollisionCheck(a, ignore);
  btBroadphaseProxy* pa = a->getBroadphaseHandle();
  btBroadphaseProxy* pb = b->getBroadphaseHandle();
  if (!pa || !pb) return;
  if (ignore) {
    // Drop the pair and its contact points at once.
    world_->getPairCache()->removeOverlappingPair(pa, pb, dispatcher_.get());
  } else if (a->checkCollideWith(b) && b->checkCollideWith(a) &&
             TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax) &&
             !world_->getPairCache()->findPair(pa, pb)) {
    world_->getPairCache()->addOverlappingPair(pa, pb);
  }
}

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

void PhysicsWorld::buildJoint(JointProxy& j, BodyProxy* own, BodyProxy* conn) {
  tearDownJoint(j);
  Joint& jt = *j.joint;
  Transform* ot = jt.transform();
  Transform* ct = conn ? conn->rb->transform() : nullptr;
  Vector3 secondary = jt.secondaryAxisOf();
  bool reconfigure = !j.configured || jt.connectedBody.id() != j.builtConnectedId || !Same(jt.anchor, j.builtAnchor) ||
                     !Same(jt.axis, j.builtAxis) || !Same(secondary, j.builtSecondary) ||
                     jt.autoConfigureConnectedAnchor != j.builtAuto;
  if (!Finite(jt.anchor) || !Finite(jt.axis) || !Finite(secondary) || !Finite(jt.connectedAnchor)) {
    if (!j.warned) log_.error("physics: " + jt.describe() + " has an anchor or axis that is not finite; it does nothing");
    j.warned = true;
    return;
  }
  if (reconfigure) {
    Quaternion ownRotation = ot->rotation();
    j.restRotation = ct ? (Quaternion::Inverse(ct->rotation()) * ownRotation).normalized() : ownRotation;
    if (jt.autoConfigureConnectedAnchor) {
      Vector3 worldAnchor = ot->TransformPoint(jt.anchor);
      jt.connectedAnchor = ct ? ct->InverseTransformPoint(worldAnchor) : worldAnchor;
    }
    j.configured = true;
  }
  j.builtAnchor = jt.anchor;
  j.builtAxis = jt.axis;
  j.builtSecondary = secondary;
  j.builtConnectedAnchor = jt.connectedAnchor;
  j.builtAuto = jt.autoConfigureConnectedAnchor;
  j.builtEnableCollision = jt.enableCollision;
  j.builtConnectedId = jt.connectedBody.id();

  if (jt.kind() != Joint::Kind::Spring) {
    Quaternion basis = BasisOf(jt.axis, secondary);
    btTransform ownJoint = MakePose(ot->TransformPoint(jt.anchor), ot->rotation() * basis);
    btTransform connJoint = ct ? MakePose(ct->TransformPoint(jt.connectedAnchor), ct->rotation() * j.restRotation * basis)
                               : MakePose(jt.connectedAnchor, j.restRotation * basis);
    btTransform frameOwn = own->body->getWorldTransform().inverse() * ownJoint;
    btTransform frameConn = conn ? conn->body->getWorldTransform().inverse() * connJoint : connJoint;
    btRigidBody& other = conn ? *conn->body : btTypedConstraint::getFixedBody();
    // Bullet's angles turn the second frame back onto the first one; with the joint's own body
    // first they are those of the own body relative to the connected one (or the world).
    j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*own->body, other, frameOwn, frameConn, RO_XYZ);
    float breakAt = std::min(jt.breakForce, jt.breakTorque);
    if (std::isfinite(breakAt) && breakAt >= 0) j.constraint->setBreakingImpulseThreshold(breakAt * lastDt_);
    world_->addConstraint(j.constraint.get(), false);
  }
  if (!jt.enableCollision && conn) {
    setIgnore(own->body.get(), conn->body.get(), true);
    j.ignoredA = own->body.get();
    j.ignoredB = conn->body.get();
  }
  j.own = own;
  j.conn = conn;
  j.ownGeneration = own->generation;
  j.connGeneration = conn ? conn->generation : 0;
  j.built = true;
  j.limitsApplied = false;
  if (!own->rb->isKinematic()) own->body->activate(true);
  if (conn && !conn->rb->isKinematic()) conn->body->activate(true);
}

void PhysicsWorld::applyJointLimits(JointProxy& j) {
  btGeneric6DofSpring2Constraint* c = j.constraint.get();
  if (!c) return;
  const Joint& jt = *j.joint;
  constexpr float kFreeLow = 1, kFreeHigh = -1;  // a low limit above the high one leaves the axis free
  std::array<float, 12> lim{};  // all locked
  std::array<float, 8> extra{};
  auto angular = [&](int axis, float lowDeg, float highDeg) {
    float lo = Rad(SafeDeg(lowDeg)), hi = Rad(SafeDeg(highDeg));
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
      extra = {h.useMotor ? 1.0f : 0.0f, SafeDeg(h.motor.targetVelocity), NonNegative(h.motor.force),
               h.useSpring ? 1.0f : 0.0f, NonNegative(h.spring.spring), NonNegative(h.spring.damper),
               SafeDeg(h.spring.targetPosition), Unit(h.limits.bounciness)};
      break;
    }
    case Joint::Kind::Character: {
      const auto& k = static_cast<const CharacterJoint&>(jt);
      angular(0, k.lowTwistLimit.limit, k.highTwistLimit.limit);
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

float PhysicsWorld::hingeAngle(const Joint& jt, bool rate) const {
  const JointProxy* j = jt.proxy_;
  if (!j || !j->constraint) return 0;
  btGeneric6DofSpring2Constraint& c = *j->constraint;
  c.calculateTransforms();
  if (!rate) return c.getAngle(0) * kRad2Deg;
  btVector3 axis = ToBt((jt.transform()->rotation() * jt.axis).normalized());
  btVector3 w = j->own->body->getAngularVelocity();
  if (j->conn) w -= j->conn->body->getAngularVelocity();
  return w.dot(axis) * kRad2Deg;
}

void PhysicsWorld::checkBrokenJoints(float) {
  for (auto& jp : joints_) {
    JointProxy& j = *jp;
    if (!j.constraint || j.constraint->isEnabled()) continue;
    log_.info("physics: " + j.joint->describe() + " broke");
    tearDownJoint(j);
    j.broken = true;
    engine_.world().destroy(j.joint);
  }
}

// ---- the step ----

void PhysicsWorld::reAddEverything() {
  layersChanged_ = false;
  for (auto& c : colliders_)
    if (c->objectInWorld) {
      world_->removeCollisionObject(c->object.get());
      world_->addCollisionObject(c->object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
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
  syncBodies(false);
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
    body->updateInertiaTensor();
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
  order_.clear();
  for (auto& bp : bodies_) {
    if (!bp->body) continue;
    int depth = 0;
    for (const Transform* t = bp->rb->transform()->parent(); t; t = t->parent()) ++depth;
    bp->depth = depth;
    order_.push_back(bp.get());
  }
  // Parents first, so that a child body's pose is written last (a stable insertion sort: the
  // list is short and nearly always in order already).
  for (std::size_t i = 1; i < order_.size(); ++i)
    for (std::size_t j = i; j > 0 && order_[j - 1]->depth > order_[j]->depth; --j) std::swap(order_[j - 1], order_[j]);
  for (BodyProxy* b : order_) {
    Transform* tr = b->rb->transform();
    bool kinematic = b->rb->isKinematic();
    bool write = kinematic ? b->movedThisStep : (b->body->isActive() || b->movedThisStep || !(KeyOf(tr) == b->key));
    if (!write) continue;
    btTransform t = b->body->getWorldTransform() * b->localFrame.inverse();
    tr->setPosition(FromBt(t.getOrigin()));
    tr->setRotation(FromBt(t.getRotation()));
  }
  for (BodyProxy* b : order_) {
    // A kinematic body that did not move keeps its old key, so that it follows a moved parent.
    if (!b->rb->isKinematic() || b->movedThisStep) b->key = KeyOf(b->rb->transform());
    b->movedThisStep = false;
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

// ---- contacts ----

void PhysicsWorld::forgetTriggerPoints() {
  // Bullet keeps old points of a manifold while they seem to go deeper, which is what a body
  // passing through a volume looks like; a trigger's overlap is therefore worked out afresh
  // by every step. Triggers have no response, so nothing is lost.
  int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    const ObjectTag* t0 = TagOf(m->getBody0());
    const ObjectTag* t1 = TagOf(m->getBody1());
    if ((t0 && t0->kind == ObjectTag::Trigger) || (t1 && t1->kind == ObjectTag::Trigger)) m->clearManifold();
  }
}

void PhysicsWorld::gatherContacts() {
  raw_.clear();
  int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    int count = m->getNumContacts();
    if (count == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    ObjectTag* t0 = TagOf(o0);
    ObjectTag* t1 = TagOf(o1);
    if (!t0 || !t1) continue;
    // Whether the pair may meet at all was decided when Bullet made it (every change that could
    // alter that puts the objects back into the broad phase); checked again all the same, as it
    // is cheap. Joints switch pairs off too.
    if (!o0->checkCollideWith(o1) || !o1->checkCollideWith(o0) || !pairAllowed(*t0, *t1)) continue;
    bool trigger = t0->kind == ObjectTag::Trigger || t1->kind == ObjectTag::Trigger;
    float limit = trigger ? 0.0f : kContactOffset;
    for (int k = 0; k < count; ++k) {
      btManifoldPoint& p = m->getContactPoint(k);
      if (!(p.getDistance() < limit)) continue;
      ColliderProxy* c0 = ColliderAt(*t0, p.m_index0);
      ColliderProxy* c1 = ColliderAt(*t1, p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // Materials may have changed since Bullet made the point (a point made in this step was
      // combined as it was made).
      if (!trigger && p.getLifeTime() > 0) CombineMaterials(p, c0, c1);
      RawContact rc;
      rc.sequence = static_cast<std::uint32_t>(raw_.size());
      rc.trigger = trigger;
      rc.distance = p.getDistance();
      if (Before(*c0, *c1)) {
        rc.a = c0;
        rc.b = c1;
        rc.onA = p.getPositionWorldOnA();
        rc.onB = p.getPositionWorldOnB();
        rc.normal = p.m_normalWorldOnB;
      } else {
        rc.a = c1;
        rc.b = c0;
        rc.onA = p.getPositionWorldOnB();
        rc.onB = p.getPositionWorldOnA();
        rc.normal = -p.m_normalWorldOnB;
      }
      rc.keyA = {rc.a->order, rc.a->serial};
      rc.keyB = {rc.b->order, rc.b->serial};
      raw_.push_back(rc);
    }
  }
  std::sort(raw_.begin(), raw_.end(), [](const RawContact& x, const RawContact& y) {
    if (x.keyA != y.keyA) return x.keyA < y.keyA;
    if (x.keyB != y.keyB) return x.keyB < y.keyB;
    return x.sequence < y.sequence;
  });
  pairs_.clear();
  pairContacts_.clear();
  for (std::size_t i = 0; i < raw_.size(); ++i) {
    const RawContact& rc = raw_[i];
    if (i > 0 && raw_[i - 1].a == rc.a && raw_[i - 1].b == rc.b) {
      ++pairContacts_.back().second;
      continue;
    }
    PairRecord r;
    r.orderA = rc.a->order;
    r.serialA = rc.a->serial;
    r.orderB = rc.b->order;
    r.serialB = rc.b->serial;
    r.idA = rc.a->id;
    r.idB = rc.b->id;
    r.trigger = rc.trigger;
    pairs_.push_back(r);
    pairContacts_.emplace_back(i, 1);
  }
}

void PhysicsWorld::addEvent(Event::Phase phase, const PairRecord& pair, std::size_t first, std::size_t count) {
  const ColliderProxy* pa = nullptr;
  const ColliderProxy* pb = nullptr;
  Collider* ca = nullptr;
  Collider* cb = nullptr;
  if (count > 0) {
    // A pair of this step: its colliders are those of its contact points.
    pa = raw_[first].a;
    pb = raw_[first].b;
    ca = pa->collider;
    cb = pb->collider;
  } else {
    Collider* a = LiveCollider(pair.idA, pair.serialA);
    Collider* b = LiveCollider(pair.idB, pair.serialB);
    if (!a || !b) return;  // one side stopped taking part: nothing is sent
    pa = a->proxy_;
    pb = b->proxy_;
  }
  Event& e = events_.emplace_back();
  e.colliderA = ca;
  e.colliderB = cb;
  e.phase = phase;
  e.pair = pair;
  e.firstContact = first;
  e.contactCount = count;
  BodyProxy* ba = pa->owner;
  BodyProxy* bb = pb->owner;
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 2; ++k) e.receiverIds[side][k] = {};
  e.receiversA[0] = pa->object_;
  e.receiversA[1] = ba && ba->rb->gameObject() != pa->object_ ? ba->rb->gameObject() : nullptr;
  e.receiversB[0] = pb->object_;
  e.receiversB[1] = bb && bb->rb->gameObject() != pb->object_ ? bb->rb->gameObject() : nullptr;
  for (int k = 0; k < 2; ++k) {
    if (e.receiversA[k]) e.receiverIds[0][k] = e.receiversA[k]->id();
    if (e.receiversB[k]) e.receiverIds[1][k] = e.receiversB[k]->id();
  }
  if (ba) {
    e.bodyA = ba->rb;
    e.velocityA = FromBt(ba->stepVelocity);
  }
  if (bb) {
    e.bodyB = bb->rb;
    e.velocityB = FromBt(bb->stepVelocity);
  }
}

void PhysicsWorld::buildEvents() {
  events_.clear();
  // Both lists are sorted: walk them together. Exits first, then enters, then stays.
  std::size_t i = 0, j = 0;
  std::vector<std::size_t>& enters = enters_;
  std::vector<std::size_t>& stays = stays_;
  enters.clear();
  stays.clear();
  while (i < previousPairs_.size() || j < pairs_.size()) {
    if (j >= pairs_.size() || (i < previousPairs_.size() && previousPairs_[i] < pairs_[j])) {
      addEvent(Event::Exit, previousPairs_[i], 0, 0);
      ++i;
    } else if (i >= previousPairs_.size() || pairs_[j] < previousPairs_[i]) {
      enters.push_back(j++);
    } else {
      stays.push_back(j++);
      ++i;
    }
  }
  for (std::size_t k : enters) addEvent(Event::Enter, pairs_[k], pairContacts_[k].first, pairContacts_[k].second);
  for (std::size_t k : stays) addEvent(Event::Stay, pairs_[k], pairContacts_[k].first, pairContacts_[k].second);
  previousPairs_.swap(pairs_);
}

void PhysicsWorld::dispatchContacts() {
  World& world = engine_.world();
  dispatching_ = true;
  // Game code may change anything; what it could have changed is looked up again only when some
  // game code has run since the last look (each call moves `epoch` on), so that the common case
  // pays for no lookups.
  std::uint64_t epoch = 1;
  auto guarded = [&](Component& c, const char* what, const std::function<void()>& fn) {
    ++epoch;
    world.safeCall(c, what, fn);
  };
  for (std::size_t e = 0; e < events_.size(); ++e) {
    const Event& ev = events_[e];
    // A pair found in this step has live colliders until game code runs: the pointers taken when
    // the event was made hold only while no callback has run at all (epoch 1); after any callback,
    // of this event or an earlier one, both colliders are looked up again before each call.
    Collider* colliderA = ev.colliderA;
    Collider* colliderB = ev.colliderB;
    std::uint64_t collidersSeen = colliderA ? 1 : 0;
    auto stillLive = [&] {
      if (collidersSeen != epoch) {
        collidersSeen = epoch;
        colliderA = LiveCollider(ev.pair.idA, ev.pair.serialA);
        colliderB = LiveCollider(ev.pair.idB, ev.pair.serialB);
      }
      return colliderA && colliderB;
    };
    for (int side = 0; side < 2; ++side) {
      if (!stillLive()) break;
      // The receivers: the collider's object, then its body's object when that is another one
      // (worked out when the event was made; looked up again once game code has run).
      const Ref<Rigidbody>& otherBody = side == 0 ? ev.bodyB : ev.bodyA;
      GameObject* objects[2] = {(side == 0 ? ev.receiversA : ev.receiversB)[0],
                                (side == 0 ? ev.receiversA : ev.receiversB)[1]};
      ObjectId objectIds[2] = {ev.receiverIds[side][0], ev.receiverIds[side][1]};
      std::uint64_t objectsSeen = 1;
      bool built = false;
      Collision& record = record_;
      for (int k = 0; k < 2; ++k) {
        if (objectIds[k].empty()) continue;
        if (objectsSeen != epoch) objects[k] = static_cast<GameObject*>(Object::resolve(objectIds[k]));
        if (!objects[k]) continue;
        receivers_.clear();
        for (const auto& c : objects[k]->components())
          if (!IsPhysicsPart(*c)) receivers_.push_back({c.get(), c->id()});
        std::uint64_t receiversSeen = epoch;
        for (const Receiver& r : receivers_) {
          if (!stillLive()) break;
          Collider* self = side == 0 ? colliderA : colliderB;
          Collider* other = side == 0 ? colliderB : colliderA;
          Component* c = r.component;
          if (receiversSeen != epoch) c = static_cast<Component*>(Object::resolve(r.id));
          if (!c || c->destroying() || !c->gameObject()->activeInHierarchy()) continue;
          if (ev.pair.trigger) {
            switch (ev.phase) {
              case Event::Enter: guarded(*c, "OnTriggerEnter", [c, other] { c->OnTriggerEnter(*other); }); break;
              case Event::Stay: guarded(*c, "OnTriggerStay", [c, other] { c->OnTriggerStay(*other); }); break;
              case Event::Exit: guarded(*c, "OnTriggerExit", [c, other] { c->OnTriggerExit(*other); }); break;
            }
            continue;
          }
          if (!built) {
            built = true;
            record.gameObject = other->gameObject();
            record.collider = other;
            Rigidbody* ob = otherBody.get();
            record.rigidbody = ob;
            record.transform = ob ? ob->transform() : other->transform();
            Vector3 vSelf = side == 0 ? ev.velocityA : ev.velocityB;
            Vector3 vOther = side == 0 ? ev.velocityB : ev.velocityA;
            record.relativeVelocity = vOther - vSelf;
            record.contacts.clear();
            for (std::size_t i = ev.firstContact; i < ev.firstContact + ev.contactCount; ++i) {
              const RawContact& rc = raw_[i];
              ContactPoint cp;
              cp.point = FromBt((rc.onA + rc.onB) * 0.5f);
              cp.normal = FromBt(side == 0 ? rc.normal : -rc.normal);
              cp.separation = rc.distance;
              cp.thisCollider = self;
              cp.otherCollider = other;
              record.contacts.push_back(cp);
            }
          }
          const Collision* rec = &record;
          switch (ev.phase) {
            case Event::Enter: guarded(*c, "OnCollisionEnter", [c, rec] { c->OnCollisionEnter(*rec); }); break;
            case Event::Stay: guarded(*c, "OnCollisionStay", [c, rec] { c->OnCollisionStay(*rec); }); break;
            case Event::Exit: guarded(*c, "OnCollisionExit", [c, rec] { c->OnCollisionExit(*rec); }); break;
          }
        }
      }
    }
  }
  dispatching_ = false;
}

// ---- queries ----

std::vector<RaycastHit> PhysicsWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                              QueryTriggerInteraction q, bool all) {
  std::vector<RaycastHit> out;
  if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
    log_.error("physics: a ray cast from " + ToString(origin) + " along " + ToString(direction) +
               " was refused: not finite");
    return out;
  }
  float length = direction.magnitude();
  if (length < 1e-12f || !(maxDistance > 0)) return out;
  float reach = std::min(maxDistance, kMaxRayLength);
  Vector3 dir = direction / length;
  syncForQuery();
  bool triggers = q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  auto mask = static_cast<std::uint32_t>(layerMask);

  struct Hit {
    ColliderProxy* collider;
    float fraction;
    btVector3 normal;
  };
  struct Callback final : btCollisionWorld::RayResultCallback {
    std::uint32_t mask = 0;
    bool triggers = true, all = false;
    std::vector<Hit> hits;
    bool needsCollision(btBroadphaseProxy* p) const override {
      ObjectTag* t = TagOf(static_cast<btCollisionObject*>(p->m_clientObject));
      if (!t || (t->layers & mask) == 0) return false;
      return triggers || t->kind != ObjectTag::Trigger;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      ObjectTag* t = TagOf(r.m_collisionObject);
      if (!t) return m_closestHitFraction;
      int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      ColliderProxy* c = ColliderAt(*t, index);
      if (!c || (mask & (1u << c->layer)) == 0) return m_closestHitFraction;
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      if (n.length2() > 0) n.normalize();
      hits.push_back({c, r.m_hitFraction, n});
      m_collisionObject = r.m_collisionObject;
      if (!all) m_closestHitFraction = r.m_hitFraction;
      return m_closestHitFraction;
    }
  } cb;
  cb.mask = mask;
  cb.triggers = triggers;
  cb.all = all;
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
  world_->rayTest(from, to, cb);
  // One hit per collider, nearest first; ties in creation order.
  std::sort(cb.hits.begin(), cb.hits.end(), [](const Hit& a, const Hit& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return Before(*a.collider, *b.collider);
  });
  std::vector<const ColliderProxy*> seen;
  for (const Hit& h : cb.hits) {
    if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) continue;
    seen.push_back(h.collider);
    RaycastHit hit;
    hit.point = FromBt(from + (to - from) * h.fraction);
    hit.normal = FromBt(h.normal);
    hit.distance = h.fraction * reach;
    hit.collider = h.collider->collider;
    Rigidbody* rb = h.collider->owner ? h.collider->owner->rb : nullptr;
    hit.rigidbody = rb;
    hit.transform = rb ? rb->transform() : h.collider->collider->transform();
    out.push_back(hit);
    if (!all) break;
  }
  return out;
}

std::vector<Collider*> PhysicsWorld::overlap(btCollisionShape& shape, const btTransform& pose, int layerMask,
                                             QueryTriggerInteraction q, bool firstOnly) {
  syncForQuery();
  bool triggers = q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  struct Callback final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    std::uint32_t mask = 0;
    bool triggers = true;
    std::vector<ColliderProxy*> found;
    bool needsCollision(btBroadphaseProxy* p) const override {
      ObjectTag* t = TagOf(static_cast<btCollisionObject*>(p->m_clientObject));
      if (!t || (t->layers & mask) == 0) return false;
      return triggers || t->kind != ObjectTag::Trigger;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
      bool firstIsProbe = w0->getCollisionObject() == probe;
      const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
      ColliderProxy* c = ProxyOfShape(other->getCollisionShape());
      if (!c) {
        ObjectTag* t = TagOf(other->getCollisionObject());
        c = t ? ColliderAt(*t, firstIsProbe ? i1 : i0) : nullptr;
      }
      (void)cp;
      if (c && (mask & (1u << c->layer)) != 0 && std::find(found.begin(), found.end(), c) == found.end())
        found.push_back(c);
      return 0;
    }
  } cb;
  cb.probe = &probe;
  cb.mask = static_cast<std::uint32_t>(layerMask);
  cb.triggers = triggers;
  world_->contactTest(&probe, cb);
  std::sort(cb.found.begin(), cb.found.end(), [](const ColliderProxy* a, const ColliderProxy* b) { return Before(*a, *b); });
  std::vector<Collider*> out;
  for (ColliderProxy* c : cb.found) {
    out.push_back(c->collider);
    if (firstOnly) break;
  }
  return out;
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
