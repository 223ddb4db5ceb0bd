// The result sequence of a match outside the championship: the slow-motion end, the result panel
// with the winner's name and headline, the reward, the play counters, the interstitial rule and
// the hand-back to the board game; and the board game's hand-back itself.
//
// Every routine follows one template; its end entry says what differs per routine. A missing
// scene object skips only the action that needs it: the reward and the counters are never lost to
// a fault of the scene.
#include <array>
#include <string>

#include "core/adventure_game_data.h"
#include "core/feedback.h"
#include "core/panels.h"
#include "core/player_slots.h"
#include "core/store_keys.h"
#include "match/game_controller.h"
#include "match/game_controller_slots.h"
#include "match/result_table.h"
#include "platform/tween_widget.h"
#include "platform/ui_button.h"
#include "platform/ui_widget.h"
#include "progression/ad_manager.h"

namespace game {
namespace {

// Ends a match in timed steps driven by an EndEntry row, then decides where play goes next.
// resultSequenceNum raises the family's over flag, slows time, waits, fills the result panel, pays
// the reward and raises the counters. checkAdAvailable and partyModeContiune follow, because the
// first reads the raised playedGameCount and the second starts the timed return to the board.
// ReturnMenuFunction reads the same over flag to tell a finished match from an abandoned one.
// Counters and modes pass between scenes through the preferences.
engine::Preferences& Prefs() { return engine::prefs(); }

// Returns null after logging, so callers test the pointer and skip one action. The search covers
// active objects, so a hidden object has to be activated before it is looked up here.
engine::GameObject* Named(const char* name, const char* context) {
  engine::GameObject* o = engine::Find(name);
  if (!o) engine::log().error(std::string(context) + ": the scene has no active object \"" + name + "\"");
  return o;
}

void Raise(std::string_view key) { Prefs().setInt(key, Prefs().getInt(key) + 1); }

// The headline of a result: "BlueWins" .. "DrawWins"; nullptr for any other text, and for Green and
// Yellow where only two colours have headlines.
const char* HeadlineOf(const std::string& winner, bool twoHeadlines) {
  if (winner == kBlue) return "BlueWins";
  if (winner == kRed) return "RedWins";
  if (winner == kDraw) return "DrawWins";
  // Stands after Blue, Red and Draw because those have headlines in both cases. A null result also
  // makes resultSequenceNum skip the timer switch-off that sits inside its headline test.
  if (twoHeadlines) return nullptr;
  if (winner == kGreen) return "GreenWins";
  if (winner == kYellow) return "YellowWins";
  return nullptr;
}

// The figures of the rope and balloon games (the Sumos slots of those scenes) get "Death_b".
void Fall(GameController& gc, std::initializer_list<int> slots) {
  // Slots arrive numbered from 1, as in the Sumo_1C names, while PlayerAt counts from 0: slot 2
  // reads index 1.
  for (int slot : slots)
    if (SlotPlayer* s = PlayerAt(gc, Family::Sumo, slot - 1))
      fx::SetBool(s->slotAnimator(), "Death_b", true);
    else
      engine::log().error("result: no figure in Sumo_" + std::to_string(slot) + "C to fall");
}

}  // namespace

// The name key of a colour: player 1 is always a human; the others are bots with one player.
std::string NameKeyOf(int slotIndex, int playerCount) {
  // Bots are numbered from 1 although they start in the second slot. Index 2 gives
  // localBotname_Player2 with one player, but localUsername_Player3 with three.
  if (slotIndex == 0 || playerCount != 1) return "localUsername_Player" + std::to_string(slotIndex + 1);
  return "localBotname_Player" + std::to_string(slotIndex);
}

// Winner is a copy because the routine outlives the call that starts it. row is a reference that
// is read again after the wait, for the gold and the counter, so the entry must outlive the
// routine as well.
engine::Routine GameController::resultSequenceNum(const EndEntry& row, Family family, std::string Winner) {
  auto has = [&](unsigned d) { return (row.departures & d) != 0; };
  std::optional<int> winnerSlot = SlotIndexOfColour(Winner);

  // First step, inside the call that started the routine.
  if (bool* flag = overFlag(family)) *flag = true;
  if (has(kRunners)) {
    if (winnerSlot) {
      CallOnSlot(*this, Family::Run, *winnerSlot, {"stopTank_Win", "winAnimationPlay"});
    } else if (Winner == kDraw) {
      for (int i = 0; i < 4; ++i) CallOnSlot(*this, Family::Run, i, {"stopTank_Win"});
    }
    runCamTween.kill(false);
  }
  if (has(kSideFalls)) {
    // Slots 1 and 3 play against 2 and 4, so a win by Blue or Green drops figures 2 and 4. A draw
    // matches neither line and nobody falls.
    if (Winner == kBlue || Winner == kGreen) Fall(*this, {2, 4});
    if (Winner == kRed || Winner == kYellow) Fall(*this, {1, 3});
  }
  // The slow motion is relative to the timeScale field: a field of 1.2 gives 0.3. The second step
  // restores the field's value, not a fixed 1.
  engine::time().setTimeScale(timeScale * 0.25f);
  if (has(kBasketballSound))
    playEndGameBasketball();
  else
    playEndGame();
  if (has(kVibration)) VibrateByHapticRule();
  co_await engine::WaitForSeconds(1.0);

  // Second step.
  if (has(kControlsOut)) playerControlButtonsOut();
  engine::time().setTimeScale(timeScale);
  // Activated before the searches by name below, since those report active objects; searching
  // first would miss whatever is still hidden with the panel.
  if (engine::GameObject* panel = endgamePanel.get()) panel->SetActive(true);
  if (engine::GameObject* panel = Named("EndGamePanel", "result")) engine::TweenAlpha::Begin(panel, 0.7f, 1.0f);
  setWinnerName(Winner);
  if (const char* headline = HeadlineOf(Winner, has(kTwoHeadlines))) {
    if (engine::GameObject* h = Named(headline, "result")) SlideTo(*h, {0, 224, 0}, 1.0f, easeCurveIn);
    if (has(kTimerOff) && winnerSlot) turnOffGameTimerCounter();
  }
  if (has(kOthersFall) && winnerSlot) {
    for (int i = 0; i < 4; ++i)
      if (i != *winnerSlot) Fall(*this, {i + 1});
  }
  const std::array<std::pair<const char*, engine::Vector3>, 3> slides = {{
      {"menuButtonEndGame", {0, -20, 0}},
      {"rematchButtonEndGame", {0, -120, 0}},
      {"goldEndGame", {60, -232, 0}},
  }};
  for (const auto& [name, to] : slides)
    if (engine::GameObject* o = Named(name, "result")) SlideTo(*o, to, 0.9f, easeCurveIn);
  endGameGoldAndXp(row.gold, kResultExperience);
  // Has to come before checkAdAvailable, which tests the new value: going from 3 to 4 brings the
  // ad after this match, whereas checking first would test 3.
  Raise("playedGameCount");
  Raise(row.counter);
  backButtonOutFunction();
  checkAdAvailable();
  partyModeContiune(Winner);
}

void GameController::setWinnerName(std::string Winner) {
  std::optional<int> slot = SlotIndexOfColour(Winner);
  // A draw has no slot, so the name labels keep their text; the HUD text below is hidden in either
  // case.
  if (slot) {
    static constexpr const char* kLabels[4][2] = {{"BlueWinsText_", "BlueWinsTextShad_"},
                                                  {"RedWinsText_", "RedWinsTextShad_"},
                                                  {"GreenWinsText_", "GreenWinsTextShad_"},
                                                  {"YellowWinsText_", "YellowWinsTextShad_"}};
    std::string name = Prefs().getString(NameKeyOf(*slot, playerCount));
    for (const char* l : kLabels[*slot]) {
      engine::GameObject* o = Named(l, "winner's name");
      if (auto* label = o ? o->GetComponent<engine::Label>() : nullptr) label->setText(name);
    }
  }
  if (engine::GameObject* hud = Named("HUDText", "winner's name")) hud->SetActive(false);
}

// Asks for an ad after every second counted match: a count of 4 leaves remainder 0 and goes on, 5
// returns at once.
void GameController::checkAdAvailable() {
  if (Prefs().getInt("playedGameCount") % 2 != 0) return;
  engine::log().info("ad time");
  if (auto* ads = GetComponent<AdManager_Video>())
    ads->ShowInterstitialAd();
  else
    logOnce("interstitial", "interstitial: \"_Scene\" has no AdManager_Video");
}

// ---- the board game's hand-back ----

void GameController::partyModeContiune(std::string Winner) {
  if (Prefs().getInt("partyMode") == 1) StartCoroutine("partyModeContinueNum", Winner);
}

// Puts the winner first and the others after in ascending order, then drops the slots not in play.
// Three players with Green (index 2) take {2, 0, 1, 3} and keep {2, 0, 1}. One human counts as
// four players because bots fill the rest, and a draw starts from slot 0.
std::optional<std::vector<int>> BoardOrder(int playerCount, const std::string& Winner) {
  static constexpr std::array<std::array<int, 4>, 4> kOrders = {{{0, 1, 2, 3}, {1, 0, 2, 3}, {2, 0, 1, 3}, {3, 0, 1, 2}}};
  int players = playerCount == 1 ? 4 : playerCount;
  if (players < 2 || players > 4) return std::nullopt;
  std::optional<int> slot = SlotIndexOfColour(Winner);
  if (!slot && Winner != kDraw) return std::nullopt;
  int first = slot.value_or(0);
  // A colour that is not in play, such as Yellow (3) in a two-player match, gives no order.
  if (first >= players) return std::nullopt;
  const auto& full = kOrders[static_cast<std::size_t>(first)];
  std::vector<int> order;
  for (int p : full)
    if (p < players) order.push_back(p);
  return order;
}

engine::Routine GameController::partyModeContinueNum(std::string Winner) {
  co_await engine::WaitForEndOfFrame();
  for (const char* name : {"rematchButtonEndGame", "menuButtonEndGame"})
    if (engine::GameObject* b = Named(name, "board game")) engine::DisableButtonLook(b);
  co_await engine::WaitForSeconds(5.0);
  // Checked again because the mode can change during the five seconds; if it has, the scene is
  // left alone.
  if (Prefs().getInt("partyMode") != 1) co_return;
  // Without a valid order the previous playerOrder stays, and the board game is loaded all the
  // same.
  if (auto order = BoardOrder(playerCount, Winner)) {
    AdventureGameData::playerOrder = *order;
    if (playerCount == 3 && Winner == kGreen) engine::log().info("3 kisilik  yesil kazandi");
  }
  keys::kGameType.set("PartyAdventure", Prefs());
  LoadSceneOrMenu("PartyAdventure");
}

void GameController::LoadSceneOrMenu(const std::string& name) {
  if (!name.empty() && engine::SceneList::find(name)) {
    engine::scenes().loadScene(name);
    return;
  }
  engine::log().error("the scene \"" + name + "\" is not in the build; back to the menu instead");
  engine::scenes().loadScene(0);
}

// ---- leaving the match ----

void GameController::ReturnMenuFunction() {
  bool* flag = overFlag(InfoOf(currentGameType()).family);
  // A family without an over flag counts as a match still running.
  bool over = flag && *flag;
  engine::Preferences& p = Prefs();
  int championship = p.getInt("championshipMode");
  auto interstitial = [this] {
    if (auto* ads = GetComponent<AdManager_Video>()) ads->ShowInterstitialAd();
  };
  if (championship == 1 || championship == 2) {
    if (!over && p.getInt("playedGameCount") % 2 != 0) interstitial();
  } else if (p.getInt("tournamentMode") == 1) {
    // An unfinished tournament match is not left yet: the question panel opens, and its Yes
    // handler does the loading.
    if (!over) {
      areyouSureReturnMenuinTournamentOpen();
      return;
    }
  } else if (!over) {
    int exits = p.getInt("returnMenuCount") + 1;
    p.setInt("returnMenuCount", exits);
    int played = p.getInt("playedGameCount");
    // Acts on every third early exit. Exit 3 with 5 matches played asks for an ad; with 4 played
    // it does not, since checkAdAvailable uses even counts. Zero is even too, but no match has
    // ended by then, so it is let through.
    if (exits % 3 == 0 && (played == 0 || played % 2 != 0)) interstitial();
  }
  engine::scenes().loadScene(0);
}

void GameController::openPanelField(const ObjectRef& panel, const char* what) {
  if (engine::GameObject* p = panel.get())
    OpenPanel(*p);
  else
    engine::log().error(std::string(what) + " is not set");
}

void GameController::closePanelField(const ObjectRef& panel) {
  StartCoroutine("panelDeaktif", engine::MethodArg(panel));
  if (engine::GameObject* p = panel.get()) FadePanelOut(*p);
}

void GameController::areyouSureReturnMenuinTournamentOpen() {
  areyouSureReturnFlag = true;
  openPanelField(areYouSureExit_TounamentPanel, "leaving the tournament: areYouSureExit_TounamentPanel");
}

void GameController::z_areyouSureReturnMenuinTournamentClose() {
  playClick();
  areyouSureReturnFlag = false;
  closePanelField(areYouSureExit_TounamentPanel);
}

void GameController::z_areyouSureReturnMenuinTournamentYes() {
  // The same odd-count rule as for leaving a championship match, so the even counts stay with
  // checkAdAvailable.
  if (Prefs().getInt("playedGameCount") % 2 != 0)
    if (auto* ads = GetComponent<AdManager_Video>()) ads->ShowInterstitialAd();
  engine::scenes().loadScene(0);
}

// ---- the video offers ----

void GameController::playClick() {
  if (SoundEffectsOn()) fx::PlayOneShot(s, clickSound, 1.0f);
}

void GameController::areYouSureWatchVideoOpen_3x() {
  playClick();
  openPanelField(areYouSureWatchAdsPanel_3x, "3x video: areYouSureWatchAdsPanel_3x");
}

void GameController::areYouSureWatchVideoClose_3x() {
  playClick();
  closePanelField(areYouSureWatchAdsPanel_3x);
}

void GameController::rematchVideoPanelOpen() {
  // Further calls do nothing while the flag is up; Start lowers it for the next match.
  if (rematchVideoOpenFlag) return;
  rematchVideoOpenFlag = true;
  if (engine::GameObject* panel = rematchVideoPanel.get())
    OpenPanel(*panel);
  else
    engine::log().error("rematch: the scene has no rematch-video panel \"clickRematchVideoPanel\"");
}

}  // namespace game
