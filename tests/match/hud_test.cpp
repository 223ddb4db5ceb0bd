// The players' floating names and taunts, the scorer banner and the gradient background.
#include "match/collider_display_text.h"
#include "match/gradient_background.h"
#include "match/match_fixture.h"
#include "scenes/result_kit.h"

namespace {

using namespace match_test;
using game::Family;

class HudTexts : public MatchTest {
 protected:
  // May be called several times in one test, each call building a new scene with empty holders.
  void scene(const std::string& type, int players, Family family) {
    match(type, players);
    TestScene setup;
    setup.family = family;
    setup.extra = [this](scenes::MinigameKit& kit) {
      for (int s = 1; s <= 4; ++s)
        scenes::AddHudHolder(kit, engine::Find(std::string(PlayerPrefix(family_)) + "_" + std::to_string(s)));
    };
    // The lambda above captures this and reads family_ when load() runs it, so the family must be
    // stored first. Otherwise the holders would be looked for under the previous family's names.
    family_ = family;
    load(setup);
  }
  // Lines on the holder of slot 1..4 (-1 without a holder).
  int lines(int slot) {
    // Any missing link, be it player, HudText child, component or text, gives -1, while 0 means
    // that the holder is there but empty.
    engine::GameObject* p = engine::Find(std::string(PlayerPrefix(family_)) + "_" + std::to_string(slot));
    engine::Transform* t = p ? p->transform()->Find("HudText") : nullptr;
    auto* h = t ? t->gameObject()->GetComponent<game::ColliderDisplayText>() : nullptr;
    return h && h->mText ? static_cast<int>(h->mText->lineCount()) : -1;
  }
  std::vector<int> allLines() { return {lines(1), lines(2), lines(3), lines(4)}; }
  Family family_ = Family::None;
};

TEST_F(HudTexts, NamesByGameTypeAndPlayerCount) {
  struct Case {
    const char* type;
    Family family;
    int players;
    // Lines expected on slots 1 to 4. With one player the number depends on the game: Parking and
    // Hockey label two slots, Tanks all four.
    std::vector<int> labelled;
  } cases[] = {
      {"Parking", Family::Race, 1, {1, 1, 0, 0}}, {"Hockey", Family::Soccer, 1, {1, 1, 0, 0}},
      {"Tanks", Family::Tank, 1, {1, 1, 1, 1}},   {"Tanks", Family::Tank, 2, {1, 1, 0, 0}},
      {"Seed", Family::Steal, 3, {1, 1, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + std::to_string(c.players));
    scene(c.type, c.players, c.family);
    gc().createHudTexts("a", "b", "c", "d");
    EXPECT_EQ(allLines(), c.labelled);
  }
  // A player count outside 1..4 labels nobody; a second call adds a second line.
  scene("Tanks", 2, Family::Tank);
  // Set on the controller after loading, so the count is out of range just for this call and the
  // scene itself is built for two.
  gc().playerCount = 7;
  gc().createHudTexts("a", "b", "c", "d");
  EXPECT_EQ(allLines(), (std::vector<int>{0, 0, 0, 0}));
  gc().playerCount = 2;
  gc().createHudTexts("a", "b", "c", "d");
  // The empty first name still adds a line on slot 1. The call with 7 players added none, so two
  // calls leave 2 lines each on slots 1 and 2.
  gc().createHudTexts("", "b", "c", "d");
  EXPECT_EQ(allLines(), (std::vector<int>{2, 2, 0, 0}));
}

TEST_F(HudTexts, TheCountdownNamesThePlayers) {
  // Player 2 gets no stored name, yet the count-down must label that slot too.
  prefs().setString("localUsername_Player1", "Bo");
  scene("Tanks", 2, Family::Tank);
  pastCountdown();
  EXPECT_EQ(allLines(), (std::vector<int>{1, 1, 0, 0}));
}

TEST_F(HudTexts, TauntsOnlyWithTwoToFourPlayers) {
  scene("Sumos", 2, Family::Sumo);
  gc().createHudTextsHumiliate("Green", " ");
  gc().createHudTextsHumiliate("Red", " ");
  // Of the two taunts, one adds a line, on slot 2, and the other leaves all holders as they were.
  EXPECT_EQ(allLines(), (std::vector<int>{0, 1, 0, 0}));
  frames(60);  // 1 s of real time
  EXPECT_EQ(lines(2), 1);
  frames(60);  // and the leaving curves
  EXPECT_EQ(lines(2), 0);
  scene("Sumos", 1, Family::Sumo);
  gc().createHudTextsHumiliate("Blue", " ");
  EXPECT_EQ(lines(1), 0);
  // WarShips taunts land on the KnockOut slots; Seed has none.
  scene("WarShips", 2, Family::KnockOut);
  gc().createHudTextsHumiliate("Blue", " ");
  EXPECT_EQ(lines(1), 1);
  scene("Seed", 2, Family::Steal);
  gc().createHudTextsHumiliate("Blue", " ");
  EXPECT_EQ(lines(1), 0);
}

TEST_F(HudTexts, AHolderWithoutAHudRootRemovesItself) {
  match("Tanks", 2);
  TestScene setup;
  setup.family = Family::Tank;
  setup.extra = [](scenes::MinigameKit& kit) {
    // The root goes before the holder is added, so the holder finds none from the start. The
    // player object itself remains, and -1 therefore means that the holder is gone.
    engine::Destroy(engine::Find("HUD Root"));
    scenes::AddHudHolder(kit, engine::Find("Tank_1"));
  };
  family_ = Family::Tank;
  load(setup);
  gc().createHudTexts("a", "b", "c", "d");
  EXPECT_EQ(lines(1), -1);
}

TEST_F(HudTexts, TheScorerBannerCrossesAlternately) {
  prefs().setString("localBotname_Player1", "Alex");
  scene("Sumos", 1, Family::Sumo);
  engine::GameObject* banner = engine::Find("scoredInfoLabel");
  gc()._scoredInfoUpdate("Red");
  EXPECT_EQ(banner->GetComponent<engine::Label>()->text(), "Alex");
  EXPECT_EQ(banner->GetComponent<engine::Label>()->color, gc().colorRed);
  runScaled(1.0);
  // One second in, the banner stands in the middle at height 70. By 2.5 s it has left to x =
  // -1500, and the next one ends at +1500.
  EXPECT_EQ(banner->transform()->localPosition(), (engine::Vector3{0, 70, 0}));
  runScaled(1.5);
  EXPECT_EQ(banner->transform()->localPosition(), (engine::Vector3{-1500, 70, 0}));
  gc()._scoredInfoUpdate("Blue");
  runScaled(2.5);
  EXPECT_EQ(banner->transform()->localPosition(), (engine::Vector3{1500, 70, 0}));
  // Online: the text changes, nothing moves, the side stays.
  prefs().setInt("isMultiplayer_", 1);
  // Read before the call, because an offline banner would switch the side.
  bool side = gc().scoredRightSide;
  gc()._scoredInfoUpdate("Purple");
  runScaled(2.5);
  EXPECT_EQ(banner->transform()->localPosition(), (engine::Vector3{1500, 70, 0}));
  EXPECT_EQ(gc().scoredRightSide, side);
}

class Gradient : public testing_support::EngineTest {
 protected:
  game::GradientBackground& make() {
    engine::GameObject* o = engine::CreateObject("Background");
    auto* image = o->AddComponent<engine::RawImage>();
    auto* g = o->AddComponent<game::GradientBackground>();
    g->backgroundImage = image;
    return *g;
  }
  // Reads just the red channel, which is enough for greys because their three channels are equal.
  static float grey(const game::GradientBackground& g, int row) { return g.backgroundTexture->GetPixel(0, row).r; }
};

TEST_F(Gradient, RowsBlendFromStartToEnd) {
  auto& g = make();
  EXPECT_EQ(g.backgroundTexture->GetPixel(0, 4), engine::Color::white());  // the defaults: plain white
  g.SetColor({0, 0, 0, 1}, {1, 1, 1, 1});
  // Nine rows make eight steps, so the ends are exact: row 0 is 0, row 4 is 0.5 and row 8 is 1.
  for (int row = 0; row < 9; ++row) EXPECT_FLOAT_EQ(grey(g, row), row / 8.0f);
  EXPECT_EQ(g.backgroundImage->texture, g.backgroundTexture);
}

TEST_F(Gradient, OverrideAndTransition) {
  auto& g = make();
  g.SetColor({0.5f, 0, 0, 1}, {0, 0, 0, 1});
  // The result tells whether the colours had already arrived when the call began. Here red is
  // 0.005 away, so the call closes the gap but still returns false, and the next one returns true.
  EXPECT_FALSE(g.OverrideColor({0.505f, 0, 0, 1}, {0, 0, 0, 1}));
  EXPECT_FLOAT_EQ(g.startColor.r, 0.505f);  // within 0.01: at once
  EXPECT_TRUE(g.OverrideColor({0.505f, 0, 0, 1}, {0, 0, 0, 1}));
  // A target of another alpha never arrives.
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(g.OverrideColor({1, 1, 1, 0.5f}, {0, 0, 0, 1}));
  // Red, green and blue have arrived, but alpha stays at 1 and does not move to 0.5, which is why
  // the calls kept returning false.
  EXPECT_EQ(g.startColor, (engine::Color{1, 1, 1, 1}));
  engine::Color out;
  EXPECT_TRUE(game::GradientBackground::TransitionFromTo({0.2f, 0.3f, 0.4f, 1}, {0.2f, 0.3f, 0.4f, 1}, out));
  EXPECT_EQ(out, (engine::Color{0.2f, 0.3f, 0.4f, 1}));
}

TEST_F(Gradient, RandomPairsNeedFullLists) {
  auto& g = make();
  // Two start colours against one end colour is not a full pair of lists, so the background stays
  // white and an error is logged.
  g.startColors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  g.endColors = {{0, 0, 1, 1}};
  g.setColorRand();
  EXPECT_EQ(g.startColor, engine::Color::white());
  EXPECT_TRUE(log().containsError("no random pair"));
  g.endColors.push_back({0, 0, 0, 1});
  g.setColorRand();
  // Neither start colour is white, so the check holds whichever pair is drawn.
  EXPECT_NE(g.startColor, engine::Color::white());
  // A copy (a scene's template, a reloaded panel) keeps both lists.
  engine::GameObject* copy = engine::Instantiate(*g.gameObject(), engine::Vector3{}, engine::Quaternion());
  auto* twin = copy->GetComponent<game::GradientBackground>();
  EXPECT_EQ(twin->startColors, g.startColors);
  EXPECT_EQ(twin->endColors, g.endColors);
}

}  // namespace
