// The menu scene's four legacy cosmetics pickers, each under its own `customizeMainPanelObj`:
// the uniform picker (40 textures "Uniform_0".. on the preview meshes, the colour kits
// "Uniform_0_Red", "_Green", "_Yellow"), the hat picker (20 hat objects per slot, twice: the
// browse set and the applied set) and the two 13-item pickers (shoes, gloves), which keep their
// own hidden screens (the menu shows the hat picker for their types). Each screen holds its
// tabs "<slot>Tab", arrows "<slot>Right"/"<slot>Left", counters, buy buttons "BUYCURRENTFORM<slot>"
// with their prices, player cards and name inputs, captions and start button; the uniform and
// hat screens (the ones the menu shows) their badge, their row of type buttons
// ("customizationTypebutton_Hats_1" .., "_2" ..) calling the menu's `spcToCustNumExecute_1` ..
// `_4`, the second play button "_2playerStartButton" and the per-player screen's button
// "openNewCustomizationButton"; the shoe and glove screens the objects only their scenes read.
// The slide panel "BlueCustomizePanel" waits out of sight for every picker.
#pragma once

#include "scenes/menu_shop_kit.h"

namespace scenes {

// The scene values of the items, by index: level needed and gold charged (the price text is the
// same number).
int HatLevel(int item);
int HatPrice(int item);
int SmallItemPrice(int item);  // the 13-item pickers

// The ball game's uniform picker on its host "MainObj", with the stand-in for the menu controller
// the picker asks and the level gate's panels under `ui`: the picker's screen goes on `screen`
// (the set-up's uniform screen) and its start button "custSelectBallBlue" calls `menu`.
game::Customization* BuildBallGamePicker(engine::GameObject* host, engine::Transform* ui, engine::GameObject* screen,
                                         engine::Component* menu);

inline constexpr int kMenuHats = 20;
inline constexpr int kMenuSmallItems = 13;
// The per-player screen's outfit sets, glasses and shoes: IDs 1 (none) to 6.
inline constexpr int kPlayerItemIds = 6;

}  // namespace scenes
