// MainScript: kick-off, pause and resume, the rematches, the return to the menu, the back buttons,
// the ten control groups, the quit countdown and the three cameras.
#include "ballgame/ads_manager.h"
#include "ballgame/ball_sounds.h"
#include "ballgame/ball_start.h"
#include "ballgame/goal_script.h"
#include "ballgame/main_script.h"
#include "ballgame/menu_port.h"
#include "ballgame/missions.h"
#include "ballgame/player_ai.h"
#include "ballgame/player_button_controls.h"
#include "ballgame/power_ups.h"
#include "ballgame/ui_steps.h"
#include "platform/collider.h"
#include "platform/tween_widget.h"

namespace game {

namespace {
// The ten control groups: index in `controlButtons` and the object name their fade addresses.
constexpr const char* kGroupNames[10] = {
    "onePlayer_oneButtonMode",      "twoPlayers_oneButtonMode",      "onePlayer_twoButtonsMode",
    "twoPlayers_twoButtonsMode",    "penaltyMode_oneButtonMode",     "multiplayer_RedoneButtonMode",
    "multiplayer_RedtwoButtonsMode", "multiplayer_BlueoneButtonMode", "multiplayer_BluetwoButtonsMode",
    "cpuvscpuModeButtons"};

// Looked up by object name on each call and null when the component isn't found, so callers test
// the result before using it.
Player_AI* Bot() { return engine::FindComponent<Player_AI>("PluginDeposu"); }
adsManager* Ads() { return engine::FindComponent<adsManager>("PluginDeposu"); }
// Both rematch functions call this first, so a kick still held on either side is let go before
// anything else happens, even when the rematch is then refused.
void ReleaseBoth() {
  if (auto* b = engine::FindComponent<PlayerButtonControls>("ControlButtonsPanel")) {
    b->twoplayersBlue_onebuttonmodeKickRelease();
    b->twoplayersRed_onebuttonmodeKickRelease();
  }
}
// An empty reference is skipped, so panels that aren't wired up need no check at the call site.
void Activate(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}
}  // namespace

// Shared by both rematch functions. The bot is reset and gets its two start delays here, and the
// ball goes to blue through topResetforBlue, which also sets the attacking flags.
void MainScript::newRound() {
  if (powerUps_* pu = u.get()) {
    pu->fullReset();
    // Spawning is stopped whatever the mode and restarted only if powerUps is set, so a rematch
    // keeps the choice made for the match and never has an earlier spawn run still going beside
    // the new one.
    pu->stoppowerUpSpawn();
    if (powerUps) pu->startpowerUpSpawn();
  }
  resetAllVariablesForStart();
  playersReset();
  StartCoroutine("topResetforBlue");
  if (Player_AI* bot = Bot()) {
    bot->resetVariables();
    bot->StartCoroutine("startDelay", 10.0f);
    bot->StartCoroutine("startDelay_", 10.0f);
  }
}

// Locks the back buttons while a panel is up. Fading only changes the look, so the box collider is
// disabled as well, and clearing canClickBack makes stopFunction ignore an offline pause request.
void MainScript::backButtonOutFunction() {
  for (const auto& b : backButtons)
    if (engine::GameObject* o = b.get()) {
      ballgame::Fade(o, 0, 0.2f);
      if (auto* box = o->GetComponent<engine::BoxCollider>()) box->setEnabled(false);
    }
  canClickBack = false;
}

// Undoes backButtonOutFunction. Every sequence that hides the buttons has to reach this again,
// because an offline match can't be paused while canClickBack is false.
void MainScript::backButtonInFunction() {
  for (const auto& b : backButtons)
    if (engine::GameObject* o = b.get()) {
      ballgame::Fade(o, 1, 0.2f);
      if (auto* box = o->GetComponent<engine::BoxCollider>()) box->setEnabled(true);
    }
  canClickBack = true;
}

// The object to activate comes from controlButtons and the fade target from kGroupNames, so both
// must keep the same order; index 4, for instance, must be the penalty group in each. An index
// outside 0 to 9 or an empty entry does nothing.
void MainScript::controlGroup(int index, bool in) {
  if (index < 0 || index >= 10) return;
  engine::GameObject* group = ballgame::Entry(controlButtons, static_cast<std::size_t>(index), "controlButtons");
  if (!group) return;
  // The group is activated for a fade out too, and it stays active afterwards. It is
  // resetAllVariablesForQuit that later starts panelDeaktif for the groups.
  group->SetActive(true);
  ballgame::Fade(engine::Find(kGroupNames[index]), in ? 1.0f : 0.0f, 0.1f);
}

// Goes through all ten groups, so the caller needn't know which mode is being played.
void MainScript::allControlGroupsOut() {
  for (int i = 0; i < 10; ++i) controlGroup(i, false);
}

// The only wrapper that checks for an online match. contiuneFunction calls controlGroup directly
// and so doesn't pass through this check.
void MainScript::oneplayer_onebuttonIn() {
  if (engine::prefs().getInt("isMultiplayer_") == 0) controlGroup(0, true);
}
// The numbers in these wrappers are positions in kGroupNames, so reordering that table means
// changing them here and in contiuneFunction.
void MainScript::twoplayers_onebuttonIn() { controlGroup(1, true); }
void MainScript::oneplayer_twobuttonsIn() { controlGroup(2, true); }
void MainScript::twoplayers_twobuttonsIn() { controlGroup(3, true); }
void MainScript::penaltyMode_oneButtonIn() { controlGroup(4, true); }
void MainScript::multiplayer_red_onebuttonIn() { controlGroup(5, true); }
void MainScript::multiplayer_red_twobuttonsIn() { controlGroup(6, true); }
void MainScript::multiplayer_blue_onebuttonIn() { controlGroup(7, true); }
void MainScript::multiplayer_blue_twobuttonsIn() { controlGroup(8, true); }
void MainScript::cpuvscpuIn() { controlGroup(9, true); }
void MainScript::oneplayer_onebuttonOut() { controlGroup(0, false); }
void MainScript::twoplayers_onebuttonOut() { controlGroup(1, false); }
void MainScript::oneplayer_twobuttonsOut() { controlGroup(2, false); }
void MainScript::twoplayers_twobuttonsOut() { controlGroup(3, false); }
void MainScript::penaltyMode_oneButtonOut() { controlGroup(4, false); }
void MainScript::multiplayer_red_onebuttonOut() { controlGroup(5, false); }
void MainScript::multiplayer_red_twobuttonsOut() { controlGroup(6, false); }
void MainScript::multiplayer_blue_onebuttonOut() { controlGroup(7, false); }
void MainScript::multiplayer_blue_twobuttonsOut() { controlGroup(8, false); }
void MainScript::cpuvscpuOut() { controlGroup(9, false); }

// Offline this pauses the match. Online the clock keeps running and the player is only asked to
// confirm leaving. The in-game panel is activated before either condition is tested.
void MainScript::stopFunction() {
  Activate(ingamePanel, true);
  const int online = engine::prefs().getInt("isMultiplayer_");
  // backButtonOutFunction clears canClickBack, so a second press while paused does nothing, and
  // neither does a press while a goal or out is being shown.
  if (online == 0 && canClickBack) {
    if (effectController* fx = ballgame::EffectSource()) fx->PlayClick();
    // Time stands still until contiuneFunction or one of the menu and rematch exits writes
    // _timeScale back.
    engine::time().setTimeScale(0);
    stoppedFlag = true;
    ballgame::Fade("InGamePanel", 1, 0.4f);
    backButtonOutFunction();
    // All groups are faded out here; contiuneFunction brings back just the one that fits the
    // current mode.
    allControlGroupsOut();
    ballgame::Slide("resumeButton", {0, 97, 0}, 0.4f, easeCurveIn);
    ballgame::Slide("rematchButton", {0, 0, 0}, 0.4f, easeCurveIn);
    ballgame::Slide("menuButton", {0, -100, 0}, 0.4f, easeCurveIn);
    if (engine::prefs().getInt("isThisMissionMode") == 1) StartCoroutine("missionAnimation");
    ballgame::Fade(engine::Find("playerinfo_Blue"), 0, 0.2f);
    ballgame::Fade(engine::Find("playerinfo_Red"), 0, 0.2f);
  } else if (online == 1 && canGoal) {
    // This branch needs canGoal, so the question can't be opened during the five seconds in which
    // goalFlagChanger holds that flag down.
    Activate(areyousureexitPanelObj, true);
    areyousureexitPanel = true;
    ballgame::Fade("areyousureexit", 1, 0.3f);
    if (effectController* fx = ballgame::EffectSource()) fx->PlayClick();
  }
}

// Reverses stopFunction and is also the first stage of an in-game rematch.
void MainScript::contiuneFunction() {
  if (ingamePanel) StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(ingamePanel));
  // Restores the match's own speed rather than 1, so a match set to another speed resumes at that
  // speed.
  engine::time().setTimeScale(_timeScale);
  stoppedFlag = false;
  ballgame::Fade("InGamePanel", 0, 0.3f);
  backButtonInFunction();
  ballgame::Slide("resumeButton", {0, 537, 0}, 0.4f, easeCurveOut);
  ballgame::Slide("rematchButton", {0, 638, 0}, 0.4f, easeCurveOut);
  ballgame::Slide("menuButton", {0, 740, 0}, 0.4f, easeCurveOut);
  ballgame::Slide(missionEx.get(), {0, 250, 0}, 0.4f, easeCurveOut);
  // The first mode flag that is set decides. One player with two buttons gets group 2, two players
  // with one button get group 1; with no flag set, no controls come back.
  if (_1player) controlGroup(oneButtonMode ? 0 : 2, true);
  else if (_2players) controlGroup(oneButtonMode ? 1 : 3, true);
  else if (_penaltymode) controlGroup(4, true);
  else if (_cpuvscpumode) controlGroup(9, true);
  ballgame::Fade(engine::Find("playerinfo_Blue"), 1, 0.2f);
  ballgame::Fade(engine::Find("playerinfo_Red"), 1, 0.2f);
}

// Restarts the current match from the pause panel. A tournament match is refused, a mission match
// also restarts its mission, and afterwards the side labels and menu arrows are set up again.
void MainScript::rematchButtonFunction_InGame() {
  ReleaseBoth();
  engine::Preferences& p = engine::prefs();
  const int tournament = p.getInt("isThisTournamentMatch"), mission = p.getInt("isThisMissionMode");
  // The refusal returns before contiuneFunction, so the match stays paused behind the message.
  if (tournament == 1 && mission == 0) {
    engine::log().info("turnuvada rematch calısmaz");
    youcantrestartFlag = true;
    if (engine::GameObject* o = youcantrestartPanel.get()) {
      o->SetActive(true);
      ballgame::Fade(o, 1, 0.3f);
    }
    return;
  }
  // Only an ordinary match (0, 0) or a mission match (0, 1) gets past this line; both flags at 1,
  // for example, does nothing.
  if (tournament != 0 || (mission != 0 && mission != 1)) return;
  const bool inMission = mission == 1;
  if (endgamePanel) StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(endgamePanel));
  if (ingamePanel) StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(ingamePanel));
  // Resuming has to come first: it takes the time scale off 0 and clears stoppedFlag before
  // newRound starts its coroutines.
  contiuneFunction();
  newRound();
  if (inMission)
    if (Missions* m = mis.get()) m->göreviYenidenBaslat();
  // The side labels by the set-up screen the player came from; two players read as teams in a
  // mission match and stay empty otherwise.
  const int panel = p.getInt("sira_customizePanel");
  const std::string nick = p.getString("myUserNickName");
  // Panels 0 and 1 give 1, panels 2 and 3 give 2, and arrowActivatorTrig receives the result.
  // Another panel value returns early, but by then the round has already restarted.
  int team;
  if (panel == 0 || panel == 1) {
    ballgame::SetText(engine::Find("playerinfo_Red"), "CPU");
    // A player without a stored nickname is shown as "YOU".
    ballgame::SetText(engine::Find("playerinfo_Blue"), nick.empty() ? "YOU" : nick);
    team = 1;
  } else if (panel == 2 || panel == 3) {
    ballgame::SetText(engine::Find("playerinfo_Red"), inMission ? "RED TEAM" : "");
    ballgame::SetText(engine::Find("playerinfo_Blue"), inMission ? "BLUE TEAM" : "");
    team = 2;
  } else {
    return;
  }
  if (!inMission) Activate(MainMenuButtonsPanel_, true);
  if (BallMenuPort* menu = mms.get()) menu->arrowActivatorTrig(team);
}

// Here only the tournament flag is checked. The end panel is cleared and the time scale restored
// before newRound begins.
void MainScript::rematchButtonFunction_EndGame() {
  ReleaseBoth();
  if (engine::prefs().getInt("isThisTournamentMatch") == 0) {
    if (endgamePanel) StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(endgamePanel));
    ballgame::Fade("levelPanel2", 0, 0.55f);
    if (adsManager* ads = Ads()) ads->requestIntAd();
    whoWins_OutFunctionforRematch();
    backButtonInFunction();
    newRound();
  } else {
    engine::log().info("turnuvada rematch calısmaz");
    youcantrestartFlag = true;
    if (engine::GameObject* o = youcantrestartPanel.get()) {
      o->SetActive(true);
      ballgame::Fade(o, 1, 0.3f);
    }
  }
}

// Sends the widgets brought in by winsPanel back up. Both banners are moved, so the winner needn't
// be known; for the one not shown it changes nothing visible. Unlike whoWins_OutFunction it stays
// in the match.
void MainScript::whoWins_OutFunctionforRematch() {
  engine::time().setTimeScale(_timeScale);
  ballgame::Fade("EndGamePanel", 0, 0.3f);
  ballgame::Slide("BlueWins", {0, 700, 0}, 0.4f, easeCurveOut);
  ballgame::Slide("RedWins", {0, 700, 0}, 0.4f, easeCurveOut);
  ballgame::Slide("menuButtonEndGame", {0, 764, 0}, 0.4f, easeCurveOut);
  ballgame::Slide("rematchButtonEndGame", {0, 664, 0}, 0.4f, easeCurveOut);
  ballgame::Slide("goldXpEndGame", {-57, 564, 0}, 0.4f, easeCurveOut);
  backButtonInFunction();
}

// An ordinary match is left at once. A tournament or mission match only raises its flag and opens
// a confirmation panel, with the match state untouched. With both flags at 1 nothing happens.
void MainScript::returnMenuinGame() {
  engine::Preferences& p = engine::prefs();
  const int tournament = p.getInt("isThisTournamentMatch"), mission = p.getInt("isThisMissionMode");
  if (tournament == 0 && mission == 0) {
    Activate(MainMenuButtonsPanel_, true);
    if (ingamePanel) StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(ingamePanel));
    if (adsManager* ads = Ads()) ads->showIntAd();
    ballgame::Fade("MainMenuButtonsPanel", 1, 0.55f);
    ballgame::Fade("levelPanel", 1, 0.55f);
    returnMenu_inGameWidgetsOutFunction();
    // Fading out also activates every group, so this must run before resetAllVariablesForQuit,
    // which starts panelDeaktif on them.
    allControlGroupsOut();
    resetAllVariablesForQuit();
  } else if (tournament == 1 && mission == 0) {
    engine::log().info("turnuvada cıkılamaz");
    tournamentSureQuitFlag = true;
    if (engine::GameObject* o = tournamentSurePanel.get()) {
      o->SetActive(true);
      ballgame::Fade(o, 1, 0.3f);
    }
  } else if (tournament == 0 && mission == 1) {
    engine::log().info("görevden cikilamaz");
    missionSureQuitFlag = true;
    if (engine::GameObject* o = missionSurePanel.get()) {
      o->SetActive(true);
      ballgame::Fade(o, 1, 0.3f);
    }
  }
}

// Clears the pause widgets as contiuneFunction does, but brings back neither controls nor player
// labels and leaves stoppedFlag for resetAllVariablesForQuit to clear.
void MainScript::returnMenu_inGameWidgetsOutFunction() {
  Activate(ingamePanel, true);
  engine::time().setTimeScale(_timeScale);
  ballgame::Fade("InGamePanel", 0, 0.35f);
  backButtonInFunction();
  ballgame::Slide("resumeButton", {0, 537, 0}, 0.4f, easeCurveOut);
  ballgame::Slide("rematchButton", {0, 638, 0}, 0.4f, easeCurveOut);
  ballgame::Slide("menuButton", {0, 740, 0}, 0.4f, easeCurveOut);
}

// Puts the match state back to what the menu expects: no mode chosen, no panel flagged open,
// scores and labels cleared.
void MainScript::resetAllVariablesForQuit() {
  Activate(MainMenuButtonsPanel_, true);
  if (BallMenuPort* menu = mms.get()) menu->arrowActivatorStop();
  canGoal = true;
  _1player = _2players = _penaltymode = _cpuvscpumode = cpuMode = powerUps = false;
  if (engine::GameObject* top = _Top.get())
    if (auto* b = top->GetComponent<ballStart>()) b->goalEnable = false;
  goalWidgetEnable = gameEndFlag = quitFlag = stoppedFlag = macBittimi = false;
  // These locks are opened by hand because a goal, an out or a panel may have closed them just
  // before the player left.
  canAutTrig = escCanClickable = canClickBack = true;
  redCostimizeEnable = settingsOpenFlag = false;
  clearPanelFlags();
  resetOnlineScreens();
  forgetOnlineOpponents();
  engine::Preferences& p = engine::prefs();
  // With the first three at 0, matchEnd and returnMenuinGame treat the next match as ordinary and
  // offline unless these are written again.
  for (const char* key : {"isMultiplayer_", "isThisTournamentMatch", "isThisMissionMode", "turnuvaReadymatch1Start",
                          "turnuvaReadymatch2Start"})
    p.setInt(key, 0);
  clearMatchScores();
  ballgame::SetText(engine::Find("playerinfo_Red"), "");
  ballgame::SetText(engine::Find("playerinfo_Blue"), "");
  Activate(OnlinePanel, true);
  if (powerUps_* pu = u.get()) {
    pu->fullReset();
    pu->stoppowerUpSpawn();
  }
  for (const auto& group : controlButtons)
    if (group) StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(group));
  blueAttacking = redttacking = false;
  if (Player_AI* bot = Bot()) bot->resetVariables();
}

// Uses the same panel split as the in-game rematch: 0 and 1 reopen the one-player set-up, 2 and 3
// the two-player one. Other values only clear the flag.
void MainScript::backButtonforMatchStartPanel() {
  const int panel = engine::prefs().getInt("sira_customizePanel");
  if (BallMenuPort* menu = mms.get()) {
    if (panel == 0 || panel == 1) menu->onePlayerStart();
    else if (panel == 2 || panel == 3) menu->twoPlayerStart();
  }
  matchSettingsEnable = false;
}

// quitFlag stays up for 1.4 + 2 + 2 + 1 = 6.4 seconds of waiting. When the count runs out the
// panel is hidden again; the routine itself doesn't close the program.
engine::Routine MainScript::quitFunction() {
  ballgame::Fade("quitPanel", 1, 0.3f);
  quitFlag = true;
  co_await engine::WaitForSeconds(1.4);
  ballgame::SetText(engine::Find("quittimercounter"), "2");
  co_await engine::WaitForSeconds(2);
  ballgame::SetText(engine::Find("quittimercounter"), "1");
  co_await engine::WaitForSeconds(2);
  ballgame::SetText(engine::Find("quittimercounter"), "0");
  co_await engine::WaitForSeconds(1);
  quitFlag = false;
  ballgame::Fade("quitPanel", 0, 0.35f);
  if (quitPanelObj) StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(quitPanelObj));
}

void MainScript::quitBackFunction() {
  // Without the stop, the remaining waits would go on writing the counter and would clear quitFlag
  // in the middle of a later countdown.
  StopCoroutine("quitFunction");
  ballgame::Fade("quitPanel", 0, 0.3f);
  quitFlag = false;
  engine::log().info("quit iptal edildi");
}

// Applies the stored camera choice. A value outside 0 to 2 is logged and leaves the active camera
// as it is, since switching on it would turn all three off.
void MainScript::CheckCam() {
  const int cam = engine::prefs().getInt("currentCam_");
  const engine::Ref<engine::GameObject>* cams[3] = {&cam1_, &cam2_, &cam3_};
  if (cam < 0 || cam > 2) {
    engine::log().info("MainScript: \"currentCam_\" " + std::to_string(cam) + " is not a camera; cameras unchanged");
    return;
  }
  for (int i = 0; i < 3; ++i) Activate(*cams[i], i == cam);
  // The sound sources are moved once per switch, to where the chosen camera is at that moment;
  // they aren't attached to it.
  if (engine::GameObject* sources = soundSources_.get())
    if (engine::GameObject* c = cams[cam]->get()) sources->transform()->setPosition(c->transform()->position());
}

void MainScript::ChangeCam() {
  const int cam = engine::prefs().getInt("currentCam_");
  // Checked before the step, because the modulo would hide a bad value: 7 would turn into (7 + 1)
  // % 3 = 2 and look valid.
  if (cam < 0 || cam > 2) {
    engine::log().info("MainScript: \"currentCam_\" " + std::to_string(cam) + " is not a camera; cameras unchanged");
    return;
  }
  // Steps 0 to 1, 1 to 2 and 2 back to 0. The new value must be stored before CheckCam, which
  // reads it from the preferences.
  engine::prefs().setInt("currentCam_", (cam + 1) % 3);
  CheckCam();
}

}  // namespace game
