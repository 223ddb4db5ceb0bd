// The push games (PushCars, PullTheRope, PumpUp, JumpUp) on their own scenes: the idle stop, the
// speed cap, the rope by player count, the pump, the hop and the obstacles, the keys, the bots'
// start, and whole matches played by bots.
#include <gtest/gtest.h>

#include <map>

#include "core/player_slots.h"
#include "match/game_controller.h"
#include "minigames/arena/sumo_controller.h"
#include "minigames/one_button/one_button_core.h"
#include "minigames/one_button/push_cars_controller.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/joints.h"
#include "platform/renderer.h"
#include "support/engine_fixture.h"
#include "support/party_scene.h"

namespace {

using game::PushCarsController;

// Each test loads a scene through the fixture, runs past the count-down unless the count-down
// itself is under test, then calls the player's methods directly or queues keys. Scaled time is
// advanced between presses, because a press takes effect over the following frames and the fields
// are read after that. Slots count from 1, and slot 1 is the player whose win is reported as
// "Blue". The later PushMatches tests leave the fixture aside and play whole matches through the
// whole_match harness.
class PushGames : public party_match::PartyScene {
 protected:
  // This overload hides the base's template of the same name, so the call has to be qualified with
  // PartyScene. The object prefix stays "PushCars" in all four scenes.
  PushCarsController& player(int slot) { return PartyScene::player<PushCarsController>("PushCars", slot); }
};

TEST(OneButtonCore, SpeedCapAndCarNames) {
  // Travel is toward negative x. Short of x = -125 the speed that way is cut to 28, so (-124.9,
  // -50) gives -28; from -125 on it passes unchanged, so (-125, -35) stays -35. Positive speeds
  // are left alone.
  struct Case {
    float x, vx, expected;
  } cases[] = {{-100, -35, -28}, {-100, -28, -28}, {-100, -27, -27}, {-100, 40, 40},
               {-125, -35, -35}, {-130, -35, -35}, {-124.9f, -50, -28}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(game::onebutton::CappedXVelocity(c.x, c.vx), c.expected) << c.x << " " << c.vx;
  EXPECT_TRUE(game::onebutton::IsMuscleCar("SR_Veh_MuscleCar_Yellow"));
  // The bare prefix is not enough: something has to follow the last underscore.
  EXPECT_FALSE(game::onebutton::IsMuscleCar("SR_Veh_MuscleCar_"));
  EXPECT_FALSE(game::onebutton::IsMuscleCar("PushCars_1"));
}

TEST_F(PushGames, PressesKeepAPlayerMovingAndAPauseStopsItDead) {
  start("PushCars", 4);
  pastCountdown();
  PushCarsController& blue = player(1);
  // Gaps of 0.39 s must not trigger the idle stop. The further 0.45 s below makes 0.84 s since the
  // last press, by which time it must have happened.
  for (int i = 0; i < 5; ++i) {
    blue.moveTank();
    runScaled(0.39);
  }
  EXPECT_LT(blue.m_Rigidbody->velocity().x, -0.5f);  // toward the end line
  runScaled(0.45);
  // Exact zero on purpose: a body merely slowing down would still carry a small remainder.
  EXPECT_EQ(blue.m_Rigidbody->velocity().x, 0.0f);
  EXPECT_EQ(blue.m_Rigidbody->angularVelocity().y, 0.0f);
  // The button's material: none while held, the grip once up.
  auto* box = blue.gameObject()->GetComponent<engine::BoxCollider>();
  blue.moveTank();
  frames(2);
  EXPECT_EQ(box->material, nullptr);
  blue.stopTank();
  frames(2);
  EXPECT_EQ(box->material, blue.pm);
}

TEST_F(PushGames, APressWhileDeadOrAfterTheEndDoesNothing) {
  start("PumpUp", 2);
  pastCountdown();
  PushCarsController& blue = player(1);
  const engine::Vector3 before = blue.thisBalloonScale;
  // The two blocks are tested one at a time: first sumoActive is false, then it is restored so
  // that the match-over flag alone can stop the press.
  blue.DestroyTank();
  EXPECT_FALSE(blue.sumoActive);
  blue.moveTank();
  runScaled(0.3);
  EXPECT_EQ(blue.thisBalloonScale.x, before.x);
  blue.resetSumoPlayer();
  EXPECT_TRUE(blue.sumoActive);
  gc_->over(game::Family::Push) = true;
  blue.moveTank();
  runScaled(0.3);
  EXPECT_EQ(blue.thisBalloonScale.x, before.x);
}

TEST_F(PushGames, TwoPumpsAQuarterSecondApartAddTwoPointThree) {
  start("PumpUp", 2);
  pastCountdown();
  PushCarsController& red = player(2);
  const float before = red.thisBalloon->transform()->localScale().x;
  red.moveTank();
  runScaled(0.25);
  red.moveTank();
  runScaled(0.3);
  // One pump adds 1.15, so two add 2.3. The transform and the thisBalloonScale field are both
  // checked, since they must agree.
  EXPECT_NEAR(red.thisBalloon->transform()->localScale().x, before + 2.3f, 1e-3f);
  EXPECT_NEAR(red.thisBalloonScale.z, before + 2.3f, 1e-3f);
  EXPECT_EQ(red.reflexAttackFactor, 0.0f);
}

TEST_F(PushGames, KeysBAndCPressAndReleaseTheFirstTwoPlayers) {
  start("PumpUp", 2);
  pastCountdown();
  const float blue0 = player(1).thisBalloonScale.x, red0 = player(2).thisBalloonScale.x;
  // Down and up are queued separately so that the frame between them shows the held state, in
  // which rotateAvailable is false.
  eng().input().queueKeyDown(engine::Key::B);
  frames(1);
  EXPECT_FALSE(player(1).rotateAvailable);
  eng().input().queueKeyUp(engine::Key::B);
  frames(1);
  EXPECT_TRUE(player(1).rotateAvailable);
  eng().input().pressKey(engine::Key::C);
  runScaled(0.3);
  EXPECT_NEAR(player(1).thisBalloonScale.x, blue0 + 1.15f, 1e-3f);
  EXPECT_NEAR(player(2).thisBalloonScale.x, red0 + 1.15f, 1e-3f);
}

TEST_F(PushGames, TheWinningBalloonBurstsWithSoundEffectsOnAndStaysWithThemOff) {
  for (int effects : {0, 1}) {
    SCOPED_TRACE(effects);
    start("PumpUp", 2);
    // 0 means effects on: that pass expects the burst sound and a hidden balloon, while 1 expects
    // silence and a visible one.
    eng().prefs().setInt("effectToggleStatus", effects);
    pastCountdown();
    PushCarsController& blue = player(1);
    // Set by hand to the limit, so that a single pump of 1.15 carries it past 100 and decides the
    // match.
    blue.thisBalloonScale = {100.0f, 100.0f, 100.0f};
    frames(2);
    EXPECT_FALSE(gc_->matchEnded());  // exactly 100 is not past it
    blue.moveTank();
    runScaled(0.2);
    ASSERT_EQ(gc_->matchResult(), "Blue");
    EXPECT_EQ(blue.thisBalloon->GetComponent<engine::MeshRenderer>()->visible(), effects != 0);
    const std::size_t bursts = eng().service<engine::AudioService>()->count("boomBalloonSound");
    // Expecting 0 in the second pass also relies on the sound count starting afresh with each
    // start.
    EXPECT_EQ(bursts, effects == 0 ? 2u : 0u);
  }
}

TEST_F(PushGames, TheRopeFollowsThePlayerCount) {
  struct Case {
    int players;
    const char* rope;
    // How many slots hang on the rope, which is not always the player count: with one human the
    // bots fill the other three places, giving 4.
    int hanging;
  } cases[] = {{1, "Rope_1_4Player", 4}, {2, "Rope_2", 2}, {3, "Rope_3", 3}, {4, "Rope_1_4Player", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.players);
    start("PullTheRope", c.players);
    engine::GameObject* rope = engine::Find(c.rope);
    ASSERT_NE(rope, nullptr);
    auto* body = rope->GetComponent<engine::Rigidbody>();
    for (int slot = 1; slot <= c.hanging; ++slot)
      EXPECT_EQ(player(slot).gameObject()->GetComponent<engine::SpringJoint>()->connectedBody.get(), body) << slot;
    for (const char* other : {"Rope_1_4Player", "Rope_2", "Rope_3"})
      if (std::string(other) != c.rope) {
        // An unused rope may be missing or merely inactive; both are accepted.
        engine::GameObject* o = engine::Find(other);
        EXPECT_TRUE(o == nullptr || !o->activeSelf()) << other;
      }
    if (c.players == 3) {  // Yellow is absent
      engine::GameObject* yellow = engine::Find("PushCars_4");
      EXPECT_TRUE(yellow == nullptr || !yellow->activeInHierarchy());
    }
  }
}

TEST_F(PushGames, GreenOnTheLineEndsThreePlayersRopeForRed) {
  start("PullTheRope", 3);
  pastCountdown();
  // Red pulls alone; Blue and Green are dragged to the middle.
  while (!gc_->matchEnded() && eng().time().time() < 60) {
    // The 60 s bound on this loop keeps a match that cannot finish from hanging the test; the
    // result check then fails instead.
    player(2).moveTank();
    runScaled(0.1);
  }
  EXPECT_EQ(gc_->matchResult(), "Red");
  EXPECT_FALSE(player(2).a->applyRootMotion);  // the winner's jump loop
  EXPECT_TRUE(player(1).a->applyRootMotion);
  EXPECT_TRUE(player(3).a->applyRootMotion);
  EXPECT_FALSE(player(1).gameObject()->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(PushGames, TheFirstObstacleComesThreeSecondsInAndAHopIsNotDoubled) {
  start("JumpUp", 4);
  // The count-down is not skipped first, because that could run past the moment being measured:
  // nothing at 2.95 s, an obstacle by 3.05 s.
  runScaled(2.95);
  EXPECT_EQ(engine::Find("Obs"), nullptr);
  runScaled(0.1);
  EXPECT_NE(engine::Find("Obs"), nullptr);
  pastCountdown();
  PushCarsController& blue = player(1);
  blue.moveTank();
  frames(1);
  EXPECT_FALSE(blue.canJumpPlayerAttack);
  runScaled(1.0);
  const float y = blue.transform()->position().y;
  blue.moveTank();  // during the hop
  runScaled(1.05);
  EXPECT_TRUE(blue.canJumpPlayerAttack);
  // About 2.05 s after the first press the player must be back at its resting height, which a
  // second hop stacked on the first would upset. The mid-hop height below has just a loose lower
  // bound.
  EXPECT_NEAR(blue.transform()->position().y, 66.0f, 1.0f);
  EXPECT_GT(y, 30.0f);
}

TEST_F(PushGames, BotsNeverPressBeforeTheStart) {
  start("PumpUp", 1);
  // The bot coroutines are started by hand during the count-down, so they themselves have to hold
  // back until the start.
  for (int slot = 2; slot <= 4; ++slot) player(slot).StartCoroutine("AI_");
  const float before = player(3).thisBalloonScale.x;
  pastCountdown();
  EXPECT_EQ(player(3).thisBalloonScale.x, before);
}

TEST_F(PushGames, OnlineSwitchAndBadKeysLeaveThePlayersStill) {
  start("PumpUp", 1, 7);  // a difficulty no menu writes
  // With this switch on, a local press must have no effect, even after 2 s.
  eng().prefs().setInt("isMultiplayer_", 1);
  pastCountdown();
  const float before = player(1).thisBalloonScale.x;
  player(1).moveTank();
  runScaled(2.0);
  EXPECT_EQ(player(1).thisBalloonScale.x, before);
  eng().prefs().setInt("isMultiplayer_", 0);
  // Absent timing keys: the paced waits are zero and the bots still yield every frame.
  for (const char* k : {"const_Bot_RandomFactor_0_05", "const_Bot_RandomFactor_0_15"}) eng().prefs().deleteKey(k);
  // If a bot loop did not yield on a zero wait, it would spin inside one frame and this call would
  // not return.
  runScaled(1.0);
  bool logged = false;
  for (const auto& line : log().lines()) logged |= line.text.find("difficulty 7") != std::string::npos;
  EXPECT_TRUE(logged);
}

// Whole matches, one idle human (Blue) against three bots, over fixed seeds: each plays to a
// decided end within its clock, and the idle human does not win.
TEST(PushMatches, BotsDecideEveryMatchAndTheIdleHumanLoses) {
  for (const char* scene : {"PushCars", "PullTheRope", "PumpUp", "JumpUp"}) {
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
      // Not const, because operator[] inserts a missing name with 0; an outcome that did not occur
      // therefore compares equal to 0.
      std::map<std::string, int> results =
          whole_match::Summarise(whole_match::PlaySeeds(party_match::PartySetup(scene, 1, difficulty, 1), 4)).winners;
      EXPECT_EQ(results["none"], 0) << scene << " difficulty " << difficulty;
      EXPECT_EQ(results["Draw"], 0) << scene << " difficulty " << difficulty;
      EXPECT_EQ(results["Blue"], 0) << scene << " difficulty " << difficulty;
    }
  }
}

// The figures of the losing side fall when a match is decided (the Sumos slots of these scenes
// hold the players' figures): in PushCars and in a PullTheRope won by a side the losing pair, in
// PumpUp and JumpUp everyone but the winner.
TEST(PushMatches, TheLosersFiguresFallAndTheWinnersStands) {
  for (const char* scene : {"PushCars", "PullTheRope", "PumpUp", "JumpUp"}) {
    for (int players : {1, 2, 4}) {
      SCOPED_TRACE(std::string(scene) + " with " + std::to_string(players));
      // A new engine for each match, kept outside Play so that the scene can still be stepped and
      // inspected after the result.
      engine::Engine eng;
      const whole_match::Outcome o = whole_match::Play(eng, party_match::PartySetup(scene, players, 2, 1));
      ASSERT_TRUE(o.ended);
      auto* gc = engine::FindComponent<game::GameController>("_Scene");
      ASSERT_NE(gc, nullptr);
      const double until = eng.time().time() + 2.0;  // past the result's second step
      while (eng.time().time() < until) eng.runFrames(1);
      // Empty when the result names no player colour, as in a draw; then no figure may fall.
      const std::optional<int> winner = game::SlotIndexOfColour(o.result);
      const bool sides = o.entry == "pushCarsGameEnd";
      for (int i = 0; i < 4; ++i) {
        game::SumoController* figure = gc->player<game::SumoController>(game::Family::Sumo, i);
        ASSERT_NE(figure, nullptr) << i;
        ASSERT_TRUE(figure->a) << i;
        bool falls = false;
        // Sides are told apart by parity of the zero-based index: if index 0 wins, 1 and 3 fall
        // while 2 stands with the winner. Otherwise everyone but the winner falls.
        if (winner) falls = sides ? i % 2 != *winner % 2 : i != *winner;
        // With two humans and a winner, indexes 2 and 3 are skipped, as nobody plays there. With
        // one human, bots fill the slots, so all four are checked.
        if (!winner || players == 1 || i < players) {
          EXPECT_EQ(figure->a->GetBool("Death_b"), falls) << i;
        }
      }
      for (const auto& line : eng.log().lines())
        EXPECT_FALSE(line.level == engine::Log::Level::Error && line.text.find("to fall") != std::string::npos)
            << line.text;
    }
  }
}

}  // namespace
