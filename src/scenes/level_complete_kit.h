// The menu's level-complete panel (`LevelCompleteController`), of the engine's plain interface
// elements: a banner whose outline and body fill in, its text, the reward with its two shine
// layers, the baits row, the next button with its countdown fill and two texts, and a dimmed
// background. The panel stands active and shows nothing until keypad 1 shows it (keypad 2
// hides it): the banner and its next button start empty and transparent, and the background,
// the reward and the baits rest transparent, as a hide leaves them. It takes no taps.
#pragma once

#include "scenes/menu_shop_kit.h"

namespace game {
class LevelCompleteController;
}

namespace scenes {

game::LevelCompleteController* BuildLevelComplete(MenuShopKit& kit);

}  // namespace scenes
