// The menu's per-player customization screen, built on the object that carries its controller:
// four player controllers with six categories each, the player buttons "custPlayer_<p>" (with
// the player's and the bot's name), the type choices "custType_<t>" and, per player and type, a
// strip "custSlider_P<p>_T<t>" of items "custItem_P<p>_T<t>_<ID>" with their lock and selection
// marks (the lock mark is a plate with the level label "level" and the price label "price"; a
// colour item's swatch is its first child's first child). The items are laid when the screen is
// first shown.
#pragma once

#include "platform/engine.h"

namespace game {
class CustomizationScreenController;
}

namespace scenes {

struct MenuShopKit;

// The items of each type and their scene values, by item ID (1 and up).
int CustomizationItemCount(int type);
int CustomizationItemLevel(int type, int id);
int CustomizationItemPrice(int type, int id);

// The screen on `host`, drawn as a panel over the menu; with the menu's kit it shows the wallet.
game::CustomizationScreenController* BuildCustomizationScreen(engine::GameObject* host, MenuShopKit* kit = nullptr);

}  // namespace scenes
