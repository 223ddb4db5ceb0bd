// MainScript's frame step: the developer keys, the Back chain, the main menu's replay button and
// the goal threshold.
#include "ballgame/menu/back_chain.h"

#include <array>

#include "ballgame/menu/ball_menu.h"
#include "ballgame/missions.h"
#include "ballgame/ui_steps.h"
#include "cosmetics/customization.h"
#include "platform/input.h"

namespace game {

namespace ballgame {
namespace {
using MS = MainScript;

// An operation of the named object's component by name.
template <class C>
void Call(const char* object, const char* operation) {
  // The operation is looked up by its string at run time, so the compiler does not catch a
  // misspelt or renamed method. For MainMenuScript the string has to match a name registered in
  // its Describe.
  if (C* c = engine::FindComponent<C>(object)) c->CallMethod(operation);
  else engine::log().error(std::string("ball game: no component on \"") + object + "\" for " + operation);
}

void Pause(MS& ms) {
  // A finished match, or one with goalWidgetEnable up, can be neither paused nor resumed from
  // here. Otherwise stoppedFlag decides which of the two a press does, so repeated presses
  // alternate only as long as the two functions keep that flag current.
  if (ms.gameEndFlag || ms.goalWidgetEnable) return;
  if (ms.stoppedFlag) ms.contiuneFunction();
  else ms.stopFunction();
}

void Quit(MS& ms) {
  // Leaving takes quitFlag already being up. Before that, a press opens the quit panel, puts the
  // counter text back to 3 and starts quitFunction, provided escCanClickable allows it; with both
  // flags down the press has no effect.
  if (ms.quitFlag) {
    engine::log().info("App quit");
    engine::app().quit();
  } else if (ms.escCanClickable) {
    if (engine::GameObject* q = ms.quitPanelObj.get()) q->SetActive(true);
    SetText("quittimercounter", "3");
    ms.StartCoroutine("quitFunction");
  }
}

void MatchSettingsBack(MS&) {
  // The set-up screen to return to is taken from the preference that MainMenuScript's openers
  // wrote. A computers' match is also stored as panel 2 and so returns through twoPlayerStart,
  // which leaves _cpuvscpumode as it was. Any value outside 0 to 3 does nothing.
  const int panel = engine::prefs().getInt("sira_customizePanel");
  if (panel == 0 || panel == 1) Call<MainMenuScript>("MainMenuButtonsPanel", "onePlayerStart");
  else if (panel == 2 || panel == 3) Call<MainMenuScript>("MainMenuButtonsPanel", "twoPlayerStart");
}

void Fixture(MS& ms) {
  // The fixture is closed before the tournament screen beneath it is opened again, so Back goes
  // one level up instead of out to the menu.
  ms.CallMethod("FixturClose");
  Call<MainMenuScript>("MainMenuButtonsPanel", "playerTournamentMode");
}

void Close(MS& ms, const char* operation) { ms.CallMethod(operation); }



// A typed null member pointer, so that rows without an open-flag say so by name; Holds tests for
// it before it reads a flag.
constexpr bool MS::*kNone = nullptr;

// The order is the priority. A panel that lies over another must have the earlier row: with
// missionSkipOpenFlag and missionOpenFlag both up, Back cancels the skip first and closes the
// missions screen on the next press. The array size must equal the number of rows, because a
// larger size would add an empty row at the end, where the row that always holds has to stand.
const std::array<BackRow, 38> kChain{{
    {"firstRegistertoMultiplayer", &MS::firstRegistertoMultiplayer, false, [](MS& m) { m.firstRegisterClose(); },
     "firstRegisterClose"},
    {"inClickGoldOpenFlag", &MS::inClickGoldOpenFlag, false, [](MS& m) { m.inGoldPanelClose(); }, "inGoldPanelClose"},
    {"insufficientGoldFormOpenFlag", &MS::insufficientGoldFormOpenFlag, false,
     [](MS& m) { m.insuffGold_formClose(); }, "insuffGold_formClose"},
    {"insufficientGoldOpenFlag", &MS::insufficientGoldOpenFlag, false, [](MS& m) { m.insuffGoldClose(); },
     "insuffGoldClose"},
    {"dailyRewardOpenFlag", &MS::dailyRewardOpenFlag, false,
     [](MS&) { Call<MainMenuScript>("MainMenuButtonsPanel", "closeDailyFull"); }, "dailyRewardOpenFlag"},
    {"youcantrestartFlag", &MS::youcantrestartFlag, false, [](MS& m) { m.youCantRestartClose(); },
     "youCantRestartClose"},
    {"clickLevelPanelFlag", &MS::clickLevelPanelFlag, false, [](MS& m) { m.clickLevelPanelClose(); },
     "clickLevelPanelClose"},
    {"tournamentSureQuitFlag", &MS::tournamentSureQuitFlag, false, [](MS& m) { Close(m, "tournamentSureQuitClose"); },
     "tournamentSureQuitClose"},
    {"missionSureQuitFlag", &MS::missionSureQuitFlag, false, [](MS& m) { Close(m, "missionSureQuitClose"); },
     "missionSureQuitClose"},
    {"inNeedCompleteAmateur", &MS::inNeedCompleteAmateur, true, [](MS& m) { m.amateurNeedClose(); },
     "amateurNeedClose"},
    {"missionSkipOpenFlag", &MS::missionSkipOpenFlag, true,
     [](MS& m) {
       // Without a Missions component the press is still used up by this row; no lower row is
       // tried.
       if (Missions* mis = m.mis.get()) mis->missionCancel();
     },
     "missionSkipOpenFlag"},
    {"missionOpenFlag", &MS::missionOpenFlag, true,
     [](MS&) { Call<MainMenuScript>("MainMenuButtonsPanel", "closeMissionModeScreen"); }, "missionOpenFlag"},
    {"missionSuccessfulOpenFlag", &MS::missionSuccessfulOpenFlag, false,
     [](MS& m) { m.missionSuccessfullReturnMenuPanel(); }, "missionSuccessfulOpenFlag"},
    {"missionUnsuccessfulOpenFlag", &MS::missionUnsuccessfulOpenFlag, false,
     [](MS& m) { m.missionUnsuccessfullReturnMenuPanel(); }, "missionUnsuccessfulOpenFlag"},
    {"missionGoldOpenFlag", &MS::missionGoldOpenFlag, false, [](MS& m) { m.inGoldPanelClose(); },
     "missionGoldOpenFlag"},
    {"cupsGoldOpenFlag", &MS::cupsGoldOpenFlag, false, [](MS& m) { m.inGoldPanelClose(); }, "cupsGoldOpenFlag"},
    {"cupsExplanationOpenFlag", &MS::cupsExplanationOpenFlag, false,
     [](MS&) { Call<MainMenuScript>("MainMenuButtonsPanel", "closeCupsExplanationModeScreen"); },
     "cupsExplanationOpenFlag"},
    {"cupsOpenFlag", &MS::cupsOpenFlag, false,
     [](MS&) { Call<MainMenuScript>("MainMenuButtonsPanel", "closeCupsModeScreen"); }, "cupsOpenFlag"},
    {"bagOpenFlag", &MS::bagOpenFlag, false,
     [](MS&) { Call<MainMenuScript>("MainMenuButtonsPanel", "closeBagOpenScreen"); }, "bagOpenFlag"},
    {"inNeedCompleteSenior", &MS::inNeedCompleteSenior, true, [](MS& m) { m.seniorNeedClose(); }, "seniorNeedClose"},
    {"inFixtureOpenFlag", &MS::inFixtureOpenFlag, true, Fixture, "FixturClose"},
    {"inSelectCountryOpenFlag", &MS::inSelectCountryOpenFlag, true, [](MS& m) { Close(m, "chooseCountryClose"); },
     "chooseCountryClose"},
    {"tournamentOpenFlag", &MS::tournamentOpenFlag, true,
     [](MS&) { Call<MainMenuScript>("MainMenuButtonsPanel", "closeTournamentModeScreen"); }, "tournamentOpenFlag"},
    {"redCostimizeEnable", &MS::redCostimizeEnable, false,
     [](MS&) { Call<Customization>("MainObj", "closeCustomize"); }, nullptr},
    {"matchSettingsEnable", &MS::matchSettingsEnable, false, MatchSettingsBack, nullptr},
    {"settingsOpenFlag", &MS::settingsOpenFlag, false, [](MS& m) { m.settingsMenuOut(); }, nullptr},
    {"leaderBoardFullFlag", &MS::leaderBoardFullFlag, false, [](MS& m) { m.leaderBoardFullMenuOut(); }, nullptr},
    {"multiRematchRequestFlag", &MS::multiRematchRequestFlag, false, [](MS& m) { m.RematchRequestMenuOut(); },
     nullptr},
    {"multiplayerOpenFlag", &MS::multiplayerOpenFlag, false, [](MS& m) { m.MuliplayerMenuOut(); }, nullptr},
    {"connectionErrorOpenFlag", &MS::connectionErrorOpenFlag, false, [](MS& m) { m.connectionErrorFirstOut(); },
     nullptr},
    {"firstconnectionErrorOpenFlag", &MS::firstconnectionErrorOpenFlag, false,
     [](MS& m) { m.firstconnectionErrorFirstOut(); }, nullptr},
    {"serverErrorOccurred", &MS::serverErrorOccurred, false, [](MS& m) { m.serverErrorOccurredFirstOut(); }, nullptr},
    {"joinRoomFlag", &MS::joinRoomFlag, false, [](MS& m) { m.openRoomsButtonOut(); }, nullptr},
    {"areyousureexitPanel", &MS::areyousureexitPanel, false, [](MS& m) { m.areyousureexitButtonOut(); }, nullptr},
    {"inBigLeaderBoardFlag", &MS::inBigLeaderBoardFlag, false, [](MS& m) { m.openBigLeaderBoardButtonOut(); },
     nullptr},
    {"one or two players", kNone, false, Pause, nullptr, [](const MS& m) { return m._1player || m._2players; }},
    {"penalty or computers", kNone, false, Pause, nullptr,
     [](const MS& m) { return m._penaltymode || m._cpuvscpumode; }},
    {"menu", kNone, false, Quit, nullptr, [](const MS&) { return true; }},
}};
}  // namespace

// The view refers to a static array, so callers may keep it and the row pointers for the program's
// whole run.
std::span<const BackRow> BackChain() { return kChain; }

bool Holds(const BackRow& row, const MainScript& ms) {
  // The daily-reward row needs a second flag, dailyRewardcanClosable, which
  // MainMenuScript::claimclaim holds down while its coins are being shown. During that time the
  // row does not hold and the search goes on below it.
  if (row.flag) return ms.*row.flag && !(row.skippedInOnePlayer && ms._1player) &&
                       (row.flag != &MS::dailyRewardOpenFlag || ms.dailyRewardcanClosable);
  return row.when && row.when(ms);
}

const BackRow* FirstHolding(const MainScript& ms) {
  for (const BackRow& row : kChain)
    if (Holds(row, ms)) return &row;
  // The last row's condition is always true, so the loop returns before this point; the line keeps
  // the result non-null for the caller, who uses it unchecked.
  return &kChain.back();
}

}  // namespace ballgame

// Runs the developer keys first, then at most one Back action, then the per-frame settings. The
// mode flags are read as they stand after that action.
void MainScript::menuFrameStep() {
  const engine::Input& in = engine::input();
  // Developer keys, while the program runs with them.
  const bool dev = engine::app().developerKeys();
  if (dev && in.getKeyDown(engine::Key::N)) {
    // Sets up a 4-0 score, one goal short of the ordinary goalThreshold of 5, and puts the ball at
    // a fixed spot.
    if (engine::GameObject* ball = ballgame::Named("SoccerBall")) ball->transform()->setPosition({0.23f, 2.877275f, 8.95f});
    blueTeamScore = 4;
    redTeamScore = 0;
  }
  engine::Preferences& p = engine::prefs();
  // T and R change the total kept in the preferences, not the score of the running match.
  if (dev && in.getKeyDown(engine::Key::T)) p.setInt("redTeamTotalScore", p.getInt("redTeamTotalScore") + 1);
  if (dev && in.getKeyDown(engine::Key::R)) p.setInt("redTeamTotalScore", 0);
  if (dev && in.getKeyDown(engine::Key::L))
    if (engine::GameObject* level = ballgame::Named("levelPanel2"))
      StartCoroutine(XpNum(0.25f, level->transform()->position(), 15));

  // The Back chain.
  if (escapeButtonStatusEnabled && !netProblemDetectFlag) {
    // The row is chosen once, before the keys are read. If an action closes a panel and uncovers
    // another, the uncovered one waits for the next press, so a single press never closes two.
    const ballgame::BackRow* row = ballgame::FirstHolding(*this);
    // Y works only while the uniform picker's row is the one in front. It calls a different close
    // operation from the one Back uses on the same row.
    if (row->flag == &MainScript::redCostimizeEnable && in.getKeyDown(engine::Key::Y))
      ballgame::Call<Customization>("MainObj", "successcloseCustomize");
    if (in.getKeyDown(engine::kBackKey)) {
      // The log line is written after the action has returned, and only for rows that carry a
      // text.
      row->action(*this);
      if (row->logText) engine::log().info(row->logText);
    }
  }

  // The replay button, while no side has the kick-off.
  if (!blueAttacking && !redttacking)
    if (engine::GameObject* button = replaysOpenButtonMainMenu.get()) button->SetActive(replayMode);

  // This is written again each frame, so a change of endlessMode takes effect at the next step,
  // and a threshold set elsewhere lasts only until then.
  goalThreshold = endlessMode ? 500 : 5;
}

}  // namespace game
