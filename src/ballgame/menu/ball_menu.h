// The least of the ball game's menu that its match needs until the menus are built in full:
// MainMenuScript (on "MainMenuButtonsPanel") with the mode starters that set the mode flags and
// kick off, the arrows, and the missions screen's opening and closing; adsManager (the
// interstitial calls, which show nothing), on "PluginDeposu".
#pragma once

#include <string>

#include "platform/engine.h"

namespace game {

class MainScript;

class MainMenuScript : public engine::Component {
  ENGINE_COMPONENT(MainMenuScript)
 public:
  engine::Ref<MainScript> m;
  bool startMatchButtonSpamFlag = true;

  void Start() override;
  void onePlayergo();
  void twoPlayersgo();
  void cpuvscpuPlayersgo();
  void penaltyMode();
  void StartAfterMatchSettings();
  void onePlayerStart();
  void twoPlayerStart();
  void arrowActivatorTrig(int team);
  void arrowActivatorStop();
  engine::Routine arrowActivatorNum(int team);
  void playerMissionMode();
  void closeMissionModeScreen();
  void dailyAc();

  static void Describe(engine::Describer<MainMenuScript>& d);

 private:
  void releaseKicks();
  // The mode starter's common part: the group, the ball and the kick-off.
  void kickOff(int group);
};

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
