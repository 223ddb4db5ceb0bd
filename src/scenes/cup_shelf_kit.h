// The menu's cup shelf: thirty cups on a podium, three to a page, with the page arrows and
// counter, a claimed/unclaimed badge under each place, and the detail panel with its reward
// labels and claim button. The component `Achievements` goes on "Scene" beside the menu's economy.
#pragma once

#include "scenes/menu_shop_kit.h"

namespace game {
class Achievements;
}

namespace scenes {

// The cups' scene values: gold, experience (hundredths of a level), title and description.
struct CupValues {
  int gold;
  int xp;
  const char* title;
  const char* description;
};
const CupValues& CupValuesOf(int n);  // n 1..30

game::Achievements* BuildCupShelf(MenuShopKit& kit);

// The shelf's content on `cups` (the ball game's achievements too): the podium and the thirty cups
// with their textures, spins, pulses and tap targets in the 3D view under `shelf`, the page arrows,
// counter and the three places' badges under `pageRoot`, and the detail panel's parts in `detail`.
void FillCupShelf(game::Achievements& cups, engine::GameObject* shelf, engine::GameObject* pageRoot,
                  engine::GameObject* detail);

}  // namespace scenes
