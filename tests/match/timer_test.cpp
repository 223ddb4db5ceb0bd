// The match timer, its last seconds, the time-up banner and the time-out decision.
#include "match/match_fixture.h"

namespace {

using namespace match_test;
using game::Family;

// Runs whole matches on a short clock and checks what the timer leaves behind: the clock's text
// and colour, the banner, and the entry and result of the match end. Each test picks a game with
// match(), loads a scene whose kit sets the seconds, waits for GAMESTARTED_ and then lets scaled
// time pass. The order matters, since game type, player count and seconds are in place before
// loading, while the fake players can be changed only after it. The banner is looked up by name in
// the world, and null means that none was made.
class Timer : public MatchTest {
 protected:
  std::string clockText() { return gc().gameTimeObject->GetComponent<engine::Label>()->text(); }
  engine::Color clockColour() { return gc().gameTimeObject->GetComponent<engine::Label>()->color; }
  engine::GameObject* banner() {
    engine::GameObject* found = nullptr;
    engine::world().forEachObject([&](engine::GameObject& o) {
      if (o.name() == "gameTimer(Clone)") found = &o;
    });
    return found;
  }
};

TEST_F(Timer, TicksOnceASecondOfRealTimeAndColoursTheLastFive) {
  match("Sumos", 2);
  TestScene setup;
  setup.kit.gameTime = 90;
  load(setup);
  ASSERT_TRUE(runUntil([this] { return gc().GAMESTARTED_; }, 1000));
  // The starting text has no leading zero, "1:30", while the text written by a tick has one,
  // "01:29".
  EXPECT_EQ(clockText(), "1:30");
  // 1.4 s holds one full second but not two, so exactly one tick is due: 90 becomes 89.
  runScaled(1.4);
  EXPECT_EQ(clockText(), "01:29");
  EXPECT_EQ(gc().gameTime, 89);

  // The last seconds: the beep and the colour steps.
  gc().gameTime = 6;
  runUntil([this] { return gc().gameTime == 5; }, 200);
  // Taken after the clock has reached 5, so the beep for 5 is already in this count.
  std::size_t beeps = plays("startTimerCd");
  const struct {
    int left;
    engine::Color colour;
    const char* text;
  } steps[] = {{5, {0.8156863f, 1, 0, 1}, "00:05"},
               {4, {1, 0.93333334f, 0, 1}, "00:04"},
               {3, {1, 0.68235296f, 0, 1}, "00:03"},
               {2, {1, 0.32156864f, 0, 1}, "00:02"},
               {1, {1, 0, 0, 1}, "00:01"}};
  for (const auto& s : steps) {
    // For the first step the clock already stands at 5, so this returns without waiting for
    // another tick.
    runUntil([&] { return gc().gameTime == s.left; }, 200);
    EXPECT_EQ(clockText(), s.text);
    EXPECT_EQ(clockColour(), s.colour) << s.left;
  }
  EXPECT_EQ(plays("startTimerCd"), beeps + 4);  // 5 was heard already, then 4 to 1
  runUntil([this] { return gc().gameTime == 0; }, 200);
  EXPECT_EQ(gc().gameTimeObject->GetComponent<engine::Label>()->text(), "00:00");
  // Sumos decides by the highest score: everyone at 0 is a draw, with the banner.
  EXPECT_EQ(gc().matchEndEntry(), "sumoGameEnd");
  EXPECT_EQ(gc().matchResult(), "Draw");
  // The clock still reads "00:00" but is hidden, because the banner takes its place under the same
  // parent.
  EXPECT_FALSE(gc().gameTimeObject->activeSelf());
  ASSERT_NE(banner(), nullptr);
  EXPECT_EQ(banner()->transform()->parent(), gc().gameTimeObject->transform()->parent());
}

// One row of the time-out table: the match to set up and what its last tick must leave. The family
// selects both the score array to fill and the kind of fake player whose flag is changed. An empty
// entry together with an empty result means that the time-out decides nothing.
struct TimeOutCase {
  const char* type;
  Family family;
  int players;
  std::array<int, 4> scores;  // the scores of the game's family
  std::array<bool, 4> out;    // players out (for the last-standing rules)
  const char* entry;          // "" none
  const char* result;
  bool banner;
};

TEST_F(Timer, TheTimeOutDecidesByTheGamesRule) {
  const std::array<bool, 4> none{};
  // Slots beyond the player count hold decoys: in ShootingRange with 3 players the 99 is ignored
  // and 15 wins for Red. A single player still has opponents that count: Hockey's {0, 2} goes to
  // Red, and Chicken's {2, 5, 5, 1} is a draw between the two fives. Reflex has only negative
  // scores, so a search for the highest that started at 0 would miss Red's -1. ZombieRun draws in
  // spite of Blue's 5, as scores do not decide it.
  const TimeOutCase cases[] = {
      {"Sumos", Family::Sumo, 2, {2, 2, 9, 9}, none, "sumoGameEnd", "Draw", true},
      {"ShootingRange", Family::Combat, 3, {5, 15, 10, 99}, none, "shootingRangeGameEnd", "Red", true},
      {"Combat", Family::Combat, 4, {}, {false, true, false, true}, "combatGameEnd", "Draw", true},
      {"Tanks", Family::Tank, 3, {}, {true, true, true, false}, "tankGameEnd", "Draw", true},
      {"WarShips", Family::WarShip, 4, {}, {true, false, false, true}, "warShipsGameEnd", "Draw", true},
      {"PushCars", Family::Push, 2, {}, none, "pushCarsGameEnd", "Draw", true},
      {"PumpUp", Family::Push, 2, {}, none, "pumpUpGameEnd", "Draw", true},
      {"JumpUp", Family::Push, 4, {}, none, "jumpUpGameEnd", "Draw", true},
      {"PullTheRope", Family::Push, 2, {}, none, "pullTheRopeGameEnd", "Draw", true},
      {"ZombieRun", Family::Steal, 4, {5, 0, 0, 0}, none, "stealGameEnd", "Draw", true},
      {"Reflex", Family::Reflex, 4, {-2, -1, -3, -4}, none, "reflexGameEnd", "Red", true},
      {"Parking", Family::Race, 1, {3, 1, 0, 0}, none, "racingGameEnd", "Blue", true},
      {"MotoCross", Family::MotoCross, 2, {1, 2, 0, 0}, none, "motoCrossGameEnd", "Red", true},
      {"Derby", Family::MonsterTrucks, 4, {1, 2, 6, 3}, none, "monsterTrucksGameEnd", "Green", true},
      {"Soccer", Family::Soccer, 4, {1, 1, 9, 0}, none, "soccerGameEnd", "Draw", true},
      {"Hockey", Family::Soccer, 1, {0, 2, 0, 0}, none, "soccerGameEnd", "Red", true},
      {"Restaurant", Family::Steal, 2, {4, 1, 0, 0}, none, "stealGameEnd", "Blue", true},
      {"GiftPack", Family::Steal, 3, {1, 1, 2, 7}, none, "giftPackGameEnd", "Green", true},
      {"PopABalloon", Family::Steal, 2, {0, 1, 0, 0}, none, "campingGameEnd", "Red", true},
      {"Seed", Family::Steal, 2, {1, 1, 0, 0}, none, "seedGameEnd", "Draw", true},
      {"WreckedShip", Family::Steal, 4, {0, 0, 0, 3}, none, "wreckedShipGameEnd", "Yellow", true},
      {"Chicken", Family::Chicken, 1, {2, 5, 5, 1}, none, "chickenGameEnd", "Draw", true},
      {"Basketball", Family::Basketball, 2, {3, 1, 0, 0}, none, "basketballGameEnd", "Blue", true},
      // No banner: the clock stays at 00:00.
      {"KnockOut", Family::KnockOut, 4, {}, {false, false, true, true}, "knockOutGameEnd", "Draw", false},
      {"RunAway", Family::RunAway, 3, {}, {false, true, false, true}, "runAwayGameEnd", "Draw", false},
      {"RugbyRun", Family::Steal, 4, {}, none, "rugbyRunGameEnd", "Draw", false},
      // No rule: the clock stops and the match goes on.
      {"Run", Family::Run, 2, {}, none, "", "", false},
      {"PartyAdventure", Family::Steal, 2, {}, none, "", "", false},
      // A player count outside 1 to 4: no result but for the draw-only games.
      {"Reflex", Family::Reflex, 6, {1, 0, 0, 0}, none, "", "", true},
      {"PushCars", Family::Push, 6, {}, none, "pushCarsGameEnd", "Draw", true},
      {"Soccer", Family::Soccer, 0, {2, 1, 0, 0}, none, "", "", true},
      {"Hockey", Family::Soccer, 5, {0, 1, 0, 0}, none, "", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " with " + std::to_string(c.players));
    match(c.type, c.players);
    TestScene setup;
    setup.family = c.family;
    // One second on the clock makes the first tick the last one.
    setup.kit.gameTime = 1;
    // The lambda holds the case by reference, which is sound because load() is called within the
    // same turn of the loop.
    setup.extra = [&c](scenes::MinigameKit& kit) {
      game::GameController& gc = *kit.controller;
      gc.scores(c.family) = c.scores;
      for (int i = 0; i < 30; ++i) engine::CreateObject("item")->setTag("Chickens_");
      for (int i = 0; i < 30; ++i) engine::CreateObject("item")->setTag("BasketballBalls_");
    };
    load(setup);
    for (int s = 1; s <= 4; ++s) {
      // Players are numbered from 1 and the array from 0, so player 4 reads out[3].
      bool out = c.out[static_cast<std::size_t>(s - 1)];
      // The families keep the standing flag in different members: tankActive for tanks, war ships
      // and combat, sumoActive for KnockOut and RunAway. Other families have no flag to set here.
      // In Tanks with 3 players all three are out, and the fourth, left active, must not win.
      switch (c.family) {
        case Family::Tank: player<FakeTank>(s).tankActive = !out; break;
        case Family::WarShip: player<FakeWarShip>(s).tankActive = !out; break;
        case Family::Combat: player<FakeCombat>(s).tankActive = !out; break;
        case Family::KnockOut: player<FakeKnockOut>(s).sumoActive = !out; break;
        case Family::RunAway: player<FakeRunAway>(s).sumoActive = !out; break;
        default: break;
      }
    }
    ASSERT_TRUE(runUntil([this] { return gc().GAMESTARTED_; }, 1000));
    // Half a second more than the single tick needs, so the decision has been made when the checks
    // run.
    runScaled(1.5);
    EXPECT_EQ(gc().gameTime, 0);
    EXPECT_EQ(gc().matchEndEntry(), c.entry);
    EXPECT_EQ(gc().matchResult(), c.result);
    EXPECT_EQ(banner() != nullptr, c.banner);
    // Clock and banner exclude each other: the clock stays visible exactly in the cases without a
    // banner.
    EXPECT_EQ(gc().gameTimeObject->activeSelf(), !c.banner);
  }
}

TEST_F(Timer, TheBannerSpeaksTheDevicesLanguage) {
  // Language names are matched as a whole: "ChineseSimplified" does not get the text of "Chinese",
  // and like the unknown "Klingon" it leaves "00:00" on the banner.
  const std::pair<const char*, const char*> cases[] = {
      {"English", "TIME IS UP!"},     {"Turkish", "SURE DOLDU!"},
      {"German", "ZEIT IST UM!"},     {"Chinese", "\xE6\x97\xB6\xE9\x97\xB4\xE5\x88\xB0\xE4\xBA\x86\xEF\xBC\x81"},
      {"ChineseSimplified", "00:00"}, {"Klingon", "00:00"}};
  for (auto [language, text] : cases) {
    // Set before the scene is loaded, so the whole match runs in this language.
    eng().app().setSystemLanguage(language);
    match("PushCars", 2);
    TestScene setup;
    setup.kit.gameTime = 1;
    load(setup);
    ASSERT_TRUE(runUntil([this] { return gc().GAMESTARTED_; }, 1000));
    runScaled(1.5);
    ASSERT_NE(banner(), nullptr);
    auto* label = banner()->GetComponent<engine::Label>();
    EXPECT_EQ(label->text(), text) << language;
    EXPECT_EQ(label->color, engine::Color::white());
    EXPECT_EQ(banner()->transform()->Find("Sprite")->gameObject()->GetComponent<engine::Sprite>()->color,
              (engine::Color{1, 1, 1, 0.5f}));
  }
}

TEST_F(Timer, AStopDuringATickEndsTheTimer) {
  match("Sumos", 2);
  load();
  ASSERT_TRUE(runUntil([this] { return gc().GAMESTARTED_; }, 1000));
  // 0.7 s stops the clock partway through its first second. The pending tick must not take its
  // second afterwards, so the time is still 90 after 5 s more.
  runScaled(0.7);
  gc().turnOffGameTimerCounter();
  runScaled(5.0);
  EXPECT_EQ(gc().gameTime, 90);
  EXPECT_FALSE(gc().gameTimeObject->activeSelf());
  // Stopping or fading without a clock does nothing and does not fail.
  log().clear();
  // With the clock gone, both calls have to check for null before they touch it. The log was
  // emptied just before, so an error counted below comes from these two calls.
  gc().gameTimeObject = nullptr;
  gc().turnOffGameTimerCounter();
  gc().timerFadeOutFunc();
  EXPECT_EQ(log().errorCount(), 0u) << errors();
}

TEST_F(Timer, KeyZLeavesTwoSecondsAndDevelopersSetTheBots) {
  match("Reflex", 2);
  load();
  ASSERT_TRUE(runUntil([this] { return gc().GAMESTARTED_; }, 1000));
  eng().input().pressKey(engine::Key::Z);
  // A key press is seen by the next frame, so one frame has to run before its effect can be read.
  frames(1);
  EXPECT_EQ(gc().gameTime, 2);
  // The two seconds left need two ticks, which fit into 3 s; the time-out then decides as it would
  // on a full clock.
  runScaled(3.0);
  EXPECT_EQ(gc().gameTime, 0);
  EXPECT_EQ(gc().matchEndEntry(), "reflexGameEnd");

  // The match is already over here, and the keys still store the levels 0, 1 and 2. Each key has
  // its own log line, so a line left by an earlier key cannot satisfy a later check.
  for (auto [key, level, line] : {std::tuple{engine::Key::R, 0, "Easy Bot Set"},
                                  {engine::Key::T, 1, "Normal Bot Set"},
                                  {engine::Key::Y, 2, "Hard Bot Set"}}) {
    eng().input().pressKey(key);
    frames(1);
    EXPECT_EQ(prefs().getInt("currentSelectedBots_Status"), level);
    EXPECT_TRUE(log().contains(line));
  }
}

TEST_F(Timer, ATimeOutAfterTheEndDecidesNothingMore) {
  // A KnockOut draw does not stop the clock (only a colour's win does).
  match("KnockOut", 2);
  TestScene setup;
  setup.family = Family::KnockOut;
  setup.kit.gameTime = 3;
  load(setup);
  ASSERT_TRUE(runUntil([this] { return gc().GAMESTARTED_; }, 1000));
  // Ends the match by hand with up to 3 s left on the clock, which keeps running to 0 in the 5 s
  // below.
  gc().EndMatch("knockOutGameEnd", "Draw");
  EXPECT_EQ(gc().matchEndEntry(), "knockOutGameEnd");
  runScaled(5.0);
  EXPECT_EQ(gc().gameTime, 0);
  EXPECT_EQ(gc().matchResult(), "Draw");
  // A KnockOut time-out with several players standing gives the same entry and the same "Draw", so
  // the result alone could not show a second decision. This log line shows that the time-out found
  // the match already ended.
  EXPECT_TRUE(log().contains("time is up after the end of the match"));
}

}  // namespace
