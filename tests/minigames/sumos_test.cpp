// Sumos on its own scene: the model made at creation, the push and the stop, the ring exit and
// the respawn, the bots' stop flags, the contact sound, and whole matches played by bots.
#include <cmath>
#include <set>

#include "core/float_array_pref.h"
#include "match/match_fixture.h"
#include "minigames/arena/sumo_controller.h"
#include "minigames/character_layer.h"
#include "platform/animator.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/ui_widget.h"

namespace {

using engine::Vector3;
using game::SumoController;

// Loads the "Sumos" scene and checks its SumoController objects, partly by direct calls and partly
// by queued button presses. start() stores the preferences first and loads the scene after them,
// so the controllers come up with known settings. Time moves only through frames(), runScaled()
// and runUntil(), so a check right after a direct call sees just what that call did by itself.
// Tests that need a running match wait for GAMESTARTED_ before they act. Sounds are checked as
// counts per clip, cleared before the action under test.
class Sumos : public match_test::MatchTest {
 protected:
  game::GameController& start(int players, int difficulty = 1, float setting = 0.5f) {
    match("Sumos", players);
    prefs().setInt("currentSelectedBots_Status", difficulty);
    prefs().setFloat("globalSound_playerWalkSoundPlayFactor", 0.65f);
    // All four entries get the same setting. With the default 0.5 the scene test reads a forward
    // speed of 50 and a rotation speed of 225.
    const float values[4] = {setting, setting, setting, setting};
    for (const char* key : {"sumoForwardSpeed", "sumoRotateSpeed", "sumoSize"})
      game::writeFloatArray(prefs(), key, values);
    EXPECT_TRUE(eng().scenes().loadNow("Sumos"));
    frames(1);
    g_ = engine::FindComponent<game::GameController>("_Scene");
    EXPECT_NE(g_, nullptr);
    return *g_;
  }
  SumoController& sumo(int slot) {
    auto* s = engine::FindComponent<SumoController>("Sumo_" + std::to_string(slot));
    EXPECT_NE(s, nullptr) << slot;
    return *s;
  }
  std::size_t sounds(const char* clip) { return eng().service<engine::AudioService>()->count(clip); }
  // Height is left out, so a body that settles onto the ground does not count as having travelled.
  float horizontalDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
  game::GameController* g_ = nullptr;
};

TEST(CharacterLayerNames, SlotsPartnersAndBotForces) {
  // Slot 0 means the name is no player's. The name has to be the prefix, an underscore and a slot
  // from 1 to 4 with nothing after it, so "Sumo_5", "Sumo1" and "Sumo_1_Multiplayer" all give 0,
  // and so does "KnockOut_3" when asked for with the prefix "Sumo".
  struct NameCase {
    const char* name;
    const char* prefix;
    int slot;
  } names[] = {{"Sumo_1", "Sumo", 1},     {"Sumo_4", "Sumo", 4},         {"Sumo_5", "Sumo", 0},
               {"Sumo_0", "Sumo", 0},     {"Sumo_1_Multiplayer", "Sumo", 0}, {"Sumo1", "Sumo", 0},
               {"KnockOut_3", "KnockOut", 3}, {"KnockOut_3", "Sumo", 0}, {"", "Sumo", 0}};
  for (const NameCase& c : names) EXPECT_EQ(game::character::SlotOfName(c.name, c.prefix), c.slot) << c.name;
  // Slot 1 is the human's even in a match against bots, so its name is never a bot's.
  EXPECT_FALSE(game::character::IsBotSlotName("Sumo_1", "Sumo"));
  EXPECT_TRUE(game::character::IsBotSlotName("Sumo_2", "Sumo"));

  // The multiplayer value picks the form of name that counts: 0 wants the plain name, 1 wants the
  // "_Multiplayer" suffix, and with 2 the suffixed name does not count either. The slot still has
  // to be a valid one, which is why "Sumo_9_Multiplayer" fails.
  struct PartnerCase {
    const char* other;
    int multiplayer;
    bool sounds;
  } partners[] = {{"Sumo_2", 0, true},  {"ground", 0, false}, {"Sumo_2_Multiplayer", 0, false},
                  {"Sumo_2", 1, false}, {"Sumo_2_Multiplayer", 1, true}, {"Sumo_2_Multiplayer", 2, false},
                  {"Sumo_9_Multiplayer", 1, false}};
  for (const PartnerCase& c : partners)
    EXPECT_EQ(game::character::IsContactPartner(c.other, "Sumo", c.multiplayer), c.sounds) << c.other << c.multiplayer;

  // The difficulty is the index into this table. The cases 3 and -1 step off either end and must
  // give the fallback 12 instead of reading outside it.
  const float table[3] = {45, 50, 55};
  struct ForceCase {
    int difficulty;
    float force;
  } forces[] = {{0, 45}, {1, 50}, {2, 55}, {3, 12}, {-1, 12}};
  for (const ForceCase& c : forces) EXPECT_FLOAT_EQ(game::character::ForceForDifficulty(c.difficulty, table, 12), c.force);
}

TEST_F(Sumos, TheSceneBuildsAModelPerPlayerAndAppliesTheSettings) {
  game::GameController& g = start(4);
  for (const auto& line : log().lines()) {
    if (line.level == engine::Log::Level::Error) {
      // rfind() from position 0 can match only at the start, so this is a starts-with test: errors
      // of the preference store are accepted and all others fail.
      EXPECT_EQ(line.text.rfind("prefs:", 0), 0u) << line.text;
    }
  }
  for (int slot = 1; slot <= 4; ++slot) {
    SumoController& s = sumo(slot);
    SCOPED_TRACE(slot);
    EXPECT_EQ(s.tankName, "Sumo_" + std::to_string(slot));
    ASSERT_TRUE(s.lastCreatedDummySumo);
    EXPECT_EQ(s.lastCreatedDummySumo->name(), "SumoGuy");
    EXPECT_EQ(s.lastCreatedDummySumo->transform()->parent(), s.transform());
    EXPECT_TRUE(s.lastCreatedDummySumo->activeSelf());
    EXPECT_FLOAT_EQ(s.lastCreatedDummySumo->transform()->localScale().x, 2.5f);
    EXPECT_NE(s.transform()->Find("SumoGuy/SC_Character_WeightLifter"), nullptr);
    ASSERT_TRUE(s.a);
    // The animator has to belong to the model made at creation. One taken from the inactive
    // template below would play its animations unseen.
    EXPECT_EQ(s.a->gameObject(), s.lastCreatedDummySumo.get());
    ASSERT_TRUE(s.DummySumoObject);
    EXPECT_FALSE(s.DummySumoObject->activeSelf());
    EXPECT_FLOAT_EQ(horizontalDistance(s.SumoStartPosition, s.transform()->position()), 0.0f);
    EXPECT_FLOAT_EQ(s.SumoForwardSpeed, 50.0f);
    EXPECT_FLOAT_EQ(s.SumoRotationSpeed.y, 225.0f);
    // Players stand at the odd indexes, slot 1 at 1 and slot 4 at 7. Element 0 is slot 1's button,
    // which a later test relies on.
    EXPECT_EQ(g.SumoObjects.at(static_cast<std::size_t>(2 * slot - 1)).get(), s.gameObject());
  }
}

TEST_F(Sumos, PressPushesForwardAndTheReleaseStopsDeadAndSpinsAgain) {
  game::GameController& g = start(2);
  // The wait has an upper bound, so a match that never starts fails here instead of hanging the
  // run.
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  SumoController& s = sumo(2);
  engine::GameObject* button = engine::Find("Button_Red");
  ASSERT_NE(button, nullptr);
  const bool direction = s.rotateDirection;
  const Vector3 before = s.transform()->position();
  // The heading is taken before the press, because the travel is measured against the direction
  // the player faced at that moment.
  const Vector3 forward = s.transform()->forward();
  eng().service<engine::AudioService>()->clear();
  eng().input().queuePress(button, true);
  frames(1);
  EXPECT_FALSE(s.rotateAvailable);
  // The press itself reverses the spin direction, so the next spin runs the other way round.
  EXPECT_NE(s.rotateDirection, direction);
  runScaled(0.4);
  const Vector3 after = s.transform()->position();
  EXPECT_GT(horizontalDistance(after, before), 0.5f);
  // This is the dot product of the horizontal travel and the old heading. With heading (0, 1) and
  // travel (0.1, 2) it gives 2; a push backward would make it negative.
  EXPECT_GT((after.x - before.x) * forward.x + (after.z - before.z) * forward.z, 0.0f) << "pushed forward";
  EXPECT_FLOAT_EQ(s.a->GetFloat("Speed_f"), 0.6f);
  EXPECT_GE(sounds("sumoWalkSound"), 1u);
  eng().input().queuePress(button, false);
  frames(1);
  EXPECT_TRUE(s.rotateAvailable);
  // The flag is back after the first frame, but the animator's speed and the body's velocity are
  // checked one frame later.
  frames(1);
  EXPECT_FLOAT_EQ(s.a->GetFloat("Speed_f"), 0.0f);
  const Vector3 v = s.m_Rigidbody->velocity();
  EXPECT_LT(std::hypot(v.x, v.z), 0.5f) << "stopped dead";
  const float yaw = s.transform()->eulerAngles().y;
  runScaled(0.2);
  // The absolute difference is used because the press reversed the spin, so the yaw may rise or
  // fall.
  EXPECT_GT(std::fabs(s.transform()->eulerAngles().y - yaw), 1.0f) << "spinning again";
}

TEST_F(Sumos, LeavingTheRingKillsOnceAndTheRespawnBringsThePlayerBack) {
  game::GameController& g = start(2);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  SumoController& s = sumo(1);
  engine::GameObject* oldModel = s.lastCreatedDummySumo.get();
  // The Ref turns false once the model is destroyed. The raw pointer is kept only to compare
  // identities and must not be dereferenced after the respawn.
  engine::Ref<engine::GameObject> oldRef(oldModel);
  eng().service<engine::AudioService>()->clear();
  // Only the body is moved, so the exit has to be noticed by the running scene and not through a
  // direct call to DestroyTank().
  s.m_Rigidbody->setPosition({25.0f, 0.0f, 0.0f});
  runScaled(0.2);
  EXPECT_FALSE(s.sumoActive);
  EXPECT_TRUE(s.a->GetBool("Death_b"));
  // A kinematic body with its collider off is neither pushed by the others nor in their way while
  // the player is dead.
  EXPECT_TRUE(s.m_Rigidbody->isKinematic());
  EXPECT_FALSE(s.GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(s.deathParticleFX->activeSelf());
  EXPECT_FALSE(s.arrowIndicatorObj->activeSelf());
  EXPECT_EQ(sounds("hitHurtSound"), 2u) << "two hurt sounds at once";
  auto* button = s.tankControlButton->GetComponent<engine::BoxCollider>();
  EXPECT_FALSE(button->enabled());
  // A second exit finds the player dead: no second death.
  s.DestroyTank();
  EXPECT_EQ(sounds("hitHurtSound"), 2u);

  s.resetSumoPlayer();
  frames(1);
  EXPECT_TRUE(s.sumoActive);
  EXPECT_TRUE(s.rotateAvailable);
  EXPECT_FALSE(s.m_Rigidbody->isKinematic());
  EXPECT_TRUE(s.GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_FALSE(s.deathParticleFX->activeSelf());
  EXPECT_TRUE(s.arrowIndicatorObj->activeSelf());
  EXPECT_TRUE(button->enabled()) << "two players: the button comes back";
  EXPECT_FALSE(oldRef) << "the old model is gone";
  ASSERT_TRUE(s.lastCreatedDummySumo);
  EXPECT_NE(s.lastCreatedDummySumo.get(), oldModel);
  EXPECT_FALSE(s.a->GetBool("Death_b")) << "a fresh model starts from the template";
  EXPECT_LT(horizontalDistance(s.transform()->position(), s.SumoStartPosition), 0.1f);
  // A player put back outside the ring would be killed again during these frames.
  frames(10);
  EXPECT_TRUE(s.sumoActive) << "back inside the ring";
}

TEST_F(Sumos, WithOneHumanOnlyTheHumansRespawnGivesAButtonBackAndABotsRestartsItsScript) {
  game::GameController& g = start(1);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  // Slot 1 is the human and slot 2 a bot. Both lose their button on death, but only slot 1 gets it
  // back, since a bot's button must not react to a finger.
  for (int slot : {1, 2}) {
    SCOPED_TRACE(slot);
    SumoController& s = sumo(slot);
    s.DestroyTank();
    ASSERT_FALSE(s.sumoActive);
    auto* box = s.tankControlButton->GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(box->enabled());
    s.resetSumoPlayer();
    EXPECT_EQ(box->enabled(), slot == 1) << "the human's button is element 0 of SumoObjects";
    if (slot == 1) {
      EXPECT_EQ(g.SumoObjects.at(0).get(), s.tankControlButton.get()) << "slot 1's button at 0";
    }
  }
  SumoController& bot = sumo(2);
  ASSERT_TRUE(bot.rotateAvailable);
  // Nothing in the test presses for the bot, so the flag can turn false only through the bot's own
  // script.
  EXPECT_TRUE(runUntil([&] { return !bot.rotateAvailable; }, 60 * 2)) << "the restarted script presses";
}

TEST_F(Sumos, OnlinePlayerDoesNotPushOrDie) {
  game::GameController& g = start(2);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  // Set after the start, so the scene loads and the match begins offline. Both calls below must
  // then leave the state as it was.
  prefs().setInt("isMultiplayer_", 1);
  SumoController& s = sumo(1);
  s.moveTank();
  EXPECT_TRUE(s.rotateAvailable);
  s.DestroyTank();
  EXPECT_TRUE(s.sumoActive);
  prefs().setInt("isMultiplayer_", 0);
}

TEST_F(Sumos, ContactSoundsAtMostOnceEveryFifteenHundredthsAndOnlyForPlayers) {
  start(2);
  SumoController& s = sumo(1);
  eng().service<engine::AudioService>()->clear();
  // The contact is made by hand and passed straight to the handler, so no physics step is needed
  // and both hits fall at the same moment.
  engine::Collision hit;
  hit.gameObject = sumo(2).gameObject();
  // A last sound at -1 is at least a full second back, well beyond the 0.15 s gap, so the first
  // contact is free to sound.
  s.lastButtonClick = -1.0f;
  s.OnCollisionEnter(hit);
  s.OnCollisionEnter(hit);
  EXPECT_EQ(sounds("sumoHitSumo"), 1u);
  runScaled(0.2);
  s.OnCollisionEnter(hit);
  EXPECT_EQ(sounds("sumoHitSumo"), 2u);
  // The gap is waited out again, so the silence that follows is due to the ground being no player
  // and not to the time limit.
  runScaled(0.2);
  hit.gameObject = engine::Find("ground");
  s.OnCollisionEnter(hit);
  EXPECT_EQ(sounds("sumoHitSumo"), 2u);
  // Here 1 means off. The ground made no sound and the gap has passed, so only this setting can
  // keep the next contact silent.
  prefs().setInt("effectToggleStatus", 1);
  hit.gameObject = sumo(2).gameObject();
  s.OnCollisionEnter(hit);
  EXPECT_EQ(sounds("sumoHitSumo"), 2u) << "sound effects off";
}

TEST_F(Sumos, AStopFlagReleasesABotButNotAHuman) {
  game::GameController& g = start(1);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  engine::GameObject* flag = engine::Find("SumoAIStopFlag");
  ASSERT_NE(flag, nullptr);
  auto* flagCollider = flag->GetComponent<engine::BoxCollider>();
  SumoController& bot = sumo(2);
  // Without its script the bot cannot press or release by itself, so each change of the flag below
  // comes from a call in this test.
  bot.StopAllCoroutines();
  bot.moveTank();
  ASSERT_FALSE(bot.rotateAvailable);
  bot.OnTriggerEnter(*flagCollider);
  EXPECT_TRUE(bot.rotateAvailable);
  SumoController& human = sumo(1);
  human.moveTank();
  human.OnTriggerEnter(*flagCollider);
  EXPECT_FALSE(human.rotateAvailable);
}

TEST_F(Sumos, BotsSetTheirForceByDifficultyAndPushAfterSpinning) {
  struct Case {
    int difficulty;
    // Difficulty 7 is unknown and falls back to 50. Since the human also reads 50, it is the rows
    // 0 and 2 that show bots and human to be set apart.
    float force;
  } cases[] = {{0, 45}, {1, 50}, {2, 55}, {7, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    // Each pass loads the scene again, so the players are looked up anew by slot and no reference
    // may be kept from one pass to the next.
    game::GameController& g = start(1, c.difficulty);
    ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
    // The bots set their force while the match runs, so it is read only after some time of play.
    runScaled(1.3);
    for (int slot = 2; slot <= 4; ++slot) EXPECT_FLOAT_EQ(sumo(slot).SumoForwardSpeed, c.force) << slot;
    EXPECT_FLOAT_EQ(sumo(1).SumoForwardSpeed, 50.0f) << "the human keeps the setting";
  }
}

// The parameter is the bots' difficulty.
class SumoMatches : public Sumos, public ::testing::WithParamInterface<int> {};

TEST_P(SumoMatches, OneHumanAndThreeBotsPlayToADecidedEnd) {
  game::GameController& g = start(1, GetParam());
  ASSERT_TRUE(runUntil([&] { return g.matchEnded(); }, 60 * 150));
  // A decided end is one of the four colours or a draw; an empty or unknown result fails.
  const std::set<std::string> results{"Blue", "Red", "Green", "Yellow", "Draw"};
  EXPECT_TRUE(results.count(g.matchResult())) << g.matchResult();
  EXPECT_EQ(g.matchEndEntry(), "sumoGameEnd");
  EXPECT_GE(g.sumoRoundCount, 2) << "rounds were played and the players respawned";
  std::printf("result %s at %.1f s, round %d\n", g.matchResult().c_str(), eng().time().time(), g.sumoRoundCount);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, SumoMatches, ::testing::Values(0, 1, 2));

}  // namespace
