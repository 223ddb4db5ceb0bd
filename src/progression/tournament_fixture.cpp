// The tournament's fixture screen: the bracket of four flag rows rebuilt from the preferences
// store at every opening, the prizes of the tier, and by "tournamentMatchStatus" the semi-final's
// start button, the final's, or the result with the reward button. Its animations replay at every
// opening.
#include <string>

#include "core/panels.h"
#include "core/menu_link.h"
#include "core/menu_util.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"
#include "progression/screen_util.h"
#include "progression/tournament_mode.h"

namespace game {
namespace {

engine::Preferences& Prefs() { return engine::prefs(); }

using K = FlagStep::Kind;
// Holds the routine for `s` seconds; the position fields are unused.
constexpr FlagStep Wait(float s) { return {K::Wait, 0, 0, s}; }
// Starts a slide to the position (x, y) lasting `s` seconds. The routine does not wait for it, so
// the Wait that follows has to cover the slide as well as the pause after it.
constexpr FlagStep Move(float x, float y, float s) { return {K::Move, x, y, s}; }

// A semi-final winner: up, sideways to `x`, up again.
std::vector<FlagStep> WinFirst(float x) {
  // Rises from 0.5 to 1.0 s, slides sideways from 2.0 to 3.0 s and rises again from 3.5 to 4.0 s.
  // The targets are positions, not offsets, which is why the sideways move repeats 36.
  return {Wait(0.5f), Move(0, 36, 0.5f), Wait(1.5f), Move(x, 36, 1.0f), Wait(0.5f),
          Wait(1.0f), Move(x, 60, 0.5f), Wait(1.5f)};
}
// The champion: after the semi-finals' moves, to `x` and up to the top; then the reward button.
std::vector<FlagStep> Champion(float x) {
  // Runs beside WinFirst on the same row, so the first wait of 4.5 s must outlast that routine's
  // last move, which ends at 4.0 s. The row slides at height 60, where WinFirst left it, is at the
  // top at 6.5 s, and the reward button shows at 7.0 s.
  return {Wait(4.5f), Move(x, 60, 1.0f), Wait(1.5f), Move(x, 80, 0.5f), Wait(1.0f), {K::ShowReward}};
}

// Every routine the fixture starts, stopped when it opens again so that no earlier opening's moves
// or buttons run on.
constexpr std::string_view kFixtureRoutines[] = {
    "flagMove1UpLeft", "flagMove1UpRight", "flagMove1UpRightWinFirst", "flagMove1UpLeftWinFirst",
    "flagMoveWin1",    "flagMoveWin2",     "flagMoveWin3",             "flagMoveWin4",
    "tournamentStart_Stage1", "tournamentStart_Stage2"};

}  // namespace

// The routines' names with their steps. flagMove picks an entry by position, so reordering the
// table changes which moves an index plays. Rows 0 and 1 go right to the top, rows 2 and 3 go
// left, hence the signs of x.
const std::array<FlagMove, 8>& FlagMoves() {
  static const std::array<FlagMove, 8> moves = {{
      {"flagMove1UpLeft", {Wait(0.5f), Move(0, 36, 0.5f), Wait(0.5f)}},
      {"flagMove1UpRight", {Wait(0.5f), Move(0, 36, 0.5f), Wait(0.5f)}},
      {"flagMove1UpRightWinFirst", WinFirst(28)},
      {"flagMove1UpLeftWinFirst", WinFirst(-29.5f)},
      {"flagMoveWin1", Champion(127)},
      {"flagMoveWin2", Champion(70)},
      {"flagMoveWin3", Champion(-70)},
      {"flagMoveWin4", Champion(-128)},
  }};
  return moves;
}

engine::Routine TournamentMode::flagMove(std::size_t move, ObjectRef row) {
  // The reference is kept across the waits; that works because the table is static and never
  // rebuilt.
  for (const FlagStep& step : FlagMoves()[move].steps) {
    switch (step.kind) {
      case FlagStep::Kind::Wait:
        co_await engine::WaitForSeconds(step.seconds);
        break;
      case FlagStep::Kind::Move:
        // A row that has gone is skipped, but the waits and the reward step still run.
        if (engine::GameObject* r = row.get()) engine::TweenPosition::Begin(r, step.seconds, {step.x, step.y, 0});
        break;
      case FlagStep::Kind::ShowReward:
        menu::Show(getRewardButton, true, "getRewardButton");
        break;
    }
  }
}

// Starts a routine by name with the row as its argument. Names used here should also be in
// kFixtureRoutines, or the next opening will not stop them.
void TournamentMode::startFlag(std::string_view routine, std::size_t row) {
  if (!cflag_rows[row]) {
    engine::log().error("tournament: fixture row " + std::to_string(row) + " is missing; " + std::string(routine) +
                        " not started");
    return;
  }
  StartCoroutine(routine, engine::MethodArg(cflag_rows[row]));
}

engine::Routine TournamentMode::tournamentStart_Stage1() {
  // The flags finish rising at 1.0 s as well: a wait of 0.5 s and a move of 0.5 s.
  co_await engine::WaitForSeconds(1.0f);
  menu::Show(fiksturStartbuttonMatch1, true, "fiksturStartbuttonMatch1");
}

engine::Routine TournamentMode::tournamentStart_Stage2() {
  // Falls within the winner's sideways slide, which runs from 2.0 to 3.0 s.
  co_await engine::WaitForSeconds(2.5f);
  menu::Show(fiksturStartbuttonMatch2, true, "fiksturStartbuttonMatch2");
}

// Turns a stored index into a country code. An index outside the list is logged and gives an empty
// string, so the caller goes on without a flag.
std::string TournamentMode::countryAt(std::string_view key) {
  const int i = Prefs().getInt(key);
  if (i < 0 || i >= static_cast<int>(countriesIOC.size())) {
    engine::log().error("tournament: \"" + std::string(key) + "\" " + std::to_string(i) +
                        " is outside countriesIOC (" + std::to_string(countriesIOC.size()) + " codes); no flag");
    return {};
  }
  return countriesIOC[static_cast<std::size_t>(i)];
}

// Moves the winner of the semi-final between rows 2 and 3. The stored key picks the row, so a call
// with false (reach the final) and one with true (win it) move the same flag.
void TournamentMode::otherSemiFinal(bool wins) {
  const bool rowThree = Prefs().getInt("sagAltKazanan") != 0;
  if (wins) startFlag(rowThree ? "flagMoveWin4" : "flagMoveWin3", rowThree ? 3 : 2);
  else startFlag(rowThree ? "flagMove1UpLeftWinFirst" : "flagMove1UpRightWinFirst", rowThree ? 3 : 2);
}

void TournamentMode::FixturOpen() {
  // Comes first, so that a delayed step of an earlier opening cannot show a button again after the
  // hiding below.
  for (std::string_view routine : kFixtureRoutines) StopCoroutine(routine);
  Prefs().setInt("tournamentMode", 1);
  for (const ObjectRef* o : {&startSecondMatchAfterFirstWininTournament, &getRewardAfterFirstLoseinTournament,
                             &getRewardAfterSecondWininTournament, &getRewardAfterSecondLoseinTournament,
                             &fiksturStartbuttonMatch1, &fiksturStartbuttonMatch2, &getRewardButton,
                             &getRewardText_afterEndTournament, &getRewardText_afterEndTournamentFirstLoss,
                             &getRewardText_afterEndTournamentSecLoss})
    if (engine::GameObject* g = o->get()) g->SetActive(false);
  MenuLink& m = menu();
  // Without the menu's flag the panel is not opened, though the labels are still filled.
  if (bool* f = m.menuFlag("inFixtureOpenFlag")) m.openMenuPanel(fixturPanel, *f, kPanelFadeSeconds, {});
  SetLabelText(engine::Find("gameType_TournamentLabel"), Prefs().getString("lastSelectedTournamentGameName"),
               "tournament: \"gameType_TournamentLabel\"");
}

void TournamentMode::FixturStarting() {
  FixturOpen();
  const std::optional<int> tier = runningTier("the prize labels keep their texts");
  // Tiers count from 1 and the table from 0: tier 1 reads entry 0. Without a tier `row` is null
  // and the prize texts are left out, while the flags still move.
  const TournamentTier* row = tier ? &kTournamentTiers[static_cast<std::size_t>(*tier - 1)] : nullptr;
  if (row) {
    SetLabelText(tounamentChampLabel.get(), std::to_string(Prefs().getInt(row->awardKey)), "tournament: tounamentChampLabel");
    SetLabelText(tounamentRunnerupLabel.get(), std::to_string(Prefs().getInt(row->runnerUpKey)),
                 "tournament: tounamentRunnerupLabel");
  }
  for (const ObjectRef& r : cflag_rows)
    if (engine::GameObject* g = r.get()) engine::TweenPosition::Begin(g, 0.01f, {0, 1, 0});
  // In the order of cflag_rows: row 0 is the player's country, row 1 the semi-final opponent, rows
  // 2 and 3 the other pair. The loop below uses one index for both, so there may be no more rows
  // than the four entries here.
  const std::string flags[4] = {Prefs().getString("currentCountry"), countryAt("oppCountry_id1"),
                                countryAt("oppCountry_id2"), countryAt("oppCountry_id3")};
  for (std::size_t i = 0; i < cflag_rows.size(); ++i) {
    engine::GameObject* g = cflag_rows[i].get();
    auto* sprite = g ? g->GetComponent<engine::Sprite>() : nullptr;
    if (sprite) sprite->setSprite(flags[i]);
    else engine::log().error("tournament: fixture row " + std::to_string(i) + " has no sprite for its flag");
    if (engine::Transform* name = g ? g->transform()->Find("flagName") : nullptr)
      SetLabelText(name->gameObject(), flags[i], "tournament: a flag's name");
  }
  // The prize the reward button pays, when the tier is known.
  auto prize = [&](int value, const ObjectRef& resultLabel, std::string_view what) {
    if (!row) return;
    SetLabelText(resultLabel.get(), std::to_string(value), what);
    if (engine::GameObject* shown = resultLabel.get()) shown->SetActive(true);
    // Filled now, while the button is still hidden; the champion's routine shows it at the end.
    SetLabelText(getRewardText.get(), std::to_string(value), "tournament: getRewardText");
  };
  const int status = Prefs().getInt("tournamentMatchStatus");
  switch (status) {
    // Semi-final still to be played: both flags of the player's pair rise, then its start button
    // appears.
    case 0:
      startFlag("flagMove1UpLeft", 0);
      startFlag("flagMove1UpRight", 1);
      StartCoroutine("tournamentStart_Stage1");
      break;
    case 1:
      // Semi-final won: the player's flag and the other winner reach the final, and the final's
      // start button follows.
      if (Prefs().getInt("tournament_firstMatch_Status") == 1) {
        startFlag("flagMove1UpRightWinFirst", 0);
        otherSemiFinal(false);
        StartCoroutine("tournamentStart_Stage2");
      } else {
        if (row)
          prize(FirstLossPrize(Prefs().getInt(row->runnerUpKey)), getRewardText_afterEndTournamentFirstLoss,
                "tournament: getRewardText_afterEndTournamentFirstLoss");
        startFlag("flagMove1UpLeftWinFirst", 1);
        otherSemiFinal(false);
        // The player is out, so chance decides the final between row 1 and the other winner. The
        // draw is made anew at each opening and is not stored.
        if (engine::random().range(0, 2) == 0) startFlag("flagMoveWin2", 1);
        else otherSemiFinal(true);
      }
      break;
    case 2:
      if (Prefs().getInt("tournament_secondMatch_Status") == 1) {
        if (row) {
          // For tier 2 the key is "tournament_2completed_1time". Opening the fixture again writes
          // the same value.
          Prefs().setInt("tournament_" + std::to_string(*tier) + "completed_1time", 1);
          prize(Prefs().getInt(row->awardKey), getRewardText_afterEndTournament,
                "tournament: getRewardText_afterEndTournament");
        }
        // The semi-finals are replayed first; flagMoveWin1 starts at the same time and waits them
        // out.
        startFlag("flagMove1UpRightWinFirst", 0);
        otherSemiFinal(false);
        startFlag("flagMoveWin1", 0);
      } else {
        if (row)
          prize(Prefs().getInt(row->runnerUpKey), getRewardText_afterEndTournamentSecLoss,
                "tournament: getRewardText_afterEndTournamentSecLoss");
        startFlag("flagMove1UpRightWinFirst", 0);
        otherSemiFinal(false);
        // The second call takes the same flag on to the top after its semi-final moves.
        otherSemiFinal(true);
      }
      break;
    default:
      engine::log().error("tournament: \"tournamentMatchStatus\" " + std::to_string(status) +
                          " is not 0 to 2; the fixture shows its flags and no button");
      break;
  }
}

// Leaves "tournamentMode" at 1, unlike FixturClose, which uses this for the closing and then
// clears the key.
void TournamentMode::closeFixtureForMatch() {
  menu::Show(getRewardButton, false, "getRewardButton");
  menu::Show(fiksturStartbuttonMatch1, false, "fiksturStartbuttonMatch1");
  menu::Show(fiksturStartbuttonMatch2, false, "fiksturStartbuttonMatch2");
  MenuLink& m = menu();
  if (bool* f = m.menuFlag("inFixtureOpenFlag")) m.closeMenuPanel(fixturPanel, *f, kPanelFadeSeconds, {});
  menu::Show(tournamentModeButton, true, "tournamentModeButton");
}

void TournamentMode::FixturClose() {
  closeFixtureForMatch();
  Prefs().setInt("tournamentMode", 0);
}

}  // namespace game
