// The menu scene's shop, match-settings and progression content, built beside the menu's
// controller on "Scene": the match-settings panels of Tanks, Combat and Sumos (44 slider rows,
// column buttons, locks), the map panels of Tanks and Combat, the economy (gold and experience
// displays, coin and icon templates, confetti, the level gate's panels with "LevelLevelAmounth"),
// the five level display sets, the four legacy pickers with their screen (previews, tabs, arrows,
// buy buttons, type buttons, captions), and the championship and tournament components with their
// panels (BuildModePanels, in menu_modes_kit.cpp). The menu scene calls the builders in this order; each one works on its own too (a
// small fixture).
#pragma once

#include "platform/engine.h"

namespace engine {
class TweenRotation;
}

namespace game {
class MenuMatchSettings;
class MenuEconomy;
class Level;
class Customization;
class ChampionshipMode;
class TournamentMode;
}  // namespace game

namespace scenes {

struct MenuShopKit {
  engine::GameObject* scene = nullptr;  // "Scene", the components' host
  engine::Transform* ui = nullptr;      // "2D UI", the UI root the panels and flights live under
  // The menu's controller, when the scene has one: the picker screen's type buttons and start
  // button call it.
  engine::Component* menuController = nullptr;
};

// The drawing order of the menu's panels (their opacity groups' depth): the menu and the panels
// it opens over itself at 0; the screens that cover the whole menu (the pickers, the
// customization screen, the championship's and the tournament's screens) above them; the level
// gate's popups, which any of those screens may open, above all.
inline constexpr int kMenuScreenDepth = 10;
inline constexpr int kMenuPopupDepth = 20;

// "Scene" (when `scene` is null) and "2D UI" (when `ui` is null) are made.
MenuShopKit OpenMenuShopKit(engine::GameObject* scene = nullptr, engine::Transform* ui = nullptr,
                            engine::Component* menuController = nullptr);

// The menu's top bar: a group along the top edge of the screen, kMenuTopBarDepth units below it,
// that holds the settings button, the gold and level displays and the buttons beside them.
inline constexpr float kMenuTopBarDepth = 70;
// Where the top bar's displays stand across it: the gold, the level and the daily button (at the
// left end, where the game view, which hides it, has its back button).
inline constexpr float kTopGoldX = -530, kTopLevelX = -90, kTopDailyX = -835;
engine::Transform* MenuTopBar(MenuShopKit& kit);
// The popups that open over the menu's other popups (the level gate's panels, the videos' prompts,
// the first-run gate), above those at builders' kPopupDepth.
inline constexpr int kGatePopupDepth = 20;

game::MenuMatchSettings* BuildMatchSettings(MenuShopKit& kit);
void BuildMapPanels(MenuShopKit& kit);
game::MenuEconomy* BuildEconomy(MenuShopKit& kit);
// A wallet on a screen that covers the menu's own, at `at` under `screen`: a coin and the gold
// counter "goldLabel", which follows the gold as the menu's counters do (the economy refreshes
// it). Returns the counter's label.
engine::GameObject* GoldCounter(MenuShopKit& kit, engine::Transform* screen, engine::Vector3 at);
// The level gate's panels of `economy` (part of BuildEconomy), for a scene with a picker but no
// menu economy of its own.
void BuildGatePanels(MenuShopKit& kit, game::MenuEconomy& economy);
game::Level* BuildLevelDisplays(MenuShopKit& kit);
game::Customization* BuildPickers(MenuShopKit& kit);
void BuildModePanels(MenuShopKit& kit);
// All of the above.
void BuildMenuShop(MenuShopKit& kit);

// A rotation tween that rocks its object while enabled (off until a view lights it).
engine::TweenRotation* Rocking(engine::GameObject* o, bool on = false);

// The scene values of the uniforms: 40 textures, their levels and prices.
inline constexpr int kMenuUniforms = 40;
int UniformLevel(int item);
int UniformPrice(int item);

}  // namespace scenes
