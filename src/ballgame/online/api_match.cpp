// Rooms, matchmaking, the reveal, the online launch, the result post, the rematch request and the
// connection watch of an online match.
#include <algorithm>

#include "ballgame/online/api_class.h"
#include "core/wallet.h"
#include "platform/collider.h"
#include "platform/ui_widget.h"

namespace game::online {

namespace {

// Arranges an online match from entering a room to the result post, and watches the connection
// meanwhile. A room request leads to the candidate list, whose reply takes the fee and asks the
// server to start; the start reply plays the reveal and launches the match. The preferences carry
// the room, the side and the opponent count between these steps, while
// `selectedOpponentHomeArrayId` picks one entry of the opponent lists for both the start and the
// result. `feeHeld_` is above zero just while a paid fee may still be given back. Text animations
// restart themselves by name, and are stopped by name before another writes to the same label.
struct Room {
  int number;
  int goldNeeded;
  int fee;
};
// Ordered by number without gaps, because `enterRoom` indexes it with number - 1.
constexpr Room kRooms[] = {{1, 100, 100}, {2, 300, 300}, {3, 1000, 1000}};

// Compares the whole text: "2" finds room 2, while "02" or an empty text gives null, which
// `getOpponentUsers` treats as a match without a fee.
const Room* RoomByText(std::string_view text) {
  for (const Room& r : kRooms)
    if (text == std::to_string(r.number)) return &r;
  return nullptr;
}

engine::Sprite* SpriteOf(engine::GameObject* o) { return o ? o->GetComponent<engine::Sprite>() : nullptr; }

// Switches the click area and the look together: off means no collider and half opacity. A button
// without one of the two parts just skips that part.
void SetButton(engine::GameObject* button, bool on) {
  if (!button) {
    engine::log().error("online: the rematch button is missing");
    return;
  }
  if (auto* box = button->GetComponent<engine::BoxCollider>()) box->setEnabled(on);
  if (auto* s = SpriteOf(button)) s->color = engine::Color(1, 1, 1, on ? 1.0f : 0.5f);
}

}  // namespace

// ---- connection watch ----

void ApiClass_::startnetworkControl() { StartCoroutine("networkControl"); }
void ApiClass_::stopnetworkControl() { StopCoroutine("networkControl"); }

// Polls every 0.05 s by starting itself anew under the same name, which is what lets
// `stopnetworkControl` end it between two checks.
engine::Routine ApiClass_::networkControl() {
  co_await engine::WaitForSeconds(0.05);
  if (NetVerified()) {
    StartCoroutine("networkControl");
    co_return;
  }
  // The time scale has to be read here, before the countdown sets it to 0, or there would be no
  // speed to return to.
  netproblemDetected(engine::time().timeScale(), true);
}

// Acts just for the player's own connection during a multiplayer match; with `isMine` false
// nothing happens.
void ApiClass_::netproblemDetected(float lastTimeScale, bool isMine) {
  if (engine::prefs().getInt("isMultiplayer_") == 1 && isMine) StartCoroutine("netProblemDetectedNumMine", lastTimeScale);
}

// Freezes the match and checks the connection once per real second, up to 11 times. A connection
// back on the third check leaves the counter at 7, closes the menu and restores the passed time
// scale. After the eleventh failure the time scale stays 0 and the player gets the disconnect text
// and the back button.
engine::Routine ApiClass_::netProblemDetectedNumMine(float lastTimeScale) {
  if (engine::prefs().getInt("isMultiplayer_") != 1) co_return;
  port().mainScript("netProblemMenuIn");
  engine::time().setTimeScale(0);
  int count = 10;
  Activate(netProblemDetectedLabel.get());
  Activate(netProblemDetectedCounter.get());
  Activate(netProblemDetectedBackButton.get(), false);
  Activate(netProblemResultLabel.get(), false);
  SetLabel(netProblemDetectedLabel.get(), "Network problem detected. Trying reconnecting to server.");
  SetLabel(netProblemDetectedCounter.get(), std::to_string(count) + ".");
  for (int second = 0; second < 11; ++second) {
    // Real time is needed: the time scale is 0 here, so a wait in game time would not end.
    co_await engine::WaitForSecondsRealtime(1.0);
    // Eleven passes start from 10, so the last one would show -1 without this test.
    if (count > 0) --count;
    SetLabel(netProblemDetectedCounter.get(), std::to_string(count) + ".");
    if (NetVerified()) {
      port().mainScript("netProblemMenuOut");
      co_await engine::WaitForSecondsRealtime(0.2);
      engine::time().setTimeScale(lastTimeScale);
      co_return;
    }
  }
  Activate(netProblemDetectedLabel.get(), false);
  Activate(netProblemDetectedCounter.get(), false);
  Activate(netProblemResultLabel.get());
  SetLabel(netProblemResultLabel.get(), "You have been disconnected from server.");
  Activate(netProblemDetectedBackButton.get());
}

engine::Routine ApiClass_::netProblemDetectedNumOpp(float lastTimeScale) { return netProblemDetectedNumMine(lastTimeScale); }

// ---- rooms ----

void ApiClass_::mpRoom_1() { enterRoom(1); }
void ApiClass_::mpRoom_2() { enterRoom(2); }
void ApiClass_::mpRoom_3() { enterRoom(3); }

// Only checks the balance; the fee is taken in `getOpponentUsers` once a usable candidate list is
// there. `number` must be 1 to 3, as it indexes the room table directly.
void ApiClass_::enterRoom(int number) {
  auto& p = engine::prefs();
  if (!NetVerified() || !port().flag("mpRoomEnterSpamFlag") || p.getInt("isMultiplayer_") != 0) return;
  const Room& room = kRooms[number - 1];
  engine::log().info("mp room 1");
  if (Wallet::balance() < room.goldNeeded) {
    port().mainScript("insuffGoldOpen");
    return;
  }
  // `getOpponentUsers` finds the room again through this text, since the reply does not carry it.
  p.setString("lastJoinedRoomId", std::to_string(number));
  send(apiUrl("getUsers2", {{"user_id", prefString("myUserID")}, {"score_limit", "200"}}), "getOpponentUsers");
  // Blocks a second entry while the request is running. `giveUp` and the refusing paths of
  // `getOpponentUsers` raise the flag again.
  port().setFlag("mpRoomEnterSpamFlag", false);
}

int ApiClass_::roomCount(int room) const {
  switch (room) {
    case 1: return ONLINECOUNT_1int;
    case 2: return ONLINECOUNT_2int;
    case 3: return ONLINECOUNT_3int;
  }
  return 0;
}

// Nicknames and ranks can come from other players through the server, so they are escaped before a
// label could read them as markup. `matchName` also writes the name shown during the match.
void ApiClass_::fillSide(bool blue, const std::string& nick, const std::string& rank, bool matchName) {
  const std::string side = blue ? "Blue" : "Red";
  SetTwinLabels(side + "NickSearchingPlayer_mp", EscapeMarkup(nick));
  SetTwinLabels(side + "Rank_mp", EscapeMarkup(rank));
  if (matchName) {
    if (engine::GameObject* o = engine::Find("playerinfo_" + side)) SetLabel(o, EscapeMarkup(nick));
    else engine::log().error("online: no object \"playerinfo_" + side + "\"");
  }
}

// Works in three stages: settle how many candidates to use, read them all into a local list, then
// take the fee and change the state. An early exit in the first two stages leaves lists, wallet
// and side untouched and reopens the rooms.
engine::Routine ApiClass_::getOpponentUsers(engine::Json reply) {
  ReplyReader r("getOpponentUsers");
  auto& p = engine::prefs();
  engine::log().info("mac baslatilmaya calısılıyor");
  std::optional<bool> ok = r.statusOk(reply);
  if (ok && !*ok) engine::log().info("rakip oyuncu datalari gelirken sorun oldu");
  const engine::Json* users = ok && *ok ? r.array(reply, "users") : nullptr;
  if (!users) {
    // A refused or unreadable reply takes no fee; the rooms open again instead of staying dead.
    port().setFlag("mpRoomEnterSpamFlag", true);
    co_await engine::WaitForEndOfFrame();
    co_return;
  }
  engine::log().info("rakip oyuncu datalari geldi. Count = " + std::to_string(users->size()));
  const Room* room = RoomByText(p.getStringView("lastJoinedRoomId"));
  // Without a known room the count of the previous search is used again.
  int count = oppCount;
  if (room) {
    count = roomCount(room->number);
    // A busy room does not show its full count. With 57 online, the count is redrawn from 20 up,
    // held to 24 by the limit below, and then cut to 18 if the reply lists only 18 users.
    if (count > 20) count = random().range(20, 25);
    // A negative value would become a huge number in the unsigned comparison below and end up as
    // the full list instead of none.
    if (count < 0) count = 0;
  }
  count = std::min(count, kMaxOpponents);
  if (static_cast<std::size_t>(count) > users->size()) {
    engine::log().info("getOpponentUsers: " + std::to_string(users->size()) + " candidates for " + std::to_string(count) +
                       " places; the count is cut to them");
    count = static_cast<int>(users->size());
  }
  // Read every candidate before anything changes.
  std::vector<std::array<std::string, 3>> read;
  for (int i = 0; i < count; ++i) {
    const engine::Json& entry = (*users)[static_cast<std::size_t>(i)];
    const std::string field = "users[" + std::to_string(i) + "]";
    std::array<std::string, 3> one;
    // More than three values are accepted and the rest ignored. One bad entry rejects the whole
    // reply, so a match is not arranged from part of a list.
    bool good = entry.is_array() && entry.size() >= 3;
    if (!good) r.fail(field, "is not an array of three values");
    for (std::size_t k = 0; good && k < 3; ++k) {
      auto text = r.scalarAt(entry, k, field);
      if (!text) good = false;
      else one[k] = *text;
    }
    if (!good) {
      port().setFlag("mpRoomEnterSpamFlag", true);
      co_await engine::WaitForEndOfFrame();
      co_return;
    }
    read.push_back(std::move(one));
  }
  // The room's fee, before anything changes: a wallet spent below it since the room was entered
  // leaves the rooms as they were.
  if (room && !Wallet::spend(room->fee)) {
    engine::log().info("online: the room fee of " + std::to_string(room->fee) + " gold is no longer in the wallet");
    port().mainScript("insuffGoldOpen");
    port().setFlag("mpRoomEnterSpamFlag", true);
    co_await engine::WaitForEndOfFrame();
    co_return;
  }
  // No wait follows until the end of the routine, so the paid fee, the lists and the preferences
  // change together within one frame.
  oppCount = count;
  for (int i = 0; i < count; ++i) {
    // The lists are written by index and do not grow here, so each must already hold at least
    // `kMaxOpponents` entries. Entries from `count` on keep their earlier values.
    opponentId[i] = read[i][0];
    opponentName[i] = read[i][1];
    opponentScores[i] = read[i][2];
  }
  // Must be drawn before `multiMatchStarting` runs, which sends the id at this index. With no
  // opponents it is 0.
  selectedOpponentHomeArrayId = oppCount > 0 ? random().range(0, oppCount) : 0;
  // Holds how many opponents there are, not which one was chosen; `startGameApi` reads it as the
  // length of the reveal.
  p.setInt("WhichOppFound_", oppCount);
  StartCoroutine("multiMatchStarting", oppCount);
  port().sound("coin_spending");
  port().mainScript("openRoomsButtonOutMulti");
  port().mainScript("openStartMatchButtonIn");
  // Remembers what was actually paid, so `refund` returns that amount; a match without a room
  // holds 0.
  feeHeld_ = room ? room->fee : 0;
  port().showGold(Wallet::balance());
  p.setInt("isMultiplayer_", 1);
  // 1 puts the player on blue and 0 on red. The reveal, the launch and the result read this value
  // again, so it must not change until the result is posted.
  p.setInt("currentSide", random().range(0, 2));
  StartCoroutine("searchingPlayerText");
  for (const Obj& o : dummiesForMP) Activate(o.get());
  const bool blue = p.getInt("currentSide") == 1;
  fillSide(blue, p.getString("myUserNickName"), p.getString("myCurrentMultiplayerScore"), true);
  const std::string side = blue ? "Blue" : "Red";
  dressNamed("mp" + side + "Player1Dummy", true, p.getInt("sira_bluepivot"));
  dressNamed("mp" + side + "Player2Dummy", true, p.getInt("sira_blueguard"));
  if (engine::GameObject* bg = engine::Find("startingMultiplayerMatchBackground_")) {
    if (auto* s = SpriteOf(bg))
      s->color = blue ? engine::Color(0.20392157f, 0.6431373f, 0.7882353f, 1) : engine::Color(0.8901961f, 0.21960784f, 0.21960784f, 1);
  } else {
    engine::log().error("online: no object \"startingMultiplayerMatchBackground_\"");
  }
  co_await engine::WaitForEndOfFrame();
}

// Ignores its argument and takes the opponent from `selectedOpponentHomeArrayId`; an index outside
// the list sends an empty "other_user".
engine::Routine ApiClass_::multiMatchStarting(int) {
  const std::size_t s = static_cast<std::size_t>(selectedOpponentHomeArrayId);
  const std::string other = s < opponentId.size() ? opponentId[s] : std::string();
  const std::string url = apiUrl("startGame", {{"user_id", prefString("myUserID")}, {"other_user", other}, {"phone_id", prefString("phone_id")}});
  send(url, "startGameApi");
  engine::log().info(RedactUrl(url));
  co_await engine::WaitForEndOfFrame();
}

// One round lasts 4 x 0.65 = 2.6 s, then it starts itself again until `startGameApi` or `refund`
// stops it.
engine::Routine ApiClass_::searchingPlayerText() {
  for (const char* text : {"SEARCHING A PLAYER.  ", "SEARCHING A PLAYER.. ", "SEARCHING A PLAYER...", "SEARCHING A PLAYER   "}) {
    SetTwinLabels("searchingPlayer_mp", text);
    co_await engine::WaitForSeconds(0.65);
  }
  StartCoroutine("searchingPlayerText");
}

// Uses a different operation from `enterRoom` but the same reply routine, which looks up the room
// in "lastJoinedRoomId" and draws the side itself.
void ApiClass_::sideDestiny() {
  engine::prefs().setInt("currentSide", random().range(0, 2));
  StartCoroutine("searchingPlayerText");
  send(apiUrl("getUsers", {}), "getOpponentUsers");
  for (const Obj& o : dummiesForMP) Activate(o.get());
}

engine::Routine ApiClass_::startOnlineGameFunction() { co_await engine::WaitForEndOfFrame(); }
engine::Routine ApiClass_::startBotGameFunction() { co_await engine::WaitForEndOfFrame(); }

void ApiClass_::refund(std::string_view why) {
  engine::log().info("online: the match could not start (" + std::string(why) + "); the room fee of " +
                     std::to_string(feeHeld_) + " gold is given back");
  // `Wallet::add` supplies the balance to display. Clearing `feeHeld_` right after keeps a second
  // call from paying the same fee twice.
  if (feeHeld_ > 0) port().showGold(Wallet::add(feeHeld_, "the room fee given back"));
  feeHeld_ = 0;
  StopCoroutine("searchingPlayerText");
  port().mainScript("openStartMatchButtonOut");
  // Match state is reset before the menu opens, so the menu does not come up over a half-arranged
  // match.
  port().mainScript("resetAllVariablesForQuit");
  port().mainScript("MuliplayerMenuIn");
}

// A failed start counts only while a fee is held, so a match without one is not sent back to the
// menu from here. Other request names need nothing.
void ApiClass_::giveUp(const std::string& my_func) {
  if (my_func == "startGameApi" && feeHeld_ > 0) refund("no reply to the start");
  else if (my_func == "getOpponentUsers") port().setFlag("mpRoomEnterSpamFlag", true);
}

// ---- reveal and start ----

engine::Routine ApiClass_::startGameApi(engine::Json reply) {
  ReplyReader r("startGameApi");
  auto& p = engine::prefs();
  std::optional<bool> ok = r.statusOk(reply);
  if (!ok || !*ok) {
    if (ok) engine::log().info("oyun baslarken sorun olustu + Error = " + ReplyReader::codeText(reply));
    refund(ok ? "refused" : "unreadable reply");
    co_await engine::WaitForEndOfFrame();
    co_return;
  }
  // The server has accepted the match, so the fee is now spent for good and a later `giveUp` can
  // no longer return it.
  feeHeld_ = 0;
  engine::log().info("Oyun baslatilmak için hazır. Rakip random şekilde seçilmeye çalışılıyor.");
  resetAllData();
  const int side = p.getInt("currentSide");
  const bool playerBlue = side == 1;
  const std::string mine = playerBlue ? "Blue" : "Red";
  const std::string theirs = playerBlue ? "Red" : "Blue";
  fillSide(playerBlue, p.getString("myUserNickName"), p.getString("myCurrentMultiplayerScore"), false);
  dressNamed("mp" + mine + "Player1Dummy", true, p.getInt("sira_bluepivot"));
  dressNamed("mp" + mine + "Player2Dummy", true, p.getInt("sira_blueguard"));
  // Read anew on each pass and held to 0 to 24, so a changed or damaged preference cannot lead the
  // loop past the opponent lists.
  auto W = [&] { return std::clamp(p.getInt("WhichOppFound_"), 0, kMaxOpponents); };
  if (W() > 0) {
    co_await engine::WaitForSeconds(0.2);
    for (int i = 0; i < W(); ++i) {
      fillSide(!playerBlue, opponentName[i], opponentScores[i], true);
      dressNamed("mp" + theirs + "Player1Dummy", false, port().opponentForm(1, i));
      dressNamed("mp" + theirs + "Player2Dummy", false, port().opponentForm(2, i));
      port().sound("playMultiClick");
      // The last candidate stays slightly longer. Three opponents take 0.2 + 0.2 + 0.2 + 0.25 =
      // 0.85 s, including the wait before the first.
      co_await engine::WaitForSeconds(i + 1 < W() ? 0.2 : 0.25);
    }
  } else {
    co_await engine::WaitForSeconds(0.25);
  }
  const int s = std::clamp(selectedOpponentHomeArrayId, 0, kOpponentSlots - 1);
  port().sound("playMultiClick");
  // Unlike the call before the reveal, this one also writes the player's name for the match
  // itself.
  fillSide(playerBlue, p.getString("myUserNickName"), p.getString("myCurrentMultiplayerScore"), true);
  // Replaces the last flashed candidate with the one whose id was sent to the server, so name,
  // figures and result post all refer to the same opponent.
  fillSide(!playerBlue, opponentName[s], opponentScores[s], true);
  const bool foundRed = side == 1;  // found figures: blue set for side 0, red set for side 1
  dressNamed("mp" + theirs + "Player1Dummy", foundRed, port().opponentForm(1, s));
  dressNamed("mp" + theirs + "Player2Dummy", foundRed, port().opponentForm(2, s));
  // Both animations write to the "searchingPlayer_mp" labels, so the search text must end before
  // the found text starts.
  StopCoroutine("searchingPlayerText");
  StartCoroutine("playerFoundText");
  co_await engine::WaitForSeconds(random().range(3.0f, 6.0f));
  StopCoroutine("playerFoundText");
  StartCoroutine("matchStartingText");
  StopCoroutine("matchStartingText");
  engine::log().info("Oyun baslatildi!! Rakip id = " + Redact(opponentId[s]));
  for (const Obj& o : dummiesForMP) Activate(o.get(), false);
  port().mainScript("openStartMatchButtonOut");
  onlineLaunch();
  // `onlineLaunch` makes the same test but returns nothing, so it is repeated here before a side
  // is used to choose figures.
  if (side != 0 && side != 1) {
    co_await engine::WaitForEndOfFrame();
    co_return;
  }
  port().arrowActivatorTrig(side);
  const int pivot = p.getInt("sira_bluepivot"), guard = p.getInt("sira_blueguard");
  const int f1 = port().opponentForm(1, s), f2 = port().opponentForm(2, s);
  // The match players wear the set of their own colour; the end-screen figures wear the red set
  // for the player and the blue set for the opponent, whichever side each plays.
  struct Dressing {
    engine::GameObject* figure;
    bool redSet;
    int uniform;
  };
  // Example with the player on blue, pivot 4, guard 7 and opponent forms 2 and 9: BluePlayer1
  // wears blue 4 and RedPlayer1 red 2, while `endDummyBlue1` wears red 4 and `endDummyRed1` blue
  // 2.
  const Dressing dressings[] = {
      {engine::Find("RedPlayer1"), true, playerBlue ? f1 : pivot},
      {engine::Find("RedPlayer2"), true, playerBlue ? f2 : guard},
      {engine::Find("BluePlayer1"), false, playerBlue ? pivot : f1},
      {engine::Find("BluePlayer2"), false, playerBlue ? guard : f2},
      {(playerBlue ? endDummyBlue1 : endDummyRed1).get(), true, pivot},
      {(playerBlue ? endDummyBlue2 : endDummyRed2).get(), true, guard},
      {(playerBlue ? endDummyRed1 : endDummyBlue1).get(), false, f1},
      {(playerBlue ? endDummyRed2 : endDummyBlue2).get(), false, f2},
  };
  for (const Dressing& d : dressings) dress(d.figure, d.redSet, d.uniform);
  engine::log().info(std::to_string(guard) + "--" + std::to_string(pivot));
  co_await engine::WaitForEndOfFrame();
}

// The text is the same in all four steps; the loop rewrites it every 0.65 s until the routine is
// stopped.
engine::Routine ApiClass_::playerFoundText() {
  for (int step = 0; step < 4; ++step) {
    SetTwinLabels("searchingPlayer_mp", "玩家找到!");
    co_await engine::WaitForSeconds(0.65);
  }
  StartCoroutine("playerFoundText");
}

engine::Routine ApiClass_::matchStartingText() {
  for (const char* text : {"MATCH STARTING.  ", "MATCH STARTING.. ", "MATCH STARTING...", "MATCH STARTING   "}) {
    SetTwinLabels("searchingPlayer_mp", text);
    co_await engine::WaitForSeconds(0.65);
  }
  StartCoroutine("matchStartingText");
}

// Settles the mode and the button layout for the side first and starts the match last, because
// "onePlayerMatchStart" is the offline launch and relies on what is set up before it.
void ApiClass_::onlineLaunch() {
  auto& p = engine::prefs();
  startnetworkControl();
  if (port().flag("endlessMode")) port().customization("endlessSwitchOff");
  const int side = p.getInt("currentSide");
  if (side != 0 && side != 1) {
    engine::log().error("ApiClass_: \"currentSide\" " + std::to_string(side) + " is not a side; the online match does not start");
    return;
  }
  if (side == 0) port().customization("successcloseCustomize");
  port().mainMenu("fadeOutMainButtons");
  const bool one = port().flag("oneButtonMode");
  if (side == 1) port().mainScript(one ? "multiplayer_blue_onebuttonIn" : "multiplayer_blue_twobuttonsIn");
  else port().mainScript(one ? "multiplayer_red_onebuttonIn" : "multiplayer_red_twobuttonsIn");
  port().mainMenu("onePlayerMatchStart");
}

// ---- result and rematch ----

void ApiClass_::endGameFunction(int isnormal) {
  auto& p = engine::prefs();
  const int side = p.getInt("currentSide");
  if (side != 0 && side != 1) return;
  const int s = std::clamp(selectedOpponentHomeArrayId, 0, kOpponentSlots - 1);
  ParamValue baskets = {"0", "5"};
  if (isnormal == 0) {
    const std::string blue = std::to_string(port().teamScore(true)), red = std::to_string(port().teamScore(false));
    baskets = side == 1 ? ParamValue{blue, red} : ParamValue{red, blue};
  }
  const std::string url = apiUrl("gameData", {{"user_ids", {prefString("myUserID"), opponentId[s]}},
                                              {"baskets", baskets},
                                              {"phone_id", prefString("phone_id")}});
  if (isnormal != 0) engine::log().info(RedactUrl(url));
  send(url, "endGameApi");
}

engine::Routine ApiClass_::endGameApi(engine::Json reply) {
  ReplyReader r("endGameApi");
  if (auto ok = r.statusOk(reply)) {
    if (*ok) {
      engine::log().info("oyun basarili sekilde bitti");
      // The watch ends only when the server confirms the result; after a refused or unreadable
      // reply it goes on running.
      stopnetworkControl();
    } else {
      engine::log().info("oyun biterken sorun olustu. Error = " + ReplyReader::codeText(reply));
    }
  }
  co_await engine::WaitForEndOfFrame();
}

void ApiClass_::MultiRematchRequestIncoming() { StartCoroutine("MultiRematchRequestIncomingNum"); }

// Contacts no server: it waits a random number of seconds and then shows the refusal. With `sec` 4
// the counter runs from 10 down to 6. `sec` must not exceed 10, or the counter would fall below
// zero.
engine::Routine ApiClass_::MultiRematchRequestIncomingNum() {
  const int sec = random().range(3, 10);
  Activate(RematchRequestLabel.get());
  Activate(RematchRequestCounter.get());
  Activate(RematchRequestBackButton.get(), false);
  Activate(RematchResultLabel.get(), false);
  int count = 10;
  SetLabel(RematchRequestLabel.get(), "Your rematch request pending.");
  SetLabel(RematchRequestCounter.get(), std::to_string(count) + ".");
  SetButton(RematchRequestButton.get(), true);
  for (int i = 0; i < sec; ++i) {
    co_await engine::WaitForSeconds(1.0);
    --count;
    SetLabel(RematchRequestCounter.get(), std::to_string(count) + ".");
  }
  Activate(RematchRequestLabel.get(), false);
  Activate(RematchRequestCounter.get(), false);
  Activate(RematchResultLabel.get());
  SetLabel(RematchResultLabel.get(), "The opponent has declined your rematch request.");
  Activate(RematchRequestBackButton.get());
  // Dimmed and without its collider, the button cannot send another request after the refusal.
  SetButton(RematchRequestButton.get(), false);
  co_await engine::WaitForEndOfFrame();
}

// Closing the request menu brings back the end-screen figures and leaves the rematch button
// switched off.
void ApiClass_::RematchRequestCanceledButton() {
  port().mainScript("RematchRequestMenuOut");
  SetButton(RematchRequestButton.get(), false);
  for (engine::GameObject* o : port().dummiesForMPEnd()) Activate(o);
}

}  // namespace game::online
