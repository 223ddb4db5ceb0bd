// The advert service stand-in and the advert wrappers of a minigame scene.
#include "match/match_fixture.h"
#include "platform/adverts.h"
#include "progression/ad_manager.h"

namespace {

using namespace match_test;
using engine::AdvertOutcome;

// Loads a minigame scene with a chosen advert outcome. The wrappers are looked up anew on each
// call, so a test reaches those of the current scene even after a reload; a reference kept across
// a load would not follow it.
class Adverts : public MatchTest {
 protected:
  engine::Adverts& ads() { return engine::adverts(); }
  game::AdManager_RewardedVideo& rewarded() { return *gc().GetComponent<game::AdManager_RewardedVideo>(); }
  game::AdManager_Video& video() { return *gc().GetComponent<game::AdManager_Video>(); }
  // The outcome and match are set before the load, so the scene's components already meet them
  // when they start.
  void scene(AdvertOutcome outcome, int players = 1) {
    ads().setOutcome(outcome);
    match("Tanks", players);
    load();
  }
};

TEST_F(Adverts, TheServiceStandIn) {
  scene(AdvertOutcome::None);
  EXPECT_TRUE(ads().isInitialized());
  EXPECT_EQ(ads().metaData("privacy", "mode"), "mixed");
  EXPECT_FALSE(ads().isReady("rewardedVideo"));  // none: never ready
  EXPECT_FALSE(ads().show("rewardedVideo", [](engine::ShowResult) {}));
  for (auto [outcome, expected] : {std::pair{AdvertOutcome::Finished, engine::ShowResult::Finished},
                                   std::pair{AdvertOutcome::Skipped, engine::ShowResult::Skipped},
                                   std::pair{AdvertOutcome::Failed, engine::ShowResult::Failed}}) {
    ads().setOutcome(outcome);
    // Fresh in every pass, so an earlier result cannot satisfy the check. The callback writes to
    // it by reference, which is why the frame that delivers the result runs before the pass ends.
    std::optional<engine::ShowResult> got;
    EXPECT_TRUE(ads().show("video", [&](engine::ShowResult r) { got = r; }));
    EXPECT_FALSE(got);  // one frame later
    frames(1);
    EXPECT_EQ(got, expected);
  }
  // One for each pass of the loop; the refused attempt above used another placement.
  EXPECT_EQ(ads().showCount("video"), 3u);
  EXPECT_EQ(engine::AdvertOutcomeFromName("finished"), AdvertOutcome::Finished);
  // An unknown name gives an empty optional, not a default outcome.
  EXPECT_FALSE(engine::AdvertOutcomeFromName("sometimes"));
}

TEST_F(Adverts, RemovedAdvertsNeverStartTheServiceNorShowInterstitials) {
  // Must come before the load, because that is when it is decided whether the service starts.
  prefs().setInt("adsFree", 1);
  scene(AdvertOutcome::Finished);
  EXPECT_FALSE(ads().isInitialized());
  video().ShowInterstitialAd();
  EXPECT_EQ(ads().showCount("interstitial"), 0u);
  // Nothing initialised: no video of either wrapper, rewarded ones included.
  rewarded().ShowRewardedAd("rewardedVideo");
  rewarded().ShowRewardedAdRematch("rewardedVideo");
  video().ShowVideoAd();
  // Checks the list over all placements, so neither wrapper has shown anything under any name.
  EXPECT_TRUE(ads().shows().empty());
}

// Both wrappers carry the service settings and the four placement names; the banner is hidden only
// while adverts are not removed.
TEST_F(Adverts, TheWrappersCarryThePlacementNamesAndTheBannerHidesOnlyWithAdverts) {
  scene(AdvertOutcome::Finished);
  // The expected values are in dumped form: strings carry their quotes, the boolean does not.
  const std::pair<const char*, const char*> fields[] = {{"Video_ad", "\"video\""},
                                                        {"RewardedVideo_ad", "\"rewardedVideo\""},
                                                        {"Banner_ad", "\"banner\""},
                                                        {"Interstitial_ad", "\"interstitial\""},
                                                        {"testMode", "false"}};
  for (engine::Component* c : {static_cast<engine::Component*>(&rewarded()), static_cast<engine::Component*>(&video())})
    for (const auto& [name, value] : fields) {
      // Fields are found by name in the component's type table. A missing one stays null, and the
      // ASSERT below ends the test before it is used.
      const engine::FieldInfo* f = nullptr;
      for (const auto& candidate : c->type().fields)
        if (candidate.name == name) f = &candidate;
      ASSERT_NE(f, nullptr) << c->type().name << "." << name;
      EXPECT_EQ(f->dump(*c), value) << c->type().name << "." << name;
    }
  rewarded().hideBanner();
  EXPECT_EQ(ads().bannerHides(), 1);
  prefs().setInt("adsFree", 1);
  rewarded().hideBanner();
  EXPECT_EQ(ads().bannerHides(), 1) << "no banner to hide once adverts are removed";
}

TEST_F(Adverts, AnInterstitialIsRefusedOnceAdvertsAreRemoved) {
  scene(AdvertOutcome::Finished);
  video().ShowInterstitialAd();
  EXPECT_EQ(ads().showCount("interstitial"), 1u);
  // Set with the service already running and no reload in between, so the wrapper must read the
  // preference at each call.
  prefs().setInt("adsFree", 1);
  video().ShowInterstitialAd();
  EXPECT_EQ(ads().showCount("interstitial"), 1u);
}

TEST_F(Adverts, AFinishedRematchVideoPaysTwoRematchesAndAPaidReload) {
  scene(AdvertOutcome::Finished);
  prefs().setInt("currentGold_", 0);
  // Starting from zero makes the 2 rematches and 10 gold below entirely the video's payment.
  prefs().setInt("localPlayer_RematchAvailableCount", 0);
  int loads = eng().scenes().loadCount();
  rewarded().ShowRewardedAdRematch("rewardedVideo");
  // Stays true from the show until the result is handled, and is what turns the second request
  // away.
  EXPECT_TRUE(rewarded().canWatchRematchVideo);
  rewarded().ShowRewardedAdRematch("rewardedVideo");  // refused while one is pending
  EXPECT_EQ(ads().showCount("rewardedVideo"), 1u);
  // The result comes one frame after the show; the second frame leaves time for the reload that
  // follows.
  frames(2);
  EXPECT_GT(eng().scenes().loadCount(), loads);
  EXPECT_EQ(prefs().getInt("localPlayer_RematchAvailableCount"), 2);
  EXPECT_EQ(prefs().getInt("isItClaiming_RestartMode"), 0);  // the reloaded scene has paid it
  // The gold arrives with a delay, so scaled time has to pass before it can be counted.
  runScaled(0.3);
  EXPECT_EQ(prefs().getInt("currentGold_"), 10);
}

TEST_F(Adverts, ARematchVideoThatDoesNotPayLeavesNothingPending) {
  for (AdvertOutcome outcome : {AdvertOutcome::None, AdvertOutcome::Skipped, AdvertOutcome::Failed}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    scene(outcome);
    // Taken after scene(), which loads a scene itself; only a reload caused by the video could
    // raise it.
    int loads = eng().scenes().loadCount();
    rewarded().ShowRewardedAdRematch("rewardedVideo");
    frames(2);
    // With None the show is refused and no result is due, while the other two report one without
    // payment; the flag must be down in all three cases.
    EXPECT_FALSE(rewarded().canWatchRematchVideo);
    EXPECT_EQ(eng().scenes().loadCount(), loads);
  }
  // So a later finished video pays the 3x bonus instead of reloading.
  ads().setOutcome(AdvertOutcome::Finished);
  prefs().setInt("currentGold_", 0);
  rewarded().ShowRewardedAd("rewardedVideo");
  frames(1);
  runScaled(0.3);
  EXPECT_EQ(prefs().getInt("currentGold_"), 50);
  EXPECT_TRUE(rewarded()._3xWatched);
}

TEST_F(Adverts, BadResultsAndLateResultsPayNothing) {
  scene(AdvertOutcome::Finished);
  prefs().setInt("currentGold_", 0);
  // A value outside the three results must be logged by its number and pay nothing.
  rewarded().AdCallbackhandler(static_cast<engine::ShowResult>(7));
  EXPECT_TRUE(log().containsError("unknown result 7"));
  // A result that arrives after its scene is gone.
  rewarded().ShowRewardedAd("rewardedVideo");
  // Loads before any frame runs, so the pending result arrives when the scene that asked for it
  // has gone.
  load();
  frames(2);
  EXPECT_TRUE(log().containsError("after its scene was left"));
  // The same wait in which the paying tests see their gold, so the zero is not merely a payment
  // still on its way.
  runScaled(0.3);
  EXPECT_EQ(prefs().getInt("currentGold_"), 0);
}

}  // namespace
