/*
 * Counts down to a gold reward, lets the player claim it and starts over. The screen's TickTime
 * routine drives the countdown each frame; TimedRewards lowers its timer, saves the start moment
 * and, at zero, calls onCanClaim, which enables the claim button. A click reaches ClaimReward
 * directly or through a choice tile, and that refills the timer and pays. The screen has to set
 * its callbacks in OnEnable before the countdown reports, because a report with no callback set is
 * not repeated by later ticks.
 */
#include "progression/timed_rewards.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/button.h"
#include "platform/ui_controls.h"
#include "platform/ui_widget.h"
#include "progression/menu_economy.h"
#include "progression/screen_util.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TimedRewards);
ENGINE_REGISTER_COMPONENT(TimedRewardUI);
ENGINE_REGISTER_COMPONENT(TimedRewardsInterface);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

constexpr int kTimedGold = 25;  // paid at every claim, whatever the reward list shows

// One language's texts: `ready` goes to the information line, `video` to the label in the reward
// panel. A language without a row keeps the scene's own texts.
struct TimedTexts {
  std::string_view language, ready, video;
};
constexpr std::array<TimedTexts, 12> kTexts = {{
    {"Dutch", "准备奖励了!", "BEKIJK VIDEO"},
    {"German", "奖赏准备!", "SCHAU VIDEO"},
    {"Turkish", "ODUL HAZIR!", "VIDEO IZLE"},
    {"French", "RÉCOMPENSE PRÊT!", "REGARDER LA VIDÉO"},
    {"English", "激励准备!", "WATCH VIDEO"},
    {"Spanish", "¡PREMIO LISTO!", "VER VIDEO"},
    {"Portuguese", "RECOMPENSA PRONTA!", "ASSISTA VÍDEO"},
    {"Russian", "НАГРАДА ГОТОВА!", "СМОТРЕТЬ ВИДЕО"},
    {"Italian", "PREMI PRONTI!", "GUARDA UN VIDEO"},
    {"Chinese", "奖励准备好了！", "看视频"},
    {"Korean", "보상 준비!", "비디오를보다"},
    {"Arabic", "المكافأة على استعداد!", "شاهد الفيديو"},
}};




}  // namespace

// ---- the countdown ----

std::int64_t TimedRewards::maxTicks() const {
  // An infinite or NaN maxTime counts as zero, because llround has no defined result for it; the
  // reward is then claimable at once.
  const double seconds = std::isfinite(maxTime) ? static_cast<double>(maxTime) : 0.0;
  return static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(engine::kTicksPerSecond)));
}

// Stores when the countdown began, not what is left of it: with maxTime 3600 and 3000 s left, the
// moment 600 s before now. LoadTimerData turns it back into a timer.
void TimedRewards::storeStartMoment() {
  Prefs().setString(key("TimedRewardsTime"), engine::FormatRoundTrip(now.plusTicks(timer - maxTicks())));
}

void TimedRewards::Start() { StartCoroutine(StartCountdown()); }

engine::Routine TimedRewards::StartCountdown() { return StartClock(); }

// Rebuilds the timer from the stored start and the reward clock's `now`. A start 600 s ago with
// maxTime 3600 leaves 3000 s; one 4000 s ago gives -400 s, which counts as claimable.
void TimedRewards::LoadTimerData() {
  const std::string stored = Prefs().getString(key("TimedRewardsTime"));
  if (stored.empty()) {
    timer = maxTicks();
    return;
  }
  const std::optional<engine::DateTime> start = engine::ParseRoundTrip(stored);
  if (!start) {
    engine::log().error("timed rewards: the stored start \"" + stored + "\" is no date; a fresh countdown starts");
    timer = maxTicks();
    return;
  }
  lastRewardTime = *start;
  timer = engine::Difference(lastRewardTime, now) + maxTicks();
}

// Saves the start only while time is left. Once the timer has run out the last saved start stays
// in the store, so a reload finds the reward still due.
void TimedRewards::CheckCanClaim() {
  if (timer <= 0) {
    canClaim = true;
    if (onCanClaim) onCanClaim();
  } else {
    storeStartMoment();
  }
}

void TimedRewards::TickTime() {
  DailyRewardsCore::TickTime();
  // Stopping at canClaim keeps onCanClaim from firing on every frame while the reward waits, and
  // keeps the timer from sinking further.
  if (!isInitialized || canClaim) return;
  // Unscaled time, so a slowed or halted game time does not hold the countdown back.
  timer -= static_cast<std::int64_t>(std::llround(static_cast<double>(engine::time().unscaledDeltaTime()) *
                                                  static_cast<double>(engine::kTicksPerSecond)));
  CheckCanClaim();
}

// Does not look at canClaim itself; the screen's button decides when a claim is possible. Clearing
// canClaim is what lets TickTime count again.
void TimedRewards::ClaimReward(int rewardIdx) {
  storeStartMoment();  // with the timer before the reset; the next tick stores the new start
  timer = maxTicks();
  canClaim = false;
  if (onClaimPrize) onClaimPrize(rewardIdx);
}

// Makes the reward claimable at once. With canClaim set, TickTime no longer saves a start, so the
// deleted key is not written back by the next tick.
void TimedRewards::Reset() {
  Prefs().deleteKey(key("TimedRewardsTime"));
  canClaim = true;
  timer = 0;
  if (onCanClaim) onCanClaim();
}

// Gives nullptr for an index outside the list; the pointer is good only until `rewards` changes.
const Reward* TimedRewards::GetReward(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= rewards.size()) return nullptr;
  return &rewards[static_cast<std::size_t>(index)];
}

std::string TimedRewards::GetFormattedTime() const {
  // A timer that has overshot below zero reads as zero.
  const std::int64_t t = timer < 0 ? 0 : timer;
  const long long days = t / engine::kTicksPerDay;
  // The qualifier is needed: inside the class the plain name means this member. The clock part
  // gets the full tick count, not the rest after whole days.
  const std::string clock = game::GetFormattedTime(t);
  if (days == 0) return clock;
  // Large enough for every count: at most 19 digits, 6 characters of " days " and the terminator
  // make 26.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld days ", days);
  return buf + clock;
}

// Runs the same way on pausing and on resuming: the timer is read again from the stored start, so
// time spent away counts. It can call onCanClaim again for a reward already reported, so that
// callback must bear repeats.
void TimedRewards::pauseHandler(bool paused) {
  DailyRewardsCore::pauseHandler(paused);
  LoadTimerData();
  if (timer <= 0) {
    canClaim = true;
    if (onCanClaim) onCanClaim();
  } else {
    storeStartMoment();
  }
}

void TimedRewards::Describe(engine::Describer<TimedRewards>& d) {
  DescribeCore(d);
  d.field("maxTime", &TimedRewards::maxTime)
      .field("isRewardRandom", &TimedRewards::isRewardRandom)
      .field("canClaim", &TimedRewards::canClaim)
      .method("LoadTimerData", &TimedRewards::LoadTimerData)
      .method("CheckCanClaim", &TimedRewards::CheckCanClaim)
      .method("ClaimReward", &TimedRewards::ClaimReward)
      .method("Reset", &TimedRewards::Reset);
}

// ---- a choice tile ----

void TimedRewardUI::Initialize() {
  SetScreenText(textUnit, reward.unit);
  if (reward.reward > 0) SetScreenText(textReward, std::to_string(reward.reward));
  if (engine::Image* img = imageReward.get()) img->spriteName = reward.sprite;
}

void TimedRewardUI::Describe(engine::Describer<TimedRewardUI>& d) {
  d.field("textReward", &TimedRewardUI::textReward)
      .field("textUnit", &TimedRewardUI::textUnit)
      .field("imageReward", &TimedRewardUI::imageReward)
      .field("button", &TimedRewardUI::button);
}

// ---- the screen ----

void TimedRewardsInterface::Awake() {
  // Stays hidden until OnInitialize reports a clock that has started.
  ShowScreenObject(canvas, false);
  ShowScreenObject(panelDebug, isDebug);
  timedRewards = GetComponent<TimedRewards>();
}

void TimedRewardsInterface::OnEnable() {
  TimedRewards* countdown = timedRewards.get();
  if (!countdown) return;
  // The callbacks hold a reference instead of a bare `this`, so a call after this screen is
  // destroyed finds null and does nothing.
  const engine::Ref<TimedRewardsInterface> self = this;
  countdown->onCanClaim = [self] {
    if (TimedRewardsInterface* s = self.get()) s->OnCanClaim();
  };
  countdown->onInitialize = [self](bool error, const std::string& message) {
    if (TimedRewardsInterface* s = self.get()) s->OnInitialize(error, message);
  };
}

void TimedRewardsInterface::OnDisable() {
  if (TimedRewards* countdown = timedRewards.get()) {
    countdown->onCanClaim = nullptr;
    countdown->onInitialize = nullptr;
  }
}

void TimedRewardsInterface::setClaimInteractable(bool on) {
  if (engine::GameObject* b = buttonClaim.get())
    if (auto* button = b->GetComponent<engine::Button>()) button->isEnabled = on;
}

void TimedRewardsInterface::Start() {
  TimedRewards* countdown = timedRewards.get();
  if (!countdown) {
    engine::log().error("timed rewards screen: no countdown on its object");
    return;
  }
  engine::GameObject* prefab = rewardPrefab.get();
  // Tiles are needed only when there is a choice; a single reward is claimed without the panel.
  if (countdown->rewards.size() >= 2 && prefab) {
    for (std::size_t i = 0; i < countdown->rewards.size(); ++i) {
      engine::GameObject* copy = engine::Instantiate(*prefab);
      if (!copy) continue;
      copy->SetActive(true);
      if (engine::GameObject* group = rewardsGroup.get()) copy->transform()->SetParent(group->transform(), false);
      copy->transform()->setLocalScale({1, 1, 1});
      auto* tile = copy->GetComponent<TimedRewardUI>();
      if (!tile) continue;
      // A tile with no button object wired is expected to carry the button on its own root.
      engine::GameObject* b = tile->button.get() ? tile->button.get() : copy;
      // The index bound here is the reward's place in `rewards` and comes back through
      // OnClickReward. The method is named by string, so a rename must be made here and in
      // Describe.
      if (auto* button = b->GetComponent<engine::Button>()) button->bind(this, "OnClickReward", static_cast<int>(i));
      tile->reward = countdown->rewards[i];
      tile->Initialize();
      rewardsUI.push_back(tile);
    }
  }
  // The button waits for OnCanClaim.
  setClaimInteractable(false);
  ShowScreenObject(panelAvailableRewards, false);
}

void TimedRewardsInterface::Update() {
  static constexpr std::array<std::string_view, 2> kTriggers = {"timedRewInPanelCloseTrigger",
                                                                "timedRewInPanel_TimedCloseTrigger"};
  for (std::string_view trigger : kTriggers) {
    if (Prefs().getString(trigger) != "1") continue;
    // Cleared before closing, so one request closes the panel once. If both keys are set, the
    // second is handled on the next frame.
    Prefs().setString(trigger, "0");
    closeRewardClicked();
    break;
  }
}

// Restarts the countdown, opens the reward panel and pays. A bad index costs only the picture and
// the amount shown: the gold is still paid.
void TimedRewardsInterface::ClaimReward(int index) {
  TimedRewards* countdown = timedRewards.get();
  if (!countdown) return;
  countdown->ClaimReward(index);
  ShowScreenObject(panelReward, true);
  ShowScreenObject(uiRootBlocker, true);
  const Reward* r = countdown->GetReward(index);
  if (!r) engine::log().error("timed rewards: no reward " + std::to_string(index) + "; the panel shows no amount");
  if (engine::Image* img = imageRewardMessage.get(); img && r) img->spriteName = r->sprite;
  if (const TimedTexts* t = RowOfSystemLanguage(kTexts)) {
    if (r)
      if (const std::optional<std::string> gain = RewardGainText(r->reward)) SetScreenText(textReward, *gain);
    SetScreenText(reklamIzle_2x_TimedRew, t->video);
  }
  // Records the gold paid, not the listed amount: a reward listed as 100 stores and pays 25.
  Prefs().setInt("lastClaimedTimedRewardAmount", kTimedGold);
  engine::GameObject* scene = engine::Find("Scene");
  if (MenuEconomy* economy = scene ? scene->GetComponent<MenuEconomy>() : nullptr)
    economy->goldVerExternal(kTimedGold);
  else
    engine::log().error("timed rewards: no menu economy on \"Scene\" to pay the timed gold");
}

void TimedRewardsInterface::OnClickReward(int index) {
  ShowScreenObject(panelAvailableRewards, false);
  ClaimReward(index);
}

void TimedRewardsInterface::UpdateTextInfo() {
  TimedRewards* countdown = timedRewards.get();
  // At zero the line is left alone, so the ready text written by OnCanClaim is not overwritten.
  if (countdown && countdown->timer > 0) SetScreenText(textInfo, countdown->GetFormattedTime());
}

void TimedRewardsInterface::OnCanClaim() {
  setClaimInteractable(true);
  if (const TimedTexts* t = RowOfSystemLanguage(kTexts)) SetScreenText(textInfo, t->ready);
  if (engine::GameObject* b = buttonClaim.get(); b && !b->activeSelf()) b->SetActive(true);
}

// On an error TickTime is not started either, so the timer stands still behind the hidden canvas.
void TimedRewardsInterface::OnInitialize(bool error, const std::string& message) {
  if (error) {
    engine::log().info("timed rewards: the clock did not start (" + message + "); the screen stays hidden");
    return;
  }
  ShowScreenObject(canvas, true);
  StartCoroutine("TickTime");
}

engine::Routine TimedRewardsInterface::TickTime() {
  for (;;) {
    // The countdown moves first, so the line below shows this frame's time.
    if (TimedRewards* countdown = timedRewards.get()) countdown->TickTime();
    UpdateTextInfo();
    co_await engine::NextFrame();
  }
}

void TimedRewardsInterface::claimClicked() {
  TimedRewards* countdown = timedRewards.get();
  if (!countdown) return;
  // Disabled before anything else, so a second click cannot claim again while a panel is open.
  setClaimInteractable(false);
  const int n = static_cast<int>(countdown->rewards.size());
  if (n == 1) {
    ClaimReward(0);
  } else if (countdown->isRewardRandom && n > 1) {
    // With three rewards this draws index 0, 1 or 2.
    ClaimReward(random().range(0, n));
  } else {
    ShowScreenObject(panelAvailableRewards, true);
  }
}

void TimedRewardsInterface::closeAvailableClicked() {
  ShowScreenObject(panelAvailableRewards, false);
  // Nothing was claimed, so canClaim is still true and the ticks will not call OnCanClaim again;
  // without this line the button would stay dead.
  setClaimInteractable(true);
}

// Leaves the claim button disabled: after a claim the countdown is running, and OnCanClaim enables
// the button when it ends.
void TimedRewardsInterface::closeRewardClicked() {
  ShowScreenObject(panelAvailableRewards, false);
  ShowScreenObject(panelReward, false);
  ShowScreenObject(uiRootBlocker, false);
}

void TimedRewardsInterface::resetClicked() {
  if (TimedRewards* countdown = timedRewards.get()) countdown->Reset();
  setClaimInteractable(true);
}

void TimedRewardsInterface::Describe(engine::Describer<TimedRewardsInterface>& d) {
  using I = TimedRewardsInterface;
  d.field("canvas", &I::canvas)
      .field("uiRootBlocker", &I::uiRootBlocker)
      .field("isDebug", &I::isDebug)
      .field("panelDebug", &I::panelDebug)
      .field("buttonReset", &I::buttonReset)
      .field("buttonClaim", &I::buttonClaim)
      .field("textInfo", &I::textInfo)
      .field("panelReward", &I::panelReward)
      .field("textReward", &I::textReward)
      .field("buttonCloseReward", &I::buttonCloseReward)
      .field("imageRewardMessage", &I::imageRewardMessage)
      .field("panelAvailableRewards", &I::panelAvailableRewards)
      .field("rewardPrefab", &I::rewardPrefab)
      .field("buttonCloseAvailable", &I::buttonCloseAvailable)
      .field("rewardsGroup", &I::rewardsGroup)
      .field("scrollRect", &I::scrollRect)
      .field("timedRewards", &I::timedRewards)
      .field("reklamIzle_2x_TimedRew", &I::reklamIzle_2x_TimedRew)
      .method("ClaimReward", &I::ClaimReward)
      .method("OnClickReward", &I::OnClickReward)
      .method("UpdateTextInfo", &I::UpdateTextInfo)
      .method("TickTime", &I::TickTime)
      .method("claimClicked", &I::claimClicked)
      .method("closeAvailableClicked", &I::closeAvailableClicked)
      .method("closeRewardClicked", &I::closeRewardClicked)
      .method("resetClicked", &I::resetClicked)
      .method("buttonInPanelCloseSim", &I::buttonInPanelCloseSim);
}

}  // namespace game
