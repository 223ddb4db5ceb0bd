// Collider components and physics materials.
//
// A collider gives its object a shape in the physics world: a box, a sphere, a capsule or a convex
// hull of points (a mesh approximation). Each has a local offset (`center`, in the object's local
// space, so scaled with it), an enabled flag (a disabled collider is not in the physics world), a
// trigger flag and a physics material. The object's layer decides what it meets (see
// Physics::IgnoreLayerCollision).
//
// Which body a collider belongs to: the nearest enabled Rigidbody on its own object or above it in
// the hierarchy. Several colliders of one body move as one compound shape. A collider with no body
// anywhere above it is static: it stays where its transform puts it and follows the transform
// whenever game code moves it (a tween, a teleport), but nothing pushes it.
//
// Triggers take no part in contacts; they report other colliders entering, staying in and leaving
// them (Component::OnTriggerEnter/Stay/Exit) when at least one of the two sides has a body.
//
// The input also hit-tests buttons through an enabled BoxCollider; such colliders are static
// colliders of the physics world too (keep UI objects on a layer the game never meets, or away
// from the play field).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_object.h"

namespace engine {

class Rigidbody;
class Physics;
namespace physics_detail {
struct ColliderProxy;
class PhysicsWorld;
}  // namespace physics_detail

// How the values of the two materials of a contact combine. When the two colliders ask for
// different rules, the later one in this list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// A physics material, shared by every collider that holds it (a scene asset). Its values may be
// changed at any time; contacts use the new values from the next physics step on. Friction is
// clamped to 0 or more and bounciness to [0, 1] when used. Bullet has one friction coefficient
// per contact: the dynamic friction is the one used; `staticFriction` is kept for game code.
struct PhysicMaterial {
  std::string name;
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  static std::shared_ptr<PhysicMaterial> Create(std::string name, float friction = 0.6f, float bounciness = 0.0f) {
    auto m = std::make_shared<PhysicMaterial>();
    m->name = std::move(name);
    m->dynamicFriction = m->staticFriction = friction;
    m->bounciness = bounciness;
    return m;
  }
};
using PhysicMaterialPtr = std::shared_ptr<PhysicMaterial>;

// A cloned collider shares its material, as an asset is shared.
template <>
struct FieldTraits<PhysicMaterialPtr> {
  static void copy(PhysicMaterialPtr& d, const PhysicMaterialPtr& s, const RefRemap&) { d = s; }
  static std::string dump(const PhysicMaterialPtr& m);
};

class Collider;

// One of a collider's own values (its trigger flag, centre and shape sizes). It reads as the value;
// writing it tells the physics world, so that a step rebuilds only the colliders whose values were
// written (an unchanged collider costs a step nothing). Read a vector's parts through get().
template <class T>
class ColliderField {
 public:
  ColliderField(Collider* owner, T value) : value_(std::move(value)), owner_(owner) {}
  ColliderField(const ColliderField&) = delete;
  ColliderField& operator=(const ColliderField& o) { return *this = o.value_; }
  ColliderField& operator=(const T& v);
  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  const T* operator->() const { return &value_; }
  template <class U>
  ColliderField& operator+=(const U& v) { return *this = value_ + v; }
  template <class U>
  ColliderField& operator-=(const U& v) { return *this = value_ - v; }
  template <class U>
  ColliderField& operator*=(const U& v) { return *this = value_ * v; }
  template <class U>
  ColliderField& operator/=(const U& v) { return *this = value_ / v; }

 private:
  T value_;
  Collider* owner_;
};

// Arithmetic reads the value, as the plain field would.
template <class T, class U>
auto operator+(const ColliderField<T>& a, const U& b) -> decltype(a.get() + b) { return a.get() + b; }
template <class T, class U>
auto operator-(const ColliderField<T>& a, const U& b) -> decltype(a.get() - b) { return a.get() - b; }
template <class T, class U>
auto operator*(const ColliderField<T>& a, const U& b) -> decltype(a.get() * b) { return a.get() * b; }
template <class T, class U>
auto operator/(const ColliderField<T>& a, const U& b) -> decltype(a.get() / b) { return a.get() / b; }
template <class T>
auto operator-(const ColliderField<T>& a) -> decltype(-a.get()) { return -a.get(); }

template <class T>
struct FieldTraits<ColliderField<T>> {
  static void copy(ColliderField<T>& d, const ColliderField<T>& s, const RefRemap&) { d = s.get(); }
  static std::string dump(const ColliderField<T>& v) { return FieldTraits<T>::dump(v.get()); }
};

// Axis-aligned bounds in world space.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  bool Contains(Vector3 p) const {
    Vector3 a = min(), b = max();
    return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
  }
};

class Collider : public Component {
 public:
  enum class Kind { Box, Sphere, Capsule, Mesh };

  ColliderField<bool> isTrigger{this, false};
  ColliderField<Vector3> center{this, Vector3{}};
  // The material of this collider; empty means the default one (friction 0.6, bounciness 0,
  // both averaged).
  PhysicMaterialPtr material;

  ~Collider() override;
  virtual Kind kind() const = 0;

  // The body this collider moves with: the nearest enabled Rigidbody on its object or above.
  Rigidbody* attachedRigidbody() const;
  // The shape's world bounds as the physics world has them (as the fields say when not in it).
  Bounds bounds() const;

  // Registration with the physics world (game code does not call these).
  void OnEnable() override;
  void OnDisable() override;
  // Creation order, used to dispatch contacts in a stable order.
  std::uint64_t physicsOrder() const { return order_; }

 protected:
  Collider();

 private:
  friend class physics_detail::PhysicsWorld;
  template <class>
  friend class ColliderField;
  // One of the values was written: the world looks at this collider again in its next step.
  void FieldWritten();
  std::uint64_t order_ = 0;
  physics_detail::ColliderProxy* proxy_ = nullptr;
};

class BoxCollider final : public Collider {
  ENGINE_COMPONENT(BoxCollider)
 public:
  ColliderField<Vector3> size{this, Vector3::one()};
  Kind kind() const override { return Kind::Box; }
  static void Describe(Describer<BoxCollider>& d) {
    d.field("isTrigger", &BoxCollider::isTrigger)
        .field("center", &BoxCollider::center)
        .field("size", &BoxCollider::size)
        .field("material", &BoxCollider::material);
  }
};

class SphereCollider final : public Collider {
  ENGINE_COMPONENT(SphereCollider)
 public:
  ColliderField<float> radius{this, 0.5f};  // scaled by the largest axis of the object's scale
  Kind kind() const override { return Kind::Sphere; }
  static void Describe(Describer<SphereCollider>& d) {
    d.field("isTrigger", &SphereCollider::isTrigger)
        .field("center", &SphereCollider::center)
        .field("radius", &SphereCollider::radius)
        .field("material", &SphereCollider::material);
  }
};

class CapsuleCollider final : public Collider {
  ENGINE_COMPONENT(CapsuleCollider)
 public:
  ColliderField<float> radius{this, 0.5f};
  ColliderField<float> height{this, 2.0f};  // end to end, caps included (at least twice the radius)
  ColliderField<int> direction{this, 1};    // the capsule's axis: 0 x, 1 y, 2 z (others are refused and read as y)
  Kind kind() const override { return Kind::Capsule; }
  static void Describe(Describer<CapsuleCollider>& d) {
    d.field("isTrigger", &CapsuleCollider::isTrigger)
        .field("center", &CapsuleCollider::center)
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction)
        .field("material", &CapsuleCollider::material);
  }
};

template <class T>
ColliderField<T>& ColliderField<T>::operator=(const T& v) {
  value_ = v;
  owner_->FieldWritten();
  return *this;
}

// A mesh stands in as the convex hull of `vertices` (local space, offset by `center`); with fewer
// than four vertices it is approximated by a box of `size`. Its points are plain values, compared
// by every step.
class MeshCollider final : public Collider {
  ENGINE_COMPONENT(MeshCollider)
 public:
  std::vector<Vector3> vertices;
  Vector3 size = Vector3::one();
  bool convex = true;  // kept for game code; the shape is always the convex hull
  Kind kind() const override { return Kind::Mesh; }
  static void Describe(Describer<MeshCollider>& d) {
    d.field("isTrigger", &MeshCollider::isTrigger)
        .field("center", &MeshCollider::center)
        .field("vertices", &MeshCollider::vertices)
        .field("size", &MeshCollider::size)
        .field("convex", &MeshCollider::convex)
        .field("material", &MeshCollider::material);
  }
};

}  // namespace engine
