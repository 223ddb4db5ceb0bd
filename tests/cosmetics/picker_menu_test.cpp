// The pickers in the real menu: where each picker's close leads when it was opened on the way to a
// match, by "tournamentMode" and by the "customizationType" that a type switch may have written
// since the close began; the controls of the screen the menu shows for each type and its wallet.
#include "cosmetics/legacy_picker.h"
#include "menu/menu_fixture.h"
#include "platform/ui_widget.h"

namespace {

class PickerCloses : public menu_test::MenuTest {
 protected:
  void tap(const char* name) {
    engine::GameObject* o = find(name);
    ASSERT_NE(o, nullptr) << "no active control " << name;
    eng().input().queueTap(o);
    frames(1);
  }
};

TEST_F(PickerCloses, EachPickersLastStepFollowsItsRow) {
  ASSERT_NE(open(), nullptr);
  enum Lead { None, Count, Fixture };
  struct Case {
    int picker, inputMode, tournament, typeAtEnd;
    Lead lead;
  } cases[] = {
      {0, 0, 0, 0, Count},   {0, 0, 1, 0, Fixture}, {0, 1, 0, 0, None},  {0, 0, 0, 1, None},
      {1, 0, 0, 1, Count},   {1, 0, 1, 1, Fixture}, {1, 0, 0, 0, None},  {1, 1, 1, 1, None},
      {2, 0, 0, 1, Count},   {2, 0, 1, 1, Count},   {2, 0, 0, 2, None},  {2, 1, 0, 1, None},
      {3, 0, 0, 1, Count},   {3, 0, 1, 3, None},    {3, 0, 0, 3, None},  {3, 1, 0, 1, None},
  };
  for (const Case& c : cases) {
    game::LegacyPicker* picker = game::PickerOfType(*find("Scene"), c.picker);
    ASSERT_NE(picker, nullptr);
    prefs().setInt("customizeInputMode", c.inputMode);
    prefs().setInt("tournamentMode", c.tournament);
    prefs().setInt("customizationType", c.picker);
    mc_->playerCountPanelOpenFlag = false;
    mc_->inFixtureOpenFlag = false;
    mc_->blueCostimizeEnable = true;
    picker->customizeMainPanelObj->SetActive(true);
    picker->closeCustomize();
    EXPECT_FALSE(mc_->blueCostimizeEnable);
    prefs().setInt("customizationType", c.typeAtEnd);  // a type switch writes it after the close began
    seconds(0.25);
    EXPECT_FALSE(picker->customizeMainPanelObj->activeSelf()) << c.picker;
    EXPECT_FALSE(mc_->playerCountPanelOpenFlag) << "not before the two waits";
    seconds(0.1);
    EXPECT_EQ(mc_->playerCountPanelOpenFlag, c.lead == Count) << c.picker << " " << c.tournament << " " << c.typeAtEnd;
    EXPECT_EQ(mc_->inFixtureOpenFlag, c.lead == Fixture) << c.picker << " " << c.tournament << " " << c.typeAtEnd;
    if (mc_->inFixtureOpenFlag) mc_->FixturClose();
    seconds(0.4);
  }
}

// Every picker type shows its screen (the hat picker's for the shoe and glove types) with both play
// buttons and the way to the per-player screen, which covers that screen and gives it back.
TEST_F(PickerCloses, TheShownScreenCarriesBothPlayButtonsAndTheWayToThePerPlayerScreen) {
  ASSERT_NE(open(), nullptr);
  prefs().setInt("customizeInputMode", 1);
  struct Case {
    int type, shown;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(mc_->CallMethod("spcToCustNumExecute_" + std::to_string(c.type + 1)));
    seconds(0.5);
    engine::GameObject* screen = game::PickerOfType(*find("Scene"), c.shown)->customizeMainPanelObj.get();
    engine::GameObject* other = game::PickerOfType(*find("Scene"), 1 - c.shown)->customizeMainPanelObj.get();
    ASSERT_TRUE(screen->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    for (const char* control : {"_1playerStartButton", "_2playerStartButton", "openNewCustomizationButton"}) {
      engine::GameObject* o = find(control);
      ASSERT_NE(o, nullptr) << control;
      EXPECT_TRUE(o->transform()->IsChildOf(screen->transform())) << control;
    }
    tap("openNewCustomizationButton");
    EXPECT_TRUE(mc_->newCustomizationPanelFlag);
    EXPECT_FALSE(screen->activeSelf()) << "the per-player screen covers the picker's";
    tap("newCustCloseButton");
    EXPECT_FALSE(mc_->newCustomizationPanelFlag);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FALSE(other->activeSelf()) << "only the screen that was covered comes back";
  }
  // The second play button is a play button: with the customize entry it closes the picker.
  tap("_2playerStartButton");
  EXPECT_FALSE(mc_->blueCostimizeEnable);
  seconds(0.4);
  EXPECT_FALSE(game::PickerOfType(*find("Scene"), 0)->customizeMainPanelObj->activeSelf());
}

// Each screen the menu shows carries a wallet of its own, which follows the gold as the menu's
// counters do: a change of the wallet shows on it within a frame.
TEST_F(PickerCloses, TheShownScreenShowsTheWalletAndFollowsTheGold) {
  ASSERT_NE(open(), nullptr);
  prefs().setInt("customizeInputMode", 1);
  for (int type : {0, 1}) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(mc_->CallMethod("spcToCustNumExecute_" + std::to_string(type + 1)));
    seconds(0.5);
    engine::GameObject* screen = game::PickerOfType(*find("Scene"), type)->customizeMainPanelObj.get();
    engine::Transform* wallet = screen->transform()->Find("screenGoldBar");
    ASSERT_NE(wallet, nullptr);
    engine::Transform* counter = wallet->Find("goldLabel");
    ASSERT_NE(counter, nullptr);
    const int gold = 1234 + type;
    prefs().setInt("currentGold_", gold);
    frames(2);
    EXPECT_EQ(counter->gameObject()->GetComponent<engine::Label>()->text(), std::to_string(gold));
    back();
    seconds(0.5);
  }
  // The customization screen too.
  mc_->openNewCustomizationSystem();
  frames(1);
  engine::Transform* wallet = mc_->CustomizationScreenController->transform()->Find("screenGoldBar");
  ASSERT_NE(wallet, nullptr);
  prefs().setInt("currentGold_", 77);
  frames(2);
  EXPECT_EQ(wallet->Find("goldLabel")->gameObject()->GetComponent<engine::Label>()->text(), "77");
}

// The Back key on the shoe or glove type closes that picker and the hat screen the menu showed.
TEST_F(PickerCloses, BackOnTheShoeOrGloveTypeTakesTheHatScreenAway) {
  ASSERT_NE(open(), nullptr);
  prefs().setInt("customizeInputMode", 1);
  game::LegacyPicker* hats = game::PickerOfType(*find("Scene"), 1);
  for (int type : {2, 3}) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(mc_->CallMethod("spcToCustNumExecute_" + std::to_string(type + 1)));
    seconds(0.5);
    ASSERT_TRUE(hats->customizeMainPanelObj->activeSelf());
    EXPECT_TRUE(mc_->blueCostimizeEnable);
    back();
    EXPECT_FALSE(mc_->blueCostimizeEnable);
    seconds(0.4);
    EXPECT_FALSE(hats->customizeMainPanelObj->activeSelf());
    for (const auto& root : hats->previewRoots) EXPECT_FALSE(root->activeSelf());
  }
}

}  // namespace
