// The result sequence over its table, the winner's name, the interstitial rule, the board game's
// hand-back, the exits to the menu and the video offers of the result panel.
#include "core/adventure_game_data.h"
#include "match/gradient_background.h"
#include "match/match_fixture.h"
#include "match/result_table.h"
#include "platform/adverts.h"
#include "platform/ui_button.h"
#include "platform/ui_texture.h"
#include "progression/ad_manager.h"

namespace {

using namespace match_test;
using engine::AdvertOutcome;

// The tests load a match, end it by name or through EndMatch and then let scaled time pass,
// because headlines, buttons and payment come from a timed sequence. Results are read back from
// the stored preferences and from the objects in the scene.
class Result : public MatchTest {
 protected:
  // Without a family the scene gets no particular kind of player. Tests that touch the players'
  // figures pass one.
  void started(const std::string& type, int players = 2, game::Family family = game::Family::None) {
    TestScene setup;
    setup.family = family;
    setup.extra = Gatherables(1);
    loadToGo(type, players, setup);
    // Sounds from loading are dropped, so later counts cover just the end of the match.
    engine::audio().clear();
  }
  // Past the slow motion and the slides.
  void pastResult() { runScaled(2.5); }
  int key(const char* k) { return prefs().getInt(k); }
  // Find does not return hidden objects, so the name must belong to one that is showing. Positions
  // are local, which keeps the expected values relative to the parent panel.
  engine::Vector3 at(const char* name) { return engine::Find(name)->transform()->localPosition(); }
  std::string text(const char* name) { return engine::Find(name)->GetComponent<engine::Label>()->text(); }
};

// A game type whose row reaches an end entry of its family (its referee, instant end or clock).
const char* TypeReaching(const game::FamilyDescription& family, std::string_view entry) {
  // A type can reach an end by four routes, and one of them naming the entry is enough. The first
  // matching row is used.
  for (const game::GameTypeInfo& row : family.rows)
    for (std::string_view end : {row.standing.end, row.totals.end, row.instant.end, row.timeOut.end})
      if (end == entry) return game::GameTypeName(row.type).data();
  // Null means that the family lists an end which none of its game types can reach. The caller
  // turns that into a failure.
  return nullptr;
}

// Every routine of every family, each on a scene of a game type that reaches it.
TEST_F(Result, EveryRoutinePaysCountsAndSetsItsFlag) {
  // Counted so that the test cannot pass on empty tables, where the loops would check nothing.
  int routines = 0;
  for (const game::FamilyDescription* family : game::Families())
    for (const game::EndEntry& row : family->ends) {
      const char* type = TypeReaching(*family, row.entry);
      ASSERT_NE(type, nullptr) << row.entry << " is reached by no game type of " << family->prefix;
      SCOPED_TRACE(std::string(type) + ", " + std::string(row.entry));
      // Gold and counters start from 0 on each turn, so the values read afterwards are exactly
      // what this one end added.
      prefs().setInt("currentGold_", 0);
      prefs().setInt("playedGameCount", 0);
      prefs().setInt(row.counter, 0);
      prefs().setFloat("sonXpDegeri", 0.0f);  // no level-up gift in between
      started(type);
      // The routine is called by its name as text, so a table entry that no method answers to
      // fails here.
      ASSERT_TRUE(gc().CallMethod(row.entry, std::string("Draw")));
      // The flag is already set when the call returns, before any of the timed sequence has run.
      EXPECT_TRUE(gc().over(family->family));
      pastResult();
      EXPECT_EQ(key("currentGold_"), row.gold);
      EXPECT_EQ(key("playedGameCount"), 1);
      EXPECT_EQ(key(std::string(row.counter).c_str()), 1);
      // The resting places of the slides: a headline or button that never moved would still be
      // elsewhere.
      EXPECT_EQ(at("DrawWins"), (engine::Vector3{0, 224, 0}));
      EXPECT_EQ(at("menuButtonEndGame"), (engine::Vector3{0, -20, 0}));
      EXPECT_EQ(at("rematchButtonEndGame"), (engine::Vector3{0, -120, 0}));
      EXPECT_EQ(at("goldEndGame"), (engine::Vector3{60, -232, 0}));
      // One bit of the row's departures selects the other sound. Exactly one play is expected
      // either way.
      EXPECT_EQ(plays(row.departures & game::kBasketballSound ? "endGameSoundBasketball" : "endGameSound"), 1u);
      ++routines;
    }
  EXPECT_GT(routines, 0);
  // The loop compares the payment with the table itself, so these two fixed figures catch a
  // changed value in the table.
  EXPECT_EQ(game::FindEndEntry("knockOutGameEnd").end->gold, 10);
  EXPECT_EQ(game::FindEndEntry("pumpUpGameEnd").end->gold, 15);
}

TEST_F(Result, TheWinnersNameAndHeadline) {
  prefs().setString("localUsername_Player2", "Ann");
  prefs().setString("localBotname_Player1", "Alex");
  // Slot 2 is the first bot when one human plays, so its name comes from localBotname_Player1.
  // With two humans the same slot is the second human and takes localUsername_Player2.
  for (auto [players, name] : {std::pair{1, "Alex"}, std::pair{2, "Ann"}}) {
    started("Tanks", players);
    gc().EndMatch("tankGameEnd", "Red");
    pastResult();
    EXPECT_EQ(text("RedWinsText_"), name);
    EXPECT_EQ(text("RedWinsTextShad_"), name);
    EXPECT_EQ(at("RedWins"), (engine::Vector3{0, 224, 0}));
    EXPECT_EQ(engine::Find("HUDText"), nullptr);  // hidden
  }
  // Two headlines only in Soccer and Hockey: Green slides none, and still pays and counts.
  prefs().setInt("currentGold_", 0);
  started("Soccer");
  gc().EndMatch("soccerGameEnd", "Green");
  pastResult();
  EXPECT_NE(at("GreenWins"), (engine::Vector3{0, 224, 0}));
  EXPECT_EQ(key("currentGold_"), 25);
}

// In the referee tests the clock still shows two frames after a KnockOut end. Here the whole
// sequence has run, and the winner decides: gone for a colour, kept for a draw.
TEST_F(Result, TheTimerStopsForAColoursWinInKnockOut) {
  started("KnockOut");
  gc().EndMatch("knockOutGameEnd", "Blue");
  pastResult();
  EXPECT_FALSE(engine::Find("gameTimer"));
  started("KnockOut");
  gc().EndMatch("knockOutGameEnd", "Draw");
  pastResult();
  EXPECT_TRUE(engine::Find("gameTimer"));
}

TEST_F(Result, TheFiguresFall) {
  // PushCars: the losing side; PumpUp: all but the winner, after the headline.
  auto animators = [this] {
    // The loaded figures get their animators here, since the fall is read from the Death_b
    // parameter.
    for (int s = 1; s <= 4; ++s) player<FakeSumo>(s).a = player<FakeSumo>(s).gameObject()->AddComponent<engine::Animator>();
  };
  started("PushCars", 2, game::Family::Sumo);
  animators();
  gc().EndMatch("pushCarsGameEnd", "Green");
  std::vector<bool> fallen;
  // Read without letting time pass, so in PushCars the fall belongs to the first step. A figure
  // without an animator counts as standing.
  for (int s = 1; s <= 4; ++s) fallen.push_back(player<FakeSumo>(s).a && player<FakeSumo>(s).a->GetBool("Death_b"));
  // Green wins together with Blue, so slots 2 and 4 fall: the sides are 1 and 3 against 2 and 4.
  EXPECT_EQ(fallen, (std::vector<bool>{false, true, false, true}));
  started("PumpUp", 2, game::Family::Sumo);
  animators();
  gc().EndMatch("pumpUpGameEnd", "Red");
  EXPECT_FALSE(player<FakeSumo>(1).a->GetBool("Death_b"));  // not before the second step
  pastResult();
  fallen.clear();
  for (int s = 1; s <= 4; ++s) fallen.push_back(player<FakeSumo>(s).a->GetBool("Death_b"));
  EXPECT_EQ(fallen, (std::vector<bool>{true, false, true, true}));
}

TEST_F(Result, AMissingObjectSkipsOnlyItsAction) {
  prefs().setInt("currentGold_", 0);
  started("Tanks");
  engine::Transform* panel = gc().endgamePanel->transform();
  // One button and one headline text are removed before the end. Gold, the match count and the
  // other button must still come through, and the error log must name the missing button.
  engine::Destroy(panel->Find("menuButtonEndGame")->gameObject());
  engine::Destroy(panel->Find("BlueWins/BlueWinsText_")->gameObject());
  frames(1);
  gc().EndMatch("tankGameEnd", "Blue");
  pastResult();
  EXPECT_EQ(key("currentGold_"), 25);
  EXPECT_EQ(key("playedGameCount"), 1);
  EXPECT_EQ(at("rematchButtonEndGame"), (engine::Vector3{0, -120, 0}));
  EXPECT_TRUE(log().containsError("\"menuButtonEndGame\""));
}

TEST_F(Result, AnInterstitialAfterEverySecondCountedMatch) {
  // The ending match is counted before the rule is applied: 0 becomes 1 and shows nothing, 1
  // becomes 2 and shows one, 2 becomes 3 and shows nothing. With adsFree set, even the second
  // match shows none.
  engine::adverts().setOutcome(AdvertOutcome::Finished);
  struct Case {
    int before;
    int adsFree;
    std::size_t shown;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {1, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    prefs().setInt("playedGameCount", c.before);
    prefs().setInt("adsFree", c.adsFree);
    started("Tanks");
    // Cleared after the load, so that just this match end is counted.
    engine::adverts().clearShows();
    gc().EndMatch("tankGameEnd", "Blue");
    pastResult();
    EXPECT_EQ(engine::adverts().showCount("interstitial"), c.shown);
  }
}

// The winner's index comes first and the rest follow in slot order, so Green among four gives 2,
// 0, 1, 3. One player still gives four places because the bots take part. A winner outside the
// slots in play, an unknown colour or a count outside 1 to 4 gives no order.
TEST(BoardOrder, FinishingOrders) {
  struct Case {
    int players;
    const char* winner;
    std::optional<std::vector<int>> order;
  } cases[] = {
      {1, "Green", std::vector<int>{2, 0, 1, 3}}, {4, "Draw", std::vector<int>{0, 1, 2, 3}},
      {4, "Yellow", std::vector<int>{3, 0, 1, 2}}, {2, "Red", std::vector<int>{1, 0}},
      {3, "Green", std::vector<int>{2, 0, 1}},    {2, "Green", std::nullopt},
      {3, "Yellow", std::nullopt},                {0, "Blue", std::nullopt},
      {7, "Blue", std::nullopt},                  {4, "Purple", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.players) + c.winner);
    EXPECT_EQ(game::BoardOrder(c.players, c.winner), c.order);
  }
}

TEST_F(Result, TheBoardGameTakesTheOrderBack) {
  prefs().setInt("menuFirstRunIcinBirKezCalisanPref", 1);  // an installed game: the menu's first run is behind it
  prefs().setInt("partyMode", 1);
  game::AdventureGameData::initialize(3);  // a board game under way: the board opens as its return
  game::AdventureGameData::isNewGame = false;
  // A marker that no finishing order can equal, so a later change proves the hand-back and an
  // unchanged 9 proves its absence.
  game::AdventureGameData::playerOrder = {9};
  started("Steal", 3);
  gc().EndMatch("stealGameEnd", "Green");
  pastResult();
  // The panel's buttons no longer react.
  EXPECT_FALSE(engine::Find("menuButtonEndGame")->GetComponent<engine::Button>() &&
               engine::Find("menuButtonEndGame")->GetComponent<engine::Button>()->enabled());
  // The hand-back and the change of scene come some time after the result itself, so the test
  // waits on.
  runScaled(5.0);
  EXPECT_EQ(game::AdventureGameData::playerOrder, (std::vector<int>{2, 0, 1}));
  EXPECT_TRUE(log().contains("3 kisilik  yesil kazandi"));
  EXPECT_EQ(prefs().getString("gameType"), "PartyAdventure");
  EXPECT_EQ(eng().scenes().activeSceneName(), "PartyAdventure");
  // Outside the board game nothing of this happens.
  prefs().setInt("partyMode", 0);
  game::AdventureGameData::playerOrder = {9};
  started("Steal", 3);
  gc().EndMatch("stealGameEnd", "Green");
  // Longer than the 2.5 + 5 = 7.5 seconds allowed above, so a late hand-back would be noticed.
  runScaled(8.0);
  EXPECT_EQ(game::AdventureGameData::playerOrder, (std::vector<int>{9}));
}

// Leaving a finished match is free of counting and adverts. Leaving a running one adds to
// returnMenuCount, and the third exit shows an interstitial if the played count is odd or 0. A
// championship leaves that counter alone and goes by the odd count, and a running tournament asks
// first instead of leaving.
TEST_F(Result, ExitsToTheMenu) {
  engine::adverts().setOutcome(AdvertOutcome::Finished);
  struct Case {
    const char* what;
    int championship, tournament, played, exitsBefore;
    bool over;
    std::size_t interstitials;
    int exitsAfter;
    bool leaves;
  } cases[] = {
      {"over", 0, 0, 1, 0, true, 0, 0, true},
      {"over in a tournament", 0, 1, 1, 0, true, 0, 0, true},
      {"first exit", 0, 0, 1, 0, false, 0, 1, true},
      {"third exit, odd count", 0, 0, 3, 2, false, 1, 3, true},
      {"third exit, count 0", 0, 0, 0, 2, false, 1, 3, true},
      {"third exit, even count", 0, 0, 2, 2, false, 0, 3, true},
      {"championship, odd", 1, 0, 3, 0, false, 1, 0, true},
      {"championship, even", 2, 0, 2, 0, false, 0, 0, true},
      {"tournament running", 0, 1, 1, 0, false, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prefs().setInt("championshipMode", c.championship);
    prefs().setInt("tournamentMode", c.tournament);
    prefs().setInt("returnMenuCount", c.exitsBefore);
    started("Tanks");
    if (c.over) gc().over(game::Family::Tank) = true;
    prefs().setInt("playedGameCount", c.played);
    engine::adverts().clearShows();
    gc().ReturnMenuFunction();
    frames(1);
    EXPECT_EQ(engine::adverts().showCount("interstitial"), c.interstitials);
    EXPECT_EQ(key("returnMenuCount"), c.exitsAfter);
    // Scene 0 is the menu, so the index tells whether the match was left.
    EXPECT_EQ(eng().scenes().activeSceneIndex() == 0, c.leaves);
  }
  // The tournament question: No goes back to the match, Yes leaves.
  prefs().setInt("championshipMode", 0);
  prefs().setInt("tournamentMode", 1);
  started("Tanks");
  gc().ReturnMenuFunction();
  frames(1);
  ASSERT_NE(engine::Find("tournamentExitNoButton"), nullptr);
  EXPECT_TRUE(engine::SimulateClick(engine::Find("tournamentExitNoButton")));
  runScaled(0.5);
  EXPECT_EQ(engine::Find("areYouSureExit_TounamentPanel"), nullptr);
  // Asking again after a No checks that the first question has not used up the way out.
  gc().ReturnMenuFunction();
  frames(1);
  EXPECT_TRUE(engine::SimulateClick(engine::Find("tournamentExitYesButton")));
  frames(1);
  EXPECT_EQ(eng().scenes().activeSceneIndex(), 0);
}

TEST_F(Result, TheThreeTimesVideoPaysOncePerScene) {
  engine::adverts().setOutcome(AdvertOutcome::Finished);
  prefs().setInt("currentGold_", 0);
  started("Tanks");
  gc().EndMatch("tankGameEnd", "Blue");
  pastResult();
  EXPECT_EQ(key("currentGold_"), 25);
  EXPECT_TRUE(engine::SimulateClick(engine::Find("_3xButton")));
  // The question needs a moment to open before its Yes button can be clicked.
  runScaled(0.4);
  EXPECT_TRUE(engine::SimulateClick(engine::Find("watchVideo3xYesButton")));
  frames(1);
  runScaled(0.4);
  // The match paid 25 and the video adds 50, which makes the total three times the first payment.
  EXPECT_EQ(key("currentGold_"), 75);
  EXPECT_EQ(engine::Find("areYouSureWatchAdsPanel_3x"), nullptr) << "Yes closes the question";
  EXPECT_EQ(text("golTextEndGame"), "+75");
  EXPECT_EQ(engine::Find("golTextEndGame")->GetComponent<engine::Label>()->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_FALSE(engine::Find("_3xButton")->GetComponent<engine::Button>()->enabled());
  // No second video is shown, since it would pay nothing more.
  const std::size_t shown = engine::adverts().showCount("rewardedVideo");
  // Calls the advert component directly, past the button that is now disabled, so the refusal has
  // to come from the component itself.
  gc().GetComponent<game::AdManager_RewardedVideo>()->ShowRewardedAd("rewardedVideo");
  frames(1);
  runScaled(0.3);
  EXPECT_EQ(key("currentGold_"), 75);
  EXPECT_EQ(engine::adverts().showCount("rewardedVideo"), shown);
}

TEST_F(Result, TheResultPanelStandsOnItsGradient) {
  started("Tanks");
  gc().EndMatch("tankGameEnd", "Blue");
  pastResult();
  engine::GameObject* backdrop = engine::Find("resultGradientBackground");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_TRUE(backdrop->activeInHierarchy());
  EXPECT_EQ(backdrop->transform()->parent()->gameObject(), gc().endgamePanel.get());
  // As the first child it is drawn before its siblings and lies beneath them.
  EXPECT_EQ(gc().endgamePanel->transform()->children().front(), backdrop->transform()) << "under the rest";
  auto* g = backdrop->GetComponent<game::GradientBackground>();
  ASSERT_NE(g, nullptr);
  auto* image = backdrop->GetComponent<engine::RawImage>();
  ASSERT_EQ(image->texture, g->backgroundTexture);
  EXPECT_EQ(g->backgroundTexture->GetPixel(0, 0), g->startColor);
  EXPECT_EQ(g->backgroundTexture->GetPixel(0, 8), g->endColor);
  // With two equal colours the pixel checks above would also pass on a flat fill.
  EXPECT_NE(g->startColor, g->endColor);
  // Its pairs are ready for the scene's events.
  g->setColorPos();
  // The call repaints the texture at once with another pair, so the same pixel now holds that
  // pair's second colour.
  EXPECT_EQ(g->backgroundTexture->GetPixel(0, 8), g->winColor2);
  g->setColorRand();
  EXPECT_FALSE(log().containsError("no random pair"));
}

TEST_F(Result, TheRematchVideoPanelOpensOnce) {
  started("Tanks");
  gc().rematchVideoPanelOpen();
  EXPECT_TRUE(gc().rematchVideoOpenFlag);
  // The second call falls within the fade that the first one started.
  runScaled(0.1);
  gc().rematchVideoPanelOpen();  // no second fade
  // Going on to the question clears the flag, and half a second later the first panel is hidden
  // and the question stands in its place.
  gc().areYouSureWatchVideoOpen_Rematch();
  EXPECT_FALSE(gc().rematchVideoOpenFlag);
  runScaled(0.5);
  EXPECT_EQ(engine::Find("clickRematchVideoPanel"), nullptr);
  EXPECT_NE(engine::Find("areYouSureWatchAdsPanel_Rematch"), nullptr);
}

}  // namespace
