// The in-match gold counters follow the wallet every frame.
#include "progression/gold_animation.h"
#include "match/match_fixture.h"

namespace {

using namespace match_test;

TEST_F(MatchTest, GoldLabelsFollowTheWalletAndPopWhenItChanges) {
  prefs().setInt("currentGold_", 50);
  match("Sumos", 2);
  load();
  engine::GameObject* label = engine::Find("goldLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<engine::Label>()->text(), "50");
  frames(5);
  EXPECT_EQ(label->transform()->localScale(), engine::Vector3::one());  // no change, no pop
  prefs().setInt("currentGold_", 60);
  frames(1);
  EXPECT_EQ(label->GetComponent<engine::Label>()->text(), "60");
  EXPECT_GT(label->transform()->localScale().x, 3.0f);
  frames(15);  // 0.15 s of real time
  EXPECT_NEAR(label->transform()->localScale().x, 1.0f, 1e-4);

  // The plain refresh leaves a counter with `onlyAnim` alone; the watching one does not.
  auto* gold = engine::Find("goldIcon")->GetComponent<game::GoldAnimation>();
  gold->onlyAnim = true;
  prefs().setInt("currentGold_", 70);
  gold->GoldTextUpdate();
  EXPECT_EQ(label->GetComponent<engine::Label>()->text(), "60");
  frames(1);
  EXPECT_EQ(label->GetComponent<engine::Label>()->text(), "70");
}

}  // namespace
