/*
 * Shows the ball game's missions three cards to a page, starts or skips the current one, and
 * watches a running match until the mission is won or lost. Progress lives in the preferences (the
 * page, the current mission's number and one completion key per mission), and each redraw reads it
 * from there again. GorevBaslat starts a success and a failure watcher for missions 1 to 10, and a
 * wait for the winning score for every mission. The first to decide reports once and stops the
 * others. A win moves the current number on at once, so the reward routine three seconds later
 * pays for the number before it.
 */
#include "ballgame/missions.h"

#include "ballgame/ball_sounds.h"
#include "ballgame/ball_start.h"
#include "ballgame/goal_script.h"
#include "ballgame/main_script.h"
#include "ballgame/menu_port.h"
#include "ballgame/power_ups.h"
#include "ballgame/ui_steps.h"
#include "core/wallet.h"
#include "progression/gold_animation.h"
#include "platform/collider.h"
#include "platform/tween.h"
#include "platform/tween_widget.h"
#include "platform/ui_button.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Missions);

namespace ballgame {

// The conditions depend only on the view passed in and keep no state, so the watchers can test
// them once a frame for as long as a mission runs. Mission numbers start at 1 and the table at 0,
// so callers index with the number minus 1.
const std::array<MissionCondition, 10>& MissionConditions() {
  using V = const MissionView&;
  // One row per mission, success first and failure second. A failure may come before the match is
  // decided: with thr at 5, mission 2 is won at blue 5 and red 2 but lost as soon as red reaches
  // 3. The last two rows test fixed scores of 10 and 30 instead of thr.
  static const std::array<MissionCondition, 10> table{{
      {[](V v) { return v.blue == v.thr; }, [](V v) { return v.red == v.thr; }},
      {[](V v) { return v.blue == v.thr && v.red <= 2; }, [](V v) { return v.red > 2; }},
      {[](V v) { return v.ownBlue == 1; }, [](V v) { return (v.red == v.thr && v.ownBlue != 1) || v.blue == v.thr; }},
      {[](V v) { return v.consecutive3 == "blue"; },
       [](V v) {
         // Besides either side reaching thr, this fails when red answers blue's third goal: blue
         // 3, red 1 and a last goal by red end the mission at once.
         return v.red == v.thr || v.blue == v.thr || (v.red >= 1 && v.red <= 4 && v.blue == 3 && v.lastGoal == "red");
       }},
      {[](V v) { return v.sayac == 1; }, [](V v) { return v.red == v.thr || v.blue == v.thr; }},
      {[](V v) { return v.sayac == 1 && v.red < 2; }, [](V v) { return v.red == v.thr || v.red == 2 || v.blue == v.thr; }},
      {[](V v) { return v.lastHit == "blue" && v.sektirme == 2; }, [](V v) { return v.red == v.thr || v.blue == v.thr; }},
      {[](V v) { return v.lastHit == "blue" && !v.yereDegdimi && v.blue == 1; },
       [](V v) { return v.yereDegdimi || v.red == v.thr || v.blue == v.thr; }},
      {[](V v) { return v.blue == 10; }, [](V v) { return v.red == 10; }},
      {[](V v) { return v.blue == 30; }, [](V v) { return v.red == 30; }},
  }};
  return table;
}

}  // namespace ballgame

namespace {
// An empty reference is skipped, so a part that is not set leaves the rest of the card to be
// drawn.
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}
// Switches the collider alone; the object stays visible. A locked card therefore still shows its
// buttons while their colliders are off.
void Colliders(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get())
    if (auto* box = g->GetComponent<engine::BoxCollider>()) box->setEnabled(on);
}
// Mission 7 gives "Mission_7isCompleted". Stored progress depends on this exact spelling, so
// changing it would make completed missions read as not completed.
std::string CompletionKey(int k) { return "Mission_" + std::to_string(k) + "isCompleted"; }
}  // namespace

// Takes a fresh copy of the match's values for one check. A component that is missing leaves its
// part of the view at the defaults of MissionView.
ballgame::MissionView Missions::view() const {
  ballgame::MissionView v;
  if (const MainScript* m = ms.get()) {
    v.blue = m->blueTeamScore;
    v.red = m->redTeamScore;
    v.thr = m->goalThreshold;
    v.ownBlue = m->ownBlueTeamScore;
    v.consecutive3 = m->consecutive3GoalsTeam;
    v.lastGoal = m->lastGoalTeamName;
  }
  if (const goalScript* g = gs.get()) {
    v.sayac = g->sayac;
    v.yereDegdimi = g->yereDegdimi;
  }
  if (const ballStart* b = bs.get()) v.sektirme = b->sektirmeSayac;
  if (const powerUps_* p = u.get()) v.lastHit = p->lastHit;
  return v;
}

// References already set are kept and only the empty ones are looked up by object name. startInit
// must run before the redraw: on a first start it stores page 1, without which the page check
// would refuse to draw.
void Missions::Start() {
  if (!ms) ms = engine::FindComponent<MainScript>("MainObj");
  if (!gs) gs = engine::FindComponent<goalScript>("SoccerBall");
  if (!bs) bs = engine::FindComponent<ballStart>("SoccerBall");
  if (!u) u = engine::FindComponent<powerUps_>("SoccerBall");
  startInit();
  MissionScreenUpdate();
}

// Plays the success panel's movements without a mission being won. With the developer keys off it
// returns before reading any input.
void Missions::Update() {
  if (!engine::app().developerKeys()) return;
  const engine::Input& in = engine::input();
  const bool in_ = in.getKeyDown(engine::Key::A), out = in.getKeyDown(engine::Key::B);
  if (!in_ && !out) return;
  // A moves the panel's parts by their fields, B by their names; neither pays or writes a key.
  struct Move {
    const char* name;
    // Null for a part that has no field here; the inward slide then finds it by name.
    engine::Ref<engine::GameObject> Missions::*field;
    engine::Vector3 in, out;
    float seconds;
  };
  // The x of each part is the same in both positions, so the parts move only vertically: the
  // header, for example, between 175 and 667.
  static const Move kMoves[] = {
      {"missionSucHeader", nullptr, {0, 175, 0}, {0, 667, 0}, 1.0f},
      {"endMissionSucMenuButton", &Missions::endMissionSucMenuButton, {-210, -57, 0}, {-210, 764, 0}, 0.9f},
      {"endMissionSucMissionButton", &Missions::endMissionSucMissionButton, {-210, -157, 0}, {-210, 664, 0}, 0.9f},
      {"goldXpTab", &Missions::goldXpTabSuc, {-267, -257, 0}, {-267, 564, 0}, 0.9f},
      {"misDescBG", &Missions::misDescBGSuc, {176, -157, 0}, {176, 662, 0}, 0.9f},
  };
  // The panel is switched on before its fade, as an inactive object would show nothing of it.
  if (in_) {
    if (engine::GameObject* panel = EndMissionPanelSuccessful.get()) panel->SetActive(true);
    ballgame::Fade("EndMissionPanelSuccessful", 1, 0.7f);
    for (const Move& m : kMoves)
      if (m.field) ballgame::Slide((this->*m.field).get(), m.in, m.seconds, easeCurveIn);
      else ballgame::Slide(m.name, m.in, m.seconds, easeCurveIn);
  }
  // Nothing here switches the panel off again; it is only faded to 0 with its parts moved out.
  if (out) {
    for (const Move& m : kMoves) ballgame::Slide(m.name, m.out, m.seconds, easeCurveIn);
    ballgame::Fade("EndMissionPanelSuccessful", 0, 0.7f);
  }
}

// Seeds page 1 and mission 1 once. The flag keeps later starts from resetting a player's progress,
// and it is written after the two values it vouches for.
void Missions::startInit() {
  engine::Preferences& p = engine::prefs();
  if (p.getInt("firstStartStatusMission") == 0) {
    p.setInt("currentMissionPage", 1);
    p.setInt("currentMissionId", 1);
    p.setInt("firstStartStatusMission", 1);
  }
}

// Returns 0 for the current mission, 1 for a completed one and 2 for a locked one. The current
// number is tested first, so it wins over a completion key. With mission 4 current and 1 to 3
// completed, card 3 gives 1, card 4 gives 0 and card 5 gives 2.
int Missions::CardState(int k) {
  if (engine::prefs().getInt("currentMissionId") == k) return 0;
  if (engine::prefs().getInt(CompletionKey(k)) == 1) return 1;
  return 2;
}

void Missions::MissionScreenUpdate() {
  const int page = engine::prefs().getInt("currentMissionPage");
  // A page outside the range would lead to mission numbers that do not exist, so the cards keep
  // what they last showed. The error is logged once per component, however often the redraw is
  // asked for.
  if (page < 1 || page > missionRange) {
    if (!pageWarned_)
      engine::log().error("Missions: \"currentMissionPage\" " + std::to_string(page) + " is not a page from 1 to " +
                          std::to_string(missionRange) + "; the screen is not redrawn");
    pageWarned_ = true;
    return;
  }
  ballgame::SetText(missionsConter.get(), std::to_string(page) + " / " + std::to_string(missionRange));
  drawCardsOf(page);
}

// Page 1 holds missions 1 to 3 and page 4 holds 10 to 12: for page 4 the first number is 3 * 4 - 2
// = 10.
void Missions::drawCardsOf(int page) {
  for (int slot = 0; slot < 3; ++slot) {
    drawCard(3 * page - 2 + slot, slot);
    kilitGetir();
  }
}

// Draws mission k into one of the three card places. Everything that differs by progress follows
// from CardState, read once at the top, so the parts of a card agree with each other.
void Missions::drawCard(int k, int slot) {
  struct Card {
    // Member pointers let one body serve all three cards. They share one type, so the compiler
    // won't notice two swapped entries: the rows below must keep exactly this order.
    engine::Ref<engine::GameObject> Missions::*colour, Missions::*body, Missions::*tick, Missions::*play,
        Missions::*skip, Missions::*done, Missions::*name, Missions::*name2, Missions::*explanation,
        Missions::*gold, Missions::*xp;
  };
  // Indexed by slot: left, middle, right.
  static const Card cards[3] = {
      {&Missions::missionLeftColor, &Missions::missionLeft, &Missions::tick1, &Missions::missionLeftPlayButton,
       &Missions::missionLeftSkipButton, &Missions::missionLeftComplated, &Missions::missionLeftName,
       &Missions::missionLeftName2, &Missions::missionLeftExplanation, &Missions::missionLeftGoldText,
       &Missions::missionLeftXpText},
      {&Missions::missionMiddleColor, &Missions::missionMiddle, &Missions::tick2, &Missions::missionMiddlePlayButton,
       &Missions::missionMiddleSkipButton, &Missions::missionMiddleComplated, &Missions::missionMiddleName,
       &Missions::missionMiddleName2, &Missions::missionMiddleExplanation, &Missions::missionMiddleGoldText,
       &Missions::missionMiddleXpText},
      {&Missions::missionRightColor, &Missions::missionRight, &Missions::tick3, &Missions::missionRightPlayButton,
       &Missions::missionRightSkipButton, &Missions::missionRightComplated, &Missions::missionRightName,
       &Missions::missionRightName2, &Missions::missionRightExplanation, &Missions::missionRightGoldText,
       &Missions::missionRightXpText},
  };
  const Card& c = cards[slot];
  const int state = CardState(k);
  // A completed card swaps both buttons for the tick and the completed mark. The current and the
  // locked card both show their buttons, and only the current one gets their colliders.
  Show(this->*c.tick, state == 1);
  Show(this->*c.play, state != 1);
  Show(this->*c.skip, state != 1);
  Colliders(this->*c.play, state == 0);
  Colliders(this->*c.skip, state == 0);
  Show(this->*c.done, state == 1);
  // Blue is current, green completed, red locked.
  const engine::Color colour = state == 0 ? blueColor : state == 1 ? greenColor : redColor;
  if (engine::GameObject* o = (this->*c.colour).get()) {
    if (auto* w = o->GetComponent<engine::Sprite>()) w->color = colour;
    // All four button states get the card's colour, so hovering, pressing or disabling the button
    // doesn't bring back another one.
    if (auto* b = o->GetComponent<engine::ButtonColors>()) b->normal = b->hover = b->pressed = b->disabled = colour;
  }
  if (engine::GameObject* body = (this->*c.body).get()) {
    // Only the current card keeps its scale tween. It is switched off before the fixed scale is
    // set, since a running tween would overwrite the 0.75.
    if (auto* tween = body->GetComponent<engine::TweenScale>()) tween->setEnabled(state == 0);
    if (state != 0) body->transform()->setLocalScale({0.75f, 0.75f, 0.75f});
    if (auto* box = body->GetComponent<engine::BoxCollider>()) box->setEnabled(state == 0);
  }
  ballgame::SetText((this->*c.name).get(), "Mission" + std::to_string(k));
  ballgame::SetText((this->*c.name2).get(), "Mission" + std::to_string(k));
  // A mission without an entry in one of the three tables keeps the text already on the card for
  // that part; the other parts are still filled in.
  if (const std::string* d = entry(missionDescriptions, k, "missionDescriptions"))
    ballgame::SetText((this->*c.explanation).get(), *d);
  if (const int* g = entry(missionGold, k, "missionGold")) ballgame::SetText((this->*c.gold).get(), std::to_string(*g));
  if (const float* x = entry(missionXp, k, "missionXp")) ballgame::SetText((this->*c.xp).get(), ballgame::Decimal(*x));
}

// Shows the lock and its text on each card of the page whose state is 2; page 2 checks missions 4,
// 5 and 6. It works from the preferences alone, so missionCancel can use it to bring back the
// locks that missionSkip hid.
void Missions::kilitGetir() {
  const int page = engine::prefs().getInt("currentMissionPage");
  const engine::Ref<engine::GameObject>* locks[3][2] = {
      {&kilitLeft, &leftLockText}, {&kilitMiddle, &middleLockText}, {&kilitRight, &rightLockText}};
  for (int slot = 0; slot < 3; ++slot) {
    const bool locked = CardState(3 * page - 2 + slot) == 2;
    Show(*locks[slot][0], locked);
    Show(*locks[slot][1], locked);
  }
}

// The page is stored before the redraw, which reads it from the preferences. There is no limit
// check here: hiding the right arrow on the last page is what ends the paging. The arrows change
// only at the edges, so going from page 1 to 2 shows the left one.
void Missions::MissionRightArrow() {
  const int page = engine::prefs().getInt("currentMissionPage") + 1;
  engine::prefs().setInt("currentMissionPage", page);
  MissionScreenUpdate();
  if (page == 2) Show(leftArrow, true);
  if (page == missionRange) Show(rightArrow, false);
}

// The mirror of MissionRightArrow: reaching page 1 hides the left arrow, and stepping back from
// the last page shows the right one again.
void Missions::MissionLeftArrow() {
  const int page = engine::prefs().getInt("currentMissionPage") - 1;
  engine::prefs().setInt("currentMissionPage", page);
  MissionScreenUpdate();
  if (page == 1) Show(leftArrow, false);
  if (page == missionRange - 1) Show(rightArrow, true);
}

// Sets the mission mode before the routine starts, so it is already stored when the set-up screen
// opens.
void Missions::MissionStart() {
  engine::prefs().setInt("isThisMissionMode", 1);
  StartCoroutine("missionStartScreenStartNum");
}

// Runs the same screen change as MissionStart but leaves "isThisMissionMode" as it is.
void Missions::missionStartScreenStart() { StartCoroutine("missionStartScreenStartNum"); }

// Closes the missions screen and opens the one-player set-up 0.3 seconds later. The menu is looked
// up again after the wait, because a pointer kept across it could outlive the component.
engine::Routine Missions::missionStartScreenStartNum() {
  if (auto* menu = engine::FindComponent<BallMenuPort>("MainMenuButtonsPanel")) menu->closeMissionModeScreen();
  co_await engine::WaitForSeconds(0.3);
  if (auto* menu = engine::FindComponent<BallMenuPort>("MainMenuButtonsPanel")) menu->onePlayerStart();
}

// Opens the skip panel and hides all six lock parts while it is open; missionCancel restores those
// the page needs.
void Missions::missionSkip() {
  if (MainScript* m = ms.get()) m->missionSkipOpenFlag = true;
  if (engine::GameObject* panel = missionSkipPanel.get()) {
    panel->SetActive(true);
    ballgame::Fade(panel, 1, 0.5f);
  }
  for (auto* o : {&kilitLeft, &kilitMiddle, &kilitRight, &leftLockText, &middleLockText, &rightLockText}) Show(*o, false);
}

// Also the closing step of missionSkipSkip. The panel fades for 0.3 seconds and is handed to
// MainScript's own routine; without MainScript only the locks are restored.
void Missions::missionCancel() {
  if (MainScript* m = ms.get()) {
    m->missionSkipOpenFlag = false;
    if (missionSkipPanel) {
      ballgame::Fade(missionSkipPanel.get(), 0, 0.3f);
      m->StartCoroutine("panelDeaktif", engine::Ref<engine::GameObject>(missionSkipPanel));
    }
  }
  kilitGetir();
}

// Buys the current mission as completed. The panel closes whatever the outcome, since
// missionCancel runs before any decision. No price entry ends it there; a balance equal to the
// price is enough. With a price of 500 and 300 gold, insuffGoldOpen is called and no progress is
// written.
void Missions::missionSkipSkip() {
  engine::Preferences& p = engine::prefs();
  const int c = p.getInt("currentMissionId");
  const int gold = Wallet::balance();
  const int* price = entry(missionSkipGold, c, "missionSkipGold");
  missionCancel();
  if (!price) return;
  if (gold < *price) {
    if (MainScript* m = ms.get()) m->insuffGoldOpen();
    return;
  }
  p.setInt(CompletionKey(c), 1);
  Wallet::spend(*price);
  // Comes after the spending, so the text can show the reduced balance.
  if (MainScript* m = ms.get())
    if (m->ga) m->ga->GoldTextUpdate();
  // The number must move before the redraw, because CardState would otherwise still draw the
  // skipped mission as current. Skipping 4 stores 5: card 4 turns green and card 5 blue.
  p.setInt("currentMissionId", c + 1);
  MissionScreenUpdate();
}

// Starts the watch over a mission. It stops nothing from an earlier one, so a restart goes through
// göreviYenidenBaslat. The bounds also protect the table index in watcher. A number outside 1 to
// 10 gets no watchers and ends as failed through undecidedNum when a side reaches the winning
// score.
void Missions::GorevBaslat(int gorevId) {
  reported_ = false;
  if (gorevId >= 1 && gorevId <= 10) {
    missionNumSuccess = StartCoroutine(watcher(gorevId, true));
    missionNumFail = StartCoroutine(watcher(gorevId, false));
  } else {
    engine::log().info("Missions: mission " + std::to_string(gorevId) + " has no goal; the winning score ends it");
  }
  StartCoroutine("undecidedNum");
}

// One check of one condition, a frame after it was started. If the condition holds, it reports and
// no successor follows; otherwise it starts the next check. Success and failure run as two
// separate chains.
engine::Routine Missions::watcher(int id, bool success) {
  co_await engine::NextFrame();
  const ballgame::MissionCondition& c = ballgame::MissionConditions()[static_cast<std::size_t>(id - 1)];
  if (success ? c.success(view()) : c.failure(view())) {
    if (success) gorevbasarili();
    else gorevbasarisiz();
    co_return;
  }
  // The stored handle is replaced by the successor's at each step, or stopWatchers would stop a
  // check that has already finished. The successor waits a frame first, so the chain cannot
  // recurse within one frame.
  engine::Coroutine next = StartCoroutine(watcher(id, success));
  (success ? missionNumSuccess : missionNumFail) = next;
}

// Catches a match that ends with neither condition met. With thr at 5, mission 9 at blue 5 has
// reached neither of its scores of 10, so it is failed here.
engine::Routine Missions::undecidedNum() {
  co_await engine::WaitUntil([this] {
    const MainScript* m = ms.get();
    return !m || m->blueTeamScore >= m->goalThreshold || m->redTeamScore >= m->goalThreshold;
  });
  // The watchers check once a frame; these two frames let them judge the final score before it
  // counts as undecided.
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  // A mission already reported must not be reported again, and without MainScript there is no
  // match left to judge.
  if (!reported_ && ms) {
    engine::log().info("Missions: the mission was not decided at the winning score; it counts as failed");
    gorevbasarisiz();
  }
}

// Stops both chains but not undecidedNum, which runs under its name; each caller stops that one
// itself.
void Missions::stopWatchers() {
  StopCoroutine(missionNumSuccess);
  StopCoroutine(missionNumFail);
}

// The old chains must stop before GorevBaslat overwrites their handles, or they would run on
// unreachable and could report for the new attempt. The mission started is the stored current one,
// which after a win is already the next.
void Missions::göreviYenidenBaslat() {
  stopWatchers();
  StopCoroutine("undecidedNum");
  GorevBaslat(engine::prefs().getInt("currentMissionId"));
}

// Leaving early ends the watch without a result: no key is written and the same mission stays
// current.
void Missions::gorevBitmedenCikildi() {
  stopWatchers();
  StopCoroutine("undecidedNum");
}

// Records the win at once and leaves the panel and the reward to gorevBasariliNum. The completion
// key and the next number are stored before the redraw, so the cards already show the new state.
// Winning mission 3 stores its key and makes 4 current.
void Missions::gorevbasarili() {
  reported_ = true;
  engine::log().info("gorev basarili");
  if (auto* fx = engine::FindComponent<effectController>("effectSource")) fx->PlaymacSonu();
  if (MainScript* m = ms.get()) m->missionSuccessfulOpenFlag = true;
  engine::Preferences& p = engine::prefs();
  const int c = p.getInt("currentMissionId");
  p.setInt(CompletionKey(c), 1);
  stopWatchers();
  StopCoroutine("undecidedNum");
  p.setInt("currentMissionId", c + 1);
  MissionScreenUpdate();
  // Passed as a reference rather than a pointer, so the routine can find out after its wait
  // whether the panel still exists.
  StartCoroutine("gorevBasariliNum", engine::Ref<engine::GameObject>(EndMissionPanelSuccessful));
}

// Writes no progress, so the failed mission stays current and can be played again.
void Missions::gorevbasarisiz() {
  reported_ = true;
  engine::log().info("gorev basarisiz");
  if (auto* fx = engine::FindComponent<effectController>("effectSource")) fx->PlaymacSonu();
  if (MainScript* m = ms.get()) m->missionUnsuccessfulOpenFlag = true;
  StartCoroutine("gorevBasarisizNum", engine::Ref<engine::GameObject>(EndMissionPanelUnsuccessful));
  stopWatchers();
  StopCoroutine("undecidedNum");
}

// Waits three seconds, then shows the panel and hands out the reward. Without MainScript the panel
// still appears, but the routine ends before any gold or XP.
engine::Routine Missions::gorevBasariliNum(engine::Ref<engine::GameObject> panel) {
  co_await engine::WaitForSeconds(3);
  if (engine::GameObject* o = panel.get()) {
    o->SetActive(true);
    ballgame::Fade(o, 1, 0.7f);
  }
  MainScript* m = ms.get();
  if (m) m->endmissionSucPanelDownMove();
  // The number was moved on when the win was recorded, so the reward is looked up at c - 1: after
  // winning mission 3, c is 4 and entry 3 is paid. Nothing may move the number during the
  // three-second wait, or another mission's reward would be paid.
  const int c = engine::prefs().getInt("currentMissionId");
  engine::log().info("currentMissionId " + std::to_string(c));
  if (!m) co_return;
  if (const int* gold = entry(missionGold, c - 1, "missionGold")) {
    // A missing marker only costs the animation its position, which becomes the zero vector;
    // GoldVer is called all the same.
    engine::GameObject* from = ballgame::Entry(m->goldBarAnimsBaslangic, 2, "goldBarAnimsBaslangic");
    engine::GameObject* to = ballgame::Entry(m->goldBarAnimsBitis, 2, "goldBarAnimsBitis");
    m->GoldVer(*gold, from ? from->transform()->position() : engine::Vector3{},
               to ? to->transform()->position() : engine::Vector3{}, 40);
  }
  // Looked up apart from the gold, so a mission with an entry in just one table still gets that
  // part.
  if (const float* xp = entry(missionXp, c - 1, "missionXp")) {
    engine::GameObject* level = engine::Find("levelPanel2");
    m->XpVer(*xp, level ? level->transform()->position() : engine::Vector3{}, 3);
  }
  ballgame::Fade(engine::Find("levelPanel2"), 1, 0.55f);
}

// Follows the timing of the success routine but pays nothing. The level panel is faded in here
// even without MainScript, as nothing after the panel depends on it.
engine::Routine Missions::gorevBasarisizNum(engine::Ref<engine::GameObject> panel) {
  co_await engine::WaitForSeconds(3);
  if (engine::GameObject* o = panel.get()) {
    o->SetActive(true);
    ballgame::Fade(o, 1, 0.7f);
  }
  if (MainScript* m = ms.get()) m->endmissionUnsucPanelDownMove();
  ballgame::Fade(engine::Find("levelPanel2"), 1, 0.55f);
}

// Ties members to the names they are looked up by. Routines started or stopped by text, such as
// "undecidedNum" or "gorevBasariliNum", depend on their entry here, so a rename must change both
// places. The watcher routine has no entry because it is started by a direct call with its
// arguments.
void Missions::Describe(engine::Describer<Missions>& d) {
  using M = Missions;
  d.field("ms", &M::ms)
      .field("gs", &M::gs)
      .field("bs", &M::bs)
      .field("u", &M::u)
      .field("easeCurveIn", &M::easeCurveIn)
      .field("redColor", &M::redColor)
      .field("blueColor", &M::blueColor)
      .field("greenColor", &M::greenColor)
      .field("missionLeftColor", &M::missionLeftColor)
      .field("missionMiddleColor", &M::missionMiddleColor)
      .field("missionRightColor", &M::missionRightColor)
      .field("missionLeft", &M::missionLeft)
      .field("missionMiddle", &M::missionMiddle)
      .field("missionRight", &M::missionRight)
      .field("kilitLeft", &M::kilitLeft)
      .field("kilitMiddle", &M::kilitMiddle)
      .field("kilitRight", &M::kilitRight)
      .field("leftLockText", &M::leftLockText)
      .field("middleLockText", &M::middleLockText)
      .field("rightLockText", &M::rightLockText)
      .field("leftArrow", &M::leftArrow)
      .field("rightArrow", &M::rightArrow)
      .field("missionsConter", &M::missionsConter)
      .field("missionRange", &M::missionRange)
      .field("missionDescriptions", &M::missionDescriptions)
      .field("missionGold", &M::missionGold)
      .field("missionXp", &M::missionXp)
      .field("missionSkipGold", &M::missionSkipGold)
      .field("EndMissionPanelSuccessful", &M::EndMissionPanelSuccessful)
      .field("EndMissionPanelUnsuccessful", &M::EndMissionPanelUnsuccessful)
      .field("missionSkipPanel", &M::missionSkipPanel)
      .field("missionLeftExplanation", &M::missionLeftExplanation)
      .field("missionMiddleExplanation", &M::missionMiddleExplanation)
      .field("missionRightExplanation", &M::missionRightExplanation)
      .field("missionLeftName", &M::missionLeftName)
      .field("missionLeftName2", &M::missionLeftName2)
      .field("missionMiddleName", &M::missionMiddleName)
      .field("missionMiddleName2", &M::missionMiddleName2)
      .field("missionRightName", &M::missionRightName)
      .field("missionRightName2", &M::missionRightName2)
      .field("missionLeftPlayButton", &M::missionLeftPlayButton)
      .field("missionMiddlePlayButton", &M::missionMiddlePlayButton)
      .field("missionRightPlayButton", &M::missionRightPlayButton)
      .field("missionLeftSkipButton", &M::missionLeftSkipButton)
      .field("missionMiddleSkipButton", &M::missionMiddleSkipButton)
      .field("missionRightSkipButton", &M::missionRightSkipButton)
      .field("missionLeftComplated", &M::missionLeftComplated)
      .field("missionMiddleComplated", &M::missionMiddleComplated)
      .field("missionRightComplated", &M::missionRightComplated)
      .field("tick1", &M::tick1)
      .field("tick2", &M::tick2)
      .field("tick3", &M::tick3)
      .field("missionLeftGoldText", &M::missionLeftGoldText)
      .field("missionLeftXpText", &M::missionLeftXpText)
      .field("missionMiddleGoldText", &M::missionMiddleGoldText)
      .field("missionMiddleXpText", &M::missionMiddleXpText)
      .field("missionRightGoldText", &M::missionRightGoldText)
      .field("missionRightXpText", &M::missionRightXpText)
      .field("endMissionSucMenuButton", &M::endMissionSucMenuButton)
      .field("endMissionSucMissionButton", &M::endMissionSucMissionButton)
      .field("goldXpTabSuc", &M::goldXpTabSuc)
      .field("misDescBGSuc", &M::misDescBGSuc)
      .field("endMissionUnsucMenuButton", &M::endMissionUnsucMenuButton)
      .field("endMissionUnsucRematchButton", &M::endMissionUnsucRematchButton)
      .field("goldXpTabUnsuc", &M::goldXpTabUnsuc)
      .field("misDescBGUnsuc", &M::misDescBGUnsuc)
      .field("missionGoldTextSuc", &M::missionGoldTextSuc)
      .field("missionXpTextSuc", &M::missionXpTextSuc)
      .field("missionGoldTextUnsuc", &M::missionGoldTextUnsuc)
      .field("missionXpTextUnsuc", &M::missionXpTextUnsuc)
      .field("missionDescTextSuc", &M::missionDescTextSuc)
      .field("missionDescTextUnsuc", &M::missionDescTextUnsuc)
      .method("startInit", &M::startInit)
      .method("MissionScreenUpdate", &M::MissionScreenUpdate)
      .method("MissionRightArrow", &M::MissionRightArrow)
      .method("MissionLeftArrow", &M::MissionLeftArrow)
      .method("kilitGetir", &M::kilitGetir)
      .method("MissionStart", &M::MissionStart)
      .method("missionStartScreenStart", &M::missionStartScreenStart)
      .method("missionSkip", &M::missionSkip)
      .method("missionSkipSkip", &M::missionSkipSkip)
      .method("missionCancel", &M::missionCancel)
      .method("GorevBaslat", &M::GorevBaslat)
      .method("göreviYenidenBaslat", &M::göreviYenidenBaslat)
      .method("gorevBitmedenCikildi", &M::gorevBitmedenCikildi)
      .method("gorevbasarili", &M::gorevbasarili)
      .method("gorevbasarisiz", &M::gorevbasarisiz)
      .method("missionStartScreenStartNum", &M::missionStartScreenStartNum)
      .method("gorevBasariliNum", &M::gorevBasariliNum)
      .method("gorevBasarisizNum", &M::gorevBasarisizNum)
      .method("undecidedNum", &M::undecidedNum);
// Builds the name and the member from one number: 3 gives "GorevNumerator3_Success" and
// "GorevNumerator3_Fail" with the methods of the same names.
#define BALLGAME_DESCRIBE_WATCHERS(n)                                   \
  d.method("GorevNumerator" #n "_Success", &M::GorevNumerator##n##_Success) \
      .method("GorevNumerator" #n "_Fail", &M::GorevNumerator##n##_Fail);
  // Ten pairs, matching the ten rows of MissionConditions and the upper bound in GorevBaslat.
  BALLGAME_DESCRIBE_WATCHERS(1)
  BALLGAME_DESCRIBE_WATCHERS(2)
  BALLGAME_DESCRIBE_WATCHERS(3)
  BALLGAME_DESCRIBE_WATCHERS(4)
  BALLGAME_DESCRIBE_WATCHERS(5)
  BALLGAME_DESCRIBE_WATCHERS(6)
  BALLGAME_DESCRIBE_WATCHERS(7)
  BALLGAME_DESCRIBE_WATCHERS(8)
  BALLGAME_DESCRIBE_WATCHERS(9)
  BALLGAME_DESCRIBE_WATCHERS(10)
#undef BALLGAME_DESCRIBE_WATCHERS
}

}  // namespace game
