// The menu in the window (under a display; skipped without one unless the test command asks for
// it): the cup shelf draws over the carousel's tiles, its cups where a click reaches them, and the
// menu shows its level display once, in the top bar.
#if PARTYGAME_WINDOW

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/engine.h"
#include "platform/ui_layout.h"
#include "platform/window/window.h"
#include "progression/daily_rewards.h"
#include "progression/menu_economy.h"
#include "support/png.h"

namespace {

using engine::Window;

class MenuWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) {
      if (std::getenv("PARTYGAME_REQUIRE_DISPLAY")) FAIL() << "no DISPLAY, and the test command asks for one";
      GTEST_SKIP() << "no display (scripts/dev.sh test starts Xvfb)";
    }
    dir_ = std::filesystem::temp_directory_path() / ("menu_window_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::EngineOptions eo;
    eo.dataDir = dir_;
    eng_ = std::make_unique<engine::Engine>(eo);
    engine::WindowOptions wo;
    wo.width = 640;
    wo.height = 360;
    wo.paced = false;
    std::string why;
    window_ = Window::Open(*eng_, wo, &why);
    ASSERT_TRUE(window_) << why;
    // Today's reward counts as claimed, and the calendar over the menu is closed as a player would.
    eng_->prefs().setString("LastRewardTime", engine::FormatRoundTrip(engine::DeviceNow()));
    ASSERT_TRUE(eng_->scenes().loadNow("Menu"));
    frames(2);
    if (auto* daily = engine::FindComponent<game::DailyRewardsInterface>("DailyRewards"))
      if (daily->canvas && daily->canvas->activeSelf()) daily->closeClicked();
    frames(30);
  }
  void TearDown() override {
    window_.reset();
    eng_.reset();
    std::filesystem::remove_all(dir_);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) window_->frame();
  }
  Window::Picture picture(const std::string& name) {
    Window::Picture p = window_->screenshot();
    testing_support::WritePng((dir_.parent_path() / (name + ".png")).string(), p.width, p.height, p.rgba);
    return p;
  }
  // The drawn centre of `name` in the picture's pixels (from the top left).
  std::array<int, 2> centreOf(const char* name) {
    const engine::GameObject* o = engine::Find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {-1, -1};
    const engine::UiLayout layout = engine::UiLayout::Of(eng_->world());
    const auto quad = layout.drawnQuad(*o);
    EXPECT_TRUE(quad) << name;
    if (!quad) return {-1, -1};
    const engine::Vector2 c = quad->center();
    return {static_cast<int>(c.x), window_->screenshot().height - static_cast<int>(c.y)};
  }
  // How many pixels of a square of `half` pixels about (x, y) pass `test`.
  static int Count(const Window::Picture& p, std::array<int, 2> at, int half,
                   const std::function<bool(std::array<int, 4>)>& test) {
    int n = 0;
    for (int y = at[1] - half; y < at[1] + half; ++y)
      for (int x = at[0] - half; x < at[0] + half; ++x)
        if (x >= 0 && y >= 0 && x < p.width && y < p.height) n += test(p.at(x, y));
    return n;
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::Engine> eng_;
  std::unique_ptr<Window> window_;
};

bool Black(std::array<int, 4> px) { return px[0] < 12 && px[1] < 12 && px[2] < 12; }
bool Light(std::array<int, 4> px) { return px[0] + px[1] + px[2] > 450; }
bool Vivid(std::array<int, 4> px) {
  return std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]}) > 80;
}

TEST_F(MenuWindow, TheCupShelfDrawsOverTheTilesAndItsCupsTakeTheClicks) {
  // The tiles of the carousel show their pictures on the bare menu: a patch of the game's colour
  // in a dark frame (taken beside the initial, in the picture's corner).
  const std::array<int, 2> centre = centreOf("3");
  const std::array<int, 2> tile = {centre[0] - 20, centre[1] - 20};
  const Window::Picture menu = picture("menu_window_test_menu");
  ASSERT_GT(Count(menu, tile, 6, Vivid), 100) << "the tile's picture before the shelf opens";
  EXPECT_GT(Count(menu, {centre[0] - 32, centre[1]}, 1, Black), 0) << "the tile's frame";

  auto* economy = engine::FindComponent<game::MenuEconomy>("Scene");
  ASSERT_NE(economy, nullptr);
  economy->openCupsModeScreen();
  frames(30);
  const std::array<int, 2> cup = centreOf("Cup_1BB");
  const Window::Picture shelf = picture("menu_window_test_shelf");
  // Where the tile was, the shelf's plate or its cups: nothing of the tile shows through.
  EXPECT_LT(Count(shelf, tile, 6, Vivid), 10) << "the tile shows through the shelf";
  // The first cup draws in its light colour, over the tile under it, and takes the click there.
  EXPECT_GT(Count(shelf, cup, 6, Light), 100) << "the cup is not drawn over the tiles";
  const engine::UiLayout layout = engine::UiLayout::Of(eng_->world());
  const engine::UiTap tap = layout.tapAt({static_cast<float>(cup[0]), static_cast<float>(shelf.height - cup[1])});
  ASSERT_NE(tap.target, nullptr);
  EXPECT_EQ(tap.target->name(), "Cup_1BB");
  // The page arrow, the counter and the close take theirs.
  for (const char* name : {"nextbutton", "closeCupsModeScreen"}) {
    const std::array<int, 2> c = centreOf(name);
    const engine::UiTap t = layout.tapAt({static_cast<float>(c[0]), static_cast<float>(shelf.height - c[1])});
    ASSERT_NE(t.target, nullptr) << name;
    EXPECT_EQ(t.target->name(), name);
  }
}

// The level display's star, in its colour as the window draws it, shows once on the menu: its
// pixels form one patch, in the top bar.
TEST_F(MenuWindow, TheMenuShowsOneLevelDisplay) {
  const std::array<int, 2> star = centreOf("levelStar");
  const Window::Picture p = picture("menu_window_test_level");
  ASSERT_TRUE(star[0] >= 0 && star[1] >= 0 && star[0] < p.width && star[1] < p.height);
  EXPECT_LT(star[1], p.height / 8) << "the level display lies in the top bar";
  // The star's colour, taken beside its number.
  const std::array<int, 4> colour = p.at(star[0] - 9, star[1] - 9);
  auto same = [&](std::array<int, 4> px) {
    return std::abs(px[0] - colour[0]) < 10 && std::abs(px[1] - colour[1]) < 10 && std::abs(px[2] - colour[2]) < 10;
  };
  // Patches of that colour over the whole picture, each of at least 60 pixels.
  std::vector<char> seen(static_cast<std::size_t>(p.width * p.height), 0);
  int patches = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      if (seen[static_cast<std::size_t>(y * p.width + x)] || !same(p.at(x, y))) continue;
      int size = 0;
      std::vector<std::array<int, 2>> todo{{x, y}};
      seen[static_cast<std::size_t>(y * p.width + x)] = 1;
      while (!todo.empty()) {
        const auto [cx, cy] = todo.back();
        todo.pop_back();
        ++size;
        for (const auto [dx, dy] : {std::array<int, 2>{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = cx + dx, ny = cy + dy;
          if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height) continue;
          char& s = seen[static_cast<std::size_t>(ny * p.width + nx)];
          if (s || !same(p.at(nx, ny))) continue;
          s = 1;
          todo.push_back({nx, ny});
        }
      }
      patches += size >= 60;
    }
  EXPECT_EQ(patches, 1) << "level displays drawn on the menu";
}

}  // namespace

#endif  // PARTYGAME_WINDOW
