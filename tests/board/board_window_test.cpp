// The board game in the window (under a display; skipped without one unless the test command asks
// for it): the human's start die shows as a die in its player's colour with its value on a light
// face, where the HUD lays it out, and the pawns show in their colours on the board.
#if PARTYGAME_WINDOW

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "board/adventure_game_data.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui_rect.h"
#include "platform/window/window.h"
#include "support/png.h"

namespace {

using engine::Window;

TEST(BoardWindow, TheStartDieAndThePawnsShowInTheirColours) {
  if (!std::getenv("DISPLAY")) {
    if (std::getenv("PARTYGAME_REQUIRE_DISPLAY")) FAIL() << "no DISPLAY, and the test command asks for one";
    GTEST_SKIP() << "no display (scripts/dev.sh test starts Xvfb)";
  }
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("board_window_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    engine::EngineOptions eo;
    eo.dataDir = dir;
    engine::Engine eng(eo);
    engine::WindowOptions wo;
    wo.width = 640;
    wo.height = 360;
    wo.paced = false;
    std::string why;
    std::unique_ptr<Window> window = Window::Open(eng, wo, &why);
    ASSERT_TRUE(window) << why;
    // The menu's party launch of one human with three bots.
    eng.prefs().setInt("partyMode", 1);
    eng.prefs().setInt("playerCount", 1);
    eng.prefs().setString("gameType", "PartyAdventure");
    game::AdventureGameData::initialize(1);
    ASSERT_TRUE(eng.scenes().loadNow("PartyAdventure"));
    engine::GameObject* die = nullptr;
    for (int i = 0; i < 3000 && !die; ++i) {
      window->frame();
      die = engine::Find("CornerDice_Blue");  // shown for the start roll, waiting for its tap
    }
    ASSERT_NE(die, nullptr) << "the start roll never showed Blue's die";
    for (int i = 0; i < 3; ++i) window->frame();
    const Window::Picture p = window->screenshot();
    testing_support::WritePng((dir.parent_path() / "board_window_test.png").string(), p.width, p.height, p.rgba);

    // The die: 180 of the screen's 1080 units, so 60 pixels here, about its centre.
    const engine::Vector2 c = engine::UiRect::WorldToScreenPoint(*die->transform(), die->transform()->position());
    const int cx = static_cast<int>(c.x), cy = p.height - static_cast<int>(c.y);
    int blue = 0, face = 0, ink = 0;
    for (int y = cy - 30; y < cy + 30; ++y)
      for (int x = cx - 30; x < cx + 30; ++x) {
        if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
        const auto px = p.at(x, y);
        blue += px[2] > 120 && px[0] < 90 && px[2] > px[1] + 25;
        face += px[0] > 150 && px[1] > 150 && px[2] > 140;
        ink += px[0] < 70 && px[1] < 70 && px[2] < 70;
      }
    EXPECT_GT(blue, 300) << "the die's body in Blue's colour";
    EXPECT_GT(face, 600) << "the die's light face";
    EXPECT_GT(ink, 40) << "the value on the face";

    // The pawns (under the dimming of the start roll): each one's colour where the board's camera
    // shows it.
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    struct Pawn {
      const char* name;
      bool (*colour)(std::array<int, 4>);
    };
    const Pawn pawns[] = {
        {"Steal_2", [](std::array<int, 4> px) { return px[0] > px[1] + 40 && px[0] > px[2] + 40; }},
        {"Steal_3", [](std::array<int, 4> px) { return px[1] > px[0] + 40 && px[1] > px[2] + 40; }},
        {"Steal_4", [](std::array<int, 4> px) { return px[0] > px[2] + 50 && px[1] > px[2] + 50; }}};
    for (const Pawn& pawn : pawns) {
      const engine::GameObject* o = engine::Find(pawn.name);
      ASSERT_NE(o, nullptr) << pawn.name;
      const engine::Vector3 s = cam->WorldToScreenPoint(o->transform()->position());
      const int px = static_cast<int>(s.x), py = p.height - static_cast<int>(s.y);
      int n = 0;
      for (int y = py - 12; y < py + 12; ++y)
        for (int x = px - 12; x < px + 12; ++x)
          if (x >= 0 && y >= 0 && x < p.width && y < p.height) n += pawn.colour(p.at(x, y));
      EXPECT_GT(n, 30) << pawn.name << " shows in its colour";
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

#endif  // PARTYGAME_WINDOW
