// The ball game in its window under a display (the test command starts Xvfb; without a display
// these tests skip, or fail when PARTYGAME_REQUIRE_DISPLAY is set): the first start's daily screen
// covers the menu with its close control inside the window, and a match draws its HUD on the
// screen without a label cut to the texture limit.
#if PARTYGAME_WINDOW

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ballgame/main_script.h"
#include "ballgame/menu/ball_menu.h"
#include "platform/engine.h"
#include "platform/collider.h"
#include "platform/ui_rect.h"
#include "platform/window/window.h"
#include "support/png.h"
#include "support/test_window.h"

namespace {

class BallGameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng_ = std::make_unique<engine::Engine>(engine::EngineOptions{});
    std::string skip;
    window_ = testing_support::OpenTestWindow(*eng_, kW, kH, skip);
    if (!window_) GTEST_SKIP() << skip;
    ASSERT_TRUE(eng_->scenes().loadNow("BallGame"));
    ms_ = engine::FindComponent<game::MainScript>("MainObj");
    menu_ = engine::FindComponent<game::MainMenuScript>("MainMenuButtonsPanel");
    ASSERT_NE(ms_, nullptr);
  }
  void TearDown() override {
    window_.reset();
    eng_.reset();
  }
  // Frames of the window; each is 1/60 s of game time, the widget tweens included.
  void frames(int n) {
    for (int i = 0; i < n; ++i) window_->frame();
  }
  // The pixel row and column (from the top left) of the middle of a control's box.
  std::pair<int, int> middleOf(const char* name) {
    engine::GameObject* o = engine::Find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {-1, -1};
    auto* root = engine::FindComponent<engine::UiRoot>("UI Root");
    const engine::Vector2 p = root->WorldToScreen(o->transform()->position());
    return {static_cast<int>(p.x), kH - 1 - static_cast<int>(p.y)};
  }
  std::size_t cutLabels() const {
    std::size_t n = 0;
    for (const auto& l : eng_->log().lines()) n += l.text.find("is cut to") != std::string::npos;
    return n;
  }
  void save(const engine::Window::Picture& p, const char* name) {
    testing_support::WritePng((std::filesystem::temp_directory_path() / name).string(), p.width, p.height, p.rgba);
  }

  static constexpr int kW = 1280, kH = 720;
  std::unique_ptr<engine::Engine> eng_;
  std::unique_ptr<engine::Window> window_;
  game::MainScript* ms_ = nullptr;
  game::MainMenuScript* menu_ = nullptr;
};

TEST_F(BallGameWindowTest, TheDailyScreenCoversTheMenuWithItsCloseControlInTheWindow) {
  frames(40);
  const engine::Window::Picture p = window_->screenshot();
  save(p, "ball_game_window_daily.png");
  // The screen's plate over the menu: the middle of a menu control shows the plate's dark blue.
  const auto [mx, my] = middleOf("onePlayergo");
  const auto plate = p.at(mx, my);
  EXPECT_LT(plate[0] + plate[1] + plate[2], 120) << "the menu shows through the daily screen";
  // Its close control inside the window, on its green face (sampled by its corner, clear of its
  // word), its word light on it.
  const auto [cx, cy] = middleOf("closeDailyFull");
  ASSERT_TRUE(cx > 0 && cx < kW && cy > 0 && cy < kH) << cx << ", " << cy;
  const auto face = p.at(cx - 90, cy + 32);
  EXPECT_TRUE(face[1] > face[0] + 40 && face[1] > face[2] + 40) << "the close control's face is drawn there";
  int light = 0;
  for (int dx = -60; dx <= 60; ++dx) {
    const auto px = p.at(cx + dx, cy);
    light += px[0] + px[1] + px[2] > 600;
  }
  EXPECT_GT(light, 10) << "its word is drawn on it";
}

TEST_F(BallGameWindowTest, AMatchDrawsItsHudWithNoLabelCut) {
  frames(5);
  menu_->closeDailyFull();
  frames(30);
  menu_->onePlayergo();
  frames(240);
  const engine::Window::Picture p = window_->screenshot();
  save(p, "ball_game_window_match.png");
  EXPECT_EQ(cutLabels(), 0u) << "a label drawn larger than the screen";
  // The two scores in their sides' colours at the top, the blue kick button at the bottom left.
  const auto [bx, by] = middleOf("blueScore");
  int blueInk = 0;
  for (int dy = -20; dy <= 20; ++dy)
    for (int dx = -20; dx <= 20; ++dx) {
      const auto px = p.at(bx + dx, by + dy);
      blueInk += px[2] > 150 && px[0] < 120;
    }
  EXPECT_GT(blueInk, 20) << "blue's score is drawn in blue";
  const auto [kx, ky] = middleOf("oneplayer_onebuttonmodeKickHold");
  const auto kick = p.at(kx, ky);
  EXPECT_TRUE(kick[2] > 150 && kick[0] < 120) << kick[0] << ", " << kick[1] << ", " << kick[2];
}

}  // namespace

#endif  // PARTYGAME_WINDOW
