// The pickers' closes in the real menu: where each picker's close leads when it was opened on the
// way to a match, by "tournamentMode" and by the "customizationType" that a type switch may have
// written since the close began.
#include "cosmetics/shop/legacy_picker.h"
#include "menu/menu_fixture.h"

namespace {

class PickerCloses : public menu_test::MenuTest {};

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

}  // namespace
