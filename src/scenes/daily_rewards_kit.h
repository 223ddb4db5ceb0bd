// The menu's daily-reward screen: the calendar `DailyRewards` with its screen
// `DailyRewardsInterface` on one object of the menu (kept across scene loads: the one built with a
// menu reached again destroys itself), a full-screen canvas with a tile per day (made from a hidden
// tile template), the claim and close buttons, the countdown line and the reward panel; the menu's
// daily button opens the calendar kept. The scene's calendar: seven days of gold.
//
// The timed reward: `TimedRewards` and `TimedRewardsInterface` on "TimedRewards_Landscape" (its
// opacity group the menu fades while a minigame is selected), an hour's countdown of one reward
// of 25 gold, the claim button, the information line and the reward panel.
#pragma once

#include <array>

#include "scenes/menu_shop_kit.h"

namespace game {
class DailyRewards;
class TimedRewards;
}

namespace scenes {

inline constexpr std::array<int, 7> kDailyGold = {50, 75, 100, 150, 200, 250, 500};

game::DailyRewards* BuildDailyRewards(MenuShopKit& kit);
game::TimedRewards* BuildTimedRewards(MenuShopKit& kit);

}  // namespace scenes
