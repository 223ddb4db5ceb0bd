/*
 * Starts the advert service, shows adverts and turns the end of a rewarded video into its payment.
 * A request method first records what the video is for, in preference keys for the menu bonuses or
 * in canWatchRematchVideo for a rematch, then starts it through showWithCallback. The result comes
 * back to AdCallbackhandler, which sends a finished video to menuReward in scene 0 and to
 * matchReward elsewhere, and these read the record to choose the payment. The record must
 * therefore be written before the video starts and withdrawn when it does not start.
 * AdManager_Video has no such path: it shows an advert and passes no result handler.
 */
#include "progression/ad_manager.h"

#include "progression/menu_economy.h"

#include "core/match_rewards.h"
#include "platform/button.h"
#include "platform/collider.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdManager_RewardedVideo);
ENGINE_REGISTER_COMPONENT(AdManager_Video);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

// Any value but 0 in "adsFree" counts as removed. It gates the start of the service, the
// interstitial, the plain video and the hiding of the banner.
bool AdsRemoved() { return Prefs().getInt("adsFree") != 0; }

}  // namespace

void InitialiseAdvertService(std::string& gameID, const std::string& androidId, const std::string& iosId,
                             bool testMode) {
  engine::Adverts& ads = engine::adverts();
  // Set ahead of initialize, so the service already holds the record when it starts.
  ads.setMetaData("privacy", "mode", "mixed");
  // The chosen id is written back to the caller's field even when the service is then not started.
  // Every platform that is not iOS takes the Android id.
  gameID = engine::app().isIos() ? iosId : androidId;
  if (ads.isSupported() && !AdsRemoved()) ads.initialize(gameID, testMode);
}

// ---- AdManager_RewardedVideo ----

void AdManager_RewardedVideo::Awake() {
  InitialiseAdvertService(gameID, androidGameID, iosGameID, testMode);
  canGain_50Xp = true;
  canWatch_Daily_2x = true;
  canWatch_Timed_2x = true;
  canWatchRematchVideo = false;
}

// False covers both a placement that is not ready and a show call that was refused. The request
// methods that set a mark rely on it to take that mark back.
bool AdManager_RewardedVideo::showWithCallback(const std::string& zone, const char* logLine) {
  engine::Adverts& ads = engine::adverts();
  bool shown = false;
  if (ads.isReady(zone)) {
    // The callback may run after the component is destroyed, so it holds a Ref and asks it again
    // at that moment instead of capturing this.
    engine::Ref<AdManager_RewardedVideo> self(this);
    shown = ads.show(zone, [self](engine::ShowResult result) {
      if (AdManager_RewardedVideo* me = self.get())
        me->AdCallbackhandler(result);
      else
        engine::log().error("a rewarded video ended after its scene was left; nothing is paid");
    });
  }
  // Logged whether or not a video started, so this line in the log is no proof of a shown video.
  engine::log().info(logLine);
  return shown;
}

void AdManager_RewardedVideo::ShowRewardedAd(std::string zone) {
  // In a match the only video this starts is the 3x one; once it has paid, another pays nothing.
  if (_3xWatched) {
    engine::log().info("rewarded video: the 3x gold of this match is paid; no other video");
    return;
  }
  // menuReward tests these keys before it falls back to the 100 gold. A 1 left in any of them
  // would make this video pay that bonus instead.
  Prefs().setInt("isThisDailyReward2xGainer", 0);
  Prefs().setInt("isThisTimedReward2xGainer", 0);
  Prefs().setInt("isThisReward_50PlusGold", 0);
  showWithCallback(zone, "ehe rewarded 100 gold");
}

void AdManager_RewardedVideo::ShowRewardedAdRematch(std::string zone) {
  // True here means that a rematch video is pending, not that one may be asked for, so a second
  // request during the first is ignored.
  if (canWatchRematchVideo) return;
  canWatchRematchVideo = true;
  // A video that does not start leaves nothing pending: the rematch can be asked again.
  if (!showWithCallback(zone, "ehe rematch rewarded video")) canWatchRematchVideo = false;
}

void AdManager_RewardedVideo::ShowDailyReward_2xAd(std::string zone) {
  // Closed for 5 s after a paid daily bonus by canWatch_Daily_2xHandler, so the same bonus cannot
  // be asked for again at once.
  if (!canWatch_Daily_2x) return;
  // The bonus is pending only while its video is on: one that does not start leaves no key.
  Prefs().setInt("isThisDailyReward2xGainer", 1);
  if (!showWithCallback(zone, "ehe daily rew 2x")) Prefs().setInt("isThisDailyReward2xGainer", 0);
}

void AdManager_RewardedVideo::ShowTimedReward_2xAd(std::string zone) {
  if (!canWatch_Timed_2x) return;
  // The bonus is pending only while its video is on: one that does not start leaves no key.
  Prefs().setInt("isThisTimedReward2xGainer", 1);
  if (!showWithCallback(zone, "ehe timed rew 2x")) Prefs().setInt("isThisTimedReward2xGainer", 0);
}

void AdManager_RewardedVideo::WatchVideoXpReward_2Plus50(std::string zone) {
  // The wait behind this flag is 1 s, against 5 s for the daily and timed bonuses.
  if (!canGain_50Xp) return;
  // The bonus is pending only while its video is on: one that does not start leaves no key.
  Prefs().setInt("isThisReward_50PlusGold", 1);
  if (!showWithCallback(zone, "ehe +50 XP rewarded")) Prefs().setInt("isThisReward_50PlusGold", 0);
}

// A video that was skipped or failed pays nothing, now or with a later video.
void AdManager_RewardedVideo::clearPendingBonuses() {
  // Only the preference keys are cleared here. The rematch mark is a member, and AdCallbackhandler
  // resets it itself.
  for (const char* key : {"isThisDailyReward2xGainer", "isThisTimedReward2xGainer", "isThisReward_50PlusGold"})
    Prefs().setInt(key, 0);
}

// Finished is the only case that leaves the switch and reaches a payment; each other case returns
// inside it.
void AdManager_RewardedVideo::AdCallbackhandler(engine::ShowResult result) {
  switch (result) {
    case engine::ShowResult::Failed:
      engine::log().info("I swear this has never happened to me before");
      canWatchRematchVideo = false;
      clearPendingBonuses();
      return;
    case engine::ShowResult::Skipped:
      engine::log().info("Ad skipped. Son, I am dissapointed in you");
      canWatchRematchVideo = false;
      clearPendingBonuses();
      return;
    case engine::ShowResult::Finished: break;
    default:
      engine::log().error("rewarded video: unknown result " + std::to_string(static_cast<int>(result)) +
                          "; nothing is paid");
      canWatchRematchVideo = false;
      return;
  }
  engine::log().info("Ad Finished. Rewarding player...");
  if (engine::scenes().activeSceneIndex() == 0) {
    menuReward();
    return;
  }
  matchReward();
}

void AdManager_RewardedVideo::menuReward() {
  // The economy is looked up on this component's own object, so both must sit on the same host.
  MenuEconomy* economy = GetComponent<MenuEconomy>();
  if (!economy) {
    engine::log().error("rewarded video: no menu economy beside the advert wrapper; nothing is paid");
    return;
  }
  // The context keys written when the video was asked for, the first that holds.
  if (Prefs().getInt("isThisDailyReward2xGainer") == 1) {
    engine::log().info("2x Daily Rew Ad Reward");
    economy->gainGoldWithDailyReward2xAd();
    Prefs().setString("dailyRewInPanelCloseTrigger", "1");
    StartCoroutine("canWatch_Daily_2xHandler");
    // Cleared once the bonus is paid; otherwise the next finished video in the menu would take
    // this branch again.
    Prefs().setInt("isThisDailyReward2xGainer", 0);
  } else if (Prefs().getInt("isThisTimedReward2xGainer") == 1) {
    engine::log().info("2x Timed Rew Ad Reward");
    economy->gainGoldWithTimedReward2xAd();
    Prefs().setString("timedRewInPanelCloseTrigger", "1");
    StartCoroutine("canWatch_Timed_2xHandler");
    Prefs().setInt("isThisTimedReward2xGainer", 0);
  } else if (Prefs().getInt("isThisReward_50PlusGold") == 1) {
    engine::log().info("+25 Gold Xp Reward");
    economy->xpVerExternal(0.25f);
    economy->levelExpandedPanelUpdateScreen();
    StartCoroutine("WatchVideoXpReward_2Plus50Handler");
    Prefs().setInt("isThisReward_50PlusGold", 0);
  } else {
    // No context key is set, which is the state ShowRewardedAd leaves behind.
    engine::log().info("Ad Reward 100 gold");
    economy->inGoldPanelClose();
    economy->gainGoldWithRewardedClaim();
  }
}

void AdManager_RewardedVideo::matchReward() {
  MatchRewards* gc = GetComponent<MatchRewards>();
  if (!gc) {
    engine::log().error("rewarded video: no GameController beside the advert wrapper; nothing is paid");
    return;
  }
  // The rematch is tested before the 3x gold, so a rematch video neither pays the gold nor uses up
  // its one payment.
  if (canWatchRematchVideo) {
    Prefs().setInt("isItClaiming_RestartMode", 1);
    canWatchRematchVideo = false;
    // Adds to the count already stored: 1 left becomes 3. The keys are written and the mark is
    // dropped before the restart is called.
    Prefs().setInt("localPlayer_RematchAvailableCount", Prefs().getInt("localPlayer_RematchAvailableCount") + 2);
    gc->externalRestartGame();
    return;
  }
  // ShowRewardedAd has the same test when a video is asked for; this one covers the moment of
  // payment, so the gold is paid once even if two results arrive.
  if (_3xWatched) return;
  gc->watchVideo3xGainGold();
  _3xWatched = true;
  if (engine::GameObject* button = _3xButton.get()) {
    // Button and collider are both switched off and the sprite is dimmed. The spin is stopped
    // before the rotation is reset, as a running tween would turn the button away again.
    if (auto* b = button->GetComponent<engine::Button>()) b->setEnabled(false);
    if (auto* box = button->GetComponent<engine::BoxCollider>()) box->setEnabled(false);
    if (auto* sprite = button->GetComponent<engine::Sprite>()) sprite->color = {0.0f, 0.19607843f, 0.5294118f, 0.5f};
    if (auto* spin = button->GetComponent<engine::TweenRotation>()) spin->setEnabled(false);
    button->transform()->setLocalRotation(engine::Quaternion::identity());
  } else {
    engine::log().error("rewarded video: _3xButton is not set");
  }
  // Both labels turn green, but only "golTextEndGame" gets a new text. A missing label is logged
  // and the other is still handled.
  for (const char* name : {"goldEndGame2", "golTextEndGame"}) {
    engine::GameObject* o = engine::Find(name);
    engine::Label* label = o ? o->GetComponent<engine::Label>() : nullptr;
    if (!label) {
      engine::log().error(std::string("rewarded video: the scene has no label \"") + name + "\"");
      continue;
    }
    label->color = {0.0f, 1.0f, 0.0f, 1.0f};
    // The string_view makes this a comparison of characters; two const char* would be compared by
    // address.
    if (std::string_view(name) == "golTextEndGame") label->setText("+75");
  }
}

void AdManager_RewardedVideo::hideBanner() {
  if (!AdsRemoved()) engine::adverts().hideBanner();
}

// The flag drops as soon as the routine runs and returns after the wait. ShowDailyReward_2xAd
// reads it, and the payment does not.
engine::Routine AdManager_RewardedVideo::canWatch_Daily_2xHandler() {
  canWatch_Daily_2x = false;
  co_await engine::WaitForSeconds(5.0);
  canWatch_Daily_2x = true;
}

engine::Routine AdManager_RewardedVideo::canWatch_Timed_2xHandler() {
  canWatch_Timed_2x = false;
  co_await engine::WaitForSeconds(5.0);
  canWatch_Timed_2x = true;
}

engine::Routine AdManager_RewardedVideo::WatchVideoXpReward_2Plus50Handler() {
  canGain_50Xp = false;
  co_await engine::WaitForSeconds(1.0);
  canGain_50Xp = true;
}

// The three wait routines are started by name in menuReward, so the strings here and there must
// stay the same.
void AdManager_RewardedVideo::Describe(engine::Describer<AdManager_RewardedVideo>& d) {
  DescribeAdvertServiceFields(d);
  d.field("_3xButton", &AdManager_RewardedVideo::_3xButton)
      .field("canWatchRematchVideo", &AdManager_RewardedVideo::canWatchRematchVideo)
      .field("_3xWatched", &AdManager_RewardedVideo::_3xWatched)
      .field("canWatch_Daily_2x", &AdManager_RewardedVideo::canWatch_Daily_2x)
      .field("canWatch_Timed_2x", &AdManager_RewardedVideo::canWatch_Timed_2x)
      .field("canGain_50Xp", &AdManager_RewardedVideo::canGain_50Xp)
      .method("ShowRewardedAd", &AdManager_RewardedVideo::ShowRewardedAd)
      .method("ShowRewardedAdRematch", &AdManager_RewardedVideo::ShowRewardedAdRematch)
      .method("ShowDailyReward_2xAd", &AdManager_RewardedVideo::ShowDailyReward_2xAd)
      .method("ShowTimedReward_2xAd", &AdManager_RewardedVideo::ShowTimedReward_2xAd)
      .method("WatchVideoXpReward_2Plus50", &AdManager_RewardedVideo::WatchVideoXpReward_2Plus50)
      .method("hideBanner", &AdManager_RewardedVideo::hideBanner)
      .method("canWatch_Daily_2xHandler", &AdManager_RewardedVideo::canWatch_Daily_2xHandler)
      .method("canWatch_Timed_2xHandler", &AdManager_RewardedVideo::canWatch_Timed_2xHandler)
      .method("WatchVideoXpReward_2Plus50Handler", &AdManager_RewardedVideo::WatchVideoXpReward_2Plus50Handler);
}

// ---- AdManager_Video ----

void AdManager_Video::Awake() { InitialiseAdvertService(gameID, androidGameID, iosGameID, testMode); }

// Three conditions must hold: the placement is ready, its content is showable and adverts are not
// removed. Otherwise the call does nothing and logs nothing.
void AdManager_Video::ShowInterstitialAd() {
  engine::Adverts& ads = engine::adverts();
  if (!ads.isReady("interstitial")) return;
  if (ads.content("interstitial").showable && !AdsRemoved()) ads.showContent("interstitial");
}

void AdManager_Video::ShowVideoAd() {
  engine::Adverts& ads = engine::adverts();
  if (!ads.isReady("video")) return;
  if (ads.content("video").showable && !AdsRemoved()) ads.showContent("video");
}

void AdManager_Video::Describe(engine::Describer<AdManager_Video>& d) {
  DescribeAdvertServiceFields(d);
  d.method("ShowInterstitialAd", &AdManager_Video::ShowInterstitialAd)
      .method("ShowVideoAd", &AdManager_Video::ShowVideoAd);
}

}  // namespace game
