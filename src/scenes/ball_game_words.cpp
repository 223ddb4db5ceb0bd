// The words on the ball game's controls, by control name: what a player reads on each button of
// the menu, the set-up, the match, the mode screens, the notices and the online screens.
#include <string_view>

#include "scenes/ball_game_menu_kit.h"

namespace scenes::ball_screen {

namespace {

// One row of the table: the object name to look for, and the two arguments that Walk hands on to
// Word. The rows are filled by position, so the order of these fields has to stay in step with the
// braces in kWords.
struct ControlWord {
  // Compared whole and case by case with an object's name, so a prefix or another spelling doesn't
  // match: "onePlayerStart" and "onePlayergo" are separate rows with separate faces.
  std::string_view control;
  // Must not be null, because Word takes a std::string and one is built from this pointer at each
  // call. Nothing here owns the text; the rows point at string literals, which last as long as the
  // program.
  const char* word;
  // Chosen by what pressing the control means, not by its word: in the quit questions STAY is Go
  // and LEAVE is Leave, while "SKIP" is Back on the mission cards but Leave on "missionSkipSkip".
  // The kick controls use Own so that their pictures survive, and Light is for the two rows whose
  // word has to be dark on a white face.
  Face face;
};

// Searched from the top, and the first row with the right name wins, so a second row for the same
// name would have no effect. Otherwise the order and the section headings are only for the reader.
// A name stands for the same word wherever it occurs in the tree, so two controls that need
// different words need different names. A row that matches no object is passed over without an
// error, which means that renaming a control elsewhere without changing its row here leaves it
// without its word from this table.
constexpr ControlWord kWords[] = {
    // The menu.
    {"onePlayerStart", "1 PLAYER", Face::Choice},
    {"twoPlayerStart", "2 PLAYERS", Face::Choice},
    {"cpuvscpuPlayerStart", "CPU VS CPU", Face::Choice},
    {"onePlayergo", "1 PLAYER", Face::Go},
    {"twoPlayersgo", "2 PLAYERS", Face::Go},
    {"cpuvscpuPlayersgo", "CPU VS CPU", Face::Go},
    {"penaltyMode", "PENALTIES", Face::Go},
    {"playerMissionMode", "MISSIONS", Face::Choice},
    {"playerTournamentMode", "TOURNAMENT", Face::Choice},
    {"playerCupsMode", "CUPS", Face::Choice},
    {"bagOpen", "REWARD BAG", Face::Choice},
    {"startFake", "ONLINE", Face::Go},
    {"settingsMenuIn", "SETTINGS", Face::Back},
    {"openReplays", "REPLAYS", Face::Back},
    {"inGoldPanelOpen", "+", Face::Go},
    {"cupsInGoldPanelOpen", "+", Face::Go},
    {"missionInGoldPanelOpen", "+", Face::Go},
    // The match.
    {"stopFunction", "PAUSE", Face::Back},
    {"ChangeCam", "CAMERA", Face::Back},
    {"oneplayer_onebuttonmodeKickHold", "KICK", Face::Own},
    {"twoplayersBlue_onebuttonmodeKickHold", "KICK", Face::Own},
    {"twoplayersRed_onebuttonmodeKickHold", "KICK", Face::Own},
    {"oneplayerRed_twobuttonsmode1KickHold", "STRIKER", Face::Own},
    {"oneplayerRed_twobuttonsmode2KickHold", "KEEPER", Face::Own},
    {"twoplayersBlue_twobuttonsmode1KickHold", "STRIKER", Face::Own},
    {"twoplayersBlue_twobuttonsmode2KickHold", "KEEPER", Face::Own},
    {"twoplayersRed_twobuttonsmode1KickHold", "STRIKER", Face::Own},
    {"twoplayersRed_twobuttonsmode2KickHold", "KEEPER", Face::Own},
    {"multiplayer_onebuttonRedmodeKickHold", "KICK", Face::Own},
    {"multiplayerRed_twobuttonsmode1KickHold", "STRIKER", Face::Own},
    {"multiplayerRed_twobuttonsmode2KickHold", "KEEPER", Face::Own},
    {"multiplayer_onebuttonBluemodeKickHold", "KICK", Face::Own},
    {"multiplayerBlue_twobuttonsmode1KickHold", "STRIKER", Face::Own},
    {"multiplayerBlue_twobuttonsmode2KickHold", "KEEPER", Face::Own},
    {"contiuneFunction", "RESUME", Face::Go},
    {"rematchButtonFunction_InGame", "RESTART", Face::Choice},
    {"returnMenuinGame", "MENU", Face::Back},
    {"rematchButtonFunction_EndGame", "REMATCH", Face::Go},
    {"whoWins_OutFunction", "MENU", Face::Back},
    // The set-up.
    {"custSelectBallBlue", "NEXT", Face::Go},
    {"custSelectUniform", "BACK", Face::Back},
    {"leaveSetUp", "MENU", Face::Back},
    {"backButtonforMatchStartPanel", "BACK", Face::Back},
    {"readyToGoMatchSettingsScreen", "NEXT", Face::Go},
    {"powerUpsOn", "ON", Face::Choice},
    {"powerUpsOff", "OFF", Face::Choice},
    {"weatherNone", "CLEAR", Face::Choice},
    {"weatherRain", "RAIN", Face::Choice},
    {"weatherSnow", "SNOW", Face::Choice},
    {"StartAfterMatchSettings", "START", Face::Go},
    {"bluepivotTab", "BLUE 1", Face::Choice},
    {"blueguardTab", "BLUE 2", Face::Choice},
    {"redpivotTab", "RED 1", Face::Choice},
    {"redguardTab", "RED 2", Face::Choice},
    {"bluepivotLeft", "<", Face::Back},
    {"blueguardLeft", "<", Face::Back},
    {"redpivotLeft", "<", Face::Back},
    {"redguardLeft", "<", Face::Back},
    {"bluepivotRight", ">", Face::Back},
    {"blueguardRight", ">", Face::Back},
    {"redpivotRight", ">", Face::Back},
    {"redguardRight", ">", Face::Back},
    {"BUYCURRENTFORMbluepivot", "BUY", Face::Go},
    {"BUYCURRENTFORMblueguard", "BUY", Face::Go},
    {"BUYCURRENTFORMredpivot", "BUY", Face::Go},
    {"BUYCURRENTFORMredguard", "BUY", Face::Go},
    // The settings.
    {"musicToggleFunction", "MUSIC", Face::Choice},
    {"effectToggleFunction", "SOUNDS", Face::Choice},
    {"replaysToggleFunction", "REPLAYS", Face::Choice},
    {"twoButtonsToggleFunction", "TWO KICK BUTTONS", Face::Choice},
    {"endlessToggleFunction", "ENDLESS MATCH", Face::Choice},
    {"settingsMenuOut", "DONE", Face::Go},
    // The notices and questions.
    {"insuffGoldClose", "OK", Face::Go},
    {"insuffGold_formClose", "OK", Face::Go},
    {"amateurNeedClose", "OK", Face::Go},
    {"seniorNeedClose", "OK", Face::Go},
    {"clickLevelPanelClose", "OK", Face::Go},
    {"inGoldPanelClose", "OK", Face::Go},
    {"youCantRestartClose", "OK", Face::Go},
    {"quitBackFunction", "STAY", Face::Go},
    {"quitInMultiplayerGame", "LEAVE", Face::Leave},
    {"areyousureexitButtonOut", "STAY", Face::Go},
    {"tournamentSureQuitClose", "STAY", Face::Go},
    {"tournamentSureQuitCloseLEAVEGAME", "LEAVE", Face::Leave},
    {"missionSureQuitClose", "STAY", Face::Go},
    {"missionSureQuitCloseLEAVEGAME", "LEAVE", Face::Leave},
    {"missionSkipSkip", "SKIP", Face::Leave},
    {"missionCancel", "CANCEL", Face::Back},
    // The mode screens.
    {"closeMissionModeScreen", "BACK", Face::Back},
    {"closeCupsModeScreen", "BACK", Face::Back},
    {"closeCupsExplanationModeScreen", "BACK", Face::Back},
    {"closeTournamentModeScreen", "BACK", Face::Back},
    {"closeBagOpenScreen", "BACK", Face::Back},
    {"chooseCountryClose", "BACK", Face::Back},
    {"fixturBack", "BACK", Face::Light},
    {"MissionLeftArrow", "<", Face::Back},
    {"MissionRightArrow", ">", Face::Back},
    {"missionLeftPlayButton", "PLAY", Face::Go},
    {"missionMiddlePlayButton", "PLAY", Face::Go},
    {"missionRightPlayButton", "PLAY", Face::Go},
    {"missionLeftSkipButton", "SKIP", Face::Back},
    {"missionMiddleSkipButton", "SKIP", Face::Back},
    {"missionRightSkipButton", "SKIP", Face::Back},
    {"fiksturstartmatch1", "PLAY SEMI-FINAL", Face::Go},
    {"fiksturstartmatch2", "PLAY FINAL", Face::Go},
    {"getRewardClaimTournament", "CLAIM", Face::Go},
    {"backMenuafterWinGameButtonFunc", "MENU", Face::Back},
    {"startSecondMatchAfterFirstWin", "TO THE FINAL", Face::Go},
    {"bagOpeningFonk", "OPEN", Face::Go},
    {"buyKutu", "GET A BAG", Face::Go},
    {"closeDailyFull", "LET'S PLAY", Face::Go},
    {"linkOpeningOnStore", "GET IT", Face::Go},
    {"reklamKapa", "X", Face::Back},
    {"endMissionSucMenuButton", "MENU", Face::Back},
    {"endMissionSucMissionButton", "MISSIONS", Face::Go},
    {"endMissionUnsucMenuButton", "MENU", Face::Back},
    {"endMissionUnsucRematchButton", "TRY AGAIN", Face::Go},
    // The cups (the party game's shelf).
    {"prevbutton", "<", Face::Back},
    {"nextbutton", ">", Face::Back},
    {"claimReward", "CLAIM", Face::Go},
    // Online.
    {"firstRegisterClose", "BACK", Face::Back},
    {"tryRegisterUsername", "OK", Face::Go},
    {"openRoomsButtonIn", "PLAY ONLINE", Face::Go},
    {"leaderBoardFullMenuIn", "LEADERBOARD", Face::Choice},
    {"MuliplayerMenuOut", "BACK", Face::Back},
    {"openRoomsButtonOut", "BACK", Face::Back},
    {"LeaderBoardFullStartPrev", "<", Face::Back},
    {"LeaderBoardFullStartNext", ">", Face::Back},
    {"leaderBoardFullMenuOut", "BACK", Face::Back},
    {"connectionErrorFirstOut", "OK", Face::Go},
    {"firstconnectionErrorFirstOut", "OK", Face::Go},
    {"serverErrorOccurredFirstOut", "OK", Face::Go},
    {"netProblemBackButton", "LEAVE THE MATCH", Face::Leave},
    {"MultiGoNextMatch", "NEXT MATCH", Face::Go},
    {"MultiEnds_OutFunction", "ONLINE MENU", Face::Back},
    {"RematchRequestMenuIn", "REMATCH", Face::Choice},
    {"RematchRequestCanceledButton", "CANCEL", Face::Light},
    {"RematchRequestMenuOut", "BACK", Face::Back},
};

// Visits `t` first and then everything below it, depth first, looking each object up in kWords by
// its name. `t` must not be null, since it is used at once; WordControls checks that for the root.
void Walk(engine::Transform* t) {
  // An object named "penaltyMode" fails on the first six rows and matches the seventh, so it gets
  // "PENALTIES" with Face::Go. An object that isn't in the table is compared with every row and
  // left as it is.
  for (const ControlWord& w : kWords)
    if (t->name() == w.control) {
      // Done before the children are listed below, so a label that Word puts under this control is
      // not added in the middle of that loop. Such a label is named "<control>Text", and no row
      // has a name of that form, so it can't be given a word in its turn.
      Word(t->gameObject(), w.word, w.face);
      // Ends only the search through the table, so one object gets at most one word; its children
      // are still visited.
      break;
    }
  // Runs whether or not `t` had a row, because controls lie under panels and holders that are not
  // in the table themselves. The recursion goes as deep as the tree and stops at objects without
  // children.
  for (engine::Transform* child : t->children()) Walk(child);
}

}  // namespace

// The way into this table from outside. It works on the tree as it stands at the call, so it
// belongs after the controls have been built and named; one added or renamed later needs another
// call.
void WordControls(engine::Transform* root) {
  // A null root is accepted and does nothing. The root itself is looked up too, so this can also
  // be called on a single control.
  if (root) Walk(root);
}

}  // namespace scenes::ball_screen
