// The menu's economy: the gold and experience grants with their flights, the sound players, the
// developer grant, the level gate, the gate's panels and the least panels.
#include "menu/menu_shop_fixture.h"
#include "platform/ui_layout.h"

namespace {

using namespace menu_shop_test;

class Economy : public MenuShopTest {
 protected:
  void SetUp() override { load(); }
  int coinsInFlight() {
    int n = 0;
    for (engine::Transform* t : find("2D UI")->transform()->children())
      n += (t->gameObject()->name() == "coinPrefab1(Clone)" || t->gameObject()->name() == "xpPrefab1(Clone)") &&
           t->gameObject()->activeSelf();
    return n;
  }
  // A label by its object's name, on a closed panel too (the level display sets 1 to 4 stand on
  // the menu's panels).
  std::string label(const char* name) {
    engine::GameObject* found = nullptr;
    engine::world().forEachObject([&](engine::GameObject& o) {
      if (!found && o.name() == name) found = &o;
    });
    return text(found);
  }
};

TEST_F(Economy, AGoldGrantReachesTheWalletAQuarterSecondLaterWithCoinsAndConfetti) {
  prefs().setInt("currentGold_", 50);
  economy().goldVerExternal(300);
  EXPECT_EQ(prefs().getInt("currentGold_"), 50);
  seconds(0.2);
  EXPECT_EQ(prefs().getInt("currentGold_"), 50);
  seconds(0.1);
  EXPECT_EQ(prefs().getInt("currentGold_"), 350);
  economy().goldBarLabelsRegularUpdate();  // the menu's frame
  EXPECT_EQ(text(find("goldBar_2")->transform()->Find("goldLabel")->gameObject()), "350");
  seconds(0.8);
  EXPECT_EQ(coinsInFlight(), 32);  // 16 of each flight, each living 1 s
  // They fly over the menu's buttons without taking a tap from any of them.
  const engine::UiLayout layout = engine::UiLayout::Of(engine::world());
  for (const engine::UiEntry& e : layout.entries())
    EXPECT_EQ(e.source->gameObject()->name().find("Prefab1(Clone)"), std::string::npos)
        << engine::DescribeUiEntry(e) << " takes taps";
  EXPECT_EQ(heard("bigWinGold"), 2);
  seconds(0.3);
  EXPECT_EQ(heard("newCupOpens"), 1);  // 0.5 s after the first flight's sound
  int confetti = 0;
  for (engine::GameObject* o : engine::world().activeScene()->roots())
    confetti += o->name() == "Particle_Confetti_DailyRewClaimed(Clone)" && o->activeSelf();
  EXPECT_EQ(confetti, 1);
  seconds(1.5);
  EXPECT_EQ(coinsInFlight(), 0);
  // The confetti's burst is over: its copy has removed itself.
  confetti = 0;
  for (engine::GameObject* o : engine::world().activeScene()->roots())
    confetti += o->name() == "Particle_Confetti_DailyRewClaimed(Clone)";
  EXPECT_EQ(confetti, 0);
}

TEST_F(Economy, WithSoundEffectsOffTheGrantIsSilentTheBigWinIncluded) {
  prefs().setInt("effectToggleStatus", 1);
  economy().goldVerExternal(10);
  economy().ButtonBuyPlay();
  economy().CoinSpendingPlay();
  seconds(1.0);
  EXPECT_EQ(prefs().getInt("currentGold_"), 10);
  EXPECT_EQ(heard("bigWinGold") + heard("newCupOpens") + heard("buttonBuy") + heard("coinSpending"), 0);
  prefs().setInt("effectToggleStatus", 0);
  economy().ButtonBuyPlay();
  EXPECT_EQ(heard("buttonBuy"), 10);
}

TEST_F(Economy, TheDeveloperGrantPaysAThousandAndAQuarterLevel) {
  prefs().setInt("currentGold_", 0);
  prefs().setFloat("sonXpDegeri", 0.25f);
  prefs().setInt("sonLevelDegeri", 1);
  economy().testModeXpGoldHandler();
  EXPECT_FLOAT_EQ(prefs().getFloat("sonXpDegeri"), 0.5f);
  seconds(0.3);
  EXPECT_EQ(prefs().getInt("currentGold_"), 1000);
  seconds(0.85);
  EXPECT_EQ(coinsInFlight(), 4 + 16);  // two coins of each flight, sixteen experience icons on their way
}

TEST_F(Economy, TheMenuGrantLevelsUpOnceAndEveryDisplaySetFollows) {
  prefs().setInt("sonLevelDegeri", 3);
  prefs().setFloat("sonXpDegeri", 0.9f);
  prefs().setInt("currentGold_", 0);
  economy().xpVerExternal(1.5f);
  EXPECT_EQ(prefs().getInt("sonLevelDegeri"), 4);
  EXPECT_NEAR(prefs().getFloat("sonXpDegeri"), 1.4f, 1e-5);
  EXPECT_EQ(heard("levelUp"), 1);
  EXPECT_EQ(heard("levelBonus"), 1);
  seconds(0.6);
  EXPECT_EQ(prefs().getInt("currentGold_"), 300);  // the level left x 100
  for (const char* suffix : {"", "1", "2", "3", "4"}) {
    EXPECT_EQ(label((std::string("levelText") + suffix).c_str()), "4") << suffix;
    EXPECT_EQ(label((std::string("levelXpAmounthShad") + suffix).c_str()), "140/100") << suffix;
  }
  // Still above 1: the next grant levels up again.
  economy().xpVerExternal(0.05f);
  EXPECT_EQ(prefs().getInt("sonLevelDegeri"), 5);
  EXPECT_NEAR(prefs().getFloat("sonXpDegeri"), 0.45f, 1e-5);
}

TEST_F(Economy, TheLevelGateTestsTheLevelBeforeTheGold) {
  struct Case {
    int level, gold, need, price;
    bool daily;
    bool paid;
    int goldAfter;
    const char* levelFlag;  // the panel that opens, or ""
    const char* caption;
  } cases[] = {
      {3, 10000, 5, 100, false, false, 10000, "inInsuffLevelOpenFlag", "等级5"},
      {5, 100, 5, 100, false, true, 0, "", ""},
      {5, 99, 5, 100, false, false, 99, "inClickGoldOpenFlag", ""},
      {5, 0, 1, 0, false, true, 0, "", ""},
      {2, 500, 12, 100, true, false, 500, "", "等级12"},  // the daily panel keeps the panel shut
      {9, 500, 1, -5, false, false, 500, "", ""},           // a negative price is refused
  };
  for (const Case& c : cases) {
    prefs().setInt("sonLevelDegeri", c.level);
    prefs().setInt("currentGold_", c.gold);
    flag("dailyRewardOpenFlag") = c.daily;
    flag("inInsuffLevelOpenFlag") = flag("inClickGoldOpenFlag") = false;
    for (auto* caption : {&economy().LevelLevelAmounth, &economy().LevelLevelAmounthShad})
      (*caption)->GetComponent<engine::Label>()->setText("");
    int buys = heard("buttonBuy");
    EXPECT_EQ(economy().checkLevel(c.need, c.price), c.paid) << c.level << "/" << c.need;
    EXPECT_EQ(prefs().getInt("currentGold_"), c.goldAfter);
    EXPECT_EQ(heard("buttonBuy") - buys, c.paid ? 10 : 0);
    for (const char* f : {"inInsuffLevelOpenFlag", "inClickGoldOpenFlag"})
      EXPECT_EQ(flag(f), std::string(f) == c.levelFlag) << f << " " << c.level << "/" << c.need;
    EXPECT_EQ(label("LevelLevelAmounth"), c.caption);
    EXPECT_EQ(label("LevelLevelAmounthShad"), c.caption);
  }
}

TEST_F(Economy, ClosingTheInsufficientLevelPanelOpensTheLevelDetail) {
  prefs().setInt("sonLevelDegeri", 6);
  economy().inInsuffLevelPanelOpen();
  EXPECT_TRUE(active("clickInsuffLevelPanel"));
  economy().inInsuffLevelPanelClose();
  EXPECT_FALSE(flag("inInsuffLevelOpenFlag"));
  EXPECT_TRUE(flag("levelExpandedOpenFlag"));
  EXPECT_EQ(label("levelExpandedLevel"), "等级: 6");
  EXPECT_EQ(label("levelExpandedGold"), "600");
  seconds(0.35);
  EXPECT_FALSE(active("clickInsuffLevelPanel"));
  EXPECT_TRUE(active("levelExpandedPanel"));
  // Opening it again leaves it open and refreshed.
  prefs().setInt("sonLevelDegeri", 7);
  economy().levelExpandedPanelOpen();
  EXPECT_EQ(label("levelExpandedGold"), "700");
}

TEST_F(Economy, TheLeastPanelsOpenAndCloseWithTheirFlags) {
  for (std::size_t i = 0; i < game::kLeastPanels.size(); ++i) {
    const game::LeastPanelRow& row = game::kLeastPanels[i];
    // The daily bonus prompt opens only over the daily-reward view.
    flag("dailyRewardOpenFlag") = row.open == std::string_view("areYouSureWatchVideoOpen_daily");
    ASSERT_TRUE(economy().CallMethod(row.open)) << row.open;
    EXPECT_TRUE(flag(std::string(row.flag).c_str())) << row.open;
    EXPECT_TRUE(economy().leastPanels[i]->activeSelf()) << row.open;
    ASSERT_TRUE(economy().CallMethod(row.close)) << row.close;
    EXPECT_FALSE(flag(std::string(row.flag).c_str())) << row.close;
  }
  seconds(0.35);
  for (const auto& panel : economy().leastPanels) EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(economy().dailyRewUiClickButton->activeSelf());
  EXPECT_TRUE(flag("inClickGoldOpenFlag"));  // the closed video prompt fell back to the gold panel
  economy().inGoldPanelClose();

  flag("dailyRewardOpenFlag") = false;
  // The daily bonus prompt does nothing without the daily view; opening it hides the daily screen.
  economy().areYouSureWatchVideoOpen_daily();
  EXPECT_FALSE(flag("areYouSureWatchAds_daily"));
  // While the daily panel is open neither the gold nor the experience prompt nor the gold panel
  // opens; the timed prompt does, and asks the timed screen to close its reward panel.
  economy().dailyRewPanelOpen();
  EXPECT_FALSE(economy().dailyRewUiClickButton->activeSelf());
  economy().areYouSureWatchVideoOpen();
  economy().areYouSureWatchVideoOpen_level();
  economy().areYouSureWatchVideoOpen_timed();
  economy().inGoldPanelOpen();
  EXPECT_FALSE(flag("areYouSureWatchAds"));
  EXPECT_FALSE(flag("areYouSureWatchAds_level"));
  EXPECT_TRUE(flag("areYouSureWatchAds_timed"));
  EXPECT_EQ(prefs().getString("timedRewInPanel_TimedCloseTrigger"), "1");
  EXPECT_FALSE(flag("inClickGoldOpenFlag"));
  economy().areYouSureWatchVideoOpen_daily();
  EXPECT_TRUE(flag("areYouSureWatchAds_daily"));
  EXPECT_EQ(prefs().getString("dailyRewInPanel_DailyCloseTrigger"), "1");
  economy().areYouSureWatchVideoClose_daily();
  economy().areYouSureWatchVideoClose_timed();
  economy().dailyRewPanelClose();
  // Closing the watch-a-video prompt falls back to the gold panel.
  economy().inGoldPanelOpen();
  economy().areYouSureWatchVideoOpen();
  EXPECT_FALSE(flag("inClickGoldOpenFlag"));
  EXPECT_TRUE(flag("areYouSureWatchAds"));
  economy().areYouSureWatchVideoClose();
  EXPECT_TRUE(flag("inClickGoldOpenFlag"));
  EXPECT_TRUE(log().contains("daily close"));
}

}  // namespace

namespace {

using namespace menu_shop_test;

class DailyPanel : public MenuShopTest {
 protected:
  void SetUp() override { load(); }
  float alphaOf(const engine::Ref<engine::GameObject>& o) { return o->GetComponent<engine::OpacityGroup>()->alpha; }
};

TEST_F(DailyPanel, TheShadeAndCanvasComeWithThePanelAndGoAfterItUnlessItReopens) {
  game::MenuEconomy& e = on<game::MenuEconomy>();
  e.dailyRewPanelOpen();
  EXPECT_TRUE(flag("dailyRewardOpenFlag"));
  EXPECT_TRUE(e.fakeShadDailyNMulti->activeSelf());
  EXPECT_TRUE(e.dailyRewPanelCanvas->activeSelf());
  seconds(0.3);
  EXPECT_NEAR(alphaOf(e.dailyRewPanelCanvas), 1.0f, 1e-3);
  EXPECT_TRUE(e.dailyRewPanelCanvas->GetComponent<engine::OpacityGroup>()->interactable);
  // Closed and reopened within 0.3 s: everything stays.
  e.dailyRewPanelClose();
  seconds(0.1);
  e.dailyRewPanelOpen();
  seconds(0.4);
  EXPECT_TRUE(e.fakeShadDailyNMulti->activeSelf());
  EXPECT_TRUE(e.dailyRewPanelCanvas->activeSelf());
  // The full close fades the canvas out and makes it deaf, then both go.
  e.closeDailyFull();
  EXPECT_FALSE(flag("dailyRewardOpenFlag"));
  EXPECT_FALSE(e.dailyRewPanelCanvas->GetComponent<engine::OpacityGroup>()->interactable);
  seconds(0.35);
  EXPECT_FALSE(e.fakeShadDailyNMulti->activeSelf());
  EXPECT_FALSE(e.dailyRewPanelCanvas->activeSelf());
  EXPECT_TRUE(e.dailyRewUiClickButton->activeSelf());
}

}  // namespace
