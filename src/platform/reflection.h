// The one table per component class: its scene-set fields and its methods callable by name.
//
// A component class declares itself with ENGINE_COMPONENT(Class) and a static
// `Describe(engine::Describer<Class>&)` listing fields and methods:
//
//   class Spinner : public engine::Component {
//     ENGINE_COMPONENT(Spinner)
//    public:
//     float speed = 90;
//     engine::Ref<engine::GameObject> target;
//     engine::Routine spinNum(float seconds);
//     void stop();
//     static void Describe(engine::Describer<Spinner>& d) {
//       d.field("speed", &Spinner::speed).field("target", &Spinner::target)
//        .method("spinNum", &Spinner::spinNum).method("stop", &Spinner::stop);
//     }
//   };
//
// Cloning copies exactly the declared fields (remapping references into the cloned subtree),
// scene content sets them, the scene dump prints them, and routines, delayed calls and button
// bindings find methods by name here.
//
// A class's table is built at its first use, after start-up, so a Describe may list fields and
// methods that other parts of the program registered in their own start-up code (with `fieldVia`
// and `methodVia`, which reach them through a callable rather than a member pointer).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace engine {

class Component;
class Collider;
struct Collision;
class GameObject;

// Old id -> new id of every object and component of a cloned subtree.
using RefRemap = std::unordered_map<ObjectId, ObjectId, ObjectIdHash>;

// How a field's value is copied on clone and written in the scene dump. Specialise for new kinds.
template <class T, class = void>
struct FieldTraits {
  static void copy(T& dst, const T& src, const RefRemap&) { dst = src; }
  static std::string dump(const T&) { return "<value>"; }
};

template <>
struct FieldTraits<bool> {
  static void copy(bool& d, const bool& s, const RefRemap&) { d = s; }
  static std::string dump(bool v) { return v ? "true" : "false"; }
};
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void copy(T& d, const T& s, const RefRemap&) { d = s; }
  static std::string dump(T v) { return std::to_string(v); }
};
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void copy(T& d, const T& s, const RefRemap&) { d = s; }
  static std::string dump(T v) { return std::to_string(static_cast<long long>(v)); }
};
template <>
struct FieldTraits<float> {
  static void copy(float& d, const float& s, const RefRemap&) { d = s; }
  static std::string dump(float v) { return FormatFloat(v); }
};
template <>
struct FieldTraits<double> {
  static void copy(double& d, const double& s, const RefRemap&) { d = s; }
  static std::string dump(double v) { return FormatFloat(static_cast<float>(v)); }
};
template <>
struct FieldTraits<std::string> {
  static void copy(std::string& d, const std::string& s, const RefRemap&) { d = s; }
  static std::string dump(const std::string& v) { return "\"" + v + "\""; }
};
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                                       std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> ||
                                       std::is_same_v<T, Color>>> {
  static void copy(T& d, const T& s, const RefRemap&) { d = s; }
  static std::string dump(const T& v) { return ToString(v); }
};

// Written by the scene dump for a reference: the target's description, or "none".
std::string DescribeRef(ObjectId id);

template <class U>
struct FieldTraits<Ref<U>> {
  static void copy(Ref<U>& d, const Ref<U>& s, const RefRemap& remap) {
    auto it = remap.find(s.id());
    d = it != remap.end() ? Ref<U>::fromId(it->second) : s;
  }
  static std::string dump(const Ref<U>& r) { return DescribeRef(r.id()); }
};
template <class E>
struct FieldTraits<std::vector<E>> {
  static void copy(std::vector<E>& d, const std::vector<E>& s, const RefRemap& remap) {
    d.resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) FieldTraits<E>::copy(d[i], s[i], remap);
  }
  static std::string dump(const std::vector<E>& v) {
    std::string out = "[";
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i) out += ", ";
      out += FieldTraits<E>::dump(v[i]);
    }
    return out + "]";
  }
};

// A list of flags (std::vector<bool> hands out proxies, not bool references).
template <>
struct FieldTraits<std::vector<bool>> {
  static void copy(std::vector<bool>& d, const std::vector<bool>& s, const RefRemap&) { d = s; }
  static std::string dump(const std::vector<bool>& v) {
    std::string out = "[";
    for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + std::string(v[i] ? "true" : "false");
    return out + "]";
  }
};

// The one argument a method called by name can take.
using MethodArg = std::variant<std::monostate, std::string, int, float, bool, Ref<GameObject>>;
std::string DescribeArg(const MethodArg& arg);

struct FieldInfo {
  std::string name;
  std::function<void(Component& dst, const Component& src, const RefRemap&)> copy;
  std::function<std::string(const Component&)> dump;
};

struct MethodInfo {
  std::string name;
  bool isRoutine = false;
  // Which argument the method takes: the index of its type in MethodArg (0 = none).
  std::size_t argIndex = 0;
  // Calls the method; returns the routine for routine methods. Throws on a wrong argument kind.
  std::function<std::optional<Routine>(Component&, const MethodArg&)> invoke;
};

struct TypeInfo {
  // The per-frame callbacks a class overrides: the world calls only those on its components. An
  // object of a subclass without a type table of its own gets every callback.
  enum FrameCallback : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kEveryFrameCallback = 7 };
  // Likewise the contact callbacks, by kind.
  enum ContactCallback : unsigned { kTriggerCallbacks = 1, kCollisionCallbacks = 2, kEveryContactCallback = 3 };

  std::string name;
  int executionOrder = 0;
  unsigned frameCallbacks = kEveryFrameCallback;
  unsigned contactCallbacks = kEveryContactCallback;
  // Whether the class tests pointer points itself (overrides HitTest): a pointer control.
  bool hitTests = true;
  const std::type_info* cppType = nullptr;  // the class the table describes
  std::function<Component*()> create;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const MethodInfo* findMethod(std::string_view n) const;
  const FieldInfo* findField(std::string_view n) const;
};

// Every registered component class by name.
class TypeRegistry {
 public:
  static void add(const TypeInfo* info);
  // The start-up registration of a class: another class under the same name is a fault of the
  // build, reported on stderr and ending the program before anything runs.
  static void addAtStartup(const TypeInfo* info);
  // The same by the class's name and the function that builds its table, which runs at the first
  // look-up (ENGINE_REGISTER_COMPONENT).
  static void addAtStartup(std::string_view name, const TypeInfo& (*table)());
  static const TypeInfo* find(std::string_view name);
};

namespace detail {
template <class A>
constexpr std::size_t ArgIndex() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return 1;
  else if constexpr (std::is_same_v<D, int>) return 2;
  else if constexpr (std::is_same_v<D, float>) return 3;
  else if constexpr (std::is_same_v<D, bool>) return 4;
  else if constexpr (std::is_same_v<D, Ref<GameObject>> || std::is_same_v<D, GameObject*>) return 5;
  else static_assert(sizeof(A) == 0, "methods callable by name take no argument or one of: string, int, float, bool, game object");
}
[[noreturn]] void ThrowWrongArg(std::string_view method, std::size_t want, const MethodArg& got);

template <class A>
auto ExtractArg(std::string_view method, const MethodArg& arg) {
  constexpr std::size_t idx = ArgIndex<A>();
  if (arg.index() != idx) {
    // An int is accepted where a float is wanted, as the scene editor does.
    if constexpr (idx == 3) {
      if (arg.index() == 2) return static_cast<float>(std::get<2>(arg));
    }
    ThrowWrongArg(method, idx, arg);
  }
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, GameObject*>) return std::get<5>(arg).get();
  else if constexpr (std::is_same_v<D, std::string_view>) return std::string_view(std::get<1>(arg));
  else return std::get<idx>(arg);
}
}  // namespace detail

template <class C>
class Describer {
 public:
  explicit Describer(TypeInfo& info) : info_(info) {}

  // `member` may be a member of a base class of C (engine component bases).
  template <class F, class B>
  Describer& field(std::string name, F B::*member) {
    static_assert(std::is_base_of_v<B, C>);
    FieldInfo f;
    f.name = std::move(name);
    f.copy = [member](Component& d, const Component& s, const RefRemap& remap) {
      FieldTraits<F>::copy(static_cast<C&>(d).*member, static_cast<const C&>(s).*member, remap);
    };
    f.dump = [member](const Component& c) { return FieldTraits<F>::dump(static_cast<const C&>(c).*member); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // The elements of an array member, each a field of its own named `prefix`, the element's number
  // from `first` (1 unless given), then `suffix`: ("Slot_", "C") names four elements "Slot_1C" ..
  // "Slot_4C".
  template <class F, std::size_t N, class B>
  Describer& elements(const std::string& prefix, const std::string& suffix, std::array<F, N> B::*member,
                      int first = 1) {
    std::array<std::string, N> names;
    for (std::size_t i = 0; i < N; ++i) names[i] = prefix + std::to_string(static_cast<int>(i) + first) + suffix;
    return elements(names, member);
  }
  // The elements of an array member, each a field of its own with the name at its index.
  template <class F, std::size_t N, class B>
  Describer& elements(const std::array<std::string, N>& names, std::array<F, N> B::*member) {
    static_assert(std::is_base_of_v<B, C>);
    for (std::size_t i = 0; i < N; ++i) {
      FieldInfo f;
      f.name = names[i];
      f.copy = [member, i](Component& d, const Component& s, const RefRemap& remap) {
        FieldTraits<F>::copy((static_cast<C&>(d).*member)[i], (static_cast<const C&>(s).*member)[i], remap);
      };
      f.dump = [member, i](const Component& c) { return FieldTraits<F>::dump((static_cast<const C&>(c).*member)[i]); };
      info_.fields.push_back(std::move(f));
    }
    return *this;
  }

  // A field reached through `get` (called with the component, const or not) rather than a member
  // pointer: an element of a table the class keeps. F is the field's type.
  template <class F, class Get>
  Describer& fieldVia(std::string name, Get get) {
    FieldInfo f;
    f.name = std::move(name);
    f.copy = [get](Component& d, const Component& s, const RefRemap& remap) {
      FieldTraits<F>::copy(get(static_cast<C&>(d)), get(static_cast<const C&>(s)), remap);
    };
    f.dump = [get](const Component& c) { return FieldTraits<F>::dump(get(static_cast<const C&>(c))); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A method given as a callable `fn(C&, A) -> R` rather than a member pointer (one of a table of
  // operations the class keeps, each under its own name). R is void or Routine.
  template <class R, class A, class Fn>
  Describer& methodVia(std::string name, Fn fn) {
    MethodInfo m;
    m.name = name;
    m.isRoutine = std::is_same_v<R, Routine>;
    m.argIndex = detail::ArgIndex<A>();
    m.invoke = [fn, name](Component& c, const MethodArg& arg) -> std::optional<Routine> {
      if constexpr (std::is_same_v<R, Routine>) {
        return fn(static_cast<C&>(c), detail::ExtractArg<A>(name, arg));
      } else {
        fn(static_cast<C&>(c), detail::ExtractArg<A>(name, arg));
        return std::nullopt;
      }
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }

  template <class R, class B>
  Describer& method(std::string name, R (B::*fn)()) {
    static_assert(std::is_base_of_v<B, C>);
    MethodInfo m;
    m.name = name;
    m.isRoutine = std::is_same_v<R, Routine>;
    m.argIndex = 0;
    m.invoke = [fn, name](Component& c, const MethodArg& arg) -> std::optional<Routine> {
      if (arg.index() != 0) detail::ThrowWrongArg(name, 0, arg);
      if constexpr (std::is_same_v<R, Routine>) return (static_cast<C&>(c).*fn)();
      else {
        (static_cast<C&>(c).*fn)();
        return std::nullopt;
      }
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }

  template <class R, class B, class A>
  Describer& method(std::string name, R (B::*fn)(A)) {
    static_assert(std::is_base_of_v<B, C>);
    return methodVia<R, A>(std::move(name), [fn](C& c, A a) -> R { return (c.*fn)(std::forward<A>(a)); });
  }

  // Runs before (negative) or after (positive) classes of order 0 in every callback.
  Describer& order(int executionOrder) {
    info_.executionOrder = executionOrder;
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class C>
TypeInfo BuildTypeInfo(const char* name) {
  TypeInfo info;
  info.name = name;
  info.cppType = &typeid(C);
  // &C::Update names Component's own (empty) callback exactly when neither C nor a base between
  // overrides it.
  info.frameCallbacks = (std::is_same_v<decltype(&C::FixedUpdate), void (Component::*)()> ? 0u : TypeInfo::kFixedUpdate) |
                        (std::is_same_v<decltype(&C::Update), void (Component::*)()> ? 0u : TypeInfo::kUpdate) |
                        (std::is_same_v<decltype(&C::LateUpdate), void (Component::*)()> ? 0u : TypeInfo::kLateUpdate);
  using Trigger = void (Component::*)(Collider&);
  using Touch = void (Component::*)(const Collision&);
  const bool triggers = !std::is_same_v<decltype(&C::OnTriggerEnter), Trigger> ||
                        !std::is_same_v<decltype(&C::OnTriggerStay), Trigger> ||
                        !std::is_same_v<decltype(&C::OnTriggerExit), Trigger>;
  const bool collisions = !std::is_same_v<decltype(&C::OnCollisionEnter), Touch> ||
                          !std::is_same_v<decltype(&C::OnCollisionStay), Touch> ||
                          !std::is_same_v<decltype(&C::OnCollisionExit), Touch>;
  info.contactCallbacks = (triggers ? TypeInfo::kTriggerCallbacks : 0u) | (collisions ? TypeInfo::kCollisionCallbacks : 0u);
  info.hitTests = !std::is_same_v<decltype(&C::HitTest), bool (Component::*)(Vector2) const>;
  if constexpr (std::is_default_constructible_v<C>) info.create = [] { return static_cast<Component*>(new C()); };
  Describer<C> d(info);
  if constexpr (requires { C::Describe(d); }) C::Describe(d);
  return info;
}

template <class C>
struct TypeRegistration {
  TypeRegistration() { TypeRegistry::addAtStartup(C::kTypeName, &C::staticType); }
};

}  // namespace engine

// Declares a component class's type table. Put it first in the class body.
#define ENGINE_COMPONENT(Class)                                                    \
 public:                                                                           \
  static constexpr std::string_view kTypeName = #Class;                            \
  static const ::engine::TypeInfo& staticType() {                                  \
    static const ::engine::TypeInfo info = ::engine::BuildTypeInfo<Class>(#Class); \
    return info;                                                                   \
  }                                                                                \
  const ::engine::TypeInfo& type() const override { return staticType(); }         \
                                                                                   \
 private:

// Registers a component class by name (for scene content and tools). Put it in one .cpp file.
#define ENGINE_REGISTER_COMPONENT(Class) \
  static const ::engine::TypeRegistration<Class> engine_registration_##Class
