// The physics world: ray casts and overlap tests.
#include "platform/physics.h"

#include "platform/physics_internal.h"

namespace engine::physics_detail {

// Hits are gathered by a callback, sorted by distance and cut to one per collider, or to the
// nearest one unless all is set. The direction need not have unit length, and bit n of layerMask
// admits layer n.
std::vector<RaycastHit> PhysicsWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                              QueryTriggerInteraction q, bool all) {
  std::vector<RaycastHit> out;
  if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
    log_.error("physics: a ray cast from " + ToString(origin) + " along " + ToString(direction) +
               " was refused: not finite");
    return out;
  }
  float length = direction.magnitude();
  // A direction without length cannot be normalized, and a reach of zero or less meets nothing;
  // both give an empty result without an error line.
  if (length < 1e-12f || !(maxDistance > 0)) return out;
  // An infinite maxDistance is allowed and cut here, which keeps the ray's end point finite.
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
    // A coarse test of the whole object. One object can hold several colliders, so addSingleResult
    // checks the layer of the collider actually hit.
    bool needsCollision(btBroadphaseProxy* p) const override {
      ObjectTag* t = TagOf(static_cast<btCollisionObject*>(p->m_clientObject));
      if (!t || (t->layers & mask) == 0) return false;
      return triggers || t->kind != ObjectTag::Trigger;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      ObjectTag* t = TagOf(r.m_collisionObject);
      // Returning the fraction unchanged passes over this hit without shortening the ray.
      if (!t) return m_closestHitFraction;
      // For a compound shape Bullet reports the number of the child here, which ColliderAt turns
      // into a collider.
      int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      ColliderProxy* c = ColliderAt(*t, index);
      if (!c || (mask & (1u << c->layer)) == 0) return m_closestHitFraction;
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      if (n.length2() > 0) n.normalize();
      hits.push_back({c, r.m_hitFraction, n});
      m_collisionObject = r.m_collisionObject;
      // Shortening the ray lets Bullet skip whatever lies beyond the nearest hit so far. With all
      // set the fraction stays at its starting value, so farther hits still arrive.
      if (!all) m_closestHitFraction = r.m_hitFraction;
      return m_closestHitFraction;
    }
  } cb;
  cb.mask = mask;
  cb.triggers = triggers;
  cb.all = all;
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
  world_->rayTest(from, to, cb);
  const btTransform fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), to);
  // Colliders kept aside are not met by rayTest and are tested one by one. rayTestSingle does not
  // call needsCollision, so the layer and trigger tests are repeated here.
  for (const auto& c : colliders_)
    if (c->asideFromWorld && (mask & (1u << c->layer)) != 0 && (triggers || !c->trigger))
      btCollisionWorld::rayTestSingle(fromPose, toPose, c->object.get(), c->shape.get(),
                                      c->object->getWorldTransform(), cb);
  // One hit per collider, nearest first; ties in creation order.
  std::sort(cb.hits.begin(), cb.hits.end(), [](const Hit& a, const Hit& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return Before(*a.collider, *b.collider);
  });
  std::vector<const ColliderProxy*> seen;
  for (const Hit& h : cb.hits) {
    // One collider can be hit several times, for instance on several triangles; after the sort the
    // first is the nearest.
    if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) continue;
    seen.push_back(h.collider);
    RaycastHit hit;
    hit.point = FromBt(from + (to - from) * h.fraction);
    hit.normal = FromBt(h.normal);
    // The fraction runs along the shortened ray, so it is scaled by reach, not maxDistance: 0.25
    // of a reach of 50 is 12.5.
    hit.distance = h.fraction * reach;
    hit.collider = h.collider->collider;
    Rigidbody* rb = h.collider->owner ? h.collider->owner->rb : nullptr;
    hit.rigidbody = rb;
    // A collider that belongs to a body reports the body's transform, otherwise its own.
    hit.transform = rb ? rb->transform() : h.collider->collider->transform();
    out.push_back(hit);
    if (!all) break;
  }
  return out;
}

// Tests a shape at a pose without adding it to the world. The same layer and trigger rules as in
// raycast apply, and colliders kept aside again get a separate test.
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
      // Bullet may pass the probe as either of the two objects, so the other side's shape and
      // child index are chosen to match.
      bool firstIsProbe = w0->getCollisionObject() == probe;
      const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
      ColliderProxy* c = ProxyOfShape(other->getCollisionShape());
      // A shape without a proxy of its own is traced through its object's tag and the child index.
      if (!c) {
        ObjectTag* t = TagOf(other->getCollisionObject());
        c = t ? ColliderAt(*t, firstIsProbe ? i1 : i0) : nullptr;
      }
      (void)cp;
      // A touching pair yields a call for each contact point, so a collider already found is not
      // added twice.
      if (c && (mask & (1u << c->layer)) != 0 && std::find(found.begin(), found.end(), c) == found.end())
        found.push_back(c);
      return 0;
    }
  } cb;
  cb.probe = &probe;
  cb.mask = static_cast<std::uint32_t>(layerMask);
  cb.triggers = triggers;
  world_->contactTest(&probe, cb);
  for (const auto& c : colliders_)
    if (c->asideFromWorld && (cb.mask & (1u << c->layer)) != 0 && (triggers || !c->trigger))
      world_->contactPairTest(&probe, c->object.get(), cb);
  // Sorting by creation makes the answer independent of the order in which Bullet found the
  // contacts. This matters most with firstOnly, which returns just the first.
  std::sort(cb.found.begin(), cb.found.end(), [](const ColliderProxy* a, const ColliderProxy* b) { return Before(*a, *b); });
  std::vector<Collider*> out;
  for (ColliderProxy* c : cb.found) {
    out.push_back(c->collider);
    if (firstOnly) break;
  }
  return out;
}

}  // namespace engine::physics_detail
