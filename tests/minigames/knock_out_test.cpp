// KnockOut on its own scene: the rock's throw-back and the struck player's reaction, the release
// that slides on, the heavier dead body, the bots' forces, and whole matches played by bots.
#include <cmath>
#include <set>

#include "match/match_fixture.h"
#include "minigames/arena/knock_out_controller.h"
#include "minigames/arena/knock_out_rocks.h"
#include "platform/animator.h"
#include "platform/physics.h"

namespace {

using engine::Vector3;
using game::KnockOutController;

// start() has to come first, since player() looks up "KnockOut_" plus the slot in the loaded
// scene. Rocks are struck by hand through rock() and strike(), so these tests need not wait for
// the thrower.
class KnockOut : public match_test::MatchTest {
 protected:
  game::GameController& start(int players, int difficulty = 1) {
    match("KnockOut", players);
    prefs().setInt("currentSelectedBots_Status", difficulty);
    // Both factors are stored before the scene loads, together with the difficulty, so they are in
    // place when its objects start.
    prefs().setFloat("const_Bot_RandomFactor_0_15", 0.15f);
    prefs().setFloat("const_Bot_RandomFactor_1_25", 1.25f);
    EXPECT_TRUE(eng().scenes().loadNow("KnockOut"));
    frames(1);
    g_ = engine::FindComponent<game::GameController>("_Scene");
    EXPECT_NE(g_, nullptr);
    return *g_;
  }
  KnockOutController& player(int slot) {
    auto* p = engine::FindComponent<KnockOutController>("KnockOut_" + std::to_string(slot));
    EXPECT_NE(p, nullptr) << slot;
    return *p;
  }
  // A rock "Rock__" (or another name) facing yaw `yaw`, not in the physics world's way.
  engine::GameObject* rock(const char* name, float yaw) {
    // A bare object without body or collider: the name and the heading are what these tests vary.
    // Yaw 0 faces +z and yaw 90 faces +x.
    engine::GameObject* r = engine::CreateObject(name);
    r->transform()->setPosition({100.0f, 50.0f, 100.0f});
    r->transform()->setRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    return r;
  }
  // Calls the player's collision handler directly, so the strike happens at once and its immediate
  // effects can be checked before a frame has run.
  void strike(KnockOutController& p, engine::GameObject* r) {
    engine::Collision hit;
    hit.gameObject = r;
    p.OnCollisionEnter(hit);
  }
  game::GameController* g_ = nullptr;
};

TEST_F(KnockOut, TheSceneBuildsPlayersAndAThrower) {
  start(4);
  for (const auto& line : log().lines()) {
    if (line.level == engine::Log::Level::Error) {
      EXPECT_EQ(line.text.rfind("prefs:", 0), 0u) << line.text;
    }
  }
  for (int slot = 1; slot <= 4; ++slot) {
    KnockOutController& p = player(slot);
    // An assertion, not an expectation, because the next line reads the object's name through this
    // reference.
    ASSERT_TRUE(p.lastCreatedDummySumo) << slot;
    EXPECT_EQ(p.lastCreatedDummySumo->name(), "SumoGuy");
    EXPECT_TRUE(p.shadowIndicatorObj);
  }
  auto* thrower = engine::FindComponent<game::KnockOutRocks>("RockThrower");
  ASSERT_NE(thrower, nullptr);
  ASSERT_TRUE(thrower->rockTemplate);
  // The template must stay inactive, as it is the model for thrown rocks and not a rock in play
  // itself.
  EXPECT_FALSE(thrower->rockTemplate->activeSelf());
}

TEST_F(KnockOut, TheKnockForceFollowsTheRocksHorizontalDirection) {
  start(2);
  KnockOutController& p = player(1);
  // The force is the direction's x and z times twice the factor: 1 × 350 × 2 = 700. In the third
  // row y is dropped without stretching the rest back to full length, so x gives 0.6 × 350 × 2 =
  // 420 and not 700.
  struct Case {
    Vector3 forward;
    float factor;
    Vector3 force;
  } cases[] = {{{0, 0, 1}, 350, {0, 0, 700}},
               {{1, 0, 0}, 350, {700, 0, 0}},
               {{0.6f, 0.8f, 0}, 350, {420, 0, 0}},  // nothing upward
               {{0, 0, -1}, 100, {0, 0, -200}}};
  for (const Case& c : cases) {
    p.addKnockForceFactor = c.factor;
    const Vector3 f = p.knockForce(c.forward);
    EXPECT_NEAR(f.x, c.force.x, 1e-3f);
    EXPECT_FLOAT_EQ(f.y, 0.0f);
    EXPECT_NEAR(f.z, c.force.z, 1e-3f);
  }
}

TEST_F(KnockOut, ARockIsRemovedThrowsThePlayerBackAndTheReactionPressesLater) {
  game::GameController& g = start(2);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  KnockOutController& p = player(1);
  // The player must be pushing when the rock arrives, or the release that the strike causes could
  // not be seen in rotateAvailable.
  p.moveTank();
  ASSERT_FALSE(p.rotateAvailable);
  engine::GameObject* r = rock("Rock__", 90.0f);  // flying along +x
  const Vector3 before = p.transform()->position();
  strike(p, r);
  EXPECT_FALSE(r->activeSelf()) << "the rock is gone";
  EXPECT_TRUE(p.rotateAvailable) << "the reaction releases at once";
  runScaled(0.3);
  const Vector3 after = p.transform()->position();
  EXPECT_GT(after.x - before.x, 1.0f) << "thrown along the rock's direction";
  // The reaction has two parts: the release checked above comes at once, while the new press comes
  // later by itself, with no call from the test.
  EXPECT_TRUE(runUntil([&] { return !p.rotateAvailable; }, 60 * 3)) << "pushing again after the reaction";

  // Another name is no rock: "Rock_" (one underscore) does nothing here.
  engine::GameObject* other = rock("Rock_", 0.0f);
  // Ends the press made by the reaction before the second strike is tried.
  p.stopTank();
  strike(p, other);
  EXPECT_TRUE(other->activeSelf());
}

TEST_F(KnockOut, TheReleaseSlidesOnAndDeathTriplesTheMassUnderPhysics) {
  game::GameController& g = start(2);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  KnockOutController& p = player(2);
  p.moveTank();
  runScaled(0.5);
  p.stopTank();
  // Read directly after the release with no frame between, so it shows that stopTank() itself
  // leaves the speed alone.
  const Vector3 v = p.m_Rigidbody->velocity();
  EXPECT_GT(std::hypot(v.x, v.z), 0.5f) << "no stop dead in KnockOut";
  const float mass = p.m_Rigidbody->mass();
  p.DestroyTank();
  // The second call is deliberate. A death that ran twice would multiply the mass by nine, and the
  // check below expects three.
  p.DestroyTank();
  EXPECT_FALSE(p.sumoActive);
  // Unlike a dead tank in Combat, the body stays under physics, so it can still slide and be
  // pushed, only with more weight.
  EXPECT_FALSE(p.m_Rigidbody->isKinematic());
  EXPECT_FLOAT_EQ(p.m_Rigidbody->mass(), 3.0f * mass) << "once per death";
  EXPECT_FALSE(p.shadowIndicatorObj->activeSelf());
  EXPECT_FALSE(p.arrowIndicatorObj->activeSelf());
  EXPECT_TRUE(p.a->GetBool("Death_b"));
}

TEST_F(KnockOut, BotsPushWithTheirDifficultysForce) {
  // Difficulties 0 to 2 each have their own force. 5 is outside that range, and there the bots
  // keep the scene's 30, the same as the human.
  struct Case {
    int difficulty;
    float force;
  } cases[] = {{0, 50}, {1, 56}, {2, 60}, {5, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    // Every row loads the scene afresh, so a force set for one difficulty cannot leak into the
    // next.
    game::GameController& g = start(1, c.difficulty);
    ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
    runScaled(0.6);  // the start of play sets the bots going
    for (int slot = 2; slot <= 4; ++slot) EXPECT_FLOAT_EQ(player(slot).SumoForwardSpeed, c.force);
    EXPECT_FLOAT_EQ(player(1).SumoForwardSpeed, 30.0f) << "the human keeps the scene's force";
  }
}

class KnockOutMatches : public KnockOut, public ::testing::WithParamInterface<int> {};

TEST_P(KnockOutMatches, OneHumanAndThreeBotsPlayToADecidedEnd) {
  game::GameController& g = start(1, GetParam());
  ASSERT_TRUE(runUntil([&] { return g.matchEnded(); }, 60 * 150));
  const std::set<std::string> results{"Blue", "Red", "Green", "Yellow", "Draw"};
  EXPECT_TRUE(results.count(g.matchResult())) << g.matchResult();
  EXPECT_EQ(g.matchEndEntry(), "knockOutGameEnd");
  // Printed for whoever reads the run; the checks above decide whether the test passes.
  std::printf("result %s at %.1f s\n", g.matchResult().c_str(), eng().time().time());
}

INSTANTIATE_TEST_SUITE_P(Difficulties, KnockOutMatches, ::testing::Values(0, 1, 2));

}  // namespace

// A human's button: the press pushes the player along its heading, the release lets it spin again.
TEST_F(KnockOut, AHumansPressPushesAndTheReleaseSpinsAgain) {
  game::GameController& g = start(2);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  KnockOutController& p = player(1);
  engine::GameObject* button = engine::Find("Button_Blue");
  ASSERT_NE(button, nullptr);
  const Vector3 before = p.transform()->position();
  // Taken before the press, because this is the heading the push should follow.
  const Vector3 forward = p.transform()->forward();
  eng().input().queuePress(button, true);
  frames(1);
  EXPECT_FALSE(p.rotateAvailable);
  frames(24);
  const Vector3 after = p.transform()->position();
  // The movement is projected onto the old heading: sideways drift adds nothing and a move
  // backward would count as negative, so passing 0.3 means real progress forward.
  EXPECT_GT((after.x - before.x) * forward.x + (after.z - before.z) * forward.z, 0.3f) << "pushed forward";
  eng().input().queuePress(button, false);
  frames(1);
  EXPECT_TRUE(p.rotateAvailable);
  const float yaw = p.transform()->eulerAngles().y;
  frames(12);
  // The absolute difference accepts a turn either way and also survives the wrap at 360: from 359
  // to 5 it gives 354, still above 1.
  EXPECT_GT(std::fabs(p.transform()->eulerAngles().y - yaw), 1.0f) << "spinning again";
}
