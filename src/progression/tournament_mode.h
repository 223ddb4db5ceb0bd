// TournamentMode: the tournament on the menu object "Scene". A one-player knock-out on one
// minigame: the tournament button turns the carousel into a chooser of the tournament's game, a
// tile opens the tier panel, a tier button (level gate, fee) opens the country choice, the country
// draws three opponents among the first 16 codes and the fixture shows the bracket; its start
// buttons send the player through the uniform picker into the semi-final and the final, and its
// reward button pays the prize and clears every tournament key.
//
// Three tiers, one operation: `Tournament_1`..`Tournament_3` differ only in their row of
// kTournamentTiers. The fixture's eight flag routines are one routine over the rows of
// kFlagMoves; the two stage routines show a start button after their wait.
//
// The keys are shared with the ball game's tournaments (one tournament runs at a time across both
// games), so their names stay exactly as they are. A "whichTournament" outside 1..3 or a
// "tournamentMatchStatus" outside 0..2 gives one log line: the screen keeps its texts and writes
// nothing of the prize.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace game {

class MenuLink;
class MenuEconomy;

// One tier of the tournament.
struct TournamentTier {
  int level;                  // "sonLevelDegeri" needed
  std::string_view levelText; // written into the insufficient-level caption
  std::string_view feeKey, awardKey, runnerUpKey;
};
inline constexpr std::array<TournamentTier, 3> kTournamentTiers = {{
    {1, "等级 1", "tournament_1_Fee", "tournament_1_WinningAward", "tournament_1_RunnerUp"},
    {4, "等级 4", "tournament_2_Fee", "tournament_2_WinningAward", "tournament_2_RunnerUp"},
    {8, "等级 8", "tournament_3_Fee", "tournament_3_WinningAward", "tournament_3_RunnerUp"},
}};

// The first-loss prize: the runner-up value / 4, truncated toward zero (350 gives 87).
constexpr int FirstLossPrize(int runnerUp) { return runnerUp / 4; }

// One step of a flag routine: a wait, a move of the row (a position tween that runs while the
// routine goes on), or the reward button shown.
struct FlagStep {
  enum class Kind : std::uint8_t { Wait, Move, ShowReward } kind;
  float x = 0, y = 0, seconds = 0;
};
struct FlagMove {
  std::string_view name;
  std::vector<FlagStep> steps;
};
// The eight flag routines in the order of their names.
const std::array<FlagMove, 8>& FlagMoves();

class TournamentMode : public engine::Component {
  ENGINE_COMPONENT(TournamentMode)
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // ---- badges and the menu's buttons ----
  std::array<ObjectRef, 4> inProgressTournament;  // 0..2 the tiers, 3 whenever one runs
  ObjectRef tournamentModeButton, championShipModeButton, partyModeButton;
  ObjectRef tournamentMode_CancelButton, tournamentMode_SelectAGamesText;
  // ---- tier and country panels ----
  ObjectRef tournamentModePanel, tournamentModeCurrentGameName, countrypickPanel;
  // The tier panel's cards, each optional: the fee and the champion's award of the tier (written
  // from their keys as the panel opens) and the lock shown while the player's level is below it.
  std::array<ObjectRef, 3> tierFeeLabels, tierPrizeLabels, tierLockBadges;
  std::vector<std::string> countriesIOC;  // at least 16; each also a flag sprite's name
  // ---- fixture ----
  ObjectRef fixturPanel;
  // The player, the semi-final opponent, the other semi-final; a row's child label "flagName",
  // when it has one, shows the row's country code with its flag.
  std::array<ObjectRef, 4> cflag_rows;
  ObjectRef tounamentChampLabel, tounamentRunnerupLabel, getRewardText, getRewardText_afterEndTournament,
      getRewardText_afterEndTournamentFirstLoss, getRewardText_afterEndTournamentSecLoss;
  ObjectRef fiksturStartbuttonMatch1, fiksturStartbuttonMatch2, getRewardButton;
  ObjectRef startSecondMatchAfterFirstWininTournament, getRewardAfterFirstLoseinTournament,
      getRewardAfterSecondWininTournament, getRewardAfterSecondLoseinTournament;

  // The reset runs as the component wakes, before the menu's start-up may reopen the fixture
  // (which writes "tournamentMode" 1 again).
  void Awake() override;

  // ---- entry ----
  // The menu's tournament button: a running tournament reopens (fixture or country choice), else
  // the carousel chooses the tournament's game.
  void startTournament();
  void Tournament_1() { tierButton(1); }
  void Tournament_2() { tierButton(2); }
  void Tournament_3() { tierButton(3); }
  void tournamentAccepted();
  void tournamentModePanelIn();
  void tournamentModePanelOut();
  void tournamentModePanelOut2();
  void chooseCountryOpen();
  void chooseCountryClose();
  void pickCountry(engine::GameObject* c_ioc);
  void cancelTournamentMode();
  engine::Routine cancelTournamentModeNum();
  void resetTournamentMode();
  // "is_in_tournament" not 0: tier 1 shows badges 0 and 3, tier 2 badges 1 and 3, tier 3 badges 2
  // and 3 (the other tier badges hidden); another tier changes nothing. 0: all four hidden.
  void tournamentCheck();

  // ---- fixture ----
  // Only the result label of the tournament's end shows (the one the opening writes), so that a
  // result of an earlier tournament never stands beside it.
  void FixturStarting();
  void FixturOpen();
  void FixturClose();
  // The start buttons' half of the fixture's close: buttons hidden, panel closed, the tournament
  // button back; "tournamentMode" stays.
  void closeFixtureForMatch();
  engine::Routine tournamentStart_Stage1();
  engine::Routine tournamentStart_Stage2();
  engine::Routine flagMove1UpLeft(ObjectRef row) { return flagMove(0, row); }
  engine::Routine flagMove1UpRight(ObjectRef row) { return flagMove(1, row); }
  engine::Routine flagMove1UpRightWinFirst(ObjectRef row) { return flagMove(2, row); }
  engine::Routine flagMove1UpLeftWinFirst(ObjectRef row) { return flagMove(3, row); }
  engine::Routine flagMoveWin1(ObjectRef row) { return flagMove(4, row); }
  engine::Routine flagMoveWin2(ObjectRef row) { return flagMove(5, row); }
  engine::Routine flagMoveWin3(ObjectRef row) { return flagMove(6, row); }
  engine::Routine flagMoveWin4(ObjectRef row) { return flagMove(7, row); }

  // ---- claim ----
  void getRewardClaimTournament();
  engine::Routine successendTournament();

  static void Describe(engine::Describer<TournamentMode>& d);

 private:
  MenuLink& menu();
  MenuEconomy* economy(std::string_view what);
  void tierButton(int k);
  // The tier cards' fees, awards and locks from the keys as they stand.
  void showTiers();
  void showModeButtons(bool tournament, bool others);
  void showChooser(bool on);
  // The running tier 1..3, else nullopt after one line naming `what`.
  std::optional<int> runningTier(std::string_view what);
  engine::Routine flagMove(std::size_t move, ObjectRef row);
  void startFlag(std::string_view routine, std::size_t row);
  // The other semi-final's winner advances (`wins` false) or wins the final.
  void otherSemiFinal(bool wins);
  std::string countryAt(std::string_view key);
};

}  // namespace game
