// The steal family's controller on a small arena of the steal-arena opener, played under each game
// type: who scores at which contact, what kills and how the player comes back, the bots' plans and
// forces, the zombies' choice, the set-up by game type, the physics-step gates and the gift-pack
// points of a decided match.
#include <cmath>

#include "match/match_fixture.h"
#include "minigames/race_party/lane_traffic.h"
#include "minigames/steal/steal_controller.h"
#include "minigames/steal/steal_rules.h"
#include "platform/animator.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/rigidbody.h"
#include "scenes/builders.h"
#include "scenes/steal_arena_kit.h"

namespace {

using engine::Vector3;
using game::StealController;
namespace sa = scenes::steal_arena;

constexpr float kFar = 1000.0f;  // props the players never reach by themselves

class Steal : public match_test::MatchTest {
 protected:
  // Loads the arena under the game type `type` with `players` humans.
  game::GameController& start(const std::string& type, int players, int difficulty = 1) {
    match(type, players);
    prefs().setInt("currentSelectedBots_Status", difficulty);
    prefs().setFloat("const_Bot_RandomFactor_0_5", 0.5f);
    prefs().setFloat("const_Bot_RandomFactor_1_25", 1.25f);
    engine::SceneList::add("StealFixture", -1, [] {
      sa::StealArenaOptions options;
      options.floorHalf = {40.0f, 40.0f};
      options.starts = {Vector3{-15.0f, 0.0f, 0.0f}, Vector3{-5.0f, 0.0f, 0.0f}, Vector3{5.0f, 0.0f, 0.0f},
                        Vector3{15.0f, 0.0f, 0.0f}};
      options.boatsAt = {Vector3{-15.0f, 2.0f, 30.0f}, Vector3{-5.0f, 2.0f, 30.0f}, Vector3{5.0f, 2.0f, 30.0f},
                         Vector3{15.0f, 2.0f, 30.0f}};
      sa::StealArena arena = sa::OpenStealArena(options);
      sa::SetBotGoals(arena, scenes::Object("goal", arena.root, {0.0f, 0.0f, -30.0f}));
    });
    EXPECT_TRUE(eng().scenes().loadNow("StealFixture"));
    frames(1);
    g_ = engine::FindComponent<game::GameController>("_Scene");
    EXPECT_NE(g_, nullptr);
    return *g_;
  }
  StealController& player(int slot) {
    auto* p = engine::FindComponent<StealController>("Steal_" + std::to_string(slot));
    EXPECT_NE(p, nullptr) << slot;
    return *p;
  }
  // A prop far away: a trigger or a solid box named `name`.
  engine::GameObject* prop(const std::string& name, bool trigger) {
    auto* o = sa::Block(name, nullptr, {kFar, 0.0f, kFar}, {1.0f, 1.0f, 1.0f}, trigger);
    return o;
  }
  void enter(StealController& p, engine::GameObject* other) {
    p.OnTriggerEnter(*other->GetComponent<engine::Collider>());
  }
  void hit(StealController& p, engine::GameObject* other) {
    engine::Collision c;
    c.gameObject = other;
    p.OnCollisionEnter(c);
  }
  std::array<int, 4> scores() { return g_->steal_Score; }
  // Every live object named `name`.
  std::vector<engine::GameObject*> named(const std::string& name) {
    std::vector<engine::GameObject*> found;
    engine::world().forEachObject([&](engine::GameObject& o) {
      if (o.name() == name) found.push_back(&o);
    });
    return found;
  }
  game::GameController* g_ = nullptr;
};

// ---- the rule list ----

TEST(StealRules, PartnerNamesAreMatchedExactly) {
  using game::steal::MatchesPartner;
  using game::steal::Partner;
  struct Case {
    Partner partner;
    const char* name;
    int slot;
    bool matches;
    int index;
  } cases[] = {
      {Partner::Player, "Steal_3", 0, true, 2},          {Partner::Player, "Steal_5", 0, false, -1},
      {Partner::Player, "Steal_1_", 0, false, -1},       {Partner::Zombie, "Zombie_3", 0, true, 2},
      {Partner::Zombie, "Zombie_4", 0, false, -1},       {Partner::Boat, "boatTrigger_Green", 0, true, 2},
      {Partner::Boat, "boatTrigger_Draw", 0, false, -1}, {Partner::OwnBoat, "boatTrigger_Red", 1, true, 1},
      {Partner::OwnBoat, "boatTrigger_Red", 0, false, -1}, {Partner::Desk, "Desk_3", 0, true, 2},
      {Partner::Desk, "Desk_0", 0, false, -1},           {Partner::CarSide, "car_Right", 0, true, -1},
      {Partner::OnlinePlayer, "Sumo_2_Multiplayer", 0, true, -1},
      {Partner::OnlinePlayer, "Sumo_5_Multiplayer", 0, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int index = -1;
    EXPECT_EQ(MatchesPartner(c.partner, c.name, c.slot, &index), c.matches);
    if (c.matches) {
      EXPECT_EQ(index, c.index);
    }
  }
}

// ---- who scores ----

TEST_F(Steal, ContactsScoreForTheColourOfEachGamesRule) {
  struct Case {
    const char* type;
    const char* partner;
    bool trigger;
    int slot;           // the player who touches
    bool carrying;      // before the touch
    int scorer;         // slot index that scores; -1 nobody
    bool carryingAfter;
  } cases[] = {
      {"Steal", "boatTrigger_Green", true, 2, true, 2, false},   // another colour's boat: that colour
      {"Steal", "boatTrigger_Red", true, 2, false, -1, false},   // nothing to deliver
      {"Camping", "boatTrigger_Yellow", true, 1, true, 3, false},
      {"WreckedShip", "boatTrigger_Yellow", true, 2, true, 1, false},  // any boat: the carrier
      {"Street", "busBody", true, 3, false, 2, false},
      {"GiftPack", "Bag", true, 4, false, 3, true},
      {"PopABalloon", "FireWood_", true, 2, false, 1, false},
      {"Restaurant", "boatTrigger_Blue", true, 2, true, -1, true},  // not the own trigger
      {"Steal", "Bag", false, 1, false, -1, true},                  // a pick-up, no point
      {"Street", "Bag", false, 1, false, -1, true},
      {"GiftPack", "car_Body", true, 1, false, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.partner);
    start(c.type, 4);
    StealController& p = player(c.slot);
    p.isStealGotMoney = c.carrying;
    engine::GameObject* other = prop(c.partner, c.trigger);
    const auto before = scores();
    if (c.trigger) enter(p, other);
    else hit(p, other);
    const auto after = scores();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i] - before[i], i == c.scorer ? 1 : 0) << "slot index " << i;
    EXPECT_EQ(p.isStealGotMoney, c.carryingAfter);
  }
}

TEST_F(Steal, SeedAndTractorPlantsScoreOnceAndTheTractorHeedsTheEnd) {
  struct Case {
    const char* type;
    const char* name;
    bool over;
    int points;
  } cases[] = {{"Seed", "SeedSource", false, 1}, {"Seed", "SeedSource", true, 1},  // Seed ignores the end
               {"Tractor", "Plants", false, 1}, {"Tractor", "Plants", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.over ? " over" : ""));
    game::GameController& g = start(c.type, 2);
    engine::GameObject* source = prop(c.name, true);
    if (std::string(c.type) == "Seed") source->AddComponent<game::seedSourceController>();
    else source->AddComponent<game::tractorSourceController>()->isThisSeedAlive = true;
    g.stealGameOver = c.over;
    enter(player(2), source);
    enter(player(1), source);  // the same source again in the same step
    EXPECT_EQ(g.steal_Score[0] + g.steal_Score[1], c.points);
    EXPECT_EQ(g.steal_Score[1], c.points) << "Red touched it first";
  }
}

TEST_F(Steal, GiftPackChangesHandsAndIsDroppedAtADeath) {
  game::GameController& g = start("GiftPack", 4);
  StealController& holder = player(1);
  engine::GameObject* pack = scenes::Object("GiftPack", nullptr, {kFar, 0.0f, kFar});
  auto* mesh = scenes::Object("Pack", pack->transform())->AddComponent<engine::MeshRenderer>();
  holder.mainGiftPack = pack;
  engine::GameObject* bag = prop("Bag", true);
  enter(player(2), bag);
  enter(player(3), bag);
  EXPECT_EQ(g.steal_Score[1], 1);
  EXPECT_EQ(g.steal_Score[2], 1);
  EXPECT_FALSE(player(2).isStealGotMoney);
  EXPECT_TRUE(player(3).isStealGotMoney);
  EXPECT_EQ(holder.mainGiftPackSticky, "Green");
  EXPECT_FALSE(mesh->enabled());
  frames(1);
  const Vector3 at = player(3).transform()->position();
  EXPECT_NEAR(pack->transform()->position().y, 4.4079f, 1e-4f) << "the pack rides on its carrier";
  enter(player(3), prop("car_Body", true));
  EXPECT_TRUE(player(3).isStealDead);
  EXPECT_EQ(holder.mainGiftPackSticky, "");
  EXPECT_TRUE(mesh->enabled());
  EXPECT_NEAR(pack->transform()->position().x, at.x, 0.5f);
  EXPECT_NEAR(pack->transform()->position().y, 4.4079f, 1e-4f);
}

TEST_F(Steal, ADecidedGiftPackMatchPaysNoMorePoints) {
  game::GameController& g = start("GiftPack", 2);
  player(1).isStealGotMoney = true;
  runScaled(3.05);
  EXPECT_EQ(g.steal_Score[0], 1) << "one point at the first 3-s mark";
  g.stealGameOver = true;
  runScaled(6.1);
  EXPECT_EQ(g.steal_Score[0], 1);
}

// ---- death and respawn ----

TEST_F(Steal, KillsAndRespawnsFollowEachGamesRow) {
  struct Case {
    const char* type;
    const char* killer;
    bool trigger;
    bool dies;
    bool atDeathSpot;
    bool rebuilt;
  } cases[] = {
      {"Steal", "car_Left", true, true, true, true},      {"Street", "car_Body", true, true, false, true},
      {"GiftPack", "car_Body", true, true, true, true},   {"RugbyRun", "car_Body", true, true, false, false},
      {"Steal", "car_Body", true, false, false, false},   {"Camping", "car_Body", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.killer);
    start(c.type, 2);
    StealController& p = player(2);
    p.isStealGotMoney = true;
    const Vector3 startAt = p.SumoStartPosition;
    p.transform()->setPosition(startAt + Vector3{6.0f, 0.0f, -4.0f});
    p.m_Rigidbody->setPosition(p.transform()->position());
    const Vector3 deathAt = p.transform()->position();
    engine::GameObject* model = p.lastCreatedDummySumo.get();
    const std::size_t lostBefore = plays("coinSpending");
    enter(p, prop(c.killer, c.trigger));
    enter(p, prop(c.killer, c.trigger));  // a second killer in the same step kills no second time
    EXPECT_EQ(p.isStealDead, c.dies);
    if (!c.dies) continue;
    EXPECT_FALSE(p.sumoActive);
    EXPECT_FALSE(p.isStealGotMoney) << "the load is lost";
    EXPECT_EQ(plays("coinSpending") - lostBefore, 1u);
    runScaled(2.9);
    EXPECT_TRUE(p.isStealDead);
    ASSERT_TRUE(runUntil([&] { return !p.isStealDead; }, 60)) << "back 3 s after the death";
    EXPECT_FALSE(p.isStealDead);
    EXPECT_TRUE(p.sumoActive);
    const Vector3 back = p.transform()->position();
    const Vector3 want = c.atDeathSpot ? deathAt : startAt;
    EXPECT_NEAR(back.x, want.x, 0.3f);
    EXPECT_NEAR(back.z, want.z, 0.3f);
    EXPECT_EQ(p.lastCreatedDummySumo.get() != model, c.rebuilt);
    EXPECT_EQ(p.a->GetBool("Death_b"), !c.rebuilt) << "a kept model keeps its death pose";
    auto* button = p.tankControlButton->GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(button->enabled()) << "the button stays dimmed";
  }
}

TEST_F(Steal, LeavingTheArenaLeavesAPlayerInertButNotDead) {
  start("ZombieRun", 2);
  StealController& p = player(1);
  engine::GameObject* ring = prop("ColSphere", true);
  p.OnTriggerExit(*ring->GetComponent<engine::Collider>());
  EXPECT_FALSE(p.sumoActive);
  EXPECT_FALSE(p.isStealDead);
  EXPECT_TRUE(p.m_Rigidbody->isKinematic());
  runScaled(3.5);
  EXPECT_FALSE(p.sumoActive) << "no respawn";
}

TEST_F(Steal, AZombieCatchIsFinalAndTheZombieChoosesAnew) {
  start("ZombieRun", 2);
  engine::GameObject* z = engine::CreateObject("Zombie_1");
  auto* zombie = z->AddComponent<StealController>();
  zombie->zombieMode = true;
  zombie->GM = g_;
  frames(1);
  StealController& p = player(2);
  hit(p, z);
  EXPECT_TRUE(p.isStealDead);
  EXPECT_FALSE(p.Joystick->activeSelf()) << "ZombieRun hides a caught player's joystick";
  runScaled(4.0);
  EXPECT_TRUE(p.isStealDead) << "no respawn in ZombieRun";
  EXPECT_EQ(zombie->zombieTarget.get(), player(1).gameObject()) << "the only one left";
}

// ---- bots ----

TEST_F(Steal, BotForcesFollowTheGameAndDifficulty) {
  struct Case {
    const char* type;
    int difficulty;
    float force;
  } cases[] = {{"Steal", 0, 45}, {"Steal", 1, 50}, {"Steal", 2, 55}, {"Restaurant", 0, 60},
               {"Restaurant", 2, 70}, {"Steal", 9, 50}};  // 50: the scene's own
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.difficulty));
    game::GameController& g = start(c.type, 1, c.difficulty);
    ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
    runScaled(2.5);
    for (int slot = 2; slot <= 4; ++slot) EXPECT_FLOAT_EQ(player(slot).soccerPlayerForceFactor, c.force) << slot;
  }
}

TEST_F(Steal, BotsFetchThenHeadHomeAndStandWhenTheMatchIsOver) {
  game::GameController& g = start("Steal", 1, 2);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  runScaled(2.5);
  StealController& bot = player(3);
  EXPECT_LT(bot.lastDirectionsFor_AI_Player_[1].y, -0.9f) << "toward the goal at -z";
  bot.isStealGotMoney = true;
  runScaled(3.0);
  EXPECT_GT(bot.lastDirectionsFor_AI_Player_[1].y, 0.9f) << "toward its boat at +z";
  g.stealGameOver = true;
  frames(3);
  EXPECT_FLOAT_EQ(bot.a->GetFloat("Speed_f"), 0.0f);
}

TEST_F(Steal, OnlyTwoToFourHumansWalkBeforeTheStart) {
  for (int players : {1, 2}) {
    SCOPED_TRACE(players);
    game::GameController& g = start("Steal", players);
    ASSERT_FALSE(g.GAMESTARTED_);
    StealController& p = player(1);
    const Vector3 before = p.transform()->position();
    for (int i = 0; i < 30; ++i) {
      prefs().setFloat("joystickBlue_X", 1.0f);
      prefs().setFloat("joystickBlue_Y", 0.0f);
      prefs().setInt("joystickBlue_isPressed", 1);
      frames(1);
    }
    const float moved = p.transform()->position().x - before.x;
    if (players == 1) {
      EXPECT_NEAR(moved, 0.0f, 0.01f);
    } else {
      EXPECT_GT(moved, 0.2f);
    }
  }
}

// ---- zombies and set-up ----

TEST_F(Steal, ZombiesChooseAmongThePlayersOfThePlayerCount) {
  struct Case {
    int players;
    std::size_t candidates;
  } cases[] = {{1, 4}, {2, 2}, {3, 3}, {4, 4}, {0, 0}, {5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.players);
    start("ZombieRun", c.players);
    engine::GameObject* z = engine::CreateObject("Zombie_2");
    auto* zombie = z->AddComponent<StealController>();
    zombie->zombieMode = true;
    zombie->GM = g_;
    runScaled(0.7);
    EXPECT_EQ(zombie->PossibleZombieTargets.size(), c.candidates);
    EXPECT_EQ(static_cast<bool>(zombie->zombieTarget), c.candidates > 0);
    EXPECT_GE(zombie->zombieForceFactor, 38.0f) << "normal: 38 to 49";
    EXPECT_LE(zombie->zombieForceFactor, 49.0f);
  }
}

TEST_F(Steal, SetUpWritesTheKeysAndCountsBySceneAndPlayerCount) {
  prefs().setFloat("joystickZombie_2_Y", 5.0f);
  start("Seed", 2);
  EXPECT_FLOAT_EQ(prefs().getFloat("joystickZombie_2_Y"), 0.0f);
  EXPECT_EQ(g_->seedCount, 0) << "no seed sources in the arena";
  struct Case {
    int players;
    int chefs;
  } cases[] = {{1, 4}, {2, 2}, {3, 3}, {4, 4}, {0, 0}, {5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.players);
    for (const char* colour : {"Blue", "Red", "Green", "Yellow"}) prefs().setInt(std::string("cookSpawnerStartInitChef") + colour, 0);
    start("Restaurant", c.players);
    runScaled(3.1);  // a started chef orders 3 s after the start and marks its wait done
    int running = 0;
    for (const char* colour : {"Blue", "Red", "Green", "Yellow"})
      running += prefs().getInt(std::string("cookSpawnerStartInitChef") + colour) == 1;
    EXPECT_EQ(running, c.chefs);
  }
}

TEST_F(Steal, ChefTextsFollowTheDeviceLanguage) {
  struct Case {
    const char* language;
    const char* hotDog;
    const char* second;
  } cases[] = {{"German", "Würstchen", "Zweite"}, {"Japanese", "HotDog", "Second"}, {"Turkish", "Sosisli", "Saniye"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    eng().app().setSystemLanguage(c.language);
    start("Restaurant", 2);
    EXPECT_EQ(player(1).hotDogText, c.hotDog);
    EXPECT_EQ(player(1).secondText, c.second);
  }
}

// ---- RugbyRun, the helicopter wreck ----

TEST_F(Steal, TheRugbyRunSceneOpensItsMatchForOneHumanWhateverTheMenuChose) {
  match("Steal", 3);
  ASSERT_TRUE(eng().scenes().loadNow("RugbyRun"));
  frames(1);
  auto* g = engine::FindComponent<game::GameController>("_Scene");
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->testMode);
  EXPECT_EQ(prefs().getString("gameType"), "RugbyRun");
  EXPECT_EQ(prefs().getInt("playerCount"), 1);
  EXPECT_EQ(g->currentGameType(), game::GameType::RugbyRun);
  EXPECT_TRUE(g->isAI) << "three bots beside the one human";
  auto* runners = engine::FindComponent<game::carRoamGiftPack>("carRoam");
  ASSERT_NE(runners, nullptr);
  for (const auto& t : runners->cars_Lane) {
    engine::Transform* guy = t ? t->transform()->Find("RugbyBot") : nullptr;
    EXPECT_TRUE(guy && guy->Find("SumoGuy")) << "every runner template carries its running player";
  }
}

TEST_F(Steal, TwoHelicoptersThatTouchBothFallApartAndComeBack) {
  start("WreckedShip", 2);
  std::array<StealController*, 2> helis{&player(1), &player(2)};
  for (StealController* p : helis) {
    engine::GameObject* model = scenes::Object("small_heli_Model", p->transform(), {0.0f, 10.0f, 0.0f});
    for (const char* rotor : {"rotor_main", "rotor_tail"}) {
      auto* box = scenes::Object(rotor, model->transform())->AddComponent<engine::BoxCollider>();
      box->isTrigger = true;
      box->setEnabled(false);
    }
  }
  hit(*helis[0], helis[1]->gameObject());
  hit(*helis[1], helis[0]->gameObject());
  hit(*helis[1], helis[0]->gameObject());  // a second touch while down breaks nothing more
  for (StealController* p : helis) {
    EXPECT_TRUE(p->isStealDead);
    EXPECT_NEAR(p->transform()->Find("small_heli_Model")->localPosition().y, 5010.0f, 1e-3f) << "lifted out of sight";
  }
  // Each crash leaves a loose copy and two loose rotors, falling and solid.
  int pieces = 0;
  for (const char* name : {"rotor_main", "rotor_tail"})
    for (engine::GameObject* o : named(name)) {
      if (o->transform()->parent()) continue;
      ++pieces;
      auto* body = o->GetComponent<engine::Rigidbody>();
      ASSERT_NE(body, nullptr);
      EXPECT_FALSE(body->isKinematic());
      auto* box = o->GetComponent<engine::BoxCollider>();
      EXPECT_TRUE(box->enabled() && !box->isTrigger);
    }
  EXPECT_EQ(pieces, 4);
  ASSERT_TRUE(runUntil([&] { return !helis[0]->isStealDead && !helis[1]->isStealDead; }, 60 * 4));
  for (StealController* p : helis)
    EXPECT_NEAR(p->transform()->Find("small_heli_Model")->localPosition().y, 10.0f, 1e-3f) << "the model is back";
  runScaled(0.5);
  for (const char* name : {"rotor_main", "rotor_tail"})
    for (engine::GameObject* o : named(name)) EXPECT_NE(o->transform()->parent(), nullptr) << "wreck gone";
}

}  // namespace
