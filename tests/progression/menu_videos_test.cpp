// Finished rewarded videos in the menu pay by the context key written when they were asked for:
// the daily bonus (twice the last daily claim), the timed bonus (three times the last timed
// claim), the experience video (a quarter level), else 100 gold; the first key that holds wins.
#include "menu/menu_shop_fixture.h"
#include "platform/adverts.h"
#include "progression/ad_manager.h"

namespace {

using namespace menu_shop_test;

class MenuVideos : public MenuShopTest {
 protected:
  void SetUp() override {
    // The kit puts the rewarded-video wrapper beside the economy (the prompts start its videos).
    load([] {
      engine::prefs().setInt("currentGold_", 0);
      engine::prefs().setInt("lastClaimedDailyRewardAmount", 40);
      engine::prefs().setInt("lastClaimedTimedRewardAmount", 25);
      engine::prefs().setFloat("sonXpDegeri", 0.25f);
    });
  }
  game::AdManager_RewardedVideo& ads() { return on<game::AdManager_RewardedVideo>(); }
};

struct VideoCase {
  const char* what;
  std::vector<const char*> keys;  // context keys set to 1
  int gold;
  float xp;
  const char* trigger;            // written "1", or nullptr
  const char* keyLeft;            // still 1 afterwards, or nullptr
};

TEST_F(MenuVideos, AFinishedVideoPaysTheFirstContextKeyThatHolds) {
  const VideoCase cases[] = {
      {"daily bonus", {"isThisDailyReward2xGainer"}, 80, 0.25f, "dailyRewInPanelCloseTrigger", nullptr},
      {"timed bonus", {"isThisTimedReward2xGainer"}, 75, 0.25f, "timedRewInPanelCloseTrigger", nullptr},
      {"experience", {"isThisReward_50PlusGold"}, 0, 0.5f, nullptr, nullptr},
      {"no key: 100 gold", {}, 100, 0.25f, nullptr, nullptr},
      {"daily and timed: the daily", {"isThisDailyReward2xGainer", "isThisTimedReward2xGainer"}, 80, 0.25f,
       "dailyRewInPanelCloseTrigger", "isThisTimedReward2xGainer"},
  };
  for (const VideoCase& c : cases) {
    SCOPED_TRACE(c.what);
    prefs().setInt("currentGold_", 0);
    prefs().setFloat("sonXpDegeri", 0.25f);
    for (const char* k : {"isThisDailyReward2xGainer", "isThisTimedReward2xGainer", "isThisReward_50PlusGold"})
      prefs().setInt(k, 0);
    for (const char* k : c.keys) prefs().setInt(k, 1);
    prefs().setString("dailyRewInPanelCloseTrigger", "0");
    prefs().setString("timedRewInPanelCloseTrigger", "0");
    ads().AdCallbackhandler(engine::ShowResult::Finished);
    seconds(3.0);
    EXPECT_EQ(prefs().getInt("currentGold_"), c.gold);
    EXPECT_NEAR(prefs().getFloat("sonXpDegeri"), c.xp, 1e-4);
    if (c.trigger) {
      EXPECT_EQ(prefs().getString(c.trigger), "1");
    }
    for (const char* k : c.keys)
      EXPECT_EQ(prefs().getInt(k), c.keyLeft && std::string(k) == c.keyLeft ? 1 : 0) << k;
  }
}

TEST_F(MenuVideos, APaidDailyBonusCoolsDownFiveSeconds) {
  prefs().setInt("isThisDailyReward2xGainer", 1);
  ads().AdCallbackhandler(engine::ShowResult::Finished);
  EXPECT_FALSE(ads().canWatch_Daily_2x);
  ads().ShowDailyReward_2xAd("");
  EXPECT_EQ(prefs().getInt("isThisDailyReward2xGainer"), 0) << "a request in the cool-down writes nothing";
  seconds(5.1);
  EXPECT_TRUE(ads().canWatch_Daily_2x);
}

}  // namespace

namespace {

using namespace menu_shop_test;

// A bonus video that is not shown, is skipped or fails leaves no pending bonus, so a later,
// different video pays its own reward.
TEST_F(MenuVideos, OnlyAVideoThatRunsLeavesItsBonusPending) {
  const struct {
    engine::AdvertOutcome outcome;
    int dailyKeyAfterAsking;
  } cases[] = {{engine::AdvertOutcome::None, 0}, {engine::AdvertOutcome::Skipped, 1}, {engine::AdvertOutcome::Failed, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    engine::adverts().setOutcome(c.outcome);
    prefs().setInt("currentGold_", 0);
    ads().ShowDailyReward_2xAd("rewardedVideo");
    EXPECT_EQ(prefs().getInt("isThisDailyReward2xGainer"), c.dailyKeyAfterAsking);
    seconds(0.2);  // the result arrives a frame after the show
    EXPECT_EQ(prefs().getInt("isThisDailyReward2xGainer"), 0);
    // A later 100-gold video pays 100, not the daily bonus.
    engine::adverts().setOutcome(engine::AdvertOutcome::Finished);
    ads().ShowRewardedAd("rewardedVideo");
    seconds(1.0);
    EXPECT_EQ(prefs().getInt("currentGold_"), 100);
    seconds(6.0);  // the bonus buttons' cool-downs
  }
}

}  // namespace
