// Sounds, camera shakes and the per-player indicators.
#include "match/match_fixture.h"

namespace {

using namespace match_test;

// Plays the controller's sounds, shakes and indicators in a running match and reads the results
// from the audio record, the camera and the scene objects. Tests enter through started(), which
// loads a game, runs it to the go and one scaled second further, then empties the audio record so
// that counts begin at zero. The click and ball tests also depend on time stamps in the
// controller, which hold back a sound that follows too soon.
class Sounds : public MatchTest {
 protected:
  void started(const char* type, int players) {
    loadToGo(type, players);
    runScaled(1.0);
    engine::audio().clear();
  }
};

// With one player only some colours click: in Sumos Blue does and Red does not, while in Reflex
// both Red and the empty colour do. "Draw" is silent with one player but clicks with two.
TEST_F(Sounds, WhoseTapsClick) {
  struct Case {
    const char* type;
    int players;
    int member;  // 2: playGameClick2, 3: playGameClick3
    const char* colour;
    bool clicks;
  } cases[] = {
      {"Sumos", 1, 2, "Blue", true},    {"Sumos", 1, 2, "Red", false},  {"Reflex", 1, 2, "Red", true},
      {"Reflex", 1, 2, "", true},       {"JumpUp", 1, 2, "Red", false}, {"JumpUp", 1, 3, "Yellow", true},
      {"Reflex", 1, 3, "Green", false}, {"Sumos", 1, 2, "Draw", false}, {"Sumos", 2, 2, "Draw", true},
      {"Sumos", 3, 2, "Green", true},
  };
  for (const auto& c : cases) {
    // A fresh match and an emptied record for each case, so the expected count is exactly 0 or 1.
    started(c.type, c.players);
    if (c.member == 2)
      gc().playGameClick2(c.colour);
    else
      gc().playGameClick3(c.colour);
    EXPECT_EQ(plays("gameClickSound"), c.clicks ? 1u : 0u) << c.type << " " << c.players << " " << c.colour;
    // The record has an element 0 only when the click sounded, so the volume is read only then.
    if (c.clicks) {
      EXPECT_FLOAT_EQ(engine::audio().playsOf("gameClickSound")[0].volumeScale, 0.4f);
    }
  }
  started("Racing", 2);
  gc().playGameClick();
  EXPECT_EQ(plays("gameClickSound"), 0u);
  started("Racing", 1);
  gc().playGameClick();
  EXPECT_EQ(plays("gameClickSound"), 1u);
}

TEST_F(Sounds, OneClickAndOneBallSoundPerTenthOfASecond) {
  started("Soccer", 2);
  gc().playGameClick2("Blue");
  runScaled(0.05);
  gc().playGameClick2("Red");  // another player, the same shared stamp
  EXPECT_EQ(plays("gameClickSound"), 1u);
  // 0.05 + 0.06 puts this click 0.11 s after the first. It sounds only because the refused click
  // at 0.05 did not renew the stamp; otherwise just 0.06 s would have passed.
  runScaled(0.06);
  gc().playGameClick2("Red");
  EXPECT_EQ(plays("gameClickSound"), 2u);

  gc().playBallHitSound();
  gc().playBallHitSound();
  gc().playBallHitCollideSound();  // its own stamp
  EXPECT_EQ(plays("ballHitSound"), 1u);
  EXPECT_EQ(plays("ballHitCollideSound"), 1u);
  runScaled(0.11);
  gc().playBallHitSound();
  EXPECT_EQ(plays("ballHitSound"), 2u);
}

TEST_F(Sounds, WithEffectsOffNothingSoundsAndNoStampMoves) {
  started("Soccer", 2);
  prefs().setInt("effectToggleStatus", 1);
  // Saved to show that a silenced call leaves the stamps alone; a moved stamp would mean the call
  // got past the effects check.
  float click = gc().lastPlayerClick, ball = gc().lastBallHit;
  gc().playGameClick2("Blue");
  gc().playBallHitSound();
  gc().playBallHitCollideSound();
  gc().playEndGame();
  gc().playEndGameBasketball();
  gc().PlayStartDc();
  EXPECT_TRUE(engine::audio().plays().empty());
  EXPECT_EQ(gc().lastPlayerClick, click);
  EXPECT_EQ(gc().lastBallHit, ball);
}

// Three shakes overlap here. If a later one took the already displaced camera as its resting
// place, the camera would end up shifted, so the position after 1.5 s is compared with the one
// read before the first shake.
TEST_F(Sounds, ShakesStackOnTheCamera) {
  started("Tanks", 2);
  engine::Vector3 rest = gc().MainCam->transform()->position();
  gc().ShakeCam();
  gc().ShakeCam();
  gc().ShakeCamDirek();
  frames(3);
  EXPECT_NE(gc().MainCam->transform()->position(), rest);
  runScaled(1.5);
  engine::Vector3 after = gc().MainCam->transform()->position();
  EXPECT_NEAR(after.x, rest.x, 1e-3);
  EXPECT_NEAR(after.y, rest.y, 1e-3);
  EXPECT_NEAR(after.z, rest.z, 1e-3);
}

TEST_F(Sounds, TheIndicatorsOfTheFourColoursOnly) {
  started("Sumos", 2);
  auto& g = gc();
  // Colour names must match exactly: lower-case "red" counts as no colour, just like "Draw" or the
  // empty string.
  for (const char* other : {"Draw", "", "Purple", "red"}) {
    g.clickTutorialDone(other);
    g.clickTutorialDead(other);
    g.failIndicatorPlayer(other);
    g.resetFailIndicatorPlayer(other);
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(g.tutorialTickIcons[static_cast<std::size_t>(i)]->activeSelf());
    EXPECT_FALSE(g.failIndicators[static_cast<std::size_t>(i)]->GetComponent<engine::Sprite>()->enabled());
  }
  g.clickTutorialDone("Green");
  EXPECT_FALSE(g.tutorialArrowIcons[2]->activeSelf());
  EXPECT_TRUE(g.tutorialTickIcons[2]->activeSelf());
  g.clickTutorialDead("Green");
  EXPECT_FALSE(g.tutorialTickIcons[2]->activeSelf());
  g.failIndicatorPlayer("Yellow");
  EXPECT_TRUE(g.failIndicators[3]->GetComponent<engine::Sprite>()->enabled());
  // The array holds the sprites first and the labels four places later: Yellow is 3, so its label
  // is 3 + 4 = 7.
  EXPECT_TRUE(g.failIndicators[7]->GetComponent<engine::Label>()->enabled());
  frames(60);  // the 0.65 s fade, in real time
  EXPECT_NEAR(g.failIndicators[3]->GetComponent<engine::Sprite>()->color.a, 0.0f, 1e-5);
  g.resetFailIndicatorPlayer("Yellow");
  EXPECT_FALSE(g.failIndicators[3]->GetComponent<engine::Sprite>()->enabled());
  // Ten more frames show that the reset holds: a fade still running would pull the label's alpha
  // below 1 again.
  frames(10);
  EXPECT_NEAR(g.failIndicators[7]->GetComponent<engine::Label>()->color.a, 1.0f, 1e-5);
}

}  // namespace
