// The steal family's controller on a small arena of the steal-arena opener, played under each game
// type: who scores at which contact, what kills and how the player comes back, the bots' plans and
// forces, the zombies' choice, the set-up by game type, the physics-step gates and the gift-pack
// points of a decided match.
#include <cmath>

#include "board/bot_controller.h"
#include "core/player_slots.h"
#include "match/collider_display_text.h"
#include "match/match_fixture.h"
#include "minigames/touch_joystick.h"
#include "minigames/traffic/lane_traffic.h"
#include "minigames/steal/steal_controller.h"
#include "minigames/steal/steal_rules.h"
#include "platform/animator.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/rigidbody.h"
#include "platform/ui_widget.h"
#include "scenes/builders.h"
#include "scenes/steal_arena_kit.h"

namespace {

using engine::Vector3;
using game::StealController;
namespace sa = scenes::steal_arena;

// The floor reaches 40 units from its middle, so a prop at 1000 on x and z touches nobody;
// contacts happen when a test calls a handler itself.
constexpr float kFar = 1000.0f;  // props the players never reach by themselves

// Runs the controller on one small arena under different game types. start() loads it, prop()
// makes the other side of a contact, and enter() and hit() call the trigger and collision handlers
// directly, so a test decides the exact order of contacts, even several within one step.
class Steal : public match_test::MatchTest {
 protected:
  // Loads the arena under the game type `type` with `players` humans.
  game::GameController& start(const std::string& type, int players, int difficulty = 1) {
    // Game type, difficulty and the bots' two factors are all written before the load, since the
    // arena is set up by them. Calling start() again in a loop gives each case a fresh arena, and
    // pointers from the case before must not be used.
    match(type, players);
    prefs().setInt("currentSelectedBots_Status", difficulty);
    prefs().setFloat("const_Bot_RandomFactor_0_5", 0.5f);
    prefs().setFloat("const_Bot_RandomFactor_1_25", 1.25f);
    engine::SceneList::add("StealFixture", -1, [] {
      sa::StealArenaOptions options;
      options.floorHalf = {40.0f, 40.0f};
      // The four starts lie in a row along x with z = 0, in slot order from Blue to Yellow.
      options.starts = {Vector3{-15.0f, 0.0f, 0.0f}, Vector3{-5.0f, 0.0f, 0.0f}, Vector3{5.0f, 0.0f, 0.0f},
                        Vector3{15.0f, 0.0f, 0.0f}};
      // Each boat stands 30 units toward +z of its player's start with the same x, so the way home
      // is straight along +z.
      options.boatsAt = {Vector3{-15.0f, 2.0f, 30.0f}, Vector3{-5.0f, 2.0f, 30.0f}, Vector3{5.0f, 2.0f, 30.0f},
                         Vector3{15.0f, 2.0f, 30.0f}};
      sa::StealArena arena = sa::OpenStealArena(options);
      // The bots' goal lies at z = -30, opposite the boats. Fetching and going home thus have
      // opposite signs, which the plan tests rely on.
      sa::SetBotGoals(arena, scenes::Object("goal", arena.root, {0.0f, 0.0f, -30.0f}));
    });
    EXPECT_TRUE(eng().scenes().loadNow("StealFixture"));
    frames(1);
    g_ = engine::FindComponent<game::GameController>("_Scene");
    EXPECT_NE(g_, nullptr);
    return *g_;
  }
  // Slots count from 1 here, while score indices count from 0: player(3) is Green, with score
  // index 2.
  StealController& player(int slot) {
    auto* p = engine::FindComponent<StealController>("Steal_" + std::to_string(slot));
    EXPECT_NE(p, nullptr) << slot;
    return *p;
  }
  // A prop far away: a trigger or a solid box named `name`.
  engine::GameObject* prop(const std::string& name, bool trigger) {
    // The block has no parent and a collider, which enter() needs; a trigger suits enter() and a
    // solid block suits hit().
    auto* o = sa::Block(name, nullptr, {kFar, 0.0f, kFar}, {1.0f, 1.0f, 1.0f}, trigger);
    return o;
  }
  void enter(StealController& p, engine::GameObject* other) {
    // The handler receives the other object's collider, so a bare object without one cannot be
    // used here; hit() needs just the object.
    p.OnTriggerEnter(*other->GetComponent<engine::Collider>());
  }
  void hit(StealController& p, engine::GameObject* other) {
    engine::Collision c;
    c.gameObject = other;
    p.OnCollisionEnter(c);
  }
  std::array<int, 4> scores() { return g_->scores(game::Family::Steal); }
  // Every live object named `name`.
  std::vector<engine::GameObject*> named(const std::string& name) {
    // Several objects can share a name, such as the rotors of two wrecks, so a lookup that returns
    // a single object would not do for counting them.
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
  // The slot given to the matcher counts from 0, so OwnBoat with slot 1 accepts Red's boat and
  // slot 0 refuses it. The index it reports counts from 0 too: "Steal_3" gives 2. Near misses such
  // as "Steal_1_", "Desk_0" and "Zombie_4" must not match.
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
    // Starting from -1 shows which partners carry no index: "car_Right" matches and leaves the
    // value as it was.
    int index = -1;
    EXPECT_EQ(MatchesPartner(c.partner, c.name, c.slot, &index), c.matches);
    if (c.matches) {
      EXPECT_EQ(index, c.index);
    }
  }
}

// ---- who scores ----

TEST_F(Steal, ContactsScoreForTheColourOfEachGamesRule) {
  // The same contact can pay different players. In Camping, Blue delivering at Yellow's boat gives
  // the point to Yellow, index 3; in WreckedShip, Red delivering at that same boat gets the point
  // itself, index 1.
  struct Case {
    const char* type;
    const char* partner;
    bool trigger;
    // Counts from 1, unlike scorer below, which is a score index from 0: slot 2 scoring for itself
    // has scorer 1.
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
    // Scores are compared as differences, so points already on the board do not matter, and all
    // four are checked so that nobody else gains from the contact.
    const auto before = scores();
    if (c.trigger) enter(p, other);
    else hit(p, other);
    const auto after = scores();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i] - before[i], i == c.scorer ? 1 : 0) << "slot index " << i;
    EXPECT_EQ(p.isStealGotMoney, c.carryingAfter);
  }
}

TEST_F(Steal, SeedAndTractorPlantsScoreOnceAndTheTractorHeedsTheEnd) {
  // Both games run with the match on and over: Seed pays 1 in either case, Tractor pays 1 and then
  // 0.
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
    // A Tractor plant has to be marked alive to be worth a point, while a seed source pays with
    // its flag left at the default; the flag has opposite meanings in the two games.
    if (std::string(c.type) == "Seed") source->AddComponent<game::seedSourceController>();
    else source->AddComponent<game::tractorSourceController>()->isThisSeedAlive = true;
    g.over(game::Family::Steal) = c.over;
    // Red touches first and Blue second with no frame between, so the source has to be used up at
    // once inside the first contact. A delayed removal alone would let both score.
    enter(player(2), source);
    enter(player(1), source);  // the same source again in the same step
    EXPECT_EQ(g.scores(game::Family::Steal)[0] + g.scores(game::Family::Steal)[1], c.points);
    EXPECT_EQ(g.scores(game::Family::Steal)[1], c.points) << "Red touched it first";
  }
}

TEST_F(Steal, GiftPackChangesHandsAndIsDroppedAtADeath) {
  game::GameController& g = start("GiftPack", 4);
  StealController& holder = player(1);
  // The arena has no pack of its own, so the test builds one: a root that is moved about and a
  // child "Pack" whose mesh is shown or hidden.
  engine::GameObject* pack = scenes::Object("GiftPack", nullptr, {kFar, 0.0f, kFar});
  auto* mesh = scenes::Object("Pack", pack->transform())->AddComponent<engine::MeshRenderer>();
  // The pack and the name of its carrier live on player 1 for all players, so these fields are
  // read from there even when Green carries it.
  holder.mainGiftPack = pack;
  engine::GameObject* bag = prop("Bag", true);
  // Red takes the bag and Green takes it from Red right after. Both earn a point for the touch,
  // but just Green still carries at the end.
  enter(player(2), bag);
  enter(player(3), bag);
  EXPECT_EQ(g.scores(game::Family::Steal)[1], 1);
  EXPECT_EQ(g.scores(game::Family::Steal)[2], 1);
  EXPECT_FALSE(player(2).isStealGotMoney);
  EXPECT_TRUE(player(3).isStealGotMoney);
  EXPECT_EQ(holder.mainGiftPackSticky, "Green");
  EXPECT_FALSE(mesh->enabled());
  frames(1);
  // Green's place is noted before the kill, so the dropped pack can be compared with where Green
  // died.
  const Vector3 at = player(3).transform()->position();
  EXPECT_NEAR(pack->transform()->position().y, 4.4079f, 1e-4f) << "the pack rides on its carrier";
  // A death while carrying clears the carrier's name, shows the mesh again and leaves the pack
  // where the carrier stood.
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
  // Just past the first 3 s mark, so exactly one point has been paid for holding the pack.
  runScaled(3.05);
  EXPECT_EQ(g.scores(game::Family::Steal)[0], 1) << "one point at the first 3-s mark";
  g.over(game::Family::Steal) = true;
  // By now 3.05 + 6.1 = 9.15 s have passed, which covers the marks at 6 and 9 s; the score must
  // still be 1.
  runScaled(6.1);
  EXPECT_EQ(g.scores(game::Family::Steal)[0], 1);
}

// ---- death and respawn ----

TEST_F(Steal, KillsAndRespawnsFollowEachGamesRow) {
  // The rows differ in what kills and in how a player returns. In Steal "car_Left" kills and
  // "car_Body" does not; Street sends the player back to its start, while Steal and GiftPack bring
  // it back where it died; RugbyRun keeps the old model.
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
    // The player is moved about 7 units from its start, far more than the 0.3 tolerance, so that
    // returning to the start and returning to the place of death cannot be confused.
    p.transform()->setPosition(startAt + Vector3{6.0f, 0.0f, -4.0f});
    // The body is moved along with the transform, so that both agree on the place before the kill.
    p.m_Rigidbody->setPosition(p.transform()->position());
    const Vector3 deathAt = p.transform()->position();
    // This pointer is compared later and never followed, because the model may have been destroyed
    // and built anew by then.
    engine::GameObject* model = p.lastCreatedDummySumo.get();
    const std::size_t lostBefore = plays("coinSpending");
    enter(p, prop(c.killer, c.trigger));
    enter(p, prop(c.killer, c.trigger));  // a second killer in the same step kills no second time
    EXPECT_EQ(p.isStealDead, c.dies);
    if (!c.dies) continue;
    EXPECT_FALSE(p.sumoActive);
    EXPECT_FALSE(p.isStealGotMoney) << "the load is lost";
    // Two killers touched the player, yet the sound of the lost load played once, so the second
    // contact was ignored.
    EXPECT_EQ(plays("coinSpending") - lostBefore, 1u);
    // At 2.9 s the player must still be dead; the wait that follows then leaves a short span in
    // which the return at 3 s must fall.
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
  // The run goes beyond the 3 s after which a killed player returns, so a respawn started by
  // mistake would show.
  runScaled(3.5);
  EXPECT_FALSE(p.sumoActive) << "no respawn";
}

TEST_F(Steal, AZombieCatchIsFinalAndTheZombieChoosesAnew) {
  start("ZombieRun", 2);
  // The zombie is built by hand: the same controller class with zombieMode on and the game
  // controller assigned before its first frame. Its name matters too, since the caught player
  // recognises a zombie by it.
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
  // Two players take part and Red is caught, so Blue is the one target that remains.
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
    // The bots take up their force some time after the start, so the check waits before reading
    // it.
    runScaled(2.5);
    for (int slot = 2; slot <= 4; ++slot) EXPECT_FLOAT_EQ(player(slot).soccerPlayerForceFactor, c.force) << slot;
  }
}

TEST_F(Steal, BotsFetchThenHeadHomeAndStandWhenTheMatchIsOver) {
  game::GameController& g = start("Steal", 1, 2);
  ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
  runScaled(2.5);
  StealController& bot = player(3);
  // The array holds the bots alone, so slot 3 has index 1. Its y stands for world z: from x = 5 to
  // the goal at x = 0, z = -30 the direction is about (-0.16, -0.99).
  EXPECT_LT(bot.lastDirectionsFor_AI_Player_[1].y, -0.9f) << "toward the goal at -z";
  // The load is handed over directly instead of being fetched; 3 s then leave time for the bot to
  // plan again and turn round.
  bot.isStealGotMoney = true;
  runScaled(3.0);
  EXPECT_GT(bot.lastDirectionsFor_AI_Player_[1].y, 0.9f) << "toward its boat at +z";
  g.over(game::Family::Steal) = true;
  frames(3);
  EXPECT_FLOAT_EQ(bot.a->GetFloat("Speed_f"), 0.0f);
}

TEST_F(Steal, OnlyTwoToFourHumansWalkBeforeTheStart) {
  for (int players : {1, 2}) {
    SCOPED_TRACE(players);
    game::GameController& g = start("Steal", players);
    // A precondition: the 30 frames below must fall before the start, or the lone human would be
    // allowed to walk as well.
    ASSERT_FALSE(g.GAMESTARTED_);
    StealController& p = player(1);
    const Vector3 before = p.transform()->position();
    // The keys are written again before each frame, so the stick stays held however the keys are
    // treated during the frame.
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
  // One human gives four candidates, because bots fill the other places; two or three humans play
  // without bots. Counts of 0 and 5 lie outside the range and leave the zombie without candidates
  // and without a target.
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
    // The zombie chooses a little after its creation and not in its first frame, so some time has
    // to pass before its list and target are read.
    runScaled(0.7);
    EXPECT_EQ(zombie->PossibleZombieTargets.size(), c.candidates);
    EXPECT_EQ(static_cast<bool>(zombie->zombieTarget), c.candidates > 0);
    // The bounds belong to difficulty 1, which start() uses by default. The force is drawn from a
    // range, so the test checks limits and not one value.
    EXPECT_GE(zombie->zombieForceFactor, 38.0f) << "normal: 38 to 49";
    EXPECT_LE(zombie->zombieForceFactor, 49.0f);
  }
}

TEST_F(Steal, SetUpWritesTheKeysAndCountsBySceneAndPlayerCount) {
  // A value that set-up would not leave behind: reading 0 after the load shows that the key was
  // really written and not just missing.
  prefs().setFloat("joystickZombie_2_Y", 5.0f);
  start("Seed", 2);
  EXPECT_FLOAT_EQ(prefs().getFloat("joystickZombie_2_Y"), 0.0f);
  EXPECT_EQ(g_->seedCount, 0) << "no seed sources in the arena";
  // As with the zombies' targets, one human means four chefs because of the bots, and a count
  // outside 1 to 4 starts none.
  struct Case {
    int players;
    int chefs;
  } cases[] = {{1, 4}, {2, 2}, {3, 3}, {4, 4}, {0, 0}, {5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.players);
    // The preferences outlive a scene load, so marks left by the case before would be counted
    // again unless they are cleared first.
    for (const char* colour : {"Blue", "Red", "Green", "Yellow"}) prefs().setInt(std::string("cookSpawnerStartInitChef") + colour, 0);
    start("Restaurant", c.players);
    runScaled(3.1);  // a started chef orders 3 s after the start and marks its wait done
    int running = 0;
    for (const char* colour : {"Blue", "Red", "Green", "Yellow"})
      running += prefs().getInt(std::string("cookSpawnerStartInitChef") + colour) == 1;
    EXPECT_EQ(running, c.chefs);
  }
}

// German and Turkish have texts of their own; Japanese stands for a language without any and gets
// the English words.
TEST_F(Steal, ChefTextsFollowTheDeviceLanguage) {
  struct Case {
    const char* language;
    const char* hotDog;
    const char* second;
  } cases[] = {{"German", "Würstchen", "Zweite"}, {"Japanese", "HotDog", "Second"}, {"Turkish", "Sosisli", "Saniye"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // The language is set before the load because the texts are chosen while the scene is set up.
    eng().app().setSystemLanguage(c.language);
    start("Restaurant", 2);
    EXPECT_EQ(player(1).hotDogText, c.hotDog);
    EXPECT_EQ(player(1).secondText, c.second);
  }
}

// ---- the scenes with fewer players ----

TEST_F(Steal, EveryStealSceneSetsUpTwoOrThreePlayersWithNothingMissing) {
  for (const char* game : {"Steal", "Street", "GiftPack", "Camping", "PopABalloon", "WreckedShip", "Seed", "Tractor",
                           "Restaurant", "ZombieRun"}) {
    for (int players : {2, 3}) {
      SCOPED_TRACE(std::string(game) + " with " + std::to_string(players));
      match(game, players);
      ASSERT_TRUE(eng().scenes().loadNow(game));
      frames(1);
      // Other errors are allowed here; the test looks for the ones that report a failed set-up and
      // prints their text.
      for (const auto& l : log().lines())
        EXPECT_FALSE(l.level == engine::Log::Level::Error && l.text.find("set-up of") != std::string::npos) << l.text;
      for (int slot = 1; slot <= 4; ++slot) {
        engine::GameObject* o = engine::Find("Steal_" + std::to_string(slot));
        // Slots up to the player count must exist and the others must be gone: with two players,
        // "Steal_3" and "Steal_4" may not be found.
        EXPECT_EQ(o != nullptr, slot <= players) << slot;
      }
      // Emptied after each scene, so an error is reported under the game and player count that
      // caused it.
      log().clear();
    }
  }
}

// ---- RugbyRun, the helicopter wreck ----

TEST_F(Steal, TheRugbyRunSceneOpensItsMatchForOneHumanWhateverTheMenuChose) {
  // The settings deliberately name another game and three players, so the values checked below can
  // only come from the scene itself.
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
    // A missing template gives a null here and then fails the check, so an empty place in the list
    // is not passed over.
    engine::Transform* guy = t ? t->transform()->Find("RugbyBot") : nullptr;
    EXPECT_TRUE(guy && guy->Find("SumoGuy")) << "every runner template carries its running player";
  }
}

TEST_F(Steal, TwoHelicoptersThatTouchBothFallApartAndComeBack) {
  start("WreckedShip", 2);
  std::array<StealController*, 2> helis{&player(1), &player(2)};
  for (StealController* p : helis) {
    // The small arena has no helicopters, so each player gets a model at height 10 with two
    // rotors. Their colliders start disabled and as triggers, which lets the test see that a loose
    // rotor has been made solid.
    engine::GameObject* model = scenes::Object("small_heli_Model", p->transform(), {0.0f, 10.0f, 0.0f});
    for (const char* rotor : {"rotor_main", "rotor_tail"}) {
      auto* box = scenes::Object(rotor, model->transform())->AddComponent<engine::BoxCollider>();
      box->isTrigger = true;
      box->setEnabled(false);
    }
  }
  // Physics would report a touch to both sides, so each helicopter receives its own call. The
  // repeated call meets one that is already down and must not create more pieces.
  hit(*helis[0], helis[1]->gameObject());
  hit(*helis[1], helis[0]->gameObject());
  hit(*helis[1], helis[0]->gameObject());  // a second touch while down breaks nothing more
  for (StealController* p : helis) {
    EXPECT_TRUE(p->isStealDead);
    // 10 + 5000: the model is not destroyed but moved far up, which is why it can simply be
    // lowered again at the return.
    EXPECT_NEAR(p->transform()->Find("small_heli_Model")->localPosition().y, 5010.0f, 1e-3f) << "lifted out of sight";
  }
  // Each crash leaves a loose copy and two loose rotors, falling and solid.
  int pieces = 0;
  for (const char* name : {"rotor_main", "rotor_tail"})
    for (engine::GameObject* o : named(name)) {
      // A rotor with a parent still belongs to a helicopter or a copied model; a loose one has
      // none. This separates the wreck from the machines that share its names.
      if (o->transform()->parent()) continue;
      ++pieces;
      auto* body = o->GetComponent<engine::Rigidbody>();
      ASSERT_NE(body, nullptr);
      EXPECT_FALSE(body->isKinematic());
      auto* box = o->GetComponent<engine::BoxCollider>();
      EXPECT_TRUE(box->enabled() && !box->isTrigger);
    }
  // Two crashes with two loose rotors each. The third call to hit() would have raised this to 6.
  EXPECT_EQ(pieces, 4);
  ASSERT_TRUE(runUntil([&] { return !helis[0]->isStealDead && !helis[1]->isStealDead; }, 60 * 4));
  for (StealController* p : helis)
    EXPECT_NEAR(p->transform()->Find("small_heli_Model")->localPosition().y, 10.0f, 1e-3f) << "the model is back";
  runScaled(0.5);
  // The helicopters' own rotors may still be found by name, but all of them must have a parent
  // again, so no loose piece is left.
  for (const char* name : {"rotor_main", "rotor_tail"})
    for (engine::GameObject* o : named(name)) EXPECT_NE(o->transform()->parent(), nullptr) << "wreck gone";
}

// The scene's own helicopters: the wreck's three pieces pass through one another (they start
// inside one another) but land on the deck, and each goes to sleep once it lies still, well before
// it is removed.
TEST_F(Steal, AWrecksPiecesPassThroughOneAnotherLandAndSleep) {
  // This test needs the real scene, because its deck, its layers and the weight of its models
  // decide how the pieces fall.
  match("WreckedShip", 2);
  ASSERT_TRUE(eng().scenes().loadNow("WreckedShip"));
  frames(1);
  StealController& blue = player(1);
  StealController& red = player(2);
  hit(blue, red.gameObject());
  hit(red, blue.gameObject());
  std::vector<engine::GameObject*> pieces;
  for (const char* name : {"small_heli_Model(Clone)", "rotor_main", "rotor_tail"})
    for (engine::GameObject* o : named(name))
      if (!o->transform()->parent()) pieces.push_back(o);
  // Each crash gives a copied model, a main rotor and a tail rotor, so 2 * 3 = 6 pieces lie free
  // at this point.
  ASSERT_EQ(pieces.size(), 6u) << "two crashes, three pieces each";
  for (engine::GameObject* o : pieces) {
    SCOPED_TRACE(o->name());
    // The pieces share a layer that ignores itself, so they do not push each other apart from
    // their overlapping start, while the ground and the players still collide with them.
    EXPECT_TRUE(engine::GetIgnoreLayerCollision(o->layer(), o->layer()));
    EXPECT_FALSE(engine::GetIgnoreLayerCollision(o->layer(), engine::Find("ground")->layer())) << "the deck holds it";
    EXPECT_FALSE(engine::GetIgnoreLayerCollision(o->layer(), blue.gameObject()->layer())) << "it meets the players";
  }
  // Long enough to fall and settle, yet before the pieces are removed; a longer wait would leave
  // the pointers collected above without objects.
  runScaled(2.5);
  for (engine::GameObject* o : pieces) {
    SCOPED_TRACE(o->name());
    auto* body = o->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsSleeping()) << "at rest at y " << o->transform()->position().y;
    EXPECT_GT(o->transform()->position().y, -0.5f) << "on the deck, not through it";
  }
}

// ---- the bots' plans of the search games and Restaurant ----

TEST_F(Steal, SearchingBotsHeadForTheFirstFittingPieceOrTheirDeliveryPoint) {
  // Piece A lies toward -z of the bot, piece B toward +x; its own delivery point lies toward +z.
  enum class Goes { A, B, Home, Nowhere };
  // The three states a piece can have in a case. They are translated into each game's own
  // component and flag further down.
  enum Piece { kFree, kTaken, kNone };
  struct Case {
    const char* type;
    Piece a, b;     // what each piece is: free (grabbable, unplanted, standing), taken, or absent
    bool carrying;
    Goes goes;
  } cases[] = {
      {"Camping", kTaken, kFree, false, Goes::B},       {"Camping", kFree, kFree, false, Goes::A},
      {"Camping", kFree, kFree, true, Goes::Home},      {"PopABalloon", kTaken, kFree, false, Goes::B},
      {"Seed", kTaken, kFree, false, Goes::B},          {"Seed", kFree, kTaken, false, Goes::A},
      {"Tractor", kTaken, kFree, false, Goes::B},       {"Tractor", kTaken, kTaken, false, Goes::Nowhere},
      {"Tractor", kNone, kNone, false, Goes::Nowhere},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.a) + std::to_string(c.b) + (c.carrying ? " carrying" : ""));
    game::GameController& g = start(c.type, 1, 2);
    StealController& holder = player(1);
    StealController& bot = player(3);
    const Vector3 at = bot.transform()->position();
    const std::string type = c.type;
    // The lists of pieces belong to player 1 and serve all bots, so the test fills them there
    // while it watches bot 3. Camping and PopABalloon share the same list.
    StealController::ObjectList& list =
        type == "Seed" ? holder.Seeds_ : (type == "Tractor" ? holder.Tractors_ : holder.Woods_);
    StealController::ObjectList mine;
    const Piece pieces[2] = {c.a, c.b};
    // Both pieces lie 30 units away but at a right angle to each other, so the direction alone
    // tells which one was chosen.
    const Vector3 places[2] = {at + Vector3{0.0f, 0.0f, -30.0f}, at + Vector3{30.0f, 0.0f, 0.0f}};
    std::array<engine::GameObject*, 2> made{};
    for (int k = 0; k < 2; ++k) {
      if (pieces[k] == kNone) continue;
      engine::GameObject* o = scenes::Object("piece_" + std::to_string(k), nullptr, places[k]);
      const bool taken = pieces[k] == kTaken;
      // The flag has opposite meanings: a taken seed has isThisSeedAlive true, a taken Tractor
      // plant has it false.
      if (type == "Seed") o->AddComponent<game::seedSourceController>()->isThisSeedAlive = taken;
      else if (type == "Tractor") o->AddComponent<game::tractorSourceController>()->isThisSeedAlive = !taken;
      else o->AddComponent<game::woodenController>()->isThisWoodenGrabbed = taken;
      made[static_cast<std::size_t>(k)] = o;
      mine.emplace_back(o);
    }
    // A search takes the first fitting piece and not the nearest, so the order counts: A stands
    // before B, and both stand before the scene's own pieces.
    list.insert(list.begin(), mine.begin(), mine.end());  // ahead of anything the spawner adds
    bot.isStealGotMoney = c.carrying;
    ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
    // The bot may have moved while the match was starting, so it is put back to the point from
    // which the two places were measured.
    bot.transform()->setPosition(at);
    bot.m_Rigidbody->setPosition(at);
    runScaled(3.0);
    const engine::Vector2 d = bot.lastDirectionsFor_AI_Player_[1];
    switch (c.goes) {
      case Goes::A:
        EXPECT_LT(d.y, -0.9f);
        EXPECT_EQ(bot.thisPlayer_TargetWood.get(), made[0]);
        break;
      case Goes::B:
        EXPECT_GT(d.x, 0.9f);
        EXPECT_EQ(bot.thisPlayer_TargetWood.get(), made[1]);
        break;
      // The boat stands straight toward +z of the bot's start. Both pieces are free in this case,
      // so carrying has to come before searching.
      case Goes::Home: EXPECT_GT(d.y, 0.9f); break;
      case Goes::Nowhere:
        EXPECT_FLOAT_EQ(d.x, 0.0f);
        EXPECT_FLOAT_EQ(d.y, 0.0f);
        EXPECT_EQ(bot.thisPlayer_TargetWood.get(), nullptr) << "a search that finds nothing keeps the old target";
        break;
    }
  }
}

TEST_F(Steal, RestaurantBotsFetchTheirChefsMealThenHeadHome) {
  // Meals 0, 1 and 2 are fetched at Desk_1, Desk_2 and Desk_3, which lie toward -z, +x and -x of
  // the bot. A bot that carries heads for +z whatever was ordered.
  struct Case {
    int meal;       // what the Green chef orders
    bool carrying;
    float x, z;     // the direction's sign the bot must take
  } cases[] = {{0, false, 0.0f, -1.0f}, {1, false, 1.0f, 0.0f}, {2, false, -1.0f, 0.0f}, {1, true, 0.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.meal) + (c.carrying ? " carrying" : ""));
    game::GameController& g = start("Restaurant", 1, 2);
    StealController& bot = player(3);
    const Vector3 at = bot.transform()->position();
    bot.Desk_1 = scenes::Object("desk1", nullptr, at + Vector3{0.0f, 0.0f, -30.0f});
    bot.Desk_2 = scenes::Object("desk2", nullptr, at + Vector3{30.0f, 0.0f, 0.0f});
    bot.Desk_3 = scenes::Object("desk3", nullptr, at + Vector3{-30.0f, 0.0f, 0.0f});
    ASSERT_TRUE(runUntil([&] { return g.GAMESTARTED_; }, 60 * 10));
    bot.StopCoroutine("startCooking_ChefGreen");  // the order stays as the case sets it
    // The order is written after the start and after the chef's coroutine has stopped, so no new
    // random order can replace it during the 3 s.
    bot.chefGreenMealType = c.meal;
    bot.isStealGotMoney = c.carrying;
    bot.transform()->setPosition(at);
    bot.m_Rigidbody->setPosition(at);
    runScaled(3.0);
    const engine::Vector2 d = bot.lastDirectionsFor_AI_Player_[1];
    EXPECT_NEAR(d.x, c.x, 0.15f);
    EXPECT_NEAR(d.y, c.z, 0.15f);
    EXPECT_FLOAT_EQ(bot.soccerPlayerForceFactor, 70.0f) << "Restaurant's hard force";
  }
}

// ---- the chefs of Restaurant ----

TEST_F(Steal, ChefsJudgeTheMealAtTheOwnTriggerAndPenaliseATimeOut) {
  enum class Act { RightMeal, WrongMeal, Nothing };
  // Each case ends with one change of the score: the right meal gives 1, a wrong meal and a chef
  // left waiting both cost 1.
  struct Case {
    Act act;
    int points;        // Blue's score afterwards
    const char* text;  // the chef's last word ("" none checked)
  } cases[] = {{Act::RightMeal, 1, "Good !"}, {Act::WrongMeal, -1, "Bad !"}, {Act::Nothing, -1, "Bad !"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    match("Restaurant", 2);
    ASSERT_TRUE(eng().scenes().loadNow("Restaurant"));
    frames(1);
    g_ = engine::FindComponent<game::GameController>("_Scene");
    ASSERT_NE(g_, nullptr);
    StealController& blue = player(1);
    runScaled(3.2);  // the first order comes 3 s after the start
    auto* words = blue.thisChefHudObj->GetComponent<game::ColliderDisplayText>();
    ASSERT_TRUE(words && words->mText);
    // The lines are not assumed to be in order of age, so the one with the latest time is searched
    // for; with no line the result is an empty text.
    auto last = [&] {  // the line added last
      const engine::FloatingText::Line* newest = nullptr;
      for (const auto* l : words->mText->stacked())
        if (!newest || l->added > newest->added) newest = l;
      return newest ? newest->text : std::string();
    };
    const std::string meals[3] = {blue.hotDogText, blue.hamburgerText, blue.pizzaText};
    // The order is used as an index into the three names below, so its range is asserted first.
    ASSERT_GE(blue.chefBlueMealType, 0);
    ASSERT_LE(blue.chefBlueMealType, 2);
    EXPECT_EQ(last().rfind(meals[blue.chefBlueMealType] + blue.pleaseText + " -> ", 0), 0u) << last();
    if (c.act == Act::Nothing) {
      // 12 * 1.4 + 1 = 17.8 s is the longest wait, so at 18.4 s the chef has given up whatever
      // patience was drawn.
      runScaled(18.4);  // the longest patience, 12 ticks of 1.4 s and 1 s more
    } else {
      blue.isStealGotMoney = true;
      // The next meal, counted round, is always a valid but different one: an order of 2 gives (2
      // + 1) % 3 = 0.
      blue.thisPlayerCurrentMealType = c.act == Act::RightMeal ? blue.chefBlueMealType : (blue.chefBlueMealType + 1) % 3;
      // The wrong trigger comes first, to show that it neither scores nor takes the meal;
      // otherwise the own trigger would have nothing left to judge.
      enter(blue, engine::Find("boatTrigger_Red"));  // another colour's trigger does nothing
      EXPECT_EQ(g_->scores(game::Family::Steal)[0], 0);
      enter(blue, engine::Find("boatTrigger_Blue"));
      EXPECT_EQ(blue.thisPlayerCurrentMealType, game::steal::kNoMeal);
    }
    EXPECT_EQ(g_->scores(game::Family::Steal)[0], c.points);
    EXPECT_FALSE(blue.isStealGotMoney);
    EXPECT_EQ(last(), c.text);
  }
}

TEST_F(Steal, ACounterCoolsThreeSecondsAfterItsMealIsTaken) {
  match("Restaurant", 2);
  ASSERT_TRUE(eng().scenes().loadNow("Restaurant"));
  frames(1);
  StealController& holder = player(1);
  StealController& red = player(2);
  hit(red, engine::Find("Desk_2"));
  // Desk_2 hands out meal 1, the burger. Whether it is ready is kept on player 1 for everybody, so
  // Red's pick-up also blocks Blue.
  EXPECT_TRUE(red.isStealGotMoney);
  EXPECT_EQ(red.thisPlayerCurrentMealType, 1);
  EXPECT_FALSE(holder.burgerAvailability);
  hit(holder, engine::Find("Desk_2"));
  EXPECT_FALSE(holder.isStealGotMoney) << "nothing ready while it cools";
  // Checked on both sides of the limit: at 2.9 s the counter is still empty, and at 3.1 s the
  // burger is back and visible.
  runScaled(2.9);
  EXPECT_FALSE(holder.burgerAvailability);
  runScaled(0.2);
  EXPECT_TRUE(holder.burgerAvailability);
  EXPECT_TRUE(holder.Big_Burger->activeSelf());
}

// ---- humans, the online switch ----

TEST_F(Steal, EachHumansPointerOnItsJoystickWalksItsOwnPlayer) {
  // Each human pushes its stick its own way: Blue right, Red left, Green up, Yellow down (toward
  // +x, -x, +z, -z).
  const engine::Vector2 pushes[4] = {{120.0f, 0.0f}, {-120.0f, 0.0f}, {0.0f, 120.0f}, {0.0f, -120.0f}};
  for (int humans : {2, 3, 4}) {
    SCOPED_TRACE(humans);
    start("Steal", humans);
    std::array<Vector3, 4> before{};
    // All sticks are pressed and pushed before a frame runs, so the players walk at the same time
    // and a mix-up of fingers would show.
    for (int slot = 1; slot <= humans; ++slot) {
      StealController& p = player(slot);
      before[static_cast<std::size_t>(slot - 1)] = p.transform()->position();
      auto* j = p.Joystick->GetComponent<game::TouchJoystick>();
      ASSERT_NE(j, nullptr);
      auto screen = [j](engine::Vector2 local) {
        return engine::UiRect::WorldToScreenPoint(*j, j->transform()->TransformPoint({local.x, local.y, 0.0f}));
      };
      // Gives each touch a number of its own, also across the cases: 21 and 22 with two humans, 31
      // to 33 with three.
      const int finger = 10 * humans + slot;
      eng().input().queuePointer(0, finger, screen({0.0f, 0.0f}));
      eng().input().queuePointer(1, finger, screen(pushes[slot - 1]));
    }
    frames(40);
    for (int slot = 1; slot <= humans; ++slot) {
      SCOPED_TRACE(slot);
      const Vector3 moved = player(slot).transform()->position() - before[static_cast<std::size_t>(slot - 1)];
      // The push becomes a direction of length 1, with the stick's y standing for world z.
      const engine::Vector2 want = pushes[slot - 1] * (1.0f / 120.0f);
      // The first check measures the distance walked along the push, the next one the distance to
      // the side. Red wants (-1, 0), so a move of -2 along x gives 2 and 0.
      EXPECT_GT(moved.x * want.x + moved.z * want.y, 0.5f) << "its own way";
      EXPECT_NEAR(moved.x * want.y - moved.z * want.x, 0.0f, 0.2f) << "and no other";
    }
  }
}

// Two humans play Street with their fingers: both hold their sticks toward the bus across the
// traffic; whoever boards first wins the match.
TEST_F(Steal, TwoHumansWalkingTheirSticksAcrossTheStreetDecideTheMatch) {
  match("Street", 2);
  prefs().setFloat("const_Bot_RandomFactor_0_5", 0.5f);
  prefs().setFloat("const_Bot_RandomFactor_1_25", 1.25f);
  ASSERT_TRUE(eng().scenes().loadNow("Street"));
  frames(1);
  auto* g = engine::FindComponent<game::GameController>("_Scene");
  ASSERT_NE(g, nullptr);
  for (int slot = 1; slot <= 2; ++slot) {
    auto* j = player(slot).Joystick->GetComponent<game::TouchJoystick>();
    auto screen = [j](float x) {
      return engine::UiRect::WorldToScreenPoint(*j, j->transform()->TransformPoint({x, 0.0f, 0.0f}));
    };
    // The fingers are never lifted, so both sticks stay pushed toward +x until the match ends,
    // even through a death and a return.
    eng().input().queuePointer(0, 40 + slot, screen(0.0f));
    eng().input().queuePointer(1, 40 + slot, screen(120.0f));
  }
  ASSERT_TRUE(runUntil([&] { return g->matchEnded(); }, 60 * 100)) << errors();
  EXPECT_TRUE(g->matchResult() == "Blue" || g->matchResult() == "Red") << g->matchResult();
  // The sum over both players is 1, so the match was decided by a single boarding.
  EXPECT_EQ(g->scores(game::Family::Steal)[0] + g->scores(game::Family::Steal)[1], 1) << "the first to board ends it";
}

// The lane traffic of the real maps kills: an idle Blue stood on the first lane, inside the walls,
// is run over by the lane's first clone, in each of the three maps with traffic.
TEST_F(Steal, ALaneCloneRunsOverAPlayerStandingInItsLane) {
  for (const char* game : {"Street", "GiftPack", "RugbyRun"}) {
    SCOPED_TRACE(game);
    match(game, 1);
    prefs().setInt("currentSelectedBots_Status", 1);
    prefs().setFloat("const_Bot_RandomFactor_0_5", 0.5f);
    prefs().setFloat("const_Bot_RandomFactor_1_25", 1.25f);
    ASSERT_TRUE(eng().scenes().loadNow(game));
    frames(1);
    auto* g = engine::FindComponent<game::GameController>("_Scene");
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(runUntil([&] { return g->GAMESTARTED_; }, 60 * 10));
    engine::GameObject* spawn = engine::Find("carSpawnPoint_1");
    ASSERT_NE(spawn, nullptr);
    StealController& blue = player(1);
    const Vector3 lane = spawn->transform()->position();
    // Blue takes the x of the first spawn point and z = 0, which is on the lane's path but away
    // from the place where the vehicles appear.
    blue.transform()->setPosition({lane.x, 0.0f, 0.0f});
    EXPECT_TRUE(runUntil([&] { return blue.isStealDead; }, 60 * 20)) << "no clone ran Blue over";
    // What killed Blue is a clone on its spot (the lanes' vehicles are at most 16 long).
    float nearest = 1e9f;
    for (engine::GameObject* c : named("car_Body"))
      if (c->activeInHierarchy())
        nearest = std::min(nearest, Vector3::Distance(c->transform()->position(), {lane.x, 0.0f, 0.0f}));
    // Half of the longest vehicle is 8, so a middle within 10 of the spot fits a vehicle that
    // reached Blue.
    EXPECT_LT(nearest, 10.0f);
  }
}

TEST_F(Steal, TheOnlineSwitchLeavesEveryControllerInert) {
  game::GameController& g = start("Steal", 2);
  StealController& p = player(1);
  StealController& q = player(2);
  // The switch is set after the load, so the controllers have to look at it while they run and not
  // just during set-up.
  prefs().setInt("isMultiplayer_", 1);
  const Vector3 at = p.transform()->position();
  for (int i = 0; i < 20; ++i) {
    prefs().setFloat("joystickBlue_X", 1.0f);
    prefs().setInt("joystickBlue_isPressed", 1);
    frames(1);
  }
  EXPECT_NEAR(p.transform()->position().x, at.x, 0.01f) << "the physics step does nothing";
  hit(p, prop("Bag", false));
  EXPECT_FALSE(p.isStealGotMoney) << "no pick-up";
  // Red is given a load and touches its own boat and then a killer. Without the switch the first
  // would score and the second would kill.
  q.isStealGotMoney = true;
  enter(q, prop("boatTrigger_Red", true));
  enter(q, prop("car_Left", true));
  EXPECT_EQ(g.scores(game::Family::Steal)[1], 0) << "no delivery";
  EXPECT_FALSE(q.isStealDead) << "no kill";
  p.DestroyTank();
  EXPECT_TRUE(p.sumoActive) << "no death";
  const std::size_t clicks = plays("gameClick2");
  p.moveTank();
  EXPECT_TRUE(p.rotateAvailable) << "no press";
  EXPECT_EQ(plays("gameClick2"), clicks);
  // The one action that still works: the press above is ignored, but the release brings a moving
  // body to rest.
  p.m_Rigidbody->setVelocity({3.0f, 0.0f, 0.0f});
  p.stopTank();
  EXPECT_FLOAT_EQ(p.m_Rigidbody->velocity().x, 0.0f) << "the release still stops the body";
  // The switch is put back, since preferences outlive the scene.
  prefs().setInt("isMultiplayer_", 0);
}

// ---- the board pawn, on a fixture of the board ----

TEST_F(Steal, ABotPawnWalksAfterItsFollowerAndNothingElseSteersIt) {
  // Slots 2 to 4 each have a follower; Blue has none. A distance of zero gives no direction and so
  // no force, and the animator is then set to 0, whereas a pawn that is not steered keeps its -1.
  struct Case {
    int slot;
    bool dead;
    Vector3 followerBy;  // the follower's place from the pawn
    bool steered;
    float speed;         // "Speed_f" afterwards
  } cases[] = {
      {2, false, {20.0f, 0.0f, 0.0f}, true, 0.6f},  {4, false, {0.0f, 0.0f, -20.0f}, true, 0.6f},
      {3, false, {0.0f, 0.0f, 0.0f}, false, 0.0f},  // on the pawn: a zero direction, no force
      {2, true, {20.0f, 0.0f, 0.0f}, false, -1.0f},  // a pawn marked out is not steered
      {1, false, {20.0f, 0.0f, 0.0f}, false, -1.0f},  // Blue has no follower: not steered at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    start("PartyAdventure", 4);
    auto* board = engine::CreateObject("BotController")->AddComponent<game::BotController>();
    StealController& pawn = player(c.slot);
    pawn.a = pawn.gameObject()->AddComponent<engine::Animator>();  // the board scene's own animator
    const Vector3 at = pawn.transform()->position();
    // All followers are placed at the same offset, so the test does not depend on which one
    // belongs to the slot.
    for (auto& follower : board->followers)
      follower = scenes::Object("follower", nullptr, at + c.followerBy)->AddComponent<game::WaypointFollower>();
    pawn.advPlayerBotController = board;
    pawn.botMode = true;
    pawn.isStealDead = c.dead;
    // Blue's stick is held: a pawn in bot mode does not read it either.
    prefs().setFloat("joystickBlue_X", 1.0f);
    prefs().setInt("joystickBlue_isPressed", 1);
    // A value that steering never writes: if it is still -1 after the frames, the pawn's animation
    // was not touched at all.
    pawn.a->SetFloat("Speed_f", -1.0f);
    frames(30);
    const Vector3 moved = pawn.transform()->position() - at;
    if (c.steered) {
      EXPECT_GT(moved.x * c.followerBy.x + moved.z * c.followerBy.z, 0.0f) << "toward the follower";
      // Bots' directions start at slot 2, so slot 4 reads index 2.
      const engine::Vector2 d = pawn.lastDirectionsFor_AI_Player_[static_cast<std::size_t>(c.slot - 2)];
      // Dividing by the distance of 20 gives the unit direction: an offset of -20 along z becomes
      // (0, -1).
      EXPECT_NEAR(d.x, c.followerBy.x / 20.0f, 0.05f);
      EXPECT_NEAR(d.y, c.followerBy.z / 20.0f, 0.05f);
    } else {
      EXPECT_NEAR(moved.x, 0.0f, 0.01f);
      EXPECT_NEAR(moved.z, 0.0f, 0.01f);
    }
    EXPECT_FLOAT_EQ(pawn.a->GetFloat("Speed_f"), c.speed);
    prefs().setInt("joystickBlue_isPressed", 0);
  }
}

TEST_F(Steal, APawnsJoystickSwitchesOffAndOnWithItsImages) {
  start("PartyAdventure", 4);
  for (int slot : {1, 3}) {
    SCOPED_TRACE(slot);
    StealController& pawn = player(slot);
    engine::GameObject* stick = pawn.Joystick.get();
    // Collects the stick's own image and its two children, since switching off has to reach all
    // three.
    auto images = [&] {
      std::vector<engine::Widget*> all{stick->GetComponent<engine::Widget>()};
      for (const char* child : {"Visual", "Handle"}) all.push_back(stick->transform()->Find(child)->gameObject()->GetComponent<engine::Widget>());
      return all;
    };
    pawn.disableThisJoystick();
    EXPECT_FALSE(stick->GetComponent<game::TouchJoystick>()->interactable);
    for (engine::Widget* w : images()) EXPECT_FALSE(w->enabled());
    pawn.enableThisJoystick();
    EXPECT_TRUE(stick->GetComponent<game::TouchJoystick>()->interactable);
    for (engine::Widget* w : images()) EXPECT_TRUE(w->enabled());
  }
}

TEST_F(Steal, APawnOnAKillTileShowsItsDeathAndKeepsStanding) {
  start("PartyAdventure", 4);
  StealController& pawn = player(2);
  EXPECT_EQ(pawn.lastCreatedDummySumo.get(), nullptr) << "no character clone on the board";
  pawn.a = pawn.gameObject()->AddComponent<engine::Animator>();  // the board scene's own animator
  // The sound is counted before the call, so earlier plays do not matter and exactly one more is
  // expected.
  const std::size_t hurt = plays(pawn.hitHurtSound.name);
  // On the board a death is something to look at: effect, pose, sound and a log line, while the
  // pawn stays active and needs no respawn.
  pawn.PlayerDead("partyMode");
  EXPECT_TRUE(pawn.deathParticleFX->activeSelf());
  EXPECT_TRUE(pawn.a->GetBool("Death_b"));
  EXPECT_EQ(plays(pawn.hitHurtSound.name), hurt + 1);
  EXPECT_TRUE(pawn.sumoActive) << "neither stopped nor marked out";
  EXPECT_FALSE(pawn.isStealDead);
  bool logged = false;
  for (const auto& l : log().lines()) logged |= l.text == "Player Dead!";
  EXPECT_TRUE(logged);

  // Back from a minigame: the pawn stands on its stored tile, wherever its parent is.
  engine::GameObject* parent = scenes::Object("boardParent", nullptr, {7.0f, 1.0f, -3.0f});
  pawn.transform()->SetParent(parent->transform(), true);
  // The parent stands at x = 7, so a position set relative to it would end at 7 + 12 = 19; the
  // check for 12 shows that the target is a world position.
  pawn.teleportPlayer({12.0f, 0.1f, 4.0f});
  EXPECT_NEAR(pawn.transform()->position().x, 12.0f, 1e-4f);
  EXPECT_NEAR(pawn.transform()->position().z, 4.0f, 1e-4f);

  // Pawns beyond the player count leave the board; another object stays.
  StealController& last = player(4);
  last.hideThisPlayerInPartyMode();
  EXPECT_FALSE(last.gameObject()->activeSelf());
  // The same call on an object whose name is no player's must leave it active.
  engine::GameObject* other = engine::CreateObject("Pawn_9");
  other->AddComponent<StealController>()->hideThisPlayerInPartyMode();
  EXPECT_TRUE(other->activeSelf());
}

}  // namespace
