// Events of the UI controls (a slider's change, a popup's selection, a tween's end...).
//
// An event has scene bindings (a method of a component called by name, with the binding's own
// argument, or with the event's value when the binding has none and the method takes a value of
// that kind) and listeners added by code. Every binding and listener is called on its own guard:
// an exception is logged and the others still run. Cloning copies the bindings (pointing them at
// the copies of their targets), never the listeners.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/button.h"
#include "platform/engine.h"

namespace engine {

namespace detail {
template <class V>
bool ToMethodArg(const V& v, MethodArg& out) {
  using D = std::decay_t<V>;
  if constexpr (std::is_same_v<D, float> || std::is_same_v<D, int> || std::is_same_v<D, bool> ||
                std::is_same_v<D, std::string>) {
    out = v;
    return true;
  } else {
    (void)v;
    (void)out;
    return false;
  }
}
}  // namespace detail

template <class... A>
class UiEvent {
 public:
  using Listener = std::function<void(A...)>;

  std::vector<MethodBinding> bindings;

  // Adds a listener; returns its id for remove().
  int add(Listener fn) {
    if (!fn) return 0;
    listeners_.push_back({nextId_, std::move(fn)});
    return nextId_++;
  }
  bool remove(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->id == id) {
        listeners_.erase(it);
        return true;
      }
    return false;
  }
  void clearListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }
  bool empty() const { return listeners_.empty() && bindings.empty(); }

  // Binds a method of `target` by name (the scene's wiring, made in code).
  UiEvent& bind(Component* target, std::string method, MethodArg arg = {}) {
    bindings.push_back({Ref<Component>(target), std::move(method), std::move(arg)});
    return *this;
  }

  // Calls every binding, then every listener, each guarded; `owner` names the source in logs.
  void invoke(Component& owner, const char* what, A... args) const {
    const std::vector<MethodBinding> bound = bindings;  // a handler may change the lists
    for (const MethodBinding& b : bound) {
      Component* target = b.target.get();
      if (!target) {
        log().error(std::string(what) + " of " + owner.describe() + ": the target of '" + b.method + "' is missing");
        continue;
      }
      MethodArg arg = b.arg;
      if constexpr (sizeof...(A) == 1) {
        if (arg.index() == 0)
          if (const MethodInfo* m = target->type().findMethod(b.method); m && m->argIndex != 0) {
            MethodArg value;
            if (detail::ToMethodArg(args..., value)) arg = value;
          }
      }
      target->CallMethod(b.method, arg);
    }
    const std::vector<Entry> listeners = listeners_;
    for (const Entry& e : listeners) world().safeCall(owner, what, [&] { e.fn(args...); });
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

template <class... A>
struct FieldTraits<UiEvent<A...>> {
  static void copy(UiEvent<A...>& d, const UiEvent<A...>& s, const RefRemap& remap) {
    FieldTraits<std::vector<MethodBinding>>::copy(d.bindings, s.bindings, remap);
  }
  static std::string dump(const UiEvent<A...>& e) {
    std::string out = FieldTraits<std::vector<MethodBinding>>::dump(e.bindings);
    if (e.listenerCount()) out += " +" + std::to_string(e.listenerCount()) + " in code";
    return out;
  }
};

}  // namespace engine
