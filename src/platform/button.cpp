/*
 * Turns taps, presses and releases into calls of methods by name on other components. Both
 * components run their bindings in list order through CallBinding, which logs and skips a binding
 * whose target is gone.
 */
#include "platform/button.h"

#include "platform/collider.h"
#include "platform/engine.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button);
ENGINE_REGISTER_COMPONENT(PressTrigger);

std::string FieldTraits<MethodBinding>::dump(const MethodBinding& b) {
  std::string s = DescribeRef(b.target.id()) + "." + b.method + "(" + DescribeArg(b.arg) + ")";
  return s;
}

void CallBinding(const MethodBinding& b) {
  Component* target = b.target.get();
  if (!target) {
    log().error("a button's target for '" + b.method + "' is missing");
    return;
  }
  target->CallMethod(b.method, b.arg);
}

void Button::OnClick() {
  if (!isEnabled) return;
  // Copy: a handler may change the list (or destroy this button).
  std::vector<MethodBinding> bindings = onClick;
  for (const auto& b : bindings) CallBinding(b);
}

void PressTrigger::OnPress(bool pressed) {
  // A copy for the same reason as in OnClick: a called method may change these lists.
  std::vector<MethodBinding> bindings = pressed ? onPress : onRelease;
  for (const auto& b : bindings) CallBinding(b);
}

}  // namespace engine
