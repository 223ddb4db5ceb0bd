// A button: taps on its object (hit-tested through its enabled box collider) call the bound
// methods by name, each with its optional argument.
#pragma once

#include <string>
#include <vector>

#include "platform/game_object.h"

namespace engine {

struct MethodBinding {
  Ref<Component> target;
  std::string method;
  MethodArg arg;
};

template <>
struct FieldTraits<MethodBinding> {
  static void copy(MethodBinding& d, const MethodBinding& s, const RefRemap& remap) {
    FieldTraits<Ref<Component>>::copy(d.target, s.target, remap);
    d.method = s.method;
    d.arg = s.arg;
  }
  static std::string dump(const MethodBinding& b);
};

// Calls a binding's method by name on its target; logs when the target or method is missing.
void CallBinding(const MethodBinding& b);

class Button final : public Component {
  ENGINE_COMPONENT(Button)
 public:
  std::vector<MethodBinding> onClick;
  bool isEnabled = true;  // a button that is not enabled ignores taps

  // Binds a method of `target` (by name) to a tap.
  Button& bind(Component* target, std::string method, MethodArg arg = {}) {
    onClick.push_back({Ref<Component>(target), std::move(method), std::move(arg)});
    return *this;
  }
  void OnClick() override;
  static void Describe(Describer<Button>& d) {
    d.field("onClick", &Button::onClick).field("isEnabled", &Button::isEnabled);
  }
};

// Press and release of a one-button control call these bindings.
class PressTrigger final : public Component {
  ENGINE_COMPONENT(PressTrigger)
 public:
  std::vector<MethodBinding> onPress;
  std::vector<MethodBinding> onRelease;
  void OnPress(bool pressed) override;
  static void Describe(Describer<PressTrigger>& d) {
    d.field("onPress", &PressTrigger::onPress).field("onRelease", &PressTrigger::onRelease);
  }
};

}  // namespace engine
