// The physics world: colliders joining and leaving, their shapes, and keeping Bullet up to date
// with them.
#include "platform/physics.h"

#include "platform/physics_internal.h"

namespace engine::physics_detail {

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

}  // namespace engine::physics_detail
