#include "ballgame/menu/ball_menu.h"

#include "ballgame/fps_display.h"
#include "ballgame/main_script.h"
#include "ballgame/missions.h"
#include "ballgame/player_button_controls.h"
#include "ballgame/ui_steps.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainMenuScript);
ENGINE_REGISTER_COMPONENT(adsManager);


void MainMenuScript::Start() {
  if (!m) m = engine::FindComponent<MainScript>("MainObj");
}

void MainMenuScript::releaseKicks() {
  if (auto* b = engine::FindComponent<PlayerButtonControls>("ControlButtonsPanel")) {
    b->twoplayersRed_onebuttonmodeKickRelease();
    b->twoplayersBlue_onebuttonmodeKickRelease();
  }
}

void MainMenuScript::kickOff(int group) {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  if (group >= 0) ms.controlGroup(group, true);
  ballgame::Fade(engine::Find("MainMenuButtonsPanel"), 0, 0.3f);
  ms.topAktifles();
  ms.newRound();
  ms.Kale_InFunction();
}

void MainMenuScript::onePlayergo() {
  FPSDisplay* cam = engine::FindComponent<FPSDisplay>("Main Camera");
  if (cam && cam->enabled()) {
    MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
    const engine::Preferences& p = engine::prefs();
    const bool online = p.getInt("isMultiplayer_") == 1;
    const int side = p.getInt("currentSide");
    if (online && side != 0 && side != 1) {
      engine::log().error("MainMenuScript: \"currentSide\" " + std::to_string(side) +
                          " is not a side; the online match does not start");
    } else {
      ms._1player = true;
      ms._2players = ms._penaltymode = false;
      if (online) {
        ms.controlGroup(side == 1 ? 7 : 5, true);
        ms.controlGroup(side == 1 ? 8 : 6, true);
        kickOff(-1);
      } else {
        kickOff(ms.oneButtonMode ? 0 : 2);
      }
      ms.cpuMode = true;
    }
  }
  releaseKicks();
}

void MainMenuScript::twoPlayersgo() {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  if (ms._cpuvscpumode) {
    cpuvscpuPlayersgo();
    return;
  }
  ms._2players = true;
  ms._1player = ms._penaltymode = false;
  kickOff(ms.oneButtonMode ? 1 : 3);
  releaseKicks();
}

void MainMenuScript::cpuvscpuPlayersgo() {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  ms._cpuvscpumode = ms.cpuMode = true;
  ms._1player = ms._2players = ms._penaltymode = false;
  kickOff(9);
  releaseKicks();
}

void MainMenuScript::penaltyMode() {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  ms._penaltymode = true;
  ms._1player = ms._2players = false;
  ms.controlGroup(4, true);
}

void MainMenuScript::StartAfterMatchSettings() {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  if (!startMatchButtonSpamFlag || !ms.matchSettingsEnable) return;
  ms.matchSettingsInitialize();
  engine::Preferences& p = engine::prefs();
  const int panel = p.getInt("sira_customizePanel");
  if (panel == 0 || panel == 1) onePlayergo();
  else if (panel == 2 || panel == 3) twoPlayersgo();
  else engine::log().error("MainMenuScript: \"sira_customizePanel\" " + std::to_string(panel) + " is not a set-up screen");
  if (p.getInt("isMultiplayer_") != 0) return;
  if (ms._cpuvscpumode) {
    ballgame::SetText(engine::Find("playerinfo_Red"), "CPU");
    ballgame::SetText(engine::Find("playerinfo_Blue"), "CPU");
  } else if (ms._1player) {
    const std::string nick = p.getString("myUserNickName");
    ballgame::SetText(engine::Find("playerinfo_Red"), "CPU");
    ballgame::SetText(engine::Find("playerinfo_Blue"), nick.empty() ? "YOU" : nick);
    arrowActivatorTrig(1);
  } else if (ms._2players) {
    ballgame::SetText(engine::Find("playerinfo_Red"), "");
    ballgame::SetText(engine::Find("playerinfo_Blue"), "");
    arrowActivatorTrig(2);
  }
  if (p.getInt("isThisMissionMode") == 1)
    if (Missions* mis = ms.mis.get()) mis->GorevBaslat(p.getInt("currentMissionId"));
}

void MainMenuScript::onePlayerStart() {
  engine::prefs().setInt("sira_customizePanel", 0);
  if (MainScript* ms = m.get()) ms->matchSettingsEnable = true;
}

void MainMenuScript::twoPlayerStart() {
  engine::prefs().setInt("sira_customizePanel", 2);
  if (MainScript* ms = m.get()) ms->matchSettingsEnable = true;
}

void MainMenuScript::arrowActivatorTrig(int team) {
  StopCoroutine("arrowActivatorNum");
  StartCoroutine("arrowActivatorNum", team);
}

void MainMenuScript::arrowActivatorStop() {
  StopCoroutine("arrowActivatorNum");
  if (MainScript* ms = m.get())
    for (auto& icon : ms->arrowIcons)
      if (engine::GameObject* o = icon.get()) o->SetActive(false);
}

engine::Routine MainMenuScript::arrowActivatorNum(int team) {
  MainScript* ms = m.get();
  if (!ms) co_return;
  for (std::size_t i = 0; i < ms->arrowIcons.size() && i < 4; ++i) {
    const bool on = team == 2 || (team == 0 && i < 2) || (team == 1 && i >= 2);
    if (engine::GameObject* o = ms->arrowIcons[i].get()) o->SetActive(on);
  }
  co_await engine::WaitForSeconds(5.25);
  if (MainScript* again = m.get())
    for (auto& icon : again->arrowIcons)
      if (engine::GameObject* o = icon.get()) o->SetActive(false);
}

void MainMenuScript::playerMissionMode() {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  ms.endlessMode = false;
  ballgame::Fade(engine::Find("levelPanel"), 0, 0.1f);
  ballgame::Fade(engine::Find("missionPanel"), 1, 0.1f);
  ms.missionOpenFlag = true;
  if (Missions* mis = ms.mis.get()) {
    const int page = engine::prefs().getInt("currentMissionPage");
    if (page == 1)
      if (engine::GameObject* o = mis->leftArrow.get()) o->SetActive(false);
    if (page == mis->missionRange)
      if (engine::GameObject* o = mis->rightArrow.get()) o->SetActive(false);
    mis->MissionScreenUpdate();
  }
}

void MainMenuScript::closeMissionModeScreen() {
  ballgame::Fade(engine::Find("missionPanel"), 0, 0.1f);
  if (MainScript* ms = m.get()) ms->missionOpenFlag = false;
  ballgame::Fade(engine::Find("levelPanel"), 1, 0.1f);
}

void MainMenuScript::dailyAc() { engine::log().info("daily reward panel open"); }

void MainMenuScript::Describe(engine::Describer<MainMenuScript>& d) {
  using M = MainMenuScript;
  d.field("m", &M::m)
      .field("startMatchButtonSpamFlag", &M::startMatchButtonSpamFlag)
      .method("onePlayergo", &M::onePlayergo)
      .method("twoPlayersgo", &M::twoPlayersgo)
      .method("cpuvscpuPlayersgo", &M::cpuvscpuPlayersgo)
      .method("penaltyMode", &M::penaltyMode)
      .method("StartAfterMatchSettings", &M::StartAfterMatchSettings)
      .method("onePlayerStart", &M::onePlayerStart)
      .method("twoPlayerStart", &M::twoPlayerStart)
      .method("arrowActivatorTrig", &M::arrowActivatorTrig)
      .method("arrowActivatorStop", &M::arrowActivatorStop)
      .method("arrowActivatorNum", &M::arrowActivatorNum)
      .method("playerMissionMode", &M::playerMissionMode)
      .method("closeMissionModeScreen", &M::closeMissionModeScreen)
      .method("dailyAc", &M::dailyAc);
}

}  // namespace game
