// The menu's top bar as a window lays it out: its controls (the daily button, the "+" of the gold
// and of the level, the level display that opens the level panel, the cups, the removal of adverts
// and the settings) lie inside the window along its top edge, apart from one another and from the
// gold display, and take a click at their middle; the settings' language, date-of-birth and
// privacy buttons do the same on their panel; at three window sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu_fixture.h"
#include "platform/ui_layout.h"

namespace {

using menu_test::MenuTest;

struct WindowSize {
  int width, height;
};

class MenuTopRow : public MenuTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  // The drawn boxes of `controls`, each checked to lie inside the window and to take a click at its
  // middle; with `atTop`, also to reach up to the window's top edge.
  std::vector<std::pair<std::string, engine::RectF>> boxesOf(const std::vector<std::string>& controls, bool atTop) {
    const engine::UiLayout layout = engine::UiLayout::Of(eng().world());
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    std::vector<std::pair<std::string, engine::RectF>> boxes;
    for (const std::string& name : controls) {
      SCOPED_TRACE(name);
      engine::GameObject* o = find(name.c_str());
      if (!o) {
        ADD_FAILURE() << "not shown";
        continue;
      }
      const auto quad = layout.drawnQuad(*o);
      if (!quad) {
        ADD_FAILURE() << "not drawn";
        continue;
      }
      const engine::RectF r = quad->bounds();
      EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.width <= w + 1 && r.y + r.height <= h + 1)
          << "at " << r.x << ", " << r.y << " (" << r.width << " x " << r.height << ")";
      if (atTop) {
        EXPECT_GT(r.y + r.height, h * 0.95f) << "its top lies " << h - r.y - r.height << " px below the window's";
      }
      EXPECT_EQ(layout.tapAt(quad->center()).target, o) << "a click at its middle lands elsewhere";
      boxes.emplace_back(name, r);
    }
    return boxes;
  }
  static bool Overlap(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
  static void ExpectApart(const std::vector<std::pair<std::string, engine::RectF>>& boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(Overlap(boxes[i].second, boxes[j].second))
            << boxes[i].first << " overlaps " << boxes[j].first << " at " << boxes[j].second.x << ", "
            << boxes[j].second.y << " (" << boxes[j].second.width << " x " << boxes[j].second.height << ")";
  }
};

TEST_P(MenuTopRow, TheTopBarsControlsStandApartAlongTheTopEdgeAndTakeTheirClicks) {
  eng().app().setScreenSize(GetParam().width, GetParam().height);
  ASSERT_NE(open(), nullptr);
  frames(2);
  std::vector<std::pair<std::string, engine::RectF>> boxes =
      boxesOf({"DailyRewardOpenButton", "inGoldPanelOpen", "levelExpandedPanelOpen", "inXpPanelOpen",
               "openCupsModeScreen", "removeAdsUIButton", "settingsButton"},
              true);
  // The menu's own gold counter stands beside them.
  const engine::UiLayout layout = engine::UiLayout::Of(eng().world());
  engine::GameObject* gold = find("goldBar_2");
  ASSERT_NE(gold, nullptr);
  const auto quad = layout.drawnQuad(*gold->transform()->Find("goldBarPlate")->gameObject());
  ASSERT_TRUE(quad);
  boxes.emplace_back("goldBar_2", quad->bounds());
  ExpectApart(boxes);
}

TEST_P(MenuTopRow, TheSettingsOpenTheLanguageDateOfBirthAndPrivacyPanels) {
  eng().app().setScreenSize(GetParam().width, GetParam().height);
  ASSERT_NE(open(), nullptr);
  mc_->SettingsMenuIn();
  seconds(0.3);
  ExpectApart(boxesOf({"languageButton", "ageButton", "privacyButton", "settingsCloseButton"}, false));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MenuTopRow,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
