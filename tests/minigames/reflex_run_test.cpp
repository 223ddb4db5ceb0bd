// Reflex and Run on their own scenes: the strike charges and lock, the catch rules, the bots'
// reactions; the runners' start, speed, flip, boost, anchors and bots; whole matches.
#include <gtest/gtest.h>

#include <map>

#include "match/game_controller.h"
#include "minigames/one_button/reflex_controller.h"
#include "minigames/one_button/run_controller.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/ui_widget.h"
#include "support/engine_fixture.h"
#include "support/party_scene.h"

namespace {

using game::ReflexController;
using game::RunController;

using party_match::PartyScene;

TEST_F(PartyScene, ReflexChargesRefillOneEveryHalfSecond) {
  start("Reflex", 4);
  pastCountdown();
  gc_->StopCoroutine("fishUpdate");  // no fish: strikes only spend
  ReflexController& blue = player<ReflexController>("Reflex", 1);
  for (int i = 0; i < 5; ++i) {
    blue.moveTank();
    EXPECT_EQ(blue.currentAmmoCount, 4 - i);
    blue.moveTank();  // inside the 0.2 s lock: nothing
    EXPECT_EQ(blue.currentAmmoCount, 4 - i);
    runScaled(0.25);
  }
  // The fifth strike found a charge; a sixth would not, until one is back 0.5 s after the fifth.
  EXPECT_EQ(blue.currentAmmoCount, 0);
  runScaled(0.2);
  EXPECT_EQ(blue.currentAmmoCount, 0);
  runScaled(0.1);
  EXPECT_EQ(blue.currentAmmoCount, 1);
  runScaled(0.5);
  EXPECT_EQ(blue.currentAmmoCount, 2);
  EXPECT_EQ(gc_->scores(game::Family::Reflex)[1 - 1], 0);
}

TEST_F(PartyScene, ReflexOnlyTheFirstStrikeOfALeapCountsAndABadFishCostsTwo) {
  start("Reflex", 4);
  pastCountdown();
  gc_->StopCoroutine("fishUpdate");
  gc_->StopCoroutine("fishSpawn");
  gc_->canFishCatchable = true;
  player<ReflexController>("Reflex", 2).moveTank();
  player<ReflexController>("Reflex", 3).moveTank();
  EXPECT_EQ(gc_->scores(game::Family::Reflex)[2 - 1], 1);
  EXPECT_EQ(gc_->scores(game::Family::Reflex)[3 - 1], 0);
  runScaled(0.6);
  gc_->canFishCatchable2 = true;
  player<ReflexController>("Reflex", 4).moveTank();
  EXPECT_EQ(gc_->scores(game::Family::Reflex)[4 - 1], -2);  // no floor
  EXPECT_FALSE(gc_->canFishCatchable2);
  // A catch's colour comes from tankName.
  runScaled(0.6);
  ReflexController& blue = player<ReflexController>("Reflex", 1);
  blue.tankName = "Reflex_9";
  gc_->canFishCatchable = true;
  blue.moveTank();
  EXPECT_EQ(gc_->scores(game::Family::Reflex)[1 - 1], 0);
}

TEST_F(PartyScene, RunStartsAtGoAndHoldsItsSpeed) {
  start("Run", 2);
  RunController& blue = player<RunController>("Run", 1);
  EXPECT_FALSE(blue.startRunGame);
  pastCountdown();
  runScaled(0.5);
  EXPECT_TRUE(blue.startRunGame);
  EXPECT_NEAR(blue.m_Rigidbody->velocity().x, -blue.runSpeedFactor, 0.5f);
  // Nothing is bound to the release; the press flips.
  const bool side = blue.rotateDirection;
  blue.moveTank_2();
  EXPECT_NE(blue.rotateDirection, side);
  auto* force = blue.gameObject()->GetComponent<engine::ConstantForce>();
  EXPECT_FLOAT_EQ(force->force.y, 50.0f);
  blue.moveTank_2();
  EXPECT_FLOAT_EQ(force->force.y, -50.0f);
  EXPECT_FLOAT_EQ(force->force.x, -20.0f);
}

TEST_F(PartyScene, RunBoostOnceInTwoSecondsAndOutAtTheDeadAnchor) {
  start("Run", 2);
  pastCountdown();
  RunController& red = player<RunController>("Run", 2);
  const float speed = red.runSpeedFactor;
  engine::GameObject* pad = engine::Find("Faster_");
  ASSERT_NE(pad, nullptr);
  red.OnTriggerEnter(*pad->GetComponent<engine::Collider>());
  EXPECT_FLOAT_EQ(red.runSpeedFactor, 2 * speed);
  runScaled(1.0);
  const float during = red.runSpeedFactor;
  red.OnTriggerEnter(*pad->GetComponent<engine::Collider>());
  EXPECT_FLOAT_EQ(red.runSpeedFactor, during);  // no second boost yet
  runScaled(1.1);
  EXPECT_TRUE(red.canTakeFaster);
  red.OnTriggerEnter(*engine::Find("deadTriggerAnchor")->GetComponent<engine::Collider>());
  EXPECT_FALSE(red.runActive);
  EXPECT_FLOAT_EQ(red.tankControlButton->GetComponent<engine::Widget>()->color.a, 0.07f);
  // A flip after that does nothing.
  const bool side = red.rotateDirection;
  red.moveTank_2();
  EXPECT_EQ(red.rotateDirection, side);
}

TEST_F(PartyScene, RunTheFirstAtTheWinAnchorWins) {
  start("Run", 3);
  pastCountdown();
  engine::Collider& win = *engine::Find("winTriggerAnchor")->GetComponent<engine::Collider>();
  player<RunController>("Run", 3).OnTriggerEnter(win);
  player<RunController>("Run", 2).OnTriggerEnter(win);
  EXPECT_EQ(gc_->runGameInstaWinName, "Green");
  frames(2);
  EXPECT_EQ(gc_->matchResult(), "Green");
}

// Coming from the menu the time scale is already the match's, so the first frame steps the
// physics before the match controller's first frame: the anchors must stand clear of the start.
TEST_F(PartyScene, NoRunnerIsOutAtTheFirstStepsComingFromTheMenu) {
  for (int players : {1, 2, 4}) {
    SCOPED_TRACE(players);
    eng().time().setTimeScale(1.4f);
    eng().runFrames(10);  // time waiting to be stepped, as the menu leaves it
    start("Run", players);
    frames(5);
    for (int slot = 1; slot <= players; ++slot) EXPECT_TRUE(player<RunController>("Run", slot).runActive) << slot;
    EXPECT_FALSE(gc_->matchEnded());
  }
}

// With two or three players the absent runners are crouched at the count-down and stopped at a
// draw with the others, quietly: they have no character.
TEST(PartyMatches, AbsentRunnersTakeTheCountDownAndTheDrawQuietly) {
  for (int players : {2, 3}) {
    SCOPED_TRACE(players);
    engine::Engine eng;
    const whole_match::Outcome o = whole_match::Play(eng, party_match::PartySetup("Run", players, 1, 1));
    ASSERT_TRUE(o.ended);
    EXPECT_EQ(o.result, "Draw");  // the idle humans all drop out behind the camera
    for (const auto& line : eng.log().lines())
      EXPECT_FALSE(line.level == engine::Log::Level::Error && line.text.find("animator") != std::string::npos)
          << line.text;
  }
}

// Whole matches, one idle human (Blue) against three bots, over fixed seeds.
TEST(PartyMatches, ReflexAndRunPlayToADecidedEnd) {
  for (const char* scene : {"Reflex", "Run"}) {
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
      std::map<std::string, int> results =
          whole_match::Summarise(whole_match::PlaySeeds(party_match::PartySetup(scene, 1, difficulty, 1), 4)).winners;
      EXPECT_EQ(results["none"], 0) << scene << " difficulty " << difficulty;
      EXPECT_LE(results["Draw"], 1) << scene << " difficulty " << difficulty;
      EXPECT_EQ(results["Blue"], 0) << scene << " difficulty " << difficulty;
    }
  }
}

}  // namespace
