/*
 * Gives transforms their hierarchy maths and change notices, and hands component and object
 * requests to the running engine. Positions, rotations and scales are stored relative to the
 * parent; world values are worked out up the parent chain when asked for, and world setters
 * convert back and go through the local ones. Those raise the version and tell the watches on the
 * transform and below. The watchedBelow_ counts must stay exact through adding, removing and
 * reparenting, because the notice pass skips a branch whose count is zero.
 */
#include "platform/game_object.h"

#include "platform/engine.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Transform);

// ---- Component ----

Component::Component() = default;
Component::~Component() = default;

std::string Component::describe() const {
  return type().name + " on " + (gameObject_ ? gameObject_->describe() : std::string("(no object)"));
}

// Needs an attached component: gameObject_ is used here without the null test that describe()
// makes.
Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::setEnabled(bool on) { Engine::current().world().setEnabled(*this, on); }

Coroutine Component::StartCoroutine(std::string_view name, MethodArg arg) {
  return Engine::current().scheduler().startByName(*this, name, arg);
}
Coroutine Component::StartCoroutine(Routine routine) {
  return Engine::current().scheduler().start(*this, std::move(routine), "");
}
void Component::StopCoroutine(std::string_view name) { Engine::current().scheduler().stopByName(*this, name); }
void Component::StopCoroutine(Coroutine routine) { Engine::current().scheduler().stop(routine); }
void Component::StopAllCoroutines() { Engine::current().scheduler().stopAll(*this); }
void Component::Invoke(std::string_view name, float delay) { Engine::current().scheduler().invoke(*this, name, delay); }
void Component::InvokeRepeating(std::string_view name, float delay, float rate) {
  Engine::current().scheduler().invoke(*this, name, delay, rate);
}
void Component::CancelInvoke(std::string_view name) { Engine::current().scheduler().cancelInvoke(*this, name); }
void Component::CancelInvoke() { Engine::current().scheduler().cancelInvoke(*this, ""); }
bool Component::IsInvoking(std::string_view name) const {
  return Engine::current().scheduler().isInvoking(*this, name);
}

// A routine's result is whether its handle is non-empty; a plain method's is whether it finished
// without throwing.
bool Component::CallMethod(std::string_view name, const MethodArg& arg) {
  const MethodInfo* m = type().findMethod(name);
  Log& log = Engine::current().log();
  if (!m) {
    log.error("no method '" + std::string(name) + "' on " + describe());
    return false;
  }
  if (m->isRoutine) {
    // A routine called as a method starts like StartCoroutine would.
    return static_cast<bool>(StartCoroutine(name, arg));
  }
  bool ok = true;
  Engine::current().world().safeCall(*this, m->name.c_str(), [&] {
    try {
      m->invoke(*this, arg);
    } catch (...) {
      ok = false;
      // Passed on so that safeCall still receives the exception; ok has already recorded the
      // failure for the caller.
      throw;
    }
  });
  return ok;
}

Random& Component::random() const { return random_ ? *random_ : Engine::current().random(); }

// ---- Transform ----

Transform::~Transform() {
  while (watches_) RemoveWatch(*watches_);
}

void Transform::AddWatch(TransformWatch& w) {
  // Without this return, adding the same watch again would needlessly move it to the head of the
  // list.
  if (w.watched_ == this) return;
  RemoveWatch(w);
  w.watched_ = this;
  w.nextWatch_ = watches_;
  watches_ = &w;
  // Ancestors count it too, so a change higher up can find its way down: a watch on c in a/b/c
  // raises three counts.
  for (Transform* t = this; t; t = t->parent_) ++t->watchedBelow_;
}

void Transform::RemoveWatch(TransformWatch& w) {
  Transform* on = w.watched_;
  if (!on) return;
  // Walks the links themselves rather than the nodes, so removing the head needs no special case.
  for (TransformWatch** p = &on->watches_; *p; p = &(*p)->nextWatch_)
    if (*p == &w) {
      *p = w.nextWatch_;
      for (Transform* t = on; t; t = t->parent_) --t->watchedBelow_;
      break;
    }
  w.watched_ = nullptr;
  w.nextWatch_ = nullptr;
}

void Transform::notifyWatches(const Transform& origin) {
  for (TransformWatch* w = watches_; w;) {
    TransformWatch* next = w->nextWatch_;  // a watch may take itself off
    w->TransformChanged(origin);
    w = next;
  }
  // Depth first, passing the same origin down, so a watch learns which transform changed rather
  // than which one it sits on.
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->watchedBelow_) children_[i]->notifyWatches(origin);
}

// Starts at parent_, so a reparent has to count out while the old parent is still set and count in
// once the new one is.
void Transform::countWatchesAbove(bool in) {
  if (!watchedBelow_) return;
  for (Transform* t = parent_; t; t = t->parent_) {
    if (in) t->watchedBelow_ += watchedBelow_;
    else t->watchedBelow_ -= watchedBelow_;
  }
}

void GameObject::setLayer(int l) {
  if (l == layer_) return;
  layer_ = l;
  // The transform may not be attached yet, in which case there are no watches to tell.
  if (transform_) transform_->NotifyLayerChanged();
}

void Transform::NotifyLayerChanged() {
  for (TransformWatch* w = watches_; w;) {
    // Read before the call, since RemoveWatch clears nextWatch_. Children are not visited: a layer
    // belongs to one object.
    TransformWatch* next = w->nextWatch_;
    w->LayerChanged();
    w = next;
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  Engine::current().world().setParent(*this, parent, worldPositionStays);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    throw IndexError("child " + std::to_string(index) + " of " + gameObject()->describe() + " (it has " +
                     std::to_string(childCount()) + ")");
  }
  return children_[static_cast<std::size_t>(index)];
}

// Goes down one level per path part, taking the first child with that name and not backtracking:
// with two children named "a", "a/b" searches the first one alone. An empty path gives nullptr,
// and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject()->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return cur == this ? nullptr : const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
  // A root is placed among its scene's roots; without a scene, or if not listed there, it reports
  // 0.
  if (!parent_) {
    Scene* s = gameObject()->scene();
    if (!s) return 0;
    const auto& roots = s->roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
      if (roots[i] == gameObject()) return static_cast<int>(i);
    return 0;
  }
  for (std::size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i] == this) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  auto it = std::find(v.begin(), v.end(), this);
  if (it == v.end()) return;
  v.erase(it);
  // Clamped after the removal, so the size is the last valid slot: moving A to 5 in A, B, C leaves
  // B, C, clamps to 2 and gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

// Scale, then rotation, then offset, repeated in each ancestor's space up to the root.
Vector3 Transform::TransformPoint(Vector3 p) const {
  Vector3 local = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
  return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse, starting from the outermost ancestor.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  Vector3 d = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
  // An axis scaled to almost nothing cannot be undone; it yields 0 instead of an infinity.
  auto inv = [](float s) { return std::fabs(s) > 1e-12f ? 1.0f / s : 0.0f; };
  return {d.x * inv(localScale_.x), d.y * inv(localScale_.y), d.z * inv(localScale_.z)};
}

// The local position is already a point in the parent's space, so this transform's own scale and
// rotation stay out of it.
Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(Vector3 p) {
  setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  // Composed up the chain and normalised once.
  Quaternion q = localRotation_;
  for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
  return q.normalized();
}

void Transform::setRotation(Quaternion q) {
  // World rotation is parent * local, so the parent's inverse goes on the left.
  setLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
  // Multiplies axis by axis; the rotations in the chain play no part.
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(Vector3 d, Space space) {
  // Self turns d by the rotation but does not scale it, so the distance stays in world units.
  setPosition(position() + (space == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(Vector3 eulers, Space space) {
  Quaternion q = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the transform's own axes, on the left about the world's.
  if (space == Space::Self) setLocalRotation(localRotation_ * q);
  else setRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  // Swings the offset from the point, then turns the transform by the same q. Two setters run, so
  // watches are told twice.
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  Vector3 d = target - position();
  // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
  if (d.sqrMagnitude() < 1e-12f) return;
  setRotation(Quaternion::LookRotation(d, up));
}

// ---- GameObject ----

GameObject::~GameObject() = default;

void GameObject::SetActive(bool on) { Engine::current().world().setActive(*this, on); }

Component* GameObject::attach(std::unique_ptr<Component> c) { return Engine::current().world().attach(*this, std::move(c)); }

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create) return nullptr;
  // The raw pointer from create() gets an owner at once, before it is handed to the world.
  return attach(std::unique_ptr<Component>(type.create()));
}

}  // namespace engine
