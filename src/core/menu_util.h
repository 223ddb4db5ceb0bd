// Small helpers shared by the menu controller's files: checked look-ups of wired objects and
// list elements that log one clear line when something is missing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace game::menu {

// The object, or nullptr after an error line "menu: <what> is missing".
engine::GameObject* Need(const engine::Ref<engine::GameObject>& ref, std::string_view what);
// Element `i` of a wired list, or nullptr after an error line naming the list and the index.
engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, int i, std::string_view what);
// Activates or deactivates when present (a missing object is logged).
void Show(const engine::Ref<engine::GameObject>& ref, bool on, std::string_view what);
void ShowAt(const std::vector<engine::Ref<engine::GameObject>>& list, int i, bool on, std::string_view what);
// The active object of that name, or nullptr after an error line.
engine::GameObject* Named(std::string_view name);
// Whether the box collider of `o` takes taps.
void SetCollider(engine::GameObject* o, bool on);
// Parses a whole decimal integer (leading and trailing spaces refused); false when it is not one.
bool ParseInt(std::string_view text, int& out);

}  // namespace game::menu
