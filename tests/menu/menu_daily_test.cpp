// The daily calendar in the real menu: the menu's daily button opens it again once it is closed,
// the calendar belongs to its menu (never over a match, and a menu reached again knows it is open),
// and the Back key closes it before the screens under it.
#include <gtest/gtest.h>

#include "cosmetics/customization.h"
#include "menu/menu_fixture.h"
#include "platform/input.h"

namespace {

class MenuDaily : public menu_test::MenuTest {
 protected:
  game::DailyRewardsInterface* calendar() {
    auto all = engine::world().findObjectsOfType<game::DailyRewardsInterface>();
    return all.size() == 1 ? all.front() : nullptr;
  }
  bool calendarShown() {
    game::DailyRewardsInterface* c = calendar();
    return c && c->canvas && c->canvas->activeInHierarchy();
  }
  void tap(const char* name) {
    engine::GameObject* o = find(name);
    ASSERT_NE(o, nullptr) << name;
    eng().input().queueTap(o);
    frames(1);
  }
};

TEST_F(MenuDaily, TheDailyButtonOpensTheCalendarAgainAndItsCloseFreesTheMenu) {
  ASSERT_NE(open(), nullptr);  // the calendar that opened at the start is closed
  ASSERT_FALSE(calendarShown());
  tap("DailyRewardOpenButton");
  ASSERT_TRUE(calendarShown());
  EXPECT_TRUE(calendar()->uiRootBlocker->activeInHierarchy());
  EXPECT_TRUE(mc_->dailyRewardOpenFlag);
  EXPECT_TRUE(mc_->inSpecificMenuUI);
  // No empty panel of the menu's own opens in its place.
  engine::GameObject* empty = find("dailyRewPanel");
  EXPECT_TRUE(empty == nullptr || !empty->activeInHierarchy());

  back();
  frames(1);
  EXPECT_FALSE(calendarShown());
  EXPECT_FALSE(mc_->dailyRewardOpenFlag);
  // Nothing is left blocking the championship button or the economy's panels.
  tap("championShipUIButtonObj");
  EXPECT_TRUE(mc_->championShipModeOpenFlag);
}

TEST_F(MenuDaily, AMenuReachedAgainHasItsOwnCalendarAndBackClosesItFirst) {
  ASSERT_TRUE(eng().scenes().loadNow("Menu"));
  frames(1);
  ASSERT_TRUE(calendarShown());  // left open on the way to a match
  prefs().setString("gameType", "Tanks");
  prefs().setInt("playerCount", 2);
  ASSERT_TRUE(eng().scenes().loadNow("Tanks"));
  frames(1);
  EXPECT_EQ(calendar(), nullptr) << "the calendar stays with its menu";

  ASSERT_TRUE(eng().scenes().loadNow("Menu"));
  frames(1);
  mc_ = engine::FindComponent<game::MenuController>("Scene");
  ASSERT_TRUE(calendarShown());
  EXPECT_TRUE(mc_->dailyRewardOpenFlag);
  auto* uniforms = find("Scene")->GetComponent<game::Customization>();
  uniforms->customizeMainPanelObj->SetActive(true);
  mc_->blueCostimizeEnable = true;
  mc_->openNewCustomizationSystem();

  back();  // the calendar stands over the per-player screen: it goes first
  frames(1);
  EXPECT_FALSE(calendarShown());
  EXPECT_TRUE(mc_->newCustomizationPanelFlag);
  EXPECT_TRUE(mc_->NewCust_Canvas->activeSelf());
  back();  // then the per-player screen, back to the picker under it
  EXPECT_FALSE(mc_->newCustomizationPanelFlag);
  EXPECT_FALSE(mc_->NewCust_Canvas->activeSelf());
  EXPECT_TRUE(uniforms->customizeMainPanelObj->activeSelf());
  EXPECT_TRUE(mc_->blueCostimizeEnable);
}

}  // namespace
