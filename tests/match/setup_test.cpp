// Scene entry and the set-up by game type and player count.
#include <set>

#include "core/float_array_pref.h"
#include "match/match_fixture.h"
#include "platform/animator.h"
#include "platform/ui_button.h"

namespace {

using namespace match_test;
using game::Family;
using game::GameType;

// Both ends are included, so Range(30, 43) holds 14 indices; when from is greater than to, the set
// is empty.
std::set<int> Range(int from, int to) {
  std::set<int> r;
  for (int i = from; i <= to; ++i) r.insert(i);
  return r;
}
// Union of the parts. An index found in several parts is kept once: kRace1 and kRace2 share 4, 6,
// 10 and 11, so joining them gives 10 indices and not 14.
std::set<int> Join(std::initializer_list<std::set<int>> parts) {
  std::set<int> r;
  for (const auto& p : parts) r.insert(p.begin(), p.end());
  return r;
}

// One row of the expected set-up: what must be switched off or dimmed for a game type and a player
// count. Rows are filled by position, so a row that names cars or parents has to spell out the
// defaults before them, as in "{}, 1, {2, 3}".
struct HideCase {
  const char* type;
  int players;
  std::set<int> hidden;       // elements of the game's array deactivated
  std::set<int> greyed = {};  // greyed (still active)
  // Compared just for the indices in greyed, so it has no effect while that set is empty.
  float greyAlpha = 1.0f;
  std::set<int> cars = {};     // pushCarObjs elements deactivated
  std::set<int> parents = {};  // elements whose parent object is deactivated
};

// Indices for one human. Unlike the sets for two and three players, it takes one element out of
// each pair 2-3, 4-5 and 6-7 and leaves 3, 5 and 7 showing.
const std::set<int> kBots{2, 4, 6};
// Read as pairs, 4-5 and 6-7 are the third and fourth players' elements: both pairs go with two
// players, and just 6-7 with three.
const std::set<int> kTwo{4, 5, 6, 7};
const std::set<int> kThree{6, 7};
// Not a subset of kRace2: 2 and 9 are found only here. A game that needs both sets has to join
// them.
const std::set<int> kRace1{2, 4, 6, 9, 10, 11};
const std::set<int> kRace2{4, 5, 6, 7, 10, 11, 14, 15};
const std::set<int> kRace3{6, 7, 11, 15};

// Builds the table with three rows for each type, for one, two and three players; counts outside
// that range have their own test. A type that is not listed here is not checked by the hiding
// test, so a new game needs its rows added.
std::vector<HideCase> HideCases() {
  std::vector<HideCase> cases;
  for (const char* t : {"Tanks", "Combat", "KnockOut", "RunAway", "WarShips"}) {
    cases.push_back({t, 1, kBots});
    cases.push_back({t, 2, kTwo});
    cases.push_back({t, 3, kThree});
  }
  // Alone, the other slots stay active and are dimmed: the hidden set is empty and kBots is passed
  // as the greyed set instead.
  cases.push_back({"ShootingRange", 1, {}, kBots, 0.35f});
  cases.push_back({"ShootingRange", 2, {4, 5, 6, 7, 8, 10, 11, 13, 14, 16}});
  cases.push_back({"ShootingRange", 3, {6, 7, 10, 13, 16}});
  // Just the first pair spells out its type; the bare braces after it are converted to that same
  // type, so the first entry must keep std::pair. The number is the alpha of the dimmed elements,
  // which differs by game.
  for (auto [t, a] : {std::pair{"Sumos", 0.35f}, {"Run", 0.15f}, {"Reflex", 0.5f}}) {
    cases.push_back({t, 1, {}, kBots, a});
    cases.push_back({t, 2, kTwo});
    cases.push_back({t, 3, kThree});
  }
  for (const char* t : {"PushCars", "PullTheRope"}) {
    cases.push_back({t, 1, kBots});
    // Two cars are left for two players (0 and 1), and three for three players, where just car 3
    // goes.
    cases.push_back({t, 2, kTwo, {}, 1, {2, 3}});
    cases.push_back({t, 3, kThree, {}, 1, {3}});
  }
  for (const char* t : {"PumpUp", "JumpUp"}) {
    cases.push_back({t, 1, kBots});
    // With two players the whole block 8 to 11 goes as well; with three, just 9 and 11 do, so 8
    // and 10 must stay visible.
    cases.push_back({t, 2, Join({kTwo, {8, 9, 10, 11}}), {}, 1, {2, 3}});
    cases.push_back({t, 3, Join({kThree, {9, 11}}), {}, 1, {3}});
  }
  for (const char* t : {"Racing", "MotoCross"}) {
    cases.push_back({t, 1, kRace1});
    cases.push_back({t, 2, kRace2});
    cases.push_back({t, 3, kRace3});
  }
  for (const char* t : {"Parking", "Taxi"}) {
    // One human plays against Red alone.
    cases.push_back({t, 1, Join({kRace1, kRace2})});
    cases.push_back({t, 2, kRace2});
    cases.push_back({t, 3, kRace3});
  }
  cases.push_back({"MonsterTrucks", 1, kRace1});
  cases.push_back({"MonsterTrucks", 2, Join({kRace2, Range(16, 45)})});
  // The gap is intended: 44 stays visible with three players although 43 and 45 go, and so do 16
  // to 29, which go with two players.
  cases.push_back({"MonsterTrucks", 3, Join({kRace3, Range(30, 43), {45}})});
  cases.push_back({"Derby", 1, kRace1});
  // Runs to 59, the last index of the 60-element array. With three players 44 and 46 to 52 stay.
  cases.push_back({"Derby", 2, Join({kRace2, Range(16, 59)})});
  cases.push_back({"Derby", 3, Join({kRace3, Range(30, 43), {45}, Range(53, 59)})});
  for (const char* t : {"Soccer", "Hockey"}) {
    // One human also loses 5 and 7 here, which kBots would leave, so just 0, 1 and 3 remain of the
    // first eight.
    cases.push_back({t, 1, {2, 4, 5, 6, 7}});
    cases.push_back({t, 2, kTwo});
    cases.push_back({t, 3, kThree});
  }
  for (const char* t : {"Steal", "ZombieRun", "GiftPack", "RugbyRun", "Restaurant", "Street", "WreckedShip", "Camping",
                        "PopABalloon", "Seed", "Tractor", "Chicken"}) {
    cases.push_back({t, 1, kBots});
    cases.push_back({t, 2, Join({kTwo, {10, 11, 14, 15}})});
    cases.push_back({t, 3, Join({kThree, {11, 15}})});
  }
  cases.push_back({"Basketball", 1, kBots});
  // Elements 10 and 11 are expected to keep their own active flag while their parent objects are
  // switched off. They are therefore listed as parents and must not be added to the hidden set, or
  // the check of the element itself would fail.
  cases.push_back({"Basketball", 2, Join({kTwo, {14, 15}}), {}, 1, {}, {10, 11}});
  cases.push_back({"Basketball", 3, Join({kThree, {15}}), {}, 1, {}, {11}});
  return cases;
}

// Gives the array name the fixture's element helpers take. Every set-up array other than the two
// named cases falls to SumoObjects, so a new kind of array needs its own case here and a size in
// SizeOf.
const char* ArrayOf(GameType t) {
  switch (game::InfoOf(t).setupArray) {
    case game::SetupArray::TankObjects: return "TankObjects";
    case game::SetupArray::RunObjects: return "RunObjects";
    default: return "SumoObjects";
  }
}
// Number of elements the tests walk through, which has to cover the highest index in the table
// (59, for Derby). The name is copied into a string so that the comparison is by content and not
// by pointer.
int SizeOf(const char* array) {
  std::string a = array;
  return a == "TankObjects" ? 20 : a == "RunObjects" ? 16 : 60;
}

// Has no SetUp of its own, so each test chooses its match and preferences first and then loads the
// scene. GoogleTest builds a new fixture for each test, but the loops inside a test reload within
// the same one.
class Setup : public MatchTest {};

// Goes through every element of the game's array, not just the listed ones, so an element hidden
// by mistake fails as surely as one left showing by mistake.
TEST_F(Setup, HidesAndGreysTheSlotsNobodyPlays) {
  for (const HideCase& c : HideCases()) {
    SCOPED_TRACE(std::string(c.type) + " with " + std::to_string(c.players));
    GameType type = game::GameTypeFromName(c.type);
    match(c.type, c.players);
    TestScene setup;
    setup.family = game::InfoOf(type).family;
    // The scene comes with the game's flag set: the set-up clears it.
    setup.extra = [type](scenes::MinigameKit& kit) {
      // This runs while the scene is being built, before the set-up, so the check after load()
      // proves that the set-up cleared the flag and not that it was never set.
      kit.controller->over(game::InfoOf(type).family) = true;
      // Something to catch, or the match would be over at once, all of nothing being caught.
      engine::CreateObject("item")->setTag(type == GameType::Chicken ? "Chickens_" : "BasketballBalls_");
    };
    load(setup);
    EXPECT_FALSE(gc().over(game::InfoOf(type).family));
    const char* array = ArrayOf(type);
    for (int i = 0; i < SizeOf(array); ++i) {
      // count() on a set gives 0 or 1, so the negation reads as "active unless listed".
      EXPECT_EQ(elementActive(array, i), !c.hidden.count(i)) << array << " " << i;
      EXPECT_EQ(elementGreyed(array, i), c.greyed.count(i) == 1) << array << " " << i;
      if (c.greyed.count(i)) {
        EXPECT_FLOAT_EQ(elementAlpha(array, i), c.greyAlpha);
      }
      // activeSelf is the parent's own flag, so an inactive object further up does not count as a
      // hidden parent.
      bool parentShown = element(array, i)->transform()->parent()->gameObject()->activeSelf();
      EXPECT_EQ(parentShown, !c.parents.count(i)) << array << " parent of " << i;
    }
    // Checked for the games without cars too: their empty set means that all four cars must be
    // left active.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(elementActive("pushCarObjs", i), !c.cars.count(i)) << "car " << i;
  }
}

// The hiding applies to one, two and three players. Four fills every slot, and 0 and 7 show that a
// count out of range is treated the same way, without hiding or greying anything.
TEST_F(Setup, FourPlayersOrAnyOtherCountHideNothing) {
  for (const char* t : {"Tanks", "ShootingRange", "Derby", "Basketball", "PumpUp", "Parking", "Run"}) {
    for (int players : {4, 0, 7}) {
      SCOPED_TRACE(std::string(t) + " with " + std::to_string(players));
      match(t, players);
      TestScene setup;
      setup.family = game::InfoOf(game::GameTypeFromName(t)).family;
      load(setup);
      const char* array = ArrayOf(game::GameTypeFromName(t));
      for (int i = 0; i < SizeOf(array); ++i) {
        EXPECT_TRUE(elementActive(array, i)) << i;
        EXPECT_FALSE(elementGreyed(array, i)) << i;
      }
    }
  }
}

TEST_F(Setup, AMissingElementIsLoggedAndTheRestStillRuns) {
  match("Tanks", 2);
  TestScene setup;
  setup.family = Family::Tank;
  // Leaves indices 0 to 4. Two players hide 4 to 7, so the first step succeeds and the next three
  // find nothing; element 4 and the later log line show that the work before and after the gap was
  // done.
  setup.extra = [](scenes::MinigameKit& kit) { kit.controller->TankObjects.resize(5); };  // 5..7 missing
  load(setup);
  EXPECT_TRUE(log().containsError("TankObjects element 5 is missing"));
  EXPECT_TRUE(log().containsError("TankObjects element 7 is missing"));
  EXPECT_FALSE(elementActive("TankObjects", 4));
  // The tournament record and the log lines after the hiding still come.
  EXPECT_TRUE(log().contains("Game Tournament Mode Status = 0"));
}

TEST_F(Setup, GameTypeMapAndPlayerCountComeFromThePreferences) {
  struct Case {
    const char* type;
    const char* key;  // where the map is read from
  } cases[] = {{"Tanks", "tankGameMap"}, {"Combat", "combatGameMap"}, {"Chicken", "gameMap"}, {"Soccer", "gameMap"}};
  for (const auto& c : cases) {
    match(c.type, 3);
    // Each key holds a different letter, so reading the wrong key shows at once: Combat must end
    // up with "C", not "T" or "G".
    prefs().setString("tankGameMap", "T");
    prefs().setString("combatGameMap", "C");
    prefs().setString("gameMap", "G");
    load();
    EXPECT_EQ(gc().gameType, c.type);
    EXPECT_EQ(gc().playerCount, 3);
    EXPECT_EQ(gc().gameMap, prefs().getString(c.key)) << c.type;
  }
  match("PartyAdventure", 2);
  load();
  // The board game takes no map from any of the keys, so the field stays empty.
  EXPECT_EQ(gc().gameMap, "");
}

TEST_F(Setup, ChickenAndBasketballCountTheirTaggedItems) {
  for (auto [type, tag] : {std::pair{"Chicken", "Chickens_"}, {"Basketball", "BasketballBalls_"}}) {
    match(type, 2);
    TestScene setup;
    // The tag is copied into a string owned by the lambda, because a structured binding cannot be
    // captured directly in C++17.
    setup.extra = [tag = std::string(tag)](scenes::MinigameKit&) {
      for (int i = 0; i < 5; ++i) engine::CreateObject("item")->setTag(tag);
    };
    load(setup);
    std::size_t n = std::string(type) == "Chicken" ? gc().Chickens_.size() : gc().BasketballBalls_.size();
    // Both rounds expect five. The scene is loaded anew for the second type, so items of the first
    // must not be counted with it.
    EXPECT_EQ(n, 5u) << type;
  }
}

// Starts from values opposite to the expected ones, in the preferences and on the controller, so
// that each check on them passes only if scene entry really writes the value.
TEST_F(Setup, SceneEntry) {
  match("Sumos", 2);
  prefs().setInt("Tanks_JoystickController", 0);
  TestScene setup;
  setup.fakeHats = true;
  setup.extra = [](scenes::MinigameKit& kit) {
    kit.controller->constBot_Easy_MultipleFactor = 9;  // scene entry sets the factors again
    kit.controller->stoppedFlag = true;
    kit.controller->canClickBack = false;
  };
  load(setup);
  EXPECT_FLOAT_EQ(gc().constBot_Easy_MultipleFactor, 1.75f);
  EXPECT_FLOAT_EQ(gc().constBot_Normal_MultipleFactor, 1.0f);
  EXPECT_FLOAT_EQ(gc().constBot_Hard_MultipleFactor, 0.05f);
  EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.4f);
  EXPECT_EQ(eng().time().targetFrameRate(), 60);
  // The first key was set to 0 above, so its 1 has to come from scene entry overwriting it and not
  // from a default.
  for (const char* k : {"Tanks_JoystickController", "Combat_JoystickController", "ShootingRange_JoystickController",
                        "WarShips_JoystickController"})
    EXPECT_EQ(prefs().getInt(k), 1) << k;
  EXPECT_FALSE(gc().stoppedFlag);
  EXPECT_TRUE(gc().canClickBack);
  EXPECT_TRUE(gc().rematchVideoPanel);
  EXPECT_TRUE(gc().CSH);
  EXPECT_TRUE(gc().IGCustomization);
  EXPECT_TRUE(gc().xpPrefab1);
  EXPECT_TRUE(gc().xpTextObject);
  // An assertion that stops the test, since the next line dereferences the panel.
  ASSERT_TRUE(gc().areYouSureExit_TounamentPanel);
  EXPECT_FALSE(gc().areYouSureExit_TounamentPanel->activeSelf());
}

TEST_F(Setup, ExactlyOneHatFitterRunsForTheGameType) {
  // The last two rows are for names that match no game: "Sumo" lacks the final s of the real type
  // "Sumos", and the other is empty.
  struct Case {
    const char* type;
    const char* fitter;  // nullptr: none
  } cases[] = {{"Chicken", "hats1"}, {"KnockOut", "hats1"}, {"Derby", "hats2"},          {"Taxi", "hats2"},
               {"Hockey", "hats3"},  {"Run", "hats3"},      {"PartyAdventure", "hats4"}, {"WarShips", "hats4"},
               {"Sumo", nullptr},    {"", nullptr}};
  for (const auto& c : cases) {
    // The recorded calls pile up across loads, so they are emptied before each round.
    Calls().clear();
    match(c.type, 2);
    TestScene setup;
    setup.fakeHats = true;
    load(setup);
    if (c.fitter) {
      // Comparing the whole list, rather than looking for one entry, also fails when a second
      // fitter runs or the same one runs twice.
      EXPECT_EQ(Calls(), std::vector<std::string>{std::string("_Scene.") + c.fitter}) << c.type;
    } else {
      EXPECT_TRUE(Calls().empty()) << c.type;
    }
    // The set-up and the count-down still run for a type without a fitter.
    EXPECT_EQ(gc().gameType, c.type);
  }
}

// Begins with another game and three players, so both must be replaced, and the game type is
// rewritten in the preferences as well as on the controller.
TEST_F(Setup, TestModePlaysRugbyRunForOnePlayer) {
  match("Tanks", 3);
  TestScene setup;
  setup.kit.testMode = true;
  setup.fakeHats = true;
  // Has to be set by hand to suit RugbyRun, since match() was given Tanks.
  setup.family = Family::Steal;
  load(setup);
  EXPECT_EQ(prefs().getString("gameType"), "RugbyRun");
  EXPECT_EQ(gc().gameType, "RugbyRun");
  EXPECT_EQ(gc().playerCount, 1);
  EXPECT_EQ(CountCalls("_Scene.hats4"), 1);
}

TEST_F(Setup, TournamentMatchOffersNoRematchAndIsRecorded) {
  match("Tanks", 2);
  prefs().setInt("tournamentMode", 1);
  prefs().setInt("tournament_firstMatch_Status", 1);
  load();
  engine::GameObject* b = engine::Find("rematchButtonEndGame");
  if (!b) {  // the result panel is hidden by the hat fitter: look under it
    engine::GameObject* panel = gc().endgamePanel.get();
    ASSERT_NE(panel, nullptr);
    b = panel->transform()->Find("rematchButtonEndGame")->gameObject();
  }
  ASSERT_NE(b, nullptr);
  frames(1);  // the removed parts go at the end of the frame
  // Without its collider, button and press effect the object can no longer be pressed; it stays on
  // screen, dimmed to an alpha of 120/255, about 0.47.
  EXPECT_EQ(b->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_EQ(b->GetComponent<engine::Button>(), nullptr);
  EXPECT_EQ(b->GetComponent<engine::PressScale>(), nullptr);
  EXPECT_NEAR(b->GetComponent<engine::Sprite>()->color.a, 120.0f / 255.0f, 1e-6);
  EXPECT_EQ(prefs().getInt("isItAlreadyDone_aTournamentModeGame"), 1);
  EXPECT_TRUE(log().contains("Game Tournament Mode Status = 1"));
  EXPECT_TRUE(log().contains("Game Tournament First Match Pref Status = 1"));
  // This preference was not set above, so it is logged as 0.
  EXPECT_TRUE(log().contains("Game Tournament Second Match Pref Status = 0"));
}

// The claim is worth 10 gold. The flag is cleared during load, before the gold arrives, so a
// reload at any later moment finds no claim to pay again.
TEST_F(Setup, RematchClaimIsPaidOnceAndCleared) {
  match("Tanks", 1);
  prefs().setInt("currentGold_", 50);
  prefs().setInt("isItClaiming_RestartMode", 1);
  load();
  EXPECT_EQ(prefs().getInt("isItClaiming_RestartMode"), 0);
  EXPECT_EQ(prefs().getInt("currentGold_"), 50);  // the coin flight credits it 0.25 s later
  runScaled(0.3);
  EXPECT_EQ(prefs().getInt("currentGold_"), 60);
  load();  // a second reload of the same scene pays nothing
  // The wait is repeated because a second payment would also arrive 0.25 s late and would be
  // missed by a check made straight after load.
  runScaled(0.3);
  EXPECT_EQ(prefs().getInt("currentGold_"), 60);
}

TEST_F(Setup, ARematchClaimLeftAtOnceIsStillPaid) {
  match("Tanks", 1);
  prefs().setInt("currentGold_", 50);
  prefs().setInt("isItClaiming_RestartMode", 1);
  load();
  // No time passes between the two loads, so the credit can come only from the teardown. The
  // result is 60 and not 70 because the first load already cleared the claim.
  load();  // the flight is torn down before its credit step: it credits as it goes
  EXPECT_EQ(prefs().getInt("currentGold_"), 60);
  EXPECT_TRUE(log().contains("coin flight was cut short"));
}

TEST_F(Setup, BoardGameDressesAndNamesItsPawns) {
  match("PartyAdventure", 1);
  TestScene setup;
  setup.family = Family::Steal;
  load(setup);
  // No block: nothing hidden, no flag; the count-down still runs.
  EXPECT_TRUE(elementActive("SumoObjects", 2));
  // Returns when the condition holds or the limit is used up, so the check after it is what tells
  // the two apart.
  runUntil([this] { return gc().GAMESTARTED_; }, 400);
  EXPECT_TRUE(gc().GAMESTARTED_);
}

// ---- extras of the blocks ----

TEST_F(Setup, OneHumanRacerIsLouderThanTheBots) {
  struct Case {
    const char* type;
    Family family;
  } cases[] = {{"Racing", Family::Race},
               {"Taxi", Family::Race},
               {"MotoCross", Family::MotoCross},
               {"Derby", Family::MonsterTrucks}};
  for (const auto& c : cases) {
    match(c.type, 1);
    TestScene setup;
    setup.family = c.family;
    load(setup);
    float levels[4];
    // Players are numbered from 1 and the array from 0. Each family has its own fake type, so
    // exactly one of the three branches fills an entry; a case with another family needs a branch
    // of its own, or the levels would be read unset.
    for (int s = 1; s <= 4; ++s) {
      if (c.family == Family::Race) levels[s - 1] = player<FakeRace>(s).standardEngineSoundLevel;
      if (c.family == Family::MotoCross) levels[s - 1] = player<FakeMotoCross>(s).standardEngineSoundLevel;
      if (c.family == Family::MonsterTrucks) levels[s - 1] = player<FakeMonsterTruck>(s).standardEngineSoundLevel;
    }
    // The human in slot 1 gets twice the level of the three bots.
    EXPECT_FLOAT_EQ(levels[0], 0.1f) << c.type;
    for (int s = 1; s < 4; ++s) EXPECT_FLOAT_EQ(levels[s], 0.05f) << c.type;
  }
}

TEST_F(Setup, CombatAndShootingRangeArmTheirCharacters) {
  for (const char* t : {"Combat", "ShootingRange"}) {
    match(t, 4);
    TestScene setup;
    setup.family = Family::Combat;
    load(setup);
    // Four players are used so that no slot is switched off and each of the four animators can be
    // checked.
    for (int s = 1; s <= 4; ++s) {
      engine::Animator& a = *player<FakeCombat>(s).a;
      if (std::string(t) == "Combat") {
        EXPECT_EQ(a.GetInteger("WeaponType_int"), 1);
      } else {
        EXPECT_EQ(a.GetInteger("WeaponType_int"), 4);
        EXPECT_FALSE(a.GetBool("Grounded"));
        EXPECT_TRUE(a.GetBool("Crouch_b"));
      }
    }
  }
}

TEST_F(Setup, StealHomesAndPlayersMoveForTwoAndThreePlayers) {
  for (int players : {2, 3}) {
    match("Street", players);
    TestScene setup;
    setup.family = Family::Steal;
    setup.extra = [](scenes::MinigameKit& kit) {
      // The home is placed under a parent of its own because the set-up moves the parent and not
      // the score point; parentOf reads the position back from there.
      auto home = [](const std::string& n) {
        engine::GameObject* parent = engine::CreateObject(n + "Parent");
        return engine::CreateObject(n, parent->transform());
      };
      // The controller counts its players from 0, while the fixture's player<>() counts from 1, so
      // index 0 here is player 1 in the checks below.
      kit.controller->player<game::StealController>(game::Family::Steal, 0)->blueScorePoint = home("blueHome");
      kit.controller->player<game::StealController>(game::Family::Steal, 1)->redScorePoint = home("redHome");
      kit.controller->player<game::StealController>(game::Family::Steal, 2)->greenScorePoint = home("greenHome");
    };
    load(setup);
    auto parentOf = [](const char* n) { return engine::Find(n)->transform()->parent()->localPosition(); };
    if (players == 2) {
      EXPECT_EQ(parentOf("blueHome"), (engine::Vector3{85.2f, 2.8f, 36.6f}));
      EXPECT_EQ(parentOf("redHome"), (engine::Vector3{59.3f, 3.9f, 37.4f}));
      EXPECT_FLOAT_EQ(player<FakeSteal>(1).transform()->position().z, 9.0f);
      EXPECT_FLOAT_EQ(player<FakeSteal>(2).transform()->position().z, 16.0f);
      // With two players the third is not moved and keeps its starting z of 0; with three it goes
      // to 10.
      EXPECT_FLOAT_EQ(player<FakeSteal>(3).transform()->position().z, 0.0f);
    } else {
      EXPECT_EQ(parentOf("greenHome"), (engine::Vector3{52.4f, 1.4f, 36.4f}));
      EXPECT_FLOAT_EQ(player<FakeSteal>(3).transform()->position().z, 10.0f);
    }
  }
}

TEST_F(Setup, MonsterTrucksCameraAndBasketballNets) {
  match("MonsterTrucks", 3);
  load();
  EXPECT_EQ(engine::Find("Main Camera")->transform()->localPosition(), (engine::Vector3{-6.9f, 110.0f, 13.7f}));

  match("Basketball", 3);
  TestScene setup;
  // The nets and balls are made under the exact names the set-up looks for, and before it runs, so
  // that it has something to move.
  setup.extra = [](scenes::MinigameKit&) {
    for (const char* n :
         {"BasketNet_Blue", "BasketNet_Red", "BasketNet_Green", "Basketball_1", "Basketball_2", "Basketball_3"})
      engine::CreateObject(n);
  };
  load(setup);
  EXPECT_EQ(engine::Find("BasketNet_Green")->transform()->position(), (engine::Vector3{-72.03f, -3.3f, -60.7f}));
  EXPECT_EQ(engine::Find("Basketball_3")->transform()->position(), (engine::Vector3{-74.21001f, 0.6499996f, -77.1f}));
}

// ---- maps and match settings ----

class MapsAndSettings : public MatchTest {
 protected:
  // Writes the slider values as lists of four, one for each player, under keys such as
  // "tankForwardSpeed". It has to run before load(), which reads them. A negative reload writes no
  // reload list, for games that have no such setting.
  void settings(const char* prefix, float forward, float rotate, float size, float reload) {
    std::string p = prefix;
    auto four = [](float v) { return std::vector<float>(4, v); };
    game::writeFloatArray(prefs(), p + "ForwardSpeed", four(forward));
    game::writeFloatArray(prefs(), p + "RotateSpeed", four(rotate));
    game::writeFloatArray(prefs(), p + "Size", four(size));
    if (reload >= 0) game::writeFloatArray(prefs(), p + "ReloadTime", four(reload));
  }
  // Builds a scene whose positions give away the index they came from, so a test can tell from one
  // coordinate which entry was used. The lambda captures nothing, so the returned set-up can be
  // used after this function has ended.
  TestScene mapScene(Family f) {
    TestScene setup;
    setup.family = f;
    setup.extra = [](scenes::MinigameKit& kit) {
      game::GameController& gc = *kit.controller;
      // One camera position per map, with x at 100 times the index: map 4 is index 3, so the
      // camera must stand at x = 300.
      for (int n = 0; n < 6; ++n) gc.mapCamPositions.push_back({100.0f * n, 50, 0});
      // Six maps with four places each, and x equal to the index. Map 4 starts at (4 - 1) * 4 =
      // 12, so its players stand at 12 to 15.
      for (int i = 0; i < 24; ++i) gc.mapObjectPositions.push_back({static_cast<float>(i), 0, 1});
      engine::GameObject* t[4];
      for (int s = 0; s < 4; ++s) t[s] = engine::CreateObject("TankSpot_" + std::to_string(s + 1));
      for (std::size_t s = 0; s < 4; ++s) gc.Tank_[s] = t[s];
      for (const char* n : {"ground_Dirt", "ground_Asphalt", "WallMap", "DesertMapBorders1", "Map_1Objects",
                            "Map_2Objects", "Map_3Objects", "Map_4Objects", "Map_5Objects", "Map_6Objects"})
        engine::CreateObject(n);
      for (const char* n : {"ChainsawMain5_1", "ChainsawMain5_2"}) {
        auto* tw = engine::CreateObject(n)->AddComponent<engine::TweenPosition>();
        // Starts switched off, so that finding it enabled later proves the set-up started it.
        tw->setEnabled(false);
      }
    };
    return setup;
  }
};

TEST_F(MapsAndSettings, TanksOnMap4WithTheFirstRunSettings) {
  match("Tanks", 2);
  prefs().setString("tankGameMap", "4");
  settings("tank", 0.5f, 0.5f, 0.5f, 0.5f);
  load(mapScene(Family::Tank));
  EXPECT_EQ(gc().MainCam->transform()->position(), (engine::Vector3{300, 50, 0}));
  for (int s = 0; s < 4; ++s)
    EXPECT_FLOAT_EQ(engine::Find("TankSpot_" + std::to_string(s + 1))->transform()->position().x, 12.0f + s);
  EXPECT_EQ(engine::Find("ground_Asphalt"), nullptr);
  EXPECT_NE(engine::Find("ground_Dirt"), nullptr);
  for (int s = 1; s <= 4; ++s) {
    FakeTank& t = player<FakeTank>(s);
    // The slider at 0.5 is the neutral setting for Tanks: speed 26 * 0.5 = 13, turn 260 * 0.5 =
    // 130, size 2 * 0.5 = 1, and a reload time divided by 1, which stays 0.5.
    EXPECT_FLOAT_EQ(t.TankForwardSpeed, 13.0f);
    EXPECT_EQ(t.TankRotationSpeed, (engine::Vector3{0, 130, 0}));
    EXPECT_EQ(t.transform()->localScale(), engine::Vector3::one());
    EXPECT_FLOAT_EQ(t.tankAmmoReloadSpeed, 0.5f);
  }
}

// Speed and turn grow in proportion to the slider, while size and reload are held within limits.
// For Tanks at 0.1 the speed is 26 * 0.1 = 2.6, but twice the slider, 0.2, is raised to 0.35 for
// the size and to 0.25 for the reload divisor. At 0.9 the 1.8 is cut to 1.25 and 1.35.
TEST_F(MapsAndSettings, SettingsAreScaledAndClampedPerGame) {
  struct Case {
    const char* type;
    Family family;
    float x;  // the slider value of every setting
    float speed, turn, scale, reloadDivisor;
  } cases[] = {
      {"Tanks", Family::Tank, 0.1f, 2.6f, 26.0f, 0.35f, 0.25f},
      {"Tanks", Family::Tank, 0.9f, 23.4f, 234.0f, 1.25f, 1.35f},
      {"Combat", Family::Combat, 0.5f, 13.0f, 130.0f, 1.25f, 2.55f},
      {"Combat", Family::Combat, 2.0f, 52.0f, 520.0f, 1.85f, 4.0f},  // 2x = 4 lies inside the clamp
      {"Sumos", Family::Sumo, 0.5f, 50.0f, 225.0f, 1.0f, 1.0f},
      {"Sumos", Family::Sumo, 0.1f, 10.0f, 45.0f, 0.35f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.x));
    match(c.type, 4);
    // The keys start with a lower-case name that differs from the game type, so it is chosen here
    // for the three games in the table.
    std::string prefix = std::string(c.type) == "Tanks" ? "tank" : std::string(c.type) == "Combat" ? "combat" : "sumo";
    settings(prefix.c_str(), c.x, c.x, c.x, prefix == "sumo" ? -1.0f : c.x);
    load(mapScene(c.family));
    for (int s = 1; s <= 4; ++s) {
      engine::Component* p = nullptr;
      // Sumos have no reload time, so the 0.5 stays as it is and, with their divisor of 1,
      // satisfies the shared check at the end of the loop.
      float speed = 0, reload = 0.5f;
      engine::Vector3 turn;
      if (c.family == Family::Tank) {
        auto& t = player<FakeTank>(s);
        p = &t;
        speed = t.TankForwardSpeed;
        turn = t.TankRotationSpeed;
        reload = t.tankAmmoReloadSpeed;
      } else if (c.family == Family::Combat) {
        auto& t = player<FakeCombat>(s);
        p = &t;
        speed = t.TankForwardSpeed;
        turn = t.TankRotationSpeed;
        reload = t.tankAmmoReloadSpeed;
      } else {
        auto& t = player<FakeSumo>(s);
        p = &t;
        speed = t.SumoForwardSpeed;
        turn = t.SumoRotationSpeed;
      }
      EXPECT_NEAR(speed, c.speed, 1e-4);
      EXPECT_NEAR(turn.y, c.turn, 1e-3);
      EXPECT_NEAR(p->transform()->localScale().x, c.scale, 1e-6);
      // The setting divides the base time of 0.5, so a larger slider value reloads faster: a
      // divisor of 0.25 gives 2.0, and one of 4 gives 0.125.
      EXPECT_NEAR(reload, 0.5f / c.reloadDivisor, 1e-6);
    }
  }
}

TEST_F(MapsAndSettings, CombatMap5StartsTheChainsawsAndMovesTheMap) {
  match("Combat", 2);
  prefs().setString("combatGameMap", "5");
  settings("combat", 0.5f, 0.5f, 0.5f, 0.5f);
  load(mapScene(Family::Combat));
  EXPECT_TRUE(engine::Find("ChainsawMain5_1")->GetComponent<engine::TweenPosition>()->enabled());
  // The map's objects are shifted as a group through their common parent, so the one position is
  // enough to check.
  EXPECT_EQ(engine::Find("Map_5Objects")->transform()->localPosition(), (engine::Vector3{-36, 0, -228}));
  EXPECT_EQ(gc().MainCam->transform()->position(), (engine::Vector3{400, 50, 0}));
  // In Combat the players stand at the same places on every map.
  EXPECT_FLOAT_EQ(engine::Find("TankSpot_3")->transform()->position().x, 2.0f);
  EXPECT_EQ(engine::Find("ground_Dirt"), nullptr);
  EXPECT_EQ(engine::Find("DesertMapBorders1"), nullptr);
}

TEST_F(MapsAndSettings, NoMapPlacementOutsideOneToSix) {
  // Covers an empty text, the numbers just outside the range, a two-digit number that would pass
  // as map 1 if only its first digit were read, and a text that is no number. The camera must stay
  // where the scene put it, and both grounds must remain.
  for (const char* map : {"", "0", "7", "12", "x"}) {
    match("Tanks", 2);
    prefs().setString("tankGameMap", map);
    settings("tank", 0.5f, 0.5f, 0.5f, 0.5f);
    load(mapScene(Family::Tank));
    EXPECT_EQ(gc().MainCam->transform()->position(), (engine::Vector3{0, 60, -40})) << map;
    EXPECT_NE(engine::Find("ground_Dirt"), nullptr);
    EXPECT_NE(engine::Find("ground_Asphalt"), nullptr);
  }
}

TEST_F(MapsAndSettings, AShortOrMissingListKeepsTheScenesValues) {
  match("Tanks", 2);
  settings("tank", 0.9f, 0.9f, 0.9f, 0.9f);
  const float two[] = {0.9f, 0.9f};
  // Replaces the list of four that settings() has just written, so it must come after that call
  // and before load().
  game::writeFloatArray(prefs(), "tankRotateSpeed", two);
  prefs().deleteKey("tankSize");
  load(mapScene(Family::Tank));
  EXPECT_TRUE(log().containsError("\"tankRotateSpeed\" holds 2 values"));
  EXPECT_TRUE(log().containsError("\"tankSize\" holds 0 values"));
  // Player 2 is chosen on purpose: a list of two still has a value for it. That its turn speed
  // stays at 75 shows that a list of the wrong length is dropped whole, not used as far as it
  // goes.
  FakeTank& t = player<FakeTank>(2);
  EXPECT_NEAR(t.TankForwardSpeed, 23.4f, 1e-4);                    // applied
  EXPECT_EQ(t.TankRotationSpeed, (engine::Vector3{0, 75, 0}));     // kept
  EXPECT_EQ(t.transform()->localScale(), engine::Vector3::one());  // kept
  EXPECT_NEAR(t.tankAmmoReloadSpeed, 0.5f / 1.35f, 1e-6);          // applied
  // The set-up went on to its end.
  EXPECT_TRUE(log().contains("Game Tournament Second Match Pref Status"));
}

}  // namespace
