// The menu's top row as a window lays it out: the language, age and privacy buttons, the language
// list and the settings button each lie inside the window, apart from one another and from the
// gold and level displays, and take a click at their middle, at three window sizes.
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

class MenuTopRow : public MenuTest, public ::testing::WithParamInterface<WindowSize> {};

bool Overlap(const engine::RectF& a, const engine::RectF& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(MenuTopRow, TheCornerControlsStandApartAndTakeTheirClicks) {
  eng().app().setScreenSize(GetParam().width, GetParam().height);
  ASSERT_NE(open(), nullptr);
  frames(2);
  const engine::UiLayout layout = engine::UiLayout::Of(eng().world());
  const std::vector<std::string> controls = {"languageButton", "ageButton", "privacyButton", "LanguageList",
                                             "settingsButton"};
  const std::vector<std::string> displays = {"goldIcon", "xpIcon"};
  std::vector<std::pair<std::string, engine::RectF>> boxes;
  for (const std::string& name : controls) {
    SCOPED_TRACE(name);
    engine::GameObject* o = find(name.c_str());
    ASSERT_NE(o, nullptr);
    const auto quad = layout.drawnQuad(*o);
    ASSERT_TRUE(quad);
    const engine::RectF r = quad->bounds();
    EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.width <= static_cast<float>(GetParam().width) + 1 &&
                r.y + r.height <= static_cast<float>(GetParam().height) + 1)
        << "at " << r.x << ", " << r.y << " (" << r.width << " x " << r.height << ")";
    EXPECT_EQ(layout.tapAt(quad->center()).target, o) << "a click at its middle lands elsewhere";
    boxes.emplace_back(name, r);
  }
  for (const std::string& name : displays)
    eng().world().forEachObject([&](engine::GameObject& o) {
      if (o.name() != name || !o.activeInHierarchy()) return;
      if (const auto quad = layout.drawnQuad(o); quad && layout.shows(o)) boxes.emplace_back(name, quad->bounds());
    });
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(Overlap(boxes[i].second, boxes[j].second)) << boxes[i].first << " overlaps " << boxes[j].first << " at " << boxes[j].second.x << ", "
                                                             << boxes[j].second.y << " (" << boxes[j].second.width << " x "
                                                             << boxes[j].second.height << ")";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MenuTopRow,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
