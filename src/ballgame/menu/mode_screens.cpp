// MainMenuScript's mode screens: missions, cups and a cup's close-up, the tournament choice and the
// reward bag, one opener and one closer over a table; and the menu's coin sprites.
#include <array>

#include "ballgame/main_script.h"
#include "ballgame/menu/ball_menu.h"
#include "ballgame/menu/open_box.h"
#include "ballgame/menu/tournament.h"
#include "ballgame/missions.h"
#include "ballgame/ui_steps.h"
#include "platform/ui_widget.h"
#include "progression/achievements.h"

namespace game {

// One screen's row for openMode and closeMode. Members are held as pointers to members, so a
// static row works with whichever menu and match core are passed in. `faded` is looked up by name
// apart from `panel`, so the two must keep naming the same panel.
struct MainMenuScript::ModeScreen {
  const char* log;  // nullptr: none
  engine::Ref<engine::GameObject> MainMenuScript::*panel;
  const char* faded;
  bool MainScript::*flag;
  // Used only on closing; openMode fades with a fixed 0.1 s.
  float closeSeconds;
  // True when closing this screen must fade "levelPanel" back in, undoing the fade-out that
  // openMode does for every row.
  bool levelBarBack;
  // Runs last in openMode, once the panel is active and its flag is up; nullptr means there is
  // nothing to fill in.
  void (*refresh)(MainMenuScript&, MainScript&);
};

namespace {
using M = MainMenuScript;
using MS = MainScript;

void MissionsRefresh(M& menu, MS&) {
  Missions* missions = menu.mis.get();
  if (!missions) {
    engine::log().error("MainMenuScript: no Missions on \"PluginDeposu\"");
    return;
  }
  // The arrow that would leave the range is hidden: the left one on page 1, the right one on page
  // `missionRange`. A range of one page hides both.
  const int page = engine::prefs().getInt("currentMissionPage");
  if (page == 1)
    if (engine::GameObject* o = missions->leftArrow.get()) o->SetActive(false);
  if (page == missions->missionRange)
    if (engine::GameObject* o = missions->rightArrow.get()) o->SetActive(false);
  missions->MissionScreenUpdate();
}

void CupsRefresh(M& menu, MS&) {
  if (Achievements* a = menu.achievements.get()) a->cupsScreenUpdate();
  else engine::log().error("MainMenuScript: no Achievements on \"PluginDeposu\"");
}

// Dims or enables the three cups from the stored tournament state on each opening, so the choice
// always matches the tournament in progress.
void TiersRefresh(M&, MS& ms) { ballgame::ApplyCupStates(ms); }

void BagRefresh(M& menu, MS&) {
  if (openBox* bag = menu.ob.get()) bag->BagScreenUpdate();
  else engine::log().error("MainMenuScript: no openBox on \"PluginDeposu\"");
}

const M::ModeScreen kMissions{"gorevler sayfasindasin", &M::missionsPanel, "missionPanel", &MS::missionOpenFlag,
                              0.1f, true, MissionsRefresh};
const M::ModeScreen kCups{"kupalar sayfasindasin", &M::cupsPanelGuncel, "cupsPanelGuncel", &MS::cupsOpenFlag, 0.1f,
                          true, CupsRefresh};
const M::ModeScreen kTournament{nullptr, &M::tournamentPanel, "chooseTournamentPanel", &MS::tournamentOpenFlag, 0.1f,
                                true, TiersRefresh};
const M::ModeScreen kBag{"canta acma sayfasindasin", &M::bagOpenPanel, "bagOpenPanel", &MS::bagOpenFlag, 0.1f, true,
                         BagRefresh};
const M::ModeScreen kCupCloseUp{nullptr, &M::cupsInformationGuncel, "cupsInformationGuncel",
                                &MS::cupsExplanationOpenFlag, 0.3f, false, nullptr};
}  // namespace

// Opening requires the match core because the flag and the refresh both work on it. The order
// matters: the panel is activated before it fades in, and the refresh fills a panel that is
// already shown.
void MainMenuScript::openMode(const ModeScreen& s) {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  if (s.log) engine::log().info(s.log);
  ballgame::Fade(engine::Find("levelPanel"), 0, 0.1f);
  if (engine::GameObject* panel = (this->*s.panel).get()) panel->SetActive(true);
  ballgame::Fade(s.faded, 1, 0.1f);
  ms.*s.flag = true;
  if (s.refresh) s.refresh(*this, ms);
}

// Unlike openMode this tolerates a missing match core: the panel still fades and only the flag is
// skipped. The panel is handed to "panelDeaktif" rather than switched off here, so the fade has
// something to act on.
void MainMenuScript::closeMode(const ModeScreen& s) {
  if (this->*s.panel) StartCoroutine("panelDeaktif", this->*s.panel);
  ballgame::Fade(s.faded, 0, s.closeSeconds);
  if (MainScript* ms = m.get()) ms->*s.flag = false;
  if (s.levelBarBack) ballgame::Fade(engine::Find("levelPanel"), 1, 0.1f);
}

void MainMenuScript::playerMissionMode() {
  MainScript& ms = engine::need(m, "the match core on \"MainObj\"");
  // endlessSwitchOff flips the stored toggle rather than clearing it, so it may run only while
  // endless mode is on; without this test it would turn the mode on.
  if (ms.endlessMode) ms.endlessSwitchOff();
  openMode(kMissions);
}
void MainMenuScript::playerCupsMode() { openMode(kCups); }
void MainMenuScript::playerTournamentMode() { openMode(kTournament); }
void MainMenuScript::bagOpen() { openMode(kBag); }
void MainMenuScript::closeMissionModeScreen() { closeMode(kMissions); }
void MainMenuScript::closeCupsModeScreen() { closeMode(kCups); }
void MainMenuScript::closeTournamentModeScreen() { closeMode(kTournament); }
void MainMenuScript::closeBagOpenScreen() { closeMode(kBag); }

// Passes the last clicked cup's id to cupsGeriGit. "levelPanel" is not faded back in here, unlike
// in closeMode for the mode screens.
void MainMenuScript::closeCupsExplanationModeScreen() {
  if (cupsInformationGuncel) StartCoroutine("panelDeaktif", cupsInformationGuncel);
  ballgame::Fade("cupsInformationGuncel", 0, 0.3f);
  if (Achievements* a = achievements.get()) a->cupsGeriGit(engine::prefs().getInt("lastClickedCupId"));
  if (MainScript* ms = m.get()) ms->cupsExplanationOpenFlag = false;
}

// One pass over the eight frames at 0.1 s each, about 0.8 s in all, ending on "gold8"; a further
// turn needs a new start.
engine::Routine MainMenuScript::goldSpriteTurner() {
  co_await engine::WaitForEndOfFrame();
  // The match state is tested once, after the first frame has ended; a match that starts during
  // the pass does not stop it.
  if (MainScript* ms = m.get(); ms && (ms->_1player || ms->_2players)) co_return;
  static constexpr std::array<const char*, 8> kFrames = {"gold1", "gold2", "gold3", "gold4",
                                                         "gold5", "gold6", "gold7", "gold8"};
  for (const char* frame : kFrames) {
    // Each frame is set on all listed coins before the wait, so they turn in step. Entries that
    // are gone or carry no Sprite are passed over.
    for (const Obj& o : goldSpriteObjList)
      if (engine::GameObject* g = o.get())
        if (auto* sprite = g->GetComponent<engine::Sprite>()) sprite->setSprite(frame);
    co_await engine::WaitForSeconds(0.1);
  }
}

}  // namespace game
