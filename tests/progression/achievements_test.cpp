// The cups: the first-run block, the watchers and their rhythms, `cupSucceed`, and the shelf with
// its pages, badges, taps, detail and claim, on the menu shop kit with the cup shelf.
#include "progression/achievements.h"

#include "menu/menu_shop_fixture.h"
#include "platform/renderer.h"
#include "platform/tween_widget.h"
#include "scenes/cup_shelf_kit.h"

namespace {

using namespace menu_shop_test;

class Cups : public MenuShopTest {
 protected:
  // The menu opens with the shelf; `before` runs on the preferences first.
  void open(std::function<void()> before = {}) {
    extra_ = [this](scenes::MenuShopKit& kit) { shelf_ = scenes::BuildCupShelf(kit); };
    load(std::move(before));
  }
  game::Achievements& cups() { return *shelf_; }
  int completed(int n) { return prefs().getInt("Cups_" + std::to_string(n) + "isCompleted"); }
  int reclaimed(int n) { return prefs().getInt("Cups_" + std::to_string(n) + "isReclaimed"); }
  engine::GameObject* cup(int n) { return cups().kupalarDizisi[static_cast<std::size_t>(n - 1)].get(); }
  void tap(int n) { cups().cupTapped(std::string(game::CupTapTarget(n))); }
  game::Achievements* shelf_ = nullptr;
};

TEST_F(Cups, AFreshInstallationEarnsCupTwoOnlyAndLaterStartsKeepClaims) {
  open();
  EXPECT_EQ(prefs().getInt("cupsIcinBirKezCalisanPref"), 1);
  EXPECT_EQ(prefs().getInt("currentCupsPage"), 1);
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(completed(n), n == 2 ? 1 : 0);
    EXPECT_EQ(reclaimed(n), n == 2 ? 1 : 0);
  }
  // Page 1 on show with its three cups; cup 2 in its own texture, turning; the others locked, pulsing.
  EXPECT_TRUE(cup(1)->activeSelf() && cup(2)->activeSelf() && cup(3)->activeSelf());
  EXPECT_FALSE(cup(4)->activeSelf());
  EXPECT_EQ(cup(2)->GetComponent<engine::MeshRenderer>()->mainTexture, "cupTexture_2");
  EXPECT_EQ(cup(1)->GetComponent<engine::MeshRenderer>()->mainTexture, "cupTexture_locked");
  EXPECT_TRUE(cup(2)->GetComponent<engine::TweenRotation>()->enabled());
  EXPECT_FALSE(cup(2)->GetComponent<engine::TweenScale>()->enabled());
  EXPECT_TRUE(cup(1)->GetComponent<engine::TweenScale>()->enabled());

  // A claimed cup 2 stays claimed at the next start: the first-run block does not run again.
  prefs().setInt("Cups_2isReclaimed", 2);
  open();
  EXPECT_EQ(reclaimed(2), 2);
  EXPECT_EQ(completed(2), 1);
}

TEST_F(Cups, WatchersEarnTheirCupsAtTheirRhythm) {
  open();
  // Every frame: the level reaching 3 earns cup 1 one frame later.
  prefs().setInt("sonLevelDegeri", 3);
  frames(1);
  EXPECT_EQ(completed(1), 1);
  EXPECT_EQ(reclaimed(1), 1);
  // A quarter second: the second daily reward earns cup 4 within 0.25 s and a frame.
  prefs().setInt("dailyRewardClaimedCount", 2);
  seconds(0.3);
  EXPECT_EQ(completed(4), 1);
  // Once: cup 3 is tested at start-up only.
  const char* counters[] = {"tanksPlayedCount",   "combatPlayedCount",     "sumoPlayedCount",    "runAwayPlayedCount",
                            "knockOutPlayedCount", "soccerPlayedCount",     "stealMoneyPlayedCount", "chickenPlayedCount",
                            "runPlayedCount",      "pushCarsPlayedCount",   "reflexPlayedCount"};
  for (const char* c : counters) prefs().setInt(c, 5);
  seconds(0.5);
  EXPECT_EQ(completed(3), 0);
  prefs().setInt("racingPlayedCount", 1);
  seconds(0.5);
  EXPECT_EQ(completed(3), 0) << "cup 3 waits for the next start-up";
  open([] {});
  EXPECT_EQ(completed(3), 0);
  frames(1);
  EXPECT_EQ(completed(3), 1);
  // Cups of pages 4 to 10 have no watcher, whatever their keys hold.
  prefs().setInt("sonLevelDegeri", 20);
  prefs().setInt("blueTeamTotalMatchCounter", 50);
  seconds(0.5);
  EXPECT_EQ(completed(13), 0);
  EXPECT_EQ(completed(14), 0);
}

TEST_F(Cups, CupSucceedWritesOnlyForCupsOneToThirtyAndMakesAClaimedCupClaimableAgain) {
  open();
  cups().cupSucceed(0);
  cups().cupSucceed(31);
  for (int n = 1; n <= 30; ++n) EXPECT_EQ(completed(n), n == 2 ? 1 : 0);
  prefs().setInt("Cups_7isCompleted", 1);
  prefs().setInt("Cups_7isReclaimed", 2);
  cups().cupSucceed(7);
  EXPECT_EQ(reclaimed(7), 1);
}

TEST_F(Cups, PagesShowTheirCupsBadgesAndArrows) {
  prefs().setInt("Cups_5isReclaimed", 2);  // written before the first run: the block clears it
  open();
  prefs().setInt("Cups_5isCompleted", 1);
  prefs().setInt("Cups_5isReclaimed", 2);
  cups().nextPageMode();
  EXPECT_EQ(prefs().getInt("currentCupsPage"), 2);
  EXPECT_EQ(cups().cupsConter->text(), "2 / 10");
  EXPECT_TRUE(cup(4)->activeSelf() && cup(5)->activeSelf() && cup(6)->activeSelf());
  EXPECT_FALSE(cup(1)->activeSelf());
  EXPECT_TRUE(cups().prevbutton->activeSelf());
  EXPECT_FALSE(cups().unlocked[0]->activeSelf());
  EXPECT_TRUE(cups().unlocked[1]->activeSelf());  // cup 5, claimed
  EXPECT_FALSE(cups().locked[1]->activeSelf());
  for (int p = 3; p <= 10; ++p) cups().nextPageMode();
  EXPECT_FALSE(cups().nextbutton->activeSelf());
  cups().prevPageMode();
  EXPECT_TRUE(cups().nextbutton->activeSelf());
  // A page outside 1..10 leaves the shelf as it is.
  prefs().setInt("currentCupsPage", 11);
  cups().sayfayaGoreAktifPasif();
  EXPECT_TRUE(cup(25)->activeSelf());  // page 9 still on show
}

// Stored cup states outside 0 to 2 show the cup as neither earned nor claimable, stay as they are
// and are named once each in the log, however often the shelf reads them.
TEST_F(Cups, StoredStatesOutsideZeroToTwoAreNamedOnceAndKept) {
  open();
  const struct {
    const char* key;
    int value;
  } cases[] = {{"Cups_4isReclaimed", 7}, {"Cups_5isCompleted", -1}, {"Cups_6isReclaimed", 3}};
  for (const auto& c : cases) prefs().setInt(c.key, c.value);
  const std::size_t errors = log().errorCount();
  cups().nextPageMode();
  cups().sayfayaGoreAktifPasif();
  tap(4);
  EXPECT_FALSE(cups().claimReward->activeSelf());
  EXPECT_FALSE(cups().claimReward2->activeSelf());
  cups().closeCupsExplanationModeScreen();
  cups().sayfayaGoreAktifPasif();
  for (const auto& c : cases) {
    EXPECT_EQ(prefs().getInt(c.key), c.value) << c.key;
    EXPECT_TRUE(log().containsError(std::string("\"") + c.key + "\" holds " + std::to_string(c.value))) << c.key;
  }
  EXPECT_EQ(log().errorCount() - errors, 3u) << "one line each";
}

struct TapCase {
  const char* what;
  int completed, reclaimed;
  bool claimButton, claimedMarker, rewardLabels, congratulation;
};

TEST_F(Cups, ATapShowsTheDetailByTheCupsState) {
  const TapCase cases[] = {
      {"unearned", 0, 0, false, false, true, false},
      {"earned, claimable", 1, 1, true, false, true, true},
      {"claimed", 1, 2, false, true, false, true},
  };
  open();
  cups().playerCupsMode();
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.what);
    prefs().setInt("Cups_1isCompleted", c.completed);
    prefs().setInt("Cups_1isReclaimed", c.reclaimed);
    tap(1);
    EXPECT_EQ(prefs().getInt("cupsId"), 1);
    EXPECT_EQ(cups().claimReward->activeSelf(), c.claimButton);
    EXPECT_EQ(cups().claimReward2->activeSelf(), c.claimedMarker);
    EXPECT_EQ(cups().cupsGoldd->activeSelf(), c.rewardLabels);
    EXPECT_EQ(cups().cupsXpp->activeSelf(), c.rewardLabels);
    const std::string description = cups().cupsExplanationText->text();
    EXPECT_EQ(description.rfind("Congratulations! \n ", 0) == 0, c.congratulation) << description;
    EXPECT_EQ(cups().openClosedBgObj->color, c.completed ? cups().openBGColor : cups().closedBGColor);
    EXPECT_TRUE(flag("cupsExplanationOpenFlag"));
    EXPECT_FALSE(cup(2)->activeSelf()) << "only the zoomed cup shows";
    EXPECT_EQ(prefs().getInt("lastClickedCupId"), 0);
    cups().closeCupsExplanationModeScreen();
    EXPECT_FALSE(flag("cupsExplanationOpenFlag"));
  }
  EXPECT_EQ(cups().cupsGoldText->text(), "+" + std::to_string(scenes::CupValuesOf(1).gold));
  EXPECT_EQ(cups().cupsXpText->text(), "+" + std::to_string(scenes::CupValuesOf(1).xp));
}

TEST_F(Cups, TapsActOnlyOnCupsWhileTheShelfIsOpen) {
  open();
  tap(1);
  EXPECT_EQ(prefs().getInt("cupsId"), 0) << "the shelf is closed";
  cups().playerCupsMode();
  EXPECT_TRUE(flag("cupsOpenFlag"));
  cups().cupTapped("Podium_Big");
  EXPECT_EQ(prefs().getInt("cupsId"), 0);
  cups().closeCupsModeScreen();
  EXPECT_FALSE(flag("cupsOpenFlag"));
}

TEST_F(Cups, AClaimMarksTheCupPaysGoldAndAQuarterLevelAndPlaysTheNewCupSoundLater) {
  open([] {
    engine::prefs().setInt("currentGold_", 0);
    engine::prefs().setInt("sonLevelDegeri", 1);
    engine::prefs().setFloat("sonXpDegeri", 0.25f);
  });
  cups().playerCupsMode();
  tap(2);  // earned at the first run, claimable
  ASSERT_TRUE(cups().claimReward->activeSelf());
  const int before = heard("newCupOpens");
  cups().claimRewardClick();
  EXPECT_EQ(reclaimed(2), 2);
  EXPECT_FALSE(flag("cupsExplanationOpenFlag"));
  seconds(1.0);
  EXPECT_EQ(prefs().getInt("currentGold_"), scenes::CupValuesOf(2).gold);
  EXPECT_NEAR(prefs().getFloat("sonXpDegeri"), 0.25f + scenes::CupValuesOf(2).xp / 100.0f, 1e-4);
  EXPECT_GE(heard("newCupOpens"), before + 1);
  EXPECT_TRUE(cups().unlocked[1]->activeSelf()) << "the returned shelf shows the claimed badge";
  // Arrows after closing a detail on page 1: no previous arrow.
  EXPECT_FALSE(cups().prevbutton->activeSelf());
  EXPECT_TRUE(cups().nextbutton->activeSelf());
}

}  // namespace
