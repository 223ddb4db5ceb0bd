// RunAway on its own scene: the rock launcher, rock kills, the joystick drive, the bots' walk,
// the walls that remove rocks, the self-removing effect, and whole matches played by bots.
#include <cmath>
#include <set>

#include "match/match_fixture.h"
#include "minigames/arena/run_away_controller.h"
#include "minigames/arena/run_away_walls.h"
#include "minigames/touch_joystick.h"
#include "platform/animator.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace {

using engine::Vector3;
using game::RunAwayController;

// Shared set-up for the tests on this scene. A test calls start(), which loads it and keeps its
// controller in g_, then looks players up by name. hit() calls a collision handler directly, so a
// contact needs no moving body and happens at the exact point in the test where it is written.
class RunAway : public match_test::MatchTest {
 protected:
  // The match settings and preferences are written before loadNow, so the scene's set-up already
  // finds them, and one frame runs before the controller is looked up. A test may call this again
  // for another difficulty, but must then use the newly returned controller.
  game::GameController& start(int players, int difficulty = 1) {
    match("RunAway", players);
    prefs().setInt("currentSelectedBots_Status", difficulty);
    prefs().setFloat("globalSound_sumoHitObjectPlayFactor", 0.25f);
    EXPECT_TRUE(eng().scenes().loadNow("RunAway"));
    frames(1);
    g_ = engine::FindComponent<game::GameController>("_Scene");
    EXPECT_NE(g_, nullptr);
    return *g_;
  }
  // Slots count from 1, as in the object names: player(2) finds "RunAway_2".
  RunAwayController& player(int slot) {
    auto* p = engine::FindComponent<RunAwayController>("RunAway_" + std::to_string(slot));
    EXPECT_NE(p, nullptr) << slot;
    return *p;
  }
  // The collision carries nothing but the other object, so a handler under test has just that
  // object's name and components to judge by.
  void hit(engine::Component& target, engine::GameObject* other) {
    engine::Collision c;
    c.gameObject = other;
    target.OnCollisionEnter(c);
  }
  bool aRockFlies() { return engine::Find("Rock_") != nullptr; }
  game::GameController* g_ = nullptr;
};

TEST_F(RunAway, TheSceneBuildsAndRocksComeSoonAfterTheStart) {
  game::GameController& g = start(4);
  for (const auto& line : log().lines()) {
    if (line.level == engine::Log::Level::Error) {
      // rfind from position 0 can match only at the very front, so this is a prefix test: "prefs:
      // x" gives 0, while "no prefs: x" gives npos and fails.
      EXPECT_EQ(line.text.rfind("prefs:", 0), 0u) << line.text;
    }
  }
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_TRUE(player(slot).Joystick) << slot;
    EXPECT_TRUE(player(slot).lastCreatedDummySumo) << slot;
  }
  // The wait is split in two so that the limit for the first rock counts from the start of the
  // match, not from the scene load.
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  ASSERT_TRUE(runUntil([&] { return aRockFlies(); }, 60 * 8)) << "a rock within 2.5 s of the start";
}

TEST_F(RunAway, ALaunchedRockIsNamedAndPushedFromTheSpawnPoint) {
  start(2);
  engine::GameObject* rock = player(1).launchRock();
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(rock->name(), "Rock_");
  EXPECT_TRUE(rock->activeSelf());
  const Vector3 spawn = engine::Find("rockSpawnPoint")->transform()->position();
  // Height is left out of the distance; the rock has to match the spawn point on the ground plane
  // alone.
  EXPECT_LT(std::hypot(rock->transform()->position().x - spawn.x, rock->transform()->position().z - spawn.z), 0.01f);
  frames(3);
  // One physics step of at least 1750 along its forward (+x): at least 35 / mass units a second.
  const engine::Rigidbody* body = rock->GetComponent<engine::Rigidbody>();
  // With a fixed step of 0.02 s, 1750 * 0.02 = 35 per unit of mass; the check asks for 90 % of
  // that, 31.5 / mass, so a small loss over the three frames does not fail it.
  EXPECT_GT(body->velocity().x, 0.9f * 1750.0f * engine::Time::kFixedDeltaTime / body->mass()) << "pushed along its forward";
  player(1).rockPrefabs.clear();
  // The log is emptied first, so the message checked below can come only from the launch without
  // templates.
  log().clear();
  EXPECT_EQ(player(1).launchRock(), nullptr);
  EXPECT_TRUE(log().containsError("no rock templates"));
}

TEST_F(RunAway, ARockKillsOnlyALivingPlayerInAMatchStillOn) {
  game::GameController& g = start(3);
  // Both objects are bare and differ in their names alone, so the name is what decides between a
  // kill and no effect.
  engine::GameObject* rock = engine::CreateObject("Rock_");
  engine::GameObject* stone = engine::CreateObject("Rock__");
  RunAwayController& p = player(2);
  // The harmless name goes first: after a kill sumoActive is already false and could no longer
  // show that this contact did nothing.
  hit(p, stone);
  EXPECT_TRUE(p.sumoActive) << "two underscores are KnockOut's rocks";
  hit(p, rock);
  EXPECT_FALSE(p.sumoActive);
  EXPECT_TRUE(p.isStealDead);
  EXPECT_TRUE(p.m_Rigidbody->isKinematic());
  EXPECT_LT(std::hypot(p.SumoLastPosition.x - p.transform()->position().x,
                       p.SumoLastPosition.z - p.transform()->position().z), 0.01f);
  // Player 3 is still alive and meets the same rock that killed player 2, which leaves the over
  // flag as the reason for its survival.
  g.over(game::Family::RunAway) = true;
  hit(player(3), rock);
  EXPECT_TRUE(player(3).sumoActive) << "no kill once the match is over";
}

TEST_F(RunAway, TheStickDrivesAndStopsWhenTheMatchIsOver) {
  game::GameController& g = start(2);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  RunAwayController& p = player(2);
  const game::JoystickKeys* keys = game::JoystickKeysOf("Red");
  ASSERT_NE(keys, nullptr);
  const Vector3 before = p.transform()->position();
  // The condition writes the three keys before each distance check, so the stick counts as held
  // for the whole run. The result is not asserted here; the distance is checked again right after.
  runUntil([&] {
    prefs().setFloat(keys->x, 0.0f);
    prefs().setFloat(keys->y, 1.0f);
    prefs().setInt(keys->isPressed, 1);
    return eng().time().time() > 0 && p.transform()->position().z - before.z > 1.0f;
  }, 60);
  EXPECT_GT(p.transform()->position().z - before.z, 1.0f) << "walks toward +z";
  EXPECT_FLOAT_EQ(p.a->GetFloat("Speed_f"), 0.6f);
  // The stick is still marked as pressed when the flag goes up, so the speed of 0 comes from the
  // end of the match and not from a release.
  g.over(game::Family::RunAway) = true;
  prefs().setInt(keys->isPressed, 1);
  frames(2);
  EXPECT_FLOAT_EQ(p.a->GetFloat("Speed_f"), 0.0f);
}

TEST_F(RunAway, BotsWalkWithTheirDifficultysForce) {
  struct Case {
    int difficulty;
    float force;
  } cases[] = {{0, 45}, {1, 50}, {2, 55}, {9, 60}};  // 60: the scene's own
  // Each case loads the scene afresh. Difficulty 9 matches none of the three levels, so the force
  // of 60 set in the scene stays.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    game::GameController& g = start(1, c.difficulty);
    ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
    runScaled(0.6);
    for (int slot = 2; slot <= 4; ++slot) {
      EXPECT_FLOAT_EQ(player(slot).soccerPlayerForceFactor, c.force) << slot;
      EXPECT_TRUE(player(slot).isAIAllowedMove) << slot;
    }
  }
}

// A whole match: on every frame where a bot may move and its direction is still (0, 0), it is at
// the identity rotation, from the first such frame on.
TEST_F(RunAway, ABotWithNoDirectionYetIsAtTheIdentityRotationOnEveryFrame) {
  game::GameController& g = start(1);
  // Counts the frames on which the rotation was really checked. Without the minimum at the end, a
  // match in which the bots had a direction at once would pass with nothing tested.
  int still = 0;
  while (!g.matchEnded() && eng().time().time() < 120.0) {
    frames(1);
    for (int slot = 2; slot <= 4; ++slot) {
      RunAwayController& bot = player(slot);
      // Dead bots, bots that may not move yet and frames outside the running match are skipped,
      // since the rule holds for a bot that is free to walk.
      if (!bot.sumoActive || !bot.isAIAllowedMove || !g.GAMESTARTED_ || g.over(game::Family::RunAway)) continue;
      if (bot.X != 0.0f || bot.Y != 0.0f) continue;
      ++still;
      EXPECT_LT(engine::Quaternion::Angle(bot.transform()->rotation(), engine::Quaternion::identity()), 0.01f)
          << "bot " << slot << " at " << eng().time().time();
    }
  }
  EXPECT_GT(still, 30) << "the bots' first moments";
}

// The stick is a dead RunAway player's control: dimmed, with no collider to switch off.
TEST_F(RunAway, ADeadPlayersStickIsDimmedQuietly) {
  start(4);
  ASSERT_TRUE(runUntil([&] { return g_->GAMESTARTED_; }, 60 * 10));
  RunAwayController& blue = player(1);
  // The death is caused directly, without a rock, so that the log and the stick show the effects
  // of dying alone.
  blue.DestroyTank();
  ASSERT_FALSE(blue.sumoActive);
  engine::GameObject* stick = blue.tankControlButton.get();
  ASSERT_NE(stick, nullptr);
  EXPECT_EQ(stick->name(), "Joystick_Blue");
  EXPECT_FLOAT_EQ(stick->GetComponent<engine::Widget>()->color.a, 0.35f);
  EXPECT_FALSE(log().containsError("box collider"));
}

TEST_F(RunAway, ABotFacingAZeroDirectionTurnsToTheIdentityRotation) {
  game::GameController& g = start(1);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  RunAwayController& bot = player(3);
  // The planning coroutine is stopped first; left running, it could write a new direction over the
  // zero set on the next line.
  bot.StopCoroutine("AI_");
  bot.X = bot.Y = 0.0f;
  bot.isAIAllowedMove = true;
  // A precondition: if the bot already stood at the identity rotation, the check after the three
  // frames would pass without any turn.
  ASSERT_GT(engine::Quaternion::Angle(bot.transform()->rotation(), engine::Quaternion::identity()), 1.0f)
      << "the bot starts turned toward the middle";
  frames(3);
  EXPECT_LT(engine::Quaternion::Angle(bot.transform()->rotation(), engine::Quaternion::identity()), 0.01f);
  bot.X = 1.0f;
  // Permission to move is set again, so this half does not depend on what the frames before left
  // in the flag. X = 1 with Y = 0 means facing +x.
  bot.isAIAllowedMove = true;
  frames(3);
  EXPECT_NEAR(bot.transform()->forward().x, 1.0f, 1e-3f) << "a direction turns it to face that way";
}

TEST_F(RunAway, TheWallRemovesRocksAndTheEffectRemovesItself) {
  start(2);
  engine::GameObject* wall = engine::Find("wallCollider_");
  ASSERT_NE(wall, nullptr);
  auto* walls = wall->GetComponent<game::RunAway_Walls>();
  ASSERT_NE(walls, nullptr);
  engine::GameObject* rock = engine::CreateObject("Rock_");
  engine::GameObject* other = engine::CreateObject("Rock__");
  // These references turn false when their object is destroyed, so they can be tested after the
  // frame in which a raw pointer might dangle.
  engine::Ref<engine::GameObject> rockRef(rock), otherRef(other);
  hit(*walls, rock);
  hit(*walls, other);
  frames(1);
  EXPECT_FALSE(rockRef);
  EXPECT_TRUE(otherRef);

  engine::GameObject* effect = engine::CreateObject("effect");
  effect->AddComponent<engine::ParticleSystem>()->duration = 0.5f;
  effect->AddComponent<game::DestroyParticles>();
  engine::Ref<engine::GameObject> effectRef(effect);
  // The effect lasts 0.5 s: at 0.3 s it must still be there, and at 0.3 + 0.4 = 0.7 s it must be
  // gone.
  runScaled(0.3);
  EXPECT_TRUE(effectRef);
  runScaled(0.4);
  EXPECT_FALSE(effectRef);
}

// The parameter is the bots' difficulty, handed to start() as its second argument.
class RunAwayMatches : public RunAway, public ::testing::WithParamInterface<int> {};

TEST_P(RunAwayMatches, OneHumanAndThreeBotsPlayToADecidedEnd) {
  game::GameController& g = start(1, GetParam());
  ASSERT_TRUE(runUntil([&] { return g.matchEnded(); }, 60 * 150));
  const std::set<std::string> results{"Blue", "Red", "Green", "Yellow", "Draw"};
  // A draw counts as decided too; what fails is an empty or unknown result.
  EXPECT_TRUE(results.count(g.matchResult())) << g.matchResult();
  EXPECT_EQ(g.matchEndEntry(), "runAwayGameEnd");
  std::printf("result %s at %.1f s\n", g.matchResult().c_str(), eng().time().time());
}

INSTANTIATE_TEST_SUITE_P(Difficulties, RunAwayMatches, ::testing::Values(0, 1, 2));

}  // namespace

// A real finger on Red's on-screen joystick: the stick's keys drive Red, and lifting it stops.
TEST_F(RunAway, AFingerOnTheJoystickWalksItsPlayer) {
  game::GameController& g = start(2);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  RunAwayController& p = player(2);
  ASSERT_TRUE(p.Joystick);
  auto* stick = p.Joystick->GetComponent<game::TouchJoystick>();
  ASSERT_NE(stick, nullptr);
  // Turns a point in the stick's own coordinates into a screen point, so the touches land
  // correctly wherever the layout puts the stick.
  auto screen = [&](engine::Vector2 local) {
    return engine::UiRect::WorldToScreenPoint(*stick, stick->transform()->TransformPoint({local.x, local.y, 0}));
  };
  const Vector3 before = p.transform()->position();
  // The first argument tells the touch's stage: 0 puts the finger down, 1 moves it and 2 lifts it.
  // All three calls carry the same finger number, 7, so they form one gesture.
  eng().input().queuePointer(0, 7, screen({0, 0}));
  frames(1);
  eng().input().queuePointer(1, 7, screen({0, 100}));
  frames(60);
  EXPECT_GT(p.transform()->position().z - before.z, 1.0f) << "pushed toward +z";
  EXPECT_FLOAT_EQ(p.a->GetFloat("Speed_f"), 0.6f);
  eng().input().queuePointer(2, 7, screen({0, 100}));
  frames(3);
  EXPECT_FLOAT_EQ(p.a->GetFloat("Speed_f"), 0.0f);
}
