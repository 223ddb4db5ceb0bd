// The remove-ads panel in the menu: 35000 gold buy the removal (34999 open the get-gold panel,
// unless the daily-reward view is open), straight off the wallet, with ten buy sounds.
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/menu_fixture.h"
#include "platform/audio.h"

namespace {

class RemoveAds : public menu_test::MenuTest {
 protected:
  int buys() {
    const auto& plays = engine::audio().plays();
    return static_cast<int>(std::count_if(plays.begin(), plays.end(), [](const auto& p) { return p.clip == "buttonBuy"; }));
  }
};

TEST_F(RemoveAds, ExactlyThePriceBuysTheRemovalAndOneLessOpensTheGoldPanel) {
  ASSERT_NE(open(), nullptr);
  eng().input().queueTap(find("removeAdsUIButton"));
  frames(1);
  EXPECT_TRUE(mc_->removeAdsPanelOpenFlag);

  prefs().setInt("currentGold_", 34999);
  mc_->buyNoAds();
  EXPECT_EQ(prefs().getInt("adsFree"), 0);
  EXPECT_EQ(prefs().getInt("currentGold_"), 34999);
  EXPECT_TRUE(mc_->inClickGoldOpenFlag);
  EXPECT_TRUE(mc_->removeAdsPanelOpenFlag) << "the panel stays behind the gold panel";
  mc_->inClickGoldOpenFlag = false;

  mc_->dailyRewardOpenFlag = true;
  mc_->buyNoAds();
  EXPECT_FALSE(mc_->inClickGoldOpenFlag) << "no gold panel over the daily view";
  mc_->dailyRewardOpenFlag = false;

  prefs().setInt("currentGold_", 35000);
  const int before = buys();
  mc_->buyNoAds();
  EXPECT_EQ(prefs().getInt("adsFree"), 1);
  EXPECT_EQ(prefs().getInt("currentGold_"), 0);
  EXPECT_FALSE(mc_->removeAdsPanelOpenFlag);
  EXPECT_FALSE(mc_->removeAdsUIButton->activeSelf());
  EXPECT_EQ(buys() - before, 10);
}

}  // namespace
