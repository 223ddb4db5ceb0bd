// The hooks through which the match reads a game's own fields: every fact of a row that needs one
// finds it registered by the row's family, and the hooks answer from the right controller.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/game_table.h"
#include "match/slot_hooks.h"
#include "minigames/cars/racing_controller2.h"
#include "minigames/one_button/push_cars_controller.h"
#include "minigames/steal/steal_controller.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;

// Exercises the per-family hook table from three sides. The first test walks the game table and
// demands a hook wherever a row's own data calls for one; the predicate here picks the setup
// blocks whose engines need a sound level. The second builds one controller of each of three
// classes and calls hooks on the matching controller and on a foreign one, so a hook has to test
// the class of the player it is handed. The last expects registration to stop the program for a
// family that is taken or is None.
bool RunsEngineSounds(SetupBlock block) {
  return block == SetupBlock::Racing || block == SetupBlock::Parking || block == SetupBlock::MonsterTrucks ||
         block == SetupBlock::Derby;
}

TEST(SlotHooks, EveryRowFindsTheHooksItsPhasesRead) {
  // Each entry pairs a condition on the row with a check that the hook is set. A hook missing from
  // this list is not checked for any row, so a new hook that rows depend on needs an entry here.
  const struct {
    const char* hook;
    std::function<bool(const GameTypeInfo&)> needs;
    std::function<bool(const SlotHooks&)> has;
  } needs[] = {
      {"chefLabel", [](const GameTypeInfo& r) { return r.chefNames; },
       [](const SlotHooks& h) { return static_cast<bool>(h.chefLabel); }},
      {"sound", [](const GameTypeInfo& r) {
         return r.family == Family::Steal || r.family == Family::Chicken || r.family == Family::Basketball;
       }, [](const SlotHooks& h) { return static_cast<bool>(h.sound); }},
      {"cashSound", [](const GameTypeInfo& r) { return r.family == Family::Steal && r.cashVolume >= 0.0f; },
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
  int needed = 0;
  for (GameType t : AllGameTypes()) {
    const GameTypeInfo& row = InfoOf(t);
    for (const auto& n : needs) {
      // A row that does not need a hook is skipped, so a family may leave unused hooks empty.
      if (!n.needs(row)) continue;
      ++needed;
      EXPECT_TRUE(n.has(HooksOf(row.family)))
          << GameTypeName(t) << " needs the hook " << n.hook << " of " << FamilyName(row.family);
    }
  }
  EXPECT_GT(needed, 20);  // the table above matches rows at all
  // A family out of range has no hooks, and no crash.
  EXPECT_FALSE(HooksOf(static_cast<Family>(200)).sound);
}

class SlotHooksOnPlayers : public testing_support::EngineTest {};

TEST_F(SlotHooksOnPlayers, TheHooksAnswerFromTheirControllerAndNothingFromAnother) {
  auto* steal = engine::CreateObject("Steal_1")->AddComponent<StealController>();
  auto* push = engine::CreateObject("Push_1")->AddComponent<PushCarsController>();
  auto* taxi = engine::CreateObject("Race_1")->AddComponent<RacingController2>();
  engine::GameObject* homes[4] = {engine::CreateObject("blue"), engine::CreateObject("red"),
                                  engine::CreateObject("green"), engine::CreateObject("yellow")};
  // Four distinct objects, so two swapped colours would fail the loop below; the hook counts homes
  // as blue 0, red 1, green 2, yellow 3.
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
  // -1 and 4 lie just outside the homes 0 to 3 and must give null, not a neighbouring field.
  EXPECT_EQ(s.scorePoint(*steal, -1), nullptr);
  EXPECT_EQ(s.scorePoint(*steal, 4), nullptr);
  EXPECT_EQ(s.chefLabel(*steal), homes[2]);
  // Compares addresses: the hook hands out the controller's own field, not a copy of it.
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
  // The setter returns nothing, so its refusal shows only in the field. The steal controller has a
  // level of its own, which 0.5 would overwrite if the hook skipped the class check.
  const float was = steal->standardEngineSoundLevel;
  HooksOf(Family::MotoCross).setEngineSoundLevel(*steal, 0.5f);
  EXPECT_FLOAT_EQ(steal->standardEngineSoundLevel, was);
}

// A death test runs its statement in a child process, so the table of this process stays as it
// was. The first case relies on Steal being registered before the test starts.
TEST(SlotHooksDeathTest, AFamilyRegisteredTwiceStopsTheProgram) {
  EXPECT_DEATH(RegisterSlotHooks(Family::Steal, {}), "\"Steal_\".*already registered");
  EXPECT_DEATH(RegisterSlotHooks(Family::None, {}), "no such family");
}

}  // namespace
