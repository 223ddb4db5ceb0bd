// Game objects, their transforms and their components.
//
// A game object has a name, a tag, a layer, an active flag, a transform (always its first
// component) and further components. The engine calls a component's callbacks while the object
// is active in the hierarchy and (for all but Awake) the component is enabled:
//   Awake      once, when the object is first active (for a loaded scene: for every object before
//              any Start)
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before the component's first frame or physics step
//   FixedUpdate / Update / LateUpdate   per physics step / per frame / after the frame
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  when destroyed (if it was ever awake)
//   OnApplicationPause(bool) / OnApplicationQuit
//   collision and trigger callbacks, delivered by the physics after each step
//   OnClick / OnPress(bool) / pointer events, delivered by the input
// A class's execution order (Describer::order) puts it before or after others in every callback.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/reflection.h"
#include "platform/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Random;
struct Collision;
class Scene;

struct PointerEvent {
  int id = 0;
  Vector2 position;       // screen pixels, origin bottom left
  Vector2 pressPosition;  // where this pointer went down
  Vector2 delta;          // movement since the last event of this pointer
};

class Component : public Object {
 public:
  Component();
  ~Component() override;

  virtual const TypeInfo& type() const = 0;
  std::string describe() const override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  // Destroy has begun for this component (its object goes at the end of the frame).
  bool destroying() const { return destroying_; }

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  bool CompareTag(std::string_view tag) const;

  // Routines. Starting by name looks the method up in the class's table; a routine started on a
  // component whose object is inactive is refused with a log line (and returns an empty handle).
  // An object whose Destroy is pending is still active: its routines start and end when it goes.
  Coroutine StartCoroutine(std::string_view name, MethodArg arg = {});
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(std::string_view name);
  void StopCoroutine(Coroutine routine);
  void StopAllCoroutines();
  // Calls a method of the class's table by name after `delay` scaled seconds (0: next frame).
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float delay, float rate);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  // Calls a method of the class's table by name at once. Returns false (and logs) when the class
  // has no such method or the argument does not fit.
  bool CallMethod(std::string_view name, const MethodArg& arg = {});

  // The random source of this component: the game's own unless one was injected (tests).
  Random& random() const;
  void setRandom(std::shared_ptr<Random> r) { random_ = std::move(r); }

  // Callbacks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnClick() {}
  virtual void OnPress(bool /*pressed*/) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Whether a pointer going down at this screen point lands on this component (UI controls).
  virtual bool HitTest(Vector2 /*screenPoint*/) const { return false; }
  // Whether its class overrides the trigger callbacks (OnTrigger...) or the collision callbacks
  // (OnCollision...): the physics world sends contacts only to those that do.
  bool hearsContacts(bool triggers) const {
    return (contactCallbacks_ & (triggers ? TypeInfo::kTriggerCallbacks : TypeInfo::kCollisionCallbacks)) != 0;
  }

 private:
  friend class World;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  // Lifecycle state kept by the world.
  bool awoken_ = false;
  bool started_ = false;
  bool enabledState_ = false;  // OnEnable called and OnDisable not yet
  bool destroying_ = false;
  std::uint64_t seq_ = 0;      // creation order
  unsigned frameCallbacks_ = TypeInfo::kEveryFrameCallback;  // which the world calls (TypeInfo)
  unsigned contactCallbacks_ = TypeInfo::kEveryContactCallback;  // which the physics world sends
  std::shared_ptr<Random> random_;
};

// Told when a watched transform, or one above it, changes its local values or its parent, and
// when the layer of the watched transform's object changes (the physics keeps its colliders up to date through these
// instead of looking at every collider in every step). `origin` is the transform that changed.
// A watch is on at most one transform; a transform that goes takes its watches off.
class TransformWatch {
 public:
  virtual void TransformChanged(const Transform& origin) = 0;
  // The layer of the watched transform's own object changed.
  virtual void LayerChanged() = 0;
  Transform* watched() const { return watched_; }

 protected:
  TransformWatch() = default;
  ~TransformWatch() = default;
  TransformWatch(const TransformWatch&) = delete;
  TransformWatch& operator=(const TransformWatch&) = delete;

 private:
  friend class Transform;
  Transform* watched_ = nullptr;
  TransformWatch* nextWatch_ = nullptr;
};

class Transform final : public Component {
  ENGINE_COMPONENT(Transform)
 public:
  ~Transform() override;
  Transform* parent() const { return parent_; }
  // Sets the parent; by default the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // The child at `index`, or nullptr (logged) outside the range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A descendant by name ("a") or path ("a/b/c"); inactive children are found too.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  Transform* root();

  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 p) {
    localPosition_ = p;
    changed();
  }
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    changed();
  }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s) {
    localScale_ = s;
    changed();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vector3 e) { setLocalRotation(Quaternion::Euler(e)); }

  Vector3 position() const;
  void setPosition(Vector3 p);
  Quaternion rotation() const;
  void setRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 e) { setRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q) {
    setPosition(p);
    setRotation(q);
  }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void setForward(Vector3 f) { setRotation(Quaternion::LookRotation(f)); }

  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }

  enum class Space { Self, World };
  void Translate(Vector3 d, Space space = Space::Self);
  void Rotate(Vector3 eulers, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 target, Vector3 up = Vector3::up());
  void LookAt(const Transform& target) { LookAt(target.position()); }

  // Grows on every change of this transform's own local values (the physics watches it).
  std::uint64_t version() const { return version_; }
  bool IsChildOf(const Transform* other) const;

  // Puts `w` on this transform (taking it off the one it was on); RemoveWatch takes it off.
  void AddWatch(TransformWatch& w);
  static void RemoveWatch(TransformWatch& w);
  // Tells the watches on this transform and below that something changed here.
  void NotifyWatches() {
    if (watchedBelow_) notifyWatches(*this);
  }
  // Tells the watches on this transform that its object's layer changed.
  void NotifyLayerChanged();

  static void Describe(Describer<Transform>& d) {
    d.field("localPosition", &Transform::localPosition_)
        .field("localRotation", &Transform::localRotation_)
        .field("localScale", &Transform::localScale_);
  }

 private:
  friend class World;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t version_ = 0;
  TransformWatch* watches_ = nullptr;
  std::uint32_t watchedBelow_ = 0;  // watches on this transform and its descendants

  void changed() {
    ++version_;
    if (watchedBelow_) notifyWatches(*this);
  }
  void notifyWatches(const Transform& origin);
  // Counts this transform's watches (and those below) in, or out of, its ancestors' counts.
  void countWatchesAbove(bool in);
};

class GameObject final : public Object {
 public:
  ~GameObject() override;
  std::string describe() const override { return "\"" + name_ + "\""; }

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  // Destroy was called (the object goes at the end of the frame).
  bool destroyPending() const { return destroyPending_; }

  template <class T> T* AddComponent();
  // Adds a component of a registered class by name (scene content); nullptr if unknown.
  Component* AddComponent(const TypeInfo& type);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  GameObject() = default;
  Component* attach(std::unique_ptr<Component> c);
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool dontDestroy_ = false;
  Scene* scene_ = nullptr;
  std::size_t ownedIndex_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

// Inline: the frame passes, the physics dispatch and the camera look-up ask these of many
// components every frame.
inline bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroying_;
}
inline bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

// ---- templates ----

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(attach(std::make_unique<T>()));
}

// `c` as a T, or null. A final class with a type table of its own is told by its table (no
// cast needed: an object of it has that table and no other object has); others are cast.
template <class T>
T* AsComponent(Component* c) {
  if constexpr (std::is_final_v<T> && requires { T::staticType(); }) {
    static const bool ownTable = T::staticType().cppType && *T::staticType().cppType == typeid(T);
    if (ownTable) return &c->type() == &T::staticType() ? static_cast<T*>(c) : nullptr;
  }
  return dynamic_cast<T*>(c);
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (!c->destroying_)
      if (auto* t = AsComponent<T>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->destroying_)
      if (auto* t = AsComponent<T>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children())
    if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->children())
    for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
