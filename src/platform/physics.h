// The 3D physics service: one Bullet world per engine, stepped once per fixed step.
//
// Game code reaches it through the free functions at the bottom (Raycast, OverlapSphere,
// IgnoreLayerCollision, gravity...) or `physics()`. Bodies, colliders and joints are components
// (rigidbody.h, collider.h, joints.h); they join the world when enabled on an active object and
// leave it when disabled, deactivated or destroyed.
//
// One fixed step (Service::fixedStep, after every FixedUpdate; 0.02 s of scaled time, so a time
// scale of 0 means no steps): transforms moved by game code are taken over, the step's forces are
// applied once (see rigidbody.h for the drag law), ONE Bullet step of exactly dt runs (no
// sub-steps), bodies are written back into their transforms, and then the contacts are delivered.
//
// Contacts. A pair of colliders touches when Bullet has a contact point between them closer than
// 1 cm (triggers: overlapping). Solid pairs need at least one dynamic (non-kinematic) body; trigger
// pairs need a body (kinematic or dynamic) on at least one side, and trigger against trigger
// counts. Colliders of one body never meet each other; layers that ignore each other never meet.
// After each step the pairs are compared with those of the step before:
//   - Exit for pairs that stopped touching, then Enter for new pairs, then Stay for pairs that
//     touched before and still do (Stay also comes every step while a body sleeps inside);
//   - within each of the three groups, pairs go in a stable order: by the creation order of their
//     colliders (earlier-created first);
//   - each pair is delivered to the components of the first collider's object, then (when the
//     collider belongs to a body on another object) of that body's object, then the same for the
//     second collider. Components receive them while their object is active, even when the
//     component itself is disabled; colliders, bodies and joints are skipped.
//   - Callbacks run one at a time through World::safeCall and see what the earlier ones changed.
//     Before each call the receiver and both colliders are checked again: a receiver that was
//     destroyed or deactivated meanwhile gets nothing, and a pair whose collider was destroyed or
//     switched off meanwhile is dropped.
// What a collider that stops taking part sends: nothing. Disabling a collider, deactivating its
// object and destroying it all drop its pairs silently; when it comes back while still
// overlapping, its pairs start again with Enter (so does a collider whose isTrigger flag flips).
// Exit is sent only when two colliders that both still take part stop touching: they moved apart,
// a body became kinematic (a kinematic body does not touch static colliders), a body was switched
// off (its colliders turn static), or a layer collision was switched off.
//
// Determinism: every list is kept in creation or registration order and Bullet runs
// single-threaded, so the same scene, inputs and seed give the same trajectories on one machine.
// A static collider on a layer that meets no layer (a screen's tap targets) stays out of Bullet's
// broad phase, so however many there are and wherever they stand, the bodies' trajectories are
// those of the world without them; ray casts and overlap tests still find it.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/joints.h"
#include "platform/rigidbody.h"

namespace engine {

namespace physics_detail {
class PhysicsWorld;
}

// Layers: 0..31. Layer 2 is left out of ray casts by default.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kAllLayers = -1;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

// Whether a query reports triggers; UseGlobal follows Physics::queriesHitTriggers (true by default).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct ContactPoint {
  Vector3 point;       // world space
  Vector3 normal;      // from the other collider toward this one
  float separation = 0;  // negative while the shapes overlap
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// What a collision callback learns about the other side. References read as absent once their
// object is destroyed (using them then throws MissingReferenceError, which the engine logs).
struct Collision {
  Ref<GameObject> gameObject;  // the object of the other collider
  Ref<Collider> collider;      // the other collider
  Ref<Rigidbody> rigidbody;    // the other collider's body (empty for a static collider)
  Ref<Transform> transform;    // the other body's transform, or the other collider's
  // Velocity of the other body relative to this one (other minus this), both as they entered the
  // step, before the contacts were resolved. Static sides count as still.
  Vector3 relativeVelocity;
  // The contact points of this step (empty in OnCollisionExit).
  std::vector<ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  // The contact at `index`; throws IndexError outside the list.
  const ContactPoint& GetContact(int index) const;
  // The other object's name, tag and layer.
  const std::string& name() const { return gameObject->name(); }
  const std::string& tag() const { return gameObject->tag(); }
  int layer() const { return gameObject->layer(); }
  bool CompareTag(const std::string& t) const { return gameObject->CompareTag(t); }
};

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;
  Ref<Transform> transform;  // the body's transform, or the collider's
  GameObject* gameObject() const {
    Collider* c = collider.get();
    return c ? c->gameObject() : nullptr;
  }
};

// Ray lives in platform/math.h.

class Physics final : public Service {
 public:
  explicit Physics(Engine& engine);
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  void fixedStep(float dt) override;

  // ---- settings ----
  Vector3 gravity() const;
  void setGravity(Vector3 g);
  bool queriesHitTriggers() const;
  void setQueriesHitTriggers(bool on);
  // Layers a and b (0..31) stop (or start again) meeting each other: contacts and triggers.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // ---- queries (they see every transform change made so far) ----
  // The nearest hit along the ray within maxDistance, on the layers of layerMask.
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit = nullptr, float maxDistance = INFINITY,
               int layerMask = kDefaultRaycastLayers, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Every hit along the ray, nearest first (one per collider).
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = INFINITY,
                                     int layerMask = kDefaultRaycastLayers,
                                     QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  // Colliders overlapping the sphere or box, in creation order.
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                                       QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = {},
                                    int layerMask = kAllLayers,
                                    QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  bool CheckSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                   QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

  // ---- facts for tests and tools ----
  std::uint64_t stepCount() const;
  std::size_t bodyCount() const;
  std::size_t colliderCount() const;
  std::size_t jointCount() const;

  physics_detail::PhysicsWorld& impl() { return *impl_; }

 private:
  std::unique_ptr<physics_detail::PhysicsWorld> impl_;
};

// The current engine's physics (every engine has one). Throws MissingReferenceError if not.
Physics& physics();

// ---- shortcuts for game code ----
inline bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit = nullptr, float maxDistance = INFINITY,
                    int layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
  return physics().Raycast(origin, direction, hit, maxDistance, layerMask, q);
}
inline bool Raycast(const Ray& ray, RaycastHit* hit = nullptr, float maxDistance = INFINITY,
                    int layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
  return physics().Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}
inline std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = INFINITY,
                                          int layerMask = kDefaultRaycastLayers,
                                          QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
  return physics().RaycastAll(origin, direction, maxDistance, layerMask, q);
}
inline std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                                            QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
  return physics().OverlapSphere(center, radius, layerMask, q);
}
inline std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = {},
                                         int layerMask = kAllLayers,
                                         QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
  return physics().OverlapBox(center, halfExtents, orientation, layerMask, q);
}
inline bool CheckSphere(Vector3 center, float radius, int layerMask = kAllLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
  return physics().CheckSphere(center, radius, layerMask, q);
}
inline void IgnoreLayerCollision(int a, int b, bool ignore = true) { physics().IgnoreLayerCollision(a, b, ignore); }
inline bool GetIgnoreLayerCollision(int a, int b) { return physics().GetIgnoreLayerCollision(a, b); }
inline Vector3 Gravity() { return physics().gravity(); }
inline void SetGravity(Vector3 g) { physics().setGravity(g); }

// The layer mask of the given layers: LayerMask({8, 9}).
int LayerMask(std::initializer_list<int> layers);

}  // namespace engine
