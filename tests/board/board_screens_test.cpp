// The board game of two humans as they meet it, at three window sizes: the screen check (the
// script's `check-screen`) lists nothing on the start panel, the pause panel, at the start rolls
// and in the first turns; the pawns' names are drawn under the board's blocks, banners and results,
// and all of them under the pause panel; and in the
// board's first minigame the Green and Yellow controls, whose players do not exist, are not shown.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/runner.h"
#include "harness/board_game.h"
#include "match/game_controller.h"
#include "platform/ui_layout.h"
#include "platform/ui_widget.h"
#include "platform/world.h"

namespace {

struct WindowSize {
  int width, height;
};

std::string Checked(engine::Engine& eng, const std::string& when) {
  std::ostringstream out;
  app::Runner runner(eng, out);
  std::string listed;
  for (const std::string& line : runner.checkScreen()) listed += when + ": " + line + "\n";
  return listed;
}

// Whether `o` is under the board's HUD panel "BoardHUD".
bool OnTheBoardsHud(const engine::GameObject& o) {
  for (const engine::Transform* t = o.transform(); t; t = t->parent())
    if (t->gameObject()->name() == "BoardHUD") return true;
  return false;
}

// A pawn's name drawn after something of the board's HUD, each a line.
std::string NamesOverTheHud(const std::string& when) {
  const engine::UiLayout layout = engine::UiLayout::Of(engine::world());
  bool hudDrawn = false;
  std::string found;
  for (const engine::UiEntry& e : layout.entries()) {
    if (e.kind == engine::UiEntry::Kind::Collider || e.kind == engine::UiEntry::Kind::Pointer) continue;
    const engine::GameObject* o = e.source->gameObject();
    if (OnTheBoardsHud(*o)) hudDrawn = true;
    else if (hudDrawn && e.kind == engine::UiEntry::Kind::Label && o->name() == "HudLine")
      found += when + ": the name \"" + static_cast<const engine::Label*>(e.source)->text() + "\" is drawn over the board's HUD\n";
  }
  return found;
}

// Whether the control `name` is shown: active and not faded out.
bool Shown(const std::string& name) {
  const engine::GameObject* o = engine::Find(name);
  return o && o->activeInHierarchy() && engine::OpacityGroup::AlphaAt(*o) > 0.01f;
}

class BoardScreens : public ::testing::TestWithParam<WindowSize> {};

TEST_P(BoardScreens, TwoHumansReadTheBoardAndTheirMinigame) {
  board_test::BoardGame g(2);
  g.eng().app().setScreenSize(GetParam().width, GetParam().height);
  ASSERT_TRUE(g.launch(2));
  std::string found;
  g.eng().runFrames(30);
  found += Checked(g.eng(), "the start panel") + NamesOverTheHud("the start panel");
  // The pause panel over the board: its buttons over the HUD and the names.
  auto* gc = engine::FindComponent<game::GameController>("_Scene");
  ASSERT_NE(gc, nullptr);
  gc->stopFunction();
  g.eng().runFrames(40);
  found += Checked(g.eng(), "the pause panel");
  const engine::UiLayout paused = engine::UiLayout::Of(engine::world());
  bool plate = false;
  for (const engine::UiEntry& e : paused.entries()) {
    const std::string& name = e.source->gameObject()->name();
    if (name == "pausePlate") plate = true;
    else if (plate && (name == "HudLine" || OnTheBoardsHud(*e.source->gameObject())))
      found += "the pause panel: \"" + name + "\" is drawn over its plate\n";
  }
  EXPECT_TRUE(plate) << "no pause plate drawn";
  gc->contiuneFunction();
  g.eng().runFrames(30);
  int frames = 0;
  // Every second of the board until its first minigame: the rolls, the turn banners, the walks.
  for (; frames < 40000 && g.onBoard(); ++frames) {
    g.frame();
    if (frames % 60 == 59 && g.onBoard()) {
      const std::string when = "the board after " + std::to_string(frames + 1) + " frames";
      found += Checked(g.eng(), when) + NamesOverTheHud(when);
    }
  }
  ASSERT_FALSE(g.onBoard()) << "the board never led to a minigame";
  for (int k = 0; k < 60 * 6; ++k) g.eng().runFrames(1);  // the minigame's count-down and GO
  const std::string game = g.eng().scenes().activeSceneName();
  for (const char* colour : {"Green", "Yellow"})
    for (const char* control : {"Joystick_", "Button_"})
      EXPECT_FALSE(Shown(control + std::string(colour))) << game << ": " << control << colour << " shows";
  EXPECT_TRUE(Shown("Joystick_Blue") || Shown("Button_Blue")) << game << ": Blue has no control";
  found += Checked(g.eng(), game + " at GO");
  EXPECT_EQ(found, "") << "at " << GetParam().width << "x" << GetParam().height;
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, BoardScreens,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
