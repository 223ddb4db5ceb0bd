// The port through which the menu and the tournament talk to a cosmetics picker on its object
// "Scene": the four pickers (`Customization`, `Customization_2`, `Customization_3`,
// `Customization_4`) derive from it. The menu opens a picker (its start status, its panel,
// `openCustomize`), closes it and commits what was browsed; the tournament shows a paid fee on the
// uniform picker's gold labels. Picker type k of "customizationType" is the class named in
// kMenuPickerTypes[k].
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace game {

inline constexpr std::array<std::string_view, 4> kMenuPickerTypes = {"Customization", "Customization_2",
                                                                     "Customization_3", "Customization_4"};

class MenuPicker : public engine::Component {
 public:
  std::string currentStartStatus;                       // "1" is written before every opening
  engine::Ref<engine::GameObject> customizeMainPanelObj;  // the picker's panel

  virtual void openCustomize() = 0;
  virtual void closeCustomize() = 0;
  virtual void closeCustomizeStartGame() = 0;
  // Takes the picker's screen away as a close does, without settling or leading on: the menu
  // closes so the screen it showed for another picker's type.
  virtual void closeScreen() = 0;
  // The labels on which the picker shows the wallet (a tournament's fee writes them anew); none
  // for a picker without them.
  virtual std::span<const engine::Ref<engine::GameObject>> goldLabels() const { return {}; }
};

// The picker of type `type` (0..3) on `host`, or nullptr.
MenuPicker* MenuPickerOf(const engine::GameObject& host, int type);

}  // namespace game
