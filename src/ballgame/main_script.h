// MainScript: the controller of the two-a-side ball game, on "MainObj". The match half (this
// header's first block; main_script*.cpp) keeps the match state that every component of the game
// reads (through its port, ballgame/match_state.h), sets the scene up, kicks off (`newRound`),
// referees goals and outs, ends the match per kind (ordinary, tournament, mission, online,
// endless), pauses, rematches and returns to the menu. The members the match calls on the menu half (panels, rewards, tournament and online
// ends, mission panels, toggles) are in menu/main_script_menu.cpp.
//
// The goal, out and ball-reset sequences are written once with a side parameter; the named
// operations (`redGoal_InFunction`, `topResetforBlue`, ...) are the entry points.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ballgame/match_state.h"
#include "platform/curve.h"
#include "platform/engine.h"

namespace game {

class goalScript;
class Missions;
class Achievements;
class BallMenuPort;
class Level;
class GoldAnimation;
class powerUps_;
class ballStart;
class BallMenuOnline;

class MainScript : public BallMatchState {
  ENGINE_COMPONENT(MainScript)
 public:
  // ---- match half ----
  engine::Ref<goalScript> gs;
  engine::Ref<Missions> mis;
  engine::Ref<Achievements> achievements;
  engine::Ref<BallMenuPort> mms;  // the menu, through its port (menu_port.h)
  engine::Ref<Level> l;
  engine::Ref<GoldAnimation> ga;
  std::vector<engine::Ref<engine::GameObject>> goldBarAnimsBaslangic, goldBarAnimsBitis;
  engine::Ref<engine::GameObject> missionEx;
  float _timeScale = 1.4f;
  int blueTeamScore = 0, redTeamScore = 0;
  int goalThreshold = 5;
  bool _1player = false, _2players = false, _penaltymode = false;
  bool replayMode = false;
  bool oneButtonMode = false;
  bool endlessMode = false;
  bool escCanClickable = false;
  bool escapeButtonStatusEnabled = false;
  bool replayButtonOnRight = false;
  bool stoppedFlag = false;
  bool quitFlag = false;
  bool goalWidgetEnable = false;
  bool canClickBack = true;
  int ownRedTeamScore = 0, ownBlueTeamScore = 0;
  std::string lastGoalTeamName;
  std::string consecutive2GoalsTeam, consecutive3GoalsTeam, consecutive4GoalsTeam, consecutive5GoalsTeam;
  engine::Ref<engine::GameObject> golTextEndGame, xpTextEndGame;
  engine::Ref<engine::GameObject> _Top;
  engine::Ref<engine::GameObject> settingsPanel, endgamePanel, ingamePanel, GoalPanelObj, AutPanelObj, quitPanelObj,
      areyousureexitPanelObj, tournamentSurePanel, missionSurePanel, youcantrestartPanel, OnlinePanel,
      MainMenuButtonsPanel_;
  engine::Ref<engine::GameObject> cam1_, cam2_, cam3_, soundSources_;
  engine::Ref<engine::GameObject> replayPanel;
  engine::Ref<engine::GameObject> rainObj, snowObj;
  std::vector<engine::Ref<engine::GameObject>> backButtons;
  std::vector<engine::Ref<engine::GameObject>> blueScoreStatusLabel, redScoreStatusLabel;
  std::vector<engine::Ref<engine::GameObject>> controlButtons;
  engine::AnimationCurve easeCurveIn, easeCurveOut;
  engine::Ref<powerUps_> u;

  // ---- menu half: the flags the match sets or clears, and the arrow icons ----
  bool dailyRewardOpenFlag = false, tournamentSureQuitFlag = false, missionSureQuitFlag = false,
       youcantrestartFlag = false, areyousureexitPanel = false, matchSettingsEnable = false, missionOpenFlag = false,
       missionSkipOpenFlag = false, missionSuccessfulOpenFlag = false, missionUnsuccessfulOpenFlag = false,
       insufficientGoldOpenFlag = false;
  std::vector<engine::Ref<engine::GameObject>> arrowIcons;
  // The other open-flags of the menu's screens and notices (menu/, online/); the Back chain reads
  // them in its fixed order.
  bool firstRegistertoMultiplayer = false, inClickGoldOpenFlag = false, insufficientGoldFormOpenFlag = false,
       clickLevelPanelFlag = false, inNeedCompleteAmateur = false, missionGoldOpenFlag = false,
       cupsGoldOpenFlag = false, cupsExplanationOpenFlag = false, cupsOpenFlag = false, bagOpenFlag = false,
       inNeedCompleteSenior = false, inFixtureOpenFlag = false, inSelectCountryOpenFlag = false,
       tournamentOpenFlag = false, redCostimizeEnable = false, settingsOpenFlag = false, leaderBoardFullFlag = false,
       multiRematchRequestFlag = false, multiplayerOpenFlag = false, connectionErrorOpenFlag = false,
       firstconnectionErrorOpenFlag = false, serverErrorOccurred = false, joinRoomFlag = false,
       inBigLeaderBoardFlag = false, inMultiOppSearching = false, netProblemDetectFlag = false;
  bool mpRoomEnterSpamFlag = true, multiRematchSpamFlag = true;
  bool dailyRewardcanClosable = true;
  // Tournaments: the tier buttons and badges, the country pick, the fixture and its controls.
  engine::Ref<engine::GameObject> cup1, cup2, cup3, countrypickPanel, fixturPanel, champLabel, runnerupLabel,
      fixCupSprite, fiksturStartbuttonMatch1, fiksturStartbuttonMatch2, getRewardButton, getRewardText,
      getRewardText_afterEndTournament, getRewardText_afterEndTournamentSecLoss,
      getRewardText_afterEndTournamentFirstLoss, fiksturbackButton, backMenuButtonAfterWin,
      startSecondMatchAfterFirstWininTournament, getRewardAfterFirstLoseinTournament,
      getRewardAfterSecondWininTournament, getRewardAfterSecondLoseinTournament, afterrewCount1, afterrewCount2,
      afterrewCount3;
  std::vector<engine::Ref<engine::GameObject>> inProgressTournament, cflag_rows;
  std::vector<std::string> countriesIOC;
  bool canClaimGold = true;
  engine::Ref<engine::GameObject> dailyRewPanel, dailyRewPanelCanvas;
  engine::Ref<engine::GameObject> insuffPanel, insuffGoldinFormPanel, needAmateurPanel, needSeniorPanel,
      firstRegisterScreenPanel, clickLevelPanel, MuliplayerMenuPanel, startingMultiplayerMatchObj,
      networkErrorPanelObj, firstnetworkErrorPanelObj, joinRoomPanelObj, leaderBoardFullPanel, ServerErrorOccurredObj,
      netProblemDetectedPanel, MultiEndGamePanel, MultiRematchRequestPanel, matchSettingsScreen,
      replaysOpenButtonMainMenu, coinPrefab1, xpPrefab1, clickGoldPanel;
  std::vector<engine::Ref<engine::GameObject>> dummiesForMPEnd;
  // The menu's gold counters, written with the balance (the uniform picker's own list when the
  // scene has a picker).
  std::vector<engine::Ref<engine::GameObject>> goldBarLabels;
  // Where each entry of `dummiesForMPEnd` stands when not parked (scene values).
  std::vector<engine::Vector3> dummiesForMPEndPlaces;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Set-up and kick-off (main_script.cpp).
  engine::Routine startInit();
  void matchSettingsInitialize();
  void resetAllVariablesForStart();
  void playersReset();
  engine::Routine playersResetNum();
  void kickFlagFuncChanger() override;
  void kickFriendFlagFuncChanger() override;
  engine::Routine kickFlagNumChanger();
  engine::Routine kickFriendNumChanger();
  void escapeButtonStatusEnable() { escapeButtonStatusEnabled = true; }
  void escapeButtonStatusDisable() { escapeButtonStatusEnabled = false; }
  void topAktifles();
  void topPasifles();
  engine::Routine topAktiflesNum();
  engine::Routine topPasiflesNum();
  void Kale_InFunction() {}
  void Kale_OutFunction() {}
  void playersOut() {}
  void watchGoal() {}

  // Goals, outs and match end (main_script_goals.cpp).
  engine::Routine redGoal_InFunction();
  engine::Routine blueGoal_InFunction();
  engine::Routine redAut_InFunction();
  engine::Routine blueAut_InFunction();
  void goalFlagChangerTrigger();
  void autFlagChangerTrigger();
  engine::Routine goalFlagChanger();
  engine::Routine autFlagChanger();
  void nextRoundforRed();
  void nextRoundforBlue();
  engine::Routine topResetforRed();
  engine::Routine topResetforBlue();
  void redWins_InFunction();
  void blueWins_InFunction();
  void whoWins_OutFunction();
  engine::Routine gameAndAdsinComing();
  engine::Routine gameAndAdsinComingEndless();
  void fakeBotJumperAfterSingle();
  engine::Routine fakeBotJumperAfterSingleNum();

  // Pause, rematch, leaving, control groups, quit, cameras (main_script_flow.cpp).
  void newRound();
  void stopFunction();
  void contiuneFunction();
  void rematchButtonFunction_InGame();
  void rematchButtonFunction_EndGame();
  void whoWins_OutFunctionforRematch();
  void returnMenuinGame();
  void returnMenu_inGameWidgetsOutFunction();
  void resetAllVariablesForQuit();
  void backButtonforMatchStartPanel();
  void backButtonOutFunction();
  void backButtonInFunction();
  void oneplayer_onebuttonIn();
  void twoplayers_onebuttonIn();
  void oneplayer_twobuttonsIn();
  void twoplayers_twobuttonsIn();
  void penaltyMode_oneButtonIn();
  void cpuvscpuIn();
  void oneplayer_onebuttonOut();
  void twoplayers_onebuttonOut();
  void oneplayer_twobuttonsOut();
  void twoplayers_twobuttonsOut();
  void penaltyMode_oneButtonOut();
  void cpuvscpuOut();
  void multiplayer_red_onebuttonIn();
  void multiplayer_red_twobuttonsIn();
  void multiplayer_blue_onebuttonIn();
  void multiplayer_blue_twobuttonsIn();
  void multiplayer_red_onebuttonOut();
  void multiplayer_red_twobuttonsOut();
  void multiplayer_blue_onebuttonOut();
  void multiplayer_blue_twobuttonsOut();
  // Group `index` of `controlButtons` in (alpha 1) or out (alpha 0); both leave it active.
  void controlGroup(int index, bool in);
  void allControlGroupsOut();
  engine::Routine quitFunction();
  void quitBackFunction();
  void CheckCam();
  void ChangeCam();

  // Menu half members the match uses (menu/main_script_menu.cpp).
  engine::Routine panelDeaktif(engine::Ref<engine::GameObject> g);
  void dailyRewPanelOpen();
  void tournamentCheck();
  engine::Routine missionAnimation();
  void GoldVer(int AltinMiktari, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon, int animasyondakiAltinGorselSayisi);
  engine::Routine GoldVerNum(int AltinMiktari, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon, int count);
  void XpVer(float xpMiktari, engine::Vector3 levelPozisyon, int animasyondakiXpGorselSayisi);
  void MultiEnds_InFunction(int winnerTeam);
  void blueWinsTournament_InFunction();
  void redWinsTournament_InFunction();
  void insuffGoldOpen();
  void endmissionSucPanelDownMove();
  void endmissionUnsucPanelDownMove();
  void endmissionSucPanelUpMove();
  void endmissionUnsucPanelUpMove();
  void missionSuccessfullReturnMenuPanel();
  void missionUnsuccessfullReturnMenuPanel();
  void EndMissionPanelSuccessfulMissionMode();
  void missionUnsuccesfulRematchButtonFunction_EndGame();
  void missionSureQuitOpen();
  void missionSureQuitClose();
  void missionSureQuitCloseLEAVEGAME();
  void effectToggleFunction();
  // Clears the open-panel flags of a running menu screen or match.
  void clearPanelFlags();
  // The open-flags of the online screens (menu, rooms, matchmaking, leaderboards, rematch, the
  // connection and server notices) and the two online gates raised again: the resets' online half.
  void resetOnlineScreens();
  // Empties the game-server client's opponent lists (menu/scene_port.cpp; nothing without the
  // online link).
  void forgetOnlineOpponents();

  // ---- menu half (menu/*.cpp) ----
  // Scene start of the menu half: the online link, the flags, the ad checker.
  void menuStart();
  // The frame step: developer keys, the Back chain, the replay button, the goal threshold.
  void menuFrameStep();
  engine::Routine panelDeaktif2(engine::Ref<engine::GameObject> g);
  void requestVideoAdsFunc() {}
  void dailyRewPanelClose();
  engine::Routine gainGoldAnimDailyRew(int amounth);
  // Notices.
  void insuffGoldClose();
  void insuffGold_formOpen();
  void insuffGold_formClose();
  void youCantRestartOpen();
  void youCantRestartClose();
  void amateurNeedOpen();
  void amateurNeedClose();
  void seniorNeedOpen();
  void seniorNeedClose();
  void firstRegisterOpen();
  void firstRegisterClose();
  void clickLevelPanelOpen();
  void clickLevelPanelClose();
  void areyousureexitButtonIn();
  void areyousureexitButtonOut();
  void faceShare();
  // Settings.
  void settingsMenuIn();
  void settingsMenuOut();
  void musicToggleFunction();
  void replaysToggleFunction();
  void twoButtonsToggleFunction();
  void endlessToggleFunction();
  void endlessSwitchOff();
  void openReplays() {}
  // The match-settings screen between the ready control and the start control.
  void openMatchSettingsScreen();
  void closeMatchSettingsScreen();
  void powerUpsOn();
  void powerUpsOff();
  void weatherNone();
  void weatherRain();
  void weatherSnow();
  // Awards.
  engine::Routine CoShowTweenMotion1(int coin, engine::Vector3 ilkPozisyon, engine::Vector3 sonPozisyon,
                                     int animasyondakiAltinGorselSayisi);
  engine::Routine XpNum(float xpMiktari, engine::Vector3 levelPozisyon, int animasyondakiXpGorselSayisi);
  // Online screens.
  void MuliplayerMenuIn();
  void MuliplayerMenuOut();
  void openStartMatchButtonIn();
  void openStartMatchButtonOut();
  void openBigLeaderBoardButtonIn();
  void openBigLeaderBoardButtonOut();
  void connectionErrorFirstIn();
  void connectionErrorFirstOut();
  void findMatchRoom1();
  void firstconnectionErrorFirstIn();
  void firstconnectionErrorFirstOut();
  void updateMultiPanel() {}
  void inGoldPanelOpen();
  void cupsInGoldPanelOpen();
  void missionInGoldPanelOpen();
  void inGoldPanelClose();
  void cupsInGoldPanelClose();
  void missionInGoldPanelClose();
  engine::Routine gainGoldAnimTournament(int amounth);
  // The controller's online screens of the game-server client (online/main_script_online.h).
  void serverErrorOccurredFirstIn();
  void serverErrorOccurredFirstOut();
  void netProblemMenuIn();
  void netProblemMenuOut();
  void netProblemBackButton();
  void openRoomsButtonIn();
  void openRoomsButtonOut();
  void openRoomsButtonOutMulti();
  void leaderBoardFullMenuIn();
  void leaderBoardFullMenuOut();
  void quitInMultiplayerGame();
  void MultiGoNextMatch();
  void MultiEnds_OutFunction();
  void RematchRequestMenuIn();
  void RematchRequestMenuOut();
  // Tournaments (menu/tournament.cpp).
  void tournament_1();
  void tournament_2();
  void tournament_3();
  void chooseCountryOpen();
  void chooseCountryClose();
  void pickCountry(engine::GameObject* button);
  void FixturStarting();
  void FixturOpen();
  void FixturClose();
  void fixturBack();
  void fiksturbackbuttonOpen();
  void fiksturbackbuttonClose();
  void fiksturstartmatch1();
  void fiksturstartmatch2();
  engine::Routine startNumeratorFor1();
  engine::Routine startNumeratorFor2();
  engine::Routine flagMove1UpLeft(engine::Ref<engine::GameObject> row);
  engine::Routine flagMove1UpRight(engine::Ref<engine::GameObject> row);
  engine::Routine flagMove1UpLeftWinFirst(engine::Ref<engine::GameObject> row);
  engine::Routine flagMove1UpRightWinFirst(engine::Ref<engine::GameObject> row);
  engine::Routine flagMoveWin1(engine::Ref<engine::GameObject> row);
  engine::Routine flagMoveWin2(engine::Ref<engine::GameObject> row);
  engine::Routine flagMoveWin3(engine::Ref<engine::GameObject> row);
  engine::Routine flagMoveWin4(engine::Ref<engine::GameObject> row);
  void getRewardClaimTournament();
  void getRewardAfterFirstLose();
  void getRewardAfterSecondWin();
  void getRewardAfterSecondLose();
  engine::Routine successendTournament();
  engine::Routine succTourAfterLossSec();
  void startSecondMatchAfterFirstWin();
  engine::Routine succTourAfterWinFirst();
  void returnMenuinGameAfterTournamentEnds();
  void tournamentSureQuitOpen();
  void tournamentSureQuitClose();
  void tournamentSureQuitCloseLEAVEGAME();
  engine::Routine canClaimGoldStatusChanger();
  void backMenuafterWinGameButtonFunc();
  static void DescribeMenuHalf(engine::Describer<MainScript>& d);
  // The menu half's link to the game-server client, made at scene start (menu/scene_port.cpp).
  std::shared_ptr<BallMenuOnline> online_;

  // The match is over and its end is shown (or handed to the tournament, mission or online end).
  bool matchOver() const { return gameEndFlag; }

  static void Describe(engine::Describer<MainScript>& d);

 private:
  // The one goal sequence; `side` is the side that scores (ballgame::kBlue / kRed).
  engine::Routine goalSequence(int side);
  // The one out sequence; `side` is the side whose line the ball crossed, which kicks off.
  engine::Routine outSequence(int side);
  void nextRoundFor(int side);
  engine::Routine topResetFor(int side);
  void winsPanel(int side);
  void matchEnd(int winner);
  void streak(const std::string& side);
  void showScore(const std::vector<engine::Ref<engine::GameObject>>& labels, int score);
  // Scores, own goals, streaks, the last touch and the mission counters back to nothing; the score
  // labels read "0".
  void clearMatchScores();
  void firstStartDaily();
  bool firstStartDone_ = false;
};

}  // namespace game
