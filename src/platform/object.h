// Engine objects and the weak references between them.
//
// Every game object and component is an `Object` with an id (slot index + generation) in one
// process-wide registry. A `Ref<T>` holds only that id: it reads as absent once its target is
// destroyed, and a reused slot never answers a stale reference because the generation differs.
// Using an absent reference (`->` or `*`) throws `MissingReferenceError`; the engine catches it at
// the edge of the current callback, routine step, button handler or tween callback, logs an error
// line and carries on with the next piece of work.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct ObjectId {
  std::uint32_t index = 0;  // 0 is "no object"
  std::uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr bool empty() const { return index == 0; }
};

struct ObjectIdHash {
  std::size_t operator()(ObjectId id) const noexcept {
    return (static_cast<std::size_t>(id.generation) << 32) ^ id.index;
  }
};

// Thrown when game code uses a reference whose target does not exist (never set or destroyed),
// and by the checked helpers below. Caught and logged by the engine; never escapes a frame.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown by the checked index helpers (`at`) for an index outside a list.
class IndexError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  // The object's name for messages (a game object's name; a component's object name).
  virtual std::string describe() const = 0;

  // Resolves an id to a live object, or nullptr.
  static Object* resolve(ObjectId id);
  // Number of live objects (for tests and leak checks).
  static std::size_t liveCount();

 private:
  ObjectId id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : id_(p ? static_cast<const Object*>(p)->id() : ObjectId{}) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  // The target, or nullptr when absent.
  T* get() const {
    if (id_.empty()) return nullptr;
    return static_cast<T*>(Object::resolve(id_));
  }
  T* operator->() const { return &checked(); }
  T& operator*() const { return checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

  ObjectId id() const { return id_; }
  void reset() { id_ = {}; }
  // Used by cloning to point a copied reference at the copy of its target.
  static Ref fromId(ObjectId id) {
    Ref r;
    r.id_ = id;
    return r;
  }

 private:
  T& checked() const {
    T* p = get();
    if (!p) throw MissingReferenceError("a reference is used whose object is missing or destroyed");
    return *p;
  }
  ObjectId id_;
};

// Checked element access for lists that the scene fills: an index outside throws IndexError,
// which the engine logs like a missing reference.
template <class V>
auto& at(V& list, long long index) {
  if (index < 0 || static_cast<unsigned long long>(index) >= list.size())
    throw IndexError("index " + std::to_string(index) + " is outside a list of " +
                     std::to_string(list.size()));
  return list[static_cast<std::size_t>(index)];
}

// Returns the target of a reference or throws MissingReferenceError naming `what`.
template <class T>
T& need(const Ref<T>& r, std::string_view what) {
  T* p = r.get();
  if (!p) throw MissingReferenceError("missing " + std::string(what));
  return *p;
}
template <class T>
T& need(T* p, std::string_view what) {
  if (!p) throw MissingReferenceError("missing " + std::string(what));
  return *p;
}

}  // namespace engine
