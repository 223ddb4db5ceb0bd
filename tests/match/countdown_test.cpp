// The 3-2-1-GO count-down and the start of play.
#include "match/match_fixture.h"
#include "platform/tween_widget.h"

namespace {

using namespace match_test;
using game::Family;

class Countdown : public MatchTest {
 protected:
  // Counts the indicators the match has made: only active objects whose name has both the prefix
  // and "(Clone)", so the originals they are copied from don't count.
  int indicatorCopies() {
    int n = 0;
    engine::world().forEachObject([&](engine::GameObject& o) {
      if (o.name().rfind("startIndicator_", 0) == 0 && o.name().find("(Clone)") != std::string::npos && o.activeSelf())
        ++n;
    });
    return n;
  }
};

TEST_F(Countdown, GoComesThreeSecondsOfGameTimeAfterTheOpening) {
  match("Sumos", 2);
  TestScene setup;
  setup.family = Family::Sumo;
  load(setup);
  // Taken right after the load, so the time measured is the whole count-down on the scaled clock.
  const double opening = eng().time().time();
  EXPECT_TRUE(gc().StarterShadow->activeSelf());
  EXPECT_FALSE(gc().GAMESTARTED_);
  ASSERT_TRUE(runUntil([this] { return gc().GAMESTARTED_; }, 1000));
  double go = eng().time().time() - opening;
  // Five waits, each ending on the first frame at or after its time.
  const double frame = 1.4 / 60.0;
  EXPECT_GE(go, 3.0 - 1e-6);
  EXPECT_LE(go, 3.0 + 5 * frame + 1e-6);
  EXPECT_EQ(plays("startTimerCd"), 3u);  // one beep per digit
  for (const auto& p : engine::audio().playsOf("startTimerCd")) EXPECT_FLOAT_EQ(p.volumeScale, 0.7f);
  // The signs go when the count-down ends.
  runScaled(1.0);
  // The references themselves must be empty by now; a sign that was merely switched off would fail
  // here.
  EXPECT_FALSE(gc().StarterTimer);
  EXPECT_FALSE(gc().StarterTimerGO);
  EXPECT_FALSE(gc().StarterShadow);
}

TEST_F(Countdown, WithoutTheCountdownTheMatchDoesNotStartHere) {
  match("Tanks", 1);
  TestScene setup;
  setup.family = Family::Tank;
  // Five seconds is well past both GO and the bots' start. Even with a single player isAI stays
  // false, where a scene with the count-down has it true straight after the load.
  setup.kit.countdown = false;
  load(setup);
  runScaled(5.0);
  EXPECT_FALSE(gc().GAMESTARTED_);
  EXPECT_FALSE(gc().isAI);
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(gc().StarterTimer);  // the signs still go
  EXPECT_EQ(plays("startTimerCd"), 0u);
}

TEST_F(Countdown, BotsStartHalfASecondAfterGoOnTheirSlots) {
  struct Case {
    const char* type;
    Family family;
    // The exact calls in slot order. The whole list is compared, so a missing, extra or repeated
    // bot fails too. Parking, Taxi and Hockey start only slot 2, and Run and PartyAdventure start
    // none.
    std::vector<std::string> bots;
  } cases[] = {
      {"Tanks", Family::Tank, {"Tank_2.AI_", "Tank_3.AI_", "Tank_4.AI_"}},
      {"WarShips", Family::WarShip, {"WarShips_2.AI_", "WarShips_3.AI_", "WarShips_4.AI_"}},
      {"Combat", Family::Combat, {"Combat_2.AI_(1)", "Combat_3.AI_(1)", "Combat_4.AI_(1)"}},
      {"ShootingRange", Family::Combat, {"Combat_2.AI_(1)", "Combat_3.AI_(1)", "Combat_4.AI_(1)"}},
      {"Sumos", Family::Sumo, {"Sumo_2.AI_", "Sumo_3.AI_", "Sumo_4.AI_"}},
      {"Run", Family::Run, {}},
      {"JumpUp", Family::Push, {"PushCars_2.AI_", "PushCars_3.AI_", "PushCars_4.AI_"}},
      {"Reflex", Family::Reflex, {"Reflex_2.AI_", "Reflex_3.AI_", "Reflex_4.AI_"}},
      {"Racing", Family::Race, {"Racing_2.AI_", "Racing_3.AI_", "Racing_4.AI_"}},
      {"Parking", Family::Race, {"Racing_2.AI_"}},
      {"Taxi", Family::Race, {"Racing_2.AI_"}},
      {"MotoCross", Family::MotoCross, {"MotoCross_2.AI_", "MotoCross_3.AI_", "MotoCross_4.AI_"}},
      {"Derby", Family::MonsterTrucks, {"MonsterTrucks_2.AI_", "MonsterTrucks_3.AI_", "MonsterTrucks_4.AI_"}},
      {"Hockey", Family::Soccer, {"Soccer_2.AI_"}},
      {"Seed", Family::Steal, {"Steal_2.AI_", "Steal_3.AI_", "Steal_4.AI_"}},
      {"Chicken", Family::Chicken, {"Chicken_2.AI_", "Chicken_3.AI_", "Chicken_4.AI_"}},
      {"Basketball", Family::Basketball, {"Basketball_2.AI_", "Basketball_3.AI_", "Basketball_4.AI_"}},
      {"KnockOut", Family::KnockOut, {"KnockOut_2.AI_", "KnockOut_3.AI_", "KnockOut_4.AI_"}},
      {"RunAway", Family::RunAway, {"RunAway_2.AI_", "RunAway_3.AI_", "RunAway_4.AI_"}},
      {"PartyAdventure", Family::Steal, {}},
  };
  // The log also holds the start signal of slot 1, so only the bot calls are picked out.
  auto aiCalls = [] {
    std::vector<std::string> out;
    for (const auto& c : Calls())
      if (c.find(".AI_") != std::string::npos) out.push_back(c);
    return out;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // The call log outlives a scene; without this the bots of the case before would be counted
    // again.
    Calls().clear();
    match(c.type, 1);
    TestScene setup;
    setup.family = c.family;
    setup.extra = [](scenes::MinigameKit&) { engine::CreateObject("ball")->setTag("Chickens_"); };
    load(setup);
    // Holds for all the types in the table, even those that start no bot: isAI says that one human
    // plays, not that bots exist.
    EXPECT_TRUE(gc().isAI);
    ASSERT_TRUE(runUntil([this] { return gc().GAMESTARTED_; }, 1000));
    EXPECT_TRUE(aiCalls().empty());  // not yet at GO
    // The two runs bracket the delay: nothing at 0.4 s after GO, everything by 0.6 s.
    runScaled(0.4);
    EXPECT_TRUE(aiCalls().empty());
    runScaled(0.2);
    EXPECT_EQ(aiCalls(), c.bots);
  }
}

TEST_F(Countdown, TwoOrMoreHumansStartNoBots) {
  for (int players : {2, 3, 4}) {
    Calls().clear();
    match("Parking", players);
    TestScene setup;
    setup.family = Family::Race;
    load(setup);
    EXPECT_FALSE(gc().isAI);
    pastCountdown();
    EXPECT_FALSE(gc().isAI);
    // Slot 2 is the one slot Parking gives a bot when a human plays alone, so counting its calls
    // is enough.
    EXPECT_EQ(CountCalls("Racing_2.AI_"), 0);
  }
}

TEST_F(Countdown, TheStartSignalOfSlotOneAndTheIndicatorsAtGo) {
  struct Case {
    const char* type;
    Family family;
    int players;
    std::vector<std::string> calls;  // on the players, up to the bots
    // One indicator for each human, except that a lone human gets four, since bots fill the other
    // slots. The board game and an unknown type get none.
    int indicators;
  } cases[] = {
      {"Tanks", Family::Tank, 2, {"Tank_1.scoreTank"}, 2},
      {"WarShips", Family::WarShip, 3, {"WarShips_1.scoreTank"}, 3},
      {"Sumos", Family::Sumo, 1, {"Sumo_1.scoreSumo"}, 4},
      {"PullTheRope", Family::Push, 4, {"PushCars_1.scoreSumo"}, 4},
      {"Parking", Family::Race, 2, {"Racing_1.scoreSumo", "Racing_1.startParkDestination"}, 2},
      {"Taxi", Family::Race, 2, {"Racing_1.scoreSumo"}, 2},
      {"Soccer", Family::Soccer, 2, {"Soccer_1.scoreSoccerWistle"}, 2},
      {"Restaurant", Family::Steal, 2, {"Steal_1.scoreSumo"}, 2},
      {"PartyAdventure", Family::Steal, 2, {}, 0},
      {"NoSuchGame", Family::None, 2, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Calls().clear();
    match(c.type, c.players);
    TestScene setup;
    setup.family = c.family;
    load(setup);
    // Stops at GO itself. Half a second later the one-player Sumos case would add its bot calls,
    // and the comparison of the whole log would fail.
    ASSERT_TRUE(runUntil([this] { return gc().GAMESTARTED_; }, 1000));
    EXPECT_EQ(Calls(), c.calls);
    EXPECT_EQ(indicatorCopies(), c.indicators);
  }
}

TEST_F(Countdown, CombatSoundsItsStartOnTheFirstPlayersSource) {
  match("Combat", 2);
  TestScene setup;
  setup.family = Family::Combat;
  setup.extra = [](scenes::MinigameKit& kit) {
    // Players are indexed from 0 here, so this is slot 1. The clip's own name lets its plays be
    // told apart from the beeps.
    kit.controller->player<game::CombatController>(game::Family::Combat, 0)->scoreTankSound = engine::AudioClip("go!", 1);
  };
  load(setup);
  pastCountdown();
  EXPECT_EQ(plays("go!"), 1u);
  // With sound effects off the count-down is silent.
  prefs().setInt("effectToggleStatus", 1);
  load(setup);
  // Drops the plays of the first match, whose "go!" and beeps would otherwise be counted against
  // the silent one.
  engine::audio().clear();
  pastCountdown();
  EXPECT_EQ(plays("go!"), 0u);
  EXPECT_EQ(plays("startTimerCd"), 0u);
}

TEST_F(Countdown, TheClockIsShownAtGoWithTheLabelOfItsTime) {
  struct Case {
    int seconds;
    // The four usual times have fixed labels. 75 s is not turned into "1:15": a time without a
    // label leaves the text the scene came with, here "scene".
    const char* label;
  } cases[] = {{30, "0:30"}, {45, "0:45"}, {60, "1:00"}, {90, "1:30"}, {75, "scene"}};
  for (const auto& c : cases) {
    match("Sumos", 2);
    TestScene setup;
    setup.kit.gameTime = c.seconds;
    setup.extra = [](scenes::MinigameKit& kit) { kit.clock->GetComponent<engine::Label>()->setText("scene"); };
    load(setup);
    ASSERT_TRUE(runUntil([this] { return gc().GAMESTARTED_; }, 1000));
    // The clock's reference is read through below, so the case stops here if it was not found.
    ASSERT_TRUE(gc().gameTimeObject);
    EXPECT_EQ(gc().gameTimeObject->GetComponent<engine::Label>()->text(), c.label) << c.seconds;
    EXPECT_TRUE(
        gc().gameTimeObject->transform()->Find("Sprite")->gameObject()->GetComponent<engine::Sprite>()->enabled());
  }
  // A scene without a clock never looks for one.
  match("Sumos", 2);
  TestScene none;
  // The controller keeps its reference empty and the count-down still has to run through to the
  // end.
  none.kit.timer = false;
  load(none);
  pastCountdown();
  EXPECT_FALSE(gc().gameTimeObject);
}

TEST_F(Countdown, TutorialArrowsAndTheControlsFadeIn) {
  struct Case {
    const char* type;
    int players;
    // The arrows don't match the number of players: one human in Soccer gets one, but three humans
    // get all four.
    int arrows;
    bool joysticks;
  } cases[] = {{"Soccer", 1, 1, true}, {"Soccer", 3, 4, true}, {"Tanks", 2, 4, false}, {"RunAway", 4, 4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.players));
    match(c.type, c.players);
    load();
    pastCountdown();
    runScaled(0.5);
    int arrows = 0;
    // Each active arrow adds 1, as a bool converts to 0 or 1.
    for (auto& a : gc().tutorialArrowIcons) arrows += a->activeSelf();
    EXPECT_EQ(arrows, c.arrows);
    EXPECT_FLOAT_EQ(gc().playerControlButtonsPanel->GetComponent<engine::OpacityGroup>()->alpha, 1.0f);
    // Entry 1 holds the joysticks. The panel around them fades in for every case, so in Tanks it
    // is fully visible while the joysticks stay at 0.
    EXPECT_FLOAT_EQ(gc().controlButtons[1]->GetComponent<engine::OpacityGroup>()->alpha, c.joysticks ? 1.0f : 0.0f);
  }
  match("Soccer", 2);
  TestScene closed;
  // Closing the tutorial on the controller keeps every arrow hidden, whatever the player count.
  closed.extra = [](scenes::MinigameKit& kit) { kit.controller->isTutorialOpen = false; };
  load(closed);
  pastCountdown();
  for (auto& a : gc().tutorialArrowIcons) EXPECT_FALSE(a->activeSelf());
}

TEST_F(Countdown, RunnersCrouchThenSetOffAndTheCameraRuns) {
  struct Case {
    int players;
    bool testMode;
    // The slots that set off at GO. A lone human normally brings all four along, two or three
    // humans only themselves. In test mode a lone human's match sends nobody off, and two humans
    // still run but without the camera.
    std::vector<int> runners;
    bool cameraRuns;
  } cases[] = {{1, false, {1, 2, 3, 4}, true},
               {2, false, {1, 2}, true},
               {3, false, {1, 2, 3}, true},
               {1, true, {}, false},
               {2, true, {1, 2}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.players) + (c.testMode ? " test mode" : ""));
    Calls().clear();
    match("Run", c.players);
    TestScene setup;
    setup.family = Family::Run;
    // The test supplies its own camera object, which starts at x = 0; that is the value expected
    // when the camera must not move.
    setup.extra = [](scenes::MinigameKit& kit) { kit.controller->runCamera = engine::CreateObject("runCamera"); };
    load(setup);
    // Set after scene entry: the test mode's RugbyRun would replace Run; its effect on the Run
    // start is what is tested here.
    gc().testMode = c.testMode;
    ASSERT_TRUE(runUntil([this] { return gc().GAMESTARTED_; }, 1000));
    // All four crouch exactly once, even the slots that will not run. Only a runner then gets the
    // move and the end of its crouch, and both must come together.
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(CountCalls("Run_" + std::to_string(s) + ".entercrouchAnimPlayer"), 1);
    for (int s = 1; s <= 4; ++s) {
      bool runs = std::find(c.runners.begin(), c.runners.end(), s) != c.runners.end();
      EXPECT_EQ(CountCalls("Run_" + std::to_string(s) + ".moveTank"), runs ? 1 : 0) << s;
      EXPECT_EQ(CountCalls("Run_" + std::to_string(s) + ".exitcrouchAnimPlayer"), runs ? 1 : 0) << s;
    }
    runScaled(6.0);  // 1 s, then half the 10 s camera run
    float x = gc().runCamera->transform()->position().x;
    if (c.cameraRuns) {
      // The bounds are wide on purpose of the check: they tell only that the camera is on its way
      // in negative x and has not gone as far as -1000.
      EXPECT_LT(x, -100.0f);
      EXPECT_GT(x, -1000.0f);
    } else {
      EXPECT_FLOAT_EQ(x, 0.0f);
    }
    EXPECT_EQ(CountCalls("Run_2.AI_"), 0);  // Run has no bot routine
  }
}

TEST_F(Countdown, TheJoysticksOfTheShootingGamesShowThreeSecondsAfterTheirOpenerWhenChosen) {
  struct Case {
    const char* type;
    // 0 chooses the joysticks and 1 does not. ShootingRange goes by Combat's key, so a 0 under its
    // own name shows nothing, and Sumos does not react to the key of Tanks.
    const char* key;  // set to `value` once the match has started
    int value;
    bool shows;
  } cases[] = {
      {"Tanks", "Tanks_JoystickController", 0, true},
      {"Tanks", "Tanks_JoystickController", 1, false},
      {"WarShips", "WarShips_JoystickController", 0, true},
      {"Combat", "Combat_JoystickController", 0, true},
      {"ShootingRange", "Combat_JoystickController", 0, true},
      {"ShootingRange", "ShootingRange_JoystickController", 0, false},
      {"Sumos", "Tanks_JoystickController", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.key + " " + std::to_string(c.value));
    match(c.type, 2);
    load();
    prefs().setInt(c.key, c.value);
    gc().StartCoroutine("JoystickAlphaOpener");
    runScaled(2.5);
    auto* sticks = gc().controlButtons[1]->GetComponent<engine::OpacityGroup>();
    // At 2.5 s the opener is still waiting. Clearing the alpha now means that a 1 found at 4.0 s
    // can only have been set after this point.
    sticks->alpha = 0.0f;  // whatever the count-down did
    runScaled(1.5);
    EXPECT_FLOAT_EQ(sticks->alpha, c.shows ? 1.0f : 0.0f);
  }
}

TEST_F(Countdown, TheHintFlashesWhiteAndSlidesAway) {
  match("Sumos", 2);
  TestScene setup;
  setup.kit.hint = true;
  setup.kit.hintText = "Push them out!";
  load(setup);
  engine::GameObject* hint = engine::Find("infoGameTrick");
  ASSERT_NE(hint, nullptr);
  pastCountdown();
  // The run is given in game time, so real seconds are multiplied by 1.4: the 1.5 s fade takes 2.1
  // s of it. The hint is then fully white and has not left its place at y = 200.
  runScaled(0.3 + 0.5 + 2.2 * 1.4);  // the 0.5 s wait, then the 1.5 s (real) fade to white
  EXPECT_NEAR(hint->GetComponent<engine::Label>()->color.a, 1.0f, 1e-4);
  EXPECT_FLOAT_EQ(hint->transform()->localPosition().y, 200.0f);
  runScaled(8.0);  // the 5.6 s hold, then 3 s (real) of sliding
  EXPECT_NEAR(hint->transform()->localPosition().y, 1000.0f, 1e-3);
  // The label's own colour is transparent, so going back to it also hides the hint.
  EXPECT_NEAR(hint->GetComponent<engine::Label>()->color.a, 0.0f, 1e-4);  // back to its own colour

  match("PartyAdventure", 2);
  load(setup);
  pastCountdown();
  // Longer than the 11.88 s run above, so a hint that was going to flash or slide would have done
  // so by now.
  runScaled(12.0);
  // Looked up again because the load set up a new scene; the earlier pointer belongs to the old
  // one.
  hint = engine::Find("infoGameTrick");
  EXPECT_FLOAT_EQ(hint->GetComponent<engine::Label>()->color.a, 0.0f);
  EXPECT_FLOAT_EQ(hint->transform()->localPosition().y, 200.0f);
}

}  // namespace
