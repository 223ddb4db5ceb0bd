// The point handlers with win scores and the round routines.
#include "match/match_fixture.h"

namespace {

using namespace match_test;
using game::Family;

class Points : public MatchTest {
 protected:
  void started(const char* type, Family f, int players) {
    TestScene setup;
    setup.family = f;
    setup.extra = Gatherables(50);
    loadToGo(type, players, setup);
    Calls().clear();
  }
  std::string label(int i) {
    return gc().sumoScoreUIObects[static_cast<std::size_t>(i)]->GetComponent<engine::Label>()->text();
  }
  engine::Label& labelOf(int i) {
    return *gc().sumoScoreUIObects[static_cast<std::size_t>(i)]->GetComponent<engine::Label>();
  }
  bool clockShown() { return gc().gameTimeObject && gc().gameTimeObject->activeSelf(); }
  // A two-player Soccer match with its ball, past GO.
  void soccerStarted() {
    match("Soccer", 2);
    TestScene soccer;
    soccer.family = Family::Soccer;
    soccer.extra = [](scenes::MinigameKit&) { engine::CreateObject("soccerBall_"); };
    load(soccer);
    ASSERT_TRUE(runUntil([this] { return gc().GAMESTARTED_; }, 1000));
  }
};

TEST_F(Points, ReflexPointsAndPenalties) {
  started("Reflex", Family::Reflex, 4);
  gc().reflexGameRoundNeg("Red");
  EXPECT_EQ(gc().scores(game::Family::Reflex)[1], -2);
  EXPECT_EQ(label(1), "-2");
  EXPECT_EQ(labelOf(1).color, (engine::Color{1, 0, 0, 1}));  // the red flash
  EXPECT_EQ(CountCalls("Reflex_2.playScoreReflexNeg"), 1);
  EXPECT_TRUE(gc().failIndicators[1]->GetComponent<engine::Sprite>()->enabled());
  gc().reflexGameRoundPos("Blue");
  EXPECT_EQ(gc().scores(game::Family::Reflex)[0], 1);
  EXPECT_EQ(Calls().back(), "Reflex_1.playScoreReflexPos");
  // "Draw" shakes the camera and rewrites the labels but scores nothing.
  labelOf(3).setText("stale");
  gc().reflexGameRoundNeg("Draw");
  EXPECT_EQ(gc().scores(game::Family::Reflex)[0] + gc().scores(game::Family::Reflex)[1] + gc().scores(game::Family::Reflex)[2] + gc().scores(game::Family::Reflex)[3], -1);
  EXPECT_EQ(label(3), "0");
  EXPECT_TRUE(engine::tweens().isTweening(*gc().MainCam->transform()));
}

TEST_F(Points, ShootingRangeOnlyShowsWhatItsTargetsAdded) {
  started("ShootingRange", Family::Combat, 2);
  gc().shootingRangeGameRound("Green");  // no addition by a target: nothing but the feedback
  EXPECT_EQ(gc().scores(game::Family::Combat)[2], 0);
  EXPECT_EQ(CountCalls("Combat_3.scoreTank"), 1);
  gc().scores(game::Family::Combat)[0] += 15;
  gc().shootingRangeGameRound("Blue");
  EXPECT_EQ(label(0), "15");
}

TEST_F(Points, ThePunchOfAScoreLabel) {
  started("Racing", Family::Race, 2);
  engine::GameObject* l = gc().racingScoreUIObects[0].get();
  gc().racingGameRound("Blue");
  EXPECT_FLOAT_EQ(l->transform()->localScale().x, 7.32726f);
  EXPECT_EQ(l->GetComponent<engine::Label>()->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(l->transform()->parent()->gameObject()->GetComponent<engine::Sprite>()->color, engine::Color::white());
  frames(40);  // the punch runs in real time
  EXPECT_NEAR(l->transform()->localScale().x, 0.81414f, 1e-4);
  EXPECT_EQ(l->GetComponent<engine::Label>()->color, engine::Color::white());
  EXPECT_EQ(l->transform()->parent()->gameObject()->GetComponent<engine::Sprite>()->color, game::PlayerColour(0));
}

TEST_F(Points, TheFirstAloneAtTheWinScoreEndsTheRace) {
  struct Case {
    const char* type;
    Family family;
    int win;
    const char* entry;
  } cases[] = {{"Racing", Family::Race, 4, "racingGameEnd"},
               {"MotoCross", Family::MotoCross, 4, "motoCrossGameEnd"},
               {"MonsterTrucks", Family::MonsterTrucks, 1, "monsterTrucksGameEnd"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    started(c.type, c.family, 3);
    auto point = [&](const char* colour) {
      if (c.family == Family::Race) gc().racingGameRound(colour);
      if (c.family == Family::MotoCross) gc().motoCrossGameRound(colour);
      if (c.family == Family::MonsterTrucks) gc().monsterTrucksGameRound(colour);
    };
    for (int i = 0; i < c.win - 1; ++i) point("Red");
    EXPECT_FALSE(gc().matchEnded());
    point("Red");
    EXPECT_EQ(gc().matchEndEntry(), c.entry);
    EXPECT_EQ(gc().matchResult(), "Red");
    EXPECT_FALSE(clockShown());
    // A trailing point of another colour does not end the match again.
    for (int i = 0; i < c.win; ++i) point("Green");
    EXPECT_EQ(gc().matchResult(), "Red");
  }
}

TEST_F(Points, TwoAtTheWinScoreMeansNobodyWins) {
  started("Racing", Family::Race, 2);
  gc().scores(game::Family::Race)[0] = 3;
  gc().scores(game::Family::Race)[1] = 4;  // Red already stood exactly at 4 when Blue reaches it
  gc().racingGameRound("Blue");
  EXPECT_FALSE(gc().matchEnded());
  // Parking and Taxi use the win score their first car set.
  started("Parking", Family::Race, 2);
  gc().racingWinScore = 10;
  for (int i = 0; i < 9; ++i) gc().racingGameRound("Blue");
  EXPECT_FALSE(gc().matchEnded());
  gc().racingGameRound("Blue");
  EXPECT_EQ(gc().matchResult(), "Blue");
}

TEST_F(Points, DerbyOnlyCounts) {
  started("Derby", Family::MonsterTrucks, 2);
  for (int i = 0; i < 5; ++i) gc().monsterTrucksGameRound("Blue");
  EXPECT_EQ(gc().scores(game::Family::MonsterTrucks)[0], 5);
  EXPECT_FALSE(gc().matchEnded());
}

TEST_F(Points, PointsVibrateByTheHapticSwitch) {
  prefs().setInt("currentHaptic_Factor", 40);
  started("Racing", Family::Race, 2);
  gc().racingGameRound("Blue");
  EXPECT_EQ(eng().app().vibrations(), std::vector<int>{40});
  prefs().setInt("currentSelectedHaptic_Status", 1);
  gc().racingGameRound("Blue");
  EXPECT_EQ(eng().app().vibrations().size(), 1u);
}

TEST_F(Points, TheLastRunnerStanding) {
  struct Case {
    int players;
    std::array<bool, 4> alive;
    const char* result;                                  // "" nothing
  } cases[] = {{2, {false, false, true, true}, "Draw"},  // both down: nobody left to win
               {2, {false, true, false, false}, "Red"}, {4, {false, false, false, false}, ""},
               {4, {true, true, false, false}, ""},     {1, {false, false, true, false}, "Green"},
               {3, {false, false, true, true}, "Green"}};
  for (const auto& c : cases) {
    started("Run", Family::Run, c.players);
    // The referee would end the match itself; here the handler is called directly.
    gc().gameType = "RunHandlerOnly";
    for (int s = 1; s <= 4; ++s) player<FakeRun>(s).runActive = c.alive[static_cast<std::size_t>(s - 1)];
    gc().runGameRoundEnd("ignored");
    EXPECT_EQ(gc().matchResult(), c.result) << c.players;
  }
}

// ---- round routines ----

TEST_F(Points, SumosThreeRoundsWinTheMatch) {
  started("Sumos", Family::Sumo, 2);
  for (int round = 1; round <= 2; ++round) {
    gc().sumoGameRoundEnd("Blue");
    EXPECT_EQ(gc().scores(game::Family::Sumo)[0], round);
    EXPECT_EQ(label(0), std::to_string(round));
    gc().sumoGameRoundEnd("Red");  // dropped while the round pauses
    EXPECT_EQ(gc().scores(game::Family::Sumo)[1], 0);
    runScaled(0.8);
  }
  EXPECT_EQ(gc().sumoRoundCount, 3);
  EXPECT_EQ(CountCalls("Sumo_1.resetSumoPlayer"), 2);
  gc().sumoGameRoundEnd("Blue");
  runScaled(0.8);
  EXPECT_EQ(gc().matchEndEntry(), "sumoGameEnd");
  EXPECT_EQ(gc().matchResult(), "Blue");
  EXPECT_FALSE(clockShown());
  EXPECT_TRUE(gc().sumoGameCanResetRoundFlag);
  EXPECT_EQ(CountCalls("Sumo_1.resetSumoPlayer"), 2);  // no respawn after the match point
}

TEST_F(Points, TheMatchPointGoesToItsHolderEvenWhenNobodyStands) {
  // The third point came from the instant end with two bots still in, and during the pause the
  // last ones left the ring: the holder of the three points wins.
  started("Sumos", Family::Sumo, 1);
  gc().scores(game::Family::Sumo)[2] = 2;
  gc().sumoGameRoundEnd("Green");
  for (int s = 1; s <= 4; ++s) player<FakeSumo>(s).sumoActive = false;
  runScaled(0.8);
  EXPECT_EQ(gc().matchEndEntry(), "sumoGameEnd");
  EXPECT_EQ(gc().matchResult(), "Green");

  // Two players, Blue's third point, then both fall during the pause: Blue, not a fallen Red.
  started("Sumos", Family::Sumo, 2);
  gc().scores(game::Family::Sumo)[0] = 2;
  gc().scores(game::Family::Sumo)[1] = 2;
  gc().sumoGameRoundEnd("Blue");
  player<FakeSumo>(1).sumoActive = false;
  player<FakeSumo>(2).sumoActive = false;
  runScaled(0.8);
  EXPECT_EQ(gc().matchResult(), "Blue");
}

TEST_F(Points, SoccerGoalsAndTheKickOff) {
  match("Soccer", 2);
  TestScene setup;
  setup.family = Family::Soccer;
  setup.extra = [](scenes::MinigameKit&) {
    engine::GameObject* ball = engine::CreateObject("soccerBall_");
    ball->transform()->setPosition({5, 5, 5});
  };
  load(setup);
  ASSERT_TRUE(runUntil([this] { return gc().GAMESTARTED_; }, 1000));
  Calls().clear();
  gc().soccerGameCanGoal = false;  // the ball clears it when it scores
  gc().soccerGameRound("Red");
  EXPECT_EQ(gc().scores(game::Family::Soccer)[1], 1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Soccer_1.scoreGoalNet", "Soccer_2.scoreSumo"}));
  runScaled(1.6);
  EXPECT_EQ(engine::Find("soccerBall_")->transform()->position(), (engine::Vector3{-57.3232f, 2.39f, -90}));
  EXPECT_TRUE(gc().soccerGameCanGoal);
  EXPECT_EQ(gc().sumoRoundCount, 2);
  EXPECT_EQ(CountCalls("Soccer_1.scoreSoccerWistle"), 1);
  EXPECT_EQ(CountCalls("Soccer_4.resetSumoPlayer"), 1);
  // A goal for Green counts nothing but still resets everything.
  gc().soccerGameRound("Green");
  EXPECT_EQ(gc().scores(game::Family::Soccer)[2], 0);
  EXPECT_EQ(CountCalls("Soccer_1.scoreGoalNet"), 2);
  runScaled(1.6);
  EXPECT_EQ(gc().sumoRoundCount, 3);
}

TEST_F(Points, StealFamilyPointsAndTheCashSound) {
  struct Case {
    const char* type;
    float volume;  // below 0: no cash sound
  } cases[] = {{"Steal", 3.0f},      {"ZombieRun", 3.0f}, {"Seed", 0.5f},  {"Tractor", 0.5f},
               {"Restaurant", 1.0f}, {"GiftPack", -1},    {"RugbyRun", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    started(c.type, Family::Steal, 2);
    player<FakeSteal>(1).cashSound = engine::AudioClip("cash", 1);
    engine::audio().clear();
    gc().stealGameRound("Red");
    EXPECT_EQ(gc().scores(game::Family::Steal)[1], 1);
    EXPECT_EQ(CountCalls("Steal_2.scoreSumo"), 1);
    auto cash = engine::audio().playsOf("cash");
    if (c.volume < 0) {
      EXPECT_TRUE(cash.empty());
    } else {
      ASSERT_EQ(cash.size(), 1u);
      EXPECT_FLOAT_EQ(cash[0].volumeScale, c.volume);
      EXPECT_EQ(cash[0].sourceName, "Steal_2");  // on the scorer's own source
    }
  }
  // Outside the family the starter does nothing; the penalty only in Restaurant.
  started("Chicken", Family::Chicken, 2);
  gc().stealGameRound("Blue");
  gc().restaurantGameRoundNeg("Blue");
  EXPECT_EQ(gc().scores(game::Family::Steal)[0], 0);
  started("Restaurant", Family::Steal, 2);
  gc().restaurantGameRoundNeg("Blue");
  EXPECT_EQ(gc().scores(game::Family::Steal)[0], -1);
  EXPECT_EQ(label(0), "-1");
  EXPECT_EQ(labelOf(0).color, (engine::Color{0, 1, 0, 1}));  // the flash is green here too
}

TEST_F(Points, ChickenAndBasketballPointsNeverVibrate) {
  started("Chicken", Family::Chicken, 2);
  gc().chickenGameRound("Yellow");  // not in play, but counted
  gc().chickenGameRound("Blue");
  EXPECT_EQ(gc().scores(game::Family::Chicken)[0], 1);
  EXPECT_EQ(gc().scores(game::Family::Chicken)[3], 1);
  EXPECT_EQ(engine::audio().count("endGameSound"), 2u);
  started("Basketball", Family::Basketball, 2);
  gc().basketballGameRound("Red");
  EXPECT_EQ(gc().scores(game::Family::Basketball)[1], 1);
  EXPECT_EQ(CountCalls("Basketball_2.BasketballerBasketSound"), 1);
  EXPECT_TRUE(eng().app().vibrations().empty());
}

TEST_F(Points, OtherTextsScoreNothing) {
  started("Chicken", Family::Chicken, 2);
  for (const char* t : {"Draw", "", "blue", "Purple"}) gc().chickenGameRound(t);
  frames(1);
  EXPECT_EQ(gc().scores(game::Family::Chicken)[0] + gc().scores(game::Family::Chicken)[1] + gc().scores(game::Family::Chicken)[2] + gc().scores(game::Family::Chicken)[3], 0);
  EXPECT_TRUE(Calls().empty());
}

// Once a match is decided no point changes a score, whichever handler it comes through, and the
// scorer hears nothing of it.
TEST_F(Points, NoPointCountsOnceTheMatchIsDecided) {
  using GC = game::GameController;
  struct Case {
    const char* type;
    Family family;  // also the family whose scores the point changes
    void (GC::*point)(std::string);
    const char* scorerCall;  // what the scorer hears of a counted point
  } cases[] = {
      {"Racing", Family::Race, &GC::racingGameRound, "Racing_3.scoreSumo"},
      {"MotoCross", Family::MotoCross, &GC::motoCrossGameRound, "MotoCross_3.scoreSumo"},
      {"MonsterTrucks", Family::MonsterTrucks, &GC::monsterTrucksGameRound, "MonsterTrucks_3.scoreSumo"},
      {"Derby", Family::MonsterTrucks, &GC::monsterTrucksGameRound, "MonsterTrucks_3.scoreSumo"},
      {"Reflex", Family::Reflex, &GC::reflexGameRoundPos, "Reflex_3.scoreSumo"},
      {"Reflex", Family::Reflex, &GC::reflexGameRoundNeg, "Reflex_3.playScoreReflexNeg"},
      {"Steal", Family::Steal, &GC::stealGameRound, "Steal_3.scoreSumo"},
      {"Restaurant", Family::Steal, &GC::restaurantGameRoundNeg, "Steal_3.playScoreRestaurantNeg"},
      {"Chicken", Family::Chicken, &GC::chickenGameRound, "Chicken_3.scoreSumo"},
      {"Basketball", Family::Basketball, &GC::basketballGameRound, "Basketball_3.BasketballerBasketSound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    started(c.type, c.family, 3);
    (gc().*c.point)("Green");
    frames(1);
    ASSERT_NE(gc().scores(c.family)[2], 0) << "counted while the match runs";
    ASSERT_EQ(CountCalls(c.scorerCall), 1);
    gc().EndMatch("tankGameEnd", "Red");
    ASSERT_TRUE(gc().matchEnded());
    const std::array<int, 4> decided = gc().scores(c.family);
    for (const char* colour : {"Green", "Blue", "Red"}) (gc().*c.point)(colour);
    frames(2);
    EXPECT_EQ(gc().scores(c.family), decided);
    EXPECT_EQ(CountCalls(c.scorerCall), 1);
  }
  // A ShootingRange target's points, and a goal.
  started("ShootingRange", Family::Combat, 2);
  EXPECT_TRUE(gc().addPoints(Family::Combat, 1, 15));
  gc().EndMatch("combatGameEnd", "Blue");
  EXPECT_FALSE(gc().addPoints(Family::Combat, 1, 15));
  EXPECT_EQ(gc().scores(Family::Combat)[1], 15);
  soccerStarted();
  if (HasFatalFailure()) return;
  gc().EndMatch("soccerGameEnd", "Draw");
  gc().soccerGameRound("Red");
  frames(2);
  EXPECT_EQ(gc().scores(Family::Soccer)[1], 0);
}

}  // namespace

// What a player reports through the match port reaches the handler of its name; the goal and the
// Run finish pass their gates first.
TEST_F(Points, ThePlayersReportsThroughTheMatchPort) {
  started("Reflex", Family::Reflex, 4);
  game::MatchPort& port = gc();
  port.roundPoint(game::MatchRound::ReflexPos, "Green");
  port.roundPoint(game::MatchRound::ReflexNeg, "Yellow");
  EXPECT_EQ(gc().scores(Family::Reflex), (std::array<int, 4>{0, 0, 1, -2}));
  EXPECT_EQ(CountCalls("Reflex_3.playScoreReflexPos"), 1);
  EXPECT_EQ(CountCalls("Reflex_4.playScoreReflexNeg"), 1);

  // The first runner at the finish is the one kept.
  port.roundPoint(game::MatchRound::RunFinish, "Red");
  port.roundPoint(game::MatchRound::RunFinish, "Blue");
  EXPECT_TRUE(gc().runGameInstaWin);
  EXPECT_EQ(gc().runGameInstaWinName, "Red");
}

TEST_F(Points, OneGoalAKickOffThroughThePort) {
  soccerStarted();
  if (HasFatalFailure()) return;
  game::MatchPort& port = gc();
  port.roundPoint(game::MatchRound::SoccerGoal, "Blue");
  port.roundPoint(game::MatchRound::SoccerGoal, "Blue");  // the ball bounced in again before the kick-off
  EXPECT_EQ(gc().scores(Family::Soccer)[0], 1);
  EXPECT_FALSE(gc().soccerGameCanGoal);
  runScaled(1.6);  // the kick-off opens the goals
  EXPECT_TRUE(gc().soccerGameCanGoal);
  port.roundPoint(game::MatchRound::SoccerGoal, "Red");
  EXPECT_EQ(gc().scores(Family::Soccer)[1], 1);
}
