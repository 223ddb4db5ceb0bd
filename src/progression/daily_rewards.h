// The daily gold calendar of the menu. Day 1 can be claimed at once; each next day becomes
// claimable 24 hours after the previous claim and stays so until 48 hours after it; a longer
// absence starts again at day 1 (`resetPrize`). `DailyRewards` is the calendar on the reward clock
// (progression/reward_clock.h); `DailyRewardsInterface` on the same object is its screen (one
// `DailyRewardUI` tile per day, the claim button, the countdown line and the reward panel).
//
// The menu talks to the screen through three trigger keys of the preferences store (text "1"),
// polled once a frame, the first found handled and written back "0". A claim pays gold through
// the menu's gold grant on "Scene" and counts "dailyRewardClaimedCount" for the cups.
//
// The calendar is kept across scene loads and opens by itself once a run, at the start of the
// game. It reaches the menu only through "Scene" at each use (the menu's flags, its gold grant,
// its daily-bonus prompt), so it always acts on the menu shown now. It never shows over another
// scene: one that loads while it is open closes it, as its close buttons do. A menu reached again
// while it is open is given its flags once that menu has started.
//
// Keys carry the calendar's instance id ("LastReward", or "LastReward_<id>" for id other than 0).
// A stored "LastRewardTime" that does not read as a date counts as never claimed (logged).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "progression/reward_clock.h"

namespace engine {
class Label;
class Image;
class ScrollView;
}  // namespace engine

namespace game {

struct Reward {
  std::string unit;
  int reward = 0;
  std::string sprite;
};

// The gain text of the reward panels ("YOU GOT " amount " COINS!") in the system language, shared
// by the daily and the timed screens; nullopt for a language outside the twelve.
std::optional<std::string> RewardGainText(int amount);

class DailyRewards : public DailyRewardsCore<DailyRewards> {
  ENGINE_COMPONENT(DailyRewards)
 public:
  std::vector<Reward> rewards;
  engine::DateTime lastRewardTime;
  int availableReward = 0;
  int lastReward = 0;
  bool keepOpen = true;
  bool resetPrize = true;
  std::function<void(int day)> onClaimPrize;
  std::int64_t debugTime = 0;  // ticks

  void Start() override;
  engine::Routine StartCalendar();
  void clockReady() override;  // the last claim read, the day's reward worked out
  void CheckRewards();
  void ClaimPrize();
  const Reward* GetReward(int day) const;
  std::int64_t GetTimeDifference() const;
  void Reset();
  void LoadDebugTime();
  void pauseHandler(bool paused) override;

  static void Describe(engine::Describer<DailyRewards>& d);
};

class DailyRewardUI : public engine::Component {
  ENGINE_COMPONENT(DailyRewardUI)
 public:
  enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };
  bool showRewardName = false;
  engine::Ref<engine::Label> textDay, textReward;
  engine::Ref<engine::Image> imageRewardBackground, imageReward;
  engine::Color colorClaim = engine::Color::white(), colorUnclaimed = engine::Color::white();
  int day = 0;
  Reward reward;
  DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

  void Awake() override;
  void Initialize();
  void Refresh();

  static void Describe(engine::Describer<DailyRewardUI>& d);
};

class DailyRewardsInterface : public engine::Component {
  ENGINE_COMPONENT(DailyRewardsInterface)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  ObjectRef uiRootBlocker, canvas, dailyRewardPrefab;
  bool isDebug = false;
  ObjectRef panelDebug, buttonAdvanceDay, buttonAdvanceHour, buttonReset, buttonReloadScene;
  ObjectRef panelReward;
  engine::Ref<engine::Label> textReward;
  ObjectRef buttonCloseReward;
  engine::Ref<engine::Image> imageReward;
  ObjectRef buttonClaim, buttonClose, buttonCloseWindow;
  engine::Ref<engine::Label> textTimeDue;
  ObjectRef dailyRewardsGroup;
  engine::Ref<engine::ScrollView> scrollRect;
  bool readyToClaim = false;
  std::vector<engine::Ref<DailyRewardUI>> dailyRewardsUI;
  engine::Ref<engine::Label> dailyRewText, claimButtonText, congratsText, closeText, closeText2, reklamIzle_2x_DailyRew;
  engine::Ref<DailyRewards> dailyRewards;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // Opens the screen again (the menu's daily button): the menu's flags, the tiles, the canvas and
  // its blocker.
  void openDaily();
  void UpdateUI();
  void SnapToReward();
  void CheckTimeDifference();
  void OnClaimPrize(int day);
  void OnInitialize(bool error, const std::string& message);
  engine::Routine TickTime();
  // The buttons' actions.
  void claimClicked();
  // The reward panel's video button: the daily-bonus prompt of the menu shown now.
  void videoClicked();
  void closeRewardClicked();
  void closeClicked();
  void advanceDayClicked();
  void advanceHourClicked();
  void resetClicked();
  void buttonCloseSim() { closeClicked(); }
  void buttonInPanelCloseSim() { closeRewardClicked(); }

  static void Describe(engine::Describer<DailyRewardsInterface>& d);

 private:
  // Sets the menu's `dailyRewardOpenFlag` and `inSpecificMenuUI`: kept here and given to the menu
  // on "Scene" when one is shown.
  void setMenuFlags(bool open, bool specific);
  void tellMenu();
  void showScreen(bool shown);
  // A scene has loaded: the calendar closes over anything but the menu; a menu is told the flags.
  void sceneLoaded();
  void writeLanguageTexts();

  bool menuOpen_ = false, menuSpecific_ = false;  // the flags as last set
  bool tellMenu_ = false;    // a menu has loaded: tell it the flags once it has started
  bool openAtMenu_ = false;  // the clock started away from the menu: open at the next one
};

}  // namespace game
