// The ball game's tournament of countries in its scene: tier fees and gates, the country draw, the
// fixture's states, a whole tournament through the set-up screens to the prize, the claims' lock,
// and leaving a tournament match.
#include <set>

#include "ball_menu_fixture.h"
#include "ballgame/menu/tournament.h"
#include "platform/collider.h"
#include "platform/ui_widget.h"

namespace ball_menu_test {
namespace {

using game::MainScript;

// Adds the steps that the tournament cases share. The helpers use ASSERT_ inside void functions,
// so a failed step ends just that helper; the calling test runs on and may report follow-up
// failures, and the first failure is the one to read.
class TournamentTest : public BallMenuTest {
 protected:
  // Through the set-up screens to the kick-off of the one-player match the fixture opened.
  void playFromSetUp() {
    ASSERT_TRUE(active("blueCustPanel"));
    ASSERT_TRUE(tap("custSelectBallBlue"));
    seconds(1.6);  // the ready control's guard from an earlier match
    ASSERT_TRUE(tap("readyToGoMatchSettingsScreen"));
    seconds(1.6);
    ASSERT_TRUE(tap("StartAfterMatchSettings"));
    ASSERT_TRUE(ms->_1player);
    seconds(1);
  }
  // The player's side (blue) or the bot scores the deciding goal.
  void decide(bool playerWins) {
    // The score is put at 4 to 0 before the goal routine is started, so this one goal has to end
    // the match; the check of gameEndFlag after 4.5 seconds depends on that order.
    ms->blueTeamScore = playerWins ? 4 : 0;
    ms->redTeamScore = playerWins ? 0 : 4;
    ms->StartCoroutine(playerWins ? "blueGoal_InFunction" : "redGoal_InFunction");
    seconds(4.5);
    ASSERT_TRUE(ms->gameEndFlag);
  }
  // A tier-1 tournament entered, drawn and its semi-final kicked off.
  void toSemiFinal() {
    // The gold is stored before load(). 100 is exactly the tier 1 fee, so the entry succeeds and
    // leaves 0, and gold measured later in a test holds nothing left over from here.
    prefs().setInt("currentGold_", 100);
    load();
    enterAndPick("tournament_1");
    // The start control comes up about a second after the draw: the draw test finds it hidden at
    // 0.9 seconds and shown at 1.1. A shorter wait here would make the next tap fail.
    seconds(1.1);
    ASSERT_TRUE(tap("fiksturstartmatch1"));
    playFromSetUp();
  }
  // Tapping the cup charges the fee and opens the country pick; the country's control is then
  // tapped by its three-letter code. The caller must have stored enough gold and any lower tier
  // the cup needs, or the check of the pick's flag stops the helper.
  void enterAndPick(const char* cup, const char* country = "TUR") {
    ASSERT_TRUE(tap("playerTournamentMode"));
    ASSERT_TRUE(tap(cup));
    ASSERT_TRUE(ms->inSelectCountryOpenFlag);
    ASSERT_TRUE(tap(country));
  }
};

TEST_F(TournamentTest, TheTierFeesAndGates) {
  struct Case {
    const char* cup;
    int gold;
    bool completedBelow;
    bool enters;
    int goldAfter;
    // The flag a refusal must raise, as a pointer to a MainScript member. It is null in the rows
    // that enter, and the loop then checks no notice.
    bool MainScript::*notice;
  } cases[] = {
      {"tournament_1", 100, false, true, 0, nullptr},
      {"tournament_1", 99, false, false, 99, &MainScript::insufficientGoldOpenFlag},
      {"tournament_2", 5000, false, false, 5000, &MainScript::inNeedCompleteAmateur},
      {"tournament_2", 300, true, true, 0, nullptr},
      {"tournament_3", 5000, false, false, 5000, &MainScript::inNeedCompleteSenior},
      {"tournament_3", 799, true, false, 799, &MainScript::insufficientGoldOpenFlag},
  };
  // The rows sit on the edges of the rules. With 100 gold tier 1 is entered and 0 is left, with 99
  // it is refused and the 99 stays. 5000 gold does not open tier 2 or 3 while the tier below is
  // not completed, and 799 is short for tier 3 even when it is.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cup) + " with " + std::to_string(c.gold));
    // Prefs carry over from row to row, so progress is put back to 0 first. Without this the
    // tournament entered in the first row would still be running in the second, and completed
    // tiers would hide the gate.
    for (const char* key : {"is_in_tournament", "whichTournament", "tournament_1completed_1time",
                            "tournament_2completed_1time"})
      prefs().setInt(key, 0);
    prefs().setInt("currentGold_", c.gold);
    if (c.completedBelow) {
      prefs().setInt("tournament_1completed_1time", 1);
      prefs().setInt("tournament_2completed_1time", 1);
    }
    load();
    ASSERT_TRUE(tap("playerTournamentMode"));
    ASSERT_TRUE(tap(c.cup));
    EXPECT_EQ(prefs().getInt("currentGold_"), c.goldAfter);
    EXPECT_EQ(prefs().getInt("is_in_tournament"), c.enters ? 1 : 0);
    EXPECT_EQ(ms->inSelectCountryOpenFlag, c.enters);
    if (c.notice) {
      EXPECT_TRUE(ms->*c.notice);
    }
  }
  // Closing the country pick and tapping the cup again takes no second fee; only the running
  // tier's cup can be tapped.
  prefs().setInt("is_in_tournament", 0);
  // 300 is the exact fee of tier 2, so nothing is left to pay a second one with. The completed
  // keys are still 1 from the table's last row, and that is what lets tier 2 be entered here.
  prefs().setInt("currentGold_", 300);
  load();
  ASSERT_TRUE(tap("playerTournamentMode"));
  ASSERT_TRUE(tap("tournament_2"));
  back();
  EXPECT_FALSE(ms->inSelectCountryOpenFlag);
  ASSERT_TRUE(tap("playerTournamentMode"));
  EXPECT_FALSE(ms->cup1->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_FLOAT_EQ(ms->cup1->GetComponent<engine::Sprite>()->color.a, 0.3f);
  ASSERT_TRUE(tap("tournament_2"));
  EXPECT_TRUE(ms->inSelectCountryOpenFlag);
  EXPECT_EQ(prefs().getInt("currentGold_"), 0);
  EXPECT_TRUE(ms->inProgressTournament[1]->activeSelf());
  EXPECT_TRUE(ms->inProgressTournament[3]->activeSelf());
}

// The tier buttons show their own colours (silver, red, gold); a running tournament dims the
// other tiers and leaves their colour; an unknown tier leaves the buttons as they were.
TEST_F(TournamentTest, TheTierButtonsTakeTheirColoursAndOnlyTheRunningTierIsTappable) {
  // Colour channels run from 0 to 1, so byte values are divided by 255: 206 becomes about 0.808.
  // The alpha of 1 in this table is not compared; the expected alpha comes from each row's
  // tappable entry.
  const engine::Color kTier[3] = {{206 / 255.0f, 206 / 255.0f, 206 / 255.0f, 1},
                                  {229 / 255.0f, 44 / 255.0f, 44 / 255.0f, 1},
                                  {255 / 255.0f, 206 / 255.0f, 0, 1}};
  // The last row stores tier 2 with no tournament running, so a stored tier alone must not dim a
  // cup. It follows a row that dimmed tiers 1 and 2, which also shows that the dimming is taken
  // back.
  struct Case {
    int running, which;
    bool tappable[3];
  } cases[] = {{0, 0, {true, true, true}},   {1, 1, {true, false, false}}, {1, 2, {false, true, false}},
               {1, 3, {false, false, true}}, {0, 2, {true, true, true}}};
  load();
  for (const Case& c : cases) {
    SCOPED_TRACE("is_in_tournament " + std::to_string(c.running) + ", tier " + std::to_string(c.which));
    prefs().setInt("is_in_tournament", c.running);
    prefs().setInt("whichTournament", c.which);
    // The screen is opened by a direct call and closed at the end of each row, so one loaded scene
    // serves all rows and the looks of one row are there for the next to correct.
    menu->playerTournamentMode();
    const engine::Ref<engine::GameObject> cups[3] = {ms->cup1, ms->cup2, ms->cup3};
    for (int t = 0; t < 3; ++t) {
      const engine::Color shown = cups[t]->GetComponent<engine::Sprite>()->color;
      EXPECT_NEAR(shown.r, kTier[t].r, 1e-6) << "tier " << t + 1;
      EXPECT_NEAR(shown.g, kTier[t].g, 1e-6) << "tier " << t + 1;
      EXPECT_NEAR(shown.b, kTier[t].b, 1e-6) << "tier " << t + 1;
      EXPECT_FLOAT_EQ(shown.a, c.tappable[t] ? 1.0f : 0.3f) << "tier " << t + 1;
      EXPECT_EQ(cups[t]->GetComponent<engine::BoxCollider>()->enabled(), c.tappable[t]) << "tier " << t + 1;
    }
    menu->closeTournamentModeScreen();
  }
  // An unknown running tier changes nothing.
  prefs().setInt("is_in_tournament", 1);
  prefs().setInt("whichTournament", 2);
  menu->playerTournamentMode();
  // Tier 2's look is applied first, then the tier is set to 0 and the screen opened again. Cup 1
  // still at 0.3 and cup 2 still tappable show that the second call touched neither; starting from
  // the plain look would prove less.
  prefs().setInt("whichTournament", 0);
  menu->playerTournamentMode();
  EXPECT_FLOAT_EQ(ms->cup1->GetComponent<engine::Sprite>()->color.a, 0.3f);
  EXPECT_TRUE(ms->cup2->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(TournamentTest, TheDrawGivesThreeOtherCountriesAndTheFixtureItsStartControl) {
  for (const char* country : {"TUR", "GER", "KOR", "SWE"}) {
    SCOPED_TRACE(country);
    // Each country needs a new tournament: the running flag is cleared and the fee of 100 given
    // again, so the cup opens the country pick and does not return to the tournament drawn for the
    // country before.
    prefs().setInt("is_in_tournament", 0);
    prefs().setInt("currentGold_", 100);
    load();
    enterAndPick("tournament_1", country);
    const int me = prefs().getInt("currentCountry_id");
    // The stored id is an index into countriesIOC, and the entry there must be the code that was
    // tapped.
    EXPECT_EQ(ms->countriesIOC[static_cast<std::size_t>(me)], country);
    // The set begins with the player's own id, so one size check covers both rules: no opponent
    // twice and none equal to the player. Ids 3, 7, 7 and 12, for example, would leave 3 entries
    // and not 4.
    std::set<int> drawn{me};
    for (int k = 1; k <= 3; ++k) {
      const int id = prefs().getInt("oppCountry_id" + std::to_string(k));
      EXPECT_GE(id, 0);
      EXPECT_LE(id, 15);
      drawn.insert(id);
    }
    EXPECT_EQ(drawn.size(), 4u) << "four distinct countries";
    EXPECT_TRUE(ms->inFixtureOpenFlag);
    EXPECT_EQ(ms->cflag_rows[0]->GetComponent<engine::Sprite>()->spriteName, country);
    EXPECT_EQ(game::ballgame::ReadFixtureState(), game::ballgame::FixtureState::BeforeSemiFinal);
    // Two waits bracket the delay of the start control: still hidden at 0.9 seconds, shown by 1.1.
    seconds(0.9);
    EXPECT_FALSE(ms->fiksturStartbuttonMatch1->activeSelf());
    seconds(0.2);
    EXPECT_TRUE(ms->fiksturStartbuttonMatch1->activeSelf());
    prefs().setInt("is_in_tournament", 0);
  }
}

TEST_F(TournamentTest, AWholeTierOneTournamentToTheChampionsPrize) {
  toSemiFinal();
  EXPECT_EQ(prefs().getInt("isThisTournamentMatch"), 1);
  // tournamentMatchStatus is 1 in the semi-final and 2 in the final, while
  // tournament_firstMatch_Status keeps the semi-final's result, 1 for a win.
  EXPECT_EQ(prefs().getInt("tournamentMatchStatus"), 1);
  decide(true);
  EXPECT_EQ(prefs().getInt("tournament_firstMatch_Status"), 1);
  EXPECT_TRUE(ms->inFixtureOpenFlag);
  EXPECT_EQ(game::ballgame::ReadFixtureState(), game::ballgame::FixtureState::SemiFinalWon);
  ASSERT_TRUE(tap("startSecondMatchAfterFirstWin"));
  seconds(0.3);
  EXPECT_EQ(prefs().getInt("turnuvaReadymatch2Start"), 1);
  playFromSetUp();
  EXPECT_EQ(prefs().getInt("tournamentMatchStatus"), 2);
  decide(true);
  EXPECT_EQ(prefs().getInt("tournament_1completed_1time"), 1) << "the final won opens tier 2 before any claim";
  // Two prizes are on offer at the same time, 150 on this claim and 250 on the fixture's. Each
  // claim pays the amount of its own label, so the gold below has to rise by 150.
  EXPECT_EQ(text("getRewardAfterSecondWinAmount"), "150");
  EXPECT_EQ(ms->getRewardText->GetComponent<engine::Label>()->text(), "250") << "the fixture's own prize";
  const int gold = prefs().getInt("currentGold_");
  ASSERT_TRUE(tap("getRewardAfterSecondWin"));
  // The second tap follows the first at once, while the control still takes taps. The claim's lock
  // has to stop it: the gold ends at gold + 150, where two payments would make it gold + 300.
  ASSERT_TRUE(tap("getRewardAfterSecondWin")) << "the control is there";
  seconds(2.2);
  EXPECT_EQ(prefs().getInt("currentGold_"), gold + 150) << "paid once, its own label";
  EXPECT_EQ(prefs().getInt("redTeamTournamentCounter"), 1);
  EXPECT_EQ(prefs().getInt("is_in_tournament"), 0);
  EXPECT_EQ(prefs().getString("currentCountry"), "");
  EXPECT_FALSE(ms->_1player);
  EXPECT_FALSE(ms->inFixtureOpenFlag);
}

// The fixture's own claim after the final, over the pitch of the match that ended the tournament:
// the prize is paid and the player is back on the ball game's menu, the match put away.
TEST_F(TournamentTest, TheFixturesClaimAfterTheFinalLeadsBackToTheMenu) {
  toSemiFinal();
  decide(true);
  ASSERT_TRUE(tap("startSecondMatchAfterFirstWin"));
  seconds(0.3);
  playFromSetUp();
  decide(true);
  ASSERT_EQ(game::ballgame::ReadFixtureState(), game::ballgame::FixtureState::FinalWon);
  // The claim button of the fixture appears after a delay, and 7.2 seconds are enough for it. The
  // check that follows keeps a missing button from looking like an unpaid prize.
  seconds(7.2);
  ASSERT_TRUE(ms->getRewardButton->activeSelf());
  const int gold = prefs().getInt("currentGold_");
  ASSERT_TRUE(tap("getRewardClaimTournament"));
  seconds(3);
  EXPECT_EQ(prefs().getInt("currentGold_"), gold + 250);
  EXPECT_EQ(prefs().getInt("is_in_tournament"), 0);
  EXPECT_EQ(prefs().getInt("isThisTournamentMatch"), 0);
  EXPECT_FALSE(ms->inFixtureOpenFlag);
  EXPECT_FALSE(ms->_1player);
  EXPECT_FALSE(ms->gameEndFlag);
  EXPECT_EQ(ms->blueTeamScore, 0);
  EXPECT_EQ(ms->redTeamScore, 0);
  for (const auto& group : ms->controlButtons) {
    // A slot in controlButtons may be empty, so it is skipped before its state and name are read.
    if (!group) continue;
    EXPECT_FALSE(group->activeSelf()) << group->name();
  }
  EXPECT_TRUE(active("MainMenuButtonsPanel"));
  EXPECT_TRUE(tap("onePlayerStart")) << "the menu takes taps";
  EXPECT_EQ(errors(), 0) << errorLines();
}

TEST_F(TournamentTest, ALeftSemiFinalShowsAsLostAndItsPrizeEndsTheTournament) {
  toSemiFinal();
  back();
  ASSERT_TRUE(ms->stoppedFlag);
  ASSERT_TRUE(tap("returnMenuinGame"));
  EXPECT_TRUE(ms->tournamentSureQuitFlag) << "a tournament match is left through the question";
  back();
  EXPECT_FALSE(ms->tournamentSureQuitFlag);
  // The first back() paused the match; the second, with the question open, closed just the
  // question. This direct call brings the question up again, so that the leave can be confirmed.
  ms->returnMenuinGame();
  ASSERT_TRUE(tap("tournamentSureQuitCloseLEAVEGAME"));
  seconds(1);
  EXPECT_FALSE(ms->_1player);
  EXPECT_EQ(prefs().getInt("is_in_tournament"), 1) << "leaving keeps the tournament";
  ASSERT_TRUE(tap("playerTournamentMode"));
  // The tournament is still running, so the cup leads back to its fixture and not to a new country
  // pick. The match that was left without a result is read there as a lost semi-final.
  ASSERT_TRUE(tap("tournament_1"));
  EXPECT_EQ(game::ballgame::ReadFixtureState(), game::ballgame::FixtureState::SemiFinalLost);
  EXPECT_EQ(text("getRewardText_afterEndTournamentFirstLoss"), "25");
  seconds(7.2);
  ASSERT_TRUE(ms->getRewardButton->activeSelf());
  const int gold = prefs().getInt("currentGold_");
  ASSERT_TRUE(tap("getRewardClaimTournament"));
  seconds(1.2);
  EXPECT_EQ(prefs().getInt("is_in_tournament"), 0);
  // The tournament has already ended by now. The long wait gives a late second payment time to
  // show, so the exact rise of 25 means that the prize was paid once.
  seconds(10);
  EXPECT_EQ(prefs().getInt("currentGold_"), gold + 25);
}

TEST_F(TournamentTest, AClaimLabelThatIsNoNumberPaysNothingAndAStoredIndexPastTheListIsLogged) {
  // A tournament past its draw is written straight into the prefs before load(), so the cup goes
  // to the fixture without fee or pick. Opponent id 40 lies past the country ids, which run from 0
  // to 15; the fixture must still open and log the key with its value.
  prefs().setInt("is_in_tournament", 1);
  prefs().setInt("whichTournament", 1);
  prefs().setInt("CountrySelected", 1);
  prefs().setString("currentCountry", "TUR");
  prefs().setInt("oppCountry_id1", 40);
  prefs().setInt("tournamentMatchStatus", 1);
  load();
  ASSERT_TRUE(tap("playerTournamentMode"));
  ASSERT_TRUE(tap("tournament_1"));
  EXPECT_TRUE(ms->inFixtureOpenFlag);
  EXPECT_TRUE(eng_->log().containsError("\"oppCountry_id1\" 40"));
  const int gold = prefs().getInt("currentGold_");
  // The amount is read from the label's text, so a word in its place leaves nothing to pay. The
  // claim is called directly and needs no wait for its button; it must keep both the gold and the
  // running tournament as they were.
  ms->getRewardText->GetComponent<engine::Label>()->setText("lots");
  ms->getRewardClaimTournament();
  seconds(2);
  EXPECT_EQ(prefs().getInt("currentGold_"), gold);
  EXPECT_EQ(prefs().getInt("is_in_tournament"), 1) << "the tournament does not end";
  EXPECT_TRUE(eng_->log().containsError("not a whole number"));
}

}  // namespace
}  // namespace ball_menu_test
