/*
 * Checked access to wired objects, list elements and named objects: each look-up logs what is
 * missing and returns nullptr, so a caller can skip the step and go on. Show and ShowAt build on
 * Need and At and do nothing more once those have logged.
 */
#include "core/menu_util.h"

#include <charconv>

#include "core/panels.h"
#include "platform/collider.h"

namespace game::menu {

engine::GameObject* Need(const engine::Ref<engine::GameObject>& ref, std::string_view what) {
  engine::GameObject* o = ref.get();
  if (!o) engine::log().error("menu: " + std::string(what) + " is missing");
  return o;
}

// The index is checked before the element is read; an index out of range and an empty element log
// different lines.
engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, int i, std::string_view what) {
  if (i < 0 || i >= static_cast<int>(list.size())) {
    engine::log().error("menu: " + std::string(what) + " has no element " + std::to_string(i) + " (it holds " +
                        std::to_string(list.size()) + ")");
    return nullptr;
  }
  engine::GameObject* o = list[static_cast<std::size_t>(i)].get();
  if (!o) engine::log().error("menu: " + std::string(what) + " element " + std::to_string(i) + " is missing");
  return o;
}

void Show(const engine::Ref<engine::GameObject>& ref, bool on, std::string_view what) {
  if (engine::GameObject* o = Need(ref, what)) o->SetActive(on);
}

void ShowAt(const std::vector<engine::Ref<engine::GameObject>>& list, int i, bool on, std::string_view what) {
  if (engine::GameObject* o = At(list, i, what)) o->SetActive(on);
}

engine::GameObject* Named(std::string_view name) {
  engine::GameObject* o = engine::Find(name);
  if (!o) engine::log().error("menu: no active object named \"" + std::string(name) + "\"");
  return o;
}

// A null object is passed over silently, so the result of Need, At or Named can be handed straight
// in without a second log line.
void SetCollider(engine::GameObject* o, bool on) {
  if (!o) return;
  if (auto* c = o->GetComponent<engine::BoxCollider>()) c->setEnabled(on);
}

// Use `out` only after true: "12a" returns false but has already stored 12 there. A leading plus
// is refused too.
bool ParseInt(std::string_view text, int& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

}  // namespace game::menu
