// The match reward: the coin and experience flights with their timeline, the level grant and the
// level-up gift, the reward sounds.
#include <limits>

#include "harness/whole_match.h"
#include "progression/level.h"
#include "match/match_fixture.h"
#include "progression/reward_flights.h"
#include "platform/ui_controls.h"

namespace {

using namespace match_test;

class Reward : public MatchTest {
 protected:
  void SetUp() override {
    prefs().setInt("oneTimePrefForLevelSystem", 1);
    prefs().setInt("sonLevelDegeri", 1);
    prefs().setFloat("sonXpDegeri", 0.25f);
    prefs().setInt("currentGold_", 100);
    match("Tanks", 2);
    load();
    engine::audio().clear();
  }
  int wallet() { return prefs().getInt("currentGold_"); }
  int flying() {
    engine::GameObject* root = engine::Find("UI Root");
    return root ? root->transform()->childCount() : -1;
  }
  game::Level& level() { return *gc().GetComponent<game::Level>(); }
  std::string label(const char* name) { return engine::Find(name)->GetComponent<engine::Label>()->text(); }
};

TEST_F(Reward, TheMatchRewardTimeline) {
  gc().endGameGoldAndXp(25, 0.05f);
  // At once: the experience and the level-bonus sound; the wallet not yet.
  EXPECT_FLOAT_EQ(prefs().getFloat("sonXpDegeri"), 0.3f);
  EXPECT_EQ(plays("levelBonusSound"), 1u);
  EXPECT_EQ(wallet(), 100);
  runScaled(0.2);
  EXPECT_EQ(wallet(), 100);
  runScaled(0.07);
  // 0.25 s: the credit and the big win, from the gold flight and from the experience flight.
  EXPECT_EQ(wallet(), 125);
  EXPECT_EQ(plays("bigWinGoldSound"), 2u);
  frames(1);
  EXPECT_EQ(label("goldLabel"), "125");  // before the first coin
  EXPECT_EQ(flying(), 0);
  runScaled(0.14);  // 0.41 s: the first coin and the first icon
  EXPECT_EQ(flying(), 2);
  runScaled(1.1);  // 1.51 s: all sixteen launched, the first ones gone
  EXPECT_LT(flying(), 16);
  EXPECT_GT(flying(), 0);
  runScaled(1.0);  // 2.51 s: the last pair has landed and gone
  EXPECT_EQ(flying(), 0);
  EXPECT_EQ(wallet(), 125);
}

TEST_F(Reward, FlightVariants) {
  // Zero gold: the sound, the wallet unchanged, the coins still fly.
  gc().StartCoroutine(gc().CoShowTweenMotion1(0, {}, {10, 20, 30}, 3, 0));
  runScaled(0.9);
  EXPECT_EQ(wallet(), 100);
  EXPECT_EQ(plays("bigWinGoldSound"), 1u);
  EXPECT_EQ(flying(), 3);
  runScaled(1.2);
  // An unknown effect code is silent; the credit is unchanged; no coins with a count of 0.
  engine::audio().clear();
  gc().StartCoroutine(gc().CoShowTweenMotion1(40, {}, {}, 0, 7));
  runScaled(0.3);
  EXPECT_EQ(wallet(), 140);
  EXPECT_EQ(plays("bigWinGoldSound") + plays("bigWinGoldSound2"), 0u);
  EXPECT_EQ(flying(), 0);
  // The 3x payout: 50 gold, the second big-win sound, 18 coins, the last launched at 2.95 s.
  gc().watchVideo3xGainGold();
  double t0 = eng().time().time();
  auto at = [&](double t) { runScaled(t0 + t - eng().time().time()); };
  at(0.3);
  EXPECT_EQ(wallet(), 190);
  EXPECT_EQ(plays("bigWinGoldSound2"), 1u);
  // Each wait resumes on a frame, so the launches drift a frame or so late each.
  at(3.6);  // the last coin (launched about 2.95 s) is still in the air
  EXPECT_GE(flying(), 1);
  EXPECT_LE(flying(), 4);
  at(4.5);
  EXPECT_EQ(flying(), 0);
}

TEST_F(Reward, SoundsObeyTheEffectsSwitch) {
  prefs().setInt("effectToggleStatus", 1);
  gc().endGameGoldAndXp(25, 0.05f);
  runScaled(0.3);
  EXPECT_EQ(wallet(), 125);
  EXPECT_TRUE(engine::audio().plays().empty());
}

TEST_F(Reward, EveryPathEndsAtTheTargetInThePlaneOfTheRoot) {
  for (int r = 0; r < 8; ++r) {
    SCOPED_TRACE(r);
    auto p = game::FlightPathPoints(r, {700, 480, 55});
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p.back(), (engine::Vector3{700, 480, 0}));
    for (const auto& q : p) EXPECT_EQ(q.z, 0.0f);
    // The first point throws the icon about 100 units out.
    float d = std::sqrt(p.front().x * p.front().x + p.front().y * p.front().y);
    EXPECT_GT(d, 55.0f);
    EXPECT_LT(d, 160.0f);
  }
}

TEST_F(Reward, LevelGrants) {
  // From 0.25, 0.05 a match: the 15th grant levels up to 2 and pays 100 gold.
  for (int i = 1; i <= 14; ++i) level().xpHandlerInGame(0.05f);
  EXPECT_EQ(prefs().getInt("sonLevelDegeri"), 1);
  level().xpHandlerInGame(0.05f);
  EXPECT_EQ(prefs().getInt("sonLevelDegeri"), 2);
  EXPECT_EQ(prefs().getInt("currentGiftCount"), 1);  // absent before: +1
  EXPECT_EQ(plays("levelUpSound"), 1u);
  runScaled(0.3);
  EXPECT_EQ(wallet(), 200);  // the gift's own flight and credit
  // Exactly 1.0 levels up and leaves 0.
  prefs().setFloat("sonXpDegeri", 0.5f);
  level().xpHandlerInGame(0.5f);
  EXPECT_EQ(prefs().getInt("sonLevelDegeri"), 3);
  EXPECT_FLOAT_EQ(prefs().getFloat("sonXpDegeri"), 0.0f);
  // 1.5 at 0.9: one level, 1.4 left (140/100); the next 0.05 levels up again and leaves 0.45.
  prefs().setFloat("sonXpDegeri", 0.9f);
  level().xpHandlerInGame(1.5f);
  EXPECT_EQ(prefs().getInt("sonLevelDegeri"), 4);
  EXPECT_NEAR(prefs().getFloat("sonXpDegeri"), 1.4f, 1e-5);
  runScaled(0.6);
  EXPECT_EQ(label("levelXpAmounth"), "140/100");
  EXPECT_EQ(label("levelText"), "4");
  level().xpHandlerInGame(0.05f);
  EXPECT_EQ(prefs().getInt("sonLevelDegeri"), 5);
  EXPECT_NEAR(prefs().getFloat("sonXpDegeri"), 0.45f, 1e-5);
}

// The experience bar moves evenly: to the new experience over 1 s; on a level-up to full over
// 0.5 s, then from empty to what is left over 0.5 s.
TEST_F(Reward, TheExperienceBarMovesAtAnEvenPace) {
  const struct {
    float from, amount;
    double at;   // scaled seconds after the grant
    float bar;   // the bar's value then
  } cases[] = {
      {0.25f, 0.5f, 0.5, 0.5f},   // halfway from 0.25 to 0.75
      {0.9f, 0.2f, 0.25, 0.95f},  // halfway to full
      {0.9f, 0.2f, 0.75, 0.05f},  // halfway from empty to 0.1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.amount) + " at " + std::to_string(c.at));
    prefs().setFloat("sonXpDegeri", c.from);
    level().LevelScreenUpdateCheck();
    level().xpHandlerInGame(c.amount);
    const double t0 = eng().time().time();
    runScaled(c.at);
    const double late = eng().time().time() - t0 - c.at;  // the frame the wait ended on
    auto* bar = level().levelXpSlideObj->GetComponent<engine::Slider>();
    ASSERT_NE(bar, nullptr);
    const float pace = c.at < 0.5 && c.from + c.amount >= 1.0f ? 2.0f * (1.0f - c.from) : 1.0f;
    EXPECT_NEAR(bar->value(), c.bar, 0.02f + pace * static_cast<float>(late));
    runScaled(1.2);
  }
}

TEST_F(Reward, ALevelUpDuringAMatchRewardCreditsTwice) {
  prefs().setFloat("sonXpDegeri", 0.97f);
  gc().endGameGoldAndXp(25, 0.05f);
  EXPECT_EQ(prefs().getInt("sonLevelDegeri"), 2);
  runScaled(0.3);
  EXPECT_EQ(wallet(), 100 + 25 + 100);
  EXPECT_EQ(plays("bigWinGoldSound"), 3u);
  // And both are kept when the scene is left before the credit.
  prefs().setFloat("sonXpDegeri", 0.97f);
  gc().endGameGoldAndXp(25, 0.05f);
  load();
  EXPECT_EQ(wallet(), 225 + 25 + 200);
}

TEST(LevelText, ExperienceLabel) {
  EXPECT_EQ(game::Level::ExperienceText(0.25f), "25/100");
  EXPECT_EQ(game::Level::ExperienceText(1.4f), "140/100");
  EXPECT_EQ(game::Level::ExperienceText(0.125f), "13/100");  // halves away from zero
  EXPECT_EQ(game::Level::ExperienceText(0.0f), "0/100");
  // The product in 32-bit float lands on the half, which rounds up.
  EXPECT_EQ(game::Level::ExperienceText(0.285f), "29/100");
  EXPECT_EQ(game::Level::ExperienceText(0.645f), "65/100");
  EXPECT_EQ(game::Level::ExperienceText(0.005f), "1/100");
}

class FirstRun : public MatchTest {};

TEST_F(FirstRun, TheFirstLevelWritesItsValuesOnce) {
  match("Tanks", 2);
  load();
  EXPECT_EQ(prefs().getInt("sonLevelDegeri"), 1);
  EXPECT_FLOAT_EQ(prefs().getFloat("sonXpDegeri"), 0.25f);
  EXPECT_EQ(prefs().getInt("currentGiftCount"), 1);
  EXPECT_EQ(prefs().getInt("oneTimePrefForLevelSystem"), 1);
  EXPECT_EQ(engine::Find("levelXpAmounth")->GetComponent<engine::Label>()->text(), "25/100");
  prefs().setInt("sonLevelDegeri", 6);
  load();
  EXPECT_EQ(prefs().getInt("sonLevelDegeri"), 6);
  EXPECT_EQ(engine::Find("levelText")->GetComponent<engine::Label>()->text(), "6");
}

// A whole Tanks match on a nearly full wallet: its coins fill the wallet to the int limit and no
// further, with a line that says what did not fit.
TEST(WalletAtTheLimit, ATanksMatchsCoinsStopAtTheLimit) {
  engine::EngineOptions options;
  options.seed = 3;
  engine::Engine eng(options);
  whole_match::Setup s;
  s.game = "Tanks";
  s.adjust = [](engine::Preferences& p) {
    p.setInt("currentGold_", 2147483640);
    p.setInt("oneTimePrefForLevelSystem", 1);
    p.setInt("sonLevelDegeri", 1);
  };
  const whole_match::Outcome o = whole_match::Play(eng, s);
  ASSERT_TRUE(o.ended);
  // The result's coins fly and credit within a few seconds of the end.
  eng.runFrames(60 * 10);
  EXPECT_EQ(eng.prefs().getInt("currentGold_"), std::numeric_limits<int>::max());
  EXPECT_TRUE(eng.log().containsWarning("gold: the wallet is full at 2147483647"));
}

}  // namespace
