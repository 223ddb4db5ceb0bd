// MainScript's notices and online screens: one table of panels over the shared open/close, and
// the few steps some of them add (parking the menu figures, the online test, the scene reload).
#include <array>

#include "ballgame/menu/menu_panels.h"
#include "ballgame/ui_steps.h"
#include "cosmetics/customization.h"
#include "progression/achievements.h"
#include "platform/scene_manager.h"

namespace game {

namespace {
using ballgame::PanelRow;
using MS = MainScript;

// The values index the table in Screens(), so both must keep the same order. kScreenCount stays
// last because it sizes the table: kInGold is 13, which makes 14 rows. A forgotten row would still
// compile and leave null member pointers at the end.
enum Screen {
  kInsuffGold, kInsuffGoldForm, kYouCantRestart, kAmateurNeed, kSeniorNeed, kFirstRegister, kClickLevel,
  kAreYouSureExit, kOnlineMenu, kStartMatch, kBigLeaderBoard, kConnectionError, kFirstConnectionError, kInGold,
  kScreenCount
};

const std::array<PanelRow, kScreenCount>& Screens() {
  // Built on the first call and shared afterwards. The start-match and leader-board rows name the
  // same panel object and differ only in their flag, so closing either one deactivates the object
  // for both.
  static const std::array<PanelRow, kScreenCount> rows{{
      {"insuffPanel", &MS::insuffPanel, nullptr, &MS::insufficientGoldOpenFlag, 0.3f},
      {"insuffGoldinFormPanel", &MS::insuffGoldinFormPanel, nullptr, &MS::insufficientGoldFormOpenFlag, 0.3f},
      {"youcantrestartPanel", &MS::youcantrestartPanel, nullptr, &MS::youcantrestartFlag, 0.3f},
      {"needAmateurPanel", &MS::needAmateurPanel, nullptr, &MS::inNeedCompleteAmateur, 0.3f},
      {"needSeniorPanel", &MS::needSeniorPanel, nullptr, &MS::inNeedCompleteSenior, 0.3f},
      {"firstRegisterScreenPanel", &MS::firstRegisterScreenPanel, nullptr, &MS::firstRegistertoMultiplayer, 0.3f},
      {"clickLevelPanel", &MS::clickLevelPanel, nullptr, &MS::clickLevelPanelFlag, 0.3f},
      {"areyousureexitPanelObj", &MS::areyousureexitPanelObj, "areyousureexit", &MS::areyousureexitPanel, 0.3f},
      {"MuliplayerMenuPanel", &MS::MuliplayerMenuPanel, "MultiplayerPanel", &MS::multiplayerOpenFlag, 0.3f},
      {"startingMultiplayerMatchObj", &MS::startingMultiplayerMatchObj, "startingMultiplayerMatch",
       &MS::inMultiOppSearching, 0.3f},
      {"startingMultiplayerMatchObj", &MS::startingMultiplayerMatchObj, "startingMultiplayerMatch",
       &MS::inBigLeaderBoardFlag, 0.3f},
      {"networkErrorPanelObj", &MS::networkErrorPanelObj, "networkErrorPanel", &MS::connectionErrorOpenFlag, 0.3f},
      {"firstnetworkErrorPanelObj", &MS::firstnetworkErrorPanelObj, "firstnetworkErrorPanel",
       &MS::firstconnectionErrorOpenFlag, 0.3f},
      {"clickGoldPanel", &MS::clickGoldPanel, nullptr, &MS::inClickGoldOpenFlag, 0.3f},
  }};
  return rows;
}

void Open(MS& ms, Screen s) { ballgame::OpenPanel(ms, Screens()[s]); }
void Close(MS& ms, Screen s) { ballgame::ClosePanel(ms, Screens()[s]); }

// A screen that needs the server opens the connection error panel instead while offline.
void OpenOnline(MS& ms, Screen s) {
  // Offline, the flag of the requested screen stays as it was and connectionErrorOpenFlag is
  // raised instead.
  if (ballgame::Online()) Open(ms, s);
  else Open(ms, kConnectionError);
}

// May be null; callers check before reading the picker's models or places.
Customization* Picker() { return engine::FindComponent<Customization>("MainObj"); }

// The menu figures that a covering panel parks out of sight, with the index of their place in
// `Customization.startDummyPositions`.
std::vector<std::pair<engine::GameObject*, std::size_t>> MenuFigures(MS& ms) {
  // Each figure travels with its original index, so an empty slot shifts nothing: if model 1 is
  // missing, models 2 and 3 still map to places 2 and 3.
  std::vector<std::pair<engine::GameObject*, std::size_t>> out;
  if (Customization* c = Picker())
    for (std::size_t k = 0; k < c->previewModels.size(); ++k)
      if (engine::GameObject* o = c->previewModels[k].get()) out.push_back({o, k});
  // The end screen's figures are numbered from 4, after the picker's four, so the first of them
  // has place 4 and the second place 5.
  for (std::size_t i = 0; i < ms.dummiesForMPEnd.size(); ++i)
    if (engine::GameObject* o = ms.dummiesForMPEnd[i].get()) out.push_back({o, 4 + i});
  return out;
}
}  // namespace

}  // namespace game

namespace game::ballgame {
// Places come from stored lists and not from where a figure stands now, so parking twice in a row
// loses nothing. The picker's list is tried first. If it holds four positions, place 5 falls
// through to entry 5 - 4 = 1 of dummiesForMPEndPlaces. A figure with no place in either list is
// logged and left where it is.
void ParkMenuFigures(MainScript& ms, bool away) {
  Customization* c = Picker();
  for (auto [figure, place] : MenuFigures(ms)) {
    if (away) {
      figure->transform()->setPosition({1000, 1000, 1000});
    } else if (c && place < c->startDummyPositions.size()) {
      figure->transform()->setPosition(c->startDummyPositions[place]);
    } else if (place >= 4 && place - 4 < ms.dummiesForMPEndPlaces.size()) {
      figure->transform()->setPosition(ms.dummiesForMPEndPlaces[place - 4]);
    } else {
      engine::log().error("ball game: no stored place " + std::to_string(place) + " for the figure \"" +
                          figure->name() + "\"; it stays parked");
    }
  }
}
}  // namespace game::ballgame

namespace game {
using ballgame::ParkMenuFigures;

void MainScript::insuffGoldOpen() { Open(*this, kInsuffGold); }
void MainScript::insuffGoldClose() { Close(*this, kInsuffGold); }
void MainScript::insuffGold_formOpen() {
  Open(*this, kInsuffGoldForm);
  // Needs the matching close: the figures stay parked until ParkMenuFigures is called with false.
  ParkMenuFigures(*this, true);
}
void MainScript::insuffGold_formClose() {
  Close(*this, kInsuffGoldForm);
  ParkMenuFigures(*this, false);
}
void MainScript::youCantRestartOpen() { Open(*this, kYouCantRestart); }
void MainScript::youCantRestartClose() { Close(*this, kYouCantRestart); }
void MainScript::amateurNeedOpen() { Open(*this, kAmateurNeed); }
void MainScript::amateurNeedClose() { Close(*this, kAmateurNeed); }
void MainScript::seniorNeedOpen() { Open(*this, kSeniorNeed); }
void MainScript::seniorNeedClose() { Close(*this, kSeniorNeed); }
void MainScript::firstRegisterOpen() { Open(*this, kFirstRegister); }
void MainScript::firstRegisterClose() {
  Close(*this, kFirstRegister);
  // Raised on closing only; the opening call above leaves this flag alone.
  escCanClickable = true;
}
void MainScript::clickLevelPanelOpen() { Open(*this, kClickLevel); }
void MainScript::clickLevelPanelClose() { Close(*this, kClickLevel); }
void MainScript::areyousureexitButtonIn() { Open(*this, kAreYouSureExit); }
void MainScript::areyousureexitButtonOut() { Close(*this, kAreYouSureExit); }
void MainScript::inGoldPanelOpen() {
  Open(*this, kInGold);
  ParkMenuFigures(*this, true);
}
// Opens the gold panel from the cups screen, hiding the podium and the cups. The flag raised at
// the end tells inGoldPanelClose to take the cups' way back, which shows them again. Without an
// Achievements component the gold panel still opens.
void MainScript::cupsInGoldPanelOpen() {
  Achievements* a = achievements.get();
  if (a && a->Podium_Big) a->Podium_Big->SetActive(false);
  inGoldPanelOpen();
  if (a)
    for (const auto& cup : a->kupalarDizisi)
      if (engine::GameObject* o = cup.get()) o->SetActive(false);
  cupsGoldOpenFlag = true;
}
void MainScript::missionInGoldPanelOpen() {
  inGoldPanelOpen();
  // Marks the missions screen as the origin, so inGoldPanelClose picks the matching exit.
  missionGoldOpenFlag = true;
}
namespace {
// The body the gold panel's three exits share.
void CloseGold(MainScript& ms) {
  // Uses Close directly, not inGoldPanelClose: the origin flags are still up at this point, so
  // that call would lead back here without end.
  Close(ms, kInGold);
  ParkMenuFigures(ms, false);
}
}  // namespace
// Chooses the exit from the origin flag, so a caller need not know which screen opened the gold
// panel. The cups' flag is tested first and wins if both are up.
void MainScript::inGoldPanelClose() {
  if (cupsGoldOpenFlag) cupsInGoldPanelClose();
  else if (missionGoldOpenFlag) missionInGoldPanelClose();
  else CloseGold(*this);
}
void MainScript::cupsInGoldPanelClose() {
  CloseGold(*this);
  if (Achievements* a = achievements.get()) {
    // The cups were switched off one by one on opening; bringing them back is left to
    // Achievements, and the podium is reactivated separately.
    a->sayfayaGoreAktifPasif();
    if (a->Podium_Big) a->Podium_Big->SetActive(true);
  }
  cupsGoldOpenFlag = false;
}
void MainScript::missionInGoldPanelClose() {
  CloseGold(*this);
  missionGoldOpenFlag = false;
}
// Ignores the amount and finishes after one frame, without moving or paying anything.
engine::Routine MainScript::gainGoldAnimTournament(int) { co_await engine::NextFrame(); }

// Only waits 4.3 s; unlike panelDeaktif it leaves the object it is given untouched.
engine::Routine MainScript::panelDeaktif2(engine::Ref<engine::GameObject>) { co_await engine::WaitForSeconds(4.3); }

// Slides the heading and the three buttons upwards together. The buttons' targets, 803, 703 and
// 603, are 100 apart, which keeps their spacing.
void MainScript::faceShare() {
  ballgame::Slide("successful", {0, 700, 0}, 1.0f, easeCurveIn);
  ballgame::Slide("endMissionSucMenuButton", {-211, 803, 0}, 0.9f, easeCurveIn);
  ballgame::Slide("endMissionSucMissionButton", {-211, 603, 0}, 0.9f, easeCurveIn);
  ballgame::Slide("endMissionSucfbShareButton", {-211, 703, 0}, 0.9f, easeCurveIn);
}

void MainScript::MuliplayerMenuIn() { Open(*this, kOnlineMenu); }
void MainScript::MuliplayerMenuOut() { Close(*this, kOnlineMenu); }
void MainScript::openStartMatchButtonIn() { OpenOnline(*this, kStartMatch); }
// Closes the start-match panel only. The error panel that an offline press opens instead is left
// through connectionErrorFirstOut.
void MainScript::openStartMatchButtonOut() { Close(*this, kStartMatch); }
void MainScript::openBigLeaderBoardButtonIn() { OpenOnline(*this, kBigLeaderBoard); }
void MainScript::openBigLeaderBoardButtonOut() { Close(*this, kBigLeaderBoard); }
void MainScript::connectionErrorFirstIn() { Open(*this, kConnectionError); }
// Does not close the panel or lower its flag; the reload sets the scene up again from its start.
void MainScript::connectionErrorFirstOut() {
  engine::log().info("ball game: the scene starts again after the connection error");
  engine::scenes().reloadActiveScene();
}
void MainScript::findMatchRoom1() {
  // Acts only when offline, by showing the error; while online the call does nothing.
  if (!ballgame::Online()) Open(*this, kConnectionError);
}
void MainScript::firstconnectionErrorFirstIn() { Open(*this, kFirstConnectionError); }
// Unlike the exit of the other connection error, this one just closes its panel and the scene
// carries on.
void MainScript::firstconnectionErrorFirstOut() { Close(*this, kFirstConnectionError); }

}  // namespace game
