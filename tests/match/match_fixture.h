// Small minigame scenes for the match controller's tests: the shared kit, four stand-in players
// of one family whose calls from the controller are written to a journal, and filled object
// arrays whose elements can be checked after the set-up.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/player_slots.h"
#include "match/championship_in_game_handler.h"
#include "match/game_controller.h"
#include "match/game_controller_slots.h"
#include "match/dressing/in_game_customization.h"
#include "match/dressing/in_game_customization_hats.h"
#include "match/dressing/in_game_customization_hats_2.h"
#include "match/dressing/in_game_customization_hats_3.h"
#include "match/dressing/in_game_customization_hats_4.h"
#include "minigames/arena/combat_controller.h"
#include "minigames/arena/knock_out_controller.h"
#include "minigames/arena/run_away_controller.h"
#include "minigames/arena/sumo_controller.h"
#include "minigames/arena/tank_controller.h"
#include "minigames/arena/war_ship_controller.h"
#include "minigames/chase/basketball_controller.h"
#include "minigames/chase/chicken_controller.h"
#include "minigames/cars/racing_controller2.h"
#include "minigames/chase/soccer_controller.h"
#include "minigames/vehicles/monster_truck_controller.h"
#include "minigames/vehicles/moto_cross_controller.h"
#include "minigames/one_button/push_cars_controller.h"
#include "minigames/one_button/reflex_controller.h"
#include "minigames/one_button/run_controller.h"
#include "minigames/steal/steal_controller.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/ui_widget.h"
#include "scenes/minigame_kit.h"
#include "support/engine_fixture.h"

namespace match_test {

// Every call the controller makes on a stand-in: "<object name>.<method>".
inline std::vector<std::string>& Calls() {
  // A static inside an inline function gives one journal for the whole test program, whichever
  // file the call comes from. It outlives each test, so MatchTest empties it before and after.
  static std::vector<std::string> calls;
  return calls;
}
inline void Note(const engine::Component* c, const std::string& what) {
  // The object name carries the slot: scoreTank on the second tank is noted as "Tank_2.scoreTank".
  Calls().push_back(c->gameObject()->name() + "." + what);
}
inline int CountCalls(const std::string& call) {
  int n = 0;
  // Counts exact matches of the whole entry, as the comparison yields 1 or 0. "AI_" with an
  // argument must be asked for with its brackets, as in "Combat_1.AI_(0)".
  for (const auto& c : Calls()) n += c == call;
  return n;
}

// The calls the match controller makes by name (the game table's start calls, the count-down's,
// the point handlers'), described on the stand-ins as on the real controllers (a class's own
// Describe replaces its base's).
template <class Fake>
void DescribeStartCalls(engine::Describer<Fake>& d) {
  if constexpr (requires { &Fake::scoreTank; }) d.method("scoreTank", &Fake::scoreTank);
  if constexpr (requires { &Fake::scoreSumo; }) d.method("scoreSumo", &Fake::scoreSumo);
  if constexpr (requires { &Fake::scoreSoccerWistle; }) d.method("scoreSoccerWistle", &Fake::scoreSoccerWistle);
  if constexpr (requires { &Fake::startParkDestination; })
    d.method("startParkDestination", &Fake::startParkDestination);
  if constexpr (requires { &Fake::entercrouchAnimPlayer; })
    d.method("entercrouchAnimPlayer", &Fake::entercrouchAnimPlayer);
  if constexpr (requires { &Fake::exitcrouchAnimPlayer; })
    d.method("exitcrouchAnimPlayer", &Fake::exitcrouchAnimPlayer);
  if constexpr (requires { &Fake::moveTank; }) d.method("moveTank", &Fake::moveTank);
  // The calls of the point handlers.
  if constexpr (requires { &Fake::playScoreReflexPos; }) d.method("playScoreReflexPos", &Fake::playScoreReflexPos);
  if constexpr (requires { &Fake::playScoreReflexNeg; }) d.method("playScoreReflexNeg", &Fake::playScoreReflexNeg);
  if constexpr (requires { &Fake::playScoreRacing; }) d.method("playScoreRacing", &Fake::playScoreRacing);
  if constexpr (requires { &Fake::resetSumoPlayer; }) d.method("resetSumoPlayer", &Fake::resetSumoPlayer);
  if constexpr (requires { &Fake::scoreGoalNet; }) d.method("scoreGoalNet", &Fake::scoreGoalNet);
  if constexpr (requires { &Fake::playScoreRestaurantNeg; })
    d.method("playScoreRestaurantNeg", &Fake::playScoreRestaurantNeg);
  if constexpr (requires { &Fake::BasketballerBasketSound; })
    d.method("BasketballerBasketSound", &Fake::BasketballerBasketSound);
  if constexpr (requires { &Fake::boomBalloonSoundPlay; }) d.method("boomBalloonSoundPlay", &Fake::boomBalloonSoundPlay);
}

// Overrides a method with one that just writes its own name to the journal, so the real behaviour
// does not run. The override keyword stops the build if the controller's method is renamed or is
// not virtual.
#define MATCH_FAKE_VOID(m) \
  void m() override { Note(this, #m); }
#define MATCH_FAKE_AI(Fake)        \
  engine::Routine AI_() override { \
    Note(this, "AI_");             \
    co_return;                     \
  }                                \
  static void Describe(engine::Describer<Fake>& d) {          \
    DescribeStartCalls(d);                                     \
    d.method("AI_", &Fake::AI_);                               \
  }

class FakeTank : public game::TankController {
  ENGINE_COMPONENT(FakeTank)
 public:
  MATCH_FAKE_VOID(scoreTank)
  MATCH_FAKE_AI(FakeTank)
};
class FakeWarShip : public game::WarShipController {
  ENGINE_COMPONENT(FakeWarShip)
 public:
  MATCH_FAKE_VOID(scoreTank)
  MATCH_FAKE_AI(FakeWarShip)
};
class FakeCombat : public game::CombatController {
  ENGINE_COMPONENT(FakeCombat)
 public:
  MATCH_FAKE_VOID(scoreTank)
  engine::Routine AI_(int state) override {
    // The argument goes into the journal, so a test can check which state the controller passed:
    // state 2 on the first player reads "Combat_1.AI_(2)". The macro does not fit because of this
    // parameter.
    Note(this, "AI_(" + std::to_string(state) + ")");
    co_return;
  }
  static void Describe(engine::Describer<FakeCombat>& d) {
    DescribeStartCalls(d);
    d.method("AI_", &FakeCombat::AI_);
  }
};
class FakeSumo : public game::SumoController {
  ENGINE_COMPONENT(FakeSumo)
 public:
  MATCH_FAKE_VOID(scoreSumo)
  void resetSumoPlayer() override {
    Note(this, "resetSumoPlayer");
    // The override replaces the real reset, so the flag has to be raised here, or the player would
    // count as out for the rest of the match.
    sumoActive = true;  // back in the ring
  }
  MATCH_FAKE_AI(FakeSumo)
};
class FakeKnockOut : public game::KnockOutController {
  ENGINE_COMPONENT(FakeKnockOut)
 public:
  MATCH_FAKE_VOID(scoreSumo)
  MATCH_FAKE_AI(FakeKnockOut)
};
class FakeRunAway : public game::RunAwayController {
  ENGINE_COMPONENT(FakeRunAway)
 public:
  MATCH_FAKE_VOID(scoreSumo)
  MATCH_FAKE_AI(FakeRunAway)
};
// Has no AI_ override, so it writes out a Describe with the start calls alone instead of using the
// AI macro.
class FakeRun : public game::RunController {
  ENGINE_COMPONENT(FakeRun)
 public:
  MATCH_FAKE_VOID(scoreSumo)
  MATCH_FAKE_VOID(entercrouchAnimPlayer)
  MATCH_FAKE_VOID(exitcrouchAnimPlayer)
  MATCH_FAKE_VOID(moveTank)
  static void Describe(engine::Describer<FakeRun>& d) { DescribeStartCalls(d); }
};
class FakeReflex : public game::ReflexController {
  ENGINE_COMPONENT(FakeReflex)
 public:
  MATCH_FAKE_VOID(scoreSumo)
  MATCH_FAKE_VOID(playScoreReflexPos)
  MATCH_FAKE_VOID(playScoreReflexNeg)
  MATCH_FAKE_AI(FakeReflex)
};
class FakePush : public game::PushCarsController {
  ENGINE_COMPONENT(FakePush)
 public:
  MATCH_FAKE_VOID(scoreSumo)
  MATCH_FAKE_VOID(boomBalloonSoundPlay)
  MATCH_FAKE_AI(FakePush)
};
class FakeRace : public game::RacingController2 {
  ENGINE_COMPONENT(FakeRace)
 public:
  MATCH_FAKE_VOID(scoreSumo)
  MATCH_FAKE_VOID(playScoreRacing)
  MATCH_FAKE_VOID(startParkDestination)
  MATCH_FAKE_AI(FakeRace)
};
class FakeMotoCross : public game::MotoCrossController {
  ENGINE_COMPONENT(FakeMotoCross)
 public:
  MATCH_FAKE_VOID(scoreSumo)
  MATCH_FAKE_VOID(playScoreRacing)
  MATCH_FAKE_AI(FakeMotoCross)
};
class FakeMonsterTruck : public game::MonsterTruckController {
  ENGINE_COMPONENT(FakeMonsterTruck)
 public:
  MATCH_FAKE_VOID(scoreSumo)
  MATCH_FAKE_VOID(playScoreRacing)
  MATCH_FAKE_AI(FakeMonsterTruck)
};
// Its resetSumoPlayer only notes the call and, unlike FakeSumo's, changes no state.
class FakeSoccer : public game::SoccerController {
  ENGINE_COMPONENT(FakeSoccer)
 public:
  MATCH_FAKE_VOID(scoreSumo)
  MATCH_FAKE_VOID(scoreSoccerWistle)
  MATCH_FAKE_VOID(scoreGoalNet)
  MATCH_FAKE_VOID(resetSumoPlayer)
  MATCH_FAKE_AI(FakeSoccer)
};
class FakeSteal : public game::StealController {
  ENGINE_COMPONENT(FakeSteal)
 public:
  MATCH_FAKE_VOID(scoreSumo)
  MATCH_FAKE_VOID(playScoreRestaurantNeg)
  MATCH_FAKE_AI(FakeSteal)
};
class FakeChicken : public game::ChickenController {
  ENGINE_COMPONENT(FakeChicken)
 public:
  MATCH_FAKE_VOID(scoreSumo)
  MATCH_FAKE_AI(FakeChicken)
};
class FakeBasketball : public game::BasketballController {
  ENGINE_COMPONENT(FakeBasketball)
 public:
  MATCH_FAKE_VOID(scoreSumo)
  MATCH_FAKE_VOID(BasketballerBasketSound)
  MATCH_FAKE_AI(FakeBasketball)
};
// The hat fitters, telling which one was asked.
class FakeHats1 : public game::inGameCustomizationHats {
  ENGINE_COMPONENT(FakeHats1)
 public:
  // The four fitters sit on the same host object and so share its name in the journal. The number
  // in the text is what tells them apart.
  void checkHats() override { Note(this, "hats1"); }
};
class FakeHats2 : public game::inGameCustomizationHats_2 {
  ENGINE_COMPONENT(FakeHats2)
 public:
  void checkHats() override { Note(this, "hats2"); }
};
class FakeHats3 : public game::inGameCustomizationHats_3 {
  ENGINE_COMPONENT(FakeHats3)
 public:
  void checkHats() override { Note(this, "hats3"); }
};
class FakeHats4 : public game::inGameCustomizationHats_4 {
  ENGINE_COMPONENT(FakeHats4)
 public:
  void checkHats() override { Note(this, "hats4"); }
};

#undef MATCH_FAKE_VOID
#undef MATCH_FAKE_AI

// What a test scene holds beyond the kit.
struct TestScene {
  // Passed on to the kit, except that fillArrays and fakeHats override controlsIn and hatFitters
  // in build().
  scenes::MinigameKitOptions kit;
  game::Family family = game::Family::None;         // the stand-in players
  bool fillArrays = true;                           // every set-up array filled with elements to check
  bool fakeHats = false;                            // the hat fitters replaced by ones that tell
  std::function<void(scenes::MinigameKit&)> extra;  // more scene content
};

// The name prefix of the player objects of a family ("Tank" for "Tank_1").
inline const char* PlayerPrefix(game::Family f) {
  using F = game::Family;
  // The prefix is not always the enumerator's name: Push gives "PushCars", Race "Racing" and
  // WarShip "WarShips". With no default case a compiler can warn about a family left out, and the
  // return below the switch serves values outside the enum.
  switch (f) {
    case F::Tank: return "Tank";
    case F::WarShip: return "WarShips";
    case F::Combat: return "Combat";
    case F::Sumo: return "Sumo";
    case F::KnockOut: return "KnockOut";
    case F::RunAway: return "RunAway";
    case F::Run: return "Run";
    case F::Reflex: return "Reflex";
    case F::Push: return "PushCars";
    case F::Race: return "Racing";
    case F::MotoCross: return "MotoCross";
    case F::MonsterTrucks: return "MonsterTrucks";
    case F::Soccer: return "Soccer";
    case F::Steal: return "Steal";
    case F::Chicken: return "Chicken";
    case F::Basketball: return "Basketball";
    case F::None: return "";
  }
  return "";
}

// Base of the match tests. The usual order is match() to choose the game, load() to build the
// scene and run its first frame, then gc() and the other helpers. Time moves on only when a test
// runs frames, so the results do not depend on the speed of the machine.
class MatchTest : public testing_support::EngineTest {
 protected:
  // The journal is shared by all tests, so entries left from one would spoil the counts of the
  // next.
  MatchTest() { Calls().clear(); }
  ~MatchTest() override { Calls().clear(); }

  engine::Preferences& prefs() { return eng().prefs(); }
  // Call it before load(), since the set-up happens in the frame that load() runs.
  void match(const std::string& type, int players) {
    prefs().setString("gameType", type);
    prefs().setInt("playerCount", players);
  }

  // Builds and loads the test scene, then runs the first frame (scene entry and set-up).
  game::GameController& load(TestScene setup = {}) {
    // The builder keeps its own copy of the setup, as it runs from the scene list and not from
    // here. A test that loads again registers the same name with a new builder and counts on that
    // one being run.
    engine::SceneList::add("MatchTestScene", -1, [this, setup] { build(setup); });
    EXPECT_TRUE(eng().scenes().loadNow("MatchTestScene"));
    frames(1);
    // Looked up after each load because a new scene has a new controller. A reference kept from an
    // earlier load must not be used any more.
    gc_ = engine::FindComponent<game::GameController>("_Scene");
    EXPECT_NE(gc_, nullptr);
    return *gc_;
  }
  // Valid only after load(), because the pointer is null until then.
  game::GameController& gc() { return *gc_; }

  // Runs frames until `seconds` of scaled time have passed.
  void runScaled(double seconds) {
    double until = eng().time().time() + seconds;
    // The small tolerance keeps rounding in the summed frame times from costing one frame too
    // many. The run can still overshoot by part of a frame. The guard ends the loop after a
    // million frames when scaled time stands still, as in a paused game.
    for (int guard = 0; eng().time().time() < until - 1e-9 && guard < 1000000; ++guard) frames(1);
  }
  // Runs frames until `done` holds (at most `maxFrames`); returns whether it did.
  bool runUntil(const std::function<bool()>& done, int maxFrames = 100000) {
    // The condition is tested before each frame, so one that already holds costs no frame. It is
    // tested once more after the last frame, which lets a change made there still count.
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }
  // The match of `type` for `players` loaded on `setup` and run to GO; the test fails when GO
  // never comes.
  void loadToGo(const std::string& type, int players, TestScene setup = {}) {
    match(type, players);
    load(std::move(setup));
    // A failed ASSERT leaves just this function, and the calling test goes on unless it checks for
    // a fatal failure itself.
    ASSERT_TRUE(runUntil([this] { return gc_->GAMESTARTED_; }, 1000)) << type << " never reaches GO";
  }
  // Scene content of `count` objects tagged "Chickens_" and as many "BasketballBalls_": something
  // for the totals referees to count, so that Chicken and Basketball are not over at once.
  static std::function<void(scenes::MinigameKit&)> Gatherables(int count) {
    // The count is captured by value because the returned function runs later, inside build(),
    // when this call is long over.
    return [count](scenes::MinigameKit&) {
      for (int i = 0; i < count; ++i) engine::CreateObject("item")->setTag("Chickens_");
      for (int i = 0; i < count; ++i) engine::CreateObject("item")->setTag("BasketballBalls_");
    };
  }
  // Runs past the count-down: GAMESTARTED_ and the bots are set going.
  void pastCountdown() {
    runUntil([this] { return gc_->GAMESTARTED_; });
    runScaled(0.6);
  }

  // The stand-in player of slot 1..4 (its object "<Prefix>_<slot>").
  template <class T>
  T& player(int slot) {
    // Asks count() first, since operator[] on a slot that was never filled would insert an empty
    // entry into the map.
    T* p = playerObjects_.count(slot) ? playerObjects_[slot].get()->GetComponent<T>() : nullptr;
    EXPECT_NE(p, nullptr) << "no player in slot " << slot;
    return *p;
  }
  engine::GameObject* element(const std::string& array, int index) {
    // Builds the same key as fill(): element 12 of SumoObjects is "SumoObjects_12". An index past
    // the filled size gives null.
    auto it = elements_.find(array + "_" + std::to_string(index));
    return it == elements_.end() ? nullptr : it->second.get();
  }
  bool elementActive(const std::string& array, int index) {
    engine::GameObject* o = element(array, index);
    // A missing element reads as inactive, so a test expecting false should also make sure that
    // the element exists.
    return o && o->activeSelf();
  }
  // Greyed: collider off, sprite alpha below 1.
  bool elementGreyed(const std::string& array, int index) {
    // Both signs are required. An element with its collider off but full alpha is not greyed, nor
    // is a faded one that still takes touches.
    engine::GameObject* o = element(array, index);
    if (!o) return false;
    auto* box = o->GetComponent<engine::BoxCollider>();
    auto* sprite = o->GetComponent<engine::Sprite>();
    return box && !box->enabled() && sprite && sprite->color.a < 1.0f;
  }
  float elementAlpha(const std::string& array, int index) {
    engine::GameObject* o = element(array, index);
    auto* sprite = o ? o->GetComponent<engine::Sprite>() : nullptr;
    // A real alpha is not negative, so -1 cannot be mistaken for a fully transparent sprite.
    return sprite ? sprite->color.a : -1.0f;
  }

  std::size_t plays(std::string_view clip) { return engine::audio().count(clip); }
  // Every error line of the log, for failure messages.
  std::string errors() {
    std::string out;
    for (const auto& l : log().lines())
      if (l.level == engine::Log::Level::Error) out += l.text + "\n";
    return out;
  }

 private:
  // Runs as the scene's builder during load(). The kit comes first because it supplies the
  // controller and host that the later steps fill in.
  void build(const TestScene& setup) {
    scenes::MinigameKitOptions options = setup.kit;
    // fill() clears the lists and puts its own elements in, so the kit is told to use none of the
    // arrays.
    if (setup.fillArrays) options.controlsIn = game::SetupArray::None;
    if (setup.fakeHats) options.hatFitters = false;
    scenes::MinigameKit kit = scenes::BuildMinigameKit(options);
    game::GameController& gc = *kit.controller;
    if (setup.fakeHats) {
      kit.host->AddComponent<FakeHats1>();
      kit.host->AddComponent<FakeHats2>();
      kit.host->AddComponent<FakeHats3>();
      kit.host->AddComponent<FakeHats4>();
    }
    // Without this, a second load in one test would still find elements and players of the scene
    // before, for example when the new one has no family.
    elements_.clear();
    playerObjects_.clear();
    if (setup.fillArrays) {
      // The sizes bound the indices a test can check: 0 to 19 here, 0 to 59, 0 to 15 and 0 to 3
      // below.
      fill(gc.TankObjects, "TankObjects", 20);
      fill(gc.SumoObjects, "SumoObjects", 60);
      fill(gc.RunObjects, "RunObjects", 16);
      fill(gc.pushCarObjs, "pushCarObjs", 4);
    }
    addPlayers(gc, setup.family);
    // Comes last so that extra content can find the players by name, as the HUD tests do, or take
    // away something the kit made.
    if (setup.extra) setup.extra(kit);
  }

  void fill(game::GameController::ObjectList& list, const std::string& name, int count) {
    list.clear();
    for (int i = 0; i < count; ++i) {
      std::string n = name + "_" + std::to_string(i);
      // Each element has a parent of its own, for the steps that hide an element's parent.
      engine::GameObject* parent = engine::CreateObject(n + "_parent");
      engine::GameObject* o = engine::CreateObject(n, parent->transform());
      // The collider and the sprite are what elementGreyed() and elementAlpha() read.
      o->AddComponent<engine::BoxCollider>();
      o->AddComponent<engine::Sprite>();
      list.push_back(o);
      elements_[n] = o;
    }
  }

  // Makes the four players of one family as instances of Fake. Slots count from 0 in the
  // controller but from 1 in object names and in playerObjects_, so i = 0 becomes "Tank_1" and
  // player(1).
  template <class Fake>
  void addFamily(game::GameController& gc, game::Family family) {
    for (int i = 0; i < 4; ++i) {
      std::string name = std::string(PlayerPrefix(family)) + "_" + std::to_string(i + 1);
      engine::GameObject* o = engine::CreateObject(name);
      Fake* c = o->AddComponent<Fake>();
      c->GM = &gc;
      c->thisPlayerColor = std::string(game::ColourOfSlot(i));
      gc.slots(family).players[static_cast<std::size_t>(i)] = c;
      playerObjects_[i + 1] = o;
      // Compiled only for controllers that have this member. The others drop the branch, so no
      // Animator is added to them.
      if constexpr (requires { c->a; }) c->a = o->AddComponent<engine::Animator>();
      if constexpr (requires { c->st; }) {
        auto* st = o->AddComponent<engine::AudioSource>();
        // Keeps the source from starting on its own when the scene loads.
        st->playOnAwake = false;
        c->st = st;
      }
    }
  }

  void addPlayers(game::GameController& gc, game::Family f) {
    using F = game::Family;
    // Turns the family, known at run time, into the class that the template needs at compile time.
    // The class and the family must belong together, because the family also picks the object
    // names and the slots that are filled. None leaves the scene without players.
    switch (f) {
      case F::None: break;
      case F::Tank: addFamily<FakeTank>(gc, f); break;
      case F::WarShip: addFamily<FakeWarShip>(gc, f); break;
      case F::Combat: addFamily<FakeCombat>(gc, f); break;
      case F::Sumo: addFamily<FakeSumo>(gc, f); break;
      case F::KnockOut: addFamily<FakeKnockOut>(gc, f); break;
      case F::RunAway: addFamily<FakeRunAway>(gc, f); break;
      case F::Run: addFamily<FakeRun>(gc, f); break;
      case F::Reflex: addFamily<FakeReflex>(gc, f); break;
      case F::Push: addFamily<FakePush>(gc, f); break;
      case F::Race: addFamily<FakeRace>(gc, f); break;
      case F::MotoCross: addFamily<FakeMotoCross>(gc, f); break;
      case F::MonsterTrucks: addFamily<FakeMonsterTruck>(gc, f); break;
      case F::Soccer: addFamily<FakeSoccer>(gc, f); break;
      case F::Steal: addFamily<FakeSteal>(gc, f); break;
      case F::Chicken: addFamily<FakeChicken>(gc, f); break;
      case F::Basketball: addFamily<FakeBasketball>(gc, f); break;
    }
  }

  // Points into the loaded scene and is not owned by the fixture.
  game::GameController* gc_ = nullptr;
  std::map<std::string, engine::Ref<engine::GameObject>> elements_;
  // Keyed by slot 1 to 4, as player() takes it, not by the controller's index from 0.
  std::map<int, engine::Ref<engine::GameObject>> playerObjects_;
};

}  // namespace match_test
