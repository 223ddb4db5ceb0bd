// The objects every minigame scene shares.
#include "core/timed_removal.h"
#include "match/match_fixture.h"
#include "platform/button.h"

namespace {

using namespace match_test;

// The button and second rows interleave in pairs, index 2 * (slot - 1) and one more, so slot 4
// gives 6 and 7. The extra rows follow as blocks of four from 8 and 12: Extra2 of slot 4 is 12 + 3
// = 15. A slot outside 1 to 4 gives -1.
TEST(MinigameKitLayout, SlotIndices) {
  using scenes::SlotRow;
  const struct {
    SlotRow row;
    int slot, index;
  } cases[] = {{SlotRow::Button, 1, 0},  {SlotRow::Second, 1, 1},  {SlotRow::Button, 4, 6},  {SlotRow::Second, 4, 7},
               {SlotRow::Extra1, 1, 8},  {SlotRow::Extra1, 4, 11}, {SlotRow::Extra2, 1, 12}, {SlotRow::Extra2, 4, 15},
               {SlotRow::Button, 0, -1}, {SlotRow::Extra2, 5, -1}};
  for (const auto& c : cases) EXPECT_EQ(scenes::SlotArrayIndex(c.row, c.slot), c.index);
  std::vector<engine::Ref<engine::GameObject>> list;
  // Writing at 5 grows the empty list to six entries, even for a null object. The -1 of a bad slot
  // must leave the list as it is, so callers can pass an index on unchecked.
  scenes::PutInArray(list, 5, nullptr);
  EXPECT_EQ(list.size(), 6u);
  scenes::PutInArray(list, -1, nullptr);
  EXPECT_EQ(list.size(), 6u);
}

class MinigameKit : public MatchTest {};

TEST_F(MinigameKit, TheSharedObjects) {
  match("Sumos", 4);
  TestScene setup;
  setup.fillArrays = false;
  load(setup);
  engine::GameObject* host = engine::Find("_Scene");
  ASSERT_NE(host, nullptr);
  for (const char* name :
       {"Main Camera", "2D UI", "gameTimer", "playerControlButtons", "JoystickCanvas", "Joystick_Blue", "Joystick_Red",
        "Joystick_Green", "Joystick_Yellow", "backButton", "goldLabel", "infoGameTrick", "xpPrefab1", "levelbar_Top"})
    EXPECT_NE(engine::Find(name), nullptr) << name;
  EXPECT_NE(engine::Find("gameTimer")->transform()->Find("Sprite"), nullptr);
  // Hidden at the start: the pause panel, the result panel (by the hat fitter), the tournament
  // leave panel (by the controller), the templates.
  EXPECT_EQ(engine::Find("InGamePanel"), nullptr);
  // Find passes over inactive objects, so null here means not showing. The rematch panel is then
  // reached through the controller's own reference, which tells a hidden panel from one never
  // built.
  EXPECT_EQ(engine::Find("EndGamePanel"), nullptr);
  EXPECT_EQ(engine::Find("areYouSureExit_TounamentPanel"), nullptr);
  EXPECT_EQ(engine::Find("clickRematchVideoPanel"), nullptr);
  ASSERT_TRUE(gc().rematchVideoPanel);  // found while the scene woke
  EXPECT_FALSE(gc().rematchVideoPanel->activeSelf());
  EXPECT_EQ(gc().failIndicators.size(), 8u);
  EXPECT_EQ(gc().startIndicators.size(), 4u);
  for (auto& t : gc().startIndicators) EXPECT_FALSE(t->activeSelf());
  EXPECT_EQ(gc().controlButtons.size(), 2u);
  // The control buttons stand in the button row of the chosen array.
  ASSERT_GE(gc().SumoObjects.size(), 7u);
  // Slots count from 1 but ColourOfSlot from 0. The buttons sit at 0, 2, 4 and 6, hence the seven
  // entries required first.
  for (int s = 1; s <= 4; ++s)
    EXPECT_EQ(gc().SumoObjects[static_cast<std::size_t>(2 * s - 2)]->name(),
              "Button_" + std::string(game::ColourOfSlot(s - 1)));
  // The buttons are bound to the controller.
  auto* back = engine::Find("backButton")->GetComponent<engine::Button>();
  // Exactly one binding, so a click makes one call; the assertion also guards the index below.
  ASSERT_EQ(back->onClick.size(), 1u);
  EXPECT_EQ(back->onClick[0].method, "stopFunction");
  auto* insta = gc().instaGameEndUIButton->GetComponent<engine::Button>();
  EXPECT_EQ(insta->onClick[0].method, "instaGameEndUIFunc");
}

TEST_F(MinigameKit, TheStartIndicatorsRemoveThemselves) {
  match("Sumos", 4);
  load();
  ASSERT_TRUE(runUntil([this] { return gc().GAMESTARTED_; }, 1000));
  // The walk visits hidden objects too, so the name must also hold "(Clone)", or the four inactive
  // templates would be counted.
  auto copies = [] {
    int n = 0;
    engine::world().forEachObject([&](engine::GameObject& o) {
      n += o.name().find("startIndicator_") == 0 && o.name().find("(Clone)") != std::string::npos;
    });
    return n;
  };
  frames(1);
  EXPECT_EQ(copies(), 4);
  // Long enough for every copy's removal to have come due.
  runScaled(1.6);
  EXPECT_EQ(copies(), 0);
}

TEST_F(MinigameKit, TheTestSceneRunsAMatchToItsEnd) {
  // Loaded by name without match() or load(), since the scene sets its own mode, players and
  // clock. Nobody is eliminated, so the clock's end gives the draw.
  ASSERT_TRUE(eng().scenes().loadNow("MatchKitTest"));
  frames(1);
  auto* g = engine::FindComponent<game::GameController>("_Scene");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->gameType, "RugbyRun");
  ASSERT_TRUE(runUntil([g] { return g->matchEnded(); }, 60 * 60));
  EXPECT_EQ(g->matchEndEntry(), "rugbyRunGameEnd");
  EXPECT_EQ(g->matchResult(), "Draw");
  EXPECT_TRUE(g->over(game::Family::Steal));
}

}  // namespace

