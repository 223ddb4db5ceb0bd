// The menu's timed reward: a countdown of `maxTime` seconds on the reward clock that pays 25 gold
// each time it has run out and the player claims. `TimedRewards` is the countdown; its screen
// `TimedRewardsInterface` on the same object has the claim button, the information line (time
// left or the ready text), the reward panel and, with several rewards on offer, a choice panel of
// `TimedRewardUI` tiles.
//
// The start moment of the running countdown is stored ("TimedRewardsTime", with the instance id
// for id other than 0), so time spent with the game closed counts too; a stored moment that does
// not read as a date starts a fresh countdown (logged). Two trigger keys of the menu close the
// reward panel, one a frame.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "progression/daily_rewards.h"
#include "progression/reward_clock.h"

namespace game {

class TimedRewards : public DailyRewardsCore<TimedRewards> {
  ENGINE_COMPONENT(TimedRewards)
 public:
  engine::DateTime lastRewardTime;
  std::int64_t timer = 0;  // ticks left; zero or less: claimable
  float maxTime = 3600.0f;
  bool isRewardRandom = false;
  std::vector<Reward> rewards;
  std::function<void()> onCanClaim;
  std::function<void(int index)> onClaimPrize;
  bool canClaim = false;

  void Start() override;
  engine::Routine StartCountdown();
  void clockReady() override { LoadTimerData(); }
  void clockReported() override { CheckCanClaim(); }
  void LoadTimerData();
  void CheckCanClaim();
  void TickTime() override;
  void ClaimReward(int rewardIdx);
  void Reset();
  const Reward* GetReward(int index) const;
  std::string GetFormattedTime() const;
  void pauseHandler(bool paused) override;

  static void Describe(engine::Describer<TimedRewards>& d);

 private:
  std::int64_t maxTicks() const;
  void storeStartMoment();
};

class TimedRewardUI : public engine::Component {
  ENGINE_COMPONENT(TimedRewardUI)
 public:
  engine::Ref<engine::Label> textReward, textUnit;
  engine::Ref<engine::Image> imageReward;
  engine::Ref<engine::GameObject> button;
  Reward reward;

  void Initialize();
  static void Describe(engine::Describer<TimedRewardUI>& d);
};

class TimedRewardsInterface : public engine::Component {
  ENGINE_COMPONENT(TimedRewardsInterface)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  ObjectRef canvas, uiRootBlocker;
  bool isDebug = false;
  ObjectRef panelDebug, buttonReset, buttonReloadScene, buttonClaim;
  engine::Ref<engine::Label> textInfo;
  ObjectRef panelReward;
  engine::Ref<engine::Label> textReward;
  ObjectRef buttonCloseReward;
  engine::Ref<engine::Image> imageRewardMessage;
  ObjectRef panelAvailableRewards, rewardPrefab, buttonCloseAvailable, rewardsGroup;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<TimedRewards> timedRewards;
  engine::Ref<engine::Label> reklamIzle_2x_TimedRew;
  std::vector<engine::Ref<TimedRewardUI>> rewardsUI;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void ClaimReward(int index);
  void OnClickReward(int index);
  void UpdateTextInfo();
  void OnCanClaim();
  void OnInitialize(bool error, const std::string& message);
  engine::Routine TickTime();
  void claimClicked();
  void closeAvailableClicked();
  void closeRewardClicked();
  void resetClicked();
  void buttonInPanelCloseSim() { closeRewardClicked(); }

  static void Describe(engine::Describer<TimedRewardsInterface>& d);

 private:
  void setClaimInteractable(bool on);
};

}  // namespace game
