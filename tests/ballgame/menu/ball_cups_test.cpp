// The ball game's cups screen: the achievements' shelf on it shows the page's three cups, earned
// ones in their own texture and turning, the others locked and pulsing, with each place's badge.
#include "ball_menu_fixture.h"
#include "platform/renderer.h"
#include "platform/tween_widget.h"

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

}  // namespace
}  // namespace ball_menu_test
