// The game table names methods that the match controller calls by name: every one must be there,
// with the argument it is called with, on the class that receives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/game_controller.h"
#include "match/family.h"
#include "scenes/minigame_kit.h"
#include "platform/scene_manager.h"

namespace {

using namespace game;

// The class of each family's per-player controllers, as its description names it.
const char* ControllerOf(Family family) {
  const FamilyDescription* d = FamilyOf(family);
  return d ? d->controller.data() : nullptr;
}

constexpr std::size_t kNoArg = 0, kStringArg = 1, kIntArg = 2;

void ExpectCallable(const engine::TypeInfo& type, std::string_view name, std::size_t arg, const std::string& what) {
  if (name.empty()) return;
  const engine::MethodInfo* m = type.findMethod(name);
  ASSERT_NE(m, nullptr) << what << ": " << type.name << " has no method \"" << name << "\"";
  EXPECT_EQ(m->argIndex, arg) << what << ": " << type.name << "." << name;
}

TEST(GameTableCalls, EveryMethodARowNamesIsCallableByNameOnItsComponent) {
  const engine::TypeInfo& gc = GameController::staticType();
  for (GameType t : AllGameTypes()) {
    const GameTypeInfo& row = InfoOf(t);
    const std::string type(GameTypeName(t));
    ExpectCallable(gc, row.standing.end, kStringArg, type + " last-standing end");
    ExpectCallable(gc, row.totals.end, kStringArg, type + " totals end");
    ExpectCallable(gc, row.instant.end, kStringArg, type + " instant end");
    if (row.timeOut.rule != TimeOutRule::None) ExpectCallable(gc, row.timeOut.end, kStringArg, type + " time-out end");
    ExpectCallable(gc, row.start.routine, kNoArg, type + " start routine");
    if (row.referee == RefereeBlock::LastStanding) {
      EXPECT_FALSE(row.standing.end.empty()) << type;
    }
    if (row.referee == RefereeBlock::Totals) {
      EXPECT_NE(row.totals.rule, TotalsRule::None) << type;
    }

    const char* controller = ControllerOf(row.family);
    if (!controller) continue;
    EXPECT_FALSE(FamilyName(row.family).empty()) << type;
    const engine::TypeInfo* player = engine::TypeRegistry::find(controller);
    ASSERT_NE(player, nullptr) << controller << " is not registered";
    ExpectCallable(*player, row.start.method, kNoArg, type + " start signal");
    ExpectCallable(*player, row.start.then, kNoArg, type + " start signal");
    ExpectCallable(*player, row.countdownCall, kNoArg, type + " count-down call");
    if (row.bots.last > 0) ExpectCallable(*player, "AI_", row.bots.withArgument ? kIntArg : kNoArg, type + " bots");
  }
  for (const FamilyDescription* d : Families())
    for (const EndEntry& end : d->ends) {
      ExpectCallable(gc, end.entry, kStringArg, "end entry");
      ExpectCallable(gc, end.routine, kStringArg, "end routine");
    }
}

// The match controller's own by-name calls on the players (points, rounds, the Run start and
// finish): each is there on the class of its family.
TEST(GameTableCalls, TheMatchsOwnCallsOnThePlayersAreCallableByName) {
  const struct {
    Family family;
    std::vector<const char*> methods;
  } calls[] = {
      {Family::Combat, {"scoreTank"}},
      {Family::Reflex, {"scoreSumo", "playScoreReflexPos", "playScoreReflexNeg"}},
      {Family::Race, {"scoreSumo", "playScoreRacing"}},
      {Family::MotoCross, {"scoreSumo", "playScoreRacing"}},
      {Family::MonsterTrucks, {"scoreSumo", "playScoreRacing"}},
      {Family::Sumo, {"scoreSumo", "resetSumoPlayer"}},
      {Family::Soccer, {"scoreGoalNet", "scoreSumo", "scoreSoccerWistle", "resetSumoPlayer"}},
      {Family::Steal, {"playScoreRestaurantNeg", "scoreSumo"}},
      {Family::Chicken, {"scoreSumo"}},
      {Family::Basketball, {"BasketballerBasketSound"}},
      {Family::Push, {"boomBalloonSoundPlay"}},
      {Family::Run, {"moveTank", "exitcrouchAnimPlayer", "stopTank_Win", "winAnimationPlay"}},
  };
  for (const auto& c : calls) {
    const engine::TypeInfo* player = engine::TypeRegistry::find(ControllerOf(c.family));
    ASSERT_NE(player, nullptr) << ControllerOf(c.family);
    for (const char* m : c.methods) ExpectCallable(*player, m, kNoArg, "match call");
  }
}

// The scene list and the game ids agree: a minigame's scene stands at its game id, by its name.
TEST(GameTableCalls, TheSceneListAgreesWithTheGameIds) {
  for (GameType t : AllGameTypes()) {
    const auto* byName = engine::SceneList::find(GameTypeName(t));
    ASSERT_NE(byName, nullptr) << GameTypeName(t) << " has no scene";
    // The scene list holds the minigames of ids 1 to 30 by index; later ids go by name only.
    const int id = GameIdOf(t).value_or(-1);
    EXPECT_EQ(byName->buildIndex, id <= 30 ? id : -1) << GameTypeName(t);
    EXPECT_EQ(byName->buildIndex, scenes::SceneIndexOf(t)) << GameTypeName(t);
    if (id >= 1 && id <= 30) {
      EXPECT_EQ(engine::SceneList::find(id), byName) << GameTypeName(t);
    }
  }
}

}  // namespace
