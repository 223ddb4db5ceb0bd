/*
 * Moves the player between the online panels by switching objects on, setting flags through the
 * port and starting fades, and hands the server work to the client. Closing takes two steps: the
 * fade starts here, then "panelDeaktif" is started on the client, because this class is no
 * component and has no coroutines of its own. A running match ends through leaveMatch or through
 * the end screen; both tell the client with endGameFunction (1 and 0) before the screens change.
 * From the end screen the player goes on to the next match, the menu or the rematch panel.
 */
#include "ballgame/online/main_script_online.h"

#include <algorithm>

#include "core/wallet.h"
#include "platform/ui_widget.h"

namespace game::online {

namespace {

// The object must exist and carry a Widget; otherwise one line is logged and the caller carries on
// with its other labels.
void ColourNamed(std::string_view name, engine::Color colour) {
  engine::GameObject* o = engine::Find(name);
  auto* w = o ? o->GetComponent<engine::Widget>() : nullptr;
  if (!w) {
    engine::log().error("online: no widget \"" + std::string(name) + "\" to colour");
    return;
  }
  w->color = colour;
}

void LabelNamed(std::string_view name, std::string_view text) {
  if (engine::GameObject* o = engine::Find(name)) SetLabel(o, text);
  else engine::log().error("online: no object \"" + std::string(name) + "\"");
}

// What the next match of a room needs: the id as the preferences store it, the least balance that
// lets the player in, and the client method to call by name. The id is text because it is compared
// with the stored text directly.
struct Room {
  const char* id;
  int gold;
  const char* enter;
};
constexpr Room kRooms[] = {{"1", 100, "mpRoom_1"}, {"2", 300, "mpRoom_2"}, {"3", 1000, "mpRoom_3"}};

}  // namespace

// The reference is resolved at each call and may give null, which is logged here, so callers only
// have to test the pointer and leave out the server part.
ApiClass_* MainScriptOnline::client() {
  ApiClass_* c = client_.get();
  if (!c) engine::log().error("online: no game-server client (\"Online Root\")");
  return c;
}

// The field and the flag are names for the port, while the faded name goes to FadeNamed; the two
// names of one panel differ. The object is switched on before its fade to 1 starts.
void MainScriptOnline::openPanel(const char* field, const char* faded, const char* flag, float seconds) {
  Activate(port_.object(field));
  port_.setFlag(flag, true);
  FadeNamed(faded, 1, seconds);
}

// The flag is cleared first, so it is down even when the early return below is taken. A panel the
// port does not know still gets its fade by name, but no switch-off.
void MainScriptOnline::closePanel(const char* field, const char* faded, const char* flag, float seconds) {
  port_.setFlag(flag, false);
  // A panel switched off is closed already (the next match of a room closes the rooms screen
  // that its first match closed): nothing to fade, nothing to switch off.
  if (engine::GameObject* panel = port_.object(field); panel && !panel->activeSelf()) return;
  FadeNamed(faded, 0, seconds);
  // Without a client the panel is only faded: nothing else here switches the object off.
  if (ApiClass_* c = client(); c && port_.object(field))
    c->StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(port_.object(field)));
}

void MainScriptOnline::serverErrorOccurredFirstIn() {
  openPanel("ServerErrorOccurredObj", "ServerErrorOccurred", "serverErrorOccurred", 0.3f);
}
void MainScriptOnline::serverErrorOccurredFirstOut() {
  closePanel("ServerErrorOccurredObj", "ServerErrorOccurred", "serverErrorOccurred", 0.3f);
}
void MainScriptOnline::netProblemMenuIn() {
  openPanel("netProblemDetectedPanel", "netProblemDetected", "netProblemDetectFlag", 0.2f);
}
void MainScriptOnline::netProblemMenuOut() {
  closePanel("netProblemDetectedPanel", "netProblemDetected", "netProblemDetectFlag", 0.2f);
}

void MainScriptOnline::leaveMatch() {
  if (ApiClass_* c = client()) c->endGameFunction(1);
  port_.mainScript("returnMenuinGame");
}

// Unlike quitInMultiplayerGame this does not ask "canGoal". The time scale is set last, back to
// the 1.4 of a match.
void MainScriptOnline::netProblemBackButton() {
  // Leaves as a player who quits does, whatever the goal lock says: the match is frozen.
  leaveMatch();
  netProblemMenuOut();
  engine::time().setTimeScale(kMatchTimeScale);
}

// Without a verified connection the connection error is shown and the menu stays as it is. The
// hourly count is asked for only once the rooms panel is open.
void MainScriptOnline::openRoomsButtonIn() {
  if (!NetVerified()) {
    port_.mainScript("connectionErrorFirstIn");
    return;
  }
  port_.mainScript("MuliplayerMenuOut");
  openPanel("joinRoomPanelObj", "joinRoomPanel", "joinRoomFlag", 0.3f);
  if (ApiClass_* c = client()) c->getHourlyOnlineCount();
}

// The multiplayer menu is opened before the rooms panel starts to fade, so one of the two is on
// screen throughout. openRoomsButtonOutMulti closes the rooms alone.
void MainScriptOnline::openRoomsButtonOut() {
  openPanel("MuliplayerMenuPanel", "MultiplayerPanel", "multiplayerOpenFlag", 0.3f);
  openRoomsButtonOutMulti();
}

void MainScriptOnline::openRoomsButtonOutMulti() { closePanel("joinRoomPanelObj", "joinRoomPanel", "joinRoomFlag", 0.3f); }

void MainScriptOnline::leaderBoardFullMenuIn() {
  openPanel("leaderBoardFullPanel", "LeaderBoardFull", "leaderBoardFullFlag", 0.2f);
  if (ApiClass_* c = client()) c->LeaderBoardFullStart();
}

void MainScriptOnline::leaderBoardFullMenuOut() {
  closePanel("leaderBoardFullPanel", "LeaderBoardFull", "leaderBoardFullFlag", 0.2f);
}

// The client hears of the end before the winner is checked, so a value other than 0 or 1 still
// ends the match there but shows no end screen.
void MainScriptOnline::MultiEnds_InFunction(int winnerTeam) {
  ApiClass_* c = client();
  if (c) c->endGameFunction(0);
  if (winnerTeam != 0 && winnerTeam != 1) return;
  Activate(port_.object("MultiEndGamePanel"));
  for (engine::GameObject* o : port_.dummiesForMPEnd()) Activate(o);
  FadeNamed("MultiEndGamePanel", 1, 0.7f);
  port_.mainScript("backButtonOutFunction");
  // Sides and winner share one numbering: with "currentSide" 1 and winner 1 the player has won,
  // with winner 0 lost. Without a valid side or a client the panel stays open with its texts
  // unchanged.
  const int side = engine::prefs().getInt("currentSide");
  if ((side != 0 && side != 1) || !c) return;
  const bool won = winnerTeam == side;
  for (const char* name : {"MpEndStatusText_", "MpEndStatusText_S"}) LabelNamed(name, won ? "VICTORY" : "DEFEAT");
  ColourNamed("MpEndStatusText_", won ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
  ColourNamed("EndMultiplayerMatchBackground_", won ? engine::Color(0.15294118f, 0.9254902f, 0.09019608f, 1)
                                                    : engine::Color(0.9137255f, 0.08627451f, 0.08627451f, 1));
  LabelNamed("LeftLastStatusEndMatch", std::to_string(port_.teamScore(true)));
  LabelNamed("RightLastStatusEndMatch", std::to_string(port_.teamScore(false)));
  // Colour markup for the rank labels. It is only appended to the score: 500 after a victory reads
  // "500", then a green "+ 25"; no score is changed here.
  const std::string up = "[00ff00] + 25[-]", down = "[ff0000] - 25[-]";
  // Keeps the index inside the opponent arrays, whatever was selected last.
  const int s = std::clamp(c->selectedOpponentHomeArrayId, 0, ApiClass_::kOpponentSlots - 1);
  // Side 1 is shown on the left. A player with side 0 gets the "Right" labels and the opponent the
  // "Left" ones.
  const std::string mine = side == 1 ? "Left" : "Right", theirs = side == 1 ? "Right" : "Left";
  SetTwinLabels("EndMulti" + mine + "NickSearchingPlayer_mp", EscapeMarkup(engine::prefs().getString("myUserNickName")));
  SetTwinLabels("EndMulti" + mine + "Rank_mp", std::to_string(c->myCurrentlyScore) + (won ? up : down));
  // Opponent texts are escaped before the rank markup is appended; escaping the joined text would
  // break the colours as well.
  SetTwinLabels("EndMulti" + theirs + "NickSearchingPlayer_mp", EscapeMarkup(c->opponentName[s]));
  SetTwinLabels("EndMulti" + theirs + "Rank_mp", EscapeMarkup(c->opponentScores[s]) + (won ? down : up));
}

// Does nothing while "canGoal" is down. The match is left first, then the confirmation panel is
// faded and switched off through the client.
void MainScriptOnline::quitInMultiplayerGame() {
  if (!port_.flag("canGoal")) return;
  leaveMatch();
  port_.setFlag("areyousureexitPanel", false);
  FadeNamed("areyousureexit", 0, 0.3f);
  if (ApiClass_* c = client(); c && port_.object("areyousureexitPanelObj"))
    c->StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(port_.object("areyousureexitPanelObj")));
  port_.sound("PlayClick");
}

// Finds the room joined last and enters it again, if the gold suffices. An unknown id stops after
// the online panel has been switched on.
void MainScriptOnline::MultiGoNextMatch() {
  Activate(port_.object("OnlinePanel"));
  auto& p = engine::prefs();
  const Room* room = nullptr;
  for (const Room& r : kRooms)
    if (p.getStringView("lastJoinedRoomId") == r.id) room = &r;
  if (!room) return;
  // Only a comparison, nothing is paid here. A balance of 300 enters room "2", while 299 opens the
  // gold panel and leaves the end screen standing.
  if (Wallet::balance() < room->gold) {
    port_.mainScript("inGoldPanelOpen");
    return;
  }
  for (engine::GameObject* o : port_.dummiesForMPEnd()) Activate(o, false);
  port_.mainScript("returnMenuinGame");
  port_.mainScript("backButtonInFunction");
  ApiClass_* c = client();
  // The last match's information is updated before the room is entered, since entering starts the
  // next one.
  if (c) c->updateLastInfoStatus();
  FadeNamed("MultiEndGamePanel", 0, 0.3f);
  if (c) c->CallMethod(room->enter);
}

// Leaves the end screen for the menu. The menu steps run even without a client; startFake and the
// switch-off of the panel need one.
void MainScriptOnline::MultiEnds_OutFunction() {
  for (engine::GameObject* o : port_.dummiesForMPEnd()) Activate(o, false);
  port_.setFlag("escCanClickable", true);
  port_.mainScript("returnMenuinGame");
  port_.mainScript("backButtonInFunction");
  FadeNamed("MultiEndGamePanel", 0, 0.3f);
  ApiClass_* c = client();
  if (!c) return;
  c->startFake();
  if (engine::GameObject* panel = engine::Find("MultiEndGamePanel"))
    c->StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(panel));
}

// The flag lets one request through: it is cleared here, so further calls do nothing until other
// code raises it again.
void MainScriptOnline::RematchRequestMenuIn() {
  if (!port_.flag("multiRematchSpamFlag")) return;
  openPanel("MultiRematchRequestPanel", "RematchRequestPanel", "multiRematchRequestFlag", 0.2f);
  if (ApiClass_* c = client()) c->MultiRematchRequestIncoming();
  port_.setFlag("multiRematchSpamFlag", false);
  for (engine::GameObject* o : port_.dummiesForMPEnd()) Activate(o, false);
}

void MainScriptOnline::RematchRequestMenuOut() {
  closePanel("MultiRematchRequestPanel", "RematchRequestPanel", "multiRematchRequestFlag", 0.2f);
}

}  // namespace game::online
