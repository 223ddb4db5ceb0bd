// MainScript: scene start, match settings, the per-match reset, the players' reset and the kick
// cool-downs; the frame step (the Back chain and the developer keys) is the menu half's
// (menu/back_chain.cpp).
#include "ballgame/main_script.h"

#include "ballgame/ads_manager.h"
#include "ballgame/ball_start.h"
#include "ballgame/ball_table.h"
#include "ballgame/goal_script.h"
#include "ballgame/menu_port.h"
#include "ballgame/missions.h"
#include "ballgame/player_controller2.h"
#include "ballgame/power_ups.h"
#include "ballgame/ui_steps.h"
#include "progression/gold_animation.h"
#include "progression/achievements.h"
#include "progression/level.h"
#include "platform/audio.h"
#include "platform/tween_widget.h"

namespace game {

// Brings the ball game from scene load to a playable match. Awake and Start put the shared flags
// and stored mode marks into a known state, then startInit applies the saved toggles after a short
// wait. Match settings, the flag and score reset and the player placement are separate steps, so a
// new match can run them without repeating the scene set-up. Delays run as coroutines started by
// name, and flags on the component tell other code what is allowed meanwhile. Objects are looked
// up by name or tag, and most steps skip one that isn't found.
ENGINE_REGISTER_COMPONENT(MainScript);
ENGINE_REGISTER_COMPONENT(adsManager);

namespace {
// The ball game's own record of its first start: the party menu keeps "firstOpenforDailyRew" as its
// own first-run flag, so the ball game only reads that key and remembers its own first start here.
constexpr const char* kBallFirstStartKey = "ballGameFirstOpenIcinBirKezCalisanPref";

// Sets the state in both directions, so the same call silences the sources or brings them back.
// Tagged objects without an AudioSource are passed over.
void EnableTaggedSources(const char* tag, bool on) {
  for (engine::GameObject* o : engine::FindGameObjectsWithTag(tag))
    if (auto* s = o->GetComponent<engine::AudioSource>()) s->setEnabled(on);
}

// A toggle's mark shown off: alpha 0 and the local scale one larger on each axis.
void MarkOff(const char* name) {
  // The scale step adds to the current value, so this must run once per mark: a mark at (1,1,1)
  // goes to (2,2,2), and a second call would take it to (3,3,3). startInit calls it at most once
  // for each name.
  engine::GameObject* o = ballgame::Named(name);
  if (!o) return;
  // The first zero is the duration and the second the target alpha, so the mark vanishes without a
  // visible fade.
  engine::TweenAlpha::Begin(o, 0.0f, 0.0f);
  o->transform()->setLocalScale(o->transform()->localScale() + engine::Vector3{1, 1, 1});
}

// Gives null both when _Top is empty and when its object has no ballStart, so callers test the
// result before touching the ball.
ballStart* Ball(const MainScript& m) {
  engine::GameObject* top = m._Top.get();
  return top ? top->GetComponent<ballStart>() : nullptr;
}
}  // namespace

// Raises the two kick flags here because Start doesn't. A flag that began low would stay low: the
// cool-down starters act only on a raised flag, and only the routine they start raises it again.
void MainScript::Awake() {
  canClickBack = true;
  kickFlagEnable = true;
  kickFriendFlagEnable = true;
}

// Resets run first, then the saved settings are applied in startInit, and the first-start reward
// and the menu half come last. The order matters for the flags: whatever the later calls raise
// would be lost if the blanket resets followed them.
void MainScript::Start() {
  engine::Preferences& p = engine::prefs();
  // A one-time block: the key reads 0 until the first run stores 1. The red team's stored totals
  // are therefore zeroed once, and later scene starts leave them as they have grown.
  if (p.getInt("totalGoalIcinBirKezCalisanPref") == 0) {
    p.setInt("redTeamTotalScore", 0);
    p.setInt("redTeamTotalMatchCounter", 0);
    p.setInt("redTeamTournamentCounter", 0);
    p.setInt("totalGoalIcinBirKezCalisanPref", 1);
  }
  // The four lookups share one object, so they succeed or are skipped together. Without it Start
  // logs an error and carries on, leaving these references as they were; code using them must
  // allow for empty ones.
  if (engine::GameObject* depot = engine::Find("PluginDeposu")) {
    mis = depot->GetComponent<Missions>();
    achievements = depot->GetComponent<Achievements>();
    l = depot->GetComponent<Level>();
    ga = depot->GetComponent<GoldAnimation>();
  } else {
    engine::log().error("MainScript: no \"PluginDeposu\"");
  }
  gs = engine::FindComponent<goalScript>("SoccerBall");
  mms = engine::FindComponent<BallMenuPort>("MainMenuButtonsPanel");
  engine::app().setKeepScreenAwake(true);
  // No match kind is selected after a scene load. resetAllVariablesForStart leaves these mode
  // flags alone, so a kind chosen in the menu survives the reset at kick-off.
  _1player = _2players = _penaltymode = _cpuvscpumode = cpuMode = false;
  powerUps = replayMode = oneButtonMode = endlessMode = false;
  sira_Red = gameEndFlag = macBittimi = goalWidgetEnable = stoppedFlag = quitFlag = false;
  // These gates start open. escCanClickable and replayButtonOnRight default to false in the
  // header, so this assignment is what turns them on.
  canGoal = canAutTrig = canClickBack = escCanClickable = escapeButtonStatusEnabled = replayButtonOnRight = true;
  clearPanelFlags();
  // Preferences outlive the scene, unlike the fields above. A session that ended in the middle of
  // an online, tournament or mission match would otherwise leave its mark set and colour the next
  // ordinary match.
  for (const char* key : {"isMultiplayer_", "isThisTournamentMatch", "isThisMissionMode", "turnuvaReadymatch1Start",
                          "turnuvaReadymatch2Start"})
    p.setInt(key, 0);
  // The ball has its own goal gate besides canGoal. It stays shut while the menu is up, although
  // canGoal is already true, and resetAllVariablesForStart opens it for a match.
  if (ballStart* b = Ball(*this)) b->goalEnable = false;
  StartCoroutine("startInit");
  // Game time runs at 1.4 times normal speed with the header's default, unless the scene sets
  // another _timeScale.
  engine::time().setTimeScale(_timeScale);
  firstStartDaily();
  menuStart();
}

// Opens the daily reward panel on the very first start only. Both keys must be 0: if the party
// menu has already set its key, nothing opens and the ball game's own key stays unset. Once the
// panel has opened, the own key is 1 and blocks every later start.
void MainScript::firstStartDaily() {
  engine::Preferences& p = engine::prefs();
  if (p.getInt("firstOpenforDailyRew") == 0 && p.getInt(kBallFirstStartKey) == 0) {
    dailyRewardOpenFlag = true;
    dailyRewPanelOpen();
    p.setInt(kBallFirstStartKey, 1);
  }
}

// Turns the saved toggles into live state: audio sources, mode flags and the marks on the settings
// screen. The stored values don't share one meaning: for music and effects 0 means on, while for
// replays and endless mode 0 means off.
engine::Routine MainScript::startInit() {
  CheckCam();
  co_await engine::WaitForSeconds(0.1);
  tournamentCheck();
  engine::Preferences& p = engine::prefs();
  // First-start defaults must be stored before the toggles are read below, so that the first run
  // already uses them: twoButtonsToggleStatus 1 gives one-button mode, and replaysToggleStatus 0
  // gives no replays.
  if (p.getInt("firstStartStatus") == 0) {
    p.setInt("twoButtonsToggleStatus", 1);
    p.setInt("replaysToggleStatus", 0);
    p.setInt("firstStartStatus", 1);
  }
  // Non-zero means the music is muted. A missing source doesn't stop the mark from being shown
  // off, so the screen still reflects the stored choice.
  if (p.getInt("musicToggleStatus") != 0) {
    if (engine::GameObject* music = engine::Find("musicSource"))
      if (auto* s = music->GetComponent<engine::AudioSource>()) s->setEnabled(false);
    MarkOff("musicToggleSprite");
  } else if (engine::GameObject* music = engine::Find("musicSource")) {
    if (auto* s = music->GetComponent<engine::AudioSource>()) s->setEnabled(true);
  }
  // One value drives both tags, so the general effect sources and the ball's are switched
  // together. With effects on, the sources are enabled explicitly rather than left in their scene
  // state.
  const bool effectsOff = p.getInt("effectToggleStatus") != 0;
  EnableTaggedSources("effectSource", !effectsOff);
  EnableTaggedSources("effectSourceBall", !effectsOff);
  if (effectsOff) MarkOff("effectsToggleSprite");
  // Only exactly 1 turns replays on; any other stored value counts as off. The other toggles here
  // test for non-zero instead.
  if (p.getInt("replaysToggleStatus") == 1) {
    replayMode = true;
  } else {
    replayMode = false;
    MarkOff("replaysToggleSprite");
  }
  // The key is named for two buttons, yet a non-zero value selects one-button mode and shows the
  // two-buttons mark off. Keep this inversion in mind when writing the key elsewhere.
  if (p.getInt("twoButtonsToggleStatus") != 0) {
    oneButtonMode = true;
    MarkOff("twoButtonsToggleSprite");
  } else {
    oneButtonMode = false;
  }
  endlessMode = p.getInt("endlessToggleStatus") != 0;
  if (engine::GameObject* mark = ballgame::Named("endlessToggleSprite")) {
    // Sets an absolute size, 1 with full alpha when on and 2 with alpha 0 when off, so repeating
    // it gives the same picture. The off size matches what MarkOff makes of a mark at scale 1.
    const float size = endlessMode ? 1.0f : 2.0f;
    engine::tweens().scale(mark->transform(), {size, size, size}, 0.1f);
    engine::TweenAlpha::Begin(mark, 0.1f, endlessMode ? 1.0f : 0.0f);
  }
  u = engine::FindComponent<powerUps_>("SoccerBall");
  // Endless mode still has a threshold, just a distant one: 500 goals instead of 5. It is set from
  // the toggle at scene start, and the per-match reset doesn't touch it.
  goalThreshold = endlessMode ? 500 : 5;
  // Comes last, once every mark on the settings screen has been given its state. An empty
  // reference skips the step.
  if (settingsPanel) StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(settingsPanel));
}

// Reads the stored match choices into the live match. Values outside the known range are logged
// and change nothing, so the previous power-up or weather state carries over.
void MainScript::matchSettingsInitialize() {
  engine::Preferences& p = engine::prefs();
  const int power = p.getInt("powerUpStatus_");
  // The stored value is inverted: 0 switches power-ups on and 1 switches them off. A player who
  // has never chosen therefore plays with power-ups.
  if (power == 0) powerUps = true;
  else if (power == 1) powerUps = false;
  else engine::log().info("MainScript: \"powerUpStatus_\" " + std::to_string(power) + " is not 0 or 1; power-ups unchanged");
  const int weather = p.getInt("weatherStatus_");
  // Scenes may lack a rain or snow object; an empty reference is ignored rather than dereferenced.
  auto set = [](const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
  };
  // Each branch sets both objects, not just the chosen one, so going from rain (1) to snow (2)
  // also stops the rain and the two never show together through this method.
  if (weather == 0) {
    set(rainObj, false);
    set(snowObj, false);
  } else if (weather == 1) {
    set(rainObj, true);
    set(snowObj, false);
  } else if (weather == 2) {
    set(rainObj, false);
    set(snowObj, true);
  } else {
    engine::log().info("MainScript: \"weatherStatus_\" " + std::to_string(weather) + " is not 0, 1 or 2; weather unchanged");
  }
}

// Puts the flags, panels and scores back to their kick-off state, whatever the last match left
// behind. Match kind, goalThreshold, power-ups and weather are untouched, and so are the players'
// positions, which playersReset handles.
void MainScript::resetAllVariablesForStart() {
  canGoal = true;
  // Reopens the ball's own goal gate that Start closed. Without this the ball would keep
  // goalEnable false even though canGoal is true.
  if (ballStart* b = Ball(*this)) b->goalEnable = true;
  canAutTrig = true;
  // gameEndFlag is what matchOver() returns, so leaving it raised would make the new match count
  // as finished from its first frame.
  gameEndFlag = macBittimi = false;
  canClickBack = escCanClickable = true;
  stoppedFlag = quitFlag = goalWidgetEnable = false;
  clearPanelFlags();
  resetOnlineScreens();
  if (MainMenuButtonsPanel_) StartCoroutine("panelDeaktif2", engine::Ref<engine::GameObject>(MainMenuButtonsPanel_));
  clearMatchScores();
  ballgame::Fade(engine::Find("playerinfo_Blue"), 1, 0.05f);
  ballgame::Fade(engine::Find("playerinfo_Red"), 1, 0.05f);
  // The two flags are set as a pair and stay opposite: blue begins as the attacking side in each
  // new match.
  blueAttacking = true;
  redttacking = false;
}

// Clears the numbers and their labels together, so the screen can't keep an old score. The streak
// names and last scorer go too; otherwise a goal streak could run on from the previous match.
void MainScript::clearMatchScores() {
  if (powerUps_* pu = u.get()) pu->lastHit.clear();
  blueTeamScore = redTeamScore = ownRedTeamScore = ownBlueTeamScore = 0;
  lastGoalTeamName.clear();
  consecutive2GoalsTeam.clear();
  consecutive3GoalsTeam.clear();
  consecutive4GoalsTeam.clear();
  consecutive5GoalsTeam.clear();
  // The ball script keeps its own per-match counters, so they have to be zeroed here along with
  // the controller's scores.
  if (goalScript* g = gs.get()) {
    g->sayac = 0;
    g->yereDegdimi = false;
  }
  showScore(blueScoreStatusLabel, 0);
  showScore(redScoreStatusLabel, 0);
}

// Writes the same score to each label in the list, since a side's score can be shown in several
// places.
void MainScript::showScore(const std::vector<engine::Ref<engine::GameObject>>& labels, int score) {
  for (const auto& label : labels) ballgame::SetText(label.get(), std::to_string(score));
}

// Forgets the last touch at once, before the routine moves the players, so a touch from the
// previous round isn't credited in the next one.
void MainScript::playersReset() {
  if (powerUps_* pu = u.get()) pu->lastHit.clear();
  StartCoroutine("playersResetNum");
}

engine::Routine MainScript::playersResetNum() {
  // Red stands on positive z and blue on negative z, mirrored about the centre: player 2 of each
  // side 3 units out, player 1 at 7.36. All share x 0 and height 0.36.
  static const struct {
    const char* name;
    engine::Vector3 at;
  } kPlaces[] = {{"RedPlayer2", {0, 0.36f, 3}}, {"RedPlayer1", {0, 0.36f, 7.36f}},
                 {"BluePlayer2", {0, 0.36f, -3}}, {"BluePlayer1", {0, 0.36f, -7.36f}}};
  // All four players have their physics values reset before the second loop moves the first of
  // them. The loops look players up separately, so one without a PlayerController2 is still put in
  // its place.
  for (const auto& place : kPlaces)
    if (auto* pc = engine::FindComponent<PlayerController2>(place.name)) pc->resetPlayerPhysicsValues();
  for (const auto& place : kPlaces)
    if (engine::GameObject* o = ballgame::Named(place.name)) o->transform()->setPosition(place.at);
  co_await engine::WaitForEndOfFrame();
}

// A call during the cool-down is dropped and doesn't extend it. With kicks at 0 and 0.5 seconds,
// the second starts nothing and the flag is raised again at 0.75.
void MainScript::kickFlagFuncChanger() {
  if (kickFlagEnable) StartCoroutine("kickFlagNumChanger");
}
// Works like the opponent cool-down but on its own flag, so a kick between team-mates doesn't
// block one against an opponent.
void MainScript::kickFriendFlagFuncChanger() {
  if (kickFriendFlagEnable) StartCoroutine("kickFriendNumChanger");
}
// Lowers the flag before the wait, which is what keeps the starter from launching a second routine
// while this one runs. Overlapping routines would let the earlier one raise the flag too soon.
engine::Routine MainScript::kickFlagNumChanger() {
  kickFlagEnable = false;
  co_await engine::WaitForSeconds(0.75);
  kickFlagEnable = true;
}
engine::Routine MainScript::kickFriendNumChanger() {
  kickFriendFlagEnable = false;
  co_await engine::WaitForSeconds(0.75);
  kickFriendFlagEnable = true;
}

void MainScript::topAktifles() { StartCoroutine("topAktiflesNum"); }
void MainScript::topPasifles() { StartCoroutine("topPasiflesNum"); }
engine::Routine MainScript::topAktiflesNum() { co_await engine::WaitForSeconds(0.5); }
engine::Routine MainScript::topPasiflesNum() { co_await engine::WaitForSeconds(0.5); }

void MainScript::Update() { menuFrameStep(); }

void MainScript::LateUpdate() {}

// Pairs name strings with members. Routines started by string in this class, such as "startInit"
// and "playersResetNum", are listed here as methods, so renaming one means changing both the entry
// and the StartCoroutine call.
void MainScript::Describe(engine::Describer<MainScript>& d) {
  using M = MainScript;
  d.field("gs", &M::gs)
      .field("mis", &M::mis)
      .field("achievements", &M::achievements)
      .field("mms", &M::mms)
      .field("l", &M::l)
      .field("ga", &M::ga)
      .field("goldBarAnimsBaslangic", &M::goldBarAnimsBaslangic)
      .field("goldBarAnimsBitis", &M::goldBarAnimsBitis)
      .field("missionEx", &M::missionEx)
      .field("_timeScale", &M::_timeScale)
      .field("blueTeamScore", &M::blueTeamScore)
      .field("redTeamScore", &M::redTeamScore)
      .field("goalThreshold", &M::goalThreshold)
      .field("blueAttacking", &M::blueAttacking)
      .field("redttacking", &M::redttacking)
      .field("_1player", &M::_1player)
      .field("_2players", &M::_2players)
      .field("_penaltymode", &M::_penaltymode)
      .field("_cpuvscpumode", &M::_cpuvscpumode)
      .field("replayMode", &M::replayMode)
      .field("oneButtonMode", &M::oneButtonMode)
      .field("endlessMode", &M::endlessMode)
      .field("canGoal", &M::canGoal)
      .field("canAutTrig", &M::canAutTrig)
      .field("gameEndFlag", &M::gameEndFlag)
      .field("cpuMode", &M::cpuMode)
      .field("macBittimi", &M::macBittimi)
      .field("escCanClickable", &M::escCanClickable)
      .field("escapeButtonStatusEnabled", &M::escapeButtonStatusEnabled)
      .field("kickFlagEnable", &M::kickFlagEnable)
      .field("kickFriendFlagEnable", &M::kickFriendFlagEnable)
      .field("replayButtonOnRight", &M::replayButtonOnRight)
      .field("stoppedFlag", &M::stoppedFlag)
      .field("quitFlag", &M::quitFlag)
      .field("goalWidgetEnable", &M::goalWidgetEnable)
      .field("powerUps", &M::powerUps)
      .field("canClickBack", &M::canClickBack)
      .field("sira_Red", &M::sira_Red)
      .field("ownRedTeamScore", &M::ownRedTeamScore)
      .field("ownBlueTeamScore", &M::ownBlueTeamScore)
      .field("lastGoalTeamName", &M::lastGoalTeamName)
      .field("consecutive2GoalsTeam", &M::consecutive2GoalsTeam)
      .field("consecutive3GoalsTeam", &M::consecutive3GoalsTeam)
      .field("consecutive4GoalsTeam", &M::consecutive4GoalsTeam)
      .field("consecutive5GoalsTeam", &M::consecutive5GoalsTeam)
      .field("golTextEndGame", &M::golTextEndGame)
      .field("xpTextEndGame", &M::xpTextEndGame)
      .field("_Top", &M::_Top)
      .field("settingsPanel", &M::settingsPanel)
      .field("endgamePanel", &M::endgamePanel)
      .field("ingamePanel", &M::ingamePanel)
      .field("GoalPanelObj", &M::GoalPanelObj)
      .field("AutPanelObj", &M::AutPanelObj)
      .field("quitPanelObj", &M::quitPanelObj)
      .field("areyousureexitPanelObj", &M::areyousureexitPanelObj)
      .field("tournamentSurePanel", &M::tournamentSurePanel)
      .field("missionSurePanel", &M::missionSurePanel)
      .field("youcantrestartPanel", &M::youcantrestartPanel)
      .field("OnlinePanel", &M::OnlinePanel)
      .field("MainMenuButtonsPanel_", &M::MainMenuButtonsPanel_)
      .field("cam1_", &M::cam1_)
      .field("cam2_", &M::cam2_)
      .field("cam3_", &M::cam3_)
      .field("soundSources_", &M::soundSources_)
      .field("replayPanel", &M::replayPanel)
      .field("rainObj", &M::rainObj)
      .field("snowObj", &M::snowObj)
      .field("hitSmokeObj", &M::hitSmokeObj)
      .field("takenObj", &M::takenObj)
      .field("backButtons", &M::backButtons)
      .field("blueScoreStatusLabel", &M::blueScoreStatusLabel)
      .field("redScoreStatusLabel", &M::redScoreStatusLabel)
      .field("controlButtons", &M::controlButtons)
      .field("easeCurveIn", &M::easeCurveIn)
      .field("easeCurveOut", &M::easeCurveOut)
      .field("u", &M::u)
      .field("dailyRewardOpenFlag", &M::dailyRewardOpenFlag)
      .field("tournamentSureQuitFlag", &M::tournamentSureQuitFlag)
      .field("missionSureQuitFlag", &M::missionSureQuitFlag)
      .field("youcantrestartFlag", &M::youcantrestartFlag)
      .field("areyousureexitPanel", &M::areyousureexitPanel)
      .field("matchSettingsEnable", &M::matchSettingsEnable)
      .field("missionOpenFlag", &M::missionOpenFlag)
      .field("missionSkipOpenFlag", &M::missionSkipOpenFlag)
      .field("missionSuccessfulOpenFlag", &M::missionSuccessfulOpenFlag)
      .field("missionUnsuccessfulOpenFlag", &M::missionUnsuccessfulOpenFlag)
      .field("insufficientGoldOpenFlag", &M::insufficientGoldOpenFlag)
      .field("arrowIcons", &M::arrowIcons)
      .method("startInit", &M::startInit)
      .method("matchSettingsInitialize", &M::matchSettingsInitialize)
      .method("resetAllVariablesForStart", &M::resetAllVariablesForStart)
      .method("playersReset", &M::playersReset)
      .method("playersResetNum", &M::playersResetNum)
      .method("kickFlagFuncChanger", &M::kickFlagFuncChanger)
      .method("kickFriendFlagFuncChanger", &M::kickFriendFlagFuncChanger)
      .method("kickFlagNumChanger", &M::kickFlagNumChanger)
      .method("kickFriendNumChanger", &M::kickFriendNumChanger)
      .method("escapeButtonStatusEnable", &M::escapeButtonStatusEnable)
      .method("escapeButtonStatusDisable", &M::escapeButtonStatusDisable)
      .method("topAktifles", &M::topAktifles)
      .method("topPasifles", &M::topPasifles)
      .method("topAktiflesNum", &M::topAktiflesNum)
      .method("topPasiflesNum", &M::topPasiflesNum)
      .method("Kale_InFunction", &M::Kale_InFunction)
      .method("Kale_OutFunction", &M::Kale_OutFunction)
      .method("playersOut", &M::playersOut)
      .method("watchGoal", &M::watchGoal)
      .method("redGoal_InFunction", &M::redGoal_InFunction)
      .method("blueGoal_InFunction", &M::blueGoal_InFunction)
      .method("redAut_InFunction", &M::redAut_InFunction)
      .method("blueAut_InFunction", &M::blueAut_InFunction)
      .method("goalFlagChangerTrigger", &M::goalFlagChangerTrigger)
      .method("autFlagChangerTrigger", &M::autFlagChangerTrigger)
      .method("goalFlagChanger", &M::goalFlagChanger)
      .method("autFlagChanger", &M::autFlagChanger)
      .method("nextRoundforRed", &M::nextRoundforRed)
      .method("nextRoundforBlue", &M::nextRoundforBlue)
      .method("topResetforRed", &M::topResetforRed)
      .method("topResetforBlue", &M::topResetforBlue)
      .method("redWins_InFunction", &M::redWins_InFunction)
      .method("blueWins_InFunction", &M::blueWins_InFunction)
      .method("whoWins_OutFunction", &M::whoWins_OutFunction)
      .method("gameAndAdsinComing", &M::gameAndAdsinComing)
      .method("gameAndAdsinComingEndless", &M::gameAndAdsinComingEndless)
      .method("fakeBotJumperAfterSingle", &M::fakeBotJumperAfterSingle)
      .method("fakeBotJumperAfterSingleNum", &M::fakeBotJumperAfterSingleNum)
      .method("newRound", &M::newRound)
      .method("stopFunction", &M::stopFunction)
      .method("contiuneFunction", &M::contiuneFunction)
      .method("rematchButtonFunction_InGame", &M::rematchButtonFunction_InGame)
      .method("rematchButtonFunction_EndGame", &M::rematchButtonFunction_EndGame)
      .method("whoWins_OutFunctionforRematch", &M::whoWins_OutFunctionforRematch)
      .method("returnMenuinGame", &M::returnMenuinGame)
      .method("returnMenu_inGameWidgetsOutFunction", &M::returnMenu_inGameWidgetsOutFunction)
      .method("resetAllVariablesForQuit", &M::resetAllVariablesForQuit)
      .method("backButtonforMatchStartPanel", &M::backButtonforMatchStartPanel)
      .method("backButtonOutFunction", &M::backButtonOutFunction)
      .method("backButtonInFunction", &M::backButtonInFunction)
      .method("oneplayer_onebuttonIn", &M::oneplayer_onebuttonIn)
      .method("twoplayers_onebuttonIn", &M::twoplayers_onebuttonIn)
      .method("oneplayer_twobuttonsIn", &M::oneplayer_twobuttonsIn)
      .method("twoplayers_twobuttonsIn", &M::twoplayers_twobuttonsIn)
      .method("penaltyMode_oneButtonIn", &M::penaltyMode_oneButtonIn)
      .method("cpuvscpuIn", &M::cpuvscpuIn)
      .method("oneplayer_onebuttonOut", &M::oneplayer_onebuttonOut)
      .method("twoplayers_onebuttonOut", &M::twoplayers_onebuttonOut)
      .method("oneplayer_twobuttonsOut", &M::oneplayer_twobuttonsOut)
      .method("twoplayers_twobuttonsOut", &M::twoplayers_twobuttonsOut)
      .method("penaltyMode_oneButtonOut", &M::penaltyMode_oneButtonOut)
      .method("cpuvscpuOut", &M::cpuvscpuOut)
      .method("multiplayer_red_onebuttonIn", &M::multiplayer_red_onebuttonIn)
      .method("multiplayer_red_twobuttonsIn", &M::multiplayer_red_twobuttonsIn)
      .method("multiplayer_blue_onebuttonIn", &M::multiplayer_blue_onebuttonIn)
      .method("multiplayer_blue_twobuttonsIn", &M::multiplayer_blue_twobuttonsIn)
      .method("multiplayer_red_onebuttonOut", &M::multiplayer_red_onebuttonOut)
      .method("multiplayer_red_twobuttonsOut", &M::multiplayer_red_twobuttonsOut)
      .method("multiplayer_blue_onebuttonOut", &M::multiplayer_blue_onebuttonOut)
      .method("multiplayer_blue_twobuttonsOut", &M::multiplayer_blue_twobuttonsOut)
      .method("quitFunction", &M::quitFunction)
      .method("quitBackFunction", &M::quitBackFunction)
      .method("CheckCam", &M::CheckCam)
      .method("ChangeCam", &M::ChangeCam)
      .method("panelDeaktif", &M::panelDeaktif)
      .method("dailyRewPanelOpen", &M::dailyRewPanelOpen)
      .method("tournamentCheck", &M::tournamentCheck)
      .method("missionAnimation", &M::missionAnimation)
      .method("MultiEnds_InFunction", &M::MultiEnds_InFunction)
      .method("blueWinsTournament_InFunction", &M::blueWinsTournament_InFunction)
      .method("redWinsTournament_InFunction", &M::redWinsTournament_InFunction)
      .method("insuffGoldOpen", &M::insuffGoldOpen)
      .method("endmissionSucPanelDownMove", &M::endmissionSucPanelDownMove)
      .method("endmissionUnsucPanelDownMove", &M::endmissionUnsucPanelDownMove)
      .method("endmissionSucPanelUpMove", &M::endmissionSucPanelUpMove)
      .method("endmissionUnsucPanelUpMove", &M::endmissionUnsucPanelUpMove)
      .method("missionSuccessfullReturnMenuPanel", &M::missionSuccessfullReturnMenuPanel)
      .method("missionUnsuccessfullReturnMenuPanel", &M::missionUnsuccessfullReturnMenuPanel)
      .method("EndMissionPanelSuccessfulMissionMode", &M::EndMissionPanelSuccessfulMissionMode)
      .method("missionUnsuccesfulRematchButtonFunction_EndGame", &M::missionUnsuccesfulRematchButtonFunction_EndGame)
      .method("missionSureQuitCloseLEAVEGAME", &M::missionSureQuitCloseLEAVEGAME)
      .method("effectToggleFunction", &M::effectToggleFunction);
  // The menu half adds its own entries to the same describer. A name started by string but not
  // listed above, such as "panelDeaktif2", has to be sought there.
  DescribeMenuHalf(d);
}

}  // namespace game
