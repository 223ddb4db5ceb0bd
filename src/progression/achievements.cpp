/*
 * Earns cups, shows them on a paged shelf and pays their rewards, with the preferences store as
 * the state that every step shares. Watchers test a rule table and write a cup's two keys, and
 * each repaint reads those keys back instead of keeping a copy in memory. A tap stores which cup
 * was chosen, zooms it and opens its detail; the claim and the close then read that stored choice,
 * so they depend on a tap having come first. Numbers beginning at 1 name cups in keys and rules,
 * while numbers beginning at 0 index the scene arrays, and the methods convert between the two.
 */
#include "progression/achievements.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/menu_link.h"
#include "platform/camera.h"
#include "platform/renderer.h"
#include "platform/tween.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"
#include "progression/menu_economy.h"
#include "progression/screen_util.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Achievements);

namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

// The number is the cup's 1-based one, so cup 5 is stored under "Cups_5isCompleted". These strings
// are the saved format: changing them would make earlier progress read as absent.
std::string CompletedKey(int n) { return "Cups_" + std::to_string(n) + "isCompleted"; }
std::string ReclaimedKey(int n) { return "Cups_" + std::to_string(n) + "isReclaimed"; }
// A cup's state as stored. A value other than 0, 1 and 2 matches no state (the cup shows as not
// earned and not claimable) and stays in the store; it is named once in the log.
int CupState(const std::string& key) {
  const int value = Prefs().getInt(key);
  if (value >= 0 && value <= 2) return value;
  // The set holds key and value together, so repaints do not repeat a message, while the same key
  // with another odd value is logged anew. It lasts as long as the process.
  static std::set<std::pair<std::string, int>> told;
  if (told.insert({key, value}).second)
    engine::log().error("achievements: \"" + key + "\" holds " + std::to_string(value) +
                        ", not 0, 1 or 2; the cup shows as neither earned nor claimable");
  // The odd value is passed on unchanged, so callers must compare with the exact states; a test
  // such as "not 0" would take it for earned.
  return value;
}
int Completed(int n) { return CupState(CompletedKey(n)); }
int Reclaimed(int n) { return CupState(ReclaimedKey(n)); }

// The shelf's tap targets: page p's three cups end in the page's two letters ("BB" .. "GG"), the
// last page in "BigB", "BigS", "BigG".
constexpr std::array<std::string_view, 30> kTapTargets = {
    "Cup_1BB", "Cup_2BB", "Cup_3BB", "Cup_1SB", "Cup_2SB", "Cup_3SB", "Cup_1GB",   "Cup_2GB",   "Cup_3GB",   "Cup_1BS",
    "Cup_2BS", "Cup_3BS", "Cup_1SS", "Cup_2SS", "Cup_3SS", "Cup_1GS", "Cup_2GS",   "Cup_3GS",   "Cup_1BG",   "Cup_2BG",
    "Cup_3BG", "Cup_1SG", "Cup_2SG", "Cup_3SG", "Cup_1GG", "Cup_2GG", "Cup_3GG",   "Cup_1BigB", "Cup_2BigS", "Cup_3BigG"};

// The play counters cup 3 asks for, in the order they are tested.
constexpr std::array<std::string_view, 12> kPlayCounters = {
    "tanksPlayedCount",      "combatPlayedCount", "sumoPlayedCount", "runAwayPlayedCount",
    "knockOutPlayedCount",   "soccerPlayedCount", "stealMoneyPlayedCount", "chickenPlayedCount",
    "runPlayedCount",        "pushCarsPlayedCount", "reflexPlayedCount",   "racingPlayedCount"};

// One cup's condition: a key compared with a number (at least, or exactly), or a special test.
enum class Test { AtLeast, Equal, PlayCounters, ClaimStateOne, CupsWorkOff, Mission };
// Fields that a test does not use hold "" or 0. The rhythm matters to the watcher alone;
// cupConditionMet ignores it.
struct CupRule {
  Test test;
  std::string_view key;  // AtLeast, Equal
  int value;             // the number compared with; the mission number for Mission
  CupRhythm rhythm;
};

// Short names that keep the table's rows on one line each.
constexpr CupRhythm F = CupRhythm::EveryFrame, Q = CupRhythm::QuarterSecond;
// Row n - 1 belongs to cup n, so the order is part of the saved meaning: the first CupsWorkOff row
// has index 11 and is cup 12. AtLeast stays true once its number is passed, whereas Equal holds
// just while the stored number is exactly the given one.
constexpr std::array<CupRule, 30> kCupRules = {{
    {Test::AtLeast, "sonLevelDegeri", 3, F},
    {Test::ClaimStateOne, "", 0, F},
    {Test::PlayCounters, "", 0, CupRhythm::Once},
    {Test::AtLeast, "dailyRewardClaimedCount", 2, Q},
    {Test::AtLeast, "tankMapBoughtCount", 1, Q},
    {Test::AtLeast, "customizeUniformBoughtCount", 5, Q},
    {Test::AtLeast, "sonLevelDegeri", 7, Q},
    {Test::AtLeast, "combatMapBoughtCount", 1, Q},
    {Test::AtLeast, "customizeUniformBoughtCount", 10, Q},
    {Test::Equal, "blueTeamTotalScore", 150, F},
    {Test::Mission, "", 15, F},
    {Test::CupsWorkOff, "", 0, F},
    {Test::Equal, "sonLevelDegeri", 20, F},
    {Test::Equal, "blueTeamTotalMatchCounter", 50, F},
    {Test::Equal, "blueTeamTournamentCounter", 10, F},
    {Test::Equal, "blueTeamTotalScore", 250, F},
    {Test::Mission, "", 25, F},
    {Test::CupsWorkOff, "", 0, F},
    {Test::Equal, "sonLevelDegeri", 35, F},
    {Test::Equal, "blueTeamTotalMatchCounter", 100, F},
    {Test::Equal, "blueTeamTournamentCounter", 25, F},
    {Test::Equal, "blueTeamTotalScore", 500, F},
    {Test::Mission, "", 35, F},
    {Test::CupsWorkOff, "", 0, F},
    {Test::Equal, "sonLevelDegeri", 60, F},
    {Test::Equal, "blueTeamTotalMatchCounter", 250, F},
    {Test::Equal, "blueTeamTournamentCounter", 50, F},
    {Test::Equal, "blueTeamTotalScore", 1000, F},
    {Test::Mission, "", 50, F},
    {Test::CupsWorkOff, "", 0, F},
}};

// Guards each n - 1 lookup in the two tables, where 0 or 31 would reach outside the array.
bool ValidCup(int n) { return n >= 1 && n <= Achievements::kCups; }



// Does nothing when the object lacks the component, so a cup without one of its tweens can still
// be painted.
template <class T>
void EnableComponent(engine::GameObject& o, bool on) {
  if (T* c = o.GetComponent<T>()) c->setEnabled(on);
}

// Element i of a per-cup array, or `fallback` with one log line when the scene gave too few.
template <class T>
T At(const std::vector<T>& v, int i, const char* what, T fallback = T{}) {
  // The sign is tested first, because a negative index cast to size_t would become a huge number.
  // The element is returned by value, so changing the result does not touch the array.
  if (i >= 0 && static_cast<std::size_t>(i) < v.size()) return v[static_cast<std::size_t>(i)];
  engine::log().error("achievements: no " + std::string(what) + " for cup index " + std::to_string(i) + " (" +
                      std::to_string(v.size()) + " given)");
  return fallback;
}

}  // namespace

std::string_view CupTapTarget(int n) { return ValidCup(n) ? kTapTargets[static_cast<std::size_t>(n - 1)] : ""; }

// Linear search over the thirty names; the position plus one is the cup number. "Cup_2SB" stands
// at position 4 and gives cup 5.
std::optional<int> CupOfTapTarget(std::string_view name) {
  const auto it = std::find(kTapTargets.begin(), kTapTargets.end(), name);
  if (it == kTapTargets.end()) return std::nullopt;
  return static_cast<int>(it - kTapTargets.begin()) + 1;
}

// A number outside 1 to 30 gets EveryFrame instead of an error.
CupRhythm CupRhythmOf(int n) {
  return ValidCup(n) ? kCupRules[static_cast<std::size_t>(n - 1)].rhythm : CupRhythm::EveryFrame;
}

// ---- start-up ----

void Achievements::Start() {
  // Written before anything else because each repaint below reads the page to decide which three
  // cups to show. The shelf therefore starts on page 1 whatever page was left open last time.
  Prefs().setInt("currentCupsPage", 1);
  // The zeros must come before cupSucceed(2), which would otherwise be wiped. The marker is
  // written last, so a run that stops midway repeats the whole block next time.
  if (Prefs().getInt("cupsIcinBirKezCalisanPref") == 0) {
    for (int n = 1; n <= kCups; ++n) Prefs().setInt(CompletedKey(n), 0);
    for (int n = 1; n <= kCups; ++n) Prefs().setInt(ReclaimedKey(n), 0);
    cupSucceed(2);
    Prefs().setInt("cupsIcinBirKezCalisanPref", 1);
  }
  cupsScreenUpdate();
  // Only the first three pages are watched: cups 10 to 30 have no watcher.
  for (int page = 1; page <= 3; ++page) startPage(page);
  recordRestPoses();
}

// ---- cups and watchers ----

void Achievements::cupSucceed(int id) {
  // Writes both keys without looking at their old values, so it is meant for a cup not yet earned:
  // on a claimed cup it would put the claim state back from 2 to 1. The keys are stored before the
  // repaint, which reads them.
  engine::log().info("cup Succeed");
  if (!ValidCup(id)) return;
  Prefs().setInt(CompletedKey(id), 1);
  Prefs().setInt(ReclaimedKey(id), 1);
  cupsScreenUpdate();
}

// Builds the watcher's name from page and slot, which must match the names registered by
// DescribeWatchers. Page 3, slot 2 is cup 3 * 3 - 3 + 2 = 8, started as "Cups3_2". Cups whose
// stored state is anything but 0 get no watcher.
void Achievements::startPage(int page) {
  if (page < 1 || page > kPages) {
    engine::log().error("achievements: no page " + std::to_string(page) + " to watch");
    return;
  }
  for (int k = 1; k <= 3; ++k) {
    const int n = 3 * page - 3 + k;
    if (Completed(n) == 0) StartCoroutine("Cups" + std::to_string(page) + "_" + std::to_string(k));
  }
}

// Reads the store afresh on each call and changes nothing. PlayCounters needs all twelve counters
// at 1 or more, and Mission puts the rule's number in its key, so 15 reads
// "Mission_15isCompleted". An invalid cup number gives false.
bool Achievements::cupConditionMet(int n) const {
  if (!ValidCup(n)) return false;
  const CupRule& r = kCupRules[static_cast<std::size_t>(n - 1)];
  switch (r.test) {
    case Test::AtLeast: return Prefs().getInt(r.key) >= r.value;
    case Test::Equal: return Prefs().getInt(r.key) == r.value;
    case Test::PlayCounters:
      return std::all_of(kPlayCounters.begin(), kPlayCounters.end(),
                         [](std::string_view key) { return Prefs().getInt(key) >= 1; });
    case Test::ClaimStateOne: return Reclaimed(n) == 1;
    case Test::CupsWorkOff: return !cupsWork;
    case Test::Mission: return Prefs().getInt("Mission_" + std::to_string(r.value) + "isCompleted") == 1;
  }
  return false;
}

engine::Routine Achievements::watchCup(int n) {
  // Each pass is the watcher's fresh copy of itself: one frame, then the test.
  for (;;) {
    // The wait comes before the test, so even a condition that already holds is acted on a frame
    // after the start, once Start has gone on to record the rest poses.
    co_await engine::NextFrame();
    if (cupConditionMet(n)) {
      if (n == 2) {
        // Cup 2 is earned by its claim state alone, without the log line or a claim-state write.
        Prefs().setInt(CompletedKey(2), 1);
        cupsScreenUpdate();
      } else {
        cupSucceed(n);
      }
      co_return;
    }
    // Reached when the test failed. Once ends the watcher here, so cup 3 is not tested again until
    // its watcher is started anew. QuarterSecond waits 0.25 seconds and then the frame at the top
    // of the loop, making its gap slightly longer than a quarter second.
    switch (CupRhythmOf(n)) {
      case CupRhythm::Once: co_return;
      case CupRhythm::QuarterSecond: co_await engine::WaitForSeconds(0.25f); break;
      case CupRhythm::EveryFrame: break;
    }
  }
}

// ---- the shelf ----

engine::GameObject* Achievements::cup(int index) const {
  // Gives null both for an index outside the array and for an empty reference, so callers need a
  // single check.
  if (index < 0 || static_cast<std::size_t>(index) >= kupalarDizisi.size()) return nullptr;
  return kupalarDizisi[static_cast<std::size_t>(index)].get();
}

// Repaints every cup, including those on hidden pages, and then lets sayfayaGoreAktifPasif choose
// what is visible. Call it after any change to a completed key or to the page.
void Achievements::cupsScreenUpdate() {
  for (std::size_t i = 0; i < kupalarDizisi.size(); ++i) {
    engine::GameObject* c = kupalarDizisi[i].get();
    if (!c) continue;
    const int state = Completed(static_cast<int>(i) + 1);
    if (state != 0 && state != 1) continue;
    // Index kCups is the element after the thirty earned textures, so the array needs 31 entries.
    // Cup 4 uses element 3 when earned and element 30 when not.
    const std::string texture = At(textures, state == 1 ? static_cast<int>(i) : kCups, "texture");
    if (auto* r = c->GetComponent<engine::MeshRenderer>()) r->mainTexture = texture;
    EnableComponent<engine::TweenRotation>(*c, state == 1);
    EnableComponent<engine::TweenScale>(*c, state == 0);
  }
  sayfayaGoreAktifPasif();
}

// Switches all cups off first and then the page's three on, so no cup of the former page stays
// visible. Page 2 shows indexes 3 to 5 and takes its badges from cups 4 to 6. A page outside 1 to
// 10 leaves the shelf as it was.
void Achievements::sayfayaGoreAktifPasif() {
  const int p = Prefs().getInt("currentCupsPage");
  if (p < 1 || p > kPages) return;
  for (const ObjectRef& c : kupalarDizisi) ShowScreenObject(c, false);
  for (int k = 0; k < 3; ++k)
    if (engine::GameObject* c = cup(3 * p - 3 + k)) c->SetActive(true);
  for (int k = 1; k <= 3; ++k) {
    // The badge follows the claim, not the earning: a cup that is earned but unclaimed still shows
    // the locked one.
    const bool claimed = Reclaimed(3 * p - 3 + k) == 2;
    ShowScreenObject(locked[static_cast<std::size_t>(k - 1)], !claimed);
    ShowScreenObject(unlocked[static_cast<std::size_t>(k - 1)], claimed);
  }
}

void Achievements::setCounterText() {
  // cupRange is just the total printed here; paging itself goes by kPages, so the two should
  // agree.
  SetScreenText(cupsConter, std::to_string(Prefs().getInt("currentCupsPage")) + " / " + std::to_string(cupRange));
}

// The page is stored before the repaint, which reads it. The number is not clamped: the limit is
// the arrow, hidden on arriving at page 10. Arrows change at the edges alone, so arriving at page
// 2 brings back the previous arrow and pages 3 to 9 need no change.
void Achievements::nextPageMode() {
  const int p = Prefs().getInt("currentCupsPage") + 1;
  Prefs().setInt("currentCupsPage", p);
  setCounterText();
  cupsScreenUpdate();
  if (p == 2) ShowScreenObject(prevbutton, true);
  if (p == kPages) ShowScreenObject(nextbutton, false);
}

// Mirror of nextPageMode: arriving at page 1 hides the previous arrow, and arriving at page 9
// brings back the next one.
void Achievements::prevPageMode() {
  const int p = Prefs().getInt("currentCupsPage") - 1;
  Prefs().setInt("currentCupsPage", p);
  setCounterText();
  cupsScreenUpdate();
  if (p == 1) ShowScreenObject(prevbutton, false);
  if (p == kPages - 1) ShowScreenObject(nextbutton, true);
}

// Works out both arrows from the stored page without relying on their present state. The close of
// the detail needs this because cupsOneGel hides both, which the paging methods would not undo on
// a middle page.
void Achievements::updateArrows() {
  ShowScreenObject(nextbutton, true);
  ShowScreenObject(prevbutton, true);
  const int p = Prefs().getInt("currentCupsPage");
  if (p == 1) ShowScreenObject(prevbutton, false);
  if (p == kPages) ShowScreenObject(nextbutton, false);
}

// Looks the link up on each call, so a controller set later is picked up. Callers must handle
// null.
MenuLink* Achievements::menu() {
  MenuEconomy* m = menuController.get();
  if (!m || !m->gameObject()) return nullptr;
  return &MenuLinkOf(*m->gameObject(), "Achievements");
}

// Returns a pointer to the menu's own flag, so writing through it changes what the menu sees.
bool* Achievements::flag(std::string_view name) {
  MenuLink* m = menu();
  return m ? m->menuFlag(name) : nullptr;
}

void Achievements::cupTapped(std::string name) {
  const bool* open = flag("cupsOpenFlag");
  if (!open) {
    engine::log().error("achievements: no menu controller; the tap on \"" + name + "\" is ignored");
    return;
  }
  if (!*open) return;
  const std::optional<int> hit = CupOfTapTarget(name);
  if (!hit) return;
  const int n = *hit;
  // Kept for claimRewardClick, which learns the chosen cup from this key. It holds the 1-based
  // number, unlike "lastClickedCupId", which holds the index.
  Prefs().setInt("cupsId", n);
  // State 1 shows the first claim object, state 2 the second, and state 0 neither.
  const int claim = Reclaimed(n);
  ShowScreenObject(claimReward, claim == 1);
  ShowScreenObject(claimReward2, claim == 2);
  const int page = Prefs().getInt("currentCupsPage");
  const int k = (n - 1) % 3 + 1;
  // Cup 5 is slot 2, and with page 2 on show j = 6 - 4 + 2 = 4, the same as n - 1. The texts
  // follow the page, while the claim and the zoom follow the tapped name, so they agree as long as
  // the tapped cup is on the page on show.
  const int j = 3 * page - 4 + k;  // the cup of slot k on the page on show
  SetScreenText(cupsExplanationHeaderText, At(cupsExplanationHeader, j, "title"));
  const std::string congratulation = Completed(j + 1) == 1 ? "Congratulations! \n " : "";
  SetScreenText(cupsExplanationText, congratulation + At(cupsExplanation, j, "description"));
  // Shown before the search by name below, since that lookup finds active objects.
  ShowScreenObject(cupsInformationUpdated, true);
  // The menu's detail fades by its name; the ball game's close-up, named otherwise, fades itself.
  engine::GameObject* fade = engine::Find("cupsInformationUpdated");
  if (!fade) fade = cupsInformationUpdated.get();
  if (fade) engine::TweenAlpha::Begin(fade, 0.3f, 1.0f);
  cupsOneGel(n - 1);
}

// Takes the 0-based index. Everything else on the shelf is hidden so that the zoomed cup stands
// alone; the cup itself is hidden along with the others and must be switched on again afterwards.
void Achievements::cupsOneGel(int id) {
  engine::GameObject* c = cup(id);
  if (!c) {
    engine::log().error("achievements: no cup of index " + std::to_string(id) + " to zoom");
    return;
  }
  ShowScreenObject(nextbutton, false);
  ShowScreenObject(prevbutton, false);
  if (bool* f = flag("cupsExplanationOpenFlag")) *f = true;
  for (const ObjectRef& o : kupalarDizisi) ShowScreenObject(o, false);
  ShowScreenObject(Podium_Big, false);
  c->SetActive(true);
  engine::Transform* t = c->transform();
  engine::tweens().scale(t, At(cupsEndScale, id, "zoomed scale", engine::Vector3::one()), 0.5f);
  // The half turn is added to the current angles, because an earned cup has been turning and may
  // stand at any angle. The way back uses the recorded rest angles instead.
  engine::tweens().localRotate(t, t->localEulerAngles() + engine::Vector3{0.0f, 0.0f, 180.0f}, 0.5f);
  engine::tweens().localMove(t, At(cupsEndPositions, id, "zoomed position", t->localPosition()), 0.5f);
  // The pulse also drives the scale and would work against the zoom.
  EnableComponent<engine::TweenScale>(*c, false);
  ShowScreenObject(cupsGoldd, true);
  SetScreenText(cupsGoldText, "+" + std::to_string(At(cupsGold, id, "gold")));
  ShowScreenObject(cupsXpp, true);
  SetScreenText(cupsXpText, "+" + std::to_string(At(cupsXp, id, "experience")));
  // Remembered for closeCupsExplanationModeScreen, which passes this index to cupsGeriGit.
  Prefs().setInt("lastClickedCupId", id);
  if (MenuLink* m = menu()) m->ButtonClickPlay();
  const int state = Completed(id + 1);
  engine::Sprite* bg = openClosedBgObj.get();
  if (state == 0) {
    if (bg) bg->color = closedBGColor;
  } else if (state == 1) {
    if (bg) bg->color = openBGColor;
    // Gold and experience were switched on above for every cup; they are taken away again here
    // once the reward has been claimed, leaving the open background.
    if (Reclaimed(id + 1) == 2) {
      ShowScreenObject(cupsXpp, false);
      ShowScreenObject(cupsGoldd, false);
    }
  }
}

// Undoes cupsOneGel for the same 0-based index, bringing the cup to the pose saved by
// recordRestPoses over half a second. Where a saved pose is missing, the current value is the
// target, so that part stays put.
void Achievements::cupsGeriGit(int id) {
  engine::GameObject* c = cup(id);
  if (!c) {
    engine::log().error("achievements: no cup of index " + std::to_string(id) + " to return");
    return;
  }
  engine::Transform* t = c->transform();
  engine::tweens().scale(t, At(cupsScale, id, "rest scale", t->localScale()), 0.5f);
  engine::tweens().localRotate(t, At(cupsStartRotations, id, "rest rotation", t->localEulerAngles()), 0.5f);
  engine::tweens().localMove(t, At(cupsStartPositions, id, "rest position", t->localPosition()), 0.5f);
  // Brings the page's other two cups back and refreshes the badges, which is how a claim made in
  // the detail becomes visible on the shelf.
  sayfayaGoreAktifPasif();
  ShowScreenObject(Podium_Big, true);
  ShowScreenObject(cupsGoldd, false);
  ShowScreenObject(cupsXpp, false);
  const int state = Completed(id + 1);
  if (state == 0 || state == 1) EnableComponent<engine::TweenScale>(*c, state == 0);
}

// Must run while the cups stand at rest: called during a zoom, it would save the enlarged pose as
// the one to return to. The arrays grow to the number of cups but never shrink, and an empty slot
// keeps the values it had.
void Achievements::recordRestPoses() {
  const std::size_t n = kupalarDizisi.size();
  cupsStartPositions.resize(std::max(cupsStartPositions.size(), n));
  cupsStartRotations.resize(std::max(cupsStartRotations.size(), n));
  cupsScale.resize(std::max(cupsScale.size(), n));
  for (std::size_t i = 0; i < n; ++i) {
    engine::GameObject* c = kupalarDizisi[i].get();
    if (!c) continue;
    cupsStartPositions[i] = c->transform()->localPosition();
    cupsStartRotations[i] = c->transform()->localEulerAngles();
    cupsScale[i] = c->transform()->localScale();
  }
}

void Achievements::claimRewardClick() {
  // Hidden before the checks, so the button is gone even when the claim is refused; the next tap
  // on a cup decides again whether to show it.
  ShowScreenObject(claimReward, false);
  const int n = Prefs().getInt("cupsId");
  if (!ValidCup(n)) {
    engine::log().error("achievements: \"cupsId\" " + std::to_string(n) + " names no cup; nothing is claimed");
    return;
  }
  MenuEconomy* economy = menuController.get();
  if (!economy) {
    engine::log().error("achievements: no menu economy to pay cup " + std::to_string(n) + "; nothing is claimed");
    return;
  }
  // Both refusals lie above this line, so a refused claim leaves the state as it was. Stored
  // before the close below, whose repaint reads it for the badge.
  Prefs().setInt(ReclaimedKey(n), 2);
  const int gold = At(cupsGold, n - 1, "gold");
  // Converted to float before dividing, since whole-number division would drop the fraction: 250
  // becomes 2.5 levels and 50 becomes 0.5.
  const float levels = static_cast<float>(At(cupsXp, n - 1, "experience")) / 100.0f;
  // The menu link is asked first; the economy pays directly when there is no link or payAward
  // returns false, so the two ways exclude each other.
  if (MenuLink* link = menu(); !link || !link->payAward(gold, levels)) {
    economy->goldVerExternal(gold);
    economy->xpVerExternal(levels);
  }
  closeCupsExplanationModeScreen();
  economy->newCupOpenPlayDelayed();
}

// ---- the menu's screens ----

void Achievements::playerCupsMode() {
  MenuLink* m = menu();
  // Both are checked because the flag is dereferenced and handed to the panel call, which works on
  // the menu's own variable.
  bool* open = flag("cupsOpenFlag");
  if (!m || !open) {
    engine::log().error("achievements: no menu controller; the shelf is not opened");
    return;
  }
  m->openMenuPanel(cupsPanelUpdated, *open, 0.1f, "achievementsPanelUpdated");
  cupsScreenUpdate();
}

void Achievements::closeCupsModeScreen() {
  MenuLink* m = menu();
  bool* open = flag("cupsOpenFlag");
  if (!m || !open) return;
  m->closeMenuPanel(cupsPanelUpdated, *open, 0.1f, "achievementsPanelUpdated");
}

void Achievements::closeCupsExplanationModeScreen() {
  MenuLink* m = menu();
  // This is the flag that cupsOneGel sets to true when the detail opens.
  bool* open = flag("cupsExplanationOpenFlag");
  if (!m || !open) return;
  m->closeMenuPanel(cupsInformationUpdated, *open, 0.3f, "cupsInformationUpdated");
  // Needs the index stored by the last zoom. The arrows come after it, as the zoom hid both of
  // them.
  cupsGeriGit(Prefs().getInt("lastClickedCupId"));
  updateArrows();
}

// ---- description ----

// "Cups1_1" .. "Cups10_3", the watchers of the cups 1 to 30.
template <std::size_t... I>
void Achievements::DescribeWatchers(engine::Describer<Achievements>& d, std::index_sequence<I...>) {
  (d.method("Cups" + std::to_string(I / 3 + 1) + "_" + std::to_string(I % 3 + 1),
            &Achievements::watcher<static_cast<int>(I) + 1>),
   ...);
}
// "Cups1Baslat" .. "Cups10Baslat", the starters of the pages 1 to 10.
template <std::size_t... I>
void Achievements::DescribeStarters(engine::Describer<Achievements>& d, std::index_sequence<I...>) {
  (d.method("Cups" + std::to_string(I + 1) + "Baslat", &Achievements::starter<static_cast<int>(I) + 1>), ...);
}

void Achievements::Describe(engine::Describer<Achievements>& d) {
  using A = Achievements;
  // The strings are the names by which scene data and calls by name reach these members, so
  // renaming a C++ member must leave its string alone.
  d.field("kupalarDizisi", &A::kupalarDizisi)
      .field("textures", &A::textures)
      .field("cupsGold", &A::cupsGold)
      .field("cupsXp", &A::cupsXp)
      .field("cupsExplanationHeader", &A::cupsExplanationHeader)
      .field("cupsExplanation", &A::cupsExplanation)
      .field("cupsStartPositions", &A::cupsStartPositions)
      .field("cupsStartRotations", &A::cupsStartRotations)
      .field("cupsScale", &A::cupsScale)
      .field("cupsEndPositions", &A::cupsEndPositions)
      .field("cupsEndScale", &A::cupsEndScale)
      .field("uicam", &A::uicam)
      .field("menuController", &A::menuController)
      .field("cupsPanelUpdated", &A::cupsPanelUpdated)
      .field("Podium_Big", &A::Podium_Big)
      .field("nextbutton", &A::nextbutton)
      .field("prevbutton", &A::prevbutton)
      .field("cupsConter", &A::cupsConter)
      .field("cupRange", &A::cupRange)
      .elements("locked_", "", &A::locked)
      .elements("unlocked_", "", &A::unlocked)
      .field("cupsInformationUpdated", &A::cupsInformationUpdated)
      .field("cupsExplanationHeaderText", &A::cupsExplanationHeaderText)
      .field("cupsExplanationText", &A::cupsExplanationText)
      .field("cupsGoldd", &A::cupsGoldd)
      .field("cupsGoldText", &A::cupsGoldText)
      .field("cupsXpp", &A::cupsXpp)
      .field("cupsXpText", &A::cupsXpText)
      .field("claimReward", &A::claimReward)
      .field("claimReward2", &A::claimReward2)
      .field("openClosedBgObj", &A::openClosedBgObj)
      .field("openBGColor", &A::openBGColor)
      .field("closedBGColor", &A::closedBGColor)
      .field("cupsWork", &A::cupsWork)
      .method("cupSucceed", &A::cupSucceed)
      .method("cupsScreenUpdate", &A::cupsScreenUpdate)
      .method("sayfayaGoreAktifPasif", &A::sayfayaGoreAktifPasif)
      .method("nextPageMode", &A::nextPageMode)
      .method("prevPageMode", &A::prevPageMode)
      .method("updateArrows", &A::updateArrows)
      .method("cupTapped", &A::cupTapped)
      .method("cupsOneGel", &A::cupsOneGel)
      .method("cupsGeriGit", &A::cupsGeriGit)
      .method("claimRewardClick", &A::claimRewardClick)
      .method("playerCupsMode", &A::playerCupsMode)
      .method("closeCupsModeScreen", &A::closeCupsModeScreen)
      .method("closeCupsExplanationModeScreen", &A::closeCupsExplanationModeScreen);
  // Registers one method per cup and per page. Index 7 gives 7 / 3 + 1 = 3 and 7 % 3 + 1 = 2,
  // hence "Cups3_2" for cup 8, the name startPage builds.
  DescribeWatchers(d, std::make_index_sequence<kCups>{});
  DescribeStarters(d, std::make_index_sequence<kPages>{});
}

}  // namespace game
