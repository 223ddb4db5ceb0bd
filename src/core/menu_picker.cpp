/*
 * Turns a picker type into a class name and returns that component of the host, or nullptr for a
 * type outside the table.
 */
#include "core/menu_picker.h"

#include "core/panels.h"

namespace game {

MenuPicker* MenuPickerOf(const engine::GameObject& host, int type) {
  if (type < 0 || type >= static_cast<int>(kMenuPickerTypes.size())) return nullptr;
  return dynamic_cast<MenuPicker*>(ComponentByTypeName(host, kMenuPickerTypes[static_cast<std::size_t>(type)]));
}

}  // namespace game
