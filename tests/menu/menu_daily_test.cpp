// The daily calendar in the real menu. It is kept across scene loads and opens by itself at the
// start of the game; the menu's daily button opens it again in every menu, the first and any
// reached again; it stays hidden over a match; the Back key closes it before the screens under
// it; and its buttons and trigger keys act on the menu shown now.
#include <gtest/gtest.h>

#include "cosmetics/customization.h"
#include "menu/menu_fixture.h"
#include "platform/input.h"
#include "scenes/daily_rewards_kit.h"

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
  void loadMatch() {
    prefs().setString("gameType", "Tanks");
    prefs().setInt("playerCount", 2);
    ASSERT_TRUE(eng().scenes().loadNow("Tanks"));
    frames(1);
  }
  // The menu loaded as a player reaches it (the calendar left as it is).
  void loadMenu() {
    ASSERT_TRUE(eng().scenes().loadNow("Menu"));
    frames(1);
    mc_ = engine::FindComponent<game::MenuController>("Scene");
    ASSERT_NE(mc_, nullptr);
  }
  // With the calendar open over the per-player customization screen, the Back key closes the
  // calendar first, then that screen, back to the picker under it.
  void backClosesTheCalendarFirst() {
    ASSERT_TRUE(calendarShown());
    auto* uniforms = find("Scene")->GetComponent<game::Customization>();
    uniforms->customizeMainPanelObj->SetActive(true);
    mc_->blueCostimizeEnable = true;
    mc_->openNewCustomizationSystem();
    back();
    frames(1);
    EXPECT_FALSE(calendarShown());
    EXPECT_FALSE(mc_->dailyRewardOpenFlag);
    EXPECT_TRUE(mc_->newCustomizationPanelFlag);
    EXPECT_TRUE(mc_->NewCust_Canvas->activeSelf());
    back();
    EXPECT_FALSE(mc_->newCustomizationPanelFlag);
    EXPECT_FALSE(mc_->NewCust_Canvas->activeSelf());
    EXPECT_TRUE(uniforms->customizeMainPanelObj->activeSelf());
    EXPECT_TRUE(mc_->blueCostimizeEnable);
  }
};

TEST_F(MenuDaily, TheDailyButtonOpensTheCalendarAgainAndItsCloseFreesTheMenu) {
  for (const bool again : {false, true}) {
    SCOPED_TRACE(again ? "a menu reached again after a match" : "the first menu");
    if (again) loadMatch();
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
}

TEST_F(MenuDaily, TheKeptCalendarHidesOverAMatchAndBackClosesItFirstInEveryMenu) {
  loadMenu();
  ASSERT_TRUE(calendarShown());  // opened by itself at the start of the game
  game::DailyRewardsInterface* kept = calendar();
  EXPECT_TRUE(mc_->dailyRewardOpenFlag);
  backClosesTheCalendarFirst();

  // Left open on the way to a match: the same calendar, hidden there with its blocker.
  tap("DailyRewardOpenButton");
  ASSERT_TRUE(calendarShown());
  loadMatch();
  frames(30);
  EXPECT_EQ(calendar(), kept);
  EXPECT_FALSE(calendarShown());
  EXPECT_FALSE(kept->uiRootBlocker->activeInHierarchy());

  // A menu reached again: the twin built with it has gone, the kept calendar stays closed (it
  // opens once a run), the menu knows it is closed, and its daily button opens the kept one.
  loadMenu();
  EXPECT_EQ(calendar(), kept);
  EXPECT_FALSE(calendarShown());
  EXPECT_FALSE(mc_->dailyRewardOpenFlag);
  tap("DailyRewardOpenButton");
  ASSERT_TRUE(calendarShown());
  EXPECT_TRUE(mc_->dailyRewardOpenFlag);
  EXPECT_TRUE(mc_->inSpecificMenuUI);
  backClosesTheCalendarFirst();

  // The menu loaded again while the calendar is open (the developer key C does so): it stays
  // open over the new menu, which knows it once it has started.
  tap("DailyRewardOpenButton");
  loadMenu();
  EXPECT_TRUE(calendarShown());
  EXPECT_TRUE(mc_->dailyRewardOpenFlag);
  EXPECT_TRUE(mc_->inSpecificMenuUI);
  back();
  frames(1);
  EXPECT_FALSE(calendarShown());
  EXPECT_FALSE(mc_->dailyRewardOpenFlag);
}

TEST_F(MenuDaily, AClaimAndTheVideoButtonInAMenuReachedAgainActOnThatMenu) {
  ASSERT_NE(open(), nullptr);
  loadMatch();
  ASSERT_NE(open(), nullptr);
  prefs().deleteKey("LastRewardTime");  // a day to claim
  prefs().setInt("currentGold_", 0);
  tap("DailyRewardOpenButton");
  tap("daily_buttonClaim");
  seconds(0.5);
  EXPECT_EQ(prefs().getInt("currentGold_"), scenes::kDailyGold[0]);  // through this menu's gold grant
  ASSERT_TRUE(calendar()->panelReward->activeInHierarchy());

  tap("areYouSureWatchVideoOpen_daily");  // this menu's daily-bonus prompt
  EXPECT_TRUE(mc_->areYouSureWatchAds_daily);
  frames(1);  // its trigger hides the calendar and frees the menu
  EXPECT_FALSE(calendarShown());
  EXPECT_FALSE(mc_->dailyRewardOpenFlag);
  EXPECT_FALSE(mc_->inSpecificMenuUI);
}

}  // namespace
