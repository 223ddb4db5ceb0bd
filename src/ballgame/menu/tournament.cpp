// MainScript's tournaments: the tier entries with their fees and gates, the badges and cups, the
// country pick and draw, the fixture with its flag routines, the results, the claims, the end of a
// tournament and leaving a tournament match.
#include "ballgame/menu/tournament.h"

#include <algorithm>
#include <charconv>

#include "ballgame/ads_manager.h"
#include "ballgame/ball_sounds.h"
#include "ballgame/main_script.h"
#include "ballgame/menu/ball_menu.h"
#include "ballgame/menu/menu_panels.h"
#include "ballgame/ui_steps.h"
#include "core/wallet.h"
#include "platform/collider.h"
#include "platform/tween.h"
#include "platform/ui_text.h"
#include "platform/ui_widget.h"

namespace game {

namespace ballgame {

namespace {
// Turns 0 to 255 channels into the 0 to 1 range at full alpha: 206 becomes about 0.81.
constexpr engine::Color C(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
}  // namespace

// Each tier's gate is the completion key of the tier before it, so winning tier 1 opens tier 2 and
// tier 1 has no gate. Prizes are kept as text because they go onto labels, and Claim later reads
// the amount to pay back from a label; they must stay plain whole numbers. The last three are the
// after-match prizes in the order semi-final lost, final won, final lost: 20, 150 and 100 for tier
// 1.
const std::array<TournamentTier, 3>& TournamentTiers() {
  static const std::array<TournamentTier, 3> tiers{{
      {100, nullptr, nullptr, C(206, 206, 206), C(186, 125, 18), "250", "100", "25", "tournament_1completed_1time",
       "1 - 250", {"20", "150", "100"}},
      {300, "tournament_1completed_1time", "amateur tamamla", C(229, 44, 44), C(251, 251, 251), "600", "300", "60",
       "tournament_2completed_1time", "2 - 600", {"50", "500", "300"}},
      {800, "tournament_2completed_1time", "senior tamamla", C(255, 206, 0), C(220, 255, 0), "1500", "800", "200",
       "tournament_3completed_1time", "3 - 1500", {"100", "1400", "800"}},
  }};
  return tiers;
}

// The stored number counts from 1, so 2 gives element 1. Zero, which is left once a tournament has
// ended, gives null, as does anything above 3.
const TournamentTier* RunningTier() {
  const int which = engine::prefs().getInt("whichTournament");
  return which >= 1 && which <= 3 ? &TournamentTiers()[static_cast<std::size_t>(which - 1)] : nullptr;
}

// The match status picks the round and that round's own key tells the result. Only 1 counts as
// won, so a result that was never written reads as a loss.
FixtureState ReadFixtureState() {
  const engine::Preferences& p = engine::prefs();
  switch (p.getInt("tournamentMatchStatus")) {
    case 0: return FixtureState::BeforeSemiFinal;
    case 1: return p.getInt("tournament_firstMatch_Status") == 1 ? FixtureState::SemiFinalWon : FixtureState::SemiFinalLost;
    case 2: return p.getInt("tournament_secondMatch_Status") == 1 ? FixtureState::FinalWon : FixtureState::FinalLost;
    default: return FixtureState::Unknown;
  }
}

namespace {
using Obj = engine::Ref<engine::GameObject>;

void Show(const Obj& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}
void Label(const Obj& o, const std::string& text) { SetText(o.get(), text); }

// One flag routine: moves at fixed times, then optionally the claim control.
struct FlagStep {
  // Seconds from the start of the routine, not from the previous step, so steps must be listed in
  // rising order.
  float at;
  engine::Vector3 to;
  float seconds;
};
// `count` says how many of the three slots are in use; the rest stay zero and are never read.
// `end` is also measured from the start and must not come before the last step.
struct FlagRoutine {
  std::array<FlagStep, 3> steps;
  int count;
  float end;
  bool showsClaim;
};
constexpr FlagRoutine Up{{{{0.5f, {0, 36, 0}, 0.5f}}}, 1, 1.0f, false};
// Up at 0.5 s, across to `x` at 2.0 s, then up to 60 at 3.5 s. The last move is finished at 4.0 s.
constexpr FlagRoutine WinFirst(float x) {
  return {{{{0.5f, {0, 36, 0}, 0.5f}, {2.0f, {x, 36, 0}, 1.0f}, {3.5f, {x, 60, 0}, 0.5f}}}, 3, 5.0f, false};
}
// The first move waits until 4.5 s, after WinFirst's last one is over. That lets FixturStarting
// start both routines on the same row at once and have them play one after the other.
constexpr FlagRoutine WinCup(float x) {
  return {{{{4.5f, {x, 60, 0}, 1.0f}, {6.0f, {x, 100, 0}, 0.5f}}}, 2, 7.0f, true};
}

// Waits for the difference between step times: WinFirst gives waits of 0.5, 1.5 and 1.5 s, then
// 1.5 s up to its end at 5.0. The row and the routine are taken by value because the coroutine
// outlives the call, and WinFirst and WinCup return temporaries.
engine::Routine RunFlag(MainScript& ms, Obj row, FlagRoutine r) {
  float now = 0;
  for (int i = 0; i < r.count; ++i) {
    const FlagStep& s = r.steps[static_cast<std::size_t>(i)];
    co_await engine::WaitForSeconds(s.at - now);
    now = s.at;
    // If the row has gone its move is skipped, but the timing goes on and the claim control still
    // appears at the end.
    if (engine::GameObject* o = row.get()) engine::tweens().localMove(o->transform(), s.to, s.seconds);
  }
  co_await engine::WaitForSeconds(r.end - now);
  if (r.showsClaim) Show(ms.getRewardButton, true);
}

// The flag row `i` of the bracket, or null (logged).
engine::GameObject* Row(MainScript& ms, std::size_t i) { return Entry(ms.cflag_rows, i, "cflag_rows"); }
void StartFlag(MainScript& ms, const char* routine, std::size_t row) {
  if (engine::GameObject* o = Row(ms, row)) ms.StartCoroutine(routine, Obj(o));
}

// The country code at a stored index, or "" (logged) when the index is past the list.
std::string CountryAt(const MainScript& ms, const char* key) {
  const int id = engine::prefs().getInt(key);
  if (id < 0 || static_cast<std::size_t>(id) >= ms.countriesIOC.size()) {
    engine::log().error(std::string("tournament: \"") + key + "\" " + std::to_string(id) + " is past the " +
                        std::to_string(ms.countriesIOC.size()) + " countries; its flag is left as it is");
    return {};
  }
  return ms.countriesIOC[static_cast<std::size_t>(id)];
}

// The flag's picture, and the code on the flag's label when it has one.
void SetFlagSprite(engine::GameObject* row, const std::string& code) {
  // An empty code is what CountryAt returns on failure, so the flag keeps its present picture.
  if (!row || code.empty()) return;
  if (auto* sprite = row->GetComponent<engine::Sprite>()) sprite->setSprite(code);
  for (engine::Transform* child : row->transform()->children())
    if (auto* label = child->gameObject()->GetComponent<engine::Label>()) label->setText(code);
}

// The tier buttons' colours: silver, red and gold; only the alpha tells a dimmed tier.
constexpr engine::Color kTierColours[3] = {{206 / 255.0f, 206 / 255.0f, 206 / 255.0f, 1},
                                           {229 / 255.0f, 44 / 255.0f, 44 / 255.0f, 1},
                                           {255 / 255.0f, 206 / 255.0f, 0, 1}};

// `tier` counts from 1. Disabling turns off the collider, so the cup takes no taps, and dims it to
// 0.3 alpha; the object itself stays active.
void CupState(const Obj& cup, int tier, bool enabled) {
  engine::GameObject* o = cup.get();
  if (!o) return;
  if (auto* box = o->GetComponent<engine::BoxCollider>()) box->setEnabled(enabled);
  if (auto* sprite = o->GetComponent<engine::Sprite>()) {
    engine::Color c = kTierColours[tier - 1];
    c.a = enabled ? 1.0f : 0.3f;
    sprite->color = c;
  }
}

MainMenuScript* Menu() { return engine::FindComponent<MainMenuScript>("MainMenuButtonsPanel"); }
void MenuCall(const char* operation) {
  if (MainMenuScript* m = Menu()) m->CallMethod(operation);
  else engine::log().error(std::string("tournament: no menu for ") + operation);
}

const PanelRow kCountryPick{"countrypickPanel", &MainScript::countrypickPanel, nullptr,
                            &MainScript::inSelectCountryOpenFlag, 0.3f};
const PanelRow kFixture{"fixturPanel", &MainScript::fixturPanel, nullptr, &MainScript::inFixtureOpenFlag, 0.3f};
const PanelRow kLeave{"tournamentSurePanel", &MainScript::tournamentSurePanel, nullptr,
                      &MainScript::tournamentSureQuitFlag, 0.3f};

// The entry behind the three tier buttons: it checks the gate, then either sells a new tournament
// or returns to the one in progress. A stored state other than 0 or 1 does nothing.
void EnterTier(MainScript& ms, int tier) {
  const TournamentTier& t = TournamentTiers()[static_cast<std::size_t>(tier - 1)];
  engine::Preferences& p = engine::prefs();
  if (t.gateKey && p.getInt(t.gateKey) != 1) {
    engine::log().info(t.gateLog);
    // Tier 1 has no gate, so only tiers 2 and 3 get here and the else is tier 3.
    if (tier == 2) ms.amateurNeedOpen();
    else ms.seniorNeedOpen();
    return;
  }
  const int running = p.getInt("is_in_tournament");
  if (running == 0) {
    // A balance equal to the fee is enough: 100 gold enters tier 1, while 99 opens the notice
    // instead.
    if (Wallet::balance() < t.fee) {
      ms.insuffGoldOpen();
      return;
    }
    if (auto* fx = engine::FindComponent<effectController>("effectSource")) fx->coin_spending();
    // Closing the choice fades "levelPanel" in and chooseCountryOpen fades it out, so the order
    // decides that the level panel ends up hidden.
    MenuCall("closeTournamentModeScreen");
    ms.chooseCountryOpen();
    Wallet::spend(t.fee);
    // Shown after the spending, so the counters display the reduced balance.
    ShowGold(ms, Wallet::balance());
    p.setInt("is_in_tournament", 1);
    p.setInt("whichTournament", tier);
    // Runs after both keys are stored, because it reads them back to set the badges and cups.
    ms.tournamentCheck();
  } else if (running == 1) {
    // The fee was paid on the first entry, so nothing is charged here. A player who left before
    // choosing a country gets the country pick again, otherwise the fixture.
    MenuCall("closeTournamentModeScreen");
    if (p.getInt("CountrySelected") == 1) {
      engine::log().info("sonradan girdin fikstur acildi");
      if (tier == 1) Fade("levelPanel", 0, 0.3f);
      ms.FixturStarting();
    } else {
      ms.chooseCountryOpen();
    }
  }
}

// One prize claim: the lock, the label's amount paid, then the ending.
void Claim(MainScript& ms, const Obj& label, const char* ending, bool countsFinalWin) {
  if (!ms.canClaimGold) return;
  // The coroutine lifts the lock after 3 s. The flag is also lowered here directly, so the lock
  // holds whether or not the coroutine's body has begun.
  ms.StartCoroutine("canClaimGoldStatusChanger");
  ms.canClaimGold = false;
  engine::GameObject* o = label.get();
  auto* l = o ? o->GetComponent<engine::Label>() : nullptr;
  const std::string text = l ? l->text() : std::string();
  int amount = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
  // The entire text has to be a number: "250" is accepted, while "", "250 " and "2.500" are
  // refused. Checking `end` catches trailing characters, which from_chars alone would accept.
  if (!l || ec != std::errc() || end != text.data() + text.size()) {
    engine::log().error("tournament: the prize label \"" + (o ? o->name() : std::string("?")) + "\" reads \"" + text +
                        "\", not a whole number; nothing is paid");
    return;
  }
  ms.GoldVer(amount, {}, {}, 10);
  if (countsFinalWin) {
    engine::Preferences& p = engine::prefs();
    p.setInt("redTeamTournamentCounter", p.getInt("redTeamTournamentCounter") + 1);
  }
  ms.StartCoroutine(ending);
}

// The two result handlers' shared steps; `won` is the player's (blue side's) result.
void Result(MainScript& ms, bool won) {
  engine::Preferences& p = engine::prefs();
  for (const Obj* o : {&ms.fiksturStartbuttonMatch1, &ms.fiksturStartbuttonMatch2, &ms.getRewardButton}) Show(*o, false);
  const bool tournament = p.getInt("isThisTournamentMatch") == 1;
  const int status = p.getInt("tournamentMatchStatus");
  // The final counts only if the semi-final was won, so at status 2 after a lost semi-final no
  // result is written and no control is shown.
  const bool semi = tournament && status == 1;
  const bool final = tournament && status == 2 && p.getInt("tournament_firstMatch_Status") == 1;
  if (semi) {
    // Written before FixturStarting runs below, since that reads these keys to decide which flags
    // move and which prize is shown.
    p.setInt("tournament_firstMatch_Status", won ? 1 : 0);
    engine::log().info(won ? "ilk mac win" : "ilk macdan gg");
  } else if (final) {
    p.setInt("tournament_secondMatch_Status", won ? 1 : 0);
    engine::log().info(won ? "ikinci mac win" : "ikinci mac gg");
  }
  auto showControls = [&] {
    if (semi && won) {
      Show(ms.startSecondMatchAfterFirstWininTournament, true);
      Show(ms.backMenuButtonAfterWin, true);
    } else if (semi) {
      Show(ms.getRewardAfterFirstLoseinTournament, true);
    } else if (final) {
      Show(won ? ms.getRewardAfterSecondWininTournament : ms.getRewardAfterSecondLoseinTournament, true);
    }
  };
  if (!won) showControls();
  // The choice is opened first. With a tier running it is closed again at once and the fixture
  // takes its place; without one it stays on screen.
  MenuCall("playerTournamentMode");
  if (const TournamentTier* t = RunningTier()) {
    MenuCall("closeTournamentModeScreen");
    ms.FixturStarting();
    ms.fiksturbackbuttonClose();
    // These labels are what the after-match claims read the paid amount from, so they must be
    // filled before a claim control can be used.
    Label(ms.afterrewCount1, t->afterMatch[0]);
    Label(ms.afterrewCount2, t->afterMatch[1]);
    Label(ms.afterrewCount3, t->afterMatch[2]);
  } else {
    engine::log().error("tournament: \"whichTournament\" " + std::to_string(p.getInt("whichTournament")) +
                        " is no tier; the fixture is not refilled");
  }
  // FixturOpen, called within FixturStarting, hides the after-match controls, so they have to be
  // shown after it, even those a loss has already shown above.
  showControls();
  for (const Obj* o : {&ms.fiksturStartbuttonMatch1, &ms.fiksturStartbuttonMatch2, &ms.getRewardButton}) Show(*o, false);
  if (engine::GameObject* gold = engine::FindWithTag("goldSprite"))
    if (auto* sprite = gold->GetComponent<engine::Sprite>()) sprite->setSprite("gold8");
}
}  // namespace

}  // namespace ballgame

using ballgame::FixtureState;

// With no tournament running every cup is enabled. With tier 2 running, cup 2 is enabled and cups
// 1 and 3 are dimmed and closed to taps.
void ballgame::ApplyCupStates(MainScript& ms) {
  const engine::Preferences& p = engine::prefs();
  const bool running = p.getInt("is_in_tournament") != 0;
  const int which = p.getInt("whichTournament");
  // A running tournament with an impossible tier leaves the cups as they are.
  if (running && (which < 1 || which > 3)) return;
  const engine::Ref<engine::GameObject>* cups[3] = {&ms.cup1, &ms.cup2, &ms.cup3};
  for (int t = 0; t < 3; ++t) CupState(*cups[t], t + 1, !running || which == t + 1);
}

void MainScript::tournamentCheck() {
  const engine::Preferences& p = engine::prefs();
  const bool running = p.getInt("is_in_tournament") != 0;
  const int which = p.getInt("whichTournament");
  if (running && (which < 1 || which > 3)) return;
  // Badges 0 to 2 stand for the tiers and badge 3 for any running tournament, so tier 2 shows
  // badges 1 and 3. A shorter list is allowed and entries past the fourth are ignored.
  for (std::size_t i = 0; i < inProgressTournament.size() && i < 4; ++i)
    ballgame::Show(inProgressTournament[i], running && (i == 3 || static_cast<int>(i) == which - 1));
  ballgame::ApplyCupStates(*this);
}

void MainScript::tournament_1() { ballgame::EnterTier(*this, 1); }
void MainScript::tournament_2() { ballgame::EnterTier(*this, 2); }
void MainScript::tournament_3() { ballgame::EnterTier(*this, 3); }

void MainScript::chooseCountryOpen() {
  ballgame::Fade("levelPanel", 0, 0.3f);
  ballgame::OpenPanel(*this, ballgame::kCountryPick);
}
void MainScript::chooseCountryClose() { ballgame::ClosePanel(*this, ballgame::kCountryPick); }

// The button's object name is the country code: it is stored as it is, matched against the country
// list and later used as the flag's sprite name.
void MainScript::pickCountry(engine::GameObject* button) {
  if (!button) {
    engine::log().error("tournament: a country was picked with no flag button");
    return;
  }
  engine::Preferences& p = engine::prefs();
  p.setString("currentCountry", button->name());
  p.setInt("CountrySelected", 1);
  ballgame::ClosePanel(*this, ballgame::kCountryPick);
  engine::log().info("ilk girdin fikstur acildi");
  for (std::size_t i = 0; i < countriesIOC.size(); ++i)
    if (countriesIOC[i] == button->name()) p.setInt("currentCountry_id", static_cast<int>(i));
  // The draw takes indices up to 16, so a shorter list could yield one without a country. The
  // fixture still opens, with the opponents' stored indices unchanged.
  if (countriesIOC.size() < 16) {
    engine::log().error("tournament: " + std::to_string(countriesIOC.size()) +
                        " countries, 16 are needed for the draw; no opponents are drawn");
    FixturStarting();
    return;
  }
  // Slot 0 holds the player's own country, so the search below keeps it out of the draw. The -1
  // slots are placeholders and are not searched.
  std::array<int, 4> drawn{p.getInt("currentCountry_id"), -1, -1, -1};
  for (std::size_t k = 1; k < 4; ++k) {
    int d = 0;
    // Draws again until the value differs from the k already held. With 5 for the player and 9
    // drawn first, the next draw rejects both 5 and 9. At most three values are excluded, so a
    // free one is always left.
    do d = random().range(0, 16);
    while (std::find(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(k), d) !=
           drawn.begin() + static_cast<std::ptrdiff_t>(k));
    drawn[k] = d;
    p.setInt("oppCountry_id" + std::to_string(k), d);
  }
  FixturStarting();
}

// Starts from a clean set: back button on, each start, reward and after-match control off. Callers
// show what they need afterwards, never before.
void MainScript::FixturOpen() {
  fiksturbackbuttonOpen();
  for (const auto* o : {&backMenuButtonAfterWin, &startSecondMatchAfterFirstWininTournament,
                        &getRewardAfterFirstLoseinTournament, &getRewardAfterSecondWininTournament,
                        &getRewardAfterSecondLoseinTournament, &fiksturStartbuttonMatch1, &fiksturStartbuttonMatch2,
                        &getRewardButton})
    ballgame::Show(*o, false);
  ballgame::OpenPanel(*this, ballgame::kFixture);
}

void MainScript::FixturClose() {
  for (const auto* o : {&getRewardButton, &fiksturStartbuttonMatch1, &fiksturStartbuttonMatch2}) ballgame::Show(*o, false);
  ballgame::ClosePanel(*this, ballgame::kFixture);
  ballgame::Fade("levelPanel", 1, 0.3f);
}

void MainScript::fixturBack() {
  // Closing the fixture fades "levelPanel" in and opening the choice fades it out again, so this
  // order leaves it hidden behind the choice.
  FixturClose();
  ballgame::MenuCall("playerTournamentMode");
}

namespace {
// Hides the button through its collider and alpha while leaving the object active; turning it back
// on restores plain white.
void BackControl(const engine::Ref<engine::GameObject>& button, bool on) {
  engine::GameObject* o = button.get();
  if (!o) return;
  if (auto* box = o->GetComponent<engine::BoxCollider>()) box->setEnabled(on);
  if (auto* sprite = o->GetComponent<engine::Sprite>()) sprite->color = {1, 1, 1, on ? 1.0f : 0.0f};
}
}  // namespace

void MainScript::fiksturbackbuttonOpen() { BackControl(fiksturbackButton, true); }
void MainScript::fiksturbackbuttonClose() { BackControl(fiksturbackButton, false); }

// Rebuilds the fixture from the stored keys each time: prizes, flags, then the animation for the
// state reached. Row 0 is the player, row 1 the semi-final opponent and rows 2 and 3 the other
// semi-final.
void MainScript::FixturStarting() {
  FixturOpen();
  engine::Preferences& p = engine::prefs();
  const ballgame::TournamentTier* tier = ballgame::RunningTier();
  if (tier) {
    ballgame::Label(champLabel, tier->champion);
    ballgame::Label(runnerupLabel, tier->runnerUp);
    if (engine::GameObject* cup = fixCupSprite.get())
      if (auto* sprite = cup->GetComponent<engine::Sprite>()) sprite->color = tier->fixtureCup;
  }
  // Puts the rows back at their starting place before any routine moves them; the earliest step
  // comes 0.5 s later, well after this 0.01 s move.
  for (std::size_t i = 0; i < 4; ++i)
    if (engine::GameObject* row = ballgame::Row(*this, i)) engine::tweens().localMove(row->transform(), {0, 1, 0}, 0.01f);
  ballgame::SetFlagSprite(ballgame::Row(*this, 0), p.getString("currentCountry"));
  for (std::size_t k = 1; k < 4; ++k)
    ballgame::SetFlagSprite(ballgame::Row(*this, k), ballgame::CountryAt(*this, ("oppCountry_id" + std::to_string(k)).c_str()));
  // The other semi-final's winner was drawn in fiksturstartmatch1 and stored, so each opening
  // shows the same one: row 3 for a non-zero value, row 2 for 0.
  const bool rightWon = p.getInt("sagAltKazanan") != 0;
  auto otherSemiFinal = [&] {
    if (rightWon) ballgame::StartFlag(*this, "flagMove1UpLeftWinFirst", 3);
    else ballgame::StartFlag(*this, "flagMove1UpRightWinFirst", 2);
  };
  auto otherTakesCup = [&] {
    if (rightWon) ballgame::StartFlag(*this, "flagMoveWin4", 3);
    else ballgame::StartFlag(*this, "flagMoveWin3", 2);
  };
  // Writes one amount on two labels: the given one and getRewardText, from which
  // getRewardClaimTournament takes what it pays. Without a running tier both keep their old text.
  auto amounts = [&](const engine::Ref<engine::GameObject>& label, const char* ballgame::TournamentTier::*amount) {
    if (!tier) return;
    ballgame::Label(label, tier->*amount);
    ballgame::Label(getRewardText, tier->*amount);
  };
  switch (ballgame::ReadFixtureState()) {
    case FixtureState::BeforeSemiFinal:
      ballgame::StartFlag(*this, "flagMove1UpLeft", 0);
      ballgame::StartFlag(*this, "flagMove1UpRight", 1);
      StartCoroutine(startNumeratorFor1());
      break;
    case FixtureState::SemiFinalWon:
      ballgame::StartFlag(*this, "flagMove1UpRightWinFirst", 0);
      otherSemiFinal();
      StartCoroutine(startNumeratorFor2());
      break;
    case FixtureState::SemiFinalLost:
      amounts(getRewardText_afterEndTournamentFirstLoss, &ballgame::TournamentTier::firstLoss);
      ballgame::StartFlag(*this, "flagMove1UpLeftWinFirst", 1);
      otherSemiFinal();
      // With the player out, the cup goes to row 1 on a 0 and otherwise to the winner of the other
      // semi-final.
      if (random().range(0, 2) == 0) ballgame::StartFlag(*this, "flagMoveWin2", 1);
      else otherTakesCup();
      break;
    case FixtureState::FinalWon:
      amounts(getRewardText_afterEndTournament, &ballgame::TournamentTier::champion);
      if (tier) {
        // This key is the next tier's gate. It is set when the won final is shown, not when the
        // prize is claimed, and reopening the fixture just writes the same 1.
        p.setInt(tier->completedKey, 1);
        engine::log().info(tier->winLog);
      }
      ballgame::StartFlag(*this, "flagMove1UpRightWinFirst", 0);
      otherSemiFinal();
      ballgame::StartFlag(*this, "flagMoveWin1", 0);
      break;
    case FixtureState::FinalLost:
      amounts(getRewardText_afterEndTournamentSecLoss, &ballgame::TournamentTier::runnerUp);
      ballgame::StartFlag(*this, "flagMove1UpRightWinFirst", 0);
      otherSemiFinal();
      otherTakesCup();
      break;
    case FixtureState::Unknown:
      break;
  }
}

engine::Routine MainScript::startNumeratorFor1() {
  // Matches the 1.0 s end of the Up routine, so the start button appears once both flags have
  // risen.
  co_await engine::WaitForSeconds(1);
  ballgame::Show(fiksturStartbuttonMatch1, true);
}
engine::Routine MainScript::startNumeratorFor2() {
  co_await engine::WaitForSeconds(2.5);
  ballgame::Show(fiksturStartbuttonMatch2, true);
}

// StartFlag starts these by name, so each path needs a member of its own. The left and right
// versions of this first move follow the same path.
engine::Routine MainScript::flagMove1UpLeft(engine::Ref<engine::GameObject> row) {
  return ballgame::RunFlag(*this, row, ballgame::Up);
}
engine::Routine MainScript::flagMove1UpRight(engine::Ref<engine::GameObject> row) {
  return ballgame::RunFlag(*this, row, ballgame::Up);
}
engine::Routine MainScript::flagMove1UpLeftWinFirst(engine::Ref<engine::GameObject> row) {
  return ballgame::RunFlag(*this, row, ballgame::WinFirst(-29.5f));
}
engine::Routine MainScript::flagMove1UpRightWinFirst(engine::Ref<engine::GameObject> row) {
  return ballgame::RunFlag(*this, row, ballgame::WinFirst(28));
}
// Each of the four cup moves belongs to one row: 1 to row 0, 2 to row 1, 3 to row 2 and 4 to row
// 3. The target x differs per row, so the pairing in FixturStarting must be kept.
engine::Routine MainScript::flagMoveWin1(engine::Ref<engine::GameObject> row) {
  return ballgame::RunFlag(*this, row, ballgame::WinCup(127));
}
engine::Routine MainScript::flagMoveWin2(engine::Ref<engine::GameObject> row) {
  return ballgame::RunFlag(*this, row, ballgame::WinCup(70));
}
engine::Routine MainScript::flagMoveWin3(engine::Ref<engine::GameObject> row) {
  return ballgame::RunFlag(*this, row, ballgame::WinCup(-70));
}
engine::Routine MainScript::flagMoveWin4(engine::Ref<engine::GameObject> row) {
  return ballgame::RunFlag(*this, row, ballgame::WinCup(-128));
}

void MainScript::fiksturstartmatch1() {
  engine::Preferences& p = engine::prefs();
  p.setInt("isThisTournamentMatch", 1);
  p.setInt("turnuvaReadymatch1Start", 1);
  p.setInt("turnuvaReadymatch2Start", 0);
  // Decides the other semi-final before the player's own match starts. fiksturstartmatch2 does not
  // draw again, so the finalist stays the same until the tournament ends.
  p.setInt("sagAltKazanan", random().range(0, 2));
  FixturClose();
  ballgame::MenuCall("onePlayerStart");
}

void MainScript::fiksturstartmatch2() {
  engine::Preferences& p = engine::prefs();
  p.setInt("isThisTournamentMatch", 1);
  p.setInt("turnuvaReadymatch1Start", 0);
  p.setInt("turnuvaReadymatch2Start", 1);
  FixturClose();
  ballgame::MenuCall("onePlayerStart");
}

// The flag passed on is the player's result: a blue win is handled as a loss and a red win as a
// win.
void MainScript::blueWinsTournament_InFunction() { ballgame::Result(*this, false); }
void MainScript::redWinsTournament_InFunction() { ballgame::Result(*this, true); }

void MainScript::getRewardClaimTournament() {
  // Claimed from the fixture shown over the match that ended the tournament, the claim leads back
  // to the menu as the after-match claims do; from the menu's own fixture it only ends the
  // tournament.
  const bool overTheMatch = engine::prefs().getInt("isThisTournamentMatch") == 1;
  ballgame::Claim(*this, getRewardText, overTheMatch ? "succTourAfterLossSec" : "successendTournament", false);
}
void MainScript::getRewardAfterFirstLose() { ballgame::Claim(*this, afterrewCount1, "succTourAfterLossSec", false); }
// The only claim that raises "redTeamTournamentCounter".
void MainScript::getRewardAfterSecondWin() { ballgame::Claim(*this, afterrewCount2, "succTourAfterLossSec", true); }
void MainScript::getRewardAfterSecondLose() { ballgame::Claim(*this, afterrewCount3, "succTourAfterLossSec", false); }

engine::Routine MainScript::canClaimGoldStatusChanger() {
  canClaimGold = false;
  co_await engine::WaitForSeconds(3);
  canClaimGold = true;
}

// Puts the tournament keys back to zero, which reads as no tournament and a fixture before its
// semi-final. The tiers' completion keys are deliberately absent from the list, as clearing them
// would close the higher tiers again.
engine::Routine MainScript::successendTournament() {
  co_await engine::WaitForSeconds(1);
  for (const auto* o : {&getRewardButton, &fiksturStartbuttonMatch1, &fiksturStartbuttonMatch2}) ballgame::Show(*o, false);
  engine::Preferences& p = engine::prefs();
  for (const char* key : {"is_in_tournament", "isThisTournamentMatch", "turnuvaReadymatch1Start", "turnuvaReadymatch2Start",
                          "tournamentMatchStatus", "whichTournament", "sagAltKazanan", "CountrySelected",
                          "currentCountry_id", "oppCountry_id1", "oppCountry_id2", "oppCountry_id3",
                          "tournament_firstMatch_Status", "tournament_secondMatch_Status"})
    p.setInt(key, 0);
  p.setString("currentCountry", "");
  for (const auto& badge : inProgressTournament) ballgame::Show(badge, false);
  FixturClose();
}

engine::Routine MainScript::succTourAfterLossSec() {
  co_await engine::WaitForSeconds(1);
  // This routine has its own 1 s wait, so the keys are cleared about 2 s after the claim, close to
  // when the wait below ends. Clearing "isThisTournamentMatch" here as well means the return to
  // the menu does not depend on which resumes first.
  StartCoroutine(successendTournament());
  co_await engine::WaitForSeconds(1);
  engine::prefs().setInt("isThisTournamentMatch", 0);
  returnMenuinGameAfterTournamentEnds();
}

void MainScript::returnMenuinGameAfterTournamentEnds() {
  if (auto* ads = engine::FindComponent<adsManager>("PluginDeposu")) ads->showIntAd();
  ballgame::Fade("MainMenuButtonsPanel", 1, 0.55f);
  allControlGroupsOut();
  resetAllVariablesForQuit();
}

void MainScript::startSecondMatchAfterFirstWin() { StartCoroutine(succTourAfterWinFirst()); }

engine::Routine MainScript::succTourAfterWinFirst() {
  // The finished match is taken down first; the short pause then separates its reset from the
  // start of the final, which would otherwise follow within the same call.
  backMenuafterWinGameButtonFunc();
  co_await engine::WaitForSeconds(0.15);
  fiksturstartmatch2();
}

// Leaves the match but not the tournament: successendTournament is not called, so the final can
// still be started from the fixture.
void MainScript::backMenuafterWinGameButtonFunc() {
  if (ingamePanel) StartCoroutine("panelDeaktif", ingamePanel);
  ballgame::Fade("MainMenuButtonsPanel", 1, 0.55f);
  returnMenu_inGameWidgetsOutFunction();
  allControlGroupsOut();
  resetAllVariablesForQuit();
  backButtonOutFunction();
  FixturClose();
}

void MainScript::tournamentSureQuitOpen() { ballgame::OpenPanel(*this, ballgame::kLeave); }
void MainScript::tournamentSureQuitClose() { ballgame::ClosePanel(*this, ballgame::kLeave); }

// Close to backMenuafterWinGameButtonFunc, but it also asks for an ad and fades "levelPanel" in
// itself, since no FixturClose runs here to do it.
void MainScript::tournamentSureQuitCloseLEAVEGAME() {
  ballgame::ClosePanel(*this, ballgame::kLeave);
  ballgame::Fade("levelPanel", 1, 0.3f);
  if (ingamePanel) StartCoroutine("panelDeaktif", ingamePanel);
  if (auto* ads = engine::FindComponent<adsManager>("PluginDeposu")) ads->showIntAd();
  ballgame::Fade("MainMenuButtonsPanel", 1, 0.55f);
  returnMenu_inGameWidgetsOutFunction();
  allControlGroupsOut();
  resetAllVariablesForQuit();
}

}  // namespace game
