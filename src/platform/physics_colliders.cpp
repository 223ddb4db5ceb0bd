// The physics world: colliders joining and leaving, their shapes, and keeping Bullet up to date
// with them.
#include "platform/physics.h"

#include "platform/physics_internal.h"

namespace engine::physics_detail {

// Keeps a proxy for each collider in step with its game object and turns it into what Bullet
// collides with. Changes only queue a proxy; syncColliders then gives each queued one the full
// test, which finds its body, rebuilds a changed shape and puts it in place. A trigger, or a
// collider with no body, gets a collision object of its own, while a solid with a body only marks
// that body's compound to be built anew. A proxy's row indexes both colliders_ and settled_, so
// the two lists must grow and shrink together.
void ColliderProxy::TransformChanged(const Transform& origin) {
  // Moving its body's own transform moves the collider with the body: nothing to do.
  if (!(owner && &origin == owner->transform)) world->markMoved(*this);
}

void ColliderProxy::LayerChanged() { world->markMoved(*this); }

// The flag keeps a proxy from entering moved_ twice, and tells removeCollider whether that list
// has to be searched.
void PhysicsWorld::markMoved(ColliderProxy& c) {
  if (c.moved) return;
  c.moved = true;
  moved_.push_back(&c);
}

// Makes no Bullet object: the proxy is only queued, and its first syncCollider reads the sizes,
// looks for a body and builds the shape. A collider that already has a proxy is left alone.
void PhysicsWorld::addCollider(Collider& c) {
  if (c.proxy_) return;
  auto p = std::make_unique<ColliderProxy>();
  p->world = this;
  p->collider = &c;
  p->id = c.id();
  p->order = c.order_;
  // A collider that leaves and joins again gets a new serial, so LiveCollider does not take it for
  // the one in an older pair.
  p->serial = ++g_serial;
  p->trigger = c.isTrigger;
  p->object_ = c.gameObject();
  p->transform = c.transform();
  p->params.kind = c.kind();
  int layer = c.gameObject()->layer();
  p->layer = layer >= 0 && layer <= 31 ? layer : 0;  // a bad layer is reported by the first sync
  p->tag.collider = p.get();
  c.proxy_ = p.get();
  p->transform->AddWatch(*p);
  p->row = colliders_.size();
  settled_.push_back(0);  // the first sync takes the full test
  // Taken before the move empties p; the proxy itself stays where it is on the heap when the list
  // grows.
  ColliderProxy& added = *p;
  colliders_.push_back(std::move(p));
  markUnsettled(added);
}

// Clears what points at the proxy before erasing it from colliders_, which destroys it. Raising
// removals_ tells a running dispatchContacts that the pointers it holds may be stale.
void PhysicsWorld::removeCollider(Collider& c) {
  ColliderProxy* p = c.proxy_;
  if (!p) return;
  ++removals_;
  detachFromOwner(*p);
  removeOwnObject(*p);
  c.proxy_ = nullptr;
  Transform::RemoveWatch(*p);
  if (p->moved) moved_.erase(std::remove(moved_.begin(), moved_.end(), p), moved_.end());
  if (p->unsettled) unsettled_.erase(std::remove(unsettled_.begin(), unsettled_.end(), p), unsettled_.end());
  if (p->boundsLater) boundsLater_.erase(std::remove(boundsLater_.begin(), boundsLater_.end(), p), boundsLater_.end());
  auto it = std::find_if(colliders_.begin(), colliders_.end(), [&](const auto& u) { return u.get() == p; });
  if (it != colliders_.end()) {
    std::size_t row = static_cast<std::size_t>(it - colliders_.begin());
    settled_.erase(settled_.begin() + static_cast<std::ptrdiff_t>(row));
    colliders_.erase(it);
    // Later proxies move down one place: with row 2 of five gone, old rows 3 and 4 become 2 and 3.
    // Registration order is kept, which syncColliders sorts by.
    for (std::size_t i = row; i < colliders_.size(); ++i) colliders_[i]->row = i;
  }
}

// Builds the shape and volume from params and scale. Numbers that are not finite give way to
// defaults, logged once per proxy. Whatever uses the old shape must have let go of it first
// (releaseShapeUsers).
void PhysicsWorld::buildShape(ColliderProxy& c) {
  const ShapeParams& p = c.params;
  Vector3 s = Abs(c.scale);
  bool bad = !Finite(c.scale) || !Finite(p.center);
  // One bad axis resets the scale to 1 on all three.
  if (!Finite(s)) s = Vector3::one();
  auto finite = [&](float v, float fallback) {
    if (std::isfinite(v)) return v;
    bad = true;
    return fallback;
  };
  std::unique_ptr<btCollisionShape> shape;
  float volume = 0;
  auto makeBox = [&](Vector3 size) {
    // Size (1, 2, 1) at scale (2, 1, 1) gives half extents (1, 1, 0.5) and volume 4. A flat or
    // zero size is raised to kMinExtent.
    Vector3 half = Abs(Vector3::Scale(s, size)) * 0.5f;
    half = {std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), std::max(half.z, kMinExtent)};
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet takes a box's margin out of its half extents, so a thin box needs a smaller one: a
    // half extent of 0.1 gives 0.025 instead of 0.04.
    box->setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
    volume = 8.0f * half.x * half.y * half.z;
    shape = std::move(box);
  };
  switch (p.kind) {
    case Collider::Kind::Box:
      makeBox({finite(p.dims.x, 1), finite(p.dims.y, 1), finite(p.dims.z, 1)});
      break;
    case Collider::Kind::Sphere: {
      // The largest axis scale counts, as a sphere cannot be stretched: radius 0.5 at scale (1, 3,
      // 2) becomes 1.5.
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
      // The two axes across the capsule are found by wrapping round. Along y (1) at scale (2, 3,
      // 1), radius 0.5 and height 2 give radial 2, r 1, h 6 and a cylinder of 4.
      float radial = std::max(s[(dir + 1) % 3], s[(dir + 2) % 3]);
      float r = std::max(std::fabs(finite(p.dims.x, 0.5f)) * radial, kMinExtent);
      // The height includes both caps, while Bullet wants only the part between them. Holding it
      // to at least 2 * r keeps that part from going negative; a capsule too short becomes a
      // sphere.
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
      // Fewer than four points enclose no volume, so a box of the collider's dims stands in.
      if (points.size() >= 4) {
        auto hull = std::make_unique<btConvexHullShape>(&points[0].x(), static_cast<int>(points.size()),
                                                        static_cast<int>(sizeof(btVector3)));
        hull->setMargin(0.01f);
        btVector3 mn, mx;
        hull->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 e = mx - mn;
        // This is the volume of the hull's bounding box, not of the hull itself.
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

// Must run before a shape is replaced, since the collider's own object or its body's compound may
// still point at it. A trigger is never part of the compound.
void PhysicsWorld::releaseShapeUsers(ColliderProxy& c) {
  removeOwnObject(c);
  if (c.owner && !c.trigger) markBodyShape(*c.owner);
}

// The body leaves the world and takes the empty shape before the compound is freed, so that it
// never points at a freed one. shapeDirty leaves the rebuilding for later.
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
  // The layer is held to 0 to 31, which keeps the shift valid: layer 3 gives 8.
  c.tag.layers = 1u << c.layer;
  btTransform pose = ShapePose(*c.collider);
  o.setWorldTransform(pose);
  o.setInterpolationWorldTransform(pose);
  // Triggers stay awake so that they see sleeping bodies; static solids sleep.
  o.forceActivationState(c.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  // A collider without a body on such a layer is built and posed but kept out of the broad phase.
  // The flag lets Settles count it as done and boundsOf use its pose.
  c.asideFromWorld = !c.owner && layerMeetsNothing(c.layer);
  if (c.asideFromWorld) return;
  world_->addCollisionObject(&o, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  c.objectInWorld = true;
  if (!c.trigger) {
    btVector3 mn, mx;
    o.getCollisionShape()->getAabb(pose, mn, mx);
    wakeBodiesIn(mn, mx);
  }
}

// The object is kept for addOwnObject to use again. Leaving the world drops its pairs in Bullet,
// which is why callers remove and add it to have them filtered anew.
void PhysicsWorld::removeOwnObject(ColliderProxy& c) {
  c.asideFromWorld = false;
  if (!c.objectInWorld) return;
  world_->removeCollisionObject(c.object.get());
  c.objectInWorld = false;
}

void PhysicsWorld::placeOwnObject(ColliderProxy& c, bool wake) {
  btCollisionObject& o = *c.object;
  btVector3 oldMin(0, 0, 0), oldMax(0, 0, 0);
  // The old box has to be read before updateSingleAabb overwrites it.
  if (wake && o.getBroadphaseHandle()) {
    oldMin = o.getBroadphaseHandle()->m_aabbMin;
    oldMax = o.getBroadphaseHandle()->m_aabbMax;
  }
  btTransform pose = ShapePose(*c.collider);
  o.setWorldTransform(pose);
  o.setInterpolationWorldTransform(pose);
  if (c.trigger) {
    // A volume moved by game code is mostly on its way somewhere (a lane's traffic): its place
    // in the broad phase's tree looks ahead along its move, so that it is put in anew only every
    // few steps. The tree only finds candidate pairs; the narrow phase decides which touch.
    const btScalar prediction = broadphase_->m_prediction;
    // The prediction belongs to the whole broad phase, so it is raised for this one update and
    // then put back.
    broadphase_->m_prediction = kTriggerLookAhead;
    world_->updateSingleAabb(&o);
    broadphase_->m_prediction = prediction;
  } else {
    world_->updateSingleAabb(&o);
  }
  if (wake) {
    // Bodies resting on it or in its way must notice it moved.
    wakeBodiesIn(oldMin, oldMax);
    btVector3 mn, mx;
    o.getCollisionShape()->getAabb(pose, mn, mx);
    wakeBodiesIn(mn, mx);
  }
}

// Goes by broad phase boxes, so a body that is merely near may wake too.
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

// The nearest Rigidbody at or above the collider wins, but one without a proxy is passed over and
// the search goes on upwards. An unchanged owner returns early, which spares its compound.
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
    // A solid with a body collides through the compound; left in the world, its own object would
    // collide a second time.
    removeOwnObject(c);
    found->solids.push_back(&c);
    // Sorting by serial makes the order independent of when each collider found its body.
    std::sort(found->solids.begin(), found->solids.end(), bySerial);
    markBodyShape(*found);
  }
}

bool PhysicsWorld::Settles(const ColliderProxy& c) {
  // A mesh's points are compared by every step; others wait to be told. One not yet fully in
  // the world takes the full test again.
  return c.params.kind != Collider::Kind::Mesh && c.keyValid && c.shape && !c.ownerDirty && !c.shapeDirty &&
         (c.objectInWorld || c.asideFromWorld || (c.owner && !c.trigger));
}

void PhysicsWorld::markUnsettled(ColliderProxy& c) {
  settled_[c.row] = 0;
  if (c.unsettled) return;
  c.unsettled = true;
  unsettled_.push_back(&c);
}

void PhysicsWorld::syncColliders() {
  // Those told of a change take the full test.
  for (ColliderProxy* c : moved_) {
    c->moved = false;
    markUnsettled(*c);
  }
  moved_.clear();
  if (ownersDirty_) {
    ownersDirty_ = false;
    for (auto& c : colliders_)
      if (c->ownerDirty) markUnsettled(*c);
  }
  if (unsettled_.empty()) return;
  // A collider whose transform, parents, layer and own values did not change (it is told when
  // they do) needs nothing: only the unsettled ones are visited, in registration order.
  syncing_.swap(unsettled_);
  // syncing_ is walked while unsettled_ collects those that need another look next time, such as
  // every mesh.
  unsettled_.clear();
  auto byRow = [](const ColliderProxy* a, const ColliderProxy* b) { return a->row < b->row; };
  if (!std::is_sorted(syncing_.begin(), syncing_.end(), byRow)) std::sort(syncing_.begin(), syncing_.end(), byRow);
  // syncCollider changes no lists, so the rows hold for the whole pass.
  for (ColliderProxy* c : syncing_) {
    // Cleared before markUnsettled can run below, which would otherwise return early and lose the
    // collider from the queue.
    c->unsettled = false;
    syncCollider(*c);
    if (Settles(*c)) settled_[c->row] = 1;
    else markUnsettled(*c);
  }
  syncing_.clear();
}

void PhysicsWorld::syncCollider(ColliderProxy& c) {
  Collider& col = *c.collider;
  if (col.isTrigger != c.trigger) {
    // A collider that turns into a trigger (or back) starts afresh: its pairs start again.
    detachFromOwner(c);
    removeOwnObject(c);
    c.trigger = col.isTrigger;
    // With a new serial the old pairs no longer match: their exits find no live collider and are
    // not sent, and new overlaps enter afresh.
    c.serial = ++g_serial;
    ++removals_;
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
      // The key runs up to the body's transform, so a new owner needs a new key.
      stop = c.owner ? c.owner->transform : nullptr;
      key = KeyOf(tr, stop);
      moved = true;
    }
  }
  bool rebuild = c.shapeDirty || !c.shape || ParamsDiffer(col, c.params);  // the kind never changes
  Vector3 scale = c.scale;
  if (moved && !rebuild) {
    scale = tr->lossyScale();
    // A move that leaves the scale alone keeps the shape.
    if (!Same(scale, c.scale)) rebuild = true;
  }
  if (rebuild) {
    releaseShapeUsers(c);
    ReadParams(col, c.params);
    c.scale = tr->lossyScale();
    buildShape(c);
  }
  if (c.trigger || !c.owner) {
    // A rebuild or layer change above has taken the object out, so it goes back in here. A trigger
    // with a body that merely moved is not placed here. Only solids wake bodies, as triggers push
    // nothing.
    if (!c.objectInWorld) addOwnObject(c);
    else if (moved && !c.owner) placeOwnObject(c, !c.trigger);
  } else if (moved) {
    // The solid's pose inside the compound has changed, so the compound must be made again.
    markBodyShape(*c.owner);
  }
  c.key = key;
  c.keyValid = true;
}

// Uses the pose of the collider's own object, or else its place in the body. With neither ready it
// falls back to a unit cube at the collider's centre, scaled: (2, 1, 1) gives extents (1, 0.5,
// 0.5).
Bounds PhysicsWorld::boundsOf(const ColliderProxy& c) const {
  btVector3 mn, mx;
  if (c.shape && (c.objectInWorld || c.asideFromWorld)) {
    c.shape->getAabb(c.object->getWorldTransform(), mn, mx);
  } else if (c.shape && c.owner && c.owner->body) {
    btTransform t = c.owner->body->getWorldTransform() * c.owner->fromFrame * c.localPose;
    c.shape->getAabb(t, mn, mx);
  } else {
    Vector3 centre = c.collider->transform()->TransformPoint(c.collider->center);
    return {centre, Abs(c.collider->transform()->lossyScale()) * 0.5f};
  }
  return {FromBt((mn + mx) * 0.5f), FromBt((mx - mn) * 0.5f)};
}

}  // namespace engine::physics_detail
