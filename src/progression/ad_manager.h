// The advert wrappers of a scene: AdManager_RewardedVideo shows rewarded videos and pays their
// reward, AdManager_Video shows the interstitial between matches. Both sit on the scene's host
// ("_Scene" in a minigame, "Scene" in the menu) and start afresh with every scene.
//
// A finished rewarded video in a minigame scene pays a pending rematch video first (two more free
// rematches and a paid reload), else the triple-gold bonus once per scene. A rematch video that
// was not shown, or that was skipped or failed, clears its pending mark, so it can be asked again
// and a later triple-gold video pays instead of reloading. In the menu (scene 0) a finished video
// pays by the context key written when it was asked for, through the menu's economy.
#pragma once

#include <string>

#include "platform/adverts.h"
#include "platform/engine.h"

namespace game {

// The service settings both wrappers hold: the game ids of the advert service per platform
// (deployment settings, set in the scene), the test mode and the placement names.
class AdvertServiceFields : public engine::Component {
 public:
  std::string androidGameID;
  std::string iosGameID;
  std::string gameID;
  bool testMode = false;
  std::string Video_ad = "video";
  std::string RewardedVideo_ad = "rewardedVideo";
  std::string Banner_ad = "banner";
  std::string Interstitial_ad = "interstitial";

 protected:
  template <class C>
  static void DescribeAdvertServiceFields(engine::Describer<C>& d) {
    d.field("androidGameID", &C::androidGameID)
        .field("iosGameID", &C::iosGameID)
        .field("gameID", &C::gameID)
        .field("testMode", &C::testMode)
        .field("Video_ad", &C::Video_ad)
        .field("RewardedVideo_ad", &C::RewardedVideo_ad)
        .field("Banner_ad", &C::Banner_ad)
        .field("Interstitial_ad", &C::Interstitial_ad);
  }
};

class AdManager_RewardedVideo : public AdvertServiceFields {
  ENGINE_COMPONENT(AdManager_RewardedVideo)
 public:
  engine::Ref<engine::GameObject> _3xButton;
  bool canWatchRematchVideo = false;
  bool _3xWatched = false;
  bool canWatch_Daily_2x = true;
  bool canWatch_Timed_2x = true;
  bool canGain_50Xp = true;

  void Awake() override;

  // The 100-gold video in the menu, the 3x video in a match (none once the 3x gold is paid).
  void ShowRewardedAd(std::string zone);
  void ShowRewardedAdRematch(std::string zone);
  void ShowDailyReward_2xAd(std::string zone);
  void ShowTimedReward_2xAd(std::string zone);
  void WatchVideoXpReward_2Plus50(std::string zone);
  void AdCallbackhandler(engine::ShowResult result);
  void hideBanner();

  engine::Routine canWatch_Daily_2xHandler();
  engine::Routine canWatch_Timed_2xHandler();
  engine::Routine WatchVideoXpReward_2Plus50Handler();

  static void Describe(engine::Describer<AdManager_RewardedVideo>& d);

 private:
  // Shows `zone` (empty: the default placement) with the result coming to AdCallbackhandler;
  // returns whether a video was shown. A result that arrives after this scene is gone is logged.
  bool showWithCallback(const std::string& zone, const char* logLine);
  void matchReward();
  // A finished video in the menu: the daily or timed bonus, the experience, else 100 gold.
  void menuReward();
  void clearPendingBonuses();
};

class AdManager_Video : public AdvertServiceFields {
  ENGINE_COMPONENT(AdManager_Video)
 public:
  void Awake() override;
  // The interstitial, when the service has one ready and adverts are not removed ("adsFree").
  void ShowInterstitialAd();
  void ShowVideoAd();

  static void Describe(engine::Describer<AdManager_Video>& d);
};

// The initialisation both wrappers run when created: the privacy record, the id by platform, and
// the service started unless adverts are removed.
void InitialiseAdvertService(std::string& gameID, const std::string& androidId, const std::string& iosId,
                             bool testMode);

}  // namespace game
