// The ball game's menu, MainMenuScript on "MainMenuButtonsPanel": the set-up of a match (uniform
// screen, ball screen, ready, match settings, start), the launches of the four kinds of match, the
// hint arrows, the missions screen and the daily-reward canvas. The match reaches it through its
// port (ballgame/menu_port.h).
#pragma once

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "ballgame/menu_port.h"
#include "platform/engine.h"

namespace game {

class MainScript;
class Missions;
class Achievements;
class openBox;

class MainMenuScript : public BallMenuPort {
  ENGINE_COMPONENT(MainMenuScript)
 public:
  using Obj = engine::Ref<engine::GameObject>;
  Obj blueCustPanel, BallCustPanel, BallblueCustPanel, BallredCustPanel, redCustPanel;
  std::vector<Obj> goldSpriteObjList;
  Obj MatchSettingsPanel, _1playerStartButton, _2playersStartButton, tournamentPanel;
  Obj Canvas, dailyrewLabelAmounthtext1, dailyrewLabelAmounthtext2;
  engine::Ref<MainScript> m;
  engine::Ref<Achievements> achievements;
  engine::Ref<Missions> mis;
  engine::Ref<openBox> ob;
  Obj missionsPanel, cupsPanelGuncel, cupsInformationGuncel, bagOpenPanel;
  bool startMatchButtonSpamFlag = true;
  bool readyToGoButtonSpamFlag = true;

  void Start() override;

  // Set-up.
  void onePlayerStart() override;
  void twoPlayerStart() override;
  void cpuvscpuPlayerStart();
  void custSelectBallBlue();
  void custSelectUniform();
  engine::Routine custSelectUniformNum();
  void readyToGoMatchSettingsScreen();
  engine::Routine readyToGoMatchSettingsScreenSpamFlagNum();
  void StartAfterMatchSettings();
  engine::Routine StartAfterMatchSettingsSpamFlagNum();
  // The uniform screen's way back to the menu: the set-up is left unplayed (the picker closes as
  // its Back closes it), its screens fade out and the menu's level bar comes back.
  void leaveSetUp();
  // Launches.
  void onePlayergo();
  void twoPlayersgo();
  void cpuvscpuPlayersgo();
  void penaltyMode();
  void turnToMainMenu();
  // The one-player match start of an online launch (the online client has shown its controls).
  void onePlayerMatchStart();
  // Hint arrows.
  void arrowActivatorTrig(int team) override;
  void arrowActivatorStop() override;
  engine::Routine arrowActivator(int Whichteam);
  engine::Routine panelDeaktif(Obj g);
  // Mode screens.
  void playerMissionMode();
  void playerCupsMode();
  void playerTournamentMode();
  void bagOpen();
  void closeMissionModeScreen() override;
  void closeCupsModeScreen();
  void closeCupsExplanationModeScreen();
  void closeTournamentModeScreen();
  void closeBagOpenScreen();
  engine::Routine goldSpriteTurner();
  // Daily reward.
  void dailyAc();
  void closeDailyFull();
  engine::Routine claimclaim(int GoldAmounth);

  static void Describe(engine::Describer<MainMenuScript>& d);

  // One mode screen's panel, faded part, open-flag and refresh (mode_screens.cpp).
  struct ModeScreen;

 private:
  struct Opener;
  void openMode(const ModeScreen& s);
  void closeMode(const ModeScreen& s);
  void openSetUp(const Opener& o);
  void releaseKicks();
  bool cameraOn() const;
  void fadeOutMainButtons();
  // The launch's hand-over to the uniform picker and the end of the set-up screens: the match
  // players put on the applied uniforms (a number past its set logs once per slot and value and is
  // left undressed).
  void commitSetUp();
  void dressMatchPlayers();
  std::array<int, 4> reportedUniform_{INT_MIN, INT_MIN, INT_MIN, INT_MIN};
  void matchStart();
};

// The menu of `ms` (its `mms`), or nullptr when it has none.
MainMenuScript* MenuOf(const MainScript& ms);

}  // namespace game
