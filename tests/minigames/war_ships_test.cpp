// WarShips on its own scene: what sinks a ship and what does not, the sunk ship's collider, the
// ships' own tuning, and whole matches played by bots.
#include <set>

#include "core/float_array_pref.h"
#include "match/match_fixture.h"
#include "minigames/arena/war_ship_controller.h"
#include "platform/physics.h"

namespace {

using engine::Vector3;
using game::WarShipCannon;
using game::WarShipController;

// start() has to come first in a test: it loads the scene and sets g_, and ship() then finds the
// ships of that scene by name.
class WarShips : public match_test::MatchTest {
 protected:
  // The prefs are written before the scene loads, so they are in place when its controllers start.
  // One frame runs before the controller is looked up.
  game::GameController& start(int players, int difficulty = 1) {
    match("WarShips", players);
    prefs().setInt("currentSelectedBots_Status", difficulty);
    prefs().setFloat("const_Bot_RandomFactor_0_5", 0.5f);
    prefs().setFloat("const_Bot_RandomFactor_1_25", 1.25f);
    // The Tanks settings must not reach the ships.
    const float fast[4] = {0.9f, 0.9f, 0.9f, 0.9f};
    // 0.9 differs from each value the tuning test expects (10, 75 and 0.5), so a setting that
    // leaked into a ship would show.
    for (const char* key : {"tankForwardSpeed", "tankRotateSpeed", "tankSize", "tankReloadTime"})
      game::writeFloatArray(prefs(), key, fast);
    EXPECT_TRUE(eng().scenes().loadNow("WarShips"));
    frames(1);
    g_ = engine::FindComponent<game::GameController>("_Scene");
    EXPECT_NE(g_, nullptr);
    return *g_;
  }
  WarShipController& ship(int slot) {
    auto* c = engine::FindComponent<WarShipController>("WarShips_" + std::to_string(slot));
    EXPECT_NE(c, nullptr) << slot;
    return *c;
  }
  std::size_t sounds(const char* clip) { return eng().service<engine::AudioService>()->count(clip); }
  // Clears the velocity as well, so a ship placed in mid-match doesn't drift off the spot with its
  // old speed. The yaw is in degrees about the y axis.
  void place(WarShipController& c, Vector3 p, float yaw) {
    c.m_Rigidbody->setPosition(p);
    c.m_Rigidbody->setRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    c.m_Rigidbody->setVelocity({});
  }
  game::GameController* g_ = nullptr;
};

TEST_F(WarShips, AHumanShipKeepsItsOwnTuning) {
  start(4);
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_FLOAT_EQ(ship(slot).TankForwardSpeed, 10.0f);
    EXPECT_FLOAT_EQ(ship(slot).TankRotationSpeed.y, 75.0f);
    EXPECT_FLOAT_EQ(ship(slot).tankAmmoReloadSpeed, 0.5f);
  }
  EXPECT_EQ(prefs().getInt("WarShips_JoystickController"), 1);
}

TEST_F(WarShips, CannonBallRules) {
  start(2);
  struct Case {
    const char* name;
    const char* tag;
    // Does double duty: the number of blasts heard, and 0 also means that the ball must survive
    // the contact.
    std::size_t explosions;
    // True for the crate alone; a wall, another ball or a ship stays.
    bool otherRemoved;
  } cases[] = {{"wall", "TankMapCollider", 1, false}, {"crate", "TankMapDestroyable", 1, true},
               {"TankBullet", "Untagged", 1, false},  {"Chainsaw", "Untagged", 0, false},
               {"Tank_1", "Untagged", 0, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    eng().service<engine::AudioService>()->clear();
    engine::GameObject* ball = engine::CreateObject("TankBullet");
    auto* b = ball->AddComponent<WarShipCannon>();
    b->s = ball->AddComponent<engine::AudioSource>();
    b->bulletBlownUp = engine::AudioClip("bulletBlownUp", 0.5f);
    engine::GameObject* other = engine::CreateObject(k.name);
    other->setTag(k.tag);
    // These turn false once their object is destroyed, so they can be tested after the frame in
    // which the raw pointers may have gone stale.
    engine::Ref<engine::GameObject> ballRef(ball), otherRef(other);
    engine::Collision c;
    c.gameObject = other;
    // Called directly, so the outcome hangs on the tag and name of the other object and not on a
    // physics step.
    b->OnCollisionEnter(c);
    frames(1);
    EXPECT_EQ(sounds("bulletBlownUp"), k.explosions);
    EXPECT_EQ(static_cast<bool>(ballRef), k.explosions == 0);
    EXPECT_EQ(static_cast<bool>(otherRef), !k.otherRemoved);
    if (otherRef) engine::Destroy(other);
    if (ballRef) engine::Destroy(ball);
    frames(1);
  }
}

TEST_F(WarShips, ASunkShipLosesItsColliderAndLetsBallsPass) {
  game::GameController& g = start(3);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  WarShipController& a = ship(1);
  WarShipController& wreck = ship(2);
  WarShipController& far = ship(3);
  // Without turning, the shooter keeps the heading it is placed with and the shot stays on the
  // line x = 4.
  a.TankRotationSpeed = wreck.TankRotationSpeed = far.TankRotationSpeed = {};
  wreck.DestroyTank();
  EXPECT_FALSE(wreck.tankActive);
  EXPECT_FALSE(wreck.GetComponent<engine::BoxCollider>()->enabled());
  // a fires through the wreck at the third ship behind it (clear of the crates and rocks).
  place(a, {4, 0, 18}, 0.0f);
  place(wreck, {4, 0, 12}, 0.0f);
  place(far, {4, 0, 4}, 0.0f);
  frames(1);
  // This pair of calls makes the shot, which has to travel from z = 18 past the wreck at 12 to the
  // ship at 4.
  a.moveTank();
  a.stopTank();
  runScaled(1.0);
  EXPECT_FALSE(far.tankActive);
}

class WarShipMatches : public WarShips, public ::testing::WithParamInterface<int> {};

TEST_P(WarShipMatches, OneHumanAndThreeBotsPlayToADecidedEnd) {
  game::GameController& g = start(1, GetParam());
  ASSERT_TRUE(runUntil([&] { return g.matchEnded(); }, 60 * 150));
  const std::set<std::string> results{"Blue", "Red", "Green", "Yellow", "Draw"};
  EXPECT_TRUE(results.count(g.matchResult())) << g.matchResult();
  EXPECT_EQ(g.matchEndEntry(), "warShipsGameEnd");
  // Slots 2 to 4 are the bots. They have 13 at all three difficulties, against the 10 of a human
  // ship.
  for (int slot = 2; slot <= 4; ++slot) EXPECT_FLOAT_EQ(ship(slot).TankForwardSpeed, 13.0f);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, WarShipMatches, ::testing::Values(0, 1, 2));

}  // namespace
