// The menu's timed reward: the hour's countdown in real frame time, the start moment stored so a
// closed game's time counts, the claim (25 gold whatever the list shows, the reward panel, a
// fresh countdown), the choice panel with several rewards, and the trigger keys.
#include "progression/timed_rewards.h"

#include "platform/button.h"
#include "progression/reward_clock_fixture.h"

namespace {

using namespace menu_shop_test;

class Timed : public RewardClockTest<game::TimedRewards, scenes::BuildTimedRewards> {
 protected:
  game::TimedRewards& countdown() { return *reward_; }
  game::TimedRewardsInterface& screen() { return *reward_->GetComponent<game::TimedRewardsInterface>(); }
  bool claimable() { return screen().buttonClaim->GetComponent<engine::Button>()->isEnabled; }
};

const engine::DateTime kNoon = *engine::DateTime::FromFields(2026, 6, 1, 12, 0, 0, 0, 0);

TEST_F(Timed, TheHourCountsDownInRealTimeAndThenTheClaimPaysTwentyFive) {
  open(kNoon, [] { engine::prefs().setInt("currentGold_", 0); });
  EXPECT_TRUE(screen().canvas->activeSelf());
  EXPECT_EQ(screen().textInfo->text().substr(0, 6), "00:59:");
  EXPECT_FALSE(claimable());
  // The stored start moment lets a restart an hour later find the reward ready.
  const std::string start = prefs().getString("TimedRewardsTime");
  ASSERT_FALSE(start.empty());
  open(kNoon.plusTicks(engine::kTicksPerHour + engine::kTicksPerSecond), [&] {
    engine::prefs().setString("TimedRewardsTime", start);
  });
  EXPECT_TRUE(countdown().canClaim);
  EXPECT_TRUE(claimable());
  EXPECT_EQ(screen().textInfo->text(), "激励准备!");  // the English ready text, as the game shows it

  screen().claimClicked();  // one reward: claimed at once
  EXPECT_TRUE(screen().panelReward->activeSelf());
  EXPECT_EQ(screen().textReward->text(), "YOU GOT 25 COINS!");
  EXPECT_EQ(screen().reklamIzle_2x_TimedRew->text(), "WATCH VIDEO");
  EXPECT_EQ(prefs().getInt("lastClaimedTimedRewardAmount"), 25);
  EXPECT_FALSE(countdown().canClaim);
  seconds(0.5);
  EXPECT_EQ(prefs().getInt("currentGold_"), 25);
  frames(1);
  EXPECT_EQ(screen().textInfo->text().substr(0, 6), "00:59:");
  // The menu's trigger closes the reward panel.
  prefs().setString("timedRewInPanelCloseTrigger", "1");
  frames(1);
  EXPECT_FALSE(screen().panelReward->activeSelf());
  EXPECT_EQ(prefs().getString("timedRewInPanelCloseTrigger"), "0");
}

TEST_F(Timed, ACountdownRunsOutWhileTheMenuIsOpen) {
  configure_ = [](game::TimedRewards& t) { t.maxTime = 2.0f; };
  open(kNoon);
  EXPECT_FALSE(countdown().canClaim);
  frames(150);  // 2.5 s of real frame time
  EXPECT_TRUE(countdown().canClaim);
  EXPECT_TRUE(claimable());
}

TEST_F(Timed, SeveralRewardsOpenTheChoicePanelAndClosingItGivesTheButtonBack) {
  configure_ = [](game::TimedRewards& t) {
    t.rewards = {{"gold", 25, "a"}, {"gold", 25, "b"}, {"gems", 0, "c"}};
    t.maxTime = 0.0f;
  };
  open(kNoon);
  ASSERT_EQ(screen().rewardsUI.size(), 3u);
  EXPECT_EQ(screen().rewardsUI[2]->textUnit->text(), "gems");
  ASSERT_TRUE(claimable());
  screen().claimClicked();
  EXPECT_TRUE(screen().panelAvailableRewards->activeSelf());
  EXPECT_FALSE(claimable());
  screen().closeAvailableClicked();
  EXPECT_FALSE(screen().panelAvailableRewards->activeSelf());
  EXPECT_TRUE(claimable());
  screen().OnClickReward(1);
  EXPECT_TRUE(screen().panelReward->activeSelf());
  EXPECT_FALSE(screen().panelAvailableRewards->activeSelf());
}

TEST_F(Timed, AStoredStartThatIsNoDateStartsAFreshHourAndADayOrMoreShowsDays) {
  open(kNoon, [] { engine::prefs().setString("TimedRewardsTime", "soon"); });
  EXPECT_FALSE(countdown().canClaim);
  EXPECT_GT(countdown().timer, 59 * engine::kTicksPerMinute);
  countdown().timer = 2 * engine::kTicksPerDay + 3 * engine::kTicksPerHour + 4 * engine::kTicksPerMinute + 5 * engine::kTicksPerSecond;
  EXPECT_EQ(countdown().GetFormattedTime(), "02 days 03:04:05");
}

}  // namespace
