// A minigame in the window (under a display; skipped without one unless the test command asks for
// it), at a 16:9 and a 4:3 size: at GO each bot's name shows in its colour with a dark outline
// round it (a yellow name reads on the yellow tank), and once the result panel stands, its
// backdrop covers the whole window and no name shows through it, even with the names' panel
// shown again (as the winner's taunt would show it).
#if PARTYGAME_WINDOW

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "harness/whole_match.h"
#include "match/game_controller.h"
#include "platform/engine.h"
#include "platform/ui_layout.h"
#include "platform/ui_widget.h"
#include "platform/window/window.h"
#include "platform/world.h"
#include "support/png.h"
#include "support/test_window.h"

namespace {

using engine::Window;
using Pixel = std::array<int, 4>;

struct WindowSize {
  int width, height;
};

// A name on the screen: its text and its box in the picture (pixels from the top left).
struct NameBox {
  std::string text;
  int x0, y0, x1, y1;
};

std::vector<NameBox> ShownNames(const Window::Picture& p) {
  std::vector<NameBox> out;
  const engine::UiLayout layout = engine::UiLayout::Of(engine::world());
  for (const engine::UiEntry& e : layout.entries()) {
    if (e.kind != engine::UiEntry::Kind::Label || e.source->gameObject()->name() != "HudLine") continue;
    const engine::RectF r = e.quad.bounds();
    out.push_back({static_cast<const engine::Label*>(e.source)->text(), static_cast<int>(r.x),
                   p.height - static_cast<int>(r.y + r.height), static_cast<int>(r.x + r.width), p.height - static_cast<int>(r.y)});
  }
  return out;
}

int Count(const Window::Picture& p, const NameBox& b, const std::function<bool(Pixel)>& is) {
  int n = 0;
  for (int y = std::max(0, b.y0); y < std::min(p.height, b.y1); ++y)
    for (int x = std::max(0, b.x0); x < std::min(p.width, b.x1); ++x) n += is(p.at(x, y));
  return n;
}

bool Red(Pixel c) { return c[0] > 150 && c[1] < 110 && c[2] < 110; }
bool Yellow(Pixel c) { return c[0] > 170 && c[1] > 170 && c[2] < 110; }
bool Dark(Pixel c) { return c[0] < 60 && c[1] < 60 && c[2] < 70; }
// The result backdrop's gradient: blue, from deep to light.
bool Backdrop(Pixel c) { return c[2] > c[0] + 40 && c[2] > 70; }

class MatchWindow : public ::testing::TestWithParam<WindowSize> {};

TEST_P(MatchWindow, NamesReadAtGoAndStayUnderTheResultPanel) {
  const WindowSize size = GetParam();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("match_window_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    engine::EngineOptions eo;
    eo.dataDir = dir;
    engine::Engine eng(eo);
    std::string skip;
    std::unique_ptr<Window> window = testing_support::OpenTestWindow(eng, size.width, size.height, skip);
    if (!window) GTEST_SKIP() << skip;
    whole_match::Setup setup;
    setup.game = "Tanks";
    setup.players = 1;
    whole_match::WriteLaunchKeys(eng.prefs(), setup);
    eng.prefs().setString("localUsername_Player1", "Ada");
    eng.prefs().setString("localBotname_Player1", "Alex");    // Red
    eng.prefs().setString("localBotname_Player3", "George");  // Yellow
    ASSERT_TRUE(eng.scenes().loadNow("Tanks"));
    auto* gc = engine::FindComponent<game::GameController>("_Scene");
    ASSERT_NE(gc, nullptr);
    for (int i = 0; i < 1200 && !gc->GAMESTARTED_; ++i) window->frame();
    ASSERT_TRUE(gc->GAMESTARTED_);
    // The names show a quarter second after GO and pop in: a second on.
    auto runFor = [&](double seconds) {
      const double until = eng.time().unscaledTime() + seconds;
      for (int i = 0; i < 20000 && eng.time().unscaledTime() < until; ++i) window->frame();
    };
    runFor(1.0);
    const std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
    const Window::Picture go = window->screenshot();
    testing_support::WritePng((dir.parent_path() / ("match_window_test_go_" + tag + ".png")).string(), go.width, go.height, go.rgba);

    // At GO: Red's and Yellow's names in their colours, each outlined in a dark colour.
    const std::vector<NameBox> names = ShownNames(go);
    const NameBox* red = nullptr;
    const NameBox* yellow = nullptr;
    for (const NameBox& n : names) {
      if (n.text == "Alex") red = &n;
      if (n.text == "George") yellow = &n;
    }
    ASSERT_NE(red, nullptr) << "Red's name shows at GO";
    ASSERT_NE(yellow, nullptr) << "Yellow's name shows at GO";
    EXPECT_GT(Count(go, *red, Red), 15) << "Red's name in red";
    EXPECT_GT(Count(go, *yellow, Yellow), 15) << "Yellow's name in yellow";
    EXPECT_GT(Count(go, *yellow, Dark), 15) << "Yellow's name outlined, so it reads on a yellow tank";
    const NameBox redAtGo = *red;

    // The result panel, with the names' panel shown again over the match.
    gc->EndMatch("tankGameEnd", "Blue");
    runFor(4.0);
    if (engine::GameObject* hud = engine::Find("HUDText")) {
      hud->SetActive(true);
      if (auto* group = hud->GetComponent<engine::OpacityGroup>()) group->setAlpha(1.0f);
    }
    runFor(0.1);
    const Window::Picture result = window->screenshot();
    testing_support::WritePng((dir.parent_path() / ("match_window_test_result_" + tag + ".png")).string(), result.width,
                              result.height, result.rgba);
    EXPECT_EQ(Count(result, redAtGo, Red), 0) << "no red of Red's name shows through the result panel";
    // The backdrop in the window's four corners and along its top and bottom edges.
    const int w = result.width, h = result.height;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {3, 3}, {w - 4, 3}, {3, h - 4}, {w - 4, h - 4}, {w / 2, 3}, {w / 2, h - 4}, {w / 6, h / 2}, {w - w / 6, h / 2}})
      EXPECT_TRUE(Backdrop(result.at(x, y))) << "the backdrop at (" << x << ", " << y << ")";
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MatchWindow, ::testing::Values(WindowSize{1280, 720}, WindowSize{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

#endif  // PARTYGAME_WINDOW
