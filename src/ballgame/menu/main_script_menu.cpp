// MainScript: the members of the ball game's menu half that its match calls: panel closing, the
// daily panel, tournament badges, the tournament ends and the mission end panels.
#include "ballgame/ads_manager.h"
#include "ballgame/ball_sounds.h"
#include "ballgame/main_script.h"
#include "ballgame/menu/ball_menu.h"
#include "ballgame/menu/menu_panels.h"
#include "ballgame/missions.h"
#include "ballgame/ui_steps.h"
#include "core/panels.h"
#include "progression/gold_animation.h"
#include "progression/level.h"
#include "platform/audio.h"
#include "platform/tween.h"
#include "platform/tween_widget.h"

namespace game {

namespace {
// Searched anew on each call and possibly null, so the callers test the result before using it.
adsManager* Ads() { return engine::FindComponent<adsManager>("PluginDeposu"); }
}  // namespace

// Lowers flags and nothing else: a panel still on screen is neither faded nor deactivated here.
void MainScript::clearPanelFlags() {
  dailyRewardOpenFlag = tournamentSureQuitFlag = missionSureQuitFlag = youcantrestartFlag = false;
  areyousureexitPanel = matchSettingsEnable = missionOpenFlag = missionSkipOpenFlag = false;
  missionSuccessfulOpenFlag = missionUnsuccessfulOpenFlag = insufficientGoldOpenFlag = false;
}

void MainScript::resetOnlineScreens() {
  multiplayerOpenFlag = joinRoomFlag = inMultiOppSearching = inBigLeaderBoardFlag = leaderBoardFullFlag = false;
  multiRematchRequestFlag = connectionErrorOpenFlag = firstconnectionErrorOpenFlag = serverErrorOccurred = false;
  netProblemDetectFlag = false;
  // These two reset to true, unlike the flags above, so they must stay out of those chains.
  multiRematchSpamFlag = mpRoomEnterSpamFlag = true;
}

// Takes the reference by value, because the coroutine needs its own copy across the wait. It is
// resolved only after the 0.3 s, so an object destroyed in the meantime is skipped. LandSlides has
// to run before the object goes inactive.
engine::Routine MainScript::panelDeaktif(engine::Ref<engine::GameObject> g) {
  co_await engine::WaitForSeconds(0.3);
  if (engine::GameObject* o = g.get()) {
    LandSlides(*o);
    o->SetActive(false);
  }
}

// The flag goes up even when the panel is missing; that case only logs an error. Both objects are
// activated before the fade starts, and the menu's dailyAc comes last, when the panel and its
// canvas are already active.
void MainScript::dailyRewPanelOpen() {
  ballgame::Fade(engine::Find("levelPanel"), 0, 0.3f);
  dailyRewardOpenFlag = true;
  for (const auto& o : {dailyRewPanel, dailyRewPanelCanvas})
    if (engine::GameObject* g = o.get()) g->SetActive(true);
  if (engine::GameObject* panel = dailyRewPanel.get()) ballgame::Fade(panel, 1, 0.3f);
  else engine::log().error("MainScript: no daily-reward panel \"dailyRewPanel\"");
  if (MainMenuScript* menu = MenuOf(*this)) menu->dailyAc();
}

void MainScript::dailyRewPanelClose() {
  dailyRewardOpenFlag = false;
  // Both objects are deactivated after 0.3 s, but only the panel fades. Its fade takes 0.2 s, so
  // it is finished 0.1 s before panelDeaktif switches the panel off.
  for (const auto& o : {dailyRewPanel, dailyRewPanelCanvas})
    if (o) StartCoroutine("panelDeaktif", o);
  if (engine::GameObject* panel = dailyRewPanel.get()) ballgame::Fade(panel, 0, 0.2f);
}

// The amount is ignored. After 1.25 s the menu is looked up by its object's name and told to close
// the daily canvas; without a menu nothing happens.
engine::Routine MainScript::gainGoldAnimDailyRew(int) {
  co_await engine::WaitForSeconds(1.25);
  if (MainMenuScript* menu = engine::FindComponent<MainMenuScript>("MainMenuButtonsPanel")) menu->closeDailyFull();
}

engine::Routine MainScript::missionAnimation() {
  engine::Preferences& p = engine::prefs();
  const int id = p.getInt("currentMissionId");
  const int page = p.getInt("currentMissionPage");
  if (Missions* m = mis.get())
    if (id >= 3 * page - 2 && id <= 3 * page)
      if (const std::string* text = m->entry(m->missionDescriptions, id, "missionDescriptions"))
        if (missionEx)
          if (engine::Transform* label = missionEx->transform()->Find("missionExLabel"))
            ballgame::SetText(label->gameObject(), *text);
  ballgame::Slide(missionEx.get(), {0, -35, 0}, 1.0f, easeCurveIn);
  // Keeps the coroutine alive for the 1.0 s the slide takes, so whoever waits on it continues once
  // the slide is due to end.
  co_await engine::WaitForSeconds(1);
}


namespace {
// The parts of one mission end panel, held as pointers to Missions members so that MovePanel and
// FillPanel serve both outcomes. The header is the exception, a name looked up in the scene. The
// second button differs by outcome: on to the missions after a success, a rematch after a failure.
struct EndPanelParts {
  const char* header;
  engine::Ref<engine::GameObject> Missions::*menu;
  engine::Ref<engine::GameObject> Missions::*second;
  engine::Ref<engine::GameObject> Missions::*tab;
  engine::Ref<engine::GameObject> Missions::*desc;
  engine::Ref<engine::GameObject> Missions::*descText;
  engine::Ref<engine::GameObject> Missions::*goldText;
  engine::Ref<engine::GameObject> Missions::*xpText;
};
constexpr EndPanelParts kSuccess{"missionSucHeader", &Missions::endMissionSucMenuButton,
                                 &Missions::endMissionSucMissionButton, &Missions::goldXpTabSuc, &Missions::misDescBGSuc,
                                 &Missions::missionDescTextSuc, &Missions::missionGoldTextSuc, &Missions::missionXpTextSuc};
constexpr EndPanelParts kFailure{"missionUnsucHeader", &Missions::endMissionUnsucMenuButton,
                                 &Missions::endMissionUnsucRematchButton, &Missions::goldXpTabUnsuc,
                                 &Missions::misDescBGUnsuc, &Missions::missionDescTextUnsuc,
                                 &Missions::missionGoldTextUnsuc, &Missions::missionXpTextUnsuc};

// Slides the parts between their shown and parked places. Only y changes: the menu button goes
// from -57 to 764 and the second button from -157 to 664, both 821 up, so the layout holds
// together. The header takes 1.0 s and the others 0.9 s. A new shown place needs its parked place
// changed with it.
void MovePanel(Missions& m, const EndPanelParts& parts, bool in, const engine::AnimationCurve& curve) {
  ballgame::Slide(parts.header, in ? engine::Vector3{0, 135, 0} : engine::Vector3{0, 667, 0}, 1.0f, curve);
  ballgame::Slide((m.*parts.menu).get(), in ? engine::Vector3{-210, -57, 0} : engine::Vector3{-210, 764, 0}, 0.9f, curve);
  ballgame::Slide((m.*parts.second).get(), in ? engine::Vector3{-210, -157, 0} : engine::Vector3{-210, 664, 0}, 0.9f, curve);
  ballgame::Slide((m.*parts.tab).get(), in ? engine::Vector3{-267, -257, 0} : engine::Vector3{-267, 564, 0}, 0.9f, curve);
  ballgame::Slide((m.*parts.desc).get(), in ? engine::Vector3{176, -157, 0} : engine::Vector3{176, 662, 0}, 0.9f, curve);
}

// Each text is written only if the mission has an entry for it; otherwise that label keeps what it
// showed before.
void FillPanel(Missions& m, const EndPanelParts& parts, int id) {
  if (const std::string* d = m.entry(m.missionDescriptions, id, "missionDescriptions"))
    ballgame::SetText((m.*parts.descText).get(), *d);
  if (const int* g = m.entry(m.missionGold, id, "missionGold"))
    ballgame::SetText((m.*parts.goldText).get(), std::to_string(*g));
  if (const float* x = m.entry(m.missionXp, id, "missionXp"))
    ballgame::SetText((m.*parts.xpText).get(), ballgame::Decimal(*x));
}
}  // namespace

void MainScript::endmissionSucPanelDownMove() {
  if (Missions* m = mis.get()) {
    MovePanel(*m, kSuccess, true, easeCurveIn);
    // The success panel describes the mission before the stored one: with currentMissionId at 5 it
    // shows mission 4. The failure panel uses the stored id itself, so it would show mission 5.
    FillPanel(*m, kSuccess, engine::prefs().getInt("currentMissionId") - 1);
  }
}
void MainScript::endmissionUnsucPanelDownMove() {
  if (Missions* m = mis.get()) {
    MovePanel(*m, kFailure, true, easeCurveIn);
    FillPanel(*m, kFailure, engine::prefs().getInt("currentMissionId"));
  }
}
void MainScript::endmissionSucPanelUpMove() {
  if (Missions* m = mis.get()) MovePanel(*m, kSuccess, false, easeCurveIn);
}
void MainScript::endmissionUnsucPanelUpMove() {
  if (Missions* m = mis.get()) MovePanel(*m, kFailure, false, easeCurveIn);
}

namespace {
// The menu button of a mission end panel: the panel out, the menu back, the match reset.
void ReturnFromMissionPanel(MainScript& ms, bool success) {
  (success ? ms.missionSuccessfulOpenFlag : ms.missionUnsuccessfulOpenFlag) = false;
  // Without a Missions component the panel reference stays null. Only the panel's own fade and
  // deactivation are then skipped; the menu still returns and the match is still reset.
  Missions* m = ms.mis.get();
  engine::Ref<engine::GameObject> panel;
  if (m) panel = success ? m->EndMissionPanelSuccessful : m->EndMissionPanelUnsuccessful;
  if (panel) {
    ms.StartCoroutine("panelDeaktif", panel);
    ballgame::Fade(panel.get(), 0, 0.7f);
  }
  // The two level bars swap: levelPanel2 fades out here while levelPanel fades in below with the
  // menu, all over 0.55 s.
  ballgame::Fade(engine::Find("levelPanel2"), 0, 0.55f);
  if (adsManager* ads = Ads()) ads->showIntAd();
  ballgame::Fade(engine::Find("MainMenuButtonsPanel"), 1, 0.55f);
  ballgame::Fade(engine::Find("levelPanel"), 1, 0.55f);
  ms.allControlGroupsOut();
  ms.resetAllVariablesForQuit();
  // Sends the parts back to their parked places, from where the next downward move brings them in
  // again.
  if (success) ms.endmissionSucPanelUpMove();
  else ms.endmissionUnsucPanelUpMove();
}
}  // namespace

void MainScript::missionSuccessfullReturnMenuPanel() { ReturnFromMissionPanel(*this, true); }
void MainScript::missionUnsuccessfullReturnMenuPanel() { ReturnFromMissionPanel(*this, false); }

// The return to the menu must come first, because it fades the menu in and resets the match; the
// missions screen then opens on top of that state.
void MainScript::EndMissionPanelSuccessfulMissionMode() {
  missionSuccessfullReturnMenuPanel();
  if (MainMenuScript* menu = MenuOf(*this)) menu->playerMissionMode();
}

void MainScript::missionUnsuccesfulRematchButtonFunction_EndGame() {
  // The panel's flag goes with it whatever the mode, so Back in the next match pauses it.
  missionUnsuccessfulOpenFlag = false;
  // Only mission mode starts a new round and restarts the mission. In another mode just the flag
  // above and the upward slide below take effect.
  if (engine::prefs().getInt("isThisMissionMode") == 1) {
    if (Missions* m = mis.get(); m && m->EndMissionPanelUnsuccessful)
      StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(m->EndMissionPanelUnsuccessful));
    ballgame::Fade(engine::Find("levelPanel2"), 0, 0.3f);
    // Requests an ad, whereas the ways back to the menu show one.
    if (adsManager* ads = Ads()) ads->requestIntAd();
    newRound();
    if (Missions* m = mis.get()) m->göreviYenidenBaslat();
  }
  endmissionUnsucPanelUpMove();
}

namespace {
// With no separate faded part the panel itself fades, and its 0.3 s equals the wait in
// panelDeaktif, so it is deactivated as the fade ends.
const ballgame::PanelRow kMissionLeave{"missionSurePanel", &MainScript::missionSurePanel, nullptr,
                                       &MainScript::missionSureQuitFlag, 0.3f};
}  // namespace

void MainScript::missionSureQuitOpen() { ballgame::OpenPanel(*this, kMissionLeave); }
void MainScript::missionSureQuitClose() { ballgame::ClosePanel(*this, kMissionLeave); }

// Leaves a running mission for the menu. The question panel is closed first, then the pause
// buttons and the mission sign slide away, the mission is told, and the menu fades in. The match
// variables are reset last, after the steps that belong to the running match.
void MainScript::missionSureQuitCloseLEAVEGAME() {
  missionSureQuitClose();
  ballgame::Fade(engine::Find("levelPanel"), 1, 0.3f);
  // The three targets, 537, 638 and 740, lie about 100 apart, so the buttons stay stacked in a
  // column while they leave.
  ballgame::Slide("resumeButton", {0, 537, 0}, 0.4f, easeCurveOut);
  ballgame::Slide("rematchButton", {0, 638, 0}, 0.4f, easeCurveOut);
  ballgame::Slide("menuButton", {0, 740, 0}, 0.4f, easeCurveOut);
  // Takes back the slide of missionAnimation, which brought the sign down to y -35.
  ballgame::Slide(missionEx.get(), {0, 250, 0}, 0.4f, easeCurveOut);
  // Called ahead of resetAllVariablesForQuit, so the mission handles the exit before the match's
  // variables are reset.
  if (Missions* m = mis.get()) m->gorevBitmedenCikildi();
  if (adsManager* ads = Ads()) ads->showIntAd();
  ballgame::Fade(engine::Find("MainMenuButtonsPanel"), 1, 0.55f);
  returnMenu_inGameWidgetsOutFunction();
  allControlGroupsOut();
  resetAllVariablesForQuit();
}

}  // namespace game
