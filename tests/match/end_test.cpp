// The match-end entry points: a match ends once, the result routine's first step, the
// championship hand-off and the tournament record.
#include "match/match_fixture.h"

namespace {

using namespace match_test;
using game::Family;

class MatchEnd : public MatchTest {
 protected:
  void started(const char* type, int players = 2) {
    TestScene setup;
    setup.extra = Gatherables(1);  // something to catch
    loadToGo(type, players, setup);
  }
};

TEST_F(MatchEnd, TheFirstStepSlowsTheMatchThenRestoresIt) {
  started("Tanks");
  gc().EndMatch("tankGameEnd", "Red");
  // Within the call: the flag, the slow motion at a quarter of the match's time scale, the sound.
  EXPECT_TRUE(gc().over(game::Family::Tank));
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 0.35f);
  EXPECT_EQ(plays("endGameSound"), 1u);
  runScaled(0.9);
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 0.35f);
  runScaled(0.2);
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.4f);
}

TEST_F(MatchEnd, AMatchEndsExactlyOnce) {
  started("Racing");
  gc().EndMatch("racingGameEnd", "Blue");
  gc().EndMatch("racingGameEnd", "Red");
  gc().EndMatch("stealGameEnd", "Green");  // another entry point of the same scene too
  EXPECT_EQ(gc().matchEndEntry(), "racingGameEnd");
  EXPECT_EQ(gc().matchResult(), "Blue");
  EXPECT_EQ(plays("endGameSound"), 1u);  // one result sequence
  EXPECT_FALSE(gc().over(game::Family::Steal));
  EXPECT_TRUE(log().contains("the match has already ended"));
  runScaled(1.2);
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.4f);  // no second slow motion behind the first
}

TEST_F(MatchEnd, EveryEntryPointSetsItsFamilysFlag) {
  struct Case {
    const char* end;
    const char* type;
    game::Family family;  // whose game-over flag the end sets
    const char* sound;
  } cases[] = {
      {"shootingRangeGameEnd", "ShootingRange", game::Family::Combat, "endGameSound"},
      {"pullTheRopeGameEnd", "PullTheRope", game::Family::Push, "endGameSound"},
      {"jumpUpGameEnd", "JumpUp", game::Family::Push, "endGameSound"},
      {"campingGameEnd", "PopABalloon", game::Family::Steal, "endGameSound"},
      {"monsterTrucksGameEnd", "Derby", game::Family::MonsterTrucks, "endGameSound"},
      {"soccerGameEnd", "Hockey", game::Family::Soccer, "endGameSound"},
      {"basketballGameEnd", "Basketball", game::Family::Basketball, "endGameSoundBasketball"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    started(c.type);
    engine::audio().clear();
    gc().EndMatch(c.end, "Draw");
    EXPECT_TRUE(gc().over(c.family));
    EXPECT_EQ(plays(c.sound), 1u);
  }
  started("WarShips");
  gc().EndMatch("warShipsGameEnd", "Blue");
  EXPECT_TRUE(log().contains("War Shipds Ending"));
}

TEST_F(MatchEnd, OnlyPlayerColoursAndDrawEndAMatch) {
  started("Run");
  gc().EndMatch("runGameEnd", "");
  gc().EndMatch("runGameEnd", "Purple");
  EXPECT_FALSE(gc().matchEnded());
  EXPECT_FALSE(gc().over(game::Family::Run));
  EXPECT_TRUE(log().containsError("\"Purple\" is not a player colour"));
  gc().EndMatch("runGameEnd", "Yellow");
  EXPECT_EQ(gc().matchResult(), "Yellow");
}

TEST_F(MatchEnd, TheChampionshipTakesTheResultInstead) {
  for (int mode : {1, 2}) {
    prefs().setInt("championshipMode", mode);
    started("Parking");
    engine::audio().clear();
    prefs().setInt("racingPlayedCount", 0);
    prefs().setInt("parkingPlayedCount", 0);
    gc().EndMatch("racingGameEnd", "Red");
    EXPECT_TRUE(gc().over(game::Family::Race));  // Parking's family flag
    // The championship's own end: its slow motion, then its counter (the game type's own key,
    // not the routine's), and no result headline.
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 0.35f);
    EXPECT_EQ(plays("endGameSound"), 1u);
    runScaled(1.1);
    EXPECT_EQ(prefs().getInt("parkingPlayedCount"), 1);
    EXPECT_EQ(prefs().getInt("racingPlayedCount"), 0);
  }
  prefs().setInt("championshipMode", 3);
  started("Parking");
  gc().EndMatch("racingGameEnd", "Red");
  EXPECT_FALSE(gc().over(game::Family::Race));
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.4f);
  EXPECT_TRUE(log().containsError("\"championshipMode\" is 3"));
}

TEST_F(MatchEnd, TheTournamentRecordsABlueWin) {
  struct Case {
    int match1, match2;
    const char* winner;
    int first, second;  // the status keys after, both starting at 7
  } cases[] = {
      {1, 0, "Blue", 1, 0}, {0, 1, "Blue", 0, 1}, {1, 1, "Blue", 0, 1}, {1, 0, "Red", 7, 7}, {1, 0, "Draw", 7, 7}};
  for (const auto& c : cases) {
    prefs().setInt("tournamentMode", 1);
    prefs().setInt("turnuvaReadymatch1Start", c.match1);
    prefs().setInt("turnuvaReadymatch2Start", c.match2);
    prefs().setInt("tournament_firstMatch_Status", 7);
    prefs().setInt("tournament_secondMatch_Status", 7);
    started("Tanks");
    engine::audio().clear();
    gc().EndMatch("tankGameEnd", c.winner);
    EXPECT_EQ(prefs().getInt("tournament_firstMatch_Status"), c.first) << c.winner;
    EXPECT_EQ(prefs().getInt("tournament_secondMatch_Status"), c.second) << c.winner;
    EXPECT_EQ(plays("endGameSound"), 1u);  // the ordinary result follows
  }
}

TEST_F(MatchEnd, WithSoundOffTheEndIsSilentButSlow) {
  prefs().setInt("effectToggleStatus", 1);
  started("Chicken");
  gc().EndMatch("chickenGameEnd", "Blue");
  EXPECT_EQ(plays("endGameSound"), 0u);
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 0.35f);
}

}  // namespace
