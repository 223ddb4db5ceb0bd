// The cross-promotion panel: asks the game server's feed for one of the maker's other games,
// shows its landscape image and opens its store link on request. A counter in "adsShowd" spaces
// the requests; none is made while the daily-reward panel is open.
#pragma once

#include <memory>
#include <string>

#include "ballgame/online/ball_game_port.h"
#include "platform/engine.h"
#include "platform/http.h"

namespace game::online {

class tolvane_ads : public engine::Component {
  ENGINE_COMPONENT(tolvane_ads)
 public:
  std::string adsName;
  std::string adsStoreURL;
  std::string adsImageURLLandscape;
  std::string adsImageURLPortrait;
  engine::Ref<engine::GameObject> AdsUnitInGamePanel;
  engine::Ref<engine::GameObject> AdsUnitInGame;

  void setPort(BallGamePort* port) { port_ = port; }

  engine::Routine adChecker();
  void getAllAdsData();
  engine::Routine getAllAdsDataRoutin(std::shared_ptr<engine::HttpRequest> request);
  engine::Routine Show_Ads_LandScape();
  engine::Routine Show_Ads_Portrait();
  engine::Routine reklamAc();
  engine::Routine reklamKapa();
  void linkOpeningOnStore();
  engine::Routine panelDeaktif(engine::GameObject* g);

  // The device word of the feed for a platform; "" when the platform asks for no promotion.
  static std::string DeviceWord(std::string_view platform);

  void Start() override;

  static void Describe(engine::Describer<tolvane_ads>& d) {
    d.field("adsName", &tolvane_ads::adsName)
        .field("adsStoreURL", &tolvane_ads::adsStoreURL)
        .field("adsImageURLLandscape", &tolvane_ads::adsImageURLLandscape)
        .field("adsImageURLPortrait", &tolvane_ads::adsImageURLPortrait)
        .field("AdsUnitInGamePanel", &tolvane_ads::AdsUnitInGamePanel)
        .field("AdsUnitInGame", &tolvane_ads::AdsUnitInGame)
        .method("adChecker", &tolvane_ads::adChecker)
        .method("getAllAdsData", &tolvane_ads::getAllAdsData)
        .method("Show_Ads_LandScape", &tolvane_ads::Show_Ads_LandScape)
        .method("Show_Ads_Portrait", &tolvane_ads::Show_Ads_Portrait)
        .method("reklamAc", &tolvane_ads::reklamAc)
        .method("reklamKapa", &tolvane_ads::reklamKapa)
        .method("linkOpeningOnStore", &tolvane_ads::linkOpeningOnStore)
        .method("panelDeaktif", &tolvane_ads::panelDeaktif);
  }

 private:
  BallGamePort& port() { return port_ ? *port_ : noPort_; }
  BallGamePort* port_ = nullptr;
  NoBallGamePort noPort_;
};

}  // namespace game::online
