// ShootingRange on its own scene: target values and owners, hits and the two seconds down, the
// standing shooters, and whole matches played by bots.
#include <cmath>
#include <set>

#include "match/match_fixture.h"
#include "minigames/arena/combat_controller.h"
#include "minigames/arena/shooting_range_targets.h"
#include "platform/physics.h"
#include "platform/tween_widget.h"

namespace {

using engine::Vector3;
using game::shootingRangeTargets;

// Points depend on the colour and owners on the slot, each by exact match: "red" in lower case is
// worth nothing, and slots -1 and 4 on either side of the range have no owner.
TEST(ShootingRangeTable, ValuesAndOwners) {
  const struct {
    const char* colour;
    int points;  // 0: none
  } values[] = {{"Blue", 5}, {"Yellow", 10}, {"Red", 15}, {"Green", 0}, {"", 0}, {"red", 0}};
  for (const auto& v : values) EXPECT_EQ(shootingRangeTargets::PointsOf(v.colour).value_or(0), v.points) << v.colour;
  // The owners do not follow the players' order: slot 0 belongs to Green, the third player, and
  // slots 1 to 3 to Blue, Red and Yellow.
  const struct {
    int slot;
    const char* owner;  // "": none
  } owners[] = {{0, "Green"}, {1, "Blue"}, {2, "Red"}, {3, "Yellow"}, {-1, ""}, {4, ""}};
  for (const auto& o : owners)
    EXPECT_EQ(std::string(shootingRangeTargets::OwnerOf(o.slot).value_or("")), o.owner) << o.slot;
}

// Shared set-up: start() loads the scene, target() picks a target by colour and slot, and hit()
// delivers one bullet to it without any flight.
class ShootingRange : public match_test::MatchTest {
 protected:
  game::GameController& start(int players, int difficulty = 1) {
    match("ShootingRange", players);
    prefs().setInt("currentSelectedBots_Status", difficulty);
    EXPECT_TRUE(eng().scenes().loadNow("ShootingRange"));
    frames(1);
    g_ = engine::FindComponent<game::GameController>("_Scene");
    EXPECT_NE(g_, nullptr);
    return *g_;
  }
  // A bullet touching `target`; returns whether the bullet is still there afterwards.
  bool hit(engine::GameObject* target) {
    engine::GameObject* bullet = engine::CreateObject("TankBullet");
    bullet->AddComponent<game::CombatBullet>();
    // The reference shows after the frame whether the bullet was destroyed; a bullet that survives
    // is removed by hand, so it cannot disturb later steps.
    engine::Ref<engine::GameObject> ref(bullet);
    engine::Collision c;
    c.gameObject = target;
    bullet->GetComponent<game::CombatBullet>()->OnCollisionEnter(c);
    frames(1);
    const bool left = static_cast<bool>(ref);
    if (left) engine::Destroy(bullet);
    return left;
  }
  // Both values are needed to single out a target: the colour sets its points, the slot decides
  // who receives them.
  shootingRangeTargets* target(const char* colour, int slot) {
    for (auto* t : engine::world().findObjectsOfType<shootingRangeTargets>())
      if (t->targetColor == colour && t->targetSlot == slot) return t;
    return nullptr;
  }
  game::GameController* g_ = nullptr;
};

TEST_F(ShootingRange, AHitScoresForTheTargetsOwnerAndTheTargetRisesTwoSecondsLater) {
  game::GameController& g = start(3);  // Green's lane stands with three players
  shootingRangeTargets* red = target("Red", 1);
  ASSERT_NE(red, nullptr);
  auto* tween = red->GetComponent<engine::TweenPosition>();
  EXPECT_FALSE(hit(red->gameObject()));
  // Red is worth 15 and slot 1 belongs to Blue, whose score has index 0.
  EXPECT_EQ(g.scores(game::Family::Combat)[0], 15);
  EXPECT_FALSE(red->canHitable);
  EXPECT_FALSE(tween->enabled());
  // While the target is down the bullet is not used up and the score stays at 15.
  EXPECT_TRUE(hit(red->gameObject())) << "a target that is down leaves the bullet flying";
  EXPECT_EQ(g.scores(game::Family::Combat)[0], 15);
  runScaled(0.5);
  EXPECT_NEAR(red->transform()->eulerAngles().x, 90.0f, 3.0f) << "lying flat";
  // 0.5 + 1.6 = 2.1 s after the hit, just past the two seconds down. The next hit then brings 15 +
  // 15 = 30.
  runScaled(1.6);
  EXPECT_TRUE(red->canHitable);
  EXPECT_TRUE(tween->enabled());
  EXPECT_FALSE(hit(red->gameObject()));
  EXPECT_EQ(g.scores(game::Family::Combat)[0], 30);
  // Slot 0 scores for Green, the third player.
  ASSERT_NE(target("Blue", 0), nullptr);
  // The same rule for another owner: a Blue target gives 5 points, and slot 0 sends them to Green
  // at score index 2.
  EXPECT_FALSE(hit(target("Blue", 0)->gameObject()));
  EXPECT_EQ(g.scores(game::Family::Combat)[2], 5);
}

TEST_F(ShootingRange, AnUnknownColourFallsAndRisesWithoutScoring) {
  game::GameController& g = start(4);
  shootingRangeTargets* t = target("Yellow", 2);
  ASSERT_NE(t, nullptr);
  // The colour is changed on a target already standing in the scene, so the bullet meets a name
  // without a point value. It is still used up, and the fall is tracked in canHitable2 instead of
  // canHitable.
  t->targetColor = "Purple";
  EXPECT_FALSE(hit(t->gameObject()));
  EXPECT_FALSE(t->canHitable2);
  EXPECT_EQ(g.scores(game::Family::Combat)[0] + g.scores(game::Family::Combat)[1] + g.scores(game::Family::Combat)[2] + g.scores(game::Family::Combat)[3], 0);
  runScaled(2.1);
  EXPECT_TRUE(t->canHitable2);
}

TEST_F(ShootingRange, ShootersStandStillAndTheirShotsHitTheirLane) {
  game::GameController& g = start(2);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  auto* c = engine::FindComponent<game::CombatController>("Tank_1");
  ASSERT_NE(c, nullptr);
  // The place is noted before the first press, so a drift caused by the recoil would show in the x
  // and z checks below.
  const Vector3 at = c->transform()->position();
  c->currentAmmoCount = 0;
  c->moveTank();  // no ammo: a click, a recoil, and the shooter stays
  runScaled(0.5);
  c->stopTank();
  EXPECT_NEAR(c->transform()->position().x, at.x, 0.05f);
  EXPECT_NEAR(c->transform()->position().z, at.z, 0.05f);
  // With ammo, shots fired over a few seconds reach the lane's moving targets.
  c->currentAmmoCount = 5;
  // Lane targets move, so a single shot may miss. Up to 12 shots, 0.6 s apart, give about 7 s, and
  // the loop ends at the first score.
  for (int i = 0; i < 12 && g.scores(game::Family::Combat)[0] == 0; ++i) {
    c->moveTank();
    c->stopTank();
    runScaled(0.6);
  }
  EXPECT_GT(g.scores(game::Family::Combat)[0], 0);
}

// The parameter is the bots' difficulty, as start() takes it.
class ShootingRangeMatches : public ShootingRange, public ::testing::WithParamInterface<int> {};

TEST_P(ShootingRangeMatches, OneHumanAndThreeBotsPlayToADecidedEnd) {
  game::GameController& g = start(1, GetParam());
  ASSERT_TRUE(runUntil([&] { return g.matchEnded(); }, 60 * 120));
  const std::set<std::string> results{"Blue", "Red", "Green", "Yellow", "Draw"};
  EXPECT_TRUE(results.count(g.matchResult())) << g.matchResult();
  // Index 0, the human who never shoots, is left out of the sum, so the points must come from the
  // three bots.
  EXPECT_GT(g.scores(game::Family::Combat)[1] + g.scores(game::Family::Combat)[2] + g.scores(game::Family::Combat)[3], 0) << "the bots score";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ShootingRangeMatches, ::testing::Values(0, 1, 2));

}  // namespace
