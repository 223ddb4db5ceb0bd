// Combat on its own scene: lives, immunity and death, the bullet's rules, ammo, the turret, the
// bots' sight line, the maps, and whole matches played by bots.
#include <cmath>
#include <set>

#include "core/float_array_pref.h"
#include "match/match_fixture.h"
#include "minigames/arena/combat_controller.h"
#include "minigames/arena/combat_parts.h"
#include "minigames/arena/laser.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/tween_widget.h"

namespace {

using engine::Vector3;
using game::CombatBullet;
using game::CombatController;

// Tests call start() first, because player() finds the tanks by name in the loaded scene. From
// there a test either calls a controller's methods directly or queues input, then advances time
// with frames() or runScaled() before it reads the results.
class Combat : public match_test::MatchTest {
 protected:
  // The preferences are written before the scene loads, so its objects find the difficulty, the
  // map and the settings already in place while they build. An empty `map` leaves no particular
  // map asked for.
  game::GameController& start(int players, int difficulty = 1, const std::string& map = "") {
    match("Combat", players);
    prefs().setInt("currentSelectedBots_Status", difficulty);
    prefs().setString("combatGameMap", map);
    // One value per slot. The settings test's expected speed, reload time and scale all rest on
    // this 0.5, so changing it here means working those numbers out again.
    const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    for (const char* key : {"combatForwardSpeed", "combatRotateSpeed", "combatSize", "combatReloadTime"})
      game::writeFloatArray(prefs(), key, half);
    EXPECT_TRUE(eng().scenes().loadNow("Combat"));
    frames(1);
    g_ = engine::FindComponent<game::GameController>("_Scene");
    EXPECT_NE(g_, nullptr);
    return *g_;
  }
  CombatController& player(int slot) {
    auto* c = engine::FindComponent<CombatController>("Tank_" + std::to_string(slot));
    EXPECT_NE(c, nullptr) << slot;
    return *c;
  }
  std::size_t sounds(const char* clip) { return eng().service<engine::AudioService>()->count(clip); }
  // A bullet of the scene's kind touching `target`.
  void hit(engine::GameObject* target) {
    // The collision is handed straight to the bullet, so a hit does not depend on where anything
    // stands or on the physics step. The frame afterwards lets removals and reactions take effect
    // before the test looks at them.
    engine::GameObject* bullet = engine::CreateObject("TankBullet");
    bullet->AddComponent<CombatBullet>();
    engine::Collision c;
    c.gameObject = target;
    bullet->GetComponent<CombatBullet>()->OnCollisionEnter(c);
    frames(1);
  }
  // Bars count from 0 and are lost from the top: going from three lives to two reddens bar 2, and
  // the last life reddens bar 0.
  std::string bar(CombatController& c, int i) {
    return c.lifeBars[static_cast<std::size_t>(i)]->GetComponent<game::BarMesh>()->material;
  }
  // A yaw of 0 points a tank's front toward −z and 180 toward +z. The velocity is cleared as well,
  // or a push left over from an earlier step would carry the tank off the spot.
  void place(CombatController& c, Vector3 p, float yaw) {
    c.m_Rigidbody->setPosition(p);
    c.m_Rigidbody->setRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    c.m_Rigidbody->setVelocity({});
  }
  game::GameController* g_ = nullptr;
};

TEST_F(Combat, TheSceneBuildsWithoutErrorsAndAppliesTheSettings) {
  game::GameController& g = start(4);
  for (const auto& line : log().lines()) {
    if (line.level != engine::Log::Level::Error) continue;
    // rfind with a start position of 0 can match nowhere but at the beginning, so it gives 0 for a
    // line that starts with "prefs:" and npos for others. Such lines are tolerated here; a
    // different error line fails the test.
    EXPECT_EQ(line.text.rfind("prefs:", 0), 0u) << line.text;
  }
  EXPECT_EQ(g.mapObjectPositions.size(), 4u);
  for (int slot = 1; slot <= 4; ++slot) {
    CombatController& c = player(slot);
    EXPECT_EQ(c.lifeBars.size(), 3u);
    EXPECT_FLOAT_EQ(c.TankForwardSpeed, 13.0f);
    // With the setting at 0.5 this comes to about 0.196.
    EXPECT_NEAR(c.tankAmmoReloadSpeed, 0.5f / 2.55f, 1e-5f);
    EXPECT_NEAR(c.transform()->localScale().x, 1.25f, 1e-5f);
  }
  EXPECT_EQ(prefs().getInt("Combat_JoystickController"), 1);
}

TEST_F(Combat, HitsCostLivesWithASecondOfImmunityAndTheLastKills) {
  start(2);
  CombatController& c = player(2);
  hit(c.gameObject());
  EXPECT_EQ(c.combatPlayerLife, 2);
  EXPECT_TRUE(c.currentImmun);
  EXPECT_EQ(bar(c, 2), "lifeBarRed");
  EXPECT_EQ(bar(c, 1), "lifeBarGreen");
  hit(c.gameObject());  // immune: the bullet blows up, nothing else
  EXPECT_EQ(c.combatPlayerLife, 2);
  // Just past the one second of immunity, so the next hit counts again and takes the life count
  // from 2 to 1.
  runScaled(1.05);
  EXPECT_FALSE(c.currentImmun);
  hit(c.gameObject());
  EXPECT_EQ(c.combatPlayerLife, 1);
  EXPECT_EQ(bar(c, 1), "lifeBarRed");
  EXPECT_TRUE(c.currentImmun);
  hit(c.gameObject());  // the last life goes even while immune
  EXPECT_FALSE(c.tankActive);
  EXPECT_EQ(bar(c, 0), "lifeBarRed");
}

TEST_F(Combat, TheImmunityBlinksTheModel) {
  start(2);
  CombatController& c = player(1);
  c.HurtTank();
  // The blink is read from the character's skin component, which sits on a child of `a` and not on
  // the tank object itself.
  engine::Transform* model = c.a->transform()->Find("SC_Character_WeightLifter");
  ASSERT_NE(model, nullptr);
  auto* skin = model->gameObject()->GetComponent<game::CharacterSkin>();
  EXPECT_FALSE(skin->enabled());
  // The samples fall at 0.3, 0.55 and 1.1 seconds after the hurt: shown, hidden, shown. The last
  // one lies beyond the immunity, so it also proves that the blinking does not end with the model
  // left hidden.
  runScaled(0.3);
  EXPECT_TRUE(skin->enabled());
  runScaled(0.25);
  EXPECT_FALSE(skin->enabled());
  runScaled(0.55);
  EXPECT_TRUE(skin->enabled());
  EXPECT_FALSE(c.currentImmun);
}

TEST_F(Combat, DeathWithTheLastLife) {
  start(2);
  CombatController& c = player(1);
  // Set by hand so that the death can be called directly, without three hits and the waits between
  // them.
  c.combatPlayerLife = 1;
  c.DestroyTank();
  EXPECT_FALSE(c.tankActive);
  EXPECT_TRUE(c.m_Rigidbody->isKinematic());
  EXPECT_FALSE(c.GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_EQ(c.a->transform()->parent(), nullptr) << "the character stays where it fell";
  for (auto& b : c.lifeBars) EXPECT_FALSE(b->activeSelf());
  for (auto& icon : c.ammoUIs) EXPECT_FALSE(icon->activeSelf());
  EXPECT_FALSE(c.playerShadow->activeSelf());
  EXPECT_FALSE(c.tankControlButton->GetComponent<engine::BoxCollider>()->enabled());
  auto* widget = c.tankControlButton->GetComponent<engine::Widget>();
  ASSERT_NE(widget, nullptr);
  // The dead player's button stays on screen but is dimmed, while its disabled collider above
  // stops it from taking presses.
  EXPECT_NEAR(widget->color.a, 0.35f, 1e-4f);
}

TEST_F(Combat, BulletRulesOnTheMap) {
  start(2);
  // Rows match either by name (another bullet, a chainsaw) or by tag (wall, crate). The crate is
  // the one row where the struck object goes too, and "sand" is the control: no sound, and both
  // objects survive.
  struct Case {
    const char* name;
    const char* tag;
    std::size_t blowUps;
    bool otherRemoved;
  } cases[] = {{"TankBullet", "Untagged", 1, false}, {"wall", "TankMapCollider", 1, false},
               {"crate", "TankMapDestroyable", 1, true}, {"Chainsaw", "Untagged", 1, false},
               {"sand", "Untagged", 0, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    eng().service<engine::AudioService>()->clear();
    engine::GameObject* bullet = engine::CreateObject("TankBullet");
    auto* b = bullet->AddComponent<CombatBullet>();
    b->s = bullet->AddComponent<engine::AudioSource>();
    b->bulletBlownUp = engine::AudioClip("bulletBlownUp", 0.5f);
    engine::GameObject* other = engine::CreateObject(k.name);
    other->setTag(k.tag);
    // These references turn false once their object is destroyed, so the checks and the cleanup
    // below can ask whether each object still exists without touching a dead pointer.
    engine::Ref<engine::GameObject> bulletRef(bullet), otherRef(other);
    engine::Collision c;
    c.gameObject = other;
    b->OnCollisionEnter(c);
    frames(1);
    EXPECT_EQ(sounds("bulletBlownUp"), k.blowUps);
    EXPECT_EQ(static_cast<bool>(bulletRef), k.blowUps == 0);
    EXPECT_EQ(static_cast<bool>(otherRef), !k.otherRemoved);
    // Survivors are destroyed before the next row, so no bullet or obstacle is carried over from
    // one case into another.
    if (otherRef) engine::Destroy(other);
    if (bulletRef) engine::Destroy(bullet);
    frames(1);
  }
}

TEST_F(Combat, APressWithoutAmmoClicksRecoilsAndStartsNoWalkSound) {
  start(2);
  CombatController& c = player(1);
  c.currentAmmoCount = 0;
  // Forgets the sounds of the scene's start, so that the counts below belong to this press alone.
  eng().service<engine::AudioService>()->clear();
  c.moveTank();
  frames(2);
  EXPECT_EQ(sounds("tankNoAmmo"), 1u);
  EXPECT_EQ(sounds("tankWalkSound"), 0u);
  EXPECT_EQ(sounds("tankFiring"), 0u);
  // Ends the empty press first, so the next moveTank() is a new press and not a continuation of
  // the old one.
  c.stopTank();
  // With ammo a press fires and the walk sound plays five clips at once for a human.
  c.currentAmmoCount = 5;
  c.moveTank();
  frames(1);
  EXPECT_EQ(sounds("tankFiring"), 1u);
  EXPECT_EQ(sounds("tankWalkSound"), 5u);
  EXPECT_EQ(c.currentAmmoCount, 4);
}

TEST_F(Combat, AShotOnRealPhysicsHurtsThePlayerItReaches) {
  game::GameController& g = start(2);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  CombatController& a = player(1);
  CombatController& b = player(2);
  // Without turning, both fronts stay on the line between the tanks. Otherwise the frame between
  // placing and firing would already swing the barrel off its target.
  a.TankRotationSpeed = b.TankRotationSpeed = {};
  place(a, {0, 0, 8}, 0.0f);     // front toward −z
  place(b, {0, 0, -8}, 180.0f);  // facing a
  frames(1);
  a.moveTank();
  // Released at once, so the press gives its shot without a long walk toward the other tank. The
  // second then leaves the bullet time to cross the 16 units between them.
  a.stopTank();
  runScaled(1.0);
  EXPECT_EQ(b.combatPlayerLife, 2);
  // The shooter keeps all three lives, so its own bullet does not hurt it on the way out.
  EXPECT_EQ(a.combatPlayerLife, 3);
  // b (a high-barrel slot) fires back, both placed again after the knock.
  place(a, {0, 0, 8}, 0.0f);
  place(b, {0, 0, -8}, 180.0f);
  frames(1);
  b.moveTank();
  b.stopTank();
  runScaled(1.0);
  EXPECT_EQ(a.combatPlayerLife, 2);
}

TEST_F(Combat, TheSightLineSwitchesItsBotWhenItMeetsAnotherPlayer) {
  game::GameController& g = start(1);
  CombatController& bot = player(2);
  CombatController& blue = player(1);
  engine::GameObject* sight = bot.transform()->Find("sightLine")->gameObject();
  auto* laser = sight->GetComponent<game::Laser_>();
  auto* line = sight->GetComponent<game::LineDrawer>();
  // Both tanks are held still, so what the line meets is decided by place() and not by how far the
  // bot has turned.
  bot.TankRotationSpeed = blue.TankRotationSpeed = {};
  place(bot, {0, 0, -8}, 180.0f);  // front toward +z, at Blue
  place(blue, {0, 0, 8}, 0.0f);
  frames(2);
  EXPECT_EQ(bot.lookingObjectName, "Tank_1");
  EXPECT_TRUE(g.isAI);
  EXPECT_FALSE(laser->canCombatSendInputtoController);
  // The line stops at Blue's near side, not at its centre. With a z scale of 1.25 the expected end
  // is 8 − 0.8 × 1.25 = 7.
  EXPECT_NEAR(line->points[1].z, 8.0f - 0.8f * blue.transform()->localScale().z, 0.2f);
  // Waits out the pause that follows a switch, so the flag checked at the end reflects the wall
  // and not this first meeting.
  runScaled(0.55);
  // Turned to the wall: no switch, the line ends on the wall.
  place(bot, {0, 0, -8}, 90.0f);
  place(blue, {0, 0, 8}, 0.0f);
  frames(2);
  runScaled(0.55);
  EXPECT_EQ(bot.lookingObjectName, "wall");
  EXPECT_TRUE(laser->canCombatSendInputtoController);
}

TEST_F(Combat, MapFourTurnsTheTurretOnAndItFiresEveryTwoSeconds) {
  start(2, 1, "4");
  auto* gunner = engine::FindComponent<game::GunnerController>("Gunner_Map4");
  ASSERT_NE(gunner, nullptr);
  EXPECT_TRUE(gunner->enabled());
  // Choosing map 4 also swaps the borders: the desert ones are gone and the wall map stands in
  // their place.
  EXPECT_EQ(engine::Find("DesertMapBorders1"), nullptr);
  EXPECT_NE(engine::Find("WallMap"), nullptr);
  eng().service<engine::AudioService>()->clear();
  // Long enough for two periods of two seconds, with a small margin, and well short of a third.
  runScaled(4.1);
  std::size_t turret = 0;
  // The tanks play the same clip when they fire, so shots are told apart by the name of their
  // source. Each comparison adds 1 or 0.
  for (const auto& p : eng().service<engine::AudioService>()->playsOf("tankFiring")) turret += p.sourceName == "Gunner_Map4";
  EXPECT_EQ(turret, 2u);
}

TEST_F(Combat, MapFiveSetsItsChainsawsMoving) {
  start(2, 1, "5");
  for (const char* name : {"ChainsawMain5_1", "ChainsawMain5_2"}) {
    engine::GameObject* saw = engine::Find(name);
    ASSERT_NE(saw, nullptr) << name;
    EXPECT_TRUE(saw->GetComponent<engine::TweenPosition>()->enabled());
    EXPECT_LT(std::abs(saw->transform()->position().z), 18.0f) << "brought into the arena";
  }
}

TEST_F(Combat, AHumanButtonPressFiresAndWalksAndTheReleaseSpins) {
  game::GameController& g = start(3);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  CombatController& c = player(3);
  engine::GameObject* button = engine::Find("Button_Green");
  ASSERT_NE(button, nullptr);
  const Vector3 before = c.transform()->position();
  // The press takes the whole route from the button through the input queue, where other tests
  // call moveTank() directly. It is handled during the next frame, hence the frames(1) before the
  // checks.
  eng().input().queuePress(button, true);
  frames(1);
  EXPECT_EQ(c.currentAmmoCount, 4);
  EXPECT_FALSE(c.rotateAvailable);
  runScaled(0.3);
  const Vector3 after = c.transform()->position();
  // Measured on the ground plane alone, so a change in height cannot pass for walking.
  EXPECT_GT(std::hypot(after.x - before.x, after.z - before.z), 1.0f);
  eng().input().queuePress(button, false);
  frames(1);
  EXPECT_TRUE(c.rotateAvailable);
}

// The parameter is a pair: the bots' difficulty first, then the map number.
class CombatMatches : public Combat, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(CombatMatches, OneHumanAndThreeBotsPlayToADecidedEnd) {
  const auto [difficulty, map] = GetParam();
  game::GameController& g = start(1, difficulty, std::to_string(map));
  ASSERT_TRUE(runUntil([&] { return g.matchEnded(); }, 60 * 150));
  const std::set<std::string> results{"Blue", "Red", "Green", "Yellow", "Draw"};
  EXPECT_TRUE(results.count(g.matchResult())) << g.matchResult();
  EXPECT_EQ(g.matchEndEntry(), "combatGameEnd");
  int hurt = 0;
  // A player counts as hurt with fewer than three lives or when no longer active, which adds at
  // most 1 per slot.
  for (int slot = 1; slot <= 4; ++slot) hurt += player(slot).combatPlayerLife < 3 || !player(slot).tankActive;
  EXPECT_GE(hurt, 1) << "the bots' shots find players";
}

// Six pairs instead of all eighteen combinations: each map from 1 to 6 is played once and each
// difficulty from 0 to 2 twice.
INSTANTIATE_TEST_SUITE_P(DifficultiesAndMaps, CombatMatches,
                         ::testing::Values(std::make_tuple(0, 1), std::make_tuple(1, 2), std::make_tuple(2, 3),
                                           std::make_tuple(0, 4), std::make_tuple(1, 5), std::make_tuple(2, 6)));

}  // namespace
