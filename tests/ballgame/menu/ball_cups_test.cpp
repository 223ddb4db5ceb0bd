// The ball game's cups screen: the achievements' shelf on it shows the page's three cups, earned
// ones in their own texture and turning, the others locked and pulsing, with each place's badge.
#include "ball_menu_fixture.h"
#include "platform/renderer.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"
#include "progression/achievements.h"
#include "scenes/cup_shelf_kit.h"

namespace ball_menu_test {
namespace {

TEST_F(BallMenuTest, TheCupsScreenShowsEachPagesCupsEarnedOrNot) {
  // Past the first start: cup 4 earned, cup 6 earned and claimed, the others not earned.
  const std::pair<const char*, int> stored[] = {{"cupsIcinBirKezCalisanPref", 1}, {"Cups_4isCompleted", 1},
                                                {"Cups_4isReclaimed", 1},         {"Cups_6isCompleted", 1},
                                                {"Cups_6isReclaimed", 2}};
  for (const auto& [key, value] : stored) prefs().setInt(key, value);
  load();
  ASSERT_TRUE(tap("playerCupsMode"));
  seconds(0.5);
  EXPECT_TRUE(ms->cupsOpenFlag);
  EXPECT_TRUE(active("Podium_Big"));
  EXPECT_EQ(text("cupsConter"), "1 / 10");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(active("Cup_" + std::to_string(n)), n <= 3) << n;
  ASSERT_TRUE(tap("nextbutton"));
  EXPECT_EQ(text("cupsConter"), "2 / 10");
  struct Case {
    int cup;
    const char* texture;
    bool turns;  // earned: turning; else pulsing
    const char* badge;
  } cases[] = {
      {4, "cupTexture_4", true, "locked_1"},
      {5, "cupTexture_locked", false, "locked_2"},
      {6, "cupTexture_6", true, "unlocked_3"},  // claimed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cup);
    engine::GameObject* cup = engine::Find("Cup_" + std::to_string(c.cup));
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->GetComponent<engine::MeshRenderer>()->mainTexture, c.texture);
    EXPECT_EQ(cup->GetComponent<engine::TweenRotation>()->enabled(), c.turns);
    EXPECT_EQ(cup->GetComponent<engine::TweenScale>()->enabled(), !c.turns);
    EXPECT_TRUE(active(c.badge));
  }
  EXPECT_FALSE(active("Cup_1"));
  EXPECT_FALSE(active("unlocked_1"));
  ASSERT_TRUE(tap("closeCupsModeScreen"));
  seconds(0.5);
  EXPECT_FALSE(active("cupsPanelGuncel"));
  EXPECT_FALSE(ms->cupsOpenFlag);
  EXPECT_EQ(errors(), 0) << errorLines();
}

// A tap on a cup of the cups screen zooms it and opens its close-up (faded in, its texts and its
// claim control by the cup's state); its close control or the Back key returns the cup to the open
// shelf.
TEST_F(BallMenuTest, ATapOnACupOpensItsCloseUp) {
  load();  // the first start earns cup 2: claimable
  ASSERT_TRUE(tap("playerCupsMode"));
  seconds(0.5);
  engine::GameObject* closeUp = engine::Find("cupsInformationGuncel");
  EXPECT_EQ(closeUp, nullptr);
  struct Case {
    int cup;
    bool claimable;
    const char* congratulation;
    bool byBack;  // closed with the Back key, else with its close control
  } cases[] = {{1, false, "", false}, {3, false, "", true}, {2, true, "Congratulations! \n ", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cup);
    ASSERT_TRUE(tap(std::string(game::CupTapTarget(c.cup))));
    seconds(0.5);
    closeUp = engine::Find("cupsInformationGuncel");
    ASSERT_NE(closeUp, nullptr);
    EXPECT_FLOAT_EQ(engine::OpacityGroup::AlphaAt(*closeUp), 1.0f);
    EXPECT_TRUE(ms->cupsExplanationOpenFlag);
    EXPECT_EQ(prefs().getInt("lastClickedCupId"), c.cup - 1);
    EXPECT_EQ(text("cupsExplanationHeaderText"), scenes::CupValuesOf(c.cup).title);
    EXPECT_EQ(text("cupsExplanationText"), std::string(c.congratulation) + scenes::CupValuesOf(c.cup).description);
    EXPECT_EQ(active("claimReward"), c.claimable);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(active("Cup_" + std::to_string(n)), n == c.cup) << n;
    EXPECT_FALSE(active("Podium_Big"));
    if (c.byBack)
      back();
    else
      ASSERT_TRUE(tap("closeCupsExplanationModeScreen"));
    seconds(0.5);
    EXPECT_FALSE(active("cupsInformationGuncel"));
    EXPECT_FALSE(ms->cupsExplanationOpenFlag);
    EXPECT_TRUE(ms->cupsOpenFlag);  // the shelf stays open
    EXPECT_TRUE(active("Podium_Big"));
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(active("Cup_" + std::to_string(n))) << n;
  }
  EXPECT_EQ(errors(), 0) << errorLines();
}

// Claiming a cup on the ball game's cups screen pays its gold and its experience with the ball
// game's own coin and experience flights, and marks it claimed; nothing logs an error.
TEST_F(BallMenuTest, AClaimOnTheCupsScreenPaysGoldAndExperience) {
  prefs().setInt("currentGold_", 10);
  load();  // the first start earns cup 2: claimable
  prefs().setFloat("sonXpDegeri", 0.5f);
  ASSERT_TRUE(tap("playerCupsMode"));
  seconds(0.5);
  ASSERT_TRUE(tap(std::string(game::CupTapTarget(2))));
  seconds(0.5);
  const std::size_t errorsBefore = static_cast<std::size_t>(errors());
  ASSERT_TRUE(tap("claimReward"));
  bool flew = false;
  for (int i = 0; i < 60 * 6; ++i) {
    frames(1);
    eng_->world().forEachObject([&](engine::GameObject& o) {
      const engine::Transform* parent = o.transform()->parent();
      flew = flew || (o.name().rfind("coinPrefab1", 0) == 0 && o.activeInHierarchy() && parent &&
                      parent->name() == "UI Root");
    });
  }
  const scenes::CupValues& cup = scenes::CupValuesOf(2);
  EXPECT_EQ(prefs().getInt("currentGold_"), 10 + cup.gold);
  EXPECT_NEAR(prefs().getFloat("sonXpDegeri"), 0.5f + cup.xp / 100.0f, 1e-5);
  EXPECT_EQ(prefs().getInt("Cups_2isReclaimed"), 2);
  EXPECT_TRUE(flew) << "the coins fly on the ball game's screen";
  EXPECT_FALSE(ms->cupsExplanationOpenFlag);
  EXPECT_EQ(static_cast<std::size_t>(errors()), errorsBefore) << errorLines();
}

}  // namespace
}  // namespace ball_menu_test
