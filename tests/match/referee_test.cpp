// The per-frame referee: last player standing, the Run track, the ends by totals, and the
// instant-end button.
#include <set>

#include "match/match_fixture.h"
#include "platform/random.h"

namespace {

using namespace match_test;
using game::Family;

// A test loads a match, writes the players' in-or-out flags straight into the fakes and then steps
// frames, so the referee meets a ready-made state instead of one reached by play. The derived
// fixtures for totals and for the instant end reuse these helpers.
class Referee : public MatchTest {
 protected:
  // Marks the players of slots 1..4 out (true) or in.
  void setOut(Family f, std::array<bool, 4> out) {
    // Slots count from 1 and the array from 0, so out[1] marks slot 2. All four slots are written
    // whatever the player count, which lets a row put a slot that is not in play on either side.
    for (int s = 1; s <= 4; ++s) {
      bool o = out[static_cast<std::size_t>(s - 1)];
      // Several families share the flag name sumoActive but sit in different fake types, so the
      // family has to match the scene that was loaded. A family without a case here, such as
      // Reflex, keeps its flags as they were.
      switch (f) {
        case Family::Tank: player<FakeTank>(s).tankActive = !o; break;
        case Family::WarShip: player<FakeWarShip>(s).tankActive = !o; break;
        case Family::Combat: player<FakeCombat>(s).tankActive = !o; break;
        case Family::Sumo: player<FakeSumo>(s).sumoActive = !o; break;
        case Family::KnockOut: player<FakeKnockOut>(s).sumoActive = !o; break;
        case Family::RunAway: player<FakeRunAway>(s).sumoActive = !o; break;
        case Family::Run: player<FakeRun>(s).runActive = !o; break;
        case Family::Push: player<FakePush>(s).sumoActive = !o; break;
        // This flag says dead where the others say active, so it takes the value without the
        // negation.
        case Family::Steal: player<FakeSteal>(s).isStealDead = o; break;
        default: break;
      }
    }
  }
  // The type names the game and the family picks the fakes, and the two are separate: Street, Seed
  // and ZombieRun all run on Family::Steal. The family given here replaces the one in setup, which
  // is passed by value, so the caller's scene is not changed.
  void started(const char* type, Family f, int players, TestScene setup = {}) {
    setup.family = f;
    loadToGo(type, players, std::move(setup));
  }
  // A missing clock object counts as not shown, the same as an inactive one.
  bool clockShown() { return gc().gameTimeObject && gc().gameTimeObject->activeSelf(); }
};

// Each row loads its own match, so no end carries over to the next. With two or more players just
// the slots in play decide: {true, true, false, false} with two players is a draw although slots 3
// and 4 are still in. With one player the bots count as well.
TEST_F(Referee, LastPlayerStanding) {
  struct Case {
    const char* type;
    Family family;
    int players;
    std::array<bool, 4> out;
    const char* entry;  // "" no decision
    const char* result;
    // True where the clock object must be gone once the match has ended. It is compared just for
    // rows that expect an end.
    bool timerStops;
  } cases[] = {
      {"Tanks", Family::Tank, 2, {false, true, false, false}, "tankGameEnd", "Blue", true},
      // Both out in the same frame: a draw, not a win for a dead Red.
      {"Tanks", Family::Tank, 2, {true, true, false, false}, "tankGameEnd", "Draw", true},
      {"Tanks", Family::Tank, 1, {true, true, true, true}, "", "", false},  // the timer will decide
      {"Tanks", Family::Tank, 1, {false, true, true, true}, "tankGameEnd", "Blue", true},
      {"Combat", Family::Combat, 1, {true, false, false, true}, "", "", false},
      {"Combat", Family::Combat, 4, {true, true, false, true}, "combatGameEnd", "Green", true},
      {"ZombieRun", Family::Steal, 3, {true, true, false, false}, "stealGameEnd", "Green", true},
      {"ZombieRun", Family::Steal, 3, {true, true, true, false}, "", "", false},  // slot 4 is not in play
      {"KnockOut", Family::KnockOut, 2, {true, false, false, false}, "knockOutGameEnd", "Red", false},
      {"KnockOut", Family::KnockOut, 2, {true, true, false, false}, "knockOutGameEnd", "Draw", false},
      {"RugbyRun", Family::Steal, 4, {true, true, true, false}, "rugbyRunGameEnd", "Yellow", false},
      {"RunAway", Family::RunAway, 3, {true, true, false, false}, "runAwayGameEnd", "Green", false},
      {"WarShips", Family::WarShip, 2, {true, false, false, false}, "warShipsGameEnd", "Red", true},
      {"JumpUp", Family::Push, 2, {false, true, false, false}, "pumpUpGameEnd", "Blue", false},
      {"Run", Family::Run, 2, {true, true, false, false}, "runGameEnd", "Draw", false},
      {"Run", Family::Run, 1, {true, true, true, true}, "runGameEnd", "Draw", false},
      {"Run", Family::Run, 3, {true, false, true, false}, "runGameEnd", "Red", false},
      {"Run", Family::Run, 4, {true, false, false, true}, "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " with " + std::to_string(c.players));
    started(c.type, c.family, c.players);
    setOut(c.family, c.out);
    frames(2);
    EXPECT_EQ(gc().matchEndEntry(), c.entry);
    EXPECT_EQ(gc().matchResult(), c.result);
    // An empty entry starts with the terminating zero, so rows without a decision skip the clock
    // and the flag.
    if (*c.entry) {
      EXPECT_EQ(clockShown(), !c.timerStops);
      // The flag is looked up through the game-type table from the type name, which also checks
      // that the type belongs to the family whose flag the end sets.
      EXPECT_TRUE(gc().over(game::InfoOf(game::GameTypeFromName(c.type)).family));
    }
  }
}

// In Sumos a last survivor earns a point and the match goes on. The test walks through a won
// round, a drawn round and the round limit on one match, so the scores and the round count build
// on each other.
TEST_F(Referee, TheSumosSurvivorWinsARoundAndTheLastOnesOutReplayIt) {
  started("Sumos", Family::Sumo, 2);
  setOut(Family::Sumo, {false, true, false, false});
  frames(1);
  EXPECT_EQ(gc().scores(game::Family::Sumo)[0], 1);
  EXPECT_FALSE(gc().matchEnded());
  frames(5);  // the round is pausing: the same survivor is not reported again
  EXPECT_EQ(gc().scores(game::Family::Sumo)[0], 1);
  // One second of scaled time outlasts the pause after a round. Then the count moves from 1 to 2
  // and slot 2, the one that was out, is reset once and active again.
  runScaled(1.0);
  EXPECT_EQ(gc().sumoRoundCount, 2);
  EXPECT_EQ(CountCalls("Sumo_2.resetSumoPlayer"), 1);
  EXPECT_TRUE(player<FakeSumo>(2).sumoActive);
  // Both out together: nobody scores, the round is played again.
  setOut(Family::Sumo, {true, true, false, false});
  frames(1);
  runScaled(1.0);
  EXPECT_EQ(gc().scores(game::Family::Sumo)[0], 1);
  // Blue keeps the 1 from the first round and Red stays at 0, yet the round count still rises from
  // 2 to 3: a replayed round uses up a number too.
  EXPECT_EQ(gc().scores(game::Family::Sumo)[1], 0);
  EXPECT_EQ(gc().sumoRoundCount, 3);
  // Past round 99 the referee stops reporting.
  gc().sumoRoundCount = 100;
  // The same state gave Blue a point in round 1. With the count at 100 it must leave the score at
  // 1.
  setOut(Family::Sumo, {false, true, false, false});
  frames(2);
  EXPECT_EQ(gc().scores(game::Family::Sumo)[0], 1);
}

// The counterpart of the two-player case, where all out together replays the round. With one,
// three or four players the same event must start nothing at all.
TEST_F(Referee, SumosWithOneThreeOrFourPlayersAllOutTogetherDecidesNothing) {
  for (int players : {1, 3, 4}) {
    SCOPED_TRACE(players);
    // The resets counted below must come from this player count alone, not from an earlier turn of
    // the loop.
    Calls().clear();
    started("Sumos", Family::Sumo, players);
    // All four are marked out because with one player the bots count too. Leaving one of them in
    // would make it the survivor.
    setOut(Family::Sumo, {true, true, true, true});
    frames(1);
    // Longer than the one second after which the two-player test sees its reset, so a round end
    // that had been started would show by now.
    runScaled(1.5);
    EXPECT_EQ(gc().scores(game::Family::Sumo)[0] + gc().scores(game::Family::Sumo)[1] + gc().scores(game::Family::Sumo)[2] + gc().scores(game::Family::Sumo)[3], 0) << "nobody scores";
    EXPECT_EQ(gc().sumoRoundCount, 1) << "no new round";
    EXPECT_EQ(CountCalls("Sumo_1.resetSumoPlayer"), 0) << "nobody is respawned";
    // The flag is false while a round end is pausing, so true means that none was begun.
    EXPECT_TRUE(gc().sumoGameCanResetRoundFlag);
    EXPECT_FALSE(gc().matchEnded()) << "the timer decides";
  }
}

TEST_F(Referee, TheInstantEndButtonShowsWhileTheSingleHumanIsOut) {
  started("Tanks", Family::Tank, 1);
  // This pointer serves the first match. After the next load the button is read from the
  // controller again.
  engine::GameObject* button = gc().instaGameEndUIButton.get();
  frames(1);
  EXPECT_FALSE(button->activeSelf());
  // Slots 2 and 3 are both still in, so there is no last survivor: the match runs on without its
  // human, which is when the button is offered.
  setOut(Family::Tank, {true, false, false, true});
  frames(1);
  EXPECT_TRUE(button->activeSelf());
  // Putting the human back in takes the button away again, so its state follows the flags from
  // frame to frame.
  setOut(Family::Tank, {false, false, false, true});
  frames(1);
  EXPECT_FALSE(button->activeSelf());
  setOut(Family::Tank, {true, true, true, false});  // Yellow wins: over, the button goes
  frames(2);
  EXPECT_TRUE(gc().over(game::Family::Tank));
  EXPECT_FALSE(button->activeSelf());

  // With two humans the referee leaves the button alone; in Sumos it never shows it.
  started("Tanks", Family::Tank, 2);
  gc().instaGameEndUIButton->SetActive(true);
  setOut(Family::Tank, {true, true, false, false});
  frames(1);
  started("Sumos", Family::Sumo, 1);
  // Human out and two bots in is the state that showed the button in Tanks, so here the game type
  // makes the difference.
  setOut(Family::Sumo, {true, false, false, true});
  frames(1);
  EXPECT_FALSE(gc().instaGameEndUIButton->activeSelf());
}

// The two anchors and the finish text take their x from the scene camera, while showing the text
// depends on the x of runCamera. The test moves the two apart to tell them from each other.
TEST_F(Referee, TheRunTrackMovesWithTheCamera) {
  TestScene setup;
  setup.extra = [](scenes::MinigameKit& kit) {
    game::GameController& gc = *kit.controller;
    gc.runCamera = engine::CreateObject("runCamera");
    gc.deadTriggerAnchor = engine::CreateObject("deadTriggerAnchor");
    gc.winTriggerAnchor = engine::CreateObject("winTriggerAnchor");
    gc.winFinishTextObj = engine::CreateObject("winFinishText");
    // It starts hidden, so finding it active later proves that the referee switched it on.
    gc.winFinishTextObj->SetActive(false);
    // All the expected x values derive from -500: the dead trigger at -500 + 74.25 = -425.75, the
    // win trigger at -500 - 70 = -570 and the text at -500 - 55.5 = -555.5.
    kit.camera->transform()->setPosition({-500, 60, -40});
  };
  started("Run", Family::Run, 2, setup);
  frames(1);
  EXPECT_FLOAT_EQ(game::GameController::deadTriggerAnchorPos, -500 + 74.25f);
  EXPECT_FLOAT_EQ(game::GameController::winTriggerAnchorPos, -570.0f);
  EXPECT_EQ(gc().deadTriggerAnchor->transform()->position(), (engine::Vector3{-425.75f, 0, 100}));
  EXPECT_EQ(gc().winFinishTextObj->transform()->position(), (engine::Vector3{-555.5f, 24.1f, 40.57f}));
  gc().runCamera->transform()->setPosition({-899.9f, 0, 0});
  frames(1);
  EXPECT_FALSE(gc().winFinishTextObj->activeSelf());
  // The run goes toward negative x and the limit is inclusive: -899.9 keeps the text hidden, -900
  // shows it.
  gc().runCamera->transform()->setPosition({-900.0f, 0, 0});
  frames(1);
  EXPECT_TRUE(gc().winFinishTextObj->activeSelf());

  // The view box itself.
  engine::Camera& cam = *engine::Camera::main();
  game::Bounds b = game::CameraExtensions::OrthographicBounds(cam);
  EXPECT_FLOAT_EQ(b.size.y, 80.0f);
  // The width follows from the height and the screen's aspect ratio: 80 * 1920 / 1080 is about
  // 142.2.
  EXPECT_FLOAT_EQ(b.size.x, 80.0f * 1920.0f / 1080.0f);
  EXPECT_EQ(b.center, cam.transform()->position());

  // A runner at the finish ends the match for its colour, whoever is still running.
  gc().runGameInstaWinName = "Red";
  // Both players are still in, so the last-standing rule has nothing to report. The end and its
  // colour can come just from these two fields.
  gc().runGameInstaWin = true;
  // A position the referee would not choose. Had the anchor been left at -425.75, a further move
  // to the same place could not be told from no move.
  gc().deadTriggerAnchor->transform()->setPosition({1, 2, 3});
  frames(1);
  EXPECT_EQ(gc().matchEndEntry(), "runGameEnd");
  EXPECT_EQ(gc().matchResult(), "Red");
  EXPECT_EQ(gc().deadTriggerAnchor->transform()->position(), (engine::Vector3{1, 2, 3}));  // not moved that frame
}

TEST_F(Referee, OnlineTheRunAnchorsStayPut) {
  prefs().setInt("isMultiplayer_", 1);
  // The anchor position is static and outlives a scene, so a marker value is stored before the
  // load. Finding it unchanged shows that neither the load nor the two frames wrote to it.
  game::GameController::deadTriggerAnchorPos = 12345.0f;
  started("Run", Family::Run, 2);
  frames(2);
  EXPECT_FLOAT_EQ(game::GameController::deadTriggerAnchorPos, 12345.0f);
}

// ---- ends by totals ----

class Totals : public Referee {
 protected:
  // The tagged items are created while the scene is built, so they are there before the match
  // goes. Their number is the total that the scores have to add up to.
  void startedWith(const char* type, Family f, int players, int tagged, const char* tag) {
    TestScene setup;
    setup.extra = [tagged, tag](scenes::MinigameKit&) {
      for (int i = 0; i < tagged; ++i) engine::CreateObject("item")->setTag(tag);
    };
    started(type, f, players, setup);
  }
};

TEST_F(Totals, ChickenEndsWhenEveryChickenIsCaught) {
  startedWith("Chicken", Family::Chicken, 2, 6, "Chickens_");
  // 3 + 2 = 5 of the 6 chickens, so the match goes on. One more for Red makes 3 + 3 = 6, which
  // ends it with the top score shared.
  gc().scores(game::Family::Chicken)[0] = 3;
  gc().scores(game::Family::Chicken)[1] = 2;
  frames(1);
  EXPECT_FALSE(gc().matchEnded());
  gc().scores(game::Family::Chicken)[1] = 3;
  frames(1);
  EXPECT_EQ(gc().matchEndEntry(), "chickenGameEnd");
  EXPECT_EQ(gc().matchResult(), "Draw");
  EXPECT_TRUE(gc().over(game::Family::Chicken));
  EXPECT_FALSE(clockShown());

  startedWith("Chicken", Family::Chicken, 1, 6, "Chickens_");
  // With one human the bots' scores count both for the sum and for the winner: 1 + 1 + 1 + 3 = 6
  // ends the match, and slot 4 has the highest.
  gc().scores(game::Family::Chicken)[0] = 1;
  gc().scores(game::Family::Chicken)[1] = 1;
  gc().scores(game::Family::Chicken)[2] = 1;
  gc().scores(game::Family::Chicken)[3] = 3;
  frames(1);
  EXPECT_EQ(gc().matchResult(), "Yellow");
}

TEST_F(Totals, BasketballIgnoresTheFourthSlotWithThreePlayers) {
  startedWith("Basketball", Family::Basketball, 3, 5, "BasketballBalls_");
  // 2 + 2 + 1 = 5 balls reach the total, and Blue and Red share the top score, hence the draw.
  gc().scores(game::Family::Basketball)[0] = 2;
  gc().scores(game::Family::Basketball)[1] = 2;
  gc().scores(game::Family::Basketball)[2] = 1;
  frames(1);
  EXPECT_EQ(gc().matchEndEntry(), "basketballGameEnd");
  EXPECT_EQ(gc().matchResult(), "Draw");
}

TEST_F(Totals, PumpUpEndsWhenABalloonBursts) {
  started("PumpUp", Family::Push, 2);
  std::array<engine::GameObject*, 4> balloons{};
  for (int s = 1; s <= 4; ++s) {
    balloons[static_cast<std::size_t>(s - 1)] = engine::CreateObject("balloon");
    player<FakePush>(s).thisBalloon = balloons[static_cast<std::size_t>(s - 1)];
  }
  // The x scale is what is tested, and the limit is exclusive: exactly 100 holds, 100.01 bursts.
  balloons[1]->transform()->setLocalScale({100.0f, 1, 1});
  frames(1);
  EXPECT_FALSE(gc().matchEnded());
  balloons[1]->transform()->setLocalScale({100.01f, 1, 1});
  // Blue's balloon passes the limit in the same frame as Red's, so that the order of testing has
  // to settle the winner.
  balloons[0]->transform()->setLocalScale({150.0f, 1, 1});
  frames(1);
  EXPECT_EQ(gc().matchEndEntry(), "pumpUpGameEnd");
  EXPECT_EQ(gc().matchResult(), "Blue");  // Blue is tested first
  // The sound belongs to the winner's car. Red's balloon is past the limit too but is not handled
  // once Blue's has ended the match.
  EXPECT_EQ(CountCalls("PushCars_1.boomBalloonSoundPlay"), 1);
  EXPECT_EQ(CountCalls("PushCars_2.boomBalloonSoundPlay"), 0);
  EXPECT_FALSE(clockShown());  // the banner replaced the clock
}

TEST_F(Totals, StreetEndsOnTheFirstPoint) {
  started("Street", Family::Steal, 3);
  frames(1);
  EXPECT_FALSE(gc().matchEnded());
  // Two slots score between the same two frames. By highest score 1 to 1 would be a draw, but here
  // the first slot with a point wins, whichever was written first.
  gc().scores(game::Family::Steal)[1] = 1;
  gc().scores(game::Family::Steal)[0] = 1;
  frames(1);
  EXPECT_EQ(gc().matchEndEntry(), "streetGameEnd");
  EXPECT_EQ(gc().matchResult(), "Blue");
  EXPECT_FALSE(clockShown());
}

TEST_F(Totals, SeedAndTractorEndWhenEverySourceIsHome) {
  for (const char* type : {"Seed", "Tractor"}) {
    SCOPED_TRACE(type);
    started(type, Family::Steal, 2);
    // With no sources the target is 0 and so is the sum of the scores, so a plain comparison would
    // end the match in its first frame.
    frames(2);  // no sources counted yet: never ends
    EXPECT_FALSE(gc().matchEnded());
    // The players report the count through the match port; the match keeps it by the game type.
    game::MatchPort& port = gc();
    // One call serves both games: the count lands in seedCount or tractorCount by the game type,
    // and the other stays 0.
    port.setTotalsTarget(3);
    EXPECT_EQ(std::string(type) == "Seed" ? gc().seedCount : gc().tractorCount, 3);
    EXPECT_EQ(std::string(type) == "Seed" ? gc().tractorCount : gc().seedCount, 0);
    gc().scores(game::Family::Steal)[0] = 2;
    frames(1);
    EXPECT_FALSE(gc().matchEnded());
    // 2 + 1 = 3 reaches the target, and Blue leads by 2 to 1.
    gc().scores(game::Family::Steal)[1] = 1;
    frames(1);
    EXPECT_EQ(gc().matchEndEntry(), std::string(type) == "Seed" ? "seedGameEnd" : "tractorGameEnd");
    EXPECT_EQ(gc().matchResult(), "Blue");
  }
}

TEST_F(Totals, DerbyEndsAtExactlySevenOnItsOwnFlag) {
  started("Derby", Family::MonsterTrucks, 4);
  gc().scores(game::Family::MonsterTrucks)[1] = 8;  // from 6 to 8 between two frames: never exactly 7
  frames(1);
  EXPECT_FALSE(gc().matchEnded());
  // Blue and Green both stand at 7 and Red at 8. The first slot at exactly 7 wins, so the tie is
  // no draw and the higher score does not count.
  gc().scores(game::Family::MonsterTrucks)[0] = 7;
  gc().scores(game::Family::MonsterTrucks)[2] = 7;
  frames(1);
  EXPECT_EQ(gc().matchEndEntry(), "monsterTrucksGameEnd");
  EXPECT_EQ(gc().matchResult(), "Blue");
  EXPECT_TRUE(gc().over(game::Family::MonsterTrucks));
  EXPECT_FALSE(gc().over(game::Family::Race));

  // Derby ended by the timer sets its family's flag; the block then stays quiet.
  started("Derby", Family::MonsterTrucks, 2);
  // Setting the flag by hand records no end, so matchEnded stays false. The following 7 must then
  // be ignored because of the flag alone.
  gc().over(game::Family::MonsterTrucks) = true;
  gc().scores(game::Family::MonsterTrucks)[0] = 7;
  frames(2);
  EXPECT_FALSE(gc().matchEnded());
}

TEST_F(Totals, TaxiEndsWhenEveryPassengerIsHome) {
  started("Taxi", Family::Race, 2);
  // The passenger count and the flag that opens the check sit on the player of slot 1, whoever
  // scores.
  FakeRace& taxi = player<FakeRace>(1);
  taxi.actualStartRescueGuyCount = 3;
  taxi.rescueCheckFlagOpen = true;
  frames(3);
  EXPECT_TRUE(log().contains("True  -  3"));
  EXPECT_FALSE(gc().matchEnded());
  // The count falls from 3 to 0 while Red's score shows 3, so Red is named although the count was
  // kept on Blue's player.
  taxi.actualStartRescueGuyCount = 0;
  gc().scores(game::Family::Race)[1] = 3;
  frames(1);
  EXPECT_TRUE(log().contains("aalllaaa2"));
  EXPECT_EQ(gc().matchEndEntry(), "racingGameEnd");
  EXPECT_EQ(gc().matchResult(), "Red");
  EXPECT_TRUE(gc().over(game::Family::Race));
}

TEST_F(Totals, AnEndedMatchIsNotEndedAgainByALaterTotal) {
  startedWith("Chicken", Family::Chicken, 2, 2, "Chickens_");
  gc().scores(game::Family::Chicken)[0] = 2;
  frames(1);
  EXPECT_EQ(gc().matchResult(), "Blue");
  // The scores swap but still add up to 2, the total that ended the match. A second end would
  // therefore name Red, and the unchanged Blue shows that none took place.
  gc().scores(game::Family::Chicken)[0] = 0;
  gc().scores(game::Family::Chicken)[1] = 2;
  gc().over(game::Family::Chicken) = false;  // even with the flag cleared again
  frames(3);
  EXPECT_EQ(gc().matchResult(), "Blue");
}

// ---- the instant end ----

class InstantEnd : public Referee {};

TEST_F(InstantEnd, ASurvivingBotWinsAtRandom) {
  std::set<std::string> winners;
  // Each seed fixes one draw, so a run repeats exactly. The range has to be wide enough for both
  // surviving bots to come up.
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    started("Tanks", Family::Tank, 1);
    gc().setRandom(std::make_shared<engine::Random>(seed));
    setOut(Family::Tank, {true, false, true, false});
    // No frame passes between the outs and the press, so the end comes from the button's own code
    // and is in place when the call returns.
    gc().instaGameEndUIFunc();
    EXPECT_EQ(gc().matchEndEntry(), "tankGameEnd");
    winners.insert(gc().matchResult());
    // The draw is made among the survivors, here slots 2 and 4.
    EXPECT_EQ(gc().PossibleinstantWinnerList.size(), 2u);
    EXPECT_FALSE(clockShown());
  }
  EXPECT_EQ(winners, (std::set<std::string>{"Red", "Yellow"}));
}

// A row with one survivor leaves the random choice a single candidate, so its result is certain.
// The instant end has its own settings per type: JumpUp ends through pushCarsGameEnd here but
// pumpUpGameEnd when a last player stands, and RugbyRun stops the clock here but not there.
TEST_F(InstantEnd, RowsByGameType) {
  struct Case {
    const char* type;
    Family family;
    std::array<bool, 4> out;
    const char* entry;
    const char* result;
    bool timerStops;
  } cases[] = {
      {"Tanks", Family::Tank, {true, true, true, true}, "tankGameEnd", "Draw", true},
      {"Combat", Family::Combat, {true, true, true, false}, "combatGameEnd", "Yellow", true},
      {"WarShips", Family::WarShip, {true, true, true, true}, "warShipsGameEnd", "Draw", true},
      {"ZombieRun", Family::Steal, {true, true, false, true}, "stealGameEnd", "Green", true},
      {"JumpUp", Family::Push, {true, true, true, true}, "pushCarsGameEnd", "Draw", true},
      {"RugbyRun", Family::Steal, {true, false, true, true}, "rugbyRunGameEnd", "Red", true},
      {"KnockOut", Family::KnockOut, {true, false, true, true}, "knockOutGameEnd", "Red", false},
      {"RunAway", Family::RunAway, {true, true, true, true}, "", "", false},  // nobody to win: nothing
      {"KnockOut", Family::KnockOut, {true, true, true, true}, "", "", false},
      {"Run", Family::Run, {true, true, true, false}, "runGameEnd", "Yellow", false},
      {"Reflex", Family::Reflex, {true, true, true, true}, "", "", false},  // no row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    started(c.type, c.family, 1);
    // The press comes in the same frame as the outs (before the referee's next check).
    setOut(c.family, c.out);
    gc().instaGameEndUIFunc();
    EXPECT_EQ(gc().matchEndEntry(), c.entry);
    EXPECT_EQ(gc().matchResult(), c.result);
    if (*c.entry) {
      EXPECT_EQ(clockShown(), !c.timerStops);
      // An end made by the button locks it for two seconds of scaled time, and 2.1 is just past
      // that.
      EXPECT_FALSE(gc().canInstaGameEnd);
      runScaled(2.1);
      EXPECT_TRUE(gc().canInstaGameEnd);
    } else {
      EXPECT_TRUE(gc().canInstaGameEnd);  // no end, no lock
    }
  }
}

TEST_F(InstantEnd, OnlyForOneHumanAndOncePerTwoSeconds) {
  started("Tanks", Family::Tank, 2);
  setOut(Family::Tank, {true, false, false, false});
  // One of two humans is out. The press is refused before it takes the lock, so the button's state
  // is untouched.
  gc().instaGameEndUIFunc();
  EXPECT_TRUE(gc().canInstaGameEnd);

  // Sumos: the button ends a round; a second press within 2 s does nothing.
  started("Sumos", Family::Sumo, 1);
  setOut(Family::Sumo, {true, false, false, false});
  gc().instaGameEndUIFunc();
  // Any of the three bots may be drawn as the round's winner, so the sum over slots 2 to 4 is
  // checked instead of one slot.
  int points = gc().scores(game::Family::Sumo)[1] + gc().scores(game::Family::Sumo)[2] + gc().scores(game::Family::Sumo)[3];
  EXPECT_EQ(points, 1);
  EXPECT_FALSE(gc().sumoGameCanResetRoundFlag);
  runScaled(1.0);  // the round has reset, the lock still holds
  // The round reset brought the human back in, so he is marked out again. Otherwise the press
  // could fail for that reason and not because of the lock.
  setOut(Family::Sumo, {true, false, false, false});
  gc().instaGameEndUIFunc();
  EXPECT_EQ(gc().scores(game::Family::Sumo)[1] + gc().scores(game::Family::Sumo)[2] + gc().scores(game::Family::Sumo)[3], 1);
  // 1.0 + 1.2 = 2.2 seconds since the first press, so the two-second lock has run out and the next
  // press is accepted.
  runScaled(1.2);
  gc().sumoGameCanResetRoundFlag = false;  // a round end already pausing: no point, but the lock
  gc().instaGameEndUIFunc();
  EXPECT_EQ(gc().scores(game::Family::Sumo)[1] + gc().scores(game::Family::Sumo)[2] + gc().scores(game::Family::Sumo)[3], 1);
  EXPECT_FALSE(gc().canInstaGameEnd);
}

}  // namespace
