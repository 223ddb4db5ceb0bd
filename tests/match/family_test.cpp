// The families' descriptions, as the match reads them: every game type has its row from exactly
// one family, every name a description gives the scene stands once on the match controller, and
// what a row asks of its family (hats, outfits, hooks, alive flags) the family has. The
// expectations come from the tables themselves, so a game or a family that is added is checked too.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "match/family.h"
#include "match/game_controller.h"
#include "match/slot_hooks.h"
#include "minigames/cars/racing_controller2.h"
#include "minigames/one_button/push_cars_controller.h"
#include "minigames/steal/steal_controller.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;

TEST(Families, EveryGameTypeHasOneRowFromTheFamilyThatListsIt) {
  std::set<GameType> listed;
  for (const FamilyDescription* d : Families()) {
    SCOPED_TRACE(std::string(d->prefix));
    EXPECT_EQ(FamilyOf(d->family), d);
    for (const GameTypeInfo& row : d->rows) {
      EXPECT_TRUE(listed.insert(row.type).second) << GameTypeName(row.type) << " is listed twice";
      EXPECT_EQ(InfoOf(row.type).family, d->family) << GameTypeName(row.type);
    }
  }
  for (GameType t : AllGameTypes()) {
    EXPECT_TRUE(listed.count(t)) << GameTypeName(t) << " has no row";
    EXPECT_EQ(InfoOf(t).type, t) << GameTypeName(t);
  }
  const GameTypeInfo& unknown = InfoOf(GameType::Unknown);
  EXPECT_EQ(unknown.family, Family::None);
  EXPECT_EQ(unknown.hatFitter, 0);
  EXPECT_EQ(FamilyOf(Family::None), nullptr);
  EXPECT_EQ(FamilyName(Family::None), "");
}

// The names the scene sees: the four references, the score quartet and the game-over flag of each
// family are fields of the match controller, its end entries and their routines are methods taking
// the winner; no name is given twice.
TEST(Families, EveryNameADescriptionGivesStandsOnceOnTheMatchController) {
  const engine::TypeInfo& gc = GameController::staticType();
  std::set<std::string> fields, methods, counters;
  for (const FamilyDescription* d : Families()) {
    SCOPED_TRACE(std::string(d->prefix));
    EXPECT_TRUE(d->prefix.ends_with("_"));
    EXPECT_TRUE(d->overFlag.ends_with("GameOver"));
    EXPECT_NE(engine::TypeRegistry::find(d->controller), nullptr) << d->controller << " is not registered";
    for (int i = 1; i <= 4; ++i) {
      EXPECT_TRUE(fields.insert(std::string(d->prefix) + std::to_string(i) + "C").second);
      if (!d->scores.empty()) {
        EXPECT_TRUE(fields.insert(std::string(d->scores) + std::to_string(i) + "_Score").second);
      }
    }
    EXPECT_TRUE(fields.insert(std::string(d->overFlag)).second);
    EXPECT_FALSE(d->ends.empty()) << "a family whose games cannot end";
    for (const EndEntry& e : d->ends) {
      EXPECT_TRUE(e.entry.ends_with("GameEnd")) << e.entry;
      EXPECT_EQ(std::string(e.routine), std::string(e.entry) + "Num");
      EXPECT_TRUE(e.counter.ends_with("PlayedCount")) << e.entry;
      EXPECT_GT(e.gold, 0) << e.entry;
      EXPECT_TRUE(counters.insert(std::string(e.counter)).second) << e.counter << " is counted twice";
      for (std::string_view name : {e.entry, e.routine}) {
        EXPECT_TRUE(methods.insert(std::string(name)).second) << name;
        const engine::MethodInfo* m = gc.findMethod(name);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(m->argIndex, 1u) << name << " takes the winner";
        EXPECT_EQ(m->isRoutine, name == e.routine) << name;
      }
      const EndEntryOfFamily found = FindEndEntry(e.entry);
      EXPECT_EQ(found.end, &e);
      EXPECT_EQ(found.family, d->family);
    }
  }
  for (const std::string& f : fields) EXPECT_NE(gc.findField(f), nullptr) << f;
  EXPECT_EQ(FindEndEntry("noSuchGameEnd").end, nullptr);
}

// What a row asks of its family: a fitter that puts hats on needs the family's hat path, outfits
// its hip path, a last-standing referee or time-out its alive flags, a totals or time-out rule
// over scores a family with scores.
TEST(Families, WhatARowAsksOfItsFamilyTheFamilyHas) {
  for (GameType t : AllGameTypes()) {
    const GameTypeInfo& row = InfoOf(t);
    SCOPED_TRACE(std::string(GameTypeName(t)));
    const FamilyDescription* d = FamilyOf(row.family);
    ASSERT_NE(d, nullptr);
    EXPECT_GE(row.hatFitter, 0);
    EXPECT_LE(row.hatFitter, 4);
    if (row.hats) {
      EXPECT_GE(row.hatFitter, 1);
      EXPECT_FALSE(d->hatLead.empty());
    }
    if (row.dressed) {
      EXPECT_FALSE(d->rigPath.empty());
    }
    if (row.referee == RefereeBlock::LastStanding || row.timeOut.rule == TimeOutRule::LastAlive) {
      EXPECT_TRUE(d->aliveFlags);
    }
    for (Family scores : {row.totals.scores, row.timeOut.scores}) {
      if (scores == Family::None) continue;
      ASSERT_NE(FamilyOf(scores), nullptr);
      EXPECT_FALSE(FamilyOf(scores)->scores.empty()) << FamilyName(scores) << " keeps no scores";
    }
    if (row.timeOut.rule != TimeOutRule::None) {
      EXPECT_TRUE(FindEndEntry(row.timeOut.end).end) << row.timeOut.end;
    }
  }
}

// The names the rows give the store: every minigame but the board counts its championship plays
// under a key of its own, and the maps are read from the keys the settings menu writes.
TEST(Families, EveryMinigameCountsItsPlaysUnderAKeyOfItsOwn) {
  std::set<std::string_view> counters;
  for (GameType t : AllGameTypes()) {
    const std::string_view c = InfoOf(t).championshipCounter;
    if (t == GameType::PartyAdventure) {
      EXPECT_EQ(c, "");
      continue;
    }
    EXPECT_TRUE(c.ends_with("PlayedCount")) << GameTypeName(t) << ": \"" << c << "\"";
    EXPECT_TRUE(counters.insert(c).second) << GameTypeName(t) << " shares \"" << c << "\"";
  }
  EXPECT_EQ(InfoOf(GameType::Steal).championshipCounter, "stealMoneyPlayedCount");
  EXPECT_EQ(InfoOf(GameType::WarShips).championshipCounter, "warShipPlayedCount");
  EXPECT_EQ(InfoOf(GameType::Unknown).championshipCounter, "");
  EXPECT_EQ(InfoOf(GameType::Tanks).mapKey, "tankGameMap");
  EXPECT_EQ(InfoOf(GameType::Combat).mapKey, "combatGameMap");
  EXPECT_EQ(InfoOf(GameType::ShootingRange).mapKey, "gameMap");
  EXPECT_EQ(InfoOf(GameType::PartyAdventure).mapKey, "");
}

bool RunsEngineSounds(SetupBlock block) {
  return block == SetupBlock::Racing || block == SetupBlock::Parking || block == SetupBlock::MonsterTrucks ||
         block == SetupBlock::Derby;
}

TEST(Families, EveryRowFindsTheHooksItsPhasesRead) {
  const struct {
    const char* hook;
    std::function<bool(const GameTypeInfo&)> needs;
    std::function<bool(const SlotHooks&)> has;
  } needs[] = {
      {"chefLabel", [](const GameTypeInfo& r) { return r.chefNames; },
       [](const SlotHooks& h) { return static_cast<bool>(h.chefLabel); }},
      {"sound", [](const GameTypeInfo& r) {
         return r.stealRound || r.gathered != Gathered::None;
       }, [](const SlotHooks& h) { return static_cast<bool>(h.sound); }},
      {"cashSound", [](const GameTypeInfo& r) { return r.stealRound && r.cashVolume >= 0.0f; },
       [](const SlotHooks& h) { return static_cast<bool>(h.cashSound); }},
      {"scorePoint", [](const GameTypeInfo& r) { return r.after == AfterSetup::StealHomes; },
       [](const SlotHooks& h) { return static_cast<bool>(h.scorePoint); }},
      {"balloon", [](const GameTypeInfo& r) { return r.totals.rule == TotalsRule::BalloonBurst; },
       [](const SlotHooks& h) { return static_cast<bool>(h.balloon); }},
      {"rescue", [](const GameTypeInfo& r) { return r.totals.rule == TotalsRule::TaxiRescued; },
       [](const SlotHooks& h) { return static_cast<bool>(h.rescue); }},
      {"setEngineSoundLevel", [](const GameTypeInfo& r) { return RunsEngineSounds(r.setup); },
       [](const SlotHooks& h) { return static_cast<bool>(h.setEngineSoundLevel); }},
  };
  std::set<std::string> asked;
  for (GameType t : AllGameTypes()) {
    const GameTypeInfo& row = InfoOf(t);
    for (const auto& n : needs) {
      if (!n.needs(row)) continue;
      asked.insert(n.hook);
      EXPECT_TRUE(n.has(HooksOf(row.family)))
          << GameTypeName(t) << " needs the hook " << n.hook << " of " << FamilyName(row.family);
    }
  }
  // Every hook is asked for by some row: the needs above match the rows at all.
  for (const auto& n : needs) EXPECT_TRUE(asked.count(n.hook)) << n.hook;
  // A family out of range has no hooks, and no crash.
  EXPECT_FALSE(HooksOf(static_cast<Family>(200)).sound);
  EXPECT_EQ(FamilyOf(static_cast<Family>(200)), nullptr);
}

// Every point handler finds its family's rule, and the sounds a rule plays find the hooks they read.
TEST(Families, EveryPointHandlerFindsItsFamilysRuleAndTheHooksItsSoundsRead) {
  const struct {
    const char* handler;
    Family family;
    MatchRound round;
  } handlers[] = {
      {"shootingRangeGameRound", Family::Combat, MatchRound::ShootingRange},
      {"reflexGameRoundPos", Family::Reflex, MatchRound::ReflexPos},
      {"reflexGameRoundNeg", Family::Reflex, MatchRound::ReflexNeg},
      {"stealGameRoundNum", Family::Steal, MatchRound::Steal},
      {"restaurantGameRoundNumNeg", Family::Steal, MatchRound::RestaurantNeg},
      {"chickenGameRoundNum", Family::Chicken, MatchRound::Chicken},
      {"basketballGameRoundNum", Family::Basketball, MatchRound::Basketball},
  };
  for (const auto& h : handlers) {
    SCOPED_TRACE(h.handler);
    const PointRule* rule = PointRuleOf(h.family, h.round);
    ASSERT_NE(rule, nullptr);
    EXPECT_FALSE(rule->what.empty());
    EXPECT_FALSE(rule->calls[0].empty()) << "the scorer hears every point";
    const SlotHooks& hooks = HooksOf(h.family);
    if (rule->reactions & (kCashSound | kEndSound)) {
      EXPECT_TRUE(hooks.sound);
    }
    if (rule->reactions & kCashSound) {
      EXPECT_TRUE(hooks.cashSound);
    }
  }
  // A report no family of the game answers, and a family out of range: no rule, and no crash.
  EXPECT_EQ(PointRuleOf(Family::Reflex, MatchRound::Steal), nullptr);
  EXPECT_EQ(PointRuleOf(Family::None, MatchRound::ReflexPos), nullptr);
  EXPECT_EQ(PointRuleOf(static_cast<Family>(200), MatchRound::ReflexPos), nullptr);
}

class FamilyHooksOnPlayers : public testing_support::EngineTest {};

TEST_F(FamilyHooksOnPlayers, TheHooksAnswerFromTheirControllerAndNothingFromAnother) {
  auto* steal = engine::CreateObject("Steal_1")->AddComponent<StealController>();
  auto* push = engine::CreateObject("Push_1")->AddComponent<PushCarsController>();
  auto* taxi = engine::CreateObject("Race_1")->AddComponent<RacingController2>();
  engine::GameObject* homes[4] = {engine::CreateObject("blue"), engine::CreateObject("red"),
                                  engine::CreateObject("green"), engine::CreateObject("yellow")};
  steal->blueScorePoint = homes[0];
  steal->redScorePoint = homes[1];
  steal->greenScorePoint = homes[2];
  steal->yellowScorePoint = homes[3];
  steal->thisChefHudObj = homes[2];
  push->thisBalloon = homes[1];
  taxi->rescueCheckFlagOpen = true;
  taxi->actualStartRescueGuyCount = 3;

  const SlotHooks& s = HooksOf(Family::Steal);
  for (int home = 0; home < 4; ++home) EXPECT_EQ(s.scorePoint(*steal, home), homes[home]) << home;
  EXPECT_EQ(s.scorePoint(*steal, -1), nullptr);
  EXPECT_EQ(s.scorePoint(*steal, 4), nullptr);
  EXPECT_EQ(s.chefLabel(*steal), homes[2]);
  EXPECT_EQ(s.cashSound(*steal), &steal->cashSound);
  EXPECT_EQ(HooksOf(Family::Push).balloon(*push), homes[1]);
  const auto count = HooksOf(Family::Race).rescue(*taxi);
  ASSERT_TRUE(count.has_value());
  EXPECT_TRUE(count->counted);
  EXPECT_EQ(count->waiting, 3);
  HooksOf(Family::Race).setEngineSoundLevel(*taxi, 0.05f);
  EXPECT_FLOAT_EQ(taxi->standardEngineSoundLevel, 0.05f);

  // A player of another family's class answers nothing and is left as it was.
  EXPECT_EQ(s.chefLabel(*push), nullptr);
  EXPECT_EQ(s.scorePoint(*taxi, 0), nullptr);
  EXPECT_EQ(HooksOf(Family::Push).balloon(*steal), nullptr);
  EXPECT_FALSE(HooksOf(Family::Race).rescue(*steal).has_value());
  const float was = steal->standardEngineSoundLevel;
  HooksOf(Family::MotoCross).setEngineSoundLevel(*steal, 0.5f);
  EXPECT_FLOAT_EQ(steal->standardEngineSoundLevel, was);
}

TEST(FamiliesDeathTest, AFamilyRegisteredTwiceOrOutOfRangeStopsTheProgram) {
  FamilyDescription twice;
  twice.family = Family::Steal;
  twice.prefix = "Steal_";
  EXPECT_DEATH(RegisterFamily(twice), "\"Steal_\".*already registered");
  FamilyDescription none;
  none.prefix = "None_";
  EXPECT_DEATH(RegisterFamily(none), "no such family");
  PointRule chicken;
  chicken.round = MatchRound::Chicken;
  const PointRule twoForOne[] = {chicken, chicken};
  FamilyDescription doubled;
  doubled.family = Family::Chicken;
  doubled.prefix = "Chicken_";
  doubled.points = twoForOne;
  EXPECT_DEATH(RegisterFamily(doubled), "\"Chicken_\".*two point rules for one report");
}

}  // namespace
