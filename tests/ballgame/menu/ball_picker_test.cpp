// The ball game's uniform picker in its scene: each set-up opens it on its slot tab with its own
// start control, a locked uniform is bought behind level and gold, the uniform screen leads on to
// the ball screen, and the launched match wears the applied uniforms, each player from its side's
// set; a stored uniform number past the set is logged once and left undressed.
#include "ball_menu_fixture.h"
#include "cosmetics/customization.h"
#include "core/menu_link.h"
#include "platform/renderer.h"
#include "support/script_run.h"

namespace ball_menu_test {
namespace {

class BallPicker : public BallMenuTest {
 protected:
  game::Customization* picker() { return engine::FindComponent<game::Customization>("MainObj"); }
  bool pickerOpen() {
    game::MenuLink* link = game::FindMenuLink(*engine::Find("MainObj"));
    return link && game::MenuFlag(*link, "blueCostimizeEnable");
  }
  // The uniform the match player wears.
  std::string worn(const char* player) {
    engine::GameObject* p = engine::Find(player);
    engine::Transform* mesh = p ? p->transform()->Find("Base_mesh") : nullptr;
    auto* skin = mesh ? mesh->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    return skin ? skin->mainTexture : "<none>";
  }
  int errorsWith(const std::string& part) const {
    int n = 0;
    for (const auto& l : eng_->log().lines())
      n += l.level == engine::Log::Level::Error && l.text.find(part) != std::string::npos;
    return n;
  }
};

TEST_F(BallPicker, EachSetUpOpensThePickerOnItsTabWithItsStartControl) {
  struct Case {
    const char* opener;
    const char* tab;          // the preview shown
    const char* status;       // `currentStartStatus`
    bool onePlayerStart;      // the picker's own start control, else the two-player one
  } cases[] = {
      {"onePlayerStart", "dummybluepivot", "1", true},
      {"twoPlayerStart", "dummyredpivot", "2", false},
      {"cpuvscpuPlayerStart", "dummyredpivot", "2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    load();
    ASSERT_TRUE(tap(c.opener));
    EXPECT_TRUE(pickerOpen());
    EXPECT_EQ(picker()->currentStartStatus, c.status);
    EXPECT_TRUE(active(c.tab));
    for (const char* tab : {"bluepivotTab", "blueguardTab", "redpivotTab", "redguardTab"}) EXPECT_TRUE(active(tab)) << tab;
    EXPECT_EQ(picker()->_1playerStartButton->activeSelf(), c.onePlayerStart);
    EXPECT_EQ(menu->_2playersStartButton->activeSelf(), !c.onePlayerStart);
    // Browsing a locked uniform hides only the picker's own start control.
    ASSERT_TRUE(tap(std::string(c.tab).substr(5) + "Right"));
    EXPECT_TRUE(active("BUYCURRENTFORM" + std::string(c.tab).substr(5)));
    EXPECT_FALSE(picker()->_1playerStartButton->activeSelf());
    EXPECT_EQ(menu->_2playersStartButton->activeSelf(), !c.onePlayerStart);
    // The start control settles: the locked uniform is dropped, the ball screen opens.
    // The one-player start shows again once an owned uniform is browsed.
    if (c.onePlayerStart) {
      ASSERT_TRUE(tap(std::string(c.tab).substr(5) + "Left"));
      EXPECT_TRUE(picker()->_1playerStartButton->activeSelf());
      ASSERT_TRUE(tap(std::string(c.tab).substr(5) + "Right"));
    }
    ASSERT_FALSE(c.onePlayerStart && active("custSelectBallBlue")) << "no way on from a locked uniform";
    if (c.onePlayerStart) {
      ASSERT_TRUE(tap(std::string(c.tab).substr(5) + "Left"));
    }
    ASSERT_TRUE(tap("custSelectBallBlue"));
    EXPECT_FALSE(pickerOpen());
    EXPECT_EQ(prefs().getInt("sira_" + std::string(c.tab).substr(5) + "2"), 0);
    seconds(0.5);
    EXPECT_FALSE(active("blueCustPanel"));
    EXPECT_TRUE(active("BallCustPanel"));
    EXPECT_EQ(errors(), 0) << errorLines();
  }
}

TEST_F(BallPicker, ABoughtUniformIsWornInTheLaunchedMatch) {
  prefs().setInt("currentGold_", 400);
  prefs().setInt("sonLevelDegeri", 1);
  load();
  ASSERT_TRUE(tap("twoPlayerStart"));
  // Red pivot: uniform 4 needs level 2, so the purchase opens the level panel and pays nothing.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(tap("redpivotRight"));
  ASSERT_TRUE(tap("BUYCURRENTFORMredpivot"));
  EXPECT_EQ(prefs().getInt("currentGold_"), 400);
  EXPECT_EQ(prefs().getInt("formalarLockStatusRedPivot4"), 1);
  EXPECT_TRUE(active("clickInsuffLevelPanel"));
  ASSERT_TRUE(tap("inInsuffLevelPanelClose"));
  // Uniform 3 (level 1, 150 gold) is bought for every slot and worn at once.
  ASSERT_TRUE(tap("redpivotLeft"));
  ASSERT_TRUE(tap("BUYCURRENTFORMredpivot"));
  EXPECT_EQ(prefs().getInt("currentGold_"), 250);
  EXPECT_EQ(prefs().getInt("sira_redpivot"), 3);
  EXPECT_EQ(prefs().getInt("customizeUniformBoughtCount"), 1);
  for (const char* slot : {"BluePivot", "BlueGuard", "RedPivot", "RedGuard"})
    EXPECT_EQ(prefs().getInt(std::string("formalarLockStatus") + slot + "3"), 0) << slot;
  // Too dear: uniform 7 (level 2 at level 2, 350 gold) opens the get-gold panel.
  prefs().setInt("sonLevelDegeri", 2);
  ASSERT_TRUE(tap("redguardTab"));
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(tap("redguardRight"));
  ASSERT_TRUE(tap("BUYCURRENTFORMredguard"));
  EXPECT_EQ(prefs().getInt("currentGold_"), 250);
  EXPECT_TRUE(active("clickGoldPanel"));
  ASSERT_TRUE(tap("inGoldPanelClose"));
  // The bought uniform is owned for the other slots too: red guard takes it from 7 down to 3.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(tap("redguardLeft"));
  EXPECT_FALSE(active("BUYCURRENTFORMredguard"));
  seconds(0.5);
  ASSERT_TRUE(tap("custSelectBallBlue"));
  seconds(0.5);
  ASSERT_TRUE(tap("readyToGoMatchSettingsScreen"));
  ASSERT_TRUE(tap("StartAfterMatchSettings"));
  EXPECT_TRUE(ms->_2players);
  EXPECT_EQ(prefs().getInt("sira_redguard"), 3);
  EXPECT_EQ(worn("RedPlayer1"), "Uniform_3");
  EXPECT_EQ(worn("RedPlayer2"), "Uniform_3");
  EXPECT_EQ(worn("BluePlayer1"), "Uniform_0");
  EXPECT_EQ(worn("BluePlayer2"), "Uniform_0") << "the blue pair wears the blue set's own kit";
  EXPECT_FALSE(active("blueMenuPlayer")) << "the pitch holds no figures of the party menu";
  EXPECT_FALSE(active("dummyredpivot")) << "the previews go with the uniform screen";
  EXPECT_EQ(errors(), 0) << errorLines();
}

TEST_F(BallPicker, AStoredUniformPastTheSetIsLoggedOnceAndLeftUndressed) {
  prefs().setInt("sira_redpivot", 57);
  prefs().setInt("sira_bluepivot", 5);
  load();
  const std::string before = worn("RedPlayer1");
  // Two matches in a row: each launch dresses the players, the bad number is reported once.
  for (int match = 0; match < 2; ++match) {
    SCOPED_TRACE(match);
    ASSERT_TRUE(tap("onePlayerStart"));
    ASSERT_TRUE(tap("custSelectBallBlue"));
    seconds(0.5);
    ASSERT_TRUE(tap("readyToGoMatchSettingsScreen"));
    seconds(1.6);  // past the ready and start controls' guards
    ASSERT_TRUE(tap("StartAfterMatchSettings"));
    EXPECT_TRUE(ms->_1player);
    EXPECT_EQ(worn("BluePlayer1"), "Uniform_5");
    EXPECT_EQ(worn("RedPlayer2"), "Uniform_0_Red");
    EXPECT_EQ(worn("RedPlayer1"), before) << "no uniform 57: the player keeps what it wore";
    seconds(1);
    back();
    ASSERT_TRUE(tap("returnMenuinGame"));
    seconds(1);
  }
  EXPECT_EQ(errorsWith("applied item 57 of redpivot"), 1);
  EXPECT_EQ(errorsWith("no uniform 57 in the red set"), 1);
  EXPECT_EQ(prefs().getInt("sira_redpivot"), 57) << "the stored value is left as it is";
}

// The program started in the ball game's scene: a script opens the picker, buys a uniform, goes on
// through the ball screen and the match settings and launches the match with it.
TEST(BallPickerRoad, AScriptBuysAUniformAndLaunchesAMatchWearingIt) {
  const testing_support::ScriptRun run = testing_support::RunProgramScript(
      "ballpicker",
      "frames 5\npref set int currentGold_ 400\nwait 1\n"
      "tap onePlayerStart\ntap bluepivotRight\ntap bluepivotRight\ntap BUYCURRENTFORMbluepivot\n"
      "pref get currentGold_\npref get sira_bluepivot\npref get formalarLockStatusRedGuard2\n"
      "tap blueguardTab\ntap blueguardRight\ntap blueguardRight\n"
      "tap custSelectBallBlue\nwait 0.5\npref get sira_blueguard\n"
      "tap readyToGoMatchSettingsScreen\ntap StartAfterMatchSettings\nwait 2\npref get sira_bluepivot2\n",
      {"--scene", "BallGame"});
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  for (const char* line : {"pref currentGold_ = 300\n", "pref sira_bluepivot = 2\n", "pref formalarLockStatusRedGuard2 = 0\n",
                           "pref sira_blueguard = 2\n", "pref sira_bluepivot2 = 2\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace ball_menu_test
