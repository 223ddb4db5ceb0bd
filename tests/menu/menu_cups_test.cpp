// The cup shelf and the timed reward in the real menu scene: the menu's cups button opens the
// shelf on the controller's flags, a tap on cup 2 (earned at the first start) shows its claim,
// the claim pays its gold, and the Back key closes the detail, then the shelf.
#include <gtest/gtest.h>

#include "menu/menu_fixture.h"
#include "progression/achievements.h"
#include "progression/timed_rewards.h"
#include "scenes/cup_shelf_kit.h"

namespace {

class MenuCups : public menu_test::MenuTest {};

TEST_F(MenuCups, TheCupsButtonOpensTheShelfAndAClaimPaysInTheMenu) {
  ASSERT_NE(open(), nullptr);
  auto* cups = find("Scene")->GetComponent<game::Achievements>();
  ASSERT_NE(cups, nullptr);
  EXPECT_NE(find("TimedRewards_Landscape")->GetComponent<game::TimedRewards>(), nullptr);
  const int gold = prefs().getInt("currentGold_");
  eng().input().queueTap(find("openCupsModeScreen"));
  frames(1);
  EXPECT_TRUE(mc_->cupsOpenFlag);
  EXPECT_TRUE(find("cupsPanelUpdated") != nullptr);
  eng().input().queueTap(find("Cup_2BB"));
  frames(1);
  EXPECT_TRUE(mc_->cupsExplanationOpenFlag);
  ASSERT_TRUE(cups->claimReward->activeSelf());
  back();
  EXPECT_FALSE(mc_->cupsExplanationOpenFlag);
  EXPECT_TRUE(mc_->cupsOpenFlag);
  eng().input().queueTap(find("Cup_2BB"));
  frames(1);
  eng().input().queueTap(cups->claimReward.get());
  frames(1);
  EXPECT_EQ(prefs().getInt("Cups_2isReclaimed"), 2);
  seconds(0.5);
  EXPECT_EQ(prefs().getInt("currentGold_"), gold + scenes::CupValuesOf(2).gold);
  back();
  EXPECT_FALSE(mc_->cupsOpenFlag);
}

}  // namespace
