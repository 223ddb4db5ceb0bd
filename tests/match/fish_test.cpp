// The fish of Reflex.
#include "match/match_fixture.h"

namespace {

using namespace match_test;

class Fish : public MatchTest {
 protected:
  // Puts a two-player Reflex scene together: each fish gets a root at (10, -15, 3) with a model as
  // its child, and both pairs go to the controller before the first frame runs.
  void reflex() {
    match("Reflex", 2);
    TestScene setup;
    setup.family = game::Family::Reflex;
    setup.extra = [](scenes::MinigameKit& kit) {
      game::GameController& gc = *kit.controller;
      for (const char* n : {"goodFish", "badFish"}) {
        engine::GameObject* root = engine::CreateObject(n);
        root->transform()->setPosition({10, -15, 3});
        engine::GameObject* model = engine::CreateObject(std::string(n) + "Model", root->transform());
        (std::string(n) == "goodFish" ? gc.goodFish_ : gc.badFish_) = root;
        (std::string(n) == "goodFish" ? gc.goodFish_Model : gc.badFish_Model) = model;
      }
    };
    load(setup);
  }
  // True while either fish can be caught, since the tests do not fix which of the two jumps.
  bool up() { return gc().canFishCatchable || gc().canFishCatchable2; }
};

TEST_F(Fish, AJumpOpensACatchWindowOfAboutOneSecond) {
  reflex();
  runScaled(1.15);
  EXPECT_FALSE(up());
  EXPECT_TRUE(gc().canFishSpawnable);
  runScaled(0.1);
  ASSERT_TRUE(up());
  EXPECT_FALSE(gc().canFishCatchable && gc().canFishCatchable2);
  EXPECT_FALSE(gc().canFishSpawnable);
  // The check above rules out both flags at once, so the one that is set tells which fish is
  // jumping.
  engine::GameObject* jumper = (gc().canFishCatchable ? gc().goodFish_ : gc().badFish_).get();
  // The test clock now reads 1.25 s. The next steps take it to 1.85, 2.2, 2.3 and 2.7 s, and with
  // a jump begun near 1.15 s the last two fall 1.15 and 1.55 s into it.
  runScaled(0.6);
  EXPECT_GT(jumper->transform()->position().y, 0.0f);  // rising towards 25, where the scene put it
  EXPECT_FLOAT_EQ(jumper->transform()->position().x, 10.0f);
  runScaled(0.35);
  EXPECT_TRUE(up());  // 1.05 s into the jump
  runScaled(0.1);
  EXPECT_FALSE(up());  // past 1.08 s
  EXPECT_FALSE(gc().canFishSpawnable);
  runScaled(0.4);
  EXPECT_TRUE(gc().canFishSpawnable);  // 1.44 s after the start
}

TEST_F(Fish, NeverTwoFishAtOnce) {
  reflex();
  for (int i = 0; i < 3000; ++i) {
    frames(1);
    ASSERT_FALSE(gc().canFishCatchable && gc().canFishCatchable2) << "frame " << i;
    // While one fish is up, no further spawn may be allowed, or a second jump could overlap the
    // first.
    if (up()) {
      ASSERT_FALSE(gc().canFishSpawnable);
    }
  }
}

TEST_F(Fish, ACatchSendsBothFishBack) {
  reflex();
  ASSERT_TRUE(runUntil([this] { return up(); }, 1000));
  runScaled(0.3);
  // Two presses in the same frame: the first catch closes the window for the second.
  bool first = up();
  // No frame runs between the two readings, so the flags must drop inside this call and not on the
  // next update.
  gc().resetFishes();
  bool second = up();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  frames(1);
  for (auto* root : {gc().goodFish_.get(), gc().badFish_.get()})
    EXPECT_EQ(root->transform()->position(), (engine::Vector3{-116, -15, 4.9f}));
  EXPECT_EQ(gc().goodFish_Model->transform()->localPosition(), engine::Vector3::zero());
  EXPECT_TRUE(gc().canFishSpawnable);
  // The stopped jump moves the fish no more.
  engine::Vector3 at = gc().goodFish_->transform()->position();
  frames(20);
  EXPECT_EQ(gc().goodFish_->transform()->position(), at);
}

}  // namespace
