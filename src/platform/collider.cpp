/*
 * Moves colliders in and out of the physics world as they are enabled and disabled, and works out
 * their body and bounds. OnEnable looks up the running engine's world; the later calls go through
 * proxy_->world instead, and a null proxy_ means there is nothing to tell or remove. So a field
 * may be written before the collider is enabled.
 */
#include "platform/collider.h"

#include <cmath>

#include "platform/physics_internal.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider);
ENGINE_REGISTER_COMPONENT(SphereCollider);
ENGINE_REGISTER_COMPONENT(CapsuleCollider);
ENGINE_REGISTER_COMPONENT(MeshCollider);

namespace {
std::uint64_t g_colliderOrder = 0;

physics_detail::PhysicsWorld* CurrentWorld() {
  if (!Engine::exists()) return nullptr;
  Physics* p = Engine::current().service<Physics>();
  return p ? &p->impl() : nullptr;
}
}  // namespace

std::string FieldTraits<PhysicMaterialPtr>::dump(const PhysicMaterialPtr& m) {
  if (!m) return "none";
  return "\"" + m->name + "\" (friction " + FormatFloat(m->dynamicFriction) + ", bounciness " +
         FormatFloat(m->bounciness) + ")";
}

Collider::Collider() : order_(++g_colliderOrder) {}

Collider::~Collider() {
  if (proxy_) proxy_->world->removeCollider(*this);
}

void Collider::FieldWritten() {
  if (proxy_) proxy_->world->markMoved(*proxy_);
}

void Collider::OnEnable() {
  if (auto* w = CurrentWorld()) w->addCollider(*this);
}

void Collider::OnDisable() {
  if (proxy_) proxy_->world->removeCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  for (Transform* t = transform(); t; t = t->parent()) {
    Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
    // A disabled body does not end the search: the walk goes on to the parents, so the collider
    // can belong to a body further up.
    if (rb && rb->isActiveAndEnabled()) return rb;
  }
  return nullptr;
}

Bounds Collider::bounds() const {
  if (proxy_) return proxy_->world->boundsOf(*proxy_);
  // Not in the physics world: as the fields say, without rotation.
  const Transform& t = *transform();
  Vector3 s = t.lossyScale();
  s = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  Vector3 extents;
  switch (kind()) {
    case Kind::Box: extents = Vector3::Scale(s, static_cast<const BoxCollider*>(this)->size) * 0.5f; break;
    case Kind::Mesh: extents = Vector3::Scale(s, static_cast<const MeshCollider*>(this)->size) * 0.5f; break;
    case Kind::Sphere: {
      float r = static_cast<const SphereCollider*>(this)->radius * std::max({s.x, s.y, s.z});
      extents = {r, r, r};
      break;
    }
    case Kind::Capsule: {
      const auto* c = static_cast<const CapsuleCollider*>(this);
      float r = c->radius * std::max({s.x, s.y, s.z});
      extents = {r, r, r};
      int dir = c->direction >= 0 && c->direction <= 2 ? c->direction : 1;
      // The radius is the least half length. With radius 0.5, height 2, direction 1 and scale (1,
      // 3, 1), r is 1.5 and the extents are (1.5, 3, 1.5).
      extents[dir] = std::max(c->height * s[dir] * 0.5f, r);
      break;
    }
  }
  // A negative size or radius would otherwise put min() above max(), and Contains would reject
  // every point.
  extents = {std::fabs(extents.x), std::fabs(extents.y), std::fabs(extents.z)};
  return {t.TransformPoint(center), extents};
}

}  // namespace engine
