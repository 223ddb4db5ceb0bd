// adsManager on "PluginDeposu": the interstitial calls of the ball game's match and menu, which
// show nothing; it counts how often it was asked.
#pragma once

#include "platform/engine.h"

namespace game {

class adsManager : public engine::Component {
  ENGINE_COMPONENT(adsManager)
 public:
  int shown = 0, requested = 0;  // how often the match asked (nothing is shown)
  void showIntAd() { ++shown; }
  void requestIntAd() { ++requested; }
  static void Describe(engine::Describer<adsManager>& d) {
    d.field("shown", &adsManager::shown)
        .field("requested", &adsManager::requested)
        .method("showIntAd", &adsManager::showIntAd)
        .method("requestIntAd", &adsManager::requestIntAd);
  }
};

}  // namespace game
