// Tanks on its own scene: the bullet's rules, the magazine and its reload, recoil, death, the
// hazards, the maps, and whole matches played by bots.
#include <cmath>
#include <set>

#include "core/float_array_pref.h"
#include "match/match_fixture.h"
#include "minigames/arena/tank_controller.h"
#include "platform/input.h"
#include "platform/physics.h"

namespace {

using engine::Vector3;
using game::TankBullet;
using game::TankController;

// Loads the "Tanks" scene and checks TankController and TankBullet, mostly by calling them
// directly without waiting for the match to start. start() stores the settings, the bots' factors
// and the map before it loads the scene, so the tanks come up with known values. place() and
// tapDown() then bring a tank into an exact state, and runScaled() lets bullets fly and reloads
// run. Shots made without a frame between them all fall at the same moment, which the magazine
// test and the duel build on.
class Tanks : public match_test::MatchTest {
 protected:
  // Loads the scene for `players` players (bots at `difficulty` with one) on `map` ("" none).
  game::GameController& start(int players, int difficulty = 1, const std::string& map = "") {
    match("Tanks", players);
    prefs().setInt("currentSelectedBots_Status", difficulty);
    prefs().setFloat("const_Bot_RandomFactor_0_5", 0.5f);
    prefs().setFloat("const_Bot_RandomFactor_1_25", 1.25f);
    prefs().setString("tankGameMap", map);
    // Half of each setting gives the values that later tests count on: forward speed 13, rotation
    // speed 130 and a reload of 0.5 s.
    const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    for (const char* key : {"tankForwardSpeed", "tankRotateSpeed", "tankSize", "tankReloadTime"})
      game::writeFloatArray(prefs(), key, half);
    EXPECT_TRUE(eng().scenes().loadNow("Tanks"));
    frames(1);
    g_ = engine::FindComponent<game::GameController>("_Scene");
    EXPECT_NE(g_, nullptr);
    return *g_;
  }
  TankController& tank(int slot) {
    auto* t = engine::FindComponent<TankController>("Tank_" + std::to_string(slot));
    EXPECT_NE(t, nullptr) << slot;
    return *t;
  }
  std::size_t sounds(const char* clip) { return eng().service<engine::AudioService>()->count(clip); }
  // Places a tank at `p` facing its front (−z) along world −z, at rest.
  void place(TankController& t, Vector3 p, float yaw = 0.0f) {
    auto* body = t.m_Rigidbody.get();
    body->setPosition(p);
    body->setRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    // Both velocities are cleared, or the recoil and spin of an earlier step would carry over into
    // the new position.
    body->setVelocity({});
    body->setAngularVelocity({});
  }
  // The shot goes off on the press, and the release follows before any frame runs. The tank
  // therefore fires and recoils but does not drive.
  void tapDown(TankController& t) {
    t.moveTank();
    t.stopTank();
  }
  game::GameController* g_ = nullptr;
};

TEST_F(Tanks, TheSceneBuildsWithoutErrorsAndWiresTheMatch) {
  game::GameController& g = start(4);
  // The only error of a test engine is its store without a file.
  for (const auto& line : log().lines()) {
    if (line.level != engine::Log::Level::Error) continue;
    EXPECT_EQ(line.text.rfind("prefs:", 0), 0u) << line.text;
  }
  EXPECT_EQ(g.mapCamPositions.size(), 6u);
  // Four places for each of six maps. Slot s on map m uses index 4 * (m - 1) + s - 1, so map 4
  // takes 12 to 15.
  EXPECT_EQ(g.mapObjectPositions.size(), 24u);
  for (int slot = 1; slot <= 4; ++slot) {
    TankController& t = tank(slot);
    EXPECT_EQ(t.tankName, "Tank_" + std::to_string(slot));
    EXPECT_EQ(t.ammoUIs.size(), 5u);
    ASSERT_TRUE(t.bulletPrefab);
    // The prefab is only the pattern for fired bullets. Left active it would itself be a bullet in
    // the scene.
    EXPECT_FALSE(t.bulletPrefab->activeSelf());
    EXPECT_NE(t.bulletPrefab->GetComponent<TankBullet>(), nullptr);
    EXPECT_FLOAT_EQ(t.TankForwardSpeed, 13.0f);
    EXPECT_FLOAT_EQ(t.TankRotationSpeed.y, 130.0f);
  }
  EXPECT_EQ(prefs().getInt("Tanks_JoystickController"), 1);
}

TEST_F(Tanks, BulletContactRules) {
  start(2);
  // Name and tag are separate rules and can both apply: a chainsaw tagged "TankMapCollider" meets
  // two and sounds twice, while the rock meets none and leaves the bullet alive. Only
  // "TankMapDestroyable" removes the other object as well.
  struct Case {
    const char* name;
    const char* tag;
    int explosions;
    bool otherRemoved;
  } cases[] = {
      {"wall", "TankMapCollider", 1, false},  {"crate", "TankMapDestroyable", 1, true},
      {"TankBullet", "Untagged", 1, false},   {"Chainsaw", "Untagged", 1, false},
      {"Chainsaw", "TankMapCollider", 2, false}, {"rock", "Untagged", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "/" + c.tag);
    eng().service<engine::AudioService>()->clear();
    engine::GameObject* bullet = engine::CreateObject("TankBullet");
    auto* b = bullet->AddComponent<TankBullet>();
    b->s = bullet->AddComponent<engine::AudioSource>();
    b->bulletBlownUp = engine::AudioClip("bulletBlownUp", 0.5f);
    // The effect starts as an inactive child of the bullet, so the test can see it being both
    // switched on and detached.
    engine::GameObject* effect = engine::CreateObject("explosion", bullet->transform());
    effect->SetActive(false);
    b->shootParticle = effect;
    engine::GameObject* other = engine::CreateObject(c.name);
    other->setTag(c.tag);
    engine::Ref<engine::GameObject> bulletRef(bullet), otherRef(other);
    engine::Collision hit;
    hit.gameObject = other;
    b->OnCollisionEnter(hit);
    // The frame lets the removals asked for during the contact take place before the Refs are
    // read.
    frames(1);
    EXPECT_EQ(sounds("bulletBlownUp"), static_cast<std::size_t>(c.explosions));
    EXPECT_EQ(static_cast<bool>(bulletRef), c.explosions == 0);
    EXPECT_EQ(static_cast<bool>(otherRef), !c.otherRemoved);
    EXPECT_EQ(effect->activeSelf(), c.explosions > 0);
    // An effect that stayed a child would vanish together with its bullet. The bullet is
    // dereferenced only in the case with no explosion, where it still exists.
    EXPECT_EQ(effect->transform()->parent(), c.explosions > 0 ? nullptr : bullet->transform());
    if (otherRef) engine::Destroy(other);
    // After an explosion the detached effect has outlived the bullet and needs its own removal.
    // Otherwise the bullet is still there and takes its child along.
    if (c.explosions > 0) engine::Destroy(effect);
    else engine::Destroy(bullet);
    frames(1);
  }
}

TEST_F(Tanks, ABulletOnATankDestroysItAndAHiddenTankIsLogged) {
  game::GameController& g = start(2);  // slots 3 and 4 are hidden with two players
  auto hit = [&](engine::GameObject* target) {
    engine::GameObject* bullet = engine::CreateObject("TankBullet");
    auto* b = bullet->AddComponent<TankBullet>();
    engine::Collision c;
    c.gameObject = target;
    b->OnCollisionEnter(c);
    frames(1);
  };
  hit(tank(2).gameObject());
  EXPECT_FALSE(tank(2).tankActive);
  EXPECT_TRUE(tank(1).tankActive);
  // The log is emptied so that the error looked for below can come only from the hit on the hidden
  // tank.
  log().clear();
  // The list counts from 0, so element 2 is "Tank_3". It reaches the tank even though the tank is
  // inactive.
  ASSERT_TRUE(g.Tank_[2]);
  ASSERT_FALSE(g.Tank_[2]->activeInHierarchy());
  hit(g.Tank_[2].get());
  EXPECT_TRUE(log().containsError("Tank_3"));
}

TEST_F(Tanks, FiveShotsEmptyTheMagazineAndTheReloadWaitsForTheLastShot) {
  start(2);
  TankController& t = tank(1);
  // The waits below are built around this value: 0.45 s ends just before a reload is due and a
  // further 0.1 s passes it.
  ASSERT_FLOAT_EQ(t.tankAmmoReloadSpeed, 0.5f);
  eng().service<engine::AudioService>()->clear();
  // No time passes between the shots, so no bullet can come back before the magazine is empty.
  for (int i = 0; i < 5; ++i) tapDown(t);
  EXPECT_EQ(t.currentAmmoCount, 0);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(t.ammoUIs[static_cast<std::size_t>(i)]->activeSelf()) << i;
  tapDown(t);  // empty: recoil only
  EXPECT_EQ(t.currentAmmoCount, 0);
  // Six taps but five sounds: the tap on the empty magazine is silent.
  EXPECT_EQ(sounds("tankFiring"), 5u);
  runScaled(0.45);
  EXPECT_EQ(t.currentAmmoCount, 0);
  runScaled(0.1);
  EXPECT_EQ(t.currentAmmoCount, 1);
  EXPECT_TRUE(t.ammoUIs[0]->activeSelf());
  tapDown(t);  // a shot restarts the count-down
  EXPECT_EQ(t.currentAmmoCount, 0);
  runScaled(0.45);
  EXPECT_EQ(t.currentAmmoCount, 0);
  runScaled(0.1);
  EXPECT_EQ(t.currentAmmoCount, 1);
  // One bullet is back already. The other four need 4 * 0.5 = 2.0 s, so 2.2 s is enough to fill
  // the magazine to 5.
  runScaled(2.2);
  EXPECT_EQ(t.currentAmmoCount, 5);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(t.ammoUIs[static_cast<std::size_t>(i)]->activeSelf()) << i;
}

TEST_F(Tanks, RecoilFollowsForwardAtTheOriginAndAddsThePositionElsewhere) {
  start(2);
  TankController& t = tank(1);
  struct Case {
    Vector3 at;
    float yaw;
  } cases[] = {{{0, 0, 0}, 0.0f}, {{0, 0, 0}, 90.0f}, {{40, 0, 0}, 0.0f}, {{-40, 0, 0}, 180.0f}};
  // At the origin the position adds nothing and the recoil points along forward. At (40, 0, 0)
  // with yaw 0 the expected direction is (40, force) in x and z, so the tank is thrown outward as
  // well.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.x);
    place(t, c.at, c.yaw);
    frames(1);
    // The tank spins during the frame, so it is placed again; otherwise its heading would no
    // longer match the forward vector worked out below.
    place(t, c.at, c.yaw);
    const Vector3 forward = engine::Quaternion::Euler(0.0f, c.yaw, 0.0f) * Vector3::forward();
    t.moveTank();
    t.stopTank();  // no drive: only the recoil moves the tank
    frames(1);
    const Vector3 v = t.m_Rigidbody->velocity();
    const Vector3 expected = c.at + forward * t.TankShootBackForce;
    const float len = std::sqrt(v.x * v.x + v.z * v.z), elen = std::sqrt(expected.x * expected.x + expected.z * expected.z);
    // Guards the divisions that follow. Dividing by the lengths leaves only the directions to
    // compare, so the mass and the size of the impulse do not matter.
    ASSERT_GT(len, 0.1f);
    EXPECT_NEAR(v.x / len, expected.x / elen, 0.03f);
    EXPECT_NEAR(v.z / len, expected.z / elen, 0.03f);
  }
}

TEST_F(Tanks, AFiredBulletDestroysTheTankItHitsAndTwoBulletsThatMeetBothExplode) {
  start(2);
  TankController& a = tank(1);
  TankController& b = tank(2);
  // a at the origin, front toward −z; b ahead of it, turned round to face a.
  place(a, {0, 0, 0}, 0.0f);
  place(b, {0, 0, -20}, 180.0f);
  // With no rotation speed the guns stay lined up after the release, so each bullet flies straight
  // at the other tank.
  a.TankRotationSpeed = b.TankRotationSpeed = {};
  frames(1);
  eng().service<engine::AudioService>()->clear();
  // Both tanks fire before any frame runs, so the bullets start together and meet between the
  // tanks.
  a.moveTank();
  b.moveTank();
  a.stopTank();
  b.stopTank();
  runScaled(1.0);
  EXPECT_TRUE(a.tankActive);
  EXPECT_TRUE(b.tankActive);
  // Each of the two bullets handles the contact for itself and sounds once.
  EXPECT_EQ(sounds("bulletBlownUp"), 2u);
  // Now a alone fires.
  place(a, {0, 0, 0}, 0.0f);
  place(b, {0, 0, -20}, 180.0f);
  frames(1);
  a.moveTank();
  a.stopTank();
  runScaled(1.0);
  EXPECT_TRUE(a.tankActive);
  EXPECT_FALSE(b.tankActive);
}

TEST_F(Tanks, DeathIsFinalDimsTheButtonAndAPendingReloadStillReturnsOneBullet) {
  start(2);
  TankController& t = tank(1);
  tapDown(t);
  tapDown(t);
  // Two shots from a full magazine of 5 leave 3, and a reload is now pending.
  ASSERT_EQ(t.currentAmmoCount, 3);
  t.DestroyTank();
  EXPECT_FALSE(t.tankActive);
  for (auto& icon : t.ammoUIs) EXPECT_FALSE(icon->activeSelf());
  EXPECT_FALSE(t.tankControlButton->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(t.deathParticleFX->activeSelf());
  // Kept to show that a dead tank's moveTank() changes neither the ammunition nor the spin flag.
  const bool spin = t.rotateAvailable;
  t.moveTank();
  EXPECT_EQ(t.currentAmmoCount, 3) << "a dead tank does not fire";
  EXPECT_EQ(t.rotateAvailable, spin);
  t.DestroyTank();  // a second death does nothing
  // 0.6 s takes the pending reload past its 0.5 s, so the count goes from 3 to 4. The icon of the
  // fourth bullet, index 3, lights up although death had hidden them all.
  runScaled(0.6);
  EXPECT_EQ(t.currentAmmoCount, 4);
  EXPECT_TRUE(t.ammoUIs[3]->activeSelf());
  // Three more reload times pass; a tank that still reloaded would be back at 5.
  runScaled(1.5);
  EXPECT_EQ(t.currentAmmoCount, 4) << "no further reload after death";
}

TEST_F(Tanks, TheKeyADestroysBlueOnly) {
  start(4);
  // The key works without waiting for the match to start.
  eng().input().pressKey(engine::Key::A);
  frames(2);
  EXPECT_FALSE(tank(1).tankActive);
  for (int slot = 2; slot <= 4; ++slot) EXPECT_TRUE(tank(slot).tankActive);
}

TEST_F(Tanks, DrivingIntoAChainsawKills) {
  start(2, 1, "3");
  TankController& t = tank(1);
  // Map 3's left chainsaw stands 10 to the left of the map's centre (90, 0, -45).
  engine::GameObject* saw = nullptr;
  for (auto* box : engine::world().findObjectsOfType<engine::BoxCollider>())
    if (box->gameObject()->name() == "Chainsaw" && std::abs(box->transform()->position().x - 80.0f) < 0.5f)
      saw = box->gameObject();
  ASSERT_NE(saw, nullptr);
  const Vector3 s = saw->transform()->position();
  t.TankRotationSpeed = {};
  // The tank stands 8 units on the +z side of the saw and faces -z, so driving straight ahead
  // leads into it. The spin was switched off above to keep that line.
  place(t, {s.x, 0, s.z + 8}, 0.0f);
  frames(1);
  t.moveTank();  // held: drives toward −z
  runScaled(1.5);
  EXPECT_FALSE(t.tankActive);
}

TEST_F(Tanks, MapFourPlacesTheTanksAndHidesTheAsphalt) {
  game::GameController& g = start(4, 1, "4");
  for (int slot = 1; slot <= 4; ++slot) {
    const Vector3 p = tank(slot).transform()->position();
    const Vector3 e = g.mapObjectPositions[static_cast<std::size_t>(12 + slot - 1)];
    // The tolerance leaves room for movement in the frame that has run since loading.
    EXPECT_NEAR(p.x, e.x, 1.0f);
    EXPECT_NEAR(p.z, e.z, 1.0f);
  }
  EXPECT_EQ(engine::Find("ground_Asphalt"), nullptr);
  EXPECT_NE(engine::Find("ground_Dirt"), nullptr);
}

TEST_F(Tanks, AHumanButtonPressFiresAndDrivesAndTheReleaseSpins) {
  game::GameController& g = start(2);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  TankController& t = tank(2);
  engine::GameObject* button = engine::Find("Button_Red");
  ASSERT_NE(button, nullptr);
  const Vector3 before = t.transform()->position();
  // The press goes through the input queue to the red button, which covers the way from a finger
  // to moveTank() that the direct calls skip.
  eng().input().queuePress(button, true);
  frames(1);
  EXPECT_EQ(t.currentAmmoCount, 4);
  EXPECT_FALSE(t.rotateAvailable);
  runScaled(0.3);
  const Vector3 after = t.transform()->position();
  EXPECT_GT(std::hypot(after.x - before.x, after.z - before.z), 1.0f);
  eng().input().queuePress(button, false);
  frames(1);
  EXPECT_TRUE(t.rotateAvailable);
}

// The parameter sets both the bots' difficulty and the map.
class TankMatches : public Tanks, public ::testing::WithParamInterface<int> {};

TEST_P(TankMatches, OneHumanAndThreeBotsPlayToADecidedEnd) {
  // The difficulties 0, 1 and 2 are played on the maps 1, 3 and 5.
  game::GameController& g = start(1, GetParam(), std::to_string(1 + GetParam() * 2));
  ASSERT_TRUE(runUntil([&] { return g.matchEnded(); }, 60 * 150));
  const std::set<std::string> results{"Blue", "Red", "Green", "Yellow", "Draw"};
  EXPECT_TRUE(results.count(g.matchResult())) << g.matchResult();
  EXPECT_EQ(g.matchEndEntry(), "tankGameEnd");
  int dead = 0;
  for (int slot = 1; slot <= 4; ++slot) dead += !tank(slot).tankActive;
  EXPECT_GE(dead, 1) << "the bots' bullets find tanks";
  // A tank bot keeps the speed from the settings at every difficulty, unlike a sumo bot, whose
  // force depends on it.
  for (int slot = 2; slot <= 4; ++slot) EXPECT_FLOAT_EQ(tank(slot).TankForwardSpeed, 13.0f);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, TankMatches, ::testing::Values(0, 1, 2));

}  // namespace
